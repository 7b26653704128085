/*
 * Checks text written for a printer line by line, where the caller supplies the escape codes and
 * the writer adds only line ends. RawTextWriter collects the bytes in memory; RawTextFile puts
 * them in a file, between Rewrite and Close.
 */
#include "platform/core/Exceptions.h"
#include "platform/dotmatrix/RawTextWriter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace platform::dotmatrix {
namespace {

const QString kEsc = QString(QChar(27));

TEST(RawTextWriter, LinesEndInCrLfAndEscapeSequencesPassUnchanged)
{
    RawTextWriter writer;
    writer.Write(kEsc + "@");
    writer.WriteLine(kEsc + QChar(15) + QStringLiteral("AÇÃO"));
    writer.WriteLine();
    writer.Write(kEsc + "P");
    // Accented letters take one byte each, Ç as 0xC7 and Ã as 0xC3. WriteLine without text adds a
    // bare CR LF, and Write adds none.
    EXPECT_EQ(writer.Data(), QByteArray("\x1b@\x1b\x0f" "A\xc7\xc3O\r\n\r\n\x1bP"));
}

TEST(RawTextFile, WritesALineFileByteForByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Dup.txt");
    RawTextFile file;
    file.Rewrite(path);
    file.WriteLine(kEsc + QChar(15));
    file.WriteLine();
    file.WriteLine(QString(3, u' ') + QStringLiteral("SÃO JOSÉ"));
    file.WriteLine(kEsc + QChar(18));
    file.Close();

    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("\x1b\x0f\r\n\r\n   S\xc3O JOS\xc9\r\n\x1b\x12\r\n"));
}

TEST(RawTextFile, RewriteEmptiesAnEarlierFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Cheque.txt");
    RawTextFile file;
    file.Rewrite(path);
    file.WriteLine("a much longer first content");
    file.Close();
    // The same object can open a file again after Close. The longer first text would show through
    // if the file were not emptied.
    file.Rewrite(path);
    file.WriteLine("b");
    file.Close();

    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("b\r\n"));
}

TEST(RawTextFile, FailuresThrow)
{
    RawTextFile file;
    EXPECT_THROW(file.Rewrite("/nonexistent-dir/Dup.txt"), platform::Exception);
    EXPECT_THROW(file.WriteLine("x"), platform::Exception);  // nothing open
}

}  // namespace
}  // namespace platform::dotmatrix
