/*
 * Builds connection strings from the environment, opens libpq connections and runs SQL text,
 * ending the process on the first failure so that callers have no error to check. Env feeds
 * ServerConnInfo, Connect adds the database name to it, and CreateFromTemplate does its work
 * through Connect and Run. The caller owns what Connect returns and closes it with PQfinish.
 */
#include "bench/support/BenchDatabase.h"

#include <cstdlib>
#include <iostream>

namespace korva::bench {

std::string Env(const char* name, const char* fallback)
{
    // A variable that is set but empty counts as unset.
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

std::string ServerConnInfo()
{
    const std::string given = Env("KORVA_BENCH_CONNINFO", "");
    if (!given.empty())
        return given;
    return "host='" + Env("KORVA_PGHOST", "/work/main/var/run") + "' port=" + Env("KORVA_PGPORT", "54329")
           + " user='" + Env("KORVA_PGUSER", "postgres") + "'";
}

PGconn* Connect(const std::string& database)
{
    PGconn* conn = PQconnectdb((ServerConnInfo() + " dbname='" + database + "'").c_str());
    if (PQstatus(conn) != CONNECTION_OK) {
        std::cerr << PQerrorMessage(conn);
        std::exit(1);
    }
    // Drops server notices, which libpq would otherwise print to stderr among the results.
    PQsetNoticeProcessor(conn, [](void*, const char*) {}, nullptr);
    return conn;
}

std::string Run(PGconn* conn, const std::string& sql)
{
    // PQexec accepts several statements in one string and returns only the last result, so a whole
    // data script can pass through here.
    PGresult* result = PQexec(conn, sql.c_str());
    const auto status = PQresultStatus(result);
    std::string value;
    if (status == PGRES_TUPLES_OK && PQntuples(result) > 0 && !PQgetisnull(result, 0, 0))
        value = PQgetvalue(result, 0, 0);
    PQclear(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        std::cerr << PQerrorMessage(conn);
        std::exit(1);
    }
    return value;
}

void CreateFromTemplate(const std::string& database)
{
    PGconn* admin = Connect("postgres");
    std::string source = Env("KORVA_TEMPLATE_DB", "");
    if (source.empty())
        source = Run(admin, "SELECT datname FROM pg_database WHERE datname LIKE 'korva\\_template\\_%'"
                            " AND datname NOT LIKE '%.tmp' ORDER BY oid DESC LIMIT 1");
    // Sent alone because CREATE DATABASE cannot run inside a transaction block. The new name is
    // unquoted and folds to lower case, while Connect uses it as written, so callers need
    // lower-case names.
    Run(admin, "CREATE DATABASE " + database + " TEMPLATE \"" + source + "\"");
    Run(admin, "ALTER DATABASE " + database + " SET search_path = \"$user\", public, oracle");
    Run(admin, "ALTER DATABASE " + database + " SET datestyle = 'ISO, DMY'");
    PQfinish(admin);
}

}  // namespace korva::bench
