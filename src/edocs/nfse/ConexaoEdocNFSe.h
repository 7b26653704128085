#pragma once

#include "src/edocs/nfse/GravadorChaveNFSeOdbc.h"

#include <QString>

#include <memory>

// The connection of the manager's NFS-e table: the ODBC data source EdocNFSe
// (the preference "EdocNFSe/Conexao", else "DSN=EdocNFSe"). No password may
// sit in the preference: the DSN's configuration or the database's password
// file supplies the credentials.
namespace korva::edoc::nfse {

class ConexaoEdocNFSe {
public:
    // Raises when the connection string holds a password.
    explicit ConexaoEdocNFSe(const QString& Conexao = ConexaoOdbcEdocNFSe());

    GravadorChaveNFSe& Gravador() { return *gravador_; }

private:
    std::unique_ptr<GravadorChaveNFSeOdbc> gravador_;
};

}  // namespace korva::edoc::nfse
