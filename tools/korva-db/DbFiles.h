#pragma once

#include <filesystem>
#include <string>
#include <vector>

// One SQL file of db/, named by its path below db/ (e.g. "schema/korva_mat/nota_entrada.sql").
struct SqlFile {
    std::string name;
    std::string text;

    std::string Checksum() const;  // SHA-256 of the text, in hex
};

struct Migration {
    int version = 0;
    SqlFile file;
};

// The SQL files of a db/ folder in the order they are applied:
//   schema/schemas.sql               schemas, the shared role and grants
//   schema/<schema>/<table>.sql      one table each, with its indexes and fixed rows
//   server/<schema>/<routine>.sql    one routine each (CREATE OR REPLACE)
//   views/<schema>/<view>.sql        one view each (CREATE OR REPLACE VIEW)
//   migrations/NNNN_<what>.sql       upgrades of installed databases, by number
//   demo/*.sql                       demo rows, by name
// Tables, and routines with views, come in alphabetical order except that a file
// comes after every file of its group whose object (schema.name) it mentions.
class DbFiles {
public:
    explicit DbFiles(std::filesystem::path dbDir);

    std::vector<SqlFile> SchemaFiles() const;
    std::vector<SqlFile> ReplaceableFiles() const;
    std::vector<SqlFile> DemoFiles() const;
    std::vector<Migration> Migrations() const;
    int LatestVersion() const;

private:
    std::vector<SqlFile> Read(const std::string& folder, bool recursive) const;

    std::filesystem::path dbDir_;
};

// Orders files that each hold one object named by its path (<kind>/<schema>/<name>.sql)
// so that every file comes after the files whose objects it mentions; alphabetical
// otherwise. Throws on a cycle.
std::vector<SqlFile> InDependencyOrder(std::vector<SqlFile> files);
