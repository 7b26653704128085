#pragma once

#include <QDate>
#include <QString>

namespace platform::db {
class Database;
}

// Where a typed verification key goes: the manager's own NFS-e table
// ("TspdNFSe"), reached through the data source EdocNFSe. Behind this small
// interface so that the dialog does not depend on how that source is opened.
namespace korva::edoc::nfse {

class GravadorChaveNFSe {
public:
    virtual ~GravadorChaveNFSe() = default;
    // Marks the rejected RPS Numero as sent with the key's protocol; returns
    // the rows changed (0 when the row is not "REJEITADA"). Raises on failure.
    virtual int GravaChave(const QString& Chave, const QString& Numero, const QDate& Hoje) = 0;
};

// The manager's table over an open database connection, every value bound.
class GravadorChaveNFSeBanco : public GravadorChaveNFSe {
public:
    // Tabela: the manager's table as that connection names it (a fixed name,
    // never typed); the stand-in of the suite's own database is kTabelaSubstituta.
    explicit GravadorChaveNFSeBanco(platform::db::Database& Banco, QString Tabela = QString::fromLatin1(kTabelaManager))
        : banco_(Banco), tabela_(std::move(Tabela))
    {
    }
    int GravaChave(const QString& Chave, const QString& Numero, const QDate& Hoje) override;

    static constexpr char kTabelaManager[] = "\"TspdNFSe\"";
    static constexpr char kTabelaSubstituta[] = "korva_nfe.\"TspdNFSe\"";

private:
    platform::db::Database& banco_;
    QString tabela_;
};

}  // namespace korva::edoc::nfse
