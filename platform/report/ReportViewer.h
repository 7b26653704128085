#pragma once

#include <QImage>
#include <QScrollArea>
#include <QString>

class QPrinter;

namespace platform::report {

class PaginatedDocument;

// Shows one page of a document at a time, on a grey background, with page
// navigation, zoom and scrolling. Pages are numbered from 1.
class ReportViewer : public QScrollArea {
    Q_OBJECT
public:
    enum class ZoomMode { PageWidth, WholePage, Percentage };

    explicit ReportViewer(QWidget* parent = nullptr);
    ~ReportViewer() override;

    // Not owned; null shows nothing.
    void SetDocument(PaginatedDocument* document);
    PaginatedDocument* Document() const { return document_; }

    int PageCount() const { return pageCount_; }
    int CurrentPage() const { return currentPage_; }
    void GoToPage(int page);  // kept within the first and the last page
    void FirstPage();
    void PriorPage();
    void NextPage();
    void LastPage();

    ZoomMode Zoom() const { return zoomMode_; }
    void SetZoomMode(ZoomMode mode);
    void SetZoomPercent(int percent);  // 100 is the sheet's real size on the screen
    // The zoom in effect, in percent of the real size (whatever the mode).
    double EffectiveZoomPercent() const;
    // Size of the page on the screen, in pixels.
    QSize PageSizePixels() const;

    QString StatusText() const { return status_; }

    // Scrolling; a step is a fixed number of pixels.
    void ScrollSteps(int horizontal, int vertical);
    // Ten steps up, or from the top of the page to the bottom of the previous one.
    void PageUp();
    // Ten steps down, or from the bottom of the page to the top of the next one.
    void PageDown();
    void ScrollToTop();
    void ScrollToBottom();

    // Asks for the printer and the pages, then prints; false when cancelled.
    bool PrintWithDialog();
    void Print(QPrinter& printer);

    static constexpr int kScrollStep = 20;

signals:
    void PageChanged(int page);
    void StatusChanged(const QString& status);
    void ZoomChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class PageWidget;

    double PixelsPerMm() const;
    double RealSizePixelsPerMm() const;
    void UpdatePageSize();
    void SetStatus(const QString& status);
    void UpdateStatus();

    PaginatedDocument* document_ = nullptr;
    PageWidget* page_ = nullptr;
    int pageCount_ = 0;
    int currentPage_ = 0;
    ZoomMode zoomMode_ = ZoomMode::PageWidth;
    int zoomPercent_ = 100;
    QString status_;
};

}  // namespace platform::report
