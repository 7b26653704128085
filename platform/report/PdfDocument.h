#pragma once

#include "platform/report/PaginatedDocument.h"

#include <QString>

#include <memory>

namespace platform::report {

// A PDF file as a paginated document, so the report preview can show a PDF
// the desktop has no program for. Pages are drawn by Poppler at the
// resolution of the target.
class PdfDocument : public PaginatedDocument {
public:
    ~PdfDocument() override;

    // The file's document; null when it is not a PDF that can be read
    // (missing, damaged, locked by a password or without pages).
    static std::unique_ptr<PdfDocument> Load(const QString& path);

    int PageCount() override;
    QPageLayout PageLayout() override;
    void PaintPage(int pageIndex, QPainter& painter, const QRectF& target) override;

private:
    struct Impl;
    explicit PdfDocument(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::report
