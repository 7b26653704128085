/*
 * Starts poppler's command-line programs as child processes and turns what they print into
 * strings, numbers and word boxes that tests can compare. Page count and page size go through
 * pdfinfo and a line lookup; plain text and word boxes go through pdftotext. Run carries both
 * tools and throws std::runtime_error when one exits with an error or runs past a minute.
 */
#include "tests/platform/report/PdfText.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <stdexcept>

namespace korva::test {

namespace {

QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot be started also makes waitForFinished return false, so a missing tool
    // ends here too.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        throw std::runtime_error(QStringLiteral("%1 failed: %2")
                                     .arg(program, QString::fromLocal8Bit(process.readAllStandardError()))
                                     .toStdString());
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString PdfInfoField(const QString& path, const QString& field)
{
    const QString info = Run(QStringLiteral("pdfinfo"), {path});
    // MultilineOption lets ^ and $ match at every line of the output. The field name goes into the
    // pattern as it is.
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption);
    const auto match = line.match(info);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

}  // namespace

QString PdfToText(const QString& path, int firstPage, int lastPage)
{
    QStringList arguments{QStringLiteral("-layout")};
    // Zero leaves the limit out; (2, 2) gives page 2 alone.
    if (firstPage > 0)
        arguments << QStringLiteral("-f") << QString::number(firstPage);
    if (lastPage > 0)
        arguments << QStringLiteral("-l") << QString::number(lastPage);
    arguments << path << QStringLiteral("-");
    return Run(QStringLiteral("pdftotext"), arguments);
}

int PdfPageCount(const QString& path) { return PdfInfoField(path, QStringLiteral("Pages")).toInt(); }

QString PdfPageSize(const QString& path)
{
    const QString size = PdfInfoField(path, QStringLiteral("Page size"));
    // Rounding turns "595.28 x 841.89 pts (A4)" into "595 x 842".
    const auto match = QRegularExpression(QStringLiteral("^([\\d.]+) x ([\\d.]+)")).match(size);
    return QStringLiteral("%1 x %2")
        .arg(qRound(match.captured(1).toDouble()))
        .arg(qRound(match.captured(2).toDouble()));
}

std::vector<PdfWord> PdfWords(const QString& path)
{
    QXmlStreamReader xml(Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}));
    std::vector<PdfWord> words;
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            const auto attributes = xml.attributes();
            PdfWord word;
            word.page = page;
            word.xMin = attributes.value(QLatin1String("xMin")).toDouble();
            word.yMin = attributes.value(QLatin1String("yMin")).toDouble();
            word.xMax = attributes.value(QLatin1String("xMax")).toDouble();
            word.yMax = attributes.value(QLatin1String("yMax")).toDouble();
            // readElementText moves the reader on to the end tag, so the attributes are read
            // before it.
            word.text = xml.readElementText();
            words.push_back(word);
        }
    }
    return words;
}

}  // namespace korva::test
