#include "platform/core/Exceptions.h"
#include "platform/report/Report.h"
#include "tests/platform/report/PdfText.h"
#include "tests/platform/report/TableSource.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

using namespace platform::report;
using korva::test::NumberedRows;
using korva::test::PdfPageCount;
using korva::test::PdfPageSize;
using korva::test::PdfToText;
using korva::test::PdfWords;
using korva::test::TableSource;

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;

class ReportExport : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // 46 rows per A4 portrait page.
    static void BuildListing(Report& report)
    {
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
    QTemporaryDir dir_;
};

}  // namespace

TEST_F(ReportExport, AListingBecomesAPdfWithRealText)
{
    TableSource source = NumberedRows(100);
    Report report;
    report.SetDataSource(&source);
    BuildListing(report);
    const QString pdf = Path(QStringLiteral("listagem.pdf"));
    ASSERT_EQ(report.ExportPdf(pdf), 3);
    EXPECT_EQ(PdfPageCount(pdf), 3);
    EXPECT_EQ(PdfPageSize(pdf), QStringLiteral("595 x 842"));
    const QString text = PdfToText(pdf);
    for (const char* expected : {"Listagem de Teste", "Row 001", "Row 100", "150.00", "Emissão:", "Página 3 de 3"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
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

    bool sawTitle = false;
    bool sawLeft = false;
    for (const auto& word : PdfWords(pdf)) {
        if (word.text == QStringLiteral("Relatório")) {
            sawTitle = true;
            EXPECT_NEAR(word.xMax, 200 * kPointsPerMm, 2.0);
            EXPECT_NEAR(word.yMin, 10 * kPointsPerMm, 3.0);
        } else if (word.text == QStringLiteral("Esquerda")) {
            sawLeft = true;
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
    report.Detail().Add<Label>(QStringLiteral("x"), 0, 0);
    EXPECT_THROW(report.ExportPdf(Path(QStringLiteral("no/such/folder/x.pdf"))), platform::Exception);
}

TEST_F(ReportExport, AnExistingFileIsReplaced)
{
    const QString pdf = Path(QStringLiteral("antigo.pdf"));
    {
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
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    report.Print(printer);
    ASSERT_EQ(PdfPageCount(pdf), 2);
    const QString first = PdfToText(pdf, 1, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("Row 047")));
    EXPECT_FALSE(first.contains(QStringLiteral("Row 001")));
    EXPECT_TRUE(first.contains(QStringLiteral("Página 2 de 3")));
    EXPECT_EQ(PdfPageSize(pdf), QStringLiteral("595 x 842"));
}

TEST_F(ReportExport, AHundredPageListing)
{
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
bool IsRed(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60; }
bool IsWhite(QRgb pixel) { return qRed(pixel) > 240 && qGreen(pixel) > 240 && qBlue(pixel) > 240; }
bool IsDark(QRgb pixel) { return qGray(pixel) < 128; }
QPoint At(double xMm, double yMm, double dpi) { return {qRound(xMm * dpi / 25.4), qRound(yMm * dpi / 25.4)}; }
}  // namespace

TEST_F(ReportExport, RenderedPagesShowImagesAndLines)
{
    QImage red(100, 50, QImage::Format_RGB32);
    red.fill(Qt::red);
    Report report;
    report.Page().SetMarginsMm(10);
    report.Detail().SetHeightMm(100);
    report.Detail().Add<ImageElement>(0, 0, 20, 10).SetImage(red);
    ImageElement& kept = report.Detail().Add<ImageElement>(50, 0, 40, 40);
    kept.SetImage(red);
    kept.SetStretch(false);
    ShapeElement& line = report.Detail().Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 30, 100, 2);
    line.SetPenWidthMm(0.5);

    const double dpi = 96;
    const QImage page = report.RenderPage(0, dpi);
    EXPECT_EQ(page.size(), QSize(qRound(210 * dpi / 25.4), qRound(297 * dpi / 25.4)));
    EXPECT_TRUE(IsRed(page.pixel(At(20, 15, dpi))));          // stretched over its box
    EXPECT_TRUE(IsRed(page.pixel(At(29, 19, dpi))));
    EXPECT_TRUE(IsRed(page.pixel(At(80, 30, dpi))));          // kept proportions: 40 x 20, centred
    EXPECT_TRUE(IsWhite(page.pixel(At(80, 12, dpi))));
    EXPECT_TRUE(IsDark(page.pixel(At(60, 41, dpi))));         // line through the middle of its box
    EXPECT_TRUE(IsWhite(page.pixel(At(60, 44, dpi))));
    EXPECT_TRUE(IsWhite(page.pixel(At(150, 150, dpi))));
}
