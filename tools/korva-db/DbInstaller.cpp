#include "DbInstaller.h"

#include <libpq-fe.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace {

using Connection = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

Connection Connect(const std::string& conninfo, const std::string& database)
{
    const std::string full = conninfo + " dbname='" + database + "'";
    Connection conn(PQconnectdb(full.c_str()), &PQfinish);
    if (PQstatus(conn.get()) != CONNECTION_OK)
        throw std::runtime_error("cannot connect to " + database + ": " + PQerrorMessage(conn.get()));
    PQsetNoticeProcessor(conn.get(), [](void*, const char*) {}, nullptr);
    return conn;
}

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
    std::vector<const char*> raw;
    for (const auto& v : values)
        raw.push_back(v.c_str());
    Result res(PQexecParams(conn, sql.c_str(), int(raw.size()), nullptr, raw.data(), nullptr, nullptr, 0), &PQclear);
    const auto status = PQresultStatus(res.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(PQerrorMessage(conn));
    return res;
}

std::string QuoteIdent(PGconn* conn, const std::string& name)
{
    char* quoted = PQescapeIdentifier(conn, name.c_str(), name.size());
    std::string out(quoted);
    PQfreemem(quoted);
    return out;
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Checksum(const std::string& text)
{
    return std::to_string(std::hash<std::string>{}(text));
}

}  // namespace

DbInstaller::DbInstaller(Options options) : options_(std::move(options)) {}

void DbInstaller::Run()
{
    if (options_.resetOnChange && !options_.recreate && AppliedFilesChanged()) {
        std::cout << "files of " << options_.database << " changed: rebuilding it\n";
        options_.recreate = true;
    }
    EnsureDatabase();
    ApplyFiles();
}

bool DbInstaller::AppliedFilesChanged()
{
    auto admin = Connect(options_.conninfo, "postgres");
    auto found = ExecParams(admin.get(), "SELECT 1 FROM pg_database WHERE datname = $1", {options_.database});
    if (PQntuples(found.get()) == 0)
        return false;
    auto conn = Connect(options_.conninfo, options_.database);
    auto table = Exec(conn.get(), "SELECT to_regclass('korva.db_aplicado') IS NOT NULL");
    if (std::string(PQgetvalue(table.get(), 0, 0)) != "t")
        return true;
    for (const auto& file : FilesToApply()) {
        if (file.kind == "server")
            continue;
        const auto name = file.kind + "/" + file.path.filename().string();
        auto seen = ExecParams(conn.get(), "SELECT soma FROM korva.db_aplicado WHERE arquivo = $1", {name});
        if (PQntuples(seen.get()) > 0 && PQgetvalue(seen.get(), 0, 0) != Checksum(ReadFile(file.path)))
            return true;
    }
    return false;
}

void DbInstaller::EnsureDatabase()
{
    auto admin = Connect(options_.conninfo, "postgres");
    const auto ident = QuoteIdent(admin.get(), options_.database);
    if (options_.recreate)
        Exec(admin.get(), "DROP DATABASE IF EXISTS " + ident + " WITH (FORCE)");
    auto found = ExecParams(admin.get(), "SELECT 1 FROM pg_database WHERE datname = $1", {options_.database});
    if (PQntuples(found.get()) == 0)
        Exec(admin.get(), "CREATE DATABASE " + ident + " ENCODING 'UTF8' TEMPLATE template0");
    // Oracle-compatible functions (NVL, DECODE, ADD_MONTHS, DUAL) live in orafce's schema.
    Exec(admin.get(), "ALTER DATABASE " + ident + " SET search_path = \"$user\", public, oracle");
    Exec(admin.get(), "ALTER DATABASE " + ident + " SET datestyle = 'ISO, DMY'");
}

std::vector<DbInstaller::SqlFile> DbInstaller::FilesToApply() const
{
    std::vector<SqlFile> files;
    std::vector<std::string> kinds = {"schema", "server"};
    if (options_.demo)
        kinds.push_back("demo");
    for (const auto& kind : kinds) {
        std::vector<std::filesystem::path> paths;
        const auto dir = options_.dbDir / kind;
        if (!std::filesystem::is_directory(dir))
            continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.path().extension() == ".sql")
                paths.push_back(entry.path());
        std::sort(paths.begin(), paths.end());
        for (auto& p : paths)
            files.push_back({kind, p});
    }
    return files;
}

void DbInstaller::ApplyFiles()
{
    auto conn = Connect(options_.conninfo, options_.database);
    Exec(conn.get(), "CREATE SCHEMA IF NOT EXISTS korva");
    Exec(conn.get(),
         "CREATE TABLE IF NOT EXISTS korva.db_aplicado ("
         " arquivo text PRIMARY KEY, soma text NOT NULL, aplicado_em timestamp DEFAULT LOCALTIMESTAMP)");

    for (const auto& file : FilesToApply()) {
        const auto name = file.kind + "/" + file.path.filename().string();
        const auto text = ReadFile(file.path);
        const auto sum = Checksum(text);
        auto seen = ExecParams(conn.get(), "SELECT soma FROM korva.db_aplicado WHERE arquivo = $1", {name});
        if (PQntuples(seen.get()) > 0) {
            const std::string applied = PQgetvalue(seen.get(), 0, 0);
            if (applied == sum || file.kind != "server")
                continue;
        }
        try {
            Exec(conn.get(), "BEGIN");
            Exec(conn.get(), text);
            ExecParams(conn.get(),
                       "INSERT INTO korva.db_aplicado (arquivo, soma) VALUES ($1, $2) "
                       "ON CONFLICT (arquivo) DO UPDATE SET soma = EXCLUDED.soma, aplicado_em = LOCALTIMESTAMP",
                       {name, sum});
            Exec(conn.get(), "COMMIT");
        } catch (const std::exception& e) {
            PQexec(conn.get(), "ROLLBACK");
            throw std::runtime_error(name + ": " + e.what());
        }
        std::cout << "applied " << name << '\n';
    }
}
