/*
 * Lays reports out in memory and checks paging, headers and footers, groups, alignment, fonts and
 * handlers without writing a file. A test sets up a Report, often over a TableSource, asks for its
 * page count and then looks up items on the laid-out pages through the helpers at the top. Tests
 * that change a report already laid out call Prepare before they read it again. Positions are
 * compared in the report's own units, converted from mm by MmToUnits and measured from the edge of
 * the sheet, so the margin is part of each sum.
 */
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/report/Report.h"
#include "platform/report/Units.h"
#include "tests/platform/report/TableSource.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace platform::report;
using korva::test::NumberedRows;
using korva::test::TableSource;

namespace {

// The pointers lead into the report's own laid-out page, so use them before the report is laid out
// again.
std::vector<const PageItem*> TextItems(Report& report, int pageIndex)
{
    std::vector<const PageItem*> items;
    for (const PageItem& item : report.LaidOut(pageIndex).items)
        if (std::holds_alternative<TextItem>(item.content))
            items.push_back(&item);
    return items;
}

// Keeps the order in which the items lie on the page; several tests compare the whole list and so
// check the printing order as well.
QStringList Texts(Report& report, int pageIndex)
{
    QStringList texts;
    for (const PageItem* item : TextItems(report, pageIndex))
        texts << std::get<TextItem>(item->content).text;
    return texts;
}

QStringList AllTexts(Report& report)
{
    QStringList texts;
    for (int page = 0; page < report.PageCount(); ++page)
        texts << Texts(report, page);
    return texts;
}

// Returns the first text equal to the one asked for; part of a text does not match. A missing text
// throws with its name, which GoogleTest reports as a failure of that test, so callers need no
// check for null. The reference is good until the next layout.
const PageItem& FindText(Report& report, int pageIndex, const QString& text)
{
    for (const PageItem* item : TextItems(report, pageIndex))
        if (std::get<TextItem>(item->content).text == text)
            return *item;
    throw std::runtime_error(("text not on the page: " + text).toStdString());
}

// A4 portrait, 10 mm margins: 277 mm between the margins; header 20, column
// header 10 and footer 15 leave 232 mm, room for 46 detail bands of 5 mm.
void BuildListing(Report& report)
{
    report.PageHeader().SetHeightMm(20);
    report.PageHeader().Add<Label>(QStringLiteral("Listagem de Teste"), 0, 2);
    report.ColumnHeader().SetHeightMm(10);
    report.ColumnHeader().Add<Label>(QStringLiteral("Nome"), 0, 1).SetBold(true);
    report.Detail().SetHeightMm(5);
    report.Detail().Add<DataText>(QStringLiteral("NAME"), 0, 0);
    report.PageFooter().SetHeightMm(15);
    report.PageFooter().Add<SystemData>(SystemData::Kind::PageOfCount, 150, 5).SetPattern(QStringLiteral("Página %1 de %2"));
}

// 232 / 5 is 46.4, and a band is not split, so 46. This must follow any change to the heights in
// BuildListing.
constexpr int kRowsPerPage = 46;

}  // namespace

TEST(ReportUnits, PixelHelpersUseTheScreenResolution)
{
    // The screen counts as 96 pixels to the inch unless a second argument gives another
    // resolution, as with 300 pixels at 300 dpi below.
    EXPECT_DOUBLE_EQ(PixelsToMm(96), 25.4);
    EXPECT_DOUBLE_EQ(MmToPixels(25.4), 96);
    EXPECT_DOUBLE_EQ(PixelsToMm(300, 300), 25.4);
}

TEST(ReportPageSetup, LandscapeSwapsTheSheetAndWidensTheBands)
{
    PageSetup page;
    // QMarginsF takes left, top, right, bottom. The band width is 210 - 10 - 15 = 185 mm; unequal
    // sides show that both are subtracted, not one of them twice.
    page.SetMarginsMm(QMarginsF(10, 5, 15, 5));
    EXPECT_DOUBLE_EQ(page.SizeMm().width(), 210);
    EXPECT_DOUBLE_EQ(page.BandWidthMm(), 185);
    page.SetOrientation(Orientation::Landscape);
    EXPECT_DOUBLE_EQ(page.SizeMm().width(), 297);
    EXPECT_DOUBLE_EQ(page.SizeMm().height(), 210);
    // The margins stay with their sides when the sheet turns: 297 - 10 - 15 = 272. Had they turned
    // with it, the 5 mm margins would be at the sides and leave 287.
    EXPECT_DOUBLE_EQ(page.BandWidthMm(), 272);
    EXPECT_EQ(page.ToPageLayout().orientation(), QPageLayout::Landscape);
    page.SetPaper(Paper::Letter);
    // The new paper keeps the landscape orientation, so the width is Letter's long side: 11
    // inches, or 279.4 mm.
    EXPECT_NEAR(page.SizeMm().width(), 279.4, 0.1);
}

// A number of rows and the number of pages that they must fill.
struct PagingCase {
    int rows;
    int pages;
};

class ReportPaging : public ::testing::TestWithParam<PagingCase> {};

TEST_P(ReportPaging, DetailBandsFillPagesBetweenHeaderAndFooter)
{
    TableSource source = NumberedRows(GetParam().rows);
    Report report;
    report.SetDataSource(&source);
    BuildListing(report);
    // The pages are indexed and compared with this count below, so a wrong count stops the test at
    // once.
    ASSERT_EQ(report.PageCount(), GetParam().pages);
    for (int page = 0; page < report.PageCount(); ++page) {
        const QStringList texts = Texts(report, page);
        EXPECT_TRUE(texts.contains(QStringLiteral("Listagem de Teste"))) << page;
        EXPECT_TRUE(texts.contains(QStringLiteral("Nome"))) << page;
        EXPECT_TRUE(texts.contains(QStringLiteral("Página %1 de %2").arg(page + 1).arg(GetParam().pages))) << page;
    }
    // Every row once, in order.
    QStringList rows;
    // The prefix leaves out headings and footers, so only detail texts are counted.
    for (const QString& text : AllTexts(report))
        if (text.startsWith(QStringLiteral("Row ")))
            rows << text;
    ASSERT_EQ(rows.size(), GetParam().rows);
    // With the count already checked, comparing each place in the list shows that no row is lost,
    // repeated or moved at a page break.
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], QStringLiteral("Row %1").arg(i + 1, 3, 10, QLatin1Char('0')));
}

// The edges of paging: a single row, a page exactly full, one row too many for it, and 100 rows,
// which give 46, 46 and 8.
INSTANTIATE_TEST_SUITE_P(Rows, ReportPaging,
                         ::testing::Values(PagingCase{1, 1}, PagingCase{kRowsPerPage, 1},
                                           PagingCase{kRowsPerPage + 1, 2}, PagingCase{100, 3}));

TEST(ReportLayout, FooterSitsOnTheBottomMarginAndRowsStartBelowTheHeaders)
{
    // One row more than a page holds, so there is a full page to measure and a second one that
    // starts again at the top.
    TableSource source = NumberedRows(kRowsPerPage + 1);
    Report report;
    report.SetDataSource(&source);
    BuildListing(report);
    ASSERT_EQ(report.PageCount(), 2);
    const PageItem& footer = FindText(report, 0, QStringLiteral("Página 1 de 2"));
    // The footer band starts at 297 - 10 - 15 = 272 mm, whatever the rows above it use, and its
    // label lies 5 mm lower, at 277.
    EXPECT_NEAR(footer.rect.top(), MmToUnits(297 - 10 - 15 + 5), 0.5);
    // Margin, page header and column header add up to 40 mm. Row 47 is expected at the same height
    // on page 2, since both headers are repeated there.
    EXPECT_NEAR(FindText(report, 0, QStringLiteral("Row 001")).rect.top(), MmToUnits(10 + 20 + 10), 0.5);
    EXPECT_NEAR(FindText(report, 1, QStringLiteral("Row 047")).rect.top(), MmToUnits(10 + 20 + 10), 0.5);
    // 45 bands lie above it: 40 + 225 = 265 mm. The band ends at 270, which leaves 2 mm before the
    // footer, too little for another row.
    EXPECT_NEAR(FindText(report, 0, QStringLiteral("Row 046")).rect.top(), MmToUnits(40 + 45 * 5), 0.5);
    EXPECT_NEAR(FindText(report, 0, QStringLiteral("Row 001")).rect.left(), MmToUnits(10), 0.5);
}

TEST(ReportLayout, PageHeaderAndFooterCanBeLeftOffTheFirstAndLastPage)
{
    TableSource source = NumberedRows(100);
    Report report;
    report.SetDataSource(&source);
    BuildListing(report);
    report.PageHeader().SetPrintOnFirstPage(false);
    report.PageFooter().SetPrintOnLastPage(false);
    // The count is read, not fixed, because leaving out the header changes the paging: the first
    // page gains 20 mm, and 252 / 5 gives 50 rows there instead of 46.
    const int pages = report.PageCount();
    ASSERT_GE(pages, 3);
    EXPECT_FALSE(Texts(report, 0).contains(QStringLiteral("Listagem de Teste")));
    EXPECT_TRUE(Texts(report, 1).contains(QStringLiteral("Listagem de Teste")));
    EXPECT_TRUE(Texts(report, 0).contains(QStringLiteral("Página 1 de %1").arg(pages)));
    // A single arg fills both places marked %1, so with three pages this looks for "Página 3 de
    // 3".
    EXPECT_FALSE(Texts(report, pages - 1).contains(QStringLiteral("Página %1 de %1").arg(pages)));
    // Without the header the first page holds more rows.
    EXPECT_NEAR(FindText(report, 0, QStringLiteral("Row 001")).rect.top(), MmToUnits(10 + 10), 0.5);
}

TEST(ReportLayout, TitleAndSummaryPrintOnceAroundTheRows)
{
    TableSource source = NumberedRows(100);
    Report report;
    report.SetDataSource(&source);
    BuildListing(report);
    report.Title().Add<Label>(QStringLiteral("Título"), 0, 0);
    report.Summary().Add<Label>(QStringLiteral("Fim"), 0, 0);
    // All pages are gathered in one list, so a count of 1 rules out a title or summary repeated on
    // another page.
    const QStringList texts = AllTexts(report);
    EXPECT_EQ(texts.count(QStringLiteral("Título")), 1);
    EXPECT_TRUE(Texts(report, 0).contains(QStringLiteral("Título")));
    EXPECT_EQ(texts.count(QStringLiteral("Fim")), 1);
    EXPECT_TRUE(Texts(report, report.PageCount() - 1).contains(QStringLiteral("Fim")));
    EXPECT_EQ(texts.indexOf(QStringLiteral("Fim")), texts.lastIndexOf(QRegularExpression(QStringLiteral("Row|Fim"))));
}

TEST(ReportLayout, EmptySourceGivesNoPagesUnlessPrintIfEmpty)
{
    TableSource source = NumberedRows(0);
    Report report;
    report.SetDataSource(&source);
    BuildListing(report);
    report.Summary().Add<Label>(QStringLiteral("Total"), 0, 0);
    // The summary has a label, yet it makes no page when there are no rows; neither do the headers
    // and footer.
    EXPECT_EQ(report.PageCount(), 0);

    // Now one page is made without any detail row, with the header, the summary and a footer whose
    // total counts that page.
    report.SetPrintIfEmpty(true);
    report.Prepare();
    ASSERT_EQ(report.PageCount(), 1);
    const QStringList texts = Texts(report, 0);
    EXPECT_TRUE(texts.contains(QStringLiteral("Listagem de Teste")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Total")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Página 1 de 1")));
}

TEST(ReportLayout, WithoutADataSourceTheDetailPrintsOnce)
{
    // Having no source differs from having an empty one: here the detail band prints once, while a
    // source without rows prints no page at all.
    Report report;
    report.Detail().SetHeightMm(100);
    report.Detail().Add<Label>(QStringLiteral("Nota promissória"), 0, 0);
    ASSERT_EQ(report.PageCount(), 1);
    EXPECT_EQ(Texts(report, 0), QStringList{QStringLiteral("Nota promissória")});
}

TEST(ReportLayout, ABandTallerThanThePageStillPrintsOnePerPage)
{
    TableSource source = NumberedRows(3);
    Report report;
    report.SetDataSource(&source);
    // The band is higher than the 277 mm between the margins, so no page will ever have room for
    // it. The layout must place it all the same and go on to the next row, not keep opening pages
    // in search of space.
    report.Detail().SetHeightMm(400);
    report.Detail().Add<DataText>(QStringLiteral("NAME"), 0, 0);
    EXPECT_EQ(report.PageCount(), 3);
}

TEST(ReportLayout, FieldsAreFoundIgnoringCaseAndAMissingFieldIsNamed)
{
    TableSource source = NumberedRows(2);
    Report report;
    report.SetDataSource(&source);
    report.Detail().SetHeightMm(5);
    report.Detail().Add<DataText>(QStringLiteral("name"), 0, 0);
    EXPECT_EQ(AllTexts(report), (QStringList{QStringLiteral("Row 001"), QStringLiteral("Row 002")}));

    // The field is added after a layout that worked, so the next Prepare has to look the names up
    // again to find it missing.
    report.Detail().Add<DataText>(QStringLiteral("MISSING_FIELD"), 50, 0);
    // Caught by hand because the message is checked too: it has to name the field, so that a user
    // can tell which text of the report is wrong.
    try {
        report.Prepare();
        FAIL() << "a missing field must raise";
    } catch (const platform::Exception& error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("MISSING_FIELD"))) << error.Message().toStdString();
    }
    // The failed run must not leave the report marked as prepared, although an earlier layout had
    // succeeded.
    EXPECT_FALSE(report.Prepared());
}

TEST(ReportLayout, AFormatterGetsTheTypedValue)
{
    TableSource source = NumberedRows(2);
    Report report;
    report.SetDataSource(&source);
    report.Detail().SetHeightMm(5);
    // The formatter receives the number 1.5 and not the display text "1.50", so it can calculate:
    // 1.5 * 100 prints as "R$ 150".
    report.Detail().Add<DataText>(QStringLiteral("AMOUNT"), 0, 0).SetFormatter([](const QVariant& value) {
        return QStringLiteral("R$ %1").arg(value.toDouble() * 100, 0, 'f', 0);
    });
    EXPECT_EQ(AllTexts(report), (QStringList{QStringLiteral("R$ 150"), QStringLiteral("R$ 300")}));
}

TEST(ReportLayout, HandlersSetLabelsPerRowAndSkipBands)
{
    TableSource source = NumberedRows(60);
    Report report;
    report.SetDataSource(&source);
    report.PageHeader().SetHeightMm(10);
    std::vector<int> headerPages;
    // Notes the page number each time the header prints. The expected {1, 2} shows that the
    // handler runs once a page and that the number is already right at that moment.
    report.PageHeader().SetBeforePrint([&](bool&) { headerPages.push_back(report.CurrentPageNumber()); });
    report.Detail().SetHeightMm(10);
    // One label serves all rows, so every laid-out item has to keep the caption the label had when
    // its row was placed.
    Label& line = report.Detail().Add<Label>(QString(), 0, 0);
    double total = 0;
    // Runs for each row while the source stands on it and before the band's texts are taken, so a
    // caption set here belongs to that row. A band refused through print takes up no height: 60
    // rows give 30 bands.
    report.Detail().SetBeforePrint([&](bool& print) {
        const int row = static_cast<int>(source.CurrentRow()) + 1;
        print = row % 2 == 1;  // odd rows only
        if (print) {
            line.SetCaption(QStringLiteral("Recebemos %1").arg(row));
            total += source.Value(1).toDouble();
        }
    });
    Label& sum = report.Summary().Add<Label>(QString(), 0, 0);
    // The summary comes after the last row, so total is complete when this handler reads it.
    report.Summary().SetBeforePrint([&](bool&) { sum.SetCaption(QStringLiteral("Total %1").arg(total)); });

    // 30 printed rows of 10 mm below a 10 mm header: 26 fit on the first page.
    ASSERT_EQ(report.PageCount(), 2);
    EXPECT_EQ(headerPages, (std::vector<int>{1, 2}));
    const QStringList first = Texts(report, 0);
    EXPECT_EQ(first.first(), QStringLiteral("Recebemos 1"));
    // The 26 bands of page 1 carry the odd rows from 1 to 51; rows 53 to 59 go to page 2, ahead of
    // the total.
    EXPECT_EQ(first.last(), QStringLiteral("Recebemos 51"));
    EXPECT_FALSE(first.contains(QStringLiteral("Recebemos 2")));
    const QStringList second = Texts(report, 1);
    EXPECT_EQ(second.first(), QStringLiteral("Recebemos 53"));
    EXPECT_EQ(second.last(), QStringLiteral("Total 1350"));  // 1.5 * (1 + 3 + ... + 59)
}

TEST(ReportLayout, ReportHandlerCanCancelAndRunsBeforeTheRowsAreRead)
{
    TableSource source = NumberedRows(5);
    Report report;
    report.Detail().SetHeightMm(5);
    report.Detail().Add<DataText>(QStringLiteral("NAME"), 0, 0);
    bool cancel = true;
    // The report's own handler must run before the source is first looked at. Otherwise the field
    // text would have no source to read from, as none is set anywhere else.
    report.SetBeforePrint([&](bool& print) {
        report.SetDataSource(&source);  // a report may open its own query here
        print = !cancel;
    });
    EXPECT_EQ(report.PageCount(), 0);
    // The handler captured cancel by reference, so the next Prepare sees the new value; the
    // cancelled run must not keep the report from being laid out again.
    cancel = false;
    report.Prepare();
    EXPECT_EQ(report.PageCount(), 1);
    EXPECT_EQ(AllTexts(report).size(), 5);
}

TEST(ReportLayout, DisabledBandsAndElementsPrintNothing)
{
    TableSource source = NumberedRows(3);
    Report report;
    report.SetDataSource(&source);
    BuildListing(report);
    report.PageFooter().SetEnabled(false);
    // Hidden on its own, in a band that still prints, while the footer goes as a whole band.
    Label& hidden = report.ColumnHeader().Add<Label>(QStringLiteral("Oculto"), 50, 0);
    hidden.SetEnabled(false);
    const QStringList texts = AllTexts(report);
    // Three rows make one page, so this is the text that the footer would have shown.
    EXPECT_FALSE(texts.contains(QStringLiteral("Página 1 de 1")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Oculto")));
}

// --- groups -----------------------------------------------------------------

namespace {

// Supplier Beta closes region Sul and opens region Norte. Grouped by supplier alone, T3 and T4
// belong together; grouped by region first, they do not. The group tests below rest on that
// difference.
TableSource SupplierRows()
{
    auto row = [](const char* region, const char* supplier, const char* title) {
        return std::vector<QVariant>{QString::fromUtf8(region), QString::fromUtf8(supplier), QString::fromUtf8(title)};
    };
    return TableSource({QStringLiteral("REGIAO"), QStringLiteral("FORNECEDOR"), QStringLiteral("TITULO")},
                       {row("Sul", "Alfa", "T1"), row("Sul", "Alfa", "T2"), row("Sul", "Beta", "T3"),
                        row("Norte", "Beta", "T4")});
}

}  // namespace

TEST(ReportGroups, HeadersAndFootersFrameEachRunOfEqualValues)
{
    TableSource source = SupplierRows();
    Report report;
    report.SetDataSource(&source);
    Group& group = report.AddGroup(QStringLiteral("fornecedor"));
    group.Header().Add<DataText>(QStringLiteral("FORNECEDOR"), 0, 0).SetFormatter([](const QVariant& v) {
        return QStringLiteral("[") + v.toString();
    });
    // A group is known to have ended only when the next row brings another value, or when the rows
    // run out. The footer must still read the last row of its own group: "last T2", not "last T3".
    group.Footer().Add<DataText>(QStringLiteral("TITULO"), 0, 0).SetFormatter([](const QVariant& v) {
        return QStringLiteral("last ") + v.toString() + QStringLiteral("]");
    });
    report.Detail().Add<DataText>(QStringLiteral("TITULO"), 0, 0);
    report.Summary().Add<Label>(QStringLiteral("Total"), 0, 0);
    // The change of region between T3 and T4 does not count here, because no group was added for
    // it.
    EXPECT_EQ(AllTexts(report), (QStringList{"[Alfa", "T1", "T2", "last T2]", "[Beta", "T3", "T4", "last T4]", "Total"}));
}

TEST(ReportGroups, SummaryAndLastFooterReadTheLastRow)
{
    // The last row is read after the rows' loop has ended: it must still be
    // the row the run kept, not a copy gone out of scope.
    TableSource source = SupplierRows();
    Report report;
    report.SetDataSource(&source);
    // The group gets no header or footer texts, so it adds nothing to the list, but its change and
    // end are still handled.
    report.AddGroup(QStringLiteral("fornecedor"));
    report.Detail().Add<DataText>(QStringLiteral("TITULO"), 0, 0);
    report.Summary().Add<DataText>(QStringLiteral("FORNECEDOR"), 0, 0).SetFormatter([](const QVariant& v) {
        return QStringLiteral("fim ") + v.toString();
    });
    // The page footer is placed after the summary, when no row is left to read; it must show T4
    // from the last row.
    report.PageFooter().Add<DataText>(QStringLiteral("TITULO"), 100, 0).SetFormatter([](const QVariant& v) {
        return QStringLiteral("rodapé ") + v.toString();
    });
    EXPECT_EQ(AllTexts(report), (QStringList{"T1", "T2", "T3", "T4", "fim Beta", "rodapé T4"}));
}

TEST(ReportGroups, AnOuterChangeClosesAndReopensTheInnerGroup)
{
    TableSource source = SupplierRows();
    Report report;
    report.SetDataSource(&source);
    // The group added first is the outer one.
    Group& region = report.AddGroup(QStringLiteral("REGIAO"));
    region.Header().Add<DataText>(QStringLiteral("REGIAO"), 0, 0);
    region.Footer().Add<Label>(QStringLiteral("/regiao"), 0, 0);
    Group& supplier = report.AddGroup(QStringLiteral("FORNECEDOR"));
    supplier.Header().Add<DataText>(QStringLiteral("FORNECEDOR"), 0, 0);
    supplier.Footer().Add<Label>(QStringLiteral("/fornecedor"), 0, 0);
    report.Detail().Add<DataText>(QStringLiteral("TITULO"), 0, 0);
    // Between T3 and T4 the supplier stays Beta and only the region changes. The supplier's footer
    // must print all the same, before the region's, and its header again after the new region's.
    EXPECT_EQ(AllTexts(report), (QStringList{"Sul", "Alfa", "T1", "T2", "/fornecedor", "Beta", "T3", "/fornecedor",
                                             "/regiao", "Norte", "Beta", "T4", "/fornecedor", "/regiao"}));
}

// Each new value of an outer group starts a page; the inner group does not.
TEST(ReportGroups, ANewPageGroupStartsEachLaterValueOnAPage)
{
    TableSource source = SupplierRows();
    Report report;
    report.SetDataSource(&source);
    Group& region = report.AddGroup(QStringLiteral("REGIAO"));
    // The break applies from the second value on, so the first region starts on page 1 without a
    // blank page before it.
    region.SetNewPage(true);
    region.Header().Add<DataText>(QStringLiteral("REGIAO"), 0, 0);
    region.Footer().Add<Label>(QStringLiteral("/regiao"), 0, 0);
    Group& supplier = report.AddGroup(QStringLiteral("FORNECEDOR"));
    supplier.Header().Add<DataText>(QStringLiteral("FORNECEDOR"), 0, 0);
    report.Detail().Add<DataText>(QStringLiteral("TITULO"), 0, 0);
    report.Summary().Add<Label>(QStringLiteral("Total"), 0, 0);
    // At 5 mm a band, everything would fit on one page, so the second page can come only from the
    // group's page break.
    for (Band* band : {&region.Header(), &region.Footer(), &supplier.Header(), &report.Detail(), &report.Summary()})
        band->SetHeightMm(5);
    ASSERT_EQ(report.PageCount(), 2);
    // The footer of the region that ended stays on its page; the break falls between it and the
    // next region's header.
    EXPECT_EQ(Texts(report, 0), (QStringList{"Sul", "Alfa", "T1", "T2", "Beta", "T3", "/regiao"}));
    EXPECT_EQ(Texts(report, 1), (QStringList{"Norte", "Beta", "T4", "/regiao", "Total"}));
}

// --- texts ------------------------------------------------------------------

TEST(ReportTexts, AlignmentPlacesTheTextInItsBoxOrTheBand)
{
    Report report;
    report.Page().SetMarginsMm(10);
    Band& band = report.Detail();
    band.SetHeightMm(30);
    band.Add<Label>(QStringLiteral("Esquerda"), 20, 0);
    // The box ends at 20 + 100 mm in the band, which is 130 mm on the sheet with the margin.
    Label& right = band.Add<Label>(QStringLiteral("Direita"), 20, 10, 100, 5);
    right.SetAlignment(Alignment::Right);
    Label& title = band.Add<Label>(QStringLiteral("Título do Relatório"), 0, 20);
    title.SetAlignment(Alignment::Right);
    // The label has no box of its own; aligned to the band, its right edge falls on the margin,
    // 210 - 10 = 200 mm.
    title.SetAlignToBand(true);
    title.SetFontSize(14);
    Label& centre = band.Add<Label>(QStringLiteral("Centro"), 0, 25, 190, 5);
    centre.SetAlignment(Alignment::Centre);
    // With auto-size off the item keeps the full 190 mm box and passes the centring on as an
    // alignment flag, so the position of the rectangle says nothing about where the text is drawn.
    centre.SetAutoSize(false);
    ASSERT_EQ(report.PageCount(), 1);

    const PageItem& l = FindText(report, 0, QStringLiteral("Esquerda"));
    EXPECT_NEAR(l.rect.left(), MmToUnits(30), 0.5);
    EXPECT_GT(l.rect.width(), MmToUnits(5));  // auto-sized to its text
    EXPECT_NEAR(FindText(report, 0, QStringLiteral("Direita")).rect.right(), MmToUnits(130), 0.5);
    const PageItem& t = FindText(report, 0, QStringLiteral("Título do Relatório"));
    EXPECT_NEAR(t.rect.right(), MmToUnits(200), 0.5);
    EXPECT_GT(t.rect.height(), FindText(report, 0, QStringLiteral("Direita")).rect.height());  // 14 points
    const PageItem& c = FindText(report, 0, QStringLiteral("Centro"));
    EXPECT_NEAR(c.rect.left(), MmToUnits(10), 0.5);  // fixed box, the text centres inside it
    EXPECT_NEAR(c.rect.width(), MmToUnits(190), 0.5);
    EXPECT_TRUE(std::get<TextItem>(c.content).alignment & Qt::AlignHCenter);
}

TEST(ReportTexts, FontsComeFromTheReportUnlessTheTextSetsItsOwn)
{
    Report report;
    report.SetFontSize(8);
    report.Detail().Add<Label>(QStringLiteral("Base"), 0, 0);
    Label& bold = report.Detail().Add<Label>(QStringLiteral("Negrito"), 0, 10);
    bold.SetBold(true);
    bold.SetFontSize(12);
    ASSERT_EQ(report.PageCount(), 1);
    const QFont base = std::get<TextItem>(FindText(report, 0, QStringLiteral("Base")).content).font;
    const QFont own = std::get<TextItem>(FindText(report, 0, QStringLiteral("Negrito")).content).font;
    // Font sizes on a page are pixel sizes in report units: 8 points go to mm and then to units,
    // so that text scales together with the boxes around it.
    EXPECT_EQ(base.pixelSize(), qRound(MmToUnits(PointsToMm(8))));
    // The second label's bold and size must not leak into the font that the report shares out.
    EXPECT_FALSE(base.bold());
    EXPECT_EQ(own.pixelSize(), qRound(MmToUnits(PointsToMm(12))));
    EXPECT_TRUE(own.bold());
}

TEST(ReportTexts, AStretchingTextGrowsItsBandAndPushesTheNextRowDown)
{
    // 60 words cannot fit on one line of a 60 mm box, so this text has to wrap over many.
    const QString longText = QStringLiteral("palavra ").repeated(60);
    TableSource source({QStringLiteral("OBS")}, {{longText}, {QStringLiteral("curta")}});
    Report report;
    report.SetDataSource(&source);
    report.Detail().SetHeightMm(5);
    DataText& obs = report.Detail().Add<DataText>(QStringLiteral("OBS"), 0, 0, 60, 5);
    obs.SetAutoSize(false);
    obs.SetWordWrap(true);

    // First without stretching: the band keeps its 5 mm, and the next row starts there however
    // long the text is.
    ASSERT_EQ(report.PageCount(), 1);
    const double firstTop = FindText(report, 0, longText).rect.top();
    EXPECT_NEAR(FindText(report, 0, QStringLiteral("curta")).rect.top() - firstTop, MmToUnits(5), 0.5);

    obs.SetStretch(true);
    report.Prepare();
    // Looked up again, because the new layout replaced the earlier items; firstTop was kept as a
    // plain number.
    const PageItem& wrapped = FindText(report, 0, longText);
    EXPECT_GT(wrapped.rect.height(), MmToUnits(20));
    // The band has grown with its text, so the short row starts where the long text ends.
    EXPECT_NEAR(FindText(report, 0, QStringLiteral("curta")).rect.top(), wrapped.rect.bottom(), 0.5);
}

TEST(ReportTexts, SystemDataShowsThePrintingMomentAndPages)
{
    // The destructor gives the clock back even when an ASSERT leaves the test early, so the fixed
    // time does not reach later tests.
    struct PinnedClock {
        PinnedClock() { platform::Clock::Pin(QDateTime(QDate(2024, 3, 15), QTime(10, 30, 5))); }
        ~PinnedClock() { platform::Clock::Unpin(); }
    } pinned;
    // Two pages filled exactly; both page number and total can then be told apart on page 1.
    TableSource source = NumberedRows(kRowsPerPage * 2);
    Report report;
    report.SetDataSource(&source);
    BuildListing(report);
    report.PageFooter().Add<SystemData>(SystemData::Kind::DateTime, 0, 0);
    report.PageFooter().Add<SystemData>(SystemData::Kind::Date, 0, 5).SetPattern(QStringLiteral("Emissão: %1"));
    SystemData& time = report.PageFooter().Add<SystemData>(SystemData::Kind::Time, 0, 10);
    // Replaces the format of the value itself, while SetPattern puts words around it.
    time.SetDateTimeFormat(QStringLiteral("HH:mm"));
    SystemData& number = report.PageFooter().Add<SystemData>(SystemData::Kind::PageNumber, 100, 0, 20, 5);
    number.SetAlignment(Alignment::Right);
    report.PageFooter().Add<SystemData>(SystemData::Kind::PageCount, 100, 5).SetPattern(QStringLiteral("de %1"));

    ASSERT_EQ(report.PageCount(), 2);
    const QStringList second = Texts(report, 1);
    // Without a format of its own, the date and time print as day, month, year and seconds.
    EXPECT_TRUE(second.contains(QStringLiteral("15/03/2024 10:30:05")));
    EXPECT_TRUE(second.contains(QStringLiteral("Emissão: 15/03/2024")));
    EXPECT_TRUE(second.contains(QStringLiteral("10:30")));
    EXPECT_TRUE(second.contains(QStringLiteral("Página 2 de 2")));
    EXPECT_TRUE(second.contains(QStringLiteral("de 2")));
    // The page number is right-aligned in its box once known.
    EXPECT_NEAR(FindText(report, 1, QStringLiteral("2")).rect.right(), MmToUnits(10 + 120), 0.5);
    EXPECT_TRUE(Texts(report, 0).contains(QStringLiteral("1")));
}

// --- bands ------------------------------------------------------------------

TEST(ReportBands, ElementsCanBeRemovedAndTheRightmostEdgeFollows)
{
    // Used without a report: adding, removing and measuring elements need no layout.
    Band band;
    EXPECT_DOUBLE_EQ(band.RightmostEdgeMm(), 0);
    Label& first = band.Add<Label>(QStringLiteral("A"), PixelsToMm(1), 0, 30, 5);
    // Placed by the right edge of its neighbour, 10 screen pixels further on, so it defines the
    // band's edge until it is removed.
    Label& second = band.Add<Label>(QStringLiteral("B"), first.RightMm() + PixelsToMm(10), 0, 40, 5);
    EXPECT_DOUBLE_EQ(band.RightmostEdgeMm(), second.RightMm());
    band.Remove(second);
    EXPECT_EQ(band.Elements().size(), 1u);
    EXPECT_DOUBLE_EQ(band.RightmostEdgeMm(), first.RightMm());
}

TEST(ReportBands, BandBackgroundCoversTheBandWidth)
{
    Report report;
    report.Page().SetMarginsMm(10);
    report.ColumnHeader().SetHeightMm(6);
    report.ColumnHeader().SetBackground(Qt::lightGray);
    report.ColumnHeader().Add<Label>(QStringLiteral("Chave"), 0, 0);
    report.Detail().Add<Label>(QStringLiteral("x"), 0, 0);
    ASSERT_EQ(report.PageCount(), 1);
    // The fill must be the first item of the page, ahead of the label, so that the text is painted
    // on top of it.
    const PageItem& fill = report.LaidOut(0).items.front();
    ASSERT_TRUE(std::holds_alternative<ShapeItem>(fill.content));
    // No page header is set up here, so the band starts at the top margin. The fill is 190 mm
    // wide, the sheet less both margins, and not just as wide as the label.
    EXPECT_EQ(fill.rect, QRectF(MmToUnits(10), MmToUnits(10), MmToUnits(190), MmToUnits(6)));
    EXPECT_EQ(*std::get<ShapeItem>(fill.content).fill, QColor(Qt::lightGray));
}
