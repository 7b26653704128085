/*
 * Shows one page of a laid-out document in a child widget that has the sheet's size at the current
 * zoom, inside a scroll area. SetDocument reads the page count and starts at page 1; page changes
 * go through GoToPage, and zoom changes end in UpdatePageSize, which resizes the child and drops
 * its cached picture. The drawing itself waits until Qt asks the child to paint. The page count is
 * a snapshot, so after a new layout SetDocument must be called again for navigation and status to
 * follow it.
 */
#include "platform/report/ReportViewer.h"

#include "platform/report/PaginatedDocument.h"
#include "platform/report/Units.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>

#include <cmath>

namespace platform::report {

namespace {
constexpr int kGap = 10;  // grey border around the page, in pixels
}

// The current page, drawn at the viewer's zoom and kept as an image until the
// page or the zoom changes.
class ReportViewer::PageWidget : public QWidget {
public:
    explicit PageWidget(ReportViewer& viewer) : QWidget(nullptr), viewer_(viewer) {}

    void Invalidate()
    {
        cache_ = QImage();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        PaginatedDocument* document = viewer_.Document();
        // The document may have been laid out again with fewer pages.
        if (!document || viewer_.CurrentPage() < 1 || viewer_.CurrentPage() > document->PageCount())
            return;
        // The size is the cache's key: a null image is 0 by 0, so Invalidate forces a redraw, and
        // so does a resized widget. Turning the page leaves the size alone, which is why GoToPage
        // has to call Invalidate itself.
        if (cache_.size() != size()) {
            cache_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
            cache_.fill(Qt::white);
            QPainter pagePainter(&cache_);
            pagePainter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                                       QPainter::SmoothPixmapTransform);
            // Pages count from 1 in the viewer, while PaintPage gets an index from 0.
            document->PaintPage(viewer_.CurrentPage() - 1, pagePainter, QRectF(QPointF(0, 0), QSizeF(size())));
        }
        painter.drawImage(0, 0, cache_);
    }

private:
    ReportViewer& viewer_;
    QImage cache_;
};

ReportViewer::ReportViewer(QWidget* parent) : QScrollArea(parent)
{
    QPalette grey = viewport()->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    viewport()->setPalette(grey);
    viewport()->setAutoFillBackground(true);
    setAlignment(Qt::AlignCenter);
    setWidgetResizable(false);
    page_ = new PageWidget(*this);
    page_->setAttribute(Qt::WA_OpaquePaintEvent);
    // The scroll area becomes the widget's parent here and deletes it; page_ is a plain pointer
    // that owns nothing.
    setWidget(page_);
    UpdateStatus();
}

ReportViewer::~ReportViewer() = default;

void ReportViewer::SetDocument(PaginatedDocument* document)
{
    document_ = document;
    pageCount_ = document_ ? document_->PageCount() : 0;
    // Page 0 means there is nothing to show, and paintEvent draws nothing for it.
    currentPage_ = pageCount_ > 0 ? 1 : 0;
    UpdatePageSize();
    ScrollToTop();
    UpdateStatus();
    emit PageChanged(currentPage_);
}

// --- pages ------------------------------------------------------------------

void ReportViewer::GoToPage(int page)
{
    if (pageCount_ == 0)
        return;
    // std::clamp needs a count of at least 1, hence the return above. With 5 pages, 0 becomes 1
    // and 9 becomes 5, so NextPage on the last page ends at the next test without a signal.
    page = std::clamp(page, 1, pageCount_);
    if (page == currentPage_)
        return;
    currentPage_ = page;
    page_->Invalidate();
    UpdateStatus();
    emit PageChanged(currentPage_);
}

void ReportViewer::FirstPage()
{
    GoToPage(1);
    ScrollToTop();
}

void ReportViewer::PriorPage()
{
    GoToPage(currentPage_ - 1);
    ScrollToTop();
}

void ReportViewer::NextPage()
{
    GoToPage(currentPage_ + 1);
    ScrollToTop();
}

void ReportViewer::LastPage()
{
    GoToPage(pageCount_);
    ScrollToTop();
}

// --- zoom -------------------------------------------------------------------

void ReportViewer::SetZoomMode(ZoomMode mode)
{
    zoomMode_ = mode;
    UpdatePageSize();
    emit ZoomChanged();
}

void ReportViewer::SetZoomPercent(int percent)
{
    // Keeps the scale above zero; there is no upper limit. SetZoomMode then resizes the page and
    // emits ZoomChanged.
    zoomPercent_ = std::max(1, percent);
    SetZoomMode(ZoomMode::Percentage);
}

double ReportViewer::RealSizePixelsPerMm() const { return logicalDpiX() / kMmPerInch; }

double ReportViewer::PixelsPerMm() const
{
    if (!document_)
        return RealSizePixelsPerMm();
    const QSizeF sheet = document_->PageLayout().fullRect(QPageLayout::Millimeter).size();
    // The maximum viewport size leaves scroll bars out of account, so a bar that appears or goes
    // does not change the zoom and set off another resize.
    const QSize room = maximumViewportSize() - QSize(2 * kGap, 2 * kGap);
    switch (zoomMode_) {
    case ZoomMode::PageWidth: {
        // The page is usually taller than the view, so leave room for the scroll bar.
        const int width = room.width() - verticalScrollBar()->sizeHint().width();
        // With 830 pixels of viewport and a 20-pixel bar, an A4 sheet gets (830 - 20 - 20) / 210,
        // about 3.76 pixels per mm.
        return std::max(1, width) / sheet.width();
    }
    case ZoomMode::WholePage:
        // The smaller ratio lets both sides fit; the floor keeps the scale positive when the view
        // is smaller than its borders.
        return std::max(0.1, std::min(room.width() / sheet.width(), room.height() / sheet.height()));
    case ZoomMode::Percentage:
        break;
    }
    return RealSizePixelsPerMm() * zoomPercent_ / 100.0;
}

double ReportViewer::EffectiveZoomPercent() const { return PixelsPerMm() / RealSizePixelsPerMm() * 100.0; }

QSize ReportViewer::PageSizePixels() const { return page_->size(); }

void ReportViewer::UpdatePageSize()
{
    QSize size(0, 0);
    if (document_ && pageCount_ > 0) {
        const QSizeF sheet = document_->PageLayout().fullRect(QPageLayout::Millimeter).size();
        const double scale = PixelsPerMm();
        // At 96 dpi and 50 percent, 210 mm come to 396.85 and round to 397 pixels.
        size = QSize(static_cast<int>(std::lround(sheet.width() * scale)),
                     static_cast<int>(std::lround(sheet.height() * scale)));
    }
    if (size != page_->size())
        page_->resize(size);
    // Needed even at an unchanged size: another document on the same sheet would otherwise keep
    // the old picture.
    page_->Invalidate();
}

void ReportViewer::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // A percentage does not depend on the view's size, so the cached picture stays valid.
    if (zoomMode_ != ZoomMode::Percentage)
        UpdatePageSize();
}

// --- scrolling --------------------------------------------------------------

void ReportViewer::ScrollSteps(int horizontal, int vertical)
{
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + horizontal * kScrollStep);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + vertical * kScrollStep);
}

void ReportViewer::PageUp()
{
    QScrollBar* bar = verticalScrollBar();
    // A page that fits the view has equal minimum and maximum, so the page turns at once.
    // Otherwise the bar moves 10 steps of 20 pixels, and Qt stops it at the end of its range.
    if (bar->value() > bar->minimum()) {
        ScrollSteps(0, -10);
    } else if (currentPage_ > 1) {
        GoToPage(currentPage_ - 1);
        ScrollToBottom();
    }
}

void ReportViewer::PageDown()
{
    QScrollBar* bar = verticalScrollBar();
    if (bar->value() < bar->maximum()) {
        ScrollSteps(0, 10);
    } else if (currentPage_ < pageCount_) {
        GoToPage(currentPage_ + 1);
        ScrollToTop();
    }
}

void ReportViewer::ScrollToTop() { verticalScrollBar()->setValue(verticalScrollBar()->minimum()); }

void ReportViewer::ScrollToBottom() { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); }

// --- status and printing ----------------------------------------------------

void ReportViewer::SetStatus(const QString& status)
{
    if (status == status_)
        return;
    status_ = status;
    emit StatusChanged(status_);
}

void ReportViewer::UpdateStatus()
{
    if (pageCount_ == 0)
        SetStatus(QStringLiteral("Nenhuma página"));
    else
        SetStatus(QStringLiteral("Página %1 de %2").arg(currentPage_).arg(pageCount_));
}

void ReportViewer::Print(QPrinter& printer)
{
    if (!document_)
        return;
    SetStatus(QStringLiteral("Imprimindo..."));
    try {
        document_->Print(printer);
    } catch (...) {
        // The status must not stay at printing when the document throws; the caller still gets the
        // exception.
        UpdateStatus();
        throw;
    }
    UpdateStatus();
}

bool ReportViewer::PrintWithDialog()
{
    if (!document_ || pageCount_ == 0)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(document_->PageLayout());
    // Preselects the whole document; the range chosen in the dialog travels to Print inside the
    // printer.
    printer.setFromTo(1, pageCount_);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, pageCount_);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Print(printer);
    return true;
}

}  // namespace platform::report
