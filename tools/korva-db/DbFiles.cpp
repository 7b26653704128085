/*
 * Loads the .sql files below one folder into memory and hands them out in the order they must be
 * applied. Read collects and sorts a folder; SchemaFiles, ReplaceableFiles and Migrations then
 * check the shape of the paths and throw on a misplaced file, so it stops the run instead of being
 * skipped. Tables, routines and views go on through InDependencyOrder, which matches names found
 * in the SQL text against names built from the paths. Nothing is cached, so a second call reads
 * the disk again.
 */
#include "DbFiles.h"

#include <QCryptographicHash>
#include <QByteArray>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path)
{
    // Binary mode keeps the bytes as they are on disk, line endings included, so Checksum gives
    // the same value on every platform.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// schema.name of a file <kind>/<schema>/<name>.sql.
std::string ObjectName(const std::string& fileName)
{
    const fs::path path(fileName);
    return path.parent_path().filename().string() + "." + path.stem().string();
}

std::string WithoutComments(const std::string& text)
{
    // Only "--" comments are cut, up to the end of the line. Without this, a table named in a
    // remark would count as a dependency and could even close a circle.
    static const std::regex comment("--[^\n]*");
    return std::regex_replace(text, comment, "");
}

bool IsNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

// Every schema.name the SQL text mentions, in lower case (pairs of a dotted chain).
std::set<std::string> QualifiedNames(const std::string& text)
{
    std::set<std::string> names;
    std::vector<std::string> chain;
    std::string word;
    // A chain of three parts gives two pairs: "a.b.c" yields "a.b" and "b.c", so schema.table is
    // found inside schema.table.column. A single word yields nothing.
    auto endChain = [&] {
        for (size_t i = 0; i + 1 < chain.size(); ++i)
            names.insert(chain[i] + "." + chain[i + 1]);
        chain.clear();
    };
    // Runs one step past the end with a made-up space, which flushes a name that stands at the
    // very end of the text.
    for (size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        if (IsNameChar(c)) {
            word += char(std::tolower(static_cast<unsigned char>(c)));
            continue;
        }
        if (!word.empty())
            chain.push_back(std::move(word));
        word.clear();
        // A dot keeps the chain open for the next word; any other separator, a space or a quote
        // included, closes it.
        if (c != '.')
            endChain();
    }
    return names;
}

}  // namespace

std::string SqlFile::Checksum() const
{
    return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha256).toHex().toStdString();
}

DbFiles::DbFiles(fs::path dbDir) : dbDir_(std::move(dbDir)) {}

std::vector<SqlFile> DbFiles::Read(const std::string& folder, bool recursive) const
{
    std::vector<SqlFile> files;
    const auto dir = dbDir_ / folder;
    // A missing folder reads as an empty list, so views, demo or migrations may be absent.
    // SchemaFiles still fails then, for want of schemas.sql.
    if (!fs::is_directory(dir))
        return files;
    auto add = [&](const fs::directory_entry& entry) {
        // The name is relative to the db folder and uses forward slashes on every platform. The
        // slash counts, the migration pattern and the keys in korva.db_aplicado depend on that
        // form.
        if (entry.is_regular_file() && entry.path().extension() == ".sql")
            files.push_back({fs::relative(entry.path(), dbDir_).generic_string(), ReadText(entry.path())});
    };
    if (recursive)
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            add(entry);
    else
        for (const auto& entry : fs::directory_iterator(dir))
            add(entry);
    // Directory iteration has no defined order; sorting makes every run see the same sequence.
    std::sort(files.begin(), files.end(), [](const SqlFile& a, const SqlFile& b) { return a.name < b.name; });
    return files;
}

std::vector<SqlFile> DbFiles::SchemaFiles() const
{
    std::vector<SqlFile> tables;
    std::vector<SqlFile> files;
    for (auto& file : Read("schema", true)) {
        // Set apart from the tables so that it stays first, whatever they mention. Two slashes
        // mark a table file, as in schema/korva_mat/nota_entrada.sql.
        if (file.name == "schema/schemas.sql")
            files.push_back(std::move(file));
        else if (std::count(file.name.begin(), file.name.end(), '/') == 2)
            tables.push_back(std::move(file));
        else
            throw std::runtime_error(file.name + ": a table file belongs in schema/<schema>/<table>.sql");
    }
    if (files.empty())
        throw std::runtime_error("schema/schemas.sql is missing in " + dbDir_.string());
    for (auto& file : InDependencyOrder(std::move(tables)))
        files.push_back(std::move(file));
    return files;
}

std::vector<SqlFile> DbFiles::ReplaceableFiles() const
{
    // Routines and views are ordered as one group, because a view may call a routine and a routine
    // may read a view.
    auto files = Read("server", true);
    for (auto& view : Read("views", true))
        files.push_back(std::move(view));
    for (const auto& file : files)
        if (std::count(file.name.begin(), file.name.end(), '/') != 2)
            throw std::runtime_error(file.name + ": a routine or view file belongs in <kind>/<schema>/<name>.sql");
    return InDependencyOrder(std::move(files));
}

std::vector<SqlFile> DbFiles::DemoFiles() const { return Read("demo", false); }

std::vector<Migration> DbFiles::Migrations() const
{
    static const std::regex numbered(R"(migrations/([0-9]+)_[A-Za-z0-9_]+\.sql)");
    std::vector<Migration> migrations;
    // Keyed by the number, not the text, so 7_a.sql and 0007_b.sql collide.
    std::map<int, std::string> seen;
    for (auto& file : Read("migrations", false)) {
        std::smatch match;
        if (!std::regex_match(file.name, match, numbered))
            throw std::runtime_error(file.name + ": a migration is named NNNN_what.sql");
        const int version = std::stoi(match[1].str());
        if (version <= 0)
            throw std::runtime_error(file.name + ": migration numbers start at 1");
        if (auto [it, added] = seen.emplace(version, file.name); !added)
            throw std::runtime_error(file.name + " and " + it->second + " have the same number");
        migrations.push_back({version, std::move(file)});
    }
    // Read sorted by name, which would put 10_x.sql before 9_x.sql; the upgrade needs numeric
    // order.
    std::sort(migrations.begin(), migrations.end(),
              [](const Migration& a, const Migration& b) { return a.version < b.version; });
    return migrations;
}

int DbFiles::LatestVersion() const
{
    const auto migrations = Migrations();
    return migrations.empty() ? 0 : migrations.back().version;
}

std::vector<SqlFile> InDependencyOrder(std::vector<SqlFile> files)
{
    std::sort(files.begin(), files.end(), [](const SqlFile& a, const SqlFile& b) { return a.name < b.name; });
    // Maps each object to its index in the sorted list. Names that aren't in this group, such as a
    // table mentioned by a routine, find no entry and put no constraint on the order.
    std::map<std::string, size_t> byObject;
    for (size_t i = 0; i < files.size(); ++i)
        byObject[ObjectName(files[i].name)] = i;

    // needs[i]: files that must come before file i.
    std::vector<std::set<size_t>> needs(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        for (const auto& name : QualifiedNames(WithoutComments(files[i].text)))
            if (auto found = byObject.find(name); found != byObject.end() && found->second != i)
                needs[i].insert(found->second);
    }

    std::vector<SqlFile> ordered;
    std::vector<bool> placed(files.size(), false);
    // Places one file per round. If a mentions c, and b stands alone, the rounds place b, then c,
    // then a.
    while (ordered.size() < files.size()) {
        bool progressed = false;
        for (size_t i = 0; i < files.size(); ++i) {
            if (placed[i])
                continue;
            if (std::all_of(needs[i].begin(), needs[i].end(), [&](size_t j) { return placed[j]; })) {
                placed[i] = true;
                ordered.push_back(files[i]);
                progressed = true;
                break;  // start again from the first name: alphabetical among the ready
            }
        }
        // A full round without a ready file means a circle. The message lists every file still
        // unplaced, so it can include some that merely depend on the circle.
        if (!progressed) {
            std::string cycle;
            for (size_t i = 0; i < files.size(); ++i)
                if (!placed[i])
                    cycle += (cycle.empty() ? "" : ", ") + files[i].name;
            throw std::runtime_error("these files mention each other in a circle: " + cycle);
        }
    }
    return ordered;
}
