/*
 * Creates a small schema of routines and calls them through StoredProc, checking how parameters
 * and results travel. Parameters are declared with a direction, ExecProc makes the call, and
 * output values are then read from the same parameter objects.
 */
#include "DbTestSupport.h"

#include "platform/core/Exceptions.h"
#include "platform/db/StoredProc.h"

using platform::EDatabaseError;
using platform::db::FieldType;
using platform::db::ParamDirection;
using platform::db::StoredProc;

namespace {

class StoredProcTest : public dbtest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        Exec("CREATE SCHEMA IF NOT EXISTS pkg_teste");
        Exec("CREATE OR REPLACE PROCEDURE pkg_teste.calcula(p_valor numeric, INOUT p_total numeric, OUT p_texto text) "
             "LANGUAGE plpgsql AS $$ BEGIN p_total := p_total + p_valor; p_texto := 'total ' || p_total; END $$");
        Exec("CREATE OR REPLACE FUNCTION pkg_teste.dobro(p numeric) RETURNS numeric LANGUAGE sql AS $$ SELECT p * 2 $$");
        // split_part takes the first word and substr starts two characters after its length,
        // skipping the space: for "um dois tres" it starts at 4 and gives "dois tres".
        Exec("CREATE OR REPLACE FUNCTION pkg_teste.partes(p text, OUT primeira text, OUT resto text) "
             "LANGUAGE sql AS $$ SELECT split_part(p, ' ', 1), substr(p, length(split_part(p, ' ', 1)) + 2) $$");
    }
};

TEST_F(StoredProcTest, ProcedureReturnsItsOutputParameters)
{
    StoredProc sp(&db, "pkg_teste.calcula");
    sp.Params().Add("p_valor", ParamDirection::Input)->SetAsFloat(2.5);
    // An InputOutput parameter carries a value both ways: 10 goes in and 10 + 2.5 = 12.5 comes
    // back in its place.
    sp.Params().Add("p_total", ParamDirection::InputOutput)->SetAsFloat(10);
    sp.Params().Add("p_texto", ParamDirection::Output);
    sp.ExecProc();
    EXPECT_DOUBLE_EQ(sp.ParamByName("P_TOTAL")->AsFloat(), 12.5);
    EXPECT_EQ(sp.ParamByName("p_texto")->AsString(), "total 12.5");
}

TEST_F(StoredProcTest, FunctionResultAndOutParameters)
{
    StoredProc dobro(&db, "pkg_teste.dobro");
    dobro.Params().Add("p")->SetAsInteger(21);
    // The Result direction receives the function's return value, here 21 * 2.
    dobro.Params().Add("Result", ParamDirection::Result, FieldType::Float);
    dobro.ExecProc();
    EXPECT_DOUBLE_EQ(dobro.ParamByName("Result")->AsFloat(), 42.0);

    // The upper-case name finds the routine that was created in lower case.
    StoredProc partes(&db, "PKG_TESTE.PARTES");
    partes.Params().Add("p")->SetAsString("um dois tres");
    partes.Params().Add("primeira", ParamDirection::Output);
    partes.Params().Add("resto", ParamDirection::Output);
    partes.ExecProc();
    EXPECT_EQ(partes.ParamByName("primeira")->AsString(), "um");
    EXPECT_EQ(partes.ParamByName("resto")->AsString(), "dois tres");
}

TEST_F(StoredProcTest, UnknownOrUnsafeNamesAreRefused)
{
    // Building the object with an unknown name does not fail; the error comes from ExecProc.
    StoredProc missing(&db, "pkg_teste.nao_existe");
    EXPECT_THROW(missing.ExecProc(), EDatabaseError);
    StoredProc unsafe(&db, "pkg_teste.dobro(1); DROP TABLE x; --");
    EXPECT_THROW(unsafe.ExecProc(), EDatabaseError);
}

}  // namespace
