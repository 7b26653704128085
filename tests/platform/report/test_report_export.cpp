/*
 * Exports and prints small reports to PDF files in a temporary folder and reads them back to check
 * page counts, texts, positions and fonts; one test renders a page straight to an image instead.
 * BuildListing makes the paged listing that several tests share, and BuildSlips makes denser pages
 * whose PDF is set against the same pages painted through QPdfWriter. Reading back needs poppler's
 * tools to be installed. Tests assert the returned page count before they open a file, so a failed
 * export stops the test first.
 */
#include "platform/core/Exceptions.h"
#include "platform/report/Report.h"
#include "tests/platform/report/PdfText.h"
#include "tests/platform/report/TableSource.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

using namespace platform::report;
using korva::test::NumberedRows;
using korva::test::PdfPageCount;
using korva::test::PdfPageSize;
using korva::test::PdfToText;
using korva::test::PdfWords;
using korva::test::TableSource;

namespace {

// An inch is 25.4 mm or 72 points, so a 10 mm margin is about 28.3 points.
constexpr double kPointsPerMm = 72.0 / 25.4;

class ReportExport : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // 46 rows per A4 portrait page.
    static void BuildListing(Report& report)
    {
        // The heights decide the paging: 20 + 10 + 15 mm out of the 277 mm between the margins
        // leave 232, and 232 / 5 gives 46 whole rows. A change to any of them moves the page
        // breaks that the tests name by row number.
        report.PageHeader().SetHeightMm(20);
        report.PageHeader().Add<Label>(QStringLiteral("Listagem de Teste"), 0, 2);
        report.ColumnHeader().SetHeightMm(10);
        report.ColumnHeader().Add<Label>(QStringLiteral("Nome"), 0, 1);
        report.ColumnHeader().Add<Label>(QStringLiteral("Valor"), 60, 1);
        report.Detail().SetHeightMm(5);
        report.Detail().Add<DataText>(QStringLiteral("NAME"), 0, 0);
        DataText& amount = report.Detail().Add<DataText>(QStringLiteral("AMOUNT"), 60, 0, 30, 5);
        amount.SetAlignment(Alignment::Right);
        report.PageFooter().SetHeightMm(15);
        report.PageFooter().Add<Label>(QStringLiteral("Emissão:"), 0, 5);
        report.PageFooter().Add<SystemData>(SystemData::Kind::PageOfCount, 150, 5)
            .SetPattern(QStringLiteral("Página %1 de %2"));
    }

private:
    // Deletes the folder with its PDFs when the fixture is destroyed, so each test starts with an
    // empty one.
    QTemporaryDir dir_;
};

}  // namespace

TEST_F(ReportExport, AListingBecomesAPdfWithRealText)
{
    // At 46 rows a page, 100 rows fill pages of 46, 46 and 8.
    TableSource source = NumberedRows(100);
    Report report;
    report.SetDataSource(&source);
    BuildListing(report);
    const QString pdf = Path(QStringLiteral("listagem.pdf"));
    ASSERT_EQ(report.ExportPdf(pdf), 3);
    EXPECT_EQ(PdfPageCount(pdf), 3);
    // A4 is 210 x 297 mm, or about 595.3 x 841.9 points before rounding.
    EXPECT_EQ(PdfPageSize(pdf), QStringLiteral("595 x 842"));
    const QString text = PdfToText(pdf);
    // "150.00" is the amount of row 100, 100 * 1.5 with two decimals.
    for (const char* expected : {"Listagem de Teste", "Row 001", "Row 100", "150.00", "Emissão:", "Página 3 de 3"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // pdftotext writes the pages one after another, so the footer of page 1 standing between rows
    // 46 and 47 shows that the page breaks there.
    EXPECT_LT(text.indexOf(QStringLiteral("Row 046")), text.indexOf(QStringLiteral("Página 1 de 3")));
    EXPECT_LT(text.indexOf(QStringLiteral("Página 1 de 3")), text.indexOf(QStringLiteral("Row 047")));
    EXPECT_TRUE(PdfToText(pdf, 2, 2).contains(QStringLiteral("Row 047")));
}

TEST_F(ReportExport, TextsLandWhereTheLayoutPutsThem)
{
    Report report;
    report.Page().SetMarginsMm(10);
    report.Detail().SetHeightMm(20);
    Label& title = report.Detail().Add<Label>(QStringLiteral("Relatório"), 0, 0);
    title.SetAlignment(Alignment::Right);
    title.SetAlignToBand(true);
    title.SetFontSize(14);
    report.Detail().Add<Label>(QStringLiteral("Esquerda"), 20, 10);
    const QString pdf = Path(QStringLiteral("posicoes.pdf"));
    ASSERT_EQ(report.ExportPdf(pdf), 1);

    // The flags make the test fail when a word is not in the PDF at all; the loop alone would then
    // check nothing.
    bool sawTitle = false;
    bool sawLeft = false;
    for (const auto& word : PdfWords(pdf)) {
        if (word.text == QStringLiteral("Relatório")) {
            sawTitle = true;
            // Aligned to the band, the title ends at the right margin: 210 - 10 = 200 mm, about
            // 567 points.
            EXPECT_NEAR(word.xMax, 200 * kPointsPerMm, 2.0);
            EXPECT_NEAR(word.yMin, 10 * kPointsPerMm, 3.0);
        } else if (word.text == QStringLiteral("Esquerda")) {
            sawLeft = true;
            // The 10 mm margin plus the label's own 20 mm.
            EXPECT_NEAR(word.xMin, 30 * kPointsPerMm, 2.0);
        }
    }
    EXPECT_TRUE(sawTitle);
    EXPECT_TRUE(sawLeft);
}

TEST_F(ReportExport, LandscapePagesAreWiderThanTall)
{
    Report report;
    report.Page().SetOrientation(Orientation::Landscape);
    report.Detail().Add<Label>(QStringLiteral("Paisagem"), 0, 0);
    const QString pdf = Path(QStringLiteral("paisagem.pdf"));
    ASSERT_EQ(report.ExportPdf(pdf), 1);
    EXPECT_EQ(PdfPageSize(pdf), QStringLiteral("842 x 595"));
    EXPECT_TRUE(PdfToText(pdf).contains(QStringLiteral("Paisagem")));
}

TEST_F(ReportExport, AReportWithoutPagesWritesNoFile)
{
    // Header and footer texts do not make a page by themselves: without rows the export returns 0
    // and must not create even an empty file.
    TableSource source = NumberedRows(0);
    Report report;
    report.SetDataSource(&source);
    BuildListing(report);
    const QString pdf = Path(QStringLiteral("vazio.pdf"));
    EXPECT_EQ(report.ExportPdf(pdf), 0);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(ReportExport, AnUnwritablePathRaises)
{
    Report report;
    // The label gives the report a page to write, so the exception comes from the folder that does
    // not exist.
    report.Detail().Add<Label>(QStringLiteral("x"), 0, 0);
    EXPECT_THROW(report.ExportPdf(Path(QStringLiteral("no/such/folder/x.pdf"))), platform::Exception);
}

TEST_F(ReportExport, AnExistingFileIsReplaced)
{
    const QString pdf = Path(QStringLiteral("antigo.pdf"));
    {
        // The inner block closes the old file, and so flushes it, before the export writes to the
        // same path. Its 100000 bytes are no PDF, so finding one readable page afterwards shows
        // that they were replaced.
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100000, 'x'));
    }
    Report report;
    report.Detail().Add<Label>(QStringLiteral("Novo"), 0, 0);
    ASSERT_EQ(report.ExportPdf(pdf), 1);
    EXPECT_EQ(PdfPageCount(pdf), 1);
    EXPECT_TRUE(PdfToText(pdf).contains(QStringLiteral("Novo")));
}

TEST_F(ReportExport, PrintingHonoursThePrintersPageRange)
{
    TableSource source = NumberedRows(100);
    Report report;
    report.SetDataSource(&source);
    BuildListing(report);
    const QString pdf = Path(QStringLiteral("impresso.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // QPrinter does not drop pages by itself; the range is a request that the code painting on it
    // has to honour, which is what Print is tested for.
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    report.Print(printer);
    ASSERT_EQ(PdfPageCount(pdf), 2);
    // Page 1 of the file is page 2 of the report: it begins with row 47, and its footer keeps the
    // report's own number and total, not those of the printed range.
    const QString first = PdfToText(pdf, 1, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("Row 047")));
    EXPECT_FALSE(first.contains(QStringLiteral("Row 001")));
    EXPECT_TRUE(first.contains(QStringLiteral("Página 2 de 3")));
    EXPECT_EQ(PdfPageSize(pdf), QStringLiteral("595 x 842"));
}

TEST_F(ReportExport, AHundredPageListing)
{
    // The rows fill the last page exactly, so a page break made after a full page, instead of
    // before the next row, would show up as page 101.
    TableSource source = NumberedRows(46 * 100);
    Report report;
    report.SetDataSource(&source);
    BuildListing(report);
    const QString pdf = Path(QStringLiteral("cem.pdf"));
    ASSERT_EQ(report.ExportPdf(pdf), 100);
    EXPECT_EQ(PdfPageCount(pdf), 100);
    const QString last = PdfToText(pdf, 100, 100);
    EXPECT_TRUE(last.contains(QStringLiteral("Row 4600")));
    EXPECT_TRUE(last.contains(QStringLiteral("Página 100 de 100")));
}

// --- pictures ---------------------------------------------------------------

namespace {
// The three colour tests take ranges instead of exact values, which leaves room for smoothing
// where shapes are drawn.
bool IsRed(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60; }
bool IsWhite(QRgb pixel) { return qRed(pixel) > 240 && qGreen(pixel) > 240 && qBlue(pixel) > 240; }
bool IsDark(QRgb pixel) { return qGray(pixel) < 128; }
// Turns a place on the sheet, in mm from its top left corner, into a pixel: 20 mm at 96 dpi is
// 75.6, so pixel 76.
QPoint At(double xMm, double yMm, double dpi) { return {qRound(xMm * dpi / 25.4), qRound(yMm * dpi / 25.4)}; }
}  // namespace

TEST_F(ReportExport, RenderedPagesShowImagesAndLines)
{
    // Twice as wide as high, which matters for the picture that keeps its proportions below.
    QImage red(100, 50, QImage::Format_RGB32);
    red.fill(Qt::red);
    Report report;
    report.Page().SetMarginsMm(10);
    report.Detail().SetHeightMm(100);
    // With the margins added this box runs from (10, 10) to (30, 20) mm; the pixels tested are its
    // centre and a point near its far corner.
    report.Detail().Add<ImageElement>(0, 0, 20, 10).SetImage(red);
    // A square box from (60, 10) to (100, 50) mm. Unstretched, the picture is 40 x 20 mm and lies
    // between 20 and 40 mm down, so the point at 30 mm is red and the one at 12 mm stays white.
    ImageElement& kept = report.Detail().Add<ImageElement>(50, 0, 40, 40);
    kept.SetImage(red);
    kept.SetStretch(false);
    // The box starts 10 + 30 = 40 mm down and is 2 mm high, so the line runs at 41 mm.
    ShapeElement& line = report.Detail().Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 30, 100, 2);
    line.SetPenWidthMm(0.5);

    const double dpi = 96;
    const QImage page = report.RenderPage(0, dpi);
    // 794 x 1123 pixels: the image covers the whole sheet, margins included.
    EXPECT_EQ(page.size(), QSize(qRound(210 * dpi / 25.4), qRound(297 * dpi / 25.4)));
    EXPECT_TRUE(IsRed(page.pixel(At(20, 15, dpi))));          // stretched over its box
    EXPECT_TRUE(IsRed(page.pixel(At(29, 19, dpi))));
    EXPECT_TRUE(IsRed(page.pixel(At(80, 30, dpi))));          // kept proportions: 40 x 20, centred
    EXPECT_TRUE(IsWhite(page.pixel(At(80, 12, dpi))));
    EXPECT_TRUE(IsDark(page.pixel(At(60, 41, dpi))));         // line through the middle of its box
    EXPECT_TRUE(IsWhite(page.pixel(At(60, 44, dpi))));
    EXPECT_TRUE(IsWhite(page.pixel(At(150, 150, dpi))));
}

namespace {

// A report of what a boleto holds: texts left, right and centred, bold, in
// two sizes, a word-wrapped memo, a text cut at its box, boxes and lines, a
// one-bit picture and page numbers, on two pages, in Arial without kerning.
void BuildSlips(Report& report, TableSource& source)
{
    QFont font(QStringLiteral("Arial"), 8);
    font.setKerning(false);
    report.SetFont(font);
    report.SetDataSource(&source);
    report.Page().SetMarginsMm(10);
    Band& detail = report.Detail();
    // Two bands of 140 mm do not fit in the 267 mm that the margins and footer leave, so each row
    // takes a page of its own.
    detail.SetHeightMm(140);
    detail.Add<DataText>(QStringLiteral("NAME"), 0, 0);
    Label& right = detail.Add<Label>(QStringLiteral("Valor do Documento: R$ 1.234,50"), 100, 8, 90, 5);
    right.SetAlignment(Alignment::Right);
    Label& centre = detail.Add<Label>(QStringLiteral("Ficha de Compensação – Nº 1/2"), 0, 16, 190, 6);
    centre.SetAlignment(Alignment::Centre);
    centre.SetBold(true);
    centre.SetFontSize(12);
    Label& memo = detail.Add<Label>(QStringLiteral("Instruções: não receber após o vencimento; cobrar multa de 2% "
                                                   "e juros de 0,33% ao dia (\"mora\"), sem desconto algum."),
                                    0, 26, 60, 20);
    // With auto-size off the box keeps its 60 mm width, and the words wrap inside it.
    memo.SetAutoSize(false);
    memo.SetWordWrap(true);
    Label& cut = detail.Add<Label>(QStringLiteral("34191.79001 01043.510047 91020.150008 1 12340000050000"), 0, 50, 30, 5);
    cut.SetAutoSize(false);
    detail.Add<ShapeElement>(ShapeKind::Rectangle, 0, 60, 190, 20).SetPenWidthMm(0.25);
    detail.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 85, 190, 1).SetPenWidthMm(0.5);
    QImage bars(120, 4, QImage::Format_Mono);
    // Colour 0 is black and colour 1 white, so (x / 3) % 2 draws bars three pixels wide, starting
    // with black. Over 100 mm, each bar is 2.5 mm wide.
    bars.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int x = 0; x < 120; ++x)
        for (int y = 0; y < 4; ++y)
            bars.setPixel(x, y, (x / 3) % 2);
    detail.Add<ImageElement>(0, 90, 100, 13).SetImage(bars);
    report.PageFooter().SetHeightMm(10);
    report.PageFooter().Add<SystemData>(SystemData::Kind::PageOfCount, 150, 2).SetPattern(QStringLiteral("Página %1 de %2"));
}

// A file that cannot be opened gives an empty array, so a check that expects some content fails.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Without kerning, texts in Arial and WinAnsi characters are written in the
// standard fonts, each word where Qt's own writer puts it, with the same
// pictures, and nothing embedded.
TEST_F(ReportExport, PagesWithoutKerningAreWrittenInStandardFontsWhereQtPutsThem)
{
    TableSource source = NumberedRows(2);
    Report report;
    BuildSlips(report, source);
    const QString ours = Path(QStringLiteral("padrao.pdf"));
    ASSERT_EQ(report.ExportPdf(ours), 2);
    const QByteArray bytes = Bytes(ours);
    EXPECT_TRUE(bytes.contains("/BaseFont /Helvetica-Bold"));
    // The space after the name keeps this from matching Helvetica-Bold, so both the regular and
    // the bold font have to be there.
    EXPECT_TRUE(bytes.contains("/BaseFont /Helvetica "));
    // PDF embeds font programs under the keys FontFile, FontFile2 and FontFile3; this search
    // covers all three.
    EXPECT_FALSE(bytes.contains("FontFile"));
    // These are two separate exports, so the check holds only while nothing in the PDF changes
    // from one export to the next.
    EXPECT_EQ(report.ExportPdf(), bytes) << "the file and the bytes in memory are one PDF";

    // The same pages through Qt's writer.
    const QString qt = Path(QStringLiteral("qt.pdf"));
    {
        // Painter and writer go out of scope at the end of the block, painter first; that
        // completes the file before it is read.
        QPdfWriter writer(qt);
        writer.setPageLayout(report.Page().ToPageLayout());
        QPainter painter(&writer);
        for (int page = 0; page < 2; ++page) {
            // QPdfWriter begins with a page already open, so a new one is asked for only ahead of
            // the second.
            if (page > 0)
                writer.newPage();
            report.PaintPage(page, painter, QRectF(0, 0, writer.width(), writer.height()));
        }
    }
    EXPECT_EQ(PdfPageSize(ours), PdfPageSize(qt));
    const auto ourWords = PdfWords(ours);
    const auto qtWords = PdfWords(qt);
    // The loop indexes both lists with the same i, so unequal lengths must end the test here.
    ASSERT_EQ(ourWords.size(), qtWords.size());
    for (size_t i = 0; i < ourWords.size(); ++i) {
        SCOPED_TRACE(qtWords[i].text.toStdString());
        EXPECT_EQ(ourWords[i].page, qtWords[i].page);
        EXPECT_EQ(ourWords[i].text, qtWords[i].text);
        // 0.6 points is about 0.2 mm.
        EXPECT_NEAR(ourWords[i].xMin, qtWords[i].xMin, 0.6);
        EXPECT_NEAR(ourWords[i].xMax, qtWords[i].xMax, 0.6);
        // The bottom of a word: its baseline and the font's descent, which
        // the two fonts share (their tops follow their different ascents).
        EXPECT_NEAR(ourWords[i].yMax, qtWords[i].yMax, 0.6);
    }
    for (const char* expected : {"Row 001", "Row 002", "Página 2 de 2", "Ficha de Compensação – Nº 1/2", "(\"mora\"),"})
        EXPECT_TRUE(PdfToText(ours).contains(QString::fromUtf8(expected))) << expected;

    // What is drawn is the same, point for point: boxes, lines, bars, the cut text.
    QProcess render;
    // With -singlefile no page number is added to the name, so the pictures are nossa.png and
    // qt.png.
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                              QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("1"), QStringLiteral("-singlefile"), ours,
                                              Path(QStringLiteral("nossa"))});
    // The same QProcess runs the second command, so the first must have finished.
    ASSERT_TRUE(render.waitForFinished());
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                              QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("1"), QStringLiteral("-singlefile"), qt,
                                              Path(QStringLiteral("qt"))});
    ASSERT_TRUE(render.waitForFinished());
    const QImage a(Path(QStringLiteral("nossa.png"))), b(Path(QStringLiteral("qt.png")));
    ASSERT_EQ(a.size(), b.size());
    int differ = 0;
    // A pixel counts as different when its grey level is off by more than half the scale, so
    // slight differences in smoothing along edges do not add up.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differ += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 128;
    // At most one pixel in 200 may differ: an A4 page at 50 dpi has some 240000, so about 1200.
    EXPECT_LT(differ, a.width() * a.height() / 200) << "the pages look alike";
}

// Kerning (the default), a character outside WinAnsiEncoding or a picture in
// colour: the PDF comes from Qt's writer, fonts embedded.
TEST_F(ReportExport, OtherPagesKeepQtsWriter)
{
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    // Each case breaks a single condition for the standard fonts and meets the others, so a
    // failure points to the condition that was missed.
    const struct {
        const char* name;
        bool kerning;
        QString text;
        bool colourPicture;
    } cases[] = {
        {"kerning", true, QStringLiteral("Texto"), false},
        {"omega", false, QStringLiteral("Ohm Ω"), false},
        {"picture", false, QStringLiteral("Texto"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Report report;
        QFont font(QStringLiteral("Arial"), 10);
        font.setKerning(c.kerning);
        report.SetFont(font);
        report.Detail().Add<Label>(c.text, 0, 0);
        if (c.colourPicture)
            report.Detail().Add<ImageElement>(0, 10, 10, 10).SetImage(red);
        // The case name becomes the file name, so names must differ.
        const QString pdf = Path(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
        ASSERT_EQ(report.ExportPdf(pdf), 1);
        // FontFile2 is the key under which PDF embeds a TrueType font; here it marks the output of
        // Qt's writer.
        EXPECT_TRUE(Bytes(pdf).contains("FontFile2"));
        // pdftotext adds line ends and a form feed, which trimmed removes before the comparison.
        EXPECT_EQ(PdfToText(pdf).trimmed(), c.text);
    }
}
