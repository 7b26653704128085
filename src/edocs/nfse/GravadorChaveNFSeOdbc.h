#pragma once

#include "src/edocs/nfse/GravadorChaveNFSe.h"

#include <QString>


// The manager keeps its NFS-e table in its own database, reached through the
// ODBC data source EdocNFSe (unixODBC with the driver of that database). The
// data source's credentials live in the user's ODBC configuration, never here.
namespace korva::edoc::nfse {

class GravadorChaveNFSeOdbc : public GravadorChaveNFSe {
public:
    // Conexao: an ODBC connection string ("DSN=EdocNFSe" or a full
    // "Driver=...;Servername=...;..." one).
    explicit GravadorChaveNFSeOdbc(QString Conexao);
    ~GravadorChaveNFSeOdbc() override;
    GravadorChaveNFSeOdbc(const GravadorChaveNFSeOdbc&) = delete;
    GravadorChaveNFSeOdbc& operator=(const GravadorChaveNFSeOdbc&) = delete;

    // Opens the source on each call, so a manager database that was down a
    // moment ago does not leave the dialog with a dead connection.
    int GravaChave(const QString& Chave, const QString& Numero, const QDate& Hoje) override;

private:
    QString conexao_;
    QString nomeConexao_;
};

// The connection string of the data source: the setting "EdocNFSe/Conexao"
// of the user's preferences, "DSN=EdocNFSe" when none was set.
QString ConexaoOdbcEdocNFSe();

}  // namespace korva::edoc::nfse
