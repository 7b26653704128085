/*
 * Brings one PostgreSQL database up to date with the files that DbFiles delivers. Run drives it:
 * an admin connection to "postgres" drops and creates the database, then a second connection to
 * the target does the rest. Inspect decides the path, either InstallFresh for an empty database or
 * Migrate followed by ApplyChangedReplaceable, and demo files come last. Every applied file is
 * recorded in the same transaction that runs it, so korva.db_aplicado never lists a file whose SQL
 * was rolled back. Errors travel as exceptions up to the caller of Run.
 */
#include "DbInstaller.h"

#include <libpq-fe.h>

#include <iostream>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

using Connection = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

Connection Connect(const std::string& conninfo, const std::string& database)
{
    const std::string full = conninfo + " dbname='" + database + "'";
    Connection conn(PQconnectdb(full.c_str()), &PQfinish);
    if (PQstatus(conn.get()) != CONNECTION_OK)
        throw std::runtime_error("cannot connect to " + database + ": " + PQerrorMessage(conn.get()));
    // Drops server notices, such as the "already exists, skipping" ones that CREATE ... IF NOT
    // EXISTS raises; libpq would print them to stderr.
    PQsetNoticeProcessor(conn.get(), [](void*, const char*) {}, nullptr);
    return conn;
}

// Takes a whole script: PQexec accepts several statements in one string, which the SQL files need,
// while PQexecParams accepts just one. The result is that of the last statement run.
Result Exec(PGconn* conn, const std::string& sql)
{
    Result res(PQexec(conn, sql.c_str()), &PQclear);
    const auto status = PQresultStatus(res.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(PQerrorMessage(conn));
    return res;
}

Result ExecParams(PGconn* conn, const std::string& sql, const std::vector<std::string>& values)
{
    // Holds pointers into values, which must outlive the call. Parameters travel as text and the
    // server infers their types, so numbers and booleans are passed as strings.
    std::vector<const char*> raw;
    for (const auto& v : values)
        raw.push_back(v.c_str());
    Result res(PQexecParams(conn, sql.c_str(), int(raw.size()), nullptr, raw.data(), nullptr, nullptr, 0), &PQclear);
    const auto status = PQresultStatus(res.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(PQerrorMessage(conn));
    return res;
}

// First column of the first row as text. No row and SQL NULL both come back as an empty string,
// and a boolean comes back as "t" or "f", which is what the callers compare with.
std::string Value(PGconn* conn, const std::string& sql, const std::vector<std::string>& values = {})
{
    auto res = ExecParams(conn, sql, values);
    return PQntuples(res.get()) == 0 ? std::string() : PQgetvalue(res.get(), 0, 0);
}

// CREATE, ALTER and DROP DATABASE take no parameters for the name, so it has to be quoted into the
// statement. libpq allocates the quoted copy, which must go back through PQfreemem.
std::string QuoteIdent(PGconn* conn, const std::string& name)
{
    char* quoted = PQescapeIdentifier(conn, name.c_str(), name.size());
    std::string out(quoted);
    PQfreemem(quoted);
    return out;
}

bool DatabaseExists(PGconn* admin, const std::string& database)
{
    return Value(admin, "SELECT 1 FROM pg_database WHERE datname = $1", {database}) == "1";
}

bool TableExists(PGconn* conn, const std::string& table)
{
    // to_regclass gives NULL for an unknown table instead of raising an error, even when the
    // schema korva doesn't exist yet.
    return Value(conn, "SELECT to_regclass($1) IS NOT NULL", {table}) == "t";
}

// Can be repeated without harm: Migrate calls it on a database that already has db_aplicado. The
// primary key together with CHECK (id = 1) limits db_instalacao to one row, which is why the
// queries on it have no WHERE.
void CreateBookkeeping(PGconn* conn)
{
    Exec(conn, "CREATE SCHEMA IF NOT EXISTS korva");
    Exec(conn,
         "CREATE TABLE IF NOT EXISTS korva.db_aplicado ("
         " arquivo text PRIMARY KEY, soma text NOT NULL, aplicado_em timestamp DEFAULT LOCALTIMESTAMP)");
    Exec(conn,
         "CREATE TABLE IF NOT EXISTS korva.db_instalacao ("
         " id integer PRIMARY KEY DEFAULT 1 CHECK (id = 1),"
         " versao integer NOT NULL,"
         " descartavel boolean NOT NULL)");
}

void Record(PGconn* conn, const SqlFile& file)
{
    // The upsert lets a routine or view be applied again: its row then holds the new checksum.
    ExecParams(conn,
               "INSERT INTO korva.db_aplicado (arquivo, soma) VALUES ($1, $2) "
               "ON CONFLICT (arquivo) DO UPDATE SET soma = EXCLUDED.soma, aplicado_em = LOCALTIMESTAMP",
               {file.name, file.Checksum()});
}

void ApplyText(PGconn* conn, const SqlFile& file)
{
    try {
        Exec(conn, file.text);
    } catch (const std::exception& e) {
        // The server's message doesn't say which file failed, so the name is put in front.
        throw std::runtime_error(file.name + ": " + e.what());
    }
}

// Runs work in a transaction of its own, rolled back when it throws.
template <typename Work>
void InTransaction(PGconn* conn, Work work)
{
    // A file run inside work must not hold its own COMMIT or ROLLBACK, which would end this
    // transaction early and part the file from its record.
    Exec(conn, "BEGIN");
    try {
        work();
        Exec(conn, "COMMIT");
    } catch (...) {
        // Calls PQexec directly, because Exec could throw here and hide the error that caused the
        // rollback.
        PQclear(PQexec(conn, "ROLLBACK"));
        throw;
    }
}

}  // namespace

// files_ reads options_.dbDir, so options_ must stay declared before files_ in the class.
DbInstaller::DbInstaller(Options options) : options_(std::move(options)), files_(options_.dbDir) {}

void DbInstaller::Run()
{
    auto admin = Connect(options_.conninfo, "postgres");
    const auto ident = QuoteIdent(admin.get(), options_.database);
    if (DatabaseExists(admin.get(), options_.database)) {
        auto conn = Connect(options_.conninfo, options_.database);
        bool drop = options_.recreate;
        // An empty database is left out, since InstallFresh fills it below anyway. With recreate
        // set, the comparison is skipped altogether.
        if (!drop && options_.resetOnChange && Inspect(conn.get()) != State::Empty && FilesChanged(conn.get())) {
            std::cout << "files of " << options_.database << " changed: rebuilding it\n";
            drop = true;
        }
        if (drop) {
            // Must come before the drop, as it throws for a database that isn't marked disposable.
            // The own connection is closed next; FORCE ends the sessions of others.
            RequireDisposable(conn.get());
            conn.reset();
            Exec(admin.get(), "DROP DATABASE " + ident + " WITH (FORCE)");
        }
    }
    // Asked again because the block above may have dropped it. template0 allows an encoding that
    // differs from the cluster's default.
    if (!DatabaseExists(admin.get(), options_.database))
        Exec(admin.get(), "CREATE DATABASE " + ident + " ENCODING 'UTF8' TEMPLATE template0");
    // Oracle-compatible functions (NVL, DECODE, ADD_MONTHS, DUAL) live in orafce's schema.
    Exec(admin.get(), "ALTER DATABASE " + ident + " SET search_path = \"$user\", public, oracle");
    // With DMY, '03/04/2025' is read as 3 April. Settings made by ALTER DATABASE reach only
    // sessions opened later, so the working connection is opened after them.
    Exec(admin.get(), "ALTER DATABASE " + ident + " SET datestyle = 'ISO, DMY'");

    auto conn = Connect(options_.conninfo, options_.database);
    // A Foreign database takes the second branch too, and Migrate refuses it with its first check.
    if (Inspect(conn.get()) == State::Empty) {
        InstallFresh(conn.get());
    } else {
        Migrate(conn.get());
        ApplyChangedReplaceable(conn.get());
    }
    if (options_.demo)
        ApplyNewDemoFiles(conn.get());
}

DbInstaller::State DbInstaller::Inspect(pg_conn* conn) const
{
    if (TableExists(conn, "korva.db_instalacao") || TableExists(conn, "korva.db_aplicado"))
        return State::Installed;
    // pg_class lists tables, views, indexes and sequences, so a database with nothing but bare
    // schemas or functions still counts as Empty.
    const auto objects = Value(conn,
                               "SELECT count(*) FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
                               " WHERE n.nspname NOT IN ('pg_catalog', 'information_schema', 'pg_toast')");
    return objects == "0" ? State::Empty : State::Foreign;
}

bool DbInstaller::FilesChanged(pg_conn* conn) const
{
    if (!TableExists(conn, "korva.db_aplicado"))
        return true;
    // The table is checked first because selecting from a missing one would throw. Migrations take
    // part through their highest number: recorded 4 with a newest file 0005 means changed.
    if (!TableExists(conn, "korva.db_instalacao")
        || Value(conn, "SELECT versao FROM korva.db_instalacao") != std::to_string(files_.LatestVersion()))
        return true;
    // Routines and views aren't tracked, as ApplyChangedReplaceable can renew them without a
    // rebuild. Demo files count only when the demo is asked for, so a run without it doesn't
    // rebuild on their account.
    std::vector<SqlFile> tracked = files_.SchemaFiles();
    if (options_.demo)
        for (auto& file : files_.DemoFiles())
            tracked.push_back(std::move(file));
    std::set<std::string> names;
    for (const auto& file : tracked) {
        names.insert(file.name);
        // A file that was never recorded gives an empty string, which differs from any checksum,
        // so new files are caught here as well.
        if (Value(conn, "SELECT soma FROM korva.db_aplicado WHERE arquivo = $1", {file.name}) != file.Checksum())
            return true;
    }
    // A file taken away counts as a change too.
    auto recorded = ExecParams(conn, "SELECT arquivo FROM korva.db_aplicado WHERE arquivo LIKE 'schema/%' OR (arquivo LIKE 'demo/%' AND $1)",
                               {options_.demo ? "true" : "false"});
    for (int row = 0; row < PQntuples(recorded.get()); ++row)
        if (!names.count(PQgetvalue(recorded.get(), row, 0)))
            return true;
    return false;
}

void DbInstaller::RequireDisposable(pg_conn* conn) const
{
    // Starts at false, so a database with neither bookkeeping table is refused.
    bool disposable = false;
    if (TableExists(conn, "korva.db_instalacao"))
        disposable = Value(conn, "SELECT descartavel FROM korva.db_instalacao") == "t";
    else if (TableExists(conn, "korva.db_aplicado"))
        // Built before the mark existed: a database holding the demo rows is the demo.
        disposable = Value(conn, "SELECT 1 FROM korva.db_aplicado WHERE arquivo LIKE 'demo/%' LIMIT 1") == "1";
    if (!disposable)
        throw std::runtime_error("database " + options_.database
                                 + " was not created by korva-db as a disposable database (demo or test template);"
                                   " it is never dropped: drop it by hand if it really must go");
}

void DbInstaller::InstallFresh(pg_conn* conn)
{
    // The mark is set once, at creation. A database first built without any of these options is
    // refused by a later run with recreate.
    const bool disposable = options_.recreate || options_.resetOnChange || options_.demo;
    // The version is set to the latest without running a migration, so the schema files must
    // already contain what every migration does. A schema change therefore needs both a migration
    // and an edit of the table's file. The bookkeeping comes first because Record writes to it; as
    // it creates the schema korva, schemas.sql has to accept that it exists. Routines and views
    // follow the tables they use.
    InTransaction(conn, [&] {
        CreateBookkeeping(conn);
        ExecParams(conn, "INSERT INTO korva.db_instalacao (versao, descartavel) VALUES ($1, $2)",
                   {std::to_string(files_.LatestVersion()), disposable ? "true" : "false"});
        for (const auto& file : files_.SchemaFiles()) {
            ApplyText(conn, file);
            Record(conn, file);
        }
        for (const auto& file : files_.ReplaceableFiles()) {
            ApplyText(conn, file);
            Record(conn, file);
        }
    });
    std::cout << "created " << options_.database << " at version " << files_.LatestVersion() << '\n';
}

void DbInstaller::Migrate(pg_conn* conn)
{
    if (!TableExists(conn, "korva.db_aplicado"))
        throw std::runtime_error("database " + options_.database + " holds objects but was not built by korva-db");
    if (!TableExists(conn, "korva.db_instalacao")) {
        // Built before versions were recorded: its schema is that of version 0.
        InTransaction(conn, [&] {
            CreateBookkeeping(conn);
            Exec(conn,
                 "INSERT INTO korva.db_instalacao (versao, descartavel)"
                 " SELECT 0, EXISTS (SELECT 1 FROM korva.db_aplicado WHERE arquivo LIKE 'demo/%')");
        });
    }
    const int installed = std::stoi(Value(conn, "SELECT versao FROM korva.db_instalacao"));
    const int latest = files_.LatestVersion();
    // There is no way down: older files never touch a database that newer ones have upgraded.
    if (installed > latest)
        throw std::runtime_error("database " + options_.database + " is at version " + std::to_string(installed)
                                 + ", newer than these files (" + std::to_string(latest) + ")");
    for (const auto& migration : files_.Migrations()) {
        if (migration.version <= installed)
            continue;
        // Each migration commits together with its version number. If 5, 6 and 7 are due and 6
        // fails, the database stays at version 5 and the next run resumes with 6.
        InTransaction(conn, [&] {
            ApplyText(conn, migration.file);
            Record(conn, migration.file);
            ExecParams(conn, "UPDATE korva.db_instalacao SET versao = $1", {std::to_string(migration.version)});
        });
        std::cout << "applied " << migration.file.name << '\n';
    }
}

// Runs after Migrate, because a changed routine or view may use columns that a migration has just
// added. A new file has no checksum on record and so is applied too. An object whose file was
// removed stays in the database.
void DbInstaller::ApplyChangedReplaceable(pg_conn* conn)
{
    for (const auto& file : files_.ReplaceableFiles()) {
        if (Value(conn, "SELECT soma FROM korva.db_aplicado WHERE arquivo = $1", {file.name}) == file.Checksum())
            continue;
        InTransaction(conn, [&] {
            ApplyText(conn, file);
            Record(conn, file);
        });
        std::cout << "applied " << file.name << '\n';
    }
}

void DbInstaller::ApplyNewDemoFiles(pg_conn* conn)
{
    for (const auto& file : files_.DemoFiles()) {
        // Asks only whether the file was ever applied, not whether its text changed, since running
        // it again would repeat its inserts. An edited demo file takes effect through a rebuild,
        // which FilesChanged triggers.
        if (Value(conn, "SELECT 1 FROM korva.db_aplicado WHERE arquivo = $1", {file.name}) == "1")
            continue;
        InTransaction(conn, [&] {
            ApplyText(conn, file);
            Record(conn, file);
        });
        std::cout << "applied " << file.name << '\n';
    }
}
