#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Creates or upgrades a database from the ordered SQL files of db/:
// schema/ first, then server/, then (on request) demo/. Each file is applied
// once in its own transaction and recorded in korva.db_aplicado; a server file
// whose text changed is applied again (they are CREATE OR REPLACE).
class DbInstaller {
public:
    struct Options {
        std::string conninfo;        // how to reach the cluster (no dbname)
        std::string database;        // the database to create or upgrade
        std::filesystem::path dbDir;
        bool demo = false;
        bool recreate = false;
        // A disposable database (the demo) is rebuilt when a schema or demo
        // file it was built from has changed since.
        bool resetOnChange = false;
    };

    explicit DbInstaller(Options options);
    void Run();

private:
    struct SqlFile {
        std::string kind;  // schema, server or demo
        std::filesystem::path path;
    };

    std::vector<SqlFile> FilesToApply() const;
    void EnsureDatabase();
    bool AppliedFilesChanged();
    void ApplyFiles();

    Options options_;
};
