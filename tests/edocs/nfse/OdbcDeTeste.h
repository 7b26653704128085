#pragma once

#include "tests/support/TestDatabase.h"

#include <QString>

#include <cstdlib>

// The test program's own database as an ODBC connection string (psqlODBC),
// standing in for the manager's data source EdocNFSe. Esquema: where the
// stand-in "TspdNFSe" is found (empty: the default search path).
namespace teste_edoc {

inline QString ConexaoOdbcDoBancoDeTeste(const QString& Esquema = QString())
{
    const auto ambiente = [](const char* nome, const char* padrao) {
        const char* valor = std::getenv(nome);
        return QString::fromLocal8Bit(valor && *valor ? valor : padrao);
    };
    QString conexao = QStringLiteral("Driver={PostgreSQL Unicode};Servername=") + ambiente("KORVA_PGHOST", "")
                      + QStringLiteral(";Port=") + ambiente("KORVA_PGPORT", "5432") + QStringLiteral(";Database=")
                      + QString::fromStdString(korva::test::DatabaseName()) + QStringLiteral(";Username=")
                      + ambiente("KORVA_PGUSER", "postgres");
    if (!Esquema.isEmpty())
        conexao += QStringLiteral(";ConnSettings=SET search_path TO ") + Esquema;
    return conexao;
}

}  // namespace teste_edoc
