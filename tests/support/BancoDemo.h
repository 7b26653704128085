#pragma once

#include <libpq-fe.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>

// The demo database as on a new installation, for the tests that open the
// demo rows.
namespace korva::test {

// Empties every table of the program's database, then loads the demo files in
// name order on the given connection (whose settings, such as the server
// clock a test pins, the files see). Each file must load cleanly; false when
// one does not.
inline bool CarregaBancoDemo(PGconn* conexao)
{
    PGresult* vazio = PQexec(conexao, R"SQL(DO $$
DECLARE t record;
BEGIN
    FOR t IN SELECT schemaname, tablename FROM pg_tables
              WHERE schemaname LIKE 'korva%' AND tablename NOT LIKE 'db\_%' LOOP
        EXECUTE format('TRUNCATE %I.%I CASCADE', t.schemaname, t.tablename);
    END LOOP;
END
$$)SQL");
    bool certo = PQresultStatus(vazio) == PGRES_COMMAND_OK;
    EXPECT_TRUE(certo) << PQerrorMessage(conexao);
    PQclear(vazio);
    const QDir demo(QStringLiteral(KORVA_FIXTURES_DIR "/../../db/demo"));
    for (const QString& nome : demo.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile arquivo(demo.filePath(nome));
        if (!arquivo.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << nome.toStdString();
            return false;
        }
        PGresult* resultado = PQexec(conexao, arquivo.readAll().constData());
        const bool carregou = PQresultStatus(resultado) == PGRES_COMMAND_OK;
        EXPECT_TRUE(carregou) << nome.toStdString() << PQerrorMessage(conexao);
        PQclear(resultado);
        certo = certo && carregou;
    }
    return certo;
}

}  // namespace korva::test
