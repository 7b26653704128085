/*
 * Drives the report viewer and the preview window around it through their public calls, clicks and
 * key presses, then reads back page number, zoom, scroll position and status text. Tests that need
 * pages share a fixture whose band heights produce exactly five, so the expected numbers depend on
 * that layout. Page numbers seen by the user start at 1, and 0 means there is no page. Several
 * tests show the widget before measuring, because sizes and scroll ranges depend on its real
 * layout.
 */
#include "platform/report/PreviewWindow.h"
#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"
#include "tests/platform/report/PdfText.h"
#include "tests/platform/report/TableSource.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace platform::report;
using korva::test::NumberedRows;
using korva::test::TableSource;

namespace {

// Five pages of 46 rows.
class FivePages : public ::testing::Test {
protected:
    // Header, column header and footer take 20 + 10 + 15 = 45 mm and 46 rows of 5 mm take 230 mm,
    // 275 mm in all. Changing any height or the row count can change the number of pages, and the
    // literal 5 in the tests with it. The fixture is built afresh for each test.
    FivePages() : source_(NumberedRows(46 * 5))
    {
        report_.SetDataSource(&source_);
        report_.PageHeader().SetHeightMm(20);
        report_.PageHeader().Add<Label>(QStringLiteral("Cabeçalho"), 0, 2);
        report_.ColumnHeader().SetHeightMm(10);
        report_.Detail().SetHeightMm(5);
        report_.Detail().Add<DataText>(QStringLiteral("NAME"), 0, 0);
        report_.PageFooter().SetHeightMm(15);
    }

    // Must stay before report_, which keeps working from its address: members are destroyed in
    // reverse order, so the report goes first.
    TableSource source_;
    Report report_;
};

using ViewerTest = FivePages;
using PreviewTest = FivePages;

}  // namespace

TEST_F(ViewerTest, PagesAreNavigatedWithinTheirBounds)
{
    ReportViewer viewer;
    viewer.resize(800, 600);
    viewer.SetDocument(&report_);
    // Attached after SetDocument, so only the moves below are counted: to 2, 5, 4, 1, 5 and 1,
    // which makes six. NextPage on page 5 and PriorPage on page 1 add nothing.
    QSignalSpy changes(&viewer, &ReportViewer::PageChanged);
    ASSERT_EQ(viewer.PageCount(), 5);
    EXPECT_EQ(viewer.CurrentPage(), 1);
    EXPECT_EQ(viewer.StatusText(), QStringLiteral("Página 1 de 5"));

    viewer.NextPage();
    EXPECT_EQ(viewer.CurrentPage(), 2);
    viewer.LastPage();
    EXPECT_EQ(viewer.CurrentPage(), 5);
    viewer.NextPage();
    EXPECT_EQ(viewer.CurrentPage(), 5);
    viewer.PriorPage();
    EXPECT_EQ(viewer.CurrentPage(), 4);
    EXPECT_EQ(viewer.StatusText(), QStringLiteral("Página 4 de 5"));
    viewer.FirstPage();
    EXPECT_EQ(viewer.CurrentPage(), 1);
    viewer.PriorPage();
    EXPECT_EQ(viewer.CurrentPage(), 1);
    // Numbers out of range are held to the nearest page, so 9 becomes 5 and -2 becomes 1.
    viewer.GoToPage(9);
    EXPECT_EQ(viewer.CurrentPage(), 5);
    viewer.GoToPage(-2);
    EXPECT_EQ(viewer.CurrentPage(), 1);
    // Moves that stay on the page emit nothing.
    EXPECT_EQ(changes.count(), 6);
    EXPECT_EQ(changes.last().at(0).toInt(), 1);
}

TEST_F(ViewerTest, ZoomModesSizeThePage)
{
    ReportViewer viewer;
    viewer.resize(800, 600);
    viewer.SetDocument(&report_);
    viewer.show();
    // This is the viewport size as if no scroll bars were shown, which is why the bar's width is
    // subtracted separately below.
    const QSize room = viewer.maximumViewportSize();

    viewer.SetZoomMode(ReportViewer::ZoomMode::PageWidth);
    const int scrollBar = viewer.verticalScrollBar()->sizeHint().width();
    // The page leaves 20 pixels free across the width. At this width it is taller than the window,
    // so room for the vertical bar is taken off too.
    EXPECT_NEAR(viewer.PageSizePixels().width(), room.width() - 20 - scrollBar, 1);
    EXPECT_GT(viewer.PageSizePixels().height(), room.height());

    viewer.SetZoomMode(ReportViewer::ZoomMode::WholePage);
    // The first check allows no rounding upwards, so the page stays within the space; the second
    // makes sure it also fills it to within a pixel.
    EXPECT_LE(viewer.PageSizePixels().height(), room.height() - 20);
    EXPECT_NEAR(viewer.PageSizePixels().height(), room.height() - 20, 1);

    viewer.SetZoomPercent(100);
    EXPECT_EQ(viewer.Zoom(), ReportViewer::ZoomMode::Percentage);
    // At 100% the 210 mm page width is converted to inches and then to screen pixels. With 96 dots
    // per inch, for example, 210 * 96 / 25.4 = 793.7, which rounds to 794.
    EXPECT_EQ(viewer.PageSizePixels().width(), qRound(210 * viewer.logicalDpiX() / 25.4));
    EXPECT_NEAR(viewer.EffectiveZoomPercent(), 100, 0.01);
    viewer.SetZoomPercent(50);
    EXPECT_EQ(viewer.PageSizePixels().width(), qRound(105 * viewer.logicalDpiX() / 25.4));

    // Page width follows the window.
    viewer.SetZoomMode(ReportViewer::ZoomMode::PageWidth);
    // The free space and the scroll bar are the same before and after, so widening the window by
    // 200 pixels must widen the page by 200.
    const int before = viewer.PageSizePixels().width();
    viewer.resize(1000, 600);
    EXPECT_NEAR(viewer.PageSizePixels().width(), before + 200, 1);
}

TEST_F(ViewerTest, PageDownScrollsThenTurnsToTheNextPageTop)
{
    ReportViewer viewer;
    viewer.resize(800, 600);
    viewer.SetDocument(&report_);
    viewer.SetZoomPercent(100);
    viewer.show();
    QScrollBar* bar = viewer.verticalScrollBar();
    // Makes sure one PageDown cannot already reach the bottom; otherwise the exact position
    // checked next would be cut off at the maximum.
    ASSERT_GT(bar->maximum(), 10 * ReportViewer::kScrollStep);

    viewer.PageDown();
    EXPECT_EQ(bar->value(), 10 * ReportViewer::kScrollStep);
    EXPECT_EQ(viewer.CurrentPage(), 1);
    // The last step may be shorter than ten scroll steps, because the bar stops at its maximum.
    // Reaching the bottom must not turn the page yet; only the next PageDown does.
    while (bar->value() < bar->maximum())
        viewer.PageDown();
    EXPECT_EQ(viewer.CurrentPage(), 1);
    viewer.PageDown();
    EXPECT_EQ(viewer.CurrentPage(), 2);
    EXPECT_EQ(bar->value(), 0);

    viewer.PageUp();  // at the top: back to the bottom of page 1
    EXPECT_EQ(viewer.CurrentPage(), 1);
    EXPECT_EQ(bar->value(), bar->maximum());
    viewer.PageUp();
    EXPECT_EQ(bar->value(), bar->maximum() - 10 * ReportViewer::kScrollStep);

    viewer.ScrollToTop();
    // The second argument counts vertical steps, so this moves down by one kScrollStep.
    viewer.ScrollSteps(0, 1);
    EXPECT_EQ(bar->value(), ReportViewer::kScrollStep);
    viewer.ScrollToBottom();
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(ViewerTest, ShowsTheCurrentPage)
{
    ReportViewer viewer;
    viewer.resize(800, 600);
    viewer.SetDocument(&report_);
    viewer.SetZoomPercent(100);
    viewer.show();
    // Grabs the page widget inside the scroll area, not the viewer with its bars and frame.
    const QImage shot = viewer.widget()->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // Some dark text pixels on the white sheet.
    int dark = 0;
    // Looks only at the top left corner, where the header label and the first rows begin. The
    // limits also keep the loop inside a smaller image.
    for (int y = 0; y < std::min(shot.height(), 300); ++y)
        for (int x = 0; x < std::min(shot.width(), 300); ++x)
            dark += qGray(shot.pixel(x, y)) < 100;
    EXPECT_GT(dark, 20);
}

TEST(ReportViewer, AnEmptyDocumentShowsNoPage)
{
    TableSource source = NumberedRows(0);
    Report report;
    report.SetDataSource(&source);
    report.Detail().Add<DataText>(QStringLiteral("NAME"), 0, 0);
    ReportViewer viewer;
    viewer.SetDocument(&report);
    // With no rows there are no pages, and the current page is 0 instead of 1. Moving on or asking
    // for page 3 must leave it there.
    EXPECT_EQ(viewer.PageCount(), 0);
    EXPECT_EQ(viewer.CurrentPage(), 0);
    EXPECT_EQ(viewer.StatusText(), QStringLiteral("Nenhuma página"));
    viewer.NextPage();
    viewer.GoToPage(3);
    EXPECT_EQ(viewer.CurrentPage(), 0);
}

TEST_F(ViewerTest, PrintsTheDocument)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("viewer.pdf"));
    ReportViewer viewer;
    viewer.SetDocument(&report_);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The file lives in the temporary directory, which is deleted with dir at the end of the test,
    // so the page count has to be read before that.
    printer.setOutputFileName(pdf);
    viewer.Print(printer);
    EXPECT_EQ(korva::test::PdfPageCount(pdf), 5);
    // Printing all five pages must not move the page shown on screen.
    EXPECT_EQ(viewer.StatusText(), QStringLiteral("Página 1 de 5"));
}

// --- preview window ---------------------------------------------------------

namespace {
// Finds a button at any depth in the window by its exact tooltip, and returns null if none
// matches. The window keeps ownership, so the pointer is valid only while the window lives.
QToolButton* ButtonWithHint(QWidget& window, const QString& hint)
{
    for (QToolButton* button : window.findChildren<QToolButton*>())
        if (button->toolTip() == hint)
            return button;
    return nullptr;
}
}  // namespace

TEST_F(PreviewTest, OpensOnTheFirstPageAtPageWidth)
{
    PreviewWindow window(report_);
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Visualização"));
    EXPECT_EQ(PreviewWindow::ZoomEntries(),
              (QStringList{"Largura da Página", "Página Inteira", "Tamanho Normal", "10%", "25%", "50%", "75%", "100%",
                           "150%"}));
    EXPECT_EQ(window.ZoomList().currentText(), QStringLiteral("Largura da Página"));
    EXPECT_EQ(window.Viewer().Zoom(), ReportViewer::ZoomMode::PageWidth);
    EXPECT_EQ(window.PageBox().value(), 1);
    EXPECT_EQ(window.StatusLabel().text(), QStringLiteral("Página 1 de 5"));
}

TEST_F(PreviewTest, TypingAPageNumberAndEnterShowsThatPage)
{
    PreviewWindow window(report_);
    window.show();
    // Selects the old number so that the typed digit replaces it instead of being added beside it.
    window.PageBox().selectAll();
    QTest::keyClicks(&window.PageBox(), QStringLiteral("3"));
    QTest::keyClick(&window.PageBox(), Qt::Key_Return);
    EXPECT_EQ(window.Viewer().CurrentPage(), 3);
    EXPECT_EQ(window.PageBox().value(), 3);
    EXPECT_EQ(window.StatusLabel().text(), QStringLiteral("Página 3 de 5"));

    // Beyond the last page the box is held to the page count.
    window.PageBox().selectAll();
    QTest::keyClicks(&window.PageBox(), QStringLiteral("9"));
    QTest::keyClick(&window.PageBox(), Qt::Key_Return);
    // Passes whether the box ignores the 9 or reduces it to 5. What counts is that the viewer
    // stays within the document and both show the same page.
    EXPECT_LE(window.Viewer().CurrentPage(), 5);
    EXPECT_EQ(window.PageBox().value(), window.Viewer().CurrentPage());
}

TEST_F(PreviewTest, ButtonsTurnPagesAndTheBoxFollows)
{
    PreviewWindow window(report_);
    window.show();
    QToolButton* next = ButtonWithHint(window, QStringLiteral("Próxima página"));
    QToolButton* last = ButtonWithHint(window, QStringLiteral("Última página"));
    QToolButton* prior = ButtonWithHint(window, QStringLiteral("Página anterior"));
    QToolButton* first = ButtonWithHint(window, QStringLiteral("Primeira página"));
    // Stops the test here if a tooltip was not found, before the pointers are used.
    ASSERT_TRUE(next && last && prior && first);
    next->click();
    EXPECT_EQ(window.PageBox().value(), 2);
    last->click();
    EXPECT_EQ(window.PageBox().value(), 5);
    prior->click();
    EXPECT_EQ(window.PageBox().value(), 4);
    first->click();
    EXPECT_EQ(window.PageBox().value(), 1);
}

TEST_F(PreviewTest, ZoomListEntriesSetTheViewersZoom)
{
    PreviewWindow window(report_);
    window.show();
    // setCurrentIndex alone does not emit activated, which Qt reserves for a choice made by the
    // user, so the signal is emitted by hand. A failed ASSERT_GE leaves only this lambda, and the
    // test carries on with the next check.
    auto choose = [&](const QString& entry) {
        const int index = window.ZoomList().findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        window.ZoomList().setCurrentIndex(index);
        emit window.ZoomList().activated(index);
    };
    choose(QStringLiteral("50%"));
    EXPECT_EQ(window.Viewer().Zoom(), ReportViewer::ZoomMode::Percentage);
    EXPECT_NEAR(window.Viewer().EffectiveZoomPercent(), 50, 0.01);
    // This entry has no number in its text but must give the same zoom as 100%.
    choose(QStringLiteral("Tamanho Normal"));
    EXPECT_NEAR(window.Viewer().EffectiveZoomPercent(), 100, 0.01);
    choose(QStringLiteral("Página Inteira"));
    EXPECT_EQ(window.Viewer().Zoom(), ReportViewer::ZoomMode::WholePage);
    choose(QStringLiteral("Largura da Página"));
    EXPECT_EQ(window.Viewer().Zoom(), ReportViewer::ZoomMode::PageWidth);
}
