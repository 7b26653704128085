#include "platform/core/Exceptions.h"
#include "platform/pdf/PdfMerge.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

using platform::pdf::MergePdfs;

namespace {

class PdfMerge : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // One page per text.
    QString MakePdf(const QString& name, const QStringList& pages) const
    {
        const QString path = Path(name);
        QPdfWriter writer(path);
        QPainter painter(&writer);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 24));
        for (int i = 0; i < pages.size(); ++i) {
            if (i > 0)
                writer.newPage();
            painter.drawText(QRectF(0, 0, writer.width(), writer.height() / 2), Qt::AlignCenter, pages[i]);
        }
        return path;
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
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                    QString::number(page), path, QStringLiteral("-")});
        process.waitForFinished();
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    void WriteFile(const QString& path, const QByteArray& bytes) const
    {
        QFile file(path);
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
    MergePdfs({a, a}, twice);
    EXPECT_EQ(PageCount(twice), 2);
    EXPECT_EQ(PageText(twice, 2), QStringLiteral("Alfa um"));
}

TEST_F(PdfMerge, TheOutputMayBeOneOfTheInputs)
{
    const QString a = MakePdf(QStringLiteral("a.pdf"), {QStringLiteral("Alfa um")});
    const QString b = MakePdf(QStringLiteral("b.pdf"), {QStringLiteral("Beta um")});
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

    for (const QString& bad : {garbage, missing}) {
        try {
            MergePdfs({good, bad}, output);
            ADD_FAILURE() << "no error for " << bad.toStdString();
        } catch (const platform::Exception& error) {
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
    const QString a = MakePdf(QStringLiteral("a.pdf"), {QStringLiteral("Alfa um")});
    EXPECT_THROW(MergePdfs({a}, Path(QStringLiteral("no/such/folder/out.pdf"))), platform::Exception);
}
