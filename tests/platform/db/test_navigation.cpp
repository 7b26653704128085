/*
 * Drives an in-memory MemTable with four rows and checks locating, lookups, bookmarks, filters,
 * index order and lookup fields. Rows go in through Append, the field setters and Post. Tests that
 * care about order read the visible rows back as a list of CODIGO values, a walk that moves the
 * cursor. The load test uses a database connection instead, because it copies the rows of an open
 * Query into a MemTable. Googletest builds a new fixture object per test, so edits and deletions
 * in one test do not reach the next.
 */
#include "DbTestSupport.h"

#include "platform/core/Exceptions.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"

using platform::EDatabaseError;
using platform::db::FieldType;
using platform::db::LocateOptions;
using platform::db::MemTable;
using platform::db::Query;

namespace {

class NavigationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.AddField("CODIGO", FieldType::Integer);
        t.AddField("NOME", FieldType::String, 30);
        t.AddField("SITUACAO", FieldType::String, 1);
        t.AddField("VALOR", FieldType::BCD);
        t.Open();
        Add(1, "Maria Silva", "P", "10.50");
        Add(2, "JOSE santos", "F", "3");
        Add(3, "maria souza", "P", "7.25");
        Add(4, "Ana", QString(), QString());
        // Add leaves the cursor on the row it posted, so the cursor goes back to row 1. The lookup
        // field test relies on starting there.
        t.First();
    }
    // Values pass through the setters as text, even for the BCD column. A null QString leaves the
    // field NULL, which is how row 4 gets its NULL SITUACAO and VALOR.
    void Add(int codigo, const QString& nome, const QString& situacao, const QString& valor)
    {
        t.Append();
        t.FieldByName("CODIGO")->SetAsInteger(codigo);
        t.FieldByName("NOME")->SetAsString(nome);
        t.FieldByName("SITUACAO")->SetAsString(situacao);
        t.FieldByName("VALOR")->SetAsString(valor);
        t.Post();
    }
    // Walks from the first row to Eof, so the result reflects the filter and index in force. The
    // cursor ends up on the last visible row; a test that needs a position must locate again.
    std::vector<int> Codes()
    {
        std::vector<int> codes;
        for (t.First(); !t.Eof(); t.Next())
            codes.push_back(t.FieldByName("CODIGO")->AsInteger());
        return codes;
    }
    MemTable t;
};

TEST_F(NavigationTest, LocateOptions)
{
    struct Case {
        const char* fields;
        QVariant values;
        LocateOptions options;
        int expected;  // 0: not found
    };
    // The first option ignores case and the second accepts a prefix. "maria" as a prefix alone
    // finds row 3, because row 1 starts with a capital; with both options row 1 comes first.
    const Case cases[] = {
        {"NOME", "maria souza", {}, 3},
        {"NOME", "MARIA SOUZA", {}, 0},
        {"NOME", "MARIA SOUZA", {true, false}, 3},
        {"NOME", "maria", {false, true}, 3},
        {"NOME", "maria", {true, true}, 1},
        {"NOME", "Mar", {}, 0},
        {"CODIGO", 2, {}, 2},
        {"CODIGO", "2", {}, 2},
        {"codigo;situacao", QVariantList{3, "P"}, {}, 3},
        {"CODIGO;SITUACAO", QVariantList{3, "F"}, {}, 0},
        {"SITUACAO", QVariant(), {}, 4},
        {"VALOR", 7.25, {}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fields) + " " + c.values.toString().toStdString());
        // Starting on row 4 shows two things: a search also finds rows that lie before the cursor,
        // and a failed one leaves the cursor where it was.
        t.Locate("CODIGO", 4);
        const bool found = t.Locate(c.fields, c.values, c.options);
        EXPECT_EQ(found, c.expected != 0);
        EXPECT_EQ(t.FieldByName("CODIGO")->AsInteger(), c.expected ? c.expected : 4);
    }
    // A value that cannot become the column's type throws instead of counting as not found, and so
    // does an unknown column.
    EXPECT_THROW(t.Locate("CODIGO", "dois"), EDatabaseError);
    EXPECT_THROW(t.Locate("NADA", 1), EDatabaseError);
}

TEST_F(NavigationTest, LookupReadsWithoutMoving)
{
    t.Locate("CODIGO", 1);
    EXPECT_EQ(t.Lookup("CODIGO", 3, "NOME").toString(), "maria souza");
    // Several result fields come back as a list in the order named; a single one comes back as a
    // plain value.
    EXPECT_EQ(t.Lookup("CODIGO", 3, "NOME;SITUACAO").toList(), (QVariantList{"maria souza", "P"}));
    EXPECT_FALSE(t.Lookup("CODIGO", 9, "NOME").isValid());
    EXPECT_EQ(t.FieldByName("CODIGO")->AsInteger(), 1);
}

TEST_F(NavigationTest, Bookmarks)
{
    t.Locate("CODIGO", 3);
    const auto mark = t.GetBookmark();
    t.First();
    EXPECT_TRUE(t.BookmarkValid(mark));
    t.GotoBookmark(mark);
    EXPECT_EQ(t.FieldByName("CODIGO")->AsInteger(), 3);
    t.Delete();
    EXPECT_FALSE(t.BookmarkValid(mark));
    EXPECT_THROW(t.GotoBookmark(mark), EDatabaseError);
    // This bookmark's row is never deleted; closing and reopening the table is enough to
    // invalidate it.
    const auto other = t.GetBookmark();
    t.Close();
    t.Open();
    EXPECT_FALSE(t.BookmarkValid(other));
}

TEST_F(NavigationTest, FilterExpressionAndEvent)
{
    struct Case {
        const char* filter;
        std::vector<int> expected;
    };
    // A NULL SITUACAO does not satisfy <> 'P', so row 4 is left out there, yet = NULL does match
    // it. A trailing * matches a prefix, and case counts until the flag below is set.
    const Case cases[] = {
        {"SITUACAO = 'P' ", {1, 3}},
        {"situacao <> 'P'", {2}},
        {"SITUACAO IS NULL", {4}},
        {"SITUACAO = NULL OR CODIGO = 1", {1, 4}},
        {"NOT (CODIGO > 1 AND CODIGO <= 3)", {1, 4}},
        {"NOME = 'maria*'", {3}},
        {"VALOR >= 7.25", {1, 3}},
        {"", {1, 2, 3, 4}},
    };
    t.SetFiltered(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        t.SetFilter(c.filter);
        EXPECT_EQ(Codes(), c.expected);
        EXPECT_EQ(t.RecordCount(), int(c.expected.size()));
    }
    t.FilterCaseInsensitive = true;
    t.SetFilter("NOME = 'maria*'");
    EXPECT_EQ(Codes(), (std::vector<int>{1, 3}));
    t.SetFilter("");
    t.OnFilterRecord = [](platform::db::DataSet& d, bool& accept) { accept = d.FieldByName("CODIGO")->AsInteger() % 2 == 0; };
    // Switching the filter off and on after assigning the handler has the rows tested with it;
    // codes 2 and 4 pass.
    t.SetFiltered(false);
    t.SetFiltered(true);
    EXPECT_EQ(Codes(), (std::vector<int>{2, 4}));
    t.SetFiltered(false);
    EXPECT_EQ(Codes(), (std::vector<int>{1, 2, 3, 4}));
    // A malformed expression throws when it is set, even though filtering is off at this point.
    EXPECT_THROW(t.SetFilter("CODIGO = = 1"), EDatabaseError);
}

TEST_F(NavigationTest, IndexOrdersTheRowsAndPlacesPostedOnes)
{
    t.SetIndexFieldNames("NOME");
    EXPECT_EQ(Codes(), (std::vector<int>{4, 2, 1, 3}));  // case-sensitive, like the original
    t.SetIndexFieldNames("NOME:N");
    EXPECT_EQ(Codes(), (std::vector<int>{4, 2, 1, 3}));
    // NULL sorts first, then F, then P with VALOR descending, so 10.50 (row 1) comes before 7.25
    // (row 3).
    t.SetIndexFieldNames("SITUACAO;VALOR:D");
    EXPECT_EQ(Codes(), (std::vector<int>{4, 2, 1, 3}));
    // VALOR compares as a number: 3, 7.25, 10.50. Compared as text, "10.50" would come first.
    t.SetIndexFieldNames("VALOR");
    EXPECT_EQ(Codes(), (std::vector<int>{4, 2, 3, 1}));
    // The new value 5 falls between 3 and 7.25, so the posted row lands in third place and the
    // cursor stays on it.
    Add(5, "Zeca", "P", "5");
    EXPECT_EQ(t.FieldByName("CODIGO")->AsInteger(), 5);
    EXPECT_EQ(t.RecNo(), 3);
    EXPECT_EQ(Codes(), (std::vector<int>{4, 2, 5, 3, 1}));
    t.SetIndexFieldNames("");
    EXPECT_EQ(Codes(), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(NavigationTest, EmptyTableKeepsTheStructure)
{
    t.EmptyTable();
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_TRUE(t.Active());
    Add(7, "x", "P", "1");
    EXPECT_EQ(Codes(), (std::vector<int>{7}));
}

TEST_F(NavigationTest, LookupFieldsReadTheOtherDataSet)
{
    MemTable itens;
    itens.AddField("ID", FieldType::Integer);
    itens.AddField("CODIGO_CLIENTE", FieldType::Integer);
    // The value of CODIGO_CLIENTE is searched in CODIGO of t, and NOME of the row found becomes
    // the field's value. It follows the key while the row is still being edited, before any Post;
    // key 99 has no match and reads as NULL.
    itens.AddLookupField("CLIENTE", FieldType::String, 30, &t, "CODIGO_CLIENTE", "CODIGO", "NOME");
    itens.Open();
    itens.Append();
    itens.FieldByName("ID")->SetAsInteger(1);
    itens.FieldByName("CODIGO_CLIENTE")->SetAsInteger(3);
    EXPECT_EQ(itens.FieldByName("CLIENTE")->AsString(), "maria souza");
    itens.FieldByName("CODIGO_CLIENTE")->SetAsInteger(99);
    EXPECT_TRUE(itens.FieldByName("CLIENTE")->IsNull());
    EXPECT_THROW(itens.FieldByName("CLIENTE")->SetAsString("x"), EDatabaseError);
    EXPECT_EQ(t.FieldByName("CODIGO")->AsInteger(), 1);  // the other dataset did not move
}

class MemTableLoadTest : public dbtest::DbTest {};

TEST_F(MemTableLoadTest, LoadsStructureAndRowsFromAQuery)
{
    Query q(&db);
    q.SQL().Add("SELECT g AS codigo, 'n' || g AS nome, g * 1.5 AS valor FROM generate_series(1, 3) AS g ORDER BY g");
    q.Open();
    // Moving the source to its second row first proves that the load copies from the top, not from
    // the cursor, and then restores the position.
    q.Next();
    MemTable m;
    m.LoadFromDataSet(q);
    EXPECT_EQ(q.FieldByName("CODIGO")->AsInteger(), 2);  // the source's cursor is unmoved
    ASSERT_EQ(m.FieldCount(), 3);
    EXPECT_EQ(m.FieldByName("VALOR")->DataType(), FieldType::BCD);
    EXPECT_EQ(m.RecordCount(), 3);
    EXPECT_EQ(m.FieldByName("NOME")->AsString(), "n1");
    m.Last();
    EXPECT_EQ(m.FieldByName("VALOR")->AsString(), "4.5");

    MemTable only;
    only.AddField("CODIGO", FieldType::Float);
    only.AddField("EXTRA", FieldType::String);
    only.Open();
    // Append keeps the target's own structure. Columns match by name, CODIGO takes the declared
    // Float type, source columns without a counterpart are skipped and EXTRA stays NULL. Two loads
    // of 3 rows give 6.
    only.LoadFromDataSet(q, MemTable::LoadMode::Append);
    only.LoadFromDataSet(q, MemTable::LoadMode::Append);
    EXPECT_EQ(only.RecordCount(), 6);
    only.Last();
    EXPECT_DOUBLE_EQ(only.FieldByName("CODIGO")->AsFloat(), 3.0);
    EXPECT_TRUE(only.FieldByName("EXTRA")->IsNull());
}

TEST_F(NavigationTest, DecimalFieldsKeepTheExactValueTheyAreGiven)
{
    using platform::Decimal;
    t.First();
    EXPECT_EQ(t.FieldByName("VALOR")->AsDecimal().ToString(), "10.50");
    t.Edit();
    // These 18 significant digits do not fit a double exactly, so a detour through floating point
    // would change the text.
    t.FieldByName("VALOR")->SetAsDecimal(Decimal::Parse(u"9999999999999999.99"));
    t.FieldByName("CODIGO")->SetAsDecimal(Decimal::Parse(u"6.5"));  // a whole column rounds half to even
    t.Post();
    EXPECT_EQ(t.FieldByName("VALOR")->AsString(), "9999999999999999.99");
    EXPECT_EQ(t.FieldByName("CODIGO")->AsInteger(), 6);
    // Row 4 has a NULL VALOR, which reads as a zero decimal.
    t.Last();
    EXPECT_TRUE(t.FieldByName("VALOR")->AsDecimal().IsZero());
}

}  // namespace
