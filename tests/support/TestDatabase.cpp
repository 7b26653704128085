/*
 * Gives the test process a database cloned from a template, and the connection strings and
 * one-shot SQL helpers that reach it. CreateFreshDatabase has to come first, because it sets the
 * name that the other functions read. Creating and dropping go through the postgres database,
 * since PostgreSQL will not drop the database a session is connected to.
 */
#include "tests/support/TestDatabase.h"

#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <thread>

namespace korva::test {

namespace {

// Empty until CreateFreshDatabase sets it, which DropFreshDatabase takes as nothing to drop.
std::string& freshName()
{
    static std::string name;
    return name;
}

std::string Env(const char* name, const char* fallback)
{
    const char* value = std::getenv(name);
    // A variable set to an empty text counts as unset.
    return value && *value ? value : fallback;
}

std::string ClusterConnInfo()
{
    const char* host = std::getenv("KORVA_PGHOST");
    if (!host || !*host)
        throw std::runtime_error("KORVA_PGHOST is not set: run the tests with ./tarquel.sh test");
    return "host='" + std::string(host) + "' port=" + Env("KORVA_PGPORT", "5432");
}

std::string AdminConnInfo(const std::string& db)
{
    return ClusterConnInfo() + " user='" + Env("KORVA_PGUSER", "postgres") + "' dbname='" + db + "'";
}

using Conn = std::unique_ptr<PGconn, decltype(&PQfinish)>;

Conn Open(const std::string& conninfo)
{
    // libpq hands back a connection object even when connecting fails; it holds the error text and
    // still has to be finished, which the unique_ptr does on the throw.
    Conn conn(PQconnectdb(conninfo.c_str()), &PQfinish);
    if (PQstatus(conn.get()) != CONNECTION_OK)
        throw std::runtime_error(std::string("test database: ") + PQerrorMessage(conn.get()));
    PQsetNoticeProcessor(conn.get(), [](void*, const char*) {}, nullptr);
    return conn;
}

void Exec(PGconn* conn, const std::string& sql)
{
    PGresult* res = PQexec(conn, sql.c_str());
    const auto status = PQresultStatus(res);
    std::string error = PQerrorMessage(conn);
    PQclear(res);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(error + " in: " + sql);
}

// Leaves a name that needs no quoting in SQL: "Test-Db.x" becomes "test_db_x". The cut at 40
// leaves room for the prefix and the pid within PostgreSQL's 63-byte limit on names.
std::string Sanitize(const std::string& text)
{
    std::string out;
    for (char c : text)
        out += (std::isalnum(static_cast<unsigned char>(c)) ? char(std::tolower(c)) : '_');
    return out.substr(0, 40);
}

}  // namespace

void CreateFreshDatabase(const std::string& programName)
{
    const std::string templ = Env("KORVA_TEMPLATE_DB", "korva_template");
    freshName() = "t_" + Sanitize(programName) + "_" + std::to_string(getpid());
    auto admin = Open(AdminConnInfo("postgres"));
    // Pids are reused, so a database left by an earlier run may bear this name.
    Exec(admin.get(), "DROP DATABASE IF EXISTS " + freshName() + " WITH (FORCE)");
    // Clones of one template may be requested by several programs at once.
    for (int attempt = 0;; ++attempt) {
        // CREATE DATABASE fails while another session uses the template. There are up to 21 tries
        // 200 ms apart, about 4 seconds, and then the last error goes to the caller.
        try {
            Exec(admin.get(), "CREATE DATABASE " + freshName() + " TEMPLATE " + templ);
            break;
        } catch (const std::runtime_error&) {
            if (attempt >= 20)
                throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
    // Database settings reach only sessions opened afterwards, not this one.
    Exec(admin.get(), "ALTER DATABASE " + freshName() + " SET search_path = \"$user\", public, oracle");
    Exec(admin.get(), "ALTER DATABASE " + freshName() + " SET datestyle = 'ISO, DMY'");
}

void DropFreshDatabase()
{
    // The variable's presence is enough to keep the database, even with an empty value.
    if (freshName().empty() || std::getenv("KORVA_KEEP_TEST_DB"))
        return;
    auto admin = Open(AdminConnInfo("postgres"));
    Exec(admin.get(), "DROP DATABASE IF EXISTS " + freshName() + " WITH (FORCE)");
}

std::string DatabaseName() { return freshName(); }

std::string ConnInfo() { return AdminConnInfo(freshName()); }

std::string ClusterAdminConnInfo() { return ClusterConnInfo() + " user='" + Env("KORVA_PGUSER", "postgres") + "'"; }

std::string ConnInfoFor(const std::string& user, const std::string& password)
{
    return ClusterConnInfo() + " user='" + user + "' password='" + password + "' dbname='" + freshName() + "'";
}

PGconn* Connect()
{
    return Open(ConnInfo()).release();
}

void ExecSql(const std::string& sql)
{
    auto conn = Open(ConnInfo());
    Exec(conn.get(), sql);
}

std::string QueryValue(const std::string& sql)
{
    auto conn = Open(ConnInfo());
    PGresult* res = PQexec(conn.get(), sql.c_str());
    std::unique_ptr<PGresult, decltype(&PQclear)> guard(res, &PQclear);
    if (PQresultStatus(res) != PGRES_TUPLES_OK)
        throw std::runtime_error(PQerrorMessage(conn.get()));
    // No row, a NULL and an empty text all come back as "", so a check that must tell them apart
    // has to do so in its SQL.
    if (PQntuples(res) == 0 || PQgetisnull(res, 0, 0))
        return {};
    return PQgetvalue(res, 0, 0);
}

}  // namespace korva::test
