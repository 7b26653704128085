/*
 * Checks that MergePdfs joins PDF files page by page, shares equal fonts and pictures, and leaves
 * the output alone when it fails. The tests draw small PDFs with Qt, merge them, and read the
 * result back in two independent ways: qpdf for page counts, fonts and pictures, and the pdftotext
 * program for the text of a page. That program must be installed for the text checks to pass.
 */
#include "platform/core/Exceptions.h"
#include "platform/pdf/PdfMerge.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <qpdf/QPDF.hh>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <algorithm>
#include <string>
#include <vector>

using platform::pdf::MergePdfs;

namespace {

// Every test gets its own temporary folder, which is deleted with the fixture, so file names can
// repeat between tests.
class PdfMerge : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // One page per text.
    QString MakePdf(const QString& name, const QStringList& pages,
                    const QString& family = QStringLiteral("DejaVu Sans")) const
    {
        const QString path = Path(name);
        QPdfWriter writer(path);
        // Declared after the writer and so destroyed before it. That finishes the document, and
        // the file is complete when the caller gets its path.
        QPainter painter(&writer);
        painter.setFont(QFont(family, 24));
        for (int i = 0; i < pages.size(); ++i) {
            // The writer starts with a page already open, so a new one is needed only from the
            // second text on.
            if (i > 0)
                writer.newPage();
            painter.drawText(QRectF(0, 0, writer.width(), writer.height() / 2), Qt::AlignCenter, pages[i]);
        }
        return path;
    }

    // A page as a boleto is made: texts in Liberation Sans, regular and bold,
    // and a bar code drawn as a picture of one bit a point.
    QString MakeSlip(const QString& name, const QString& text, const QImage& bars) const
    {
        const QString path = Path(name);
        QPdfWriter writer(path);
        QPainter painter(&writer);
        QFont font(QStringLiteral("Liberation Sans"), 12);
        painter.setFont(font);
        painter.drawText(QRectF(0, 0, writer.width(), writer.height() / 4), Qt::AlignLeft | Qt::AlignTop, text);
        font.setBold(true);
        // The painter holds its own copy of the font, so bold takes effect only when the font is
        // set again. The slip thus uses two faces, which the merge has to keep apart.
        painter.setFont(font);
        painter.drawText(QRectF(0, writer.height() / 4, writer.width(), writer.height() / 4),
                         Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Ficha de Compensação"));
        painter.drawImage(QRectF(0, writer.height() / 2, writer.width(), writer.height() / 8), bars);
        return path;
    }

    // The seed shifts the stripes so that slips get different pictures: at x = 2, seed 0 gives 14
    // / 3 = 4, an even number and black, while seed 1 gives 15 / 3 = 5, odd and white.
    static QImage Bars(int seed)
    {
        QImage bars(200, 4, QImage::Format_Mono);
        // In a one-bit image a pixel is an index into this table, so 0 is black and 1 white.
        bars.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        for (int x = 0; x < 200; ++x)
            for (int y = 0; y < 4; ++y)
                bars.setPixel(x, y, ((x * 7 + seed) / 3) % 2);
        return bars;
    }

    // What the merged file holds: its fonts and pictures, each object once.
    struct Contents {
        // Embedded fonts are those of subtype Type0, standard ones those of Type1. A name is
        // listed once per font object, so a font that was not shared shows up as a repeated name.
        std::vector<std::string> embeddedFonts, standardFonts;
        int images = 0;
    };
    static Contents ContentsOf(const QString& path)
    {
        QPDF pdf;
        pdf.processFile(path.toLocal8Bit().constData());
        Contents contents;
        // Goes through the file's objects rather than its pages, so something used by four pages
        // counts once if it is shared and four times if it was copied.
        for (QPDFObjectHandle& object : pdf.getAllObjects()) {
            if (object.isStream() && object.getDict().getKey("/Subtype").isNameAndEquals("/Image"))
                ++contents.images;
            if (!object.isDictionary() || !object.getKey("/Type").isNameAndEquals("/Font"))
                continue;
            // A Type0 font refers to a descendant font that is also of type /Font. Its subtype
            // matches neither branch, so one embedded font is not counted twice.
            const std::string base = object.getKey("/BaseFont").getName();
            if (object.getKey("/Subtype").isNameAndEquals("/Type1"))
                contents.standardFonts.push_back(base);
            else if (object.getKey("/Subtype").isNameAndEquals("/Type0"))
                contents.embeddedFonts.push_back(base);
        }
        // Object order in the file is no promise, so the names are sorted before a test compares
        // them with a fixed list.
        std::sort(contents.standardFonts.begin(), contents.standardFonts.end());
        return contents;
    }

    // The picture on a page, as its points.
    static std::string PageImage(const QString& path, int page)
    {
        QPDF pdf;
        pdf.processFile(path.toLocal8Bit().constData());
        // Pages count from 1 here and from 0 in qpdf; at() throws if the page does not exist.
        QPDFPageObjectHelper helper = QPDFPageDocumentHelper(pdf).getAllPages().at(size_t(page - 1));
        for (auto& [name, image] : helper.getImages()) {
            // The stream data is decoded, so two pictures compare by their points even if they
            // were compressed differently. Only the first picture is returned.
            const std::shared_ptr<Buffer> data = image.getStreamData();
            return std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
        }
        return {};
    }

    static int PageCount(const QString& path)
    {
        QPDF pdf;
        pdf.processFile(path.toLocal8Bit().constData());
        return static_cast<int>(QPDFPageDocumentHelper(pdf).getAllPages().size());
    }

    static QString PageText(const QString& path, int page)
    {
        QProcess process;
        // The same number as first and last page limits the output to that page, and "-" sends it
        // to standard output. Trimming removes the line ends and form feed that follow the text.
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                    QString::number(page), path, QStringLiteral("-")});
        process.waitForFinished();
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    void WriteFile(const QString& path, const QByteArray& bytes) const
    {
        QFile file(path);
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but goes
        // on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private:
    QTemporaryDir dir_;
};

}  // namespace

TEST_F(PdfMerge, PagesOfAllFilesFollowInOrder)
{
    const QString a = MakePdf(QStringLiteral("a.pdf"), {QStringLiteral("Alfa um"), QStringLiteral("Alfa dois")});
    const QString b = MakePdf(QStringLiteral("b.pdf"), {QStringLiteral("Beta um")});
    const QString c = MakePdf(QStringLiteral("c.pdf"), {QStringLiteral("Gama um"), QStringLiteral("Gama dois")});
    const QString merged = Path(QStringLiteral("merged.pdf"));
    // The order given is not the order of the names or of creation, so pages sorted either way
    // would fail.
    MergePdfs({b, a, c}, merged);
    ASSERT_EQ(PageCount(merged), 5);
    const QStringList expected{"Beta um", "Alfa um", "Alfa dois", "Gama um", "Gama dois"};
    for (int page = 1; page <= 5; ++page)
        EXPECT_EQ(PageText(merged, page), expected[page - 1]) << page;
}

TEST_F(PdfMerge, OneFileAndTheSameFileTwice)
{
    const QString a = MakePdf(QStringLiteral("a.pdf"), {QStringLiteral("Alfa um")});
    const QString single = Path(QStringLiteral("single.pdf"));
    MergePdfs({a}, single);
    EXPECT_EQ(PageCount(single), 1);
    const QString twice = Path(QStringLiteral("twice.pdf"));
    // A file given twice must still give two pages, even though equal content is shared.
    MergePdfs({a, a}, twice);
    EXPECT_EQ(PageCount(twice), 2);
    EXPECT_EQ(PageText(twice, 2), QStringLiteral("Alfa um"));
}

TEST_F(PdfMerge, TheOutputMayBeOneOfTheInputs)
{
    const QString a = MakePdf(QStringLiteral("a.pdf"), {QStringLiteral("Alfa um")});
    const QString b = MakePdf(QStringLiteral("b.pdf"), {QStringLiteral("Beta um")});
    // The first input is also the output, so it has to be read completely before it is replaced.
    MergePdfs({a, b}, a);
    ASSERT_EQ(PageCount(a), 2);
    EXPECT_EQ(PageText(a, 1), QStringLiteral("Alfa um"));
    EXPECT_EQ(PageText(a, 2), QStringLiteral("Beta um"));
}

TEST_F(PdfMerge, UnreadableInputsRaiseNamingTheFileAndWriteNothing)
{
    const QString good = MakePdf(QStringLiteral("good.pdf"), {QStringLiteral("Bom")});
    const QString garbage = Path(QStringLiteral("garbage.pdf"));
    WriteFile(garbage, "this is not a PDF file at all");
    const QString missing = Path(QStringLiteral("missing.pdf"));
    const QString output = Path(QStringLiteral("out.pdf"));

    // One input exists but is no PDF, the other does not exist. A good file comes first, so the
    // failure strikes after some pages could already have been taken.
    for (const QString& bad : {garbage, missing}) {
        try {
            MergePdfs({good, bad}, output);
            ADD_FAILURE() << "no error for " << bad.toStdString();
        } catch (const platform::Exception& error) {
            // Caught by hand because the message is checked too: it must contain the path, so that
            // the user knows which of several files is bad.
            EXPECT_TRUE(error.Message().contains(bad)) << error.Message().toStdString();
        }
        EXPECT_FALSE(QFile::exists(output));
    }
}

TEST_F(PdfMerge, AFailedMergeLeavesAnExistingOutputAlone)
{
    const QString output = Path(QStringLiteral("out.pdf"));
    WriteFile(output, "previous contents");
    EXPECT_THROW(MergePdfs({Path(QStringLiteral("missing.pdf"))}, output), platform::Exception);
    QFile file(output);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("previous contents"));
}

TEST_F(PdfMerge, NoInputsOrAnUnwritableOutputRaise)
{
    EXPECT_THROW(MergePdfs({}, Path(QStringLiteral("out.pdf"))), platform::Exception);
    // A valid input, so that the missing output folder is the only reason left to fail.
    const QString a = MakePdf(QStringLiteral("a.pdf"), {QStringLiteral("Alfa um")});
    EXPECT_THROW(MergePdfs({a}, Path(QStringLiteral("no/such/folder/out.pdf"))), platform::Exception);
}

// Slips written as boletos are share one copy of each font in the merged
// file, as a standard font with the same metrics, and each page still shows
// the text and the bars of its own file.
TEST_F(PdfMerge, SlipsShareStandardFontsAndKeepTheirTextAndBars)
{
    // These characters all exist in WinAnsiEncoding, which the standard fonts need. The dash and
    // the euro sign lie outside Latin-1, and parentheses and backslashes have a meaning of their
    // own in PDF strings, so they must be escaped when the text is rewritten.
    const QStringList texts{QStringLiteral("Pagador: Açougue São João Ltda – nº 12/2024"),
                            QStringLiteral("Pagador: Frigorífico Éden (€ 1.234,50) \"quoted\""),
                            QStringLiteral("Pagador: Zé Ninguém; backslash \\ e parênteses ()")};
    QStringList inputs;
    for (int i = 0; i < texts.size(); ++i)
        inputs << MakeSlip(QStringLiteral("slip%1.pdf").arg(i), texts[i], Bars(i));
    // The same slip twice brings one copy of its picture.
    inputs << inputs[0];
    const QString merged = Path(QStringLiteral("merged.pdf"));
    MergePdfs(inputs, merged);

    ASSERT_EQ(PageCount(merged), 4);
    for (int page = 1; page <= 4; ++page) {
        const QString& input = inputs[page - 1];
        EXPECT_EQ(PageText(merged, page), PageText(input, 1)) << page;
        // Page 4 is the first slip again, and (4 - 1) % 3 = 0 leads back to its text.
        EXPECT_TRUE(PageText(merged, page).contains(texts[(page - 1) % 3])) << page;
        EXPECT_EQ(PageImage(merged, page), PageImage(input, 1)) << page;
    }
    const Contents contents = ContentsOf(merged);
    EXPECT_TRUE(contents.embeddedFonts.empty());
    // Four pages use both faces, yet each name appears once. The three pictures come from four
    // pages, because the repeated slip brings none of its own.
    EXPECT_EQ(contents.standardFonts, (std::vector<std::string>{"/Helvetica", "/Helvetica-Bold"}));
    EXPECT_EQ(contents.images, 3);
}

// Text in a font with other metrics, or with a character outside
// WinAnsiEncoding, keeps its embedded font; identical ones are held once.
TEST_F(PdfMerge, OtherFontsAndCharactersKeepTheirEmbeddedFont)
{
    const QString dejavu = MakePdf(QStringLiteral("dejavu.pdf"), {QStringLiteral("Alfa um")});
    // Liberation Sans could become a standard font, but Ω and the arrow are not in
    // WinAnsiEncoding. The plain file uses the same family without them, so it alone accounts for
    // /Helvetica below.
    const QString greek =
        MakePdf(QStringLiteral("greek.pdf"), {QStringLiteral("Ohm Ω e seta →")}, QStringLiteral("Liberation Sans"));
    const QString plain =
        MakePdf(QStringLiteral("plain.pdf"), {QStringLiteral("Texto simples")}, QStringLiteral("Liberation Sans"));
    const QString merged = Path(QStringLiteral("merged.pdf"));
    MergePdfs({dejavu, greek, plain, dejavu}, merged);

    const QStringList expected{"Alfa um", "Ohm Ω e seta →", "Texto simples", "Alfa um"};
    for (int page = 1; page <= 4; ++page)
        EXPECT_EQ(PageText(merged, page), expected[page - 1]) << page;
    const Contents contents = ContentsOf(merged);
    EXPECT_EQ(contents.standardFonts, (std::vector<std::string>{"/Helvetica"}));
    // DejaVu Sans once (the same file twice), the Greek page's subset once.
    EXPECT_EQ(contents.embeddedFonts.size(), 2u);
}
