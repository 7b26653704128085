/*
 * Lays a report out by walking its rows once and stacking bands downwards from the top margin,
 * with cursor_ marking where the next band goes. Elements read field values back through the
 * ElementContext methods, which look at whatever row row_ points to, so Run moves row_ between the
 * previous and the current row before it prints footers and headers. Bands are produced relative
 * to their own top left corner and shifted onto the page afterwards, which lets Flow decide on a
 * page break once the final height is known. Page numbers are filled in at the very end, when the
 * number of pages is fixed.
 */
#include "platform/report/ReportLayout.h"

#include "platform/core/Exceptions.h"
#include "platform/report/Report.h"
#include "platform/report/Units.h"

#include <optional>

namespace platform::report {

LayoutRun::LayoutRun(Report& report) : report_(report) {}

const QFont& LayoutRun::BaseFont() const { return report_.font_; }

const QDateTime& LayoutRun::PrintedAt() const { return report_.printedAt_; }

double LayoutRun::BandWidthMm() const { return report_.page_.BandWidthMm(); }

int LayoutRun::Slot(const QString& field) const
{
    // The key must be lowered just as BindFields does it. An element that first names a field
    // after binding, for example one added by a band's handler, ends in this exception.
    const auto found = slots_.constFind(field.toLower());
    if (found == slots_.constEnd())
        throw Exception(QStringLiteral("Field '%1' was not bound when the report started").arg(field));
    return found.value();
}

QString LayoutRun::FieldText(const QString& field) const
{
    // The slot is looked up before the row is tested, so an unbound name throws even while there
    // is no row. With an empty row the size test fails and the text is blank.
    const int slot = Slot(field);
    return row_ && slot < static_cast<int>(row_->texts.size()) ? row_->texts[slot] : QString();
}

QVariant LayoutRun::FieldValue(const QString& field) const
{
    const int slot = Slot(field);
    return row_ && slot < static_cast<int>(row_->values.size()) ? row_->values[slot] : QVariant();
}

// Only the fields that some element or group reads are copied from each row.
void LayoutRun::BindFields()
{
    QStringList names;
    // Disabled elements are collected as well, because a handler may enable them while rows are
    // already being printed.
    auto collect = [&](Band& band) {
        for (const auto& element : band.Elements())
            element->CollectFields(names);
    };
    collect(report_.pageHeader_);
    collect(report_.title_);
    collect(report_.columnHeader_);
    collect(report_.detail_);
    collect(report_.summary_);
    collect(report_.pageFooter_);
    for (const auto& group : report_.groups_) {
        names << group->Field();
        collect(group->Header());
        collect(group->Footer());
    }

    const ReportDataSource* source = report_.source_;
    for (const QString& name : names) {
        const QString key = name.toLower();
        // Names that differ only in case share one slot, so "Total" and "total" are copied once
        // per row.
        if (slots_.contains(key))
            continue;
        // Without a data source the index is -1 for any name, so a report that has groups or field
        // texts needs one.
        const int field = source ? source->FieldIndex(name) : -1;
        if (field < 0)
            throw Exception(QStringLiteral("Campo '%1' não encontrado.").arg(name));
        slots_.insert(key, static_cast<int>(sourceFields_.size()));
        sourceFields_.push_back(field);
    }
}

LayoutRun::RowValues LayoutRun::ReadRow() const
{
    RowValues row;
    row.texts.reserve(sourceFields_.size());
    row.values.reserve(sourceFields_.size());
    for (int field : sourceFields_) {
        row.texts.push_back(report_.source_->DisplayText(field));
        row.values.push_back(report_.source_->Value(field));
    }
    return row;
}

// --- bands and pages --------------------------------------------------------

bool LayoutRun::Produce(const Band& band, std::vector<PageItem>& items, double& height)
{
    items.clear();
    if (!band.TakesRoom())
        return false;
    bool print = true;
    // The handler runs before the height and the elements are read, so its changes take effect in
    // this very printing.
    if (band.BeforePrint())
        band.BeforePrint()(print);
    if (!print)
        return false;

    height = MmToUnits(band.HeightMm());
    // The background takes the first place in the list, ahead of the elements; its rectangle is
    // set at the end because stretching elements may still raise the height.
    if (band.Background())
        items.push_back(PageItem{QRectF(), ShapeItem{ShapeKind::Rectangle, 0, Qt::black, band.Background()}});
    for (const auto& element : band.Elements()) {
        if (!element->Enabled())
            continue;
        auto out = element->Produce(*this);
        if (!out)
            continue;
        // The bottom is measured from the band's top: an element at 5 whose text grew to 12 needs
        // a band of 17.
        if (out->growsBand)
            height = std::max(height, out->item.rect.bottom());
        items.push_back(std::move(out->item));
    }
    if (band.Background())
        items.front().rect = QRectF(0, 0, MmToUnits(BandWidthMm()), height);
    return true;
}

void LayoutRun::PutAt(std::vector<PageItem>& items, double top)
{
    auto& page = pages_.back().items;
    for (PageItem& item : items) {
        // The anchor has to move along with the rectangle, since ResolvePageFields later fits page
        // fields to the anchor in page coordinates.
        item.rect.translate(left_, top);
        if (auto* text = std::get_if<TextItem>(&item.content))
            text->anchor.translate(left_, top);
        page.push_back(std::move(item));
    }
    items.clear();
}

void LayoutRun::PlaceFixed(const Band& band)
{
    // There is no fit test here because StartPage calls this method; breaking the page at this
    // point would start another page from within StartPage.
    std::vector<PageItem> items;
    double height = 0;
    if (!Produce(band, items, height))
        return;
    PutAt(items, cursor_);
    cursor_ += height;
}

// A band that does not fit below the last one goes to a new page; one taller
// than a whole page is printed anyway, cut at the page footer.
void LayoutRun::Flow(const Band& band)
{
    std::vector<PageItem> items;
    double height = 0;
    if (!Produce(band, items, height))
        return;
    // With a flow bottom of 280, a cursor at 270 and a height of 15, 285 passes the limit and the
    // band moves on. The second test stops a band taller than the page from leaving an empty page
    // behind.
    if (cursor_ + height > flowBottom_ && cursor_ > bodyTop_) {
        FinishPage(false);
        StartPage();
    }
    PutAt(items, cursor_);
    cursor_ += height;
}

void LayoutRun::StartPage()
{
    pages_.emplace_back();
    // Set before the headers are produced, so that their handlers already see the new page's
    // number.
    report_.currentPage_ = static_cast<int>(pages_.size());
    cursor_ = MmToUnits(report_.page_.MarginsMm().top());
    const Band& footer = report_.pageFooter_;
    // On a 297 mm sheet with a 10 mm bottom margin and an 8 mm footer, rows may flow down to 279
    // mm. The room is kept on the last page too, even if the footer is not printed there.
    flowBottom_ = bottom_ - (footer.TakesRoom() ? MmToUnits(footer.HeightMm()) : 0);

    const bool firstPage = pages_.size() == 1;
    if (!firstPage || report_.pageHeader_.PrintOnFirstPage())
        PlaceFixed(report_.pageHeader_);
    if (firstPage)
        PlaceFixed(report_.title_);
    PlaceFixed(report_.columnHeader_);
    bodyTop_ = cursor_;
}

void LayoutRun::FinishPage(bool lastPage)
{
    const Band& footer = report_.pageFooter_;
    if (lastPage && !footer.PrintOnLastPage())
        return;
    std::vector<PageItem> items;
    double height = 0;
    // The footer is placed upwards from the bottom margin and goes to pages_.back(), so this must
    // run before StartPage adds the next page.
    if (Produce(footer, items, height))
        PutAt(items, bottom_ - height);
}

void LayoutRun::ResolvePageFields()
{
    const QString count = QString::number(pages_.size());
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        const QString number = QString::number(index + 1);
        for (PageItem& item : pages_[index].items) {
            auto* text = std::get_if<TextItem>(&item.content);
            if (!text || text->pageField == PageField::None)
                continue;
            switch (text->pageField) {
            case PageField::PageNumber: text->text = text->pattern.arg(number); break;
            case PageField::PageCount: text->text = text->pattern.arg(count); break;
            // The two-argument form of arg replaces both places in one pass: page 2 of 7 with "%1
            // de %2" gives "2 de 7".
            case PageField::PageOfCount: text->text = text->pattern.arg(number, count); break;
            case PageField::None: break;
            }
            // The first fitting was done with an empty text, so the rectangle is worked out again
            // from the anchor.
            item.rect = FitText(*text, text->anchor);
        }
    }
}

// --- the run ----------------------------------------------------------------

std::vector<LaidOutPage> LayoutRun::Run()
{
    bool print = true;
    if (report_.beforePrint_)
        report_.beforePrint_(print);
    if (!print)
        return {};

    // Handlers may have reopened or replaced the data source.
    ReportDataSource* source = report_.source_;
    if (source)
        source->Rewind();
    if (source && source->Eof() && !report_.printIfEmpty_)
        return {};
    // Binding follows the report's handler, so elements added there are bound too.
    BindFields();

    const QSizeF sheet = report_.page_.SizeMm();
    left_ = MmToUnits(report_.page_.MarginsMm().left());
    pageHeight_ = MmToUnits(sheet.height());
    bottom_ = pageHeight_ - MmToUnits(report_.page_.MarginsMm().bottom());

    // The first page's headers and title are placed before a row is read; with this empty row
    // their field texts come out blank.
    const RowValues noRow;
    row_ = &noRow;
    // The last row stays current for the summary band and the last page's
    // footer, so it lives as long as the run.
    std::optional<RowValues> previous;
    StartPage();
    if (!source) {
        Flow(report_.detail_);
    } else {
        const auto& groups = report_.groups_;
        const int levels = static_cast<int>(groups.size());
        std::vector<int> groupSlots;
        for (const auto& group : groups)
            groupSlots.push_back(Slot(group->Field()));

        while (!source->Eof()) {
            RowValues current = ReadRow();
            // For the first row this stays 0, which opens all groups without closing any.
            int changed = 0;  // outermost group whose value changed
            if (previous) {
                changed = levels;
                // With groups country and city, a new city alone gives level 1 and reopens just
                // the city group. A new country gives level 0 and reopens both, even if the city's
                // name is the same.
                for (int level = 0; level < levels; ++level) {
                    if (previous->texts[groupSlots[level]] != current.texts[groupSlots[level]]) {
                        changed = level;
                        break;
                    }
                }
                // Footers belong to the rows just finished, so they print with the previous row's
                // values, innermost group first.
                row_ = &*previous;
                for (int level = levels - 1; level >= changed; --level)
                    Flow(groups[level]->Footer());
            }
            row_ = &current;
            // A page that has nothing below its headers yet is used as it is, which avoids a blank
            // page.
            if (previous && changed < levels && cursor_ > bodyTop_) {
                bool newPage = false;
                for (int level = changed; level < levels; ++level)
                    newPage = newPage || groups[level]->NewPage();
                if (newPage) {
                    FinishPage(false);
                    StartPage();
                }
            }
            for (int level = changed; level < levels; ++level)
                Flow(groups[level]->Header());
            Flow(report_.detail_);
            previous = std::move(current);
            // The move emptied current, which also dies at the end of this pass, so row_ must
            // point to the kept copy.
            row_ = &*previous;
            source->Next();
        }
        if (previous) {
            row_ = &*previous;
            for (int level = levels - 1; level >= 0; --level)
                Flow(groups[level]->Footer());
        }
    }
    Flow(report_.summary_);
    FinishPage(true);
    // This has to wait for the last footer, which may hold page fields itself.
    ResolvePageFields();
    // The rows it could point to are locals of this method.
    row_ = nullptr;
    return std::move(pages_);
}

}  // namespace platform::report
