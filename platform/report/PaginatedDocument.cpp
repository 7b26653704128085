/*
 * Puts pages on a printer or into an image, using only the virtual PageCount, PageLayout and
 * PaintPage. Both ways hand PaintPage a 0-based index and a target that starts at the origin and
 * covers the full sheet.
 */
#include "platform/report/PaginatedDocument.h"

#include "platform/core/Exceptions.h"
#include "platform/report/Units.h"

#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace platform::report {

void PaginatedDocument::Print(QPrinter& printer)
{
    const int count = PageCount();
    if (count == 0)
        return;
    int from = 1;
    int to = count;
    // Printer pages count from 1, and 0 means not set. With 5 pages, a range of 3 to 9 prints 3 to
    // 5, and one starting at 7 returns before a print job begins.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::max(1, printer.fromPage());
        to = printer.toPage() > 0 ? std::min(count, printer.toPage()) : count;
    }
    if (from > to)
        return;

    // Full page mode puts the origin at the paper's corner, not at the printable area's.
    printer.setFullPage(true);
    printer.setPageLayout(PageLayout());
    QPainter painter;
    if (!painter.begin(&printer))
        throw Exception(QStringLiteral("Cannot start printing on %1").arg(printer.printerName()));
    const QRectF sheet = printer.pageLayout().fullRectPixels(printer.resolution());
    for (int page = from; page <= to; ++page) {
        // begin has already opened the first sheet.
        if (page > from)
            printer.newPage();
        PaintPage(page - 1, painter, QRectF(QPointF(0, 0), sheet.size()));
    }
    painter.end();
}

QImage PaginatedDocument::RenderPage(int pageIndex, double dpi)
{
    const QSizeF mm = PageLayout().fullRect(QPageLayout::Millimeter).size();
    const QSize pixels(static_cast<int>(std::lround(MmToPixels(mm.width(), dpi))),
                       static_cast<int>(std::lround(MmToPixels(mm.height(), dpi))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / kMmPerInch * 1000.0));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The target takes the rounded pixel size, so the sheet reaches the image's edges.
    PaintPage(pageIndex, painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
}

}  // namespace platform::report
