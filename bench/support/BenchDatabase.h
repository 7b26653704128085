#pragma once

#include <libpq-fe.h>

#include <string>

// What the benchmarks share: the cluster they run against (KORVA_BENCH_CONNINFO,
// or KORVA_PGHOST, KORVA_PGPORT and KORVA_PGUSER as the test command sets them)
// and raw statements that end the program on failure.
namespace korva::bench {

std::string Env(const char* name, const char* fallback);
std::string ServerConnInfo();
// A connection to the database; the program ends when it cannot be made.
PGconn* Connect(const std::string& database);
// Runs the statement; returns the first value of the first row, if any.
std::string Run(PGconn* conn, const std::string& sql);
// Creates the database as a copy of the test template (KORVA_TEMPLATE_DB, else
// the newest korva_template_*) with the settings the tests give a database.
void CreateFromTemplate(const std::string& database);

}  // namespace korva::bench
