#pragma once

#include <libpq-fe.h>

#include <string>

// Every test program runs on a database of its own, cloned at start from the
// template that the test command builds, and dropped at exit.
namespace korva::test {

// Creates the program's database; called once by the test main.
void CreateFreshDatabase(const std::string& programName);
void DropFreshDatabase();

// libpq connection string of the program's database for the administrator
// (or for the given login, authenticated with its password).
std::string ConnInfo();
// The administrator's libpq connection string of the cluster, without a dbname.
std::string ClusterAdminConnInfo();
std::string ConnInfoFor(const std::string& user, const std::string& password);
std::string DatabaseName();

// A new connection to the program's database; the caller finishes it.
PGconn* Connect();

// Runs SQL on a new connection of its own (set-up and checks), throwing on error.
void ExecSql(const std::string& sql);
// First column of the first row, or "" when there is none.
std::string QueryValue(const std::string& sql);

}  // namespace korva::test
