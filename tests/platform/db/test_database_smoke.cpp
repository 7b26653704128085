/*
 * Checks that the test database has the korva schema, nvl and dual ready.
 */
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

TEST(TestDatabase, FreshDatabaseHasTheSchema)
{
    EXPECT_EQ(korva::test::QueryValue("SELECT count(*) FROM korva.config_korva"), "0");
    EXPECT_EQ(korva::test::QueryValue("SELECT nvl(NULL::text, 'x') FROM dual"), "x");
}
