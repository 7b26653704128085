/*
 * Counts the pages of a PDF held in memory by having qpdf parse it; what qpdf raises on unreadable
 * bytes leaves as a platform Exception with its text.
 */
#include "platform/pdf/PdfPaginas.h"

#include "platform/core/Exceptions.h"

#include <qpdf/QPDF.hh>

namespace platform::pdf {

int ContaPaginas(const QByteArray& pdf)
{
    QPDF leitor;
    leitor.setSuppressWarnings(true);
    try {
        leitor.processMemoryFile("memoria", pdf.constData(), size_t(pdf.size()));
        return static_cast<int>(leitor.getAllPages().size());
    } catch (const std::exception& erro) {
        throw Exception(QStringLiteral("Cannot read the PDF: %1").arg(QString::fromStdString(erro.what())));
    }
}

}  // namespace platform::pdf
