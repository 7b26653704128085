/*
 * Gives SQL texts to ParseSqlParameters and checks the rewritten text together with the list of
 * names. Markers become numbered placeholders, while colons in quoted text, comments,
 * dollar-quoted bodies, casts and assignments stay as they are. No database is involved.
 */
#include "platform/db/SqlParameters.h"

#include <gtest/gtest.h>

using platform::db::ParseSqlParameters;

struct ParseCase {
    const char* sql;
    const char* text;
    QStringList names;
};

class SqlParametersTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SqlParametersTest, MarkersBecomeNumberedPlaceholders)
{
    const ParseCase& c = GetParam();
    const auto parsed = ParseSqlParameters(QString::fromUtf8(c.sql));
    EXPECT_EQ(parsed.text, QString::fromUtf8(c.text));
    EXPECT_EQ(parsed.names, c.names);
}

// A repeated name reuses its number whatever its case: :a, :A, :b, :a become $1, $1, $2, $1, and
// the names are a and b in order of first use. Comments nest, so the second :no still lies inside
// one.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqlParametersTest,
    ::testing::Values(
        ParseCase{"select * from t where a = :a and b = :b", "select * from t where a = $1 and b = $2", {"a", "b"}},
        ParseCase{"select :a, :A, :b, :a", "select $1, $1, $2, $1", {"a", "b"}},
        ParseCase{"select x::text, ':x' from t where y = :y", "select x::text, ':x' from t where y = $1", {"y"}},
        ParseCase{"select 'it''s :no', \":col\" from t where k = :1", "select 'it''s :no', \":col\" from t where k = $1", {"1"}},
        ParseCase{"select 1 -- :no\n, :yes", "select 1 -- :no\n, $1", {"yes"}},
        ParseCase{"select /* :no /* nested :no */ :no */ :yes", "select /* :no /* nested :no */ :no */ $1", {"yes"}},
        ParseCase{"do $$ begin x := :no; end $$; select :yes", "do $$ begin x := :no; end $$; select $1", {"yes"}},
        ParseCase{"select E'a\\':no' , :yes", "select E'a\\':no' , $1", {"yes"}},
        ParseCase{"select :código from t", "select $1 from t", {"código"}},
        ParseCase{"begin x := 1; end;", "begin x := 1; end;", {}},
        ParseCase{"select :p_a_1,:p_a_2", "select $1,$2", {"p_a_1", "p_a_2"}}));
