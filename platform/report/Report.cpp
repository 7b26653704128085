/*
 * Lays a report out once and then serves the kept pages to painting, printing and PDF export.
 * Calls that need pages go through EnsurePrepared, which runs the layout when no finished one
 * exists. LayoutRun produces the pages, and PaintPage scales them from layout units to whatever
 * target it is given. Changing the report after the layout has no effect on the kept items until
 * Prepare runs again.
 */
#include "platform/report/Report.h"

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/Units.h"

#include <QPainter>
#include <QBuffer>
#include <QPdfWriter>

namespace platform::report {

namespace {

// Reports are laid out in the metrics of the families their texts name
// (Arial, Times New Roman, Courier New). Where those are not installed,
// fontconfig answers with whatever font it likes best, and a wider one makes
// boxes grow into each other; the metric-compatible Liberation families
// (fonts-liberation2, which the set-up installs) are taken instead.
void PinMetricCompatibleFonts()
{
    // The static initialiser fills Qt's substitution table once per process, however many reports
    // are made.
    static const bool pinned = [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Helvetica"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        return true;
    }();
    (void)pinned;
}

}  // namespace

Report::Report() : font_(QStringLiteral("Arial"), 10) { PinMetricCompatibleFonts(); }

Report::~Report() = default;

// The reference stays good when more groups are added, because the vector holds pointers.
Group& Report::AddGroup(const QString& field)
{
    groups_.push_back(std::make_unique<Group>(field));
    return *groups_.back();
}

void Report::Prepare()
{
    // Cleared first, so a layout that throws leaves no old pages behind and the next call needing
    // pages tries again.
    pages_.clear();
    prepared_ = false;
    // Taken once per layout, so the whole run shares one moment.
    printedAt_ = platform::Clock::Now();
    LayoutRun run(*this);
    try {
        pages_ = run.Run();
    } catch (...) {
        // The number has a meaning only during the layout, so it goes back to 0 on failure as on
        // success.
        currentPage_ = 0;
        throw;
    }
    currentPage_ = 0;
    prepared_ = true;
}

void Report::EnsurePrepared()
{
    if (!prepared_)
        Prepare();
}

int Report::PageCount()
{
    EnsurePrepared();
    return static_cast<int>(pages_.size());
}

QPageLayout Report::PageLayout() { return page_.ToPageLayout(); }

const LaidOutPage& Report::LaidOut(int pageIndex)
{
    EnsurePrepared();
    // The index counts from 0 but the message from 1: index 5 of a five-page report is named page
    // 6.
    if (pageIndex < 0 || pageIndex >= static_cast<int>(pages_.size()))
        throw Exception(QStringLiteral("Page %1 does not exist; the report has %2 pages")
                            .arg(pageIndex + 1)
                            .arg(pages_.size()));
    return pages_[pageIndex];
}

void Report::PaintPage(int pageIndex, QPainter& painter, const QRectF& target)
{
    const LaidOutPage& page = LaidOut(pageIndex);
    const QSizeF sheet = page_.SizeMm() * kUnitsPerMm;
    painter.save();
    painter.translate(target.topLeft());
    // Each axis has its own scale, so the sheet fills the target exactly even when pixel rounding
    // changes its proportions slightly.
    painter.scale(target.width() / sheet.width(), target.height() / sheet.height());
    PaintItems(painter, page);
    painter.restore();
}

int Report::ExportPdf(const QString& path)
{
    EnsurePrepared();
    // Tested before the writer exists, so an empty report leaves a file already at the path alone.
    if (pages_.empty())
        return 0;
    QPdfWriter writer(path);
    PintaPdf(writer, path);
    return static_cast<int>(pages_.size());
}

QByteArray Report::ExportPdf()
{
    EnsurePrepared();
    if (pages_.empty())
        return {};
    QByteArray bytes;
    {
        // The buffer is declared before the writer and so outlives it; both are gone before the
        // bytes are returned.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        PintaPdf(writer, QStringLiteral("(memória)"));
    }
    return bytes;
}

void Report::PintaPdf(QPdfWriter& writer, const QString& path)
{
    // Set before begin, so the first page has the right size and the writer's width and height
    // below measure the whole sheet, as the layout has no margins.
    writer.setPageLayout(page_.ToPageLayout());
    QPainter painter;
    if (!painter.begin(&writer))
        throw Exception(QStringLiteral("Cannot write the PDF file %1").arg(path));
    const QRectF sheet(0, 0, writer.width(), writer.height());
    for (int index = 0; index < static_cast<int>(pages_.size()); ++index) {
        if (index > 0)
            writer.newPage();
        PaintPage(index, painter, sheet);
    }
    // A failure on finishing the file also throws, so ExportPdf does not report pages for it.
    if (!painter.end())
        throw Exception(QStringLiteral("Cannot write the PDF file %1").arg(path));
}

}  // namespace platform::report
