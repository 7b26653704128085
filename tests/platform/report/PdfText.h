#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Reads PDF files back with poppler's command-line tools.
namespace korva::test {

QString PdfToText(const QString& path, int firstPage = 0, int lastPage = 0);
int PdfPageCount(const QString& path);
// "595 x 842" style page size in points, as pdfinfo reports it.
QString PdfPageSize(const QString& path);

struct PdfWord {
    int page = 0;  // 1-based
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points from the top left
};
std::vector<PdfWord> PdfWords(const QString& path);

}  // namespace korva::test
