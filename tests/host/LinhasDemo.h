#pragma once

#include <libpq-fe.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>

#include <string>

namespace korva::test {

inline bool ExecutaNaConexao(PGconn* conexao, const std::string& sql)
{
    PGresult* resultado = PQexec(conexao, sql.c_str());
    const bool certo = PQresultStatus(resultado) == PGRES_COMMAND_OK || PQresultStatus(resultado) == PGRES_TUPLES_OK;
    EXPECT_TRUE(certo) << PQerrorMessage(conexao);
    PQclear(resultado);
    return certo;
}

// The demo database's rows, as the host shows them, on the test's database:
// every table emptied, the demo files loaded in order and the test's login
// allowed into company 1.
inline void CarregaLinhasDemo(PGconn* conexao)
{
    ExecutaNaConexao(conexao, "DO $$ DECLARE t record; BEGIN FOR t IN SELECT schemaname, tablename FROM pg_tables"
                              " WHERE schemaname LIKE 'korva%' AND tablename NOT LIKE 'db\\_%' LOOP"
                              " EXECUTE format('TRUNCATE %I.%I CASCADE', t.schemaname, t.tablename); END LOOP; END $$");
    const QDir demo(QStringLiteral(KORVA_FIXTURES_DIR "/../../db/demo"));
    for (const QString& nome : demo.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile arquivo(demo.filePath(nome));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << nome.toStdString();
        ExecutaNaConexao(conexao, arquivo.readAll().toStdString());
    }
    ExecutaNaConexao(conexao,
                     "INSERT INTO korva.permissao_usuario_empresa VALUES ('postgres', 1) ON CONFLICT DO NOTHING");
}

}  // namespace korva::test
