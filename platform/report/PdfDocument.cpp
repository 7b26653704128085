/*
 * Reads a PDF through Poppler and shows its pages as bitmaps. Load opens and checks the file
 * before an object exists, so the other methods use the Poppler document without testing it.
 * PaintPage renders the page anew on each call.
 */
#include "platform/report/PdfDocument.h"

#include <QPageLayout>
#include <QPainter>

#include <poppler-qt6.h>

#include <algorithm>
#include <cmath>

namespace platform::report {

struct PdfDocument::Impl {
    std::unique_ptr<Poppler::Document> document;
};

PdfDocument::PdfDocument(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
PdfDocument::~PdfDocument() = default;

std::unique_ptr<PdfDocument> PdfDocument::Load(const QString& path)
{
    auto impl = std::make_unique<Impl>();
    impl->document = Poppler::Document::load(path);
    // A locked file still gives a document object, so it is tested apart from a failed load.
    if (!impl->document || impl->document->isLocked() || impl->document->numPages() < 1)
        return nullptr;
    impl->document->setRenderHint(Poppler::Document::Antialiasing);
    impl->document->setRenderHint(Poppler::Document::TextAntialiasing);
    return std::unique_ptr<PdfDocument>(new PdfDocument(std::move(impl)));
}

int PdfDocument::PageCount() { return impl_->document->numPages(); }

QPageLayout PdfDocument::PageLayout()
{
    // The first page's size in points stands for the document's sheet.
    QSizeF points(595, 842);
    if (const std::unique_ptr<Poppler::Page> page = impl_->document->page(0))
        points = page->pageSizeF();
    // QPageLayout wants the upright size: a page of 842 x 595 points becomes 595 x 842 with
    // Landscape.
    const bool landscape = points.width() > points.height();
    const QSizeF portrait = landscape ? points.transposed() : points;
    return QPageLayout(QPageSize(portrait, QPageSize::Point), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF());
}

void PdfDocument::PaintPage(int pageIndex, QPainter& painter, const QRectF& target)
{
    const std::unique_ptr<Poppler::Page> page = impl_->document->page(pageIndex);
    if (!page || target.isEmpty())
        return;
    const QSizeF points = page->pageSizeF();
    if (points.isEmpty())
        return;
    // Rendered at the target's own pixel density, at most 300 dpi: a
    // printer's resolution would make an image of hundreds of megabytes.
    const QTransform& t = painter.deviceTransform();
    // Length of a horizontal unit step on the device, which also holds under rotation; the lower
    // bound keeps it above zero.
    const double scale = std::max(std::hypot(t.m11(), t.m12()), 1e-6);
    // A page 595 points wide over 1190 device pixels gives 144 dpi.
    const double dpi = std::min(300.0, target.width() * scale / points.width() * 72.0);
    const QImage image = page->renderToImage(dpi, dpi);
    if (!image.isNull())
        painter.drawImage(target, image);
}

}  // namespace platform::report
