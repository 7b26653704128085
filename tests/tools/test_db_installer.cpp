/*
 * Runs DbInstaller against a real PostgreSQL cluster, with a small db/ folder that each test
 * writes and changes itself. A test calls Install one or more times and then reads the outcome
 * with SQL. Two things carry the evidence between runs: korva.db_instalacao, with the recorded
 * version and the disposable mark, and the rows of loja.produto, which are lost when the database
 * is rebuilt. Each query uses a short connection of its own, so none stays open on the database
 * during an install.
 */
#include "DbInstaller.h"

#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;

namespace {

using Conn = std::unique_ptr<PGconn, decltype(&PQfinish)>;

// The cluster string carries no dbname, so one helper reaches both postgres, for creating and
// dropping, and the test's own database.
Conn Open(const std::string& database)
{
    Conn conn(PQconnectdb((korva::test::ClusterAdminConnInfo() + " dbname='" + database + "'").c_str()), &PQfinish);
    if (PQstatus(conn.get()) != CONNECTION_OK)
        throw std::runtime_error(PQerrorMessage(conn.get()));
    PQsetNoticeProcessor(conn.get(), [](void*, const char*) {}, nullptr);
    return conn;
}

// Gives the first column of the first row, or "" for a command without rows. Several statements in
// one text run as one transaction, and only the last result is seen.
std::string Query(const std::string& database, const std::string& sql)
{
    auto conn = Open(database);
    std::unique_ptr<PGresult, decltype(&PQclear)> res(PQexec(conn.get(), sql.c_str()), &PQclear);
    const auto status = PQresultStatus(res.get());
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
        throw std::runtime_error(PQerrorMessage(conn.get()));
    return status == PGRES_TUPLES_OK && PQntuples(res.get()) > 0 ? PQgetvalue(res.get(), 0, 0) : "";
}

// Builds small databases from a db/ folder of the test's own.
class DbInstallerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears what a run with the same pid may have left when it ended before TearDown.
        Drop();
        Write("schema/schemas.sql", "CREATE SCHEMA IF NOT EXISTS loja;");
        Write("schema/loja/produto.sql", "CREATE TABLE loja.produto (id integer PRIMARY KEY);");
        Write("server/loja/saudacao.sql",
              "CREATE OR REPLACE FUNCTION loja.saudacao() RETURNS text LANGUAGE sql AS $$ SELECT 'ola'::text $$;");
    }
    void TearDown() override { Drop(); }

    // Goes through postgres, since a database cannot be dropped from a session connected to it.
    void Drop() { Query("postgres", "DROP DATABASE IF EXISTS " + database + " WITH (FORCE)"); }

    void Write(const std::string& name, const std::string& text)
    {
        const fs::path path = fs::path(dir.path().toStdString()) / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // Each call makes a new installer on the folder as it stands, so files written since the last
    // call count. Without arguments it is a plain install or upgrade.
    void Install(bool recreate = false, bool resetOnChange = false)
    {
        DbInstaller::Options options;
        options.conninfo = korva::test::ClusterAdminConnInfo();
        options.database = database;
        options.dbDir = dir.path().toStdString();
        options.recreate = recreate;
        options.resetOnChange = resetOnChange;
        DbInstaller(options).Run();
    }

    std::string Value(const std::string& sql) { return Query(database, sql); }

    // Expects the run to refuse to drop the database, leaving it as it was.
    void ExpectRefusal(bool recreate, bool resetOnChange, const std::string& message)
    {
        // Needs loja.produto to hold exactly one row beforehand: a rebuilt table would count 0, so
        // the 1 at the end shows that nothing was dropped.
        try {
            Install(recreate, resetOnChange);
            FAIL() << "the database was dropped";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
        EXPECT_EQ(Value("SELECT count(*) FROM loja.produto"), "1");
    }

    QTemporaryDir dir;
    // The pid keeps test programs running at the same time off each other's database.
    const std::string database = "t_korva_db_fixture_" + std::to_string(getpid());
};

TEST_F(DbInstallerTest, NewDatabaseIsBuiltFromTheFilesAndRecordedAtTheLatestMigration)
{
    // The table file already holds what the migration adds to installed databases.
    Write("schema/loja/produto.sql", "CREATE TABLE loja.produto (id integer PRIMARY KEY, preco numeric(15,2));");
    Write("migrations/0001_preco_produto.sql", "ALTER TABLE loja.produto ADD COLUMN preco numeric(15,2);");
    Install();
    // Version 1 is recorded without running the migration, whose ADD COLUMN would fail on a table
    // that already has preco. Joined to text the boolean reads "false"; selected alone it arrives
    // as "t" or "f".
    EXPECT_EQ(Value("SELECT versao || ' ' || descartavel FROM korva.db_instalacao"), "1 false");
    EXPECT_EQ(Value("SELECT format_type(atttypid, atttypmod) FROM pg_attribute"
                    " WHERE attrelid = 'loja.produto'::regclass AND attname = 'preco'"),
              "numeric(15,2)");
    EXPECT_EQ(Value("SELECT loja.saudacao()"), "ola");
}

TEST_F(DbInstallerTest, InstalledDatabaseIsUpgradedByTheMigrationsAboveItsVersion)
{
    Install();
    // This row has to survive the upgrade, which shows that the database was changed in place.
    Value("INSERT INTO loja.produto VALUES (7)");
    // The table file changes together with the migration, but an installed table gets the column
    // from the migration alone.
    Write("schema/loja/produto.sql", "CREATE TABLE loja.produto (id integer PRIMARY KEY, preco numeric(15,2));");
    Write("migrations/0001_preco_produto.sql", "ALTER TABLE loja.produto ADD COLUMN preco numeric(15,2);");
    Write("migrations/0002_preco_inicial.sql", "UPDATE loja.produto SET preco = 1.5;");
    Write("server/loja/saudacao.sql",
          "CREATE OR REPLACE FUNCTION loja.saudacao() RETURNS text LANGUAGE sql AS $$ SELECT 'bom dia'::text $$;");
    Install();
    // The 1.5 set by the second migration reads 1.50 because the first one made the column
    // numeric(15,2).
    EXPECT_EQ(Value("SELECT id || ' ' || preco FROM loja.produto"), "7 1.50");
    EXPECT_EQ(Value("SELECT versao FROM korva.db_instalacao"), "2");
    EXPECT_EQ(Value("SELECT loja.saudacao()"), "bom dia");

    // Running migration 1 again would throw, as the column already exists.
    Install();  // nothing new: nothing applied twice
    EXPECT_EQ(Value("SELECT versao FROM korva.db_instalacao"), "2");
}

TEST_F(DbInstallerTest, FailedMigrationLeavesTheDatabaseAtTheLastGoodVersion)
{
    Install();
    Write("migrations/0001_codigo.sql", "ALTER TABLE loja.produto ADD COLUMN codigo varchar(10);");
    // The first statement is valid and the second fails on a missing table, so the file breaks
    // halfway through.
    Write("migrations/0002_broken.sql", "ALTER TABLE loja.produto ADD COLUMN nome text; SELECT * FROM loja.nada;");
    try {
        Install();
        FAIL() << "broken migration accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("migrations/0002_broken.sql"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Value("SELECT versao FROM korva.db_instalacao"), "1");
    // Of the two columns only codigo may exist: migration 1 stays applied, while the nome added by
    // migration 2 is undone with the rest of that file.
    EXPECT_EQ(Value("SELECT count(*) FROM pg_attribute WHERE attrelid = 'loja.produto'::regclass"
                    " AND attname IN ('codigo', 'nome')"),
              "1");
}

TEST_F(DbInstallerTest, DatabaseNewerThanTheFilesIsRefused)
{
    Write("migrations/0003_three.sql", "SELECT 3;");
    Install();
    // The database stays recorded at version 3 while the files now reach only 0.
    fs::remove(fs::path(dir.path().toStdString()) / "migrations/0003_three.sql");
    EXPECT_THROW(Install(), std::runtime_error);
}

TEST_F(DbInstallerTest, InstalledDatabaseIsNeverDropped)
{
    // A plain install is not marked disposable, so neither recreate nor a changed file under
    // resetOnChange may drop it.
    Install();
    Value("INSERT INTO loja.produto VALUES (1)");
    ExpectRefusal(true, false, "was not created by korva-db as a disposable database");
    // The changed table file gives resetOnChange a reason to rebuild, so the refusal is really put
    // to the test.
    Write("schema/loja/produto.sql", "CREATE TABLE loja.produto (id integer PRIMARY KEY, nome text);");
    ExpectRefusal(false, true, "was not created by korva-db as a disposable database");
}

TEST_F(DbInstallerTest, DatabaseNotBuiltByKorvaDbIsLeftAlone)
{
    // Made without the installer, so there is no korva.db_instalacao to read. A recreate and a
    // plain run are both refused, each with its own message.
    Query("postgres", "CREATE DATABASE " + database);
    Value("CREATE SCHEMA loja; CREATE TABLE loja.produto (id integer); INSERT INTO loja.produto VALUES (1)");
    ExpectRefusal(true, false, "was not created by korva-db as a disposable database");
    ExpectRefusal(false, false, "was not built by korva-db");
}

TEST_F(DbInstallerTest, DisposableDatabaseIsRebuiltOnlyWhenItsFilesChange)
{
    Install(false, true);
    EXPECT_EQ(Value("SELECT descartavel FROM korva.db_instalacao"), "t");
    Value("INSERT INTO loja.produto VALUES (1)");
    // The files are the same as before, so the row must still be there.
    Install(false, true);
    EXPECT_EQ(Value("SELECT count(*) FROM loja.produto"), "1");

    Write("schema/loja/produto.sql", "CREATE TABLE loja.produto (id integer PRIMARY KEY, nome text);");
    Install(false, true);
    // The changed table file caused a rebuild: the row is gone and the new column exists.
    EXPECT_EQ(Value("SELECT count(*) FROM loja.produto"), "0");
    EXPECT_EQ(Value("SELECT count(*) FROM pg_attribute WHERE attrelid = 'loja.produto'::regclass AND attname = 'nome'"),
              "1");

    // A fresh row is needed for the next count of 0 to prove a second rebuild, this time caused by
    // an added file rather than a changed one.
    Value("INSERT INTO loja.produto VALUES (1)");
    Write("schema/loja/categoria.sql", "CREATE TABLE loja.categoria (id integer);");
    Install(false, true);
    EXPECT_EQ(Value("SELECT count(*) FROM loja.produto"), "0");
    EXPECT_EQ(Value("SELECT to_regclass('loja.categoria') IS NOT NULL"), "t");
}

TEST_F(DbInstallerTest, RecreateRebuildsADisposableDatabase)
{
    // With no database yet, recreate simply builds one and marks it disposable; otherwise the
    // second call would be refused.
    Install(true);
    Value("INSERT INTO loja.produto VALUES (1)");
    // No file has changed, yet the row goes: recreate rebuilds every time, unlike resetOnChange.
    Install(true);
    EXPECT_EQ(Value("SELECT count(*) FROM loja.produto"), "0");
}

}  // namespace
