#pragma once

#include "src/edocs/nfse/GravadorChaveNFSe.h"

#include <QString>

#include <memory>

namespace platform::db {
class Database;
}

// The connection of the manager's NFS-e table (the data source EdocNFSe).
// Without ODBC here, it is a database connection: the installation setting
// "EdocNFSe/Conexao" (a connection string without password; the password
// file supplies the credentials) reaches the manager's own database; without
// the setting, the stand-in table of the suite's database is written.
namespace korva::edoc::nfse {

class ConexaoEdocNFSe {
public:
    // Principal: the suite's connection, used when there is no setting.
    // Raises when the setting holds a password or the connection fails.
    explicit ConexaoEdocNFSe(platform::db::Database& Principal, const QString& Conexao = ConexaoConfigurada());
    ~ConexaoEdocNFSe();

    GravadorChaveNFSe& Gravador() { return *gravador_; }

    static QString ConexaoConfigurada();
    static constexpr char kChaveConfiguracao[] = "EdocNFSe/Conexao";

private:
    std::unique_ptr<platform::db::Database> propria_;
    std::unique_ptr<GravadorChaveNFSeBanco> gravador_;
};

}  // namespace korva::edoc::nfse
