#pragma once

#include <QImage>
#include <QPageLayout>
#include <QRectF>

class QPainter;
class QPrinter;

namespace platform::report {

// Anything made of pages that the viewer can show and the printer can print.
class PaginatedDocument {
public:
    virtual ~PaginatedDocument() = default;

    virtual int PageCount() = 0;
    // Size and orientation of the sheets.
    virtual QPageLayout PageLayout() = 0;
    // Paints the page (0-based) so that the whole sheet fills target.
    virtual void PaintPage(int pageIndex, QPainter& painter, const QRectF& target) = 0;

    // Prints every page, or the printer's page range when it has one.
    void Print(QPrinter& printer);
    // The page on a white image at the given resolution.
    QImage RenderPage(int pageIndex, double dpi);
};

}  // namespace platform::report
