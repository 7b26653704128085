#pragma once

#include "platform/report/PageItems.h"
#include "platform/report/PageSetup.h"
#include "platform/report/PaginatedDocument.h"
#include "platform/report/ReportBand.h"
#include "platform/report/ReportDataSource.h"

#include <QByteArray>
#include <QDateTime>
#include <QFont>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QPdfWriter;

namespace platform::report {

// A banded report: page header, title (first page), column header, then per
// row of the data source its group headers, the detail band and its group
// footers, the summary after the last row, and the page footer at the bottom
// of each page. Without a data source the detail band prints once.
//
// The layout runs once (Prepare, or the first call that needs pages); the
// event handlers run during it, so they see each row in turn. Group footers
// and the summary print the data texts of the group's last row, while their
// handlers already find the data source on the following row (or at its end).
class Report : public PaginatedDocument {
public:
    Report();
    ~Report() override;
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    PageSetup& Page() { return page_; }
    const PageSetup& Page() const { return page_; }

    // Font of every text that does not set its own (default Arial 10).
    const QFont& Font() const { return font_; }
    void SetFont(const QFont& font) { font_ = font; }
    void SetFontSize(double points) { font_.setPointSizeF(points); }

    // Not owned; must outlive the layout.
    void SetDataSource(ReportDataSource* source) { source_ = source; }
    ReportDataSource* DataSource() const { return source_; }

    // With no rows the report has no pages unless this is set.
    bool PrintIfEmpty() const { return printIfEmpty_; }
    void SetPrintIfEmpty(bool print) { printIfEmpty_ = print; }

    // Runs before the layout starts (before the data source is rewound);
    // clearing the flag leaves the report without pages.
    void SetBeforePrint(Band::BeforePrintHandler handler) { beforePrint_ = std::move(handler); }
    const Band::BeforePrintHandler& BeforePrint() const { return beforePrint_; }

    Band& PageHeader() { return pageHeader_; }
    Band& Title() { return title_; }
    Band& ColumnHeader() { return columnHeader_; }
    Band& Detail() { return detail_; }
    Band& Summary() { return summary_; }
    Band& PageFooter() { return pageFooter_; }
    // Groups nest in the order they are added (the first is the outermost).
    Group& AddGroup(const QString& field);
    const std::vector<std::unique_ptr<Group>>& Groups() const { return groups_; }

    // Page being laid out (1-based), for event handlers. A band's handler runs
    // before the band is measured, so a band that then does not fit moves to
    // the next page after its handler saw the previous page's number.
    int CurrentPageNumber() const { return currentPage_; }
    // Moment of printing shown by the date and time elements.
    const QDateTime& PrintedAt() const { return printedAt_; }

    // Lays the report out again from the data source's first row.
    void Prepare();
    bool Prepared() const { return prepared_; }

    int PageCount() override;
    QPageLayout PageLayout() override;
    void PaintPage(int pageIndex, QPainter& painter, const QRectF& target) override;
    const LaidOutPage& LaidOut(int pageIndex);

    // Writes the pages to a PDF file (real text) and returns how many; with no
    // pages nothing is written and the result is 0.
    int ExportPdf(const QString& path);
    // The same PDF made in memory, never on disk; empty with no pages.
    QByteArray ExportPdf();

private:
    // The pages in standard fonts, when they can be written so (StandardFontsPdf.h).
    std::optional<QByteArray> StandardFontsPdfBytes();
    friend class LayoutRun;

    void EnsurePrepared();
    void PintaPdf(QPdfWriter& writer, const QString& path);

    PageSetup page_;
    QFont font_;
    ReportDataSource* source_ = nullptr;
    bool printIfEmpty_ = false;
    Band::BeforePrintHandler beforePrint_;
    Band pageHeader_;
    Band title_;
    Band columnHeader_;
    Band detail_;
    Band summary_;
    Band pageFooter_;
    std::vector<std::unique_ptr<Group>> groups_;

    bool prepared_ = false;
    int currentPage_ = 0;
    QDateTime printedAt_;
    std::vector<LaidOutPage> pages_;
};

}  // namespace platform::report
