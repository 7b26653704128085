/*
 * Checks how the project's SQL files are found, ordered and numbered, treating their SQL as text
 * without running it. The ordering tests pass SqlFile values built in memory, the DbFilesTest ones
 * write a small tree into a temporary folder, and the ProjectDbTree ones read the real tree at
 * KORVA_DB_DIR and hold it to its naming and migration rules.
 */
#include "DbFiles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Reduces files to their names, so a comparison is about order alone and a failure prints a
// readable list.
std::vector<std::string> Names(const std::vector<SqlFile>& files)
{
    std::vector<std::string> names;
    for (const auto& f : files)
        names.push_back(f.name);
    return names;
}

struct OrderCase {
    // Printed when the case fails, as the parameterised tests are otherwise told apart by index.
    const char* what;
    std::vector<SqlFile> files;
    std::vector<std::string> expected;
};

class DependencyOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(DependencyOrderTest, PutsEveryFileAfterTheObjectsItMentions)
{
    EXPECT_EQ(Names(InDependencyOrder(GetParam().files)), GetParam().expected) << GetParam().what;
}

// Each case would fail under plain input order, plain name order or a looser search for mentions.
// In the second, S.B must match s.b despite the letter case, and a follows b at once, ahead of the
// unrelated c. In the third, name order alone would put server/ before views/. In the last,
// counting the comment or the start of s.b_old as a mention of s.b would put b first.
INSTANTIATE_TEST_SUITE_P(
    Cases, DependencyOrderTest,
    ::testing::Values(
        OrderCase{"independent files in name order",
                  {{"schema/s/b.sql", "CREATE TABLE s.b (x int);"}, {"schema/s/a.sql", "CREATE TABLE s.a (x int);"}},
                  {"schema/s/a.sql", "schema/s/b.sql"}},
        OrderCase{"a foreign key comes after the table it references",
                  {{"schema/s/a.sql", "CREATE TABLE s.a (b int REFERENCES S.B);"},
                   {"schema/s/b.sql", "CREATE TABLE s.b (id int PRIMARY KEY);"},
                   {"schema/s/c.sql", "CREATE TABLE s.c (x int);"}},
                  {"schema/s/b.sql", "schema/s/a.sql", "schema/s/c.sql"}},
        OrderCase{"a routine reading a view comes after the view",
                  {{"server/s/f.sql", "CREATE FUNCTION s.f() RETURNS int LANGUAGE sql AS $$ SELECT n FROM s.v $$;"},
                   {"views/s/v.sql", "CREATE VIEW s.v AS SELECT 1 AS n;"}},
                  {"views/s/v.sql", "server/s/f.sql"}},
        OrderCase{"chains of mentions",
                  {{"schema/s/a.sql", "CREATE TABLE s.a (x int REFERENCES s.b);"},
                   {"schema/s/b.sql", "CREATE TABLE s.b (x int REFERENCES s.c);"},
                   {"schema/s/c.sql", "CREATE TABLE s.c (x int);"}},
                  {"schema/s/c.sql", "schema/s/b.sql", "schema/s/a.sql"}},
        OrderCase{"a mention in a comment or of a longer name does not count",
                  {{"schema/s/a.sql", "-- filled from s.b\nCREATE TABLE s.a (x int REFERENCES s.b_old, y int);"},
                   {"schema/s/b.sql", "CREATE TABLE s.b (x int);"}},
                  {"schema/s/a.sql", "schema/s/b.sql"}}));

TEST(DependencyOrder, FilesMentioningEachOtherAreRefused)
{
    // The message is checked as well as the throw: it must name both files of the cycle, in name
    // order.
    try {
        InDependencyOrder({{"views/s/a.sql", "CREATE VIEW s.a AS SELECT * FROM s.b;"},
                           {"views/s/b.sql", "CREATE VIEW s.b AS SELECT * FROM s.a;"}});
        FAIL() << "cycle accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("views/s/a.sql, views/s/b.sql"), std::string::npos) << e.what();
    }
}

// Each test gets an empty temporary folder. Files() builds a new DbFiles on each call, so a test
// can write more files between two looks at the tree.
class DbFilesTest : public ::testing::Test {
protected:
    void Write(const std::string& name, const std::string& text)
    {
        const fs::path path = fs::path(dir.path().toStdString()) / name;
        fs::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // anything reads it.
        std::ofstream(path) << text;
    }
    DbFiles Files() const { return DbFiles(dir.path().toStdString()); }

    QTemporaryDir dir;
};

// By plain name order schema/s/a.sql would precede schema/schemas.sql, as '/' sorts before 'c';
// the schemas must still come first, since the tables are created in them. The text file is left
// out.
TEST_F(DbFilesTest, SchemaFilesStartWithTheSchemasThenTheTables)
{
    Write("schema/schemas.sql", "CREATE SCHEMA s;");
    Write("schema/s/b.sql", "CREATE TABLE s.b (x int);");
    Write("schema/s/a.sql", "CREATE TABLE s.a (x int);");
    Write("schema/notes.txt", "not SQL");
    EXPECT_EQ(Names(Files().SchemaFiles()),
              (std::vector<std::string>{"schema/schemas.sql", "schema/s/a.sql", "schema/s/b.sql"}));
}

TEST_F(DbFilesTest, TableFileOutsideASchemaFolderIsRefused)
{
    Write("schema/schemas.sql", "CREATE SCHEMA s;");
    // Sits directly in schema/, so no folder tells which schema its table belongs to.
    Write("schema/0200_tables.sql", "CREATE TABLE s.a (x int);");
    EXPECT_THROW(Files().SchemaFiles(), std::runtime_error);
}

TEST_F(DbFilesTest, MigrationsComeInNumberOrder)
{
    // With no migrations folder yet, the version is 0 rather than an error.
    EXPECT_EQ(Files().LatestVersion(), 0);
    Write("migrations/0010_ten.sql", "SELECT 10;");
    Write("migrations/0002_two.sql", "SELECT 2;");
    const auto migrations = Files().Migrations();
    ASSERT_EQ(migrations.size(), 2u);
    EXPECT_EQ(migrations[0].version, 2);
    EXPECT_EQ(migrations[0].file.name, "migrations/0002_two.sql");
    EXPECT_EQ(migrations[1].version, 10);
    EXPECT_EQ(Files().LatestVersion(), 10);
}

TEST_F(DbFilesTest, MigrationsWithTheSameNumberAreRefused)
{
    Write("migrations/0002_two.sql", "SELECT 2;");
    // 0002 and 2 are the same number, though the file names differ.
    Write("migrations/2_again.sql", "SELECT 2;");
    EXPECT_THROW(Files().Migrations(), std::runtime_error);
}

TEST_F(DbFilesTest, MigrationWithoutANumberIsRefused)
{
    Write("migrations/add_column.sql", "SELECT 1;");
    EXPECT_THROW(Files().Migrations(), std::runtime_error);
}

TEST(SqlFileChecksum, IsTheSha256OfTheText)
{
    // The name "x" takes no part in the digest, so only a change of text changes a file's
    // checksum.
    EXPECT_EQ((SqlFile{"x", "abc"}.Checksum()), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// --- the project's own db/ tree ---------------------------------------------

std::string Read(const fs::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ProjectDbTree, ColumnsAreAddedOnlyByMigrations)
{
    // The pattern also matches across a line break and in any letter case. Comments are not
    // stripped, so the words in a comment outside migrations/ fail the test too.
    const std::regex addColumn(R"(ADD\s+COLUMN)", std::regex::icase);
    for (const auto& entry : fs::recursive_directory_iterator(KORVA_DB_DIR)) {
        const auto relative = fs::relative(entry.path(), KORVA_DB_DIR).generic_string();
        // rfind with position 0 is a starts-with test.
        if (entry.is_regular_file() && relative.rfind("migrations/", 0) != 0) {
            EXPECT_FALSE(std::regex_search(Read(entry.path()), addColumn)) << relative;
        }
    }
}

TEST(ProjectDbTree, EachFileHoldsTheObjectItIsNamedAfter)
{
    const DbFiles files(KORVA_DB_DIR);
    auto check = [](const SqlFile& file, const std::string& kinds) {
        const fs::path path(file.name);
        // A quoted (mixed-case) name is the file's name between quotes.
        const auto object = path.parent_path().filename().string() + "\\.\"?" + path.stem().string() + "\"?";
        // For schema/s/a.sql the pattern becomes CREATE (OR REPLACE )?(TABLE|UNLOGGED TABLE)
        // s\."?a"?[ (]. The closing space or parenthesis keeps a table a_old from passing for a.
        // The match is case-sensitive, with single spaces between the words.
        const std::regex creates("CREATE (OR REPLACE )?(" + kinds + ") " + object + "[ (]");
        EXPECT_TRUE(std::regex_search(file.text, creates)) << file.name;
    };
    const auto schema = files.SchemaFiles();
    // Must stop the test here, as front() on an empty vector is undefined.
    ASSERT_FALSE(schema.empty());
    EXPECT_EQ(schema.front().name, "schema/schemas.sql");
    // Starts at 1 because the first file creates the schemas, not a table.
    for (size_t i = 1; i < schema.size(); ++i)
        check(schema[i], "TABLE|UNLOGGED TABLE");
    for (const auto& file : files.ReplaceableFiles())
        check(file, file.name.rfind("views/", 0) == 0 ? "VIEW" : "FUNCTION|PROCEDURE");
}

}  // namespace
