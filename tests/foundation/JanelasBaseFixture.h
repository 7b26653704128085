/*
 * Gives window tests a real database table bound through a query, its update statements and a data
 * source, so that edits made in controls can be checked in SQL. Setup resets the rows through the
 * test helper, opens the connection, names the current screen and wires the query without opening
 * it. Valor and Nome read through the helper and not through the query, so edits still pending in
 * its cache do not show in them.
 */
#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Application.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

// The shared connection "Data_Base" of its own on the program's database,
// a small table of three rows edited through a cached-update query, and
// the screen rights of the screen the test opens. The rows are put back
// before each test.
class JanelasBase : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Runs once per suite; IF NOT EXISTS lets it run again on a database that already has the
        // tables.
        korva::test::ExecSql(
            "CREATE TABLE IF NOT EXISTS korva.base_teste (codigo numeric(9) PRIMARY KEY, nome varchar(40),"
            " valor numeric(12,2));"
            "CREATE TABLE IF NOT EXISTS korva.base_teste_log (codigo numeric(9), texto varchar(40));"
            "GRANT ALL ON korva.base_teste, korva.base_teste_log TO korva_user;");
    }

    void SetUp() override
    {
        // Cleaning before the test, not after it, keeps leftovers of an aborted run away from the
        // next one.
        korva::test::ExecSql(
            "DELETE FROM korva.base_teste; DELETE FROM korva.base_teste_log;"
            "INSERT INTO korva.base_teste VALUES (1, 'Alfa', 10.50), (2, 'Beta', 20), (3, 'Gama', 30);"
            "DELETE FROM korva.direito_tela WHERE tela = 'TESTE_BASE';");
        // The handler captures this, while the application object outlives the fixture, hence the
        // reset in TearDown.
        platform::ui::Application::Instance().OnException = [this](QObject*, const std::exception& e) {
            erros << platform::ui::MessageOf(e);
        };
        banco.SetConnInfo(QString::fromStdString(korva::test::ConnInfo()));
        banco.Open();
        banco.Execute(QStringLiteral("CALL pkg_korva.set_tela('TESTE_BASE')"));

        Q.Name = QStringLiteral("Q");
        Q.SQL().Add(QStringLiteral("SELECT codigo, nome, valor FROM korva.base_teste"));
        Q.SQL().Add(QStringLiteral("ORDER BY codigo"));
        Q.SetCachedUpdates(true);
        // codigo is not in the SET list, so a changed key is not written by this statement.
        upd.ModifySQL.Add(QStringLiteral("UPDATE korva.base_teste SET nome = :NOME, valor = :VALOR WHERE codigo = :OLD_CODIGO"));
        upd.InsertSQL.Add(QStringLiteral("INSERT INTO korva.base_teste (codigo, nome, valor) VALUES (:CODIGO, :NOME, :VALOR)"));
        upd.DeleteSQL.Add(QStringLiteral("DELETE FROM korva.base_teste WHERE codigo = :OLD_CODIGO"));
        Q.UpdateObject = &upd;
        DS.SetDataSet(&Q);
    }

    void TearDown() override
    {
        Q.Close();
        banco.Close();
        platform::ui::Application::Instance().OnException = nullptr;
    }

    // The rights of the test's user on the test's screen.
    void Direitos(int noInsert, int noUpdate, int noDelete)
    {
        korva::test::ExecSql("INSERT INTO korva.direito_tela (login, tela, no_insert, no_update, no_delete) VALUES "
                             "(session_user, 'TESTE_BASE', " +
                             std::to_string(noInsert) + ", " + std::to_string(noUpdate) + ", " +
                             std::to_string(noDelete) + ")");
    }

    static std::string Valor(const std::string& sql) { return korva::test::QueryValue(sql); }
    static std::string Nome(int codigo)
    {
        // A NULL name comes back as '<null>', which tells it apart from an empty text.
        return Valor("SELECT coalesce(nome, '<null>') FROM korva.base_teste WHERE codigo = " + std::to_string(codigo));
    }

    platform::db::Database banco{QStringLiteral("Data_Base")};
    platform::db::Query Q{&banco};
    platform::db::UpdateSQL upd;
    platform::db::DataSource DS;
    QStringList erros;
    platform::ui::testing::ScriptedDialogs dialogs;
};
