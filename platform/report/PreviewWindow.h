#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QSpinBox;
class QToolButton;

namespace platform::report {

class PaginatedDocument;
class ReportViewer;

// The report engine's own preview: a viewer with paging, a page box, a zoom
// list, printing and closing.
class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    explicit PreviewWindow(PaginatedDocument& document, QWidget* parent = nullptr);
    ~PreviewWindow() override;

    // Shows the window maximised and modal.
    int Execute();

    ReportViewer& Viewer() { return *viewer_; }
    QSpinBox& PageBox() { return *pageBox_; }
    QComboBox& ZoomList() { return *zoomList_; }
    QLabel& StatusLabel() { return *status_; }

    // The zoom list's entries, in order.
    static QStringList ZoomEntries();

private:
    void ApplyZoomEntry(int index);
    void GoToTypedPage();
    void PrintReport();

    ReportViewer* viewer_ = nullptr;
    QSpinBox* pageBox_ = nullptr;
    QComboBox* zoomList_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace platform::report
