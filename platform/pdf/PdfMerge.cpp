#include "platform/pdf/PdfMerge.h"

#include "platform/core/Exceptions.h"

#include <QFile>
#include <QSaveFile>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>
#include <vector>

namespace platform::pdf {

namespace {

std::unique_ptr<QPDF> ReadInput(const QString& path)
{
    if (!QFile::exists(path))
        throw Exception(QStringLiteral("Cannot read the PDF file %1: the file does not exist").arg(path));
    auto pdf = std::make_unique<QPDF>();
    pdf->setSuppressWarnings(true);
    try {
        pdf->processFile(QFile::encodeName(path).constData());
    } catch (const std::exception& error) {
        throw Exception(QStringLiteral("Cannot read the PDF file %1: %2").arg(path, QString::fromStdString(error.what())));
    }
    return pdf;
}

}  // namespace

void MergePdfs(const QStringList& inputs, const QString& output)
{
    if (inputs.isEmpty())
        throw Exception(QStringLiteral("No PDF files to merge into %1").arg(output));

    // The inputs are read lazily while the output is written, so they stay open
    // until then; the result is built in memory so that an input may be replaced.
    std::vector<std::unique_ptr<QPDF>> sources;
    QPDF merged;
    merged.emptyPDF();
    QPDFPageDocumentHelper mergedPages(merged);
    std::shared_ptr<Buffer> bytes;
    for (const QString& input : inputs) {
        sources.push_back(ReadInput(input));
        try {
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*sources.back()).getAllPages())
                mergedPages.addPage(page, false);
        } catch (const std::exception& error) {
            throw Exception(
                QStringLiteral("Cannot read the PDF file %1: %2").arg(input, QString::fromStdString(error.what())));
        }
    }
    try {
        QPDFWriter writer(merged);
        writer.setOutputMemory();
        writer.write();
        bytes = writer.getBufferSharedPointer();
    } catch (const std::exception& error) {
        throw Exception(QStringLiteral("Cannot merge PDF files into %1: %2").arg(output, QString::fromStdString(error.what())));
    }

    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(bytes->getBuffer()), static_cast<qint64>(bytes->getSize())) !=
            static_cast<qint64>(bytes->getSize()) ||
        !file.commit())
        throw Exception(QStringLiteral("Cannot write the PDF file %1: %2").arg(output, file.errorString()));
}

}  // namespace platform::pdf
