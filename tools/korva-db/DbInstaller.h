#pragma once

#include "DbFiles.h"

#include <filesystem>
#include <string>

struct pg_conn;

// Creates or upgrades a database from the SQL files of db/ (see DbFiles).
// A new database is built from the schema files in one transaction and
// recorded at the latest migration; an installed one is upgraded by the
// migrations above its recorded version. Routines and views are applied again
// whenever their text changed. korva.db_aplicado records what each file looked
// like when applied, korva.db_instalacao the version and whether korva-db may
// drop the database: only a disposable one (the demo, a test template) is
// ever dropped.
class DbInstaller {
public:
    struct Options {
        std::string conninfo;        // how to reach the cluster (no dbname)
        std::string database;        // the database to create or upgrade
        std::filesystem::path dbDir;
        bool demo = false;
        // Drops the database first; only a disposable one.
        bool recreate = false;
        // Rebuilds a disposable database when a schema, migration or demo
        // file changed since it was built.
        bool resetOnChange = false;
    };

    explicit DbInstaller(Options options);
    void Run();

private:
    enum class State { Empty, Installed, Foreign };

    State Inspect(pg_conn* conn) const;
    bool FilesChanged(pg_conn* conn) const;
    void RequireDisposable(pg_conn* conn) const;
    void InstallFresh(pg_conn* conn);
    void Migrate(pg_conn* conn);
    void ApplyChangedReplaceable(pg_conn* conn);
    void ApplyNewDemoFiles(pg_conn* conn);

    Options options_;
    DbFiles files_;
};
