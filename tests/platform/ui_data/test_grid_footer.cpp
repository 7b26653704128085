/*
 * Checks the totals strip of a DBGrid: the text it shows under a column and its place below the
 * rows. The fixture binds a grid to the base fixture's source, asks for a sum under VALOR and
 * installs a display formatter with an easily recognised result. The tests then change the table,
 * a field's format or the aggregate and read the footer again through Under, with no refresh call
 * between, so they also prove that it follows the data. Steps inside a test build on each other,
 * so the expected numbers depend on their order.
 */
#include "DataControlsFixture.h"

#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/FieldText.h"
#include "platform/ui/data/GridFooter.h"

#include <QHeaderView>

using namespace platform::ui;
using platform::Decimal;
using uidata::DataControlsTest;

namespace {

class GridFooterTest : public DataControlsTest {
protected:
    void SetUp() override
    {
        DataControlsTest::SetUp();
        // Puts the format text in front of the value with two decimals, so "R$ " and 20.75 give
        // "R$ 20.75". The prefix tells a test which format reached the formatter.
        SetDisplayFormatter([](const QString& format, const QVariant& value) {
            return format + QString::number(value.toDouble(), 'f', 2);
        });
        grid = Place(new DBGrid);
        grid->SetDataSource(&source);
        grid->resize(600, 200);
        footer = &grid->Footer();
        footer->SetAggregate(QStringLiteral("VALOR"), GridFooter::Aggregate::Sum);
    }
    // Takes the formatter off again before the base cleans up, so it does not outlast the test
    // that installed it.
    void TearDown() override
    {
        SetDisplayFormatter(nullptr);
        DataControlsTest::TearDown();
    }
    // The footer is addressed by column index, so the name is resolved on each call. The field
    // must have a column in the grid, since the result is dereferenced at once.
    QString Under(const char* field) { return footer->Text(grid->Columns().ColumnByFieldName(field)->Index()); }

    DBGrid* grid = nullptr;
    GridFooter* footer = nullptr;
};

TEST_F(GridFooterTest, SumsTheColumnWithItsDisplayFormatAndFollowsTheRows)
{
    F("VALOR")->DisplayFormat = QStringLiteral("R$ ");
    struct Case {
        const char* change;
        std::function<void(platform::db::MemTable&)> apply;
        const char* expected;
    };
    // The changes pile up on one table, so each total starts from the one before. The first row
    // goes from 10.50 to 1.50, which takes 20.75 down to 11.75; the row of 100 lifts it to 111.75
    // and its deletion brings 11.75 back. The filter then drops the 1.50 of row 1 and leaves
    // 10.25.
    const Case cases[] = {
        {"as loaded", [](auto&) {}, "R$ 20.75"},
        {"a value edited and posted",
         [](auto& t) {
             t.First();
             t.Edit();
             t.FieldByName("VALOR")->SetAsFloat(1.5);
             t.Post();
         },
         "R$ 11.75"},
        {"a row appended",
         [](auto& t) {
             t.Append();
             t.FieldByName("CODIGO")->SetAsInteger(4);
             t.FieldByName("VALOR")->SetAsFloat(100);
             t.Post();
         },
         "R$ 111.75"},
        {"a row without value", [](auto& t) {
             t.Append();
             t.FieldByName("CODIGO")->SetAsInteger(5);
             t.Post();
         },
         "R$ 111.75"},
        {"a row deleted",
         [](auto& t) {
             t.Locate("CODIGO", 4);
             t.Delete();
         },
         "R$ 11.75"},
        {"filtered: only the rows shown",
         [](auto& t) {
             t.SetFilter(QStringLiteral("CODIGO >= 2"));
             t.SetFiltered(true);
         },
         "R$ 10.25"},
        {"emptied", [](auto& t) {
             t.SetFiltered(false);
             t.EmptyTable();
         },
         "R$ 0.00"},
    };
    for (const Case& c : cases) {
        c.apply(table);
        EXPECT_EQ(Under("VALOR"), QString::fromUtf8(c.expected)) << c.change;
    }
    EXPECT_EQ(Under("NOME"), QString()) << "a column without an aggregate shows nothing";
}

TEST_F(GridFooterTest, SumsExactlyAndCountsNullsAsZero)
{
    table.EmptyTable();
    Add(1, "A", 0.1, QDate(), "S", QString(), 41);
    Add(2, "B", 0.2, QDate(), "S", QString(), 0);  // no state code
    // In binary doubles 0.1 + 0.2 gives 0.30000000000000004, so equality with the parsed 0.3 needs
    // a sum free of that error.
    EXPECT_EQ(footer->Sum(QStringLiteral("VALOR")), Decimal::Parse(u"0.3")) << "no binary noise in the total";
    // Set in lower case and read in upper case: field names match whatever their case.
    footer->SetAggregate(QStringLiteral("codigo_uf"), GridFooter::Aggregate::Sum);
    EXPECT_EQ(Under("CODIGO_UF"), QStringLiteral("41"));

    footer->SetAggregate(QStringLiteral("VALOR"), GridFooter::Aggregate::None);
    EXPECT_EQ(Under("VALOR"), QString());
    source.SetDataSet(nullptr);
    EXPECT_EQ(footer->Sum(QStringLiteral("VALOR")), Decimal()) << "no dataset, nothing summed";
}

TEST_F(GridFooterTest, LiesUnderTheRowsWithoutHidingTheLastOne)
{
    // With the three rows already loaded this makes 40, too many for a grid 200 pixels high, so it
    // has to scroll.
    for (int i = 4; i <= 40; ++i)
        Add(i, QStringLiteral("Cliente %1").arg(i), 1, QDate(), "S", QString(), 0);
    QApplication::processEvents();
    const QRect viewport = grid->viewport()->geometry();
    EXPECT_TRUE(footer->isVisible());
    // QRect::bottom() is top + height - 1, so bottom() + 1 is the first pixel below the rows: no
    // gap and no overlap.
    EXPECT_EQ(footer->geometry().top(), viewport.bottom() + 1);
    EXPECT_EQ(footer->geometry().left(), viewport.left());
    EXPECT_EQ(footer->width(), viewport.width());
    EXPECT_LE(footer->geometry().bottom(), grid->contentsRect().bottom());

    grid->scrollToBottom();
    const QRect last = grid->visualRect(grid->model()->index(grid->model()->rowCount() - 1, 0));
    EXPECT_GE(last.top(), 0);
    EXPECT_LE(last.bottom(), grid->viewport()->height()) << "the last row scrolls into view above the footer";

    grid->resize(500, 260);
    QApplication::processEvents();
    EXPECT_EQ(footer->geometry().top(), grid->viewport()->geometry().bottom() + 1) << "follows a resize";
}

}  // namespace

namespace {

// A total may carry a format of its own, as an amount's thousands where the
// rows show plain decimals; without one it takes the field's.
TEST_F(GridFooterTest, ATotalWithAFormatOfItsOwnShowsInItInsteadOfTheFields)
{
    F("VALOR")->DisplayFormat = QStringLiteral("R$ ");
    footer->SetAggregate(QStringLiteral("VALOR"), GridFooter::Aggregate::Sum, QStringLiteral("total "));
    EXPECT_EQ(Under("VALOR"), QStringLiteral("total 20.75"));
    footer->SetAggregate(QStringLiteral("VALOR"), GridFooter::Aggregate::Sum);
    EXPECT_EQ(Under("VALOR"), QStringLiteral("R$ 20.75"));
}

}  // namespace

namespace {

// A count under a key column: how many rows the grid shows, following the
// rows as they come and go, whatever the field's own format.
TEST_F(GridFooterTest, ACountShowsHowManyRowsTheGridShows)
{
    F("CODIGO")->DisplayFormat = QStringLiteral("cod ");
    footer->SetAggregate(QStringLiteral("codigo"), GridFooter::Aggregate::Count);
    EXPECT_EQ(footer->AggregateOf(QStringLiteral("CODIGO")), GridFooter::Aggregate::Count);
    EXPECT_EQ(Under("CODIGO"), QStringLiteral("3")) << "the key's format is not the count's";
    // VALOR has no DisplayFormat in this test. The comma shows that the text did not come from the
    // fixture's formatter, which would write 20.75.
    EXPECT_EQ(Under("VALOR"), QStringLiteral("20,75")) << "a sum beside it stays a sum";

    Add(4, "Sem valor", 0, QDate(), "S", QString(), 0);
    EXPECT_EQ(Under("CODIGO"), QStringLiteral("4"));
    table.SetFilter(QStringLiteral("CODIGO >= 2"));
    table.SetFiltered(true);
    EXPECT_EQ(Under("CODIGO"), QStringLiteral("3")) << "filtered: only the rows shown";
    table.SetFiltered(false);
    table.Append();
    table.FieldByName("NOME")->SetAsString(QStringLiteral("Sem código"));
    table.Post();
    EXPECT_EQ(Under("CODIGO"), QStringLiteral("5")) << "a row without a value in the column is a row";
    table.EmptyTable();
    EXPECT_EQ(Under("CODIGO"), QStringLiteral("0"));

    Add(1, "A", 1, QDate(), "S", QString(), 0);
    footer->SetAggregate(QStringLiteral("CODIGO"), GridFooter::Aggregate::Count, QStringLiteral("n="));
    EXPECT_EQ(Under("CODIGO"), QStringLiteral("n=1.00")) << "a format of its own goes through the formatter";
    source.SetDataSet(nullptr);
    EXPECT_EQ(footer->Count(), 0) << "no dataset, no rows";
}

}  // namespace
