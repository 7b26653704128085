/*
 * Groups runs of grid columns under captions and paints the captions as a row above the titles.
 * GridBands stores each run as a first index and a count, and shows or hides its columns through
 * GridColumns. BandedHeader only refers to the bands, so they must outlive it; for each section it
 * lets Qt paint the title and asks BandOfColumn what belongs above.
 */
#include "platform/ui/data/GridBands.h"

#include "platform/ui/data/GridColumns.h"

#include <QPainter>
#include <QStyleOptionHeader>

#include <algorithm>

namespace platform::ui {

int GridBands::Add(const QString& caption, int firstColumn, int count)
{
    // Clamping the start does not shorten the run: first -2 with count 3 covers columns 0 to 2.
    // The end is not checked against the column count.
    bands_.push_back({caption, std::max(0, firstColumn), std::max(0, count), true});
    return Count() - 1;
}

void GridBands::Clear()
{
    // Columns hidden through a band stay hidden; only the bands are forgotten.
    bands_.clear();
}

const GridBands::Band* GridBands::Find(int band) const
{
    return band >= 0 && band < Count() ? &bands_[size_t(band)] : nullptr;
}

QString GridBands::Caption(int band) const
{
    const Band* b = Find(band);
    return b ? b->caption : QString();
}

bool GridBands::Visible(int band) const
{
    const Band* b = Find(band);
    return b && b->visible;
}

void GridBands::SetVisible(int band, bool visible)
{
    if (band < 0 || band >= Count())
        return;
    Band& b = bands_[size_t(band)];
    b.visible = visible;
    // The second bound matters because indexing GridColumns past its end throws.
    for (int c = b.first; c < b.first + b.count && c < columns_.Count(); ++c)
        columns_[c]->SetVisible(visible);
}

int GridBands::FirstColumn(int band) const
{
    const Band* b = Find(band);
    return b ? b->first : -1;
}

int GridBands::LastColumn(int band) const
{
    const Band* b = Find(band);
    // An empty run ends before it starts (first 4, count 0 gives 3), so loops from first to last
    // do nothing.
    return b ? b->first + b->count - 1 : -1;
}

int GridBands::BandOfColumn(int column) const
{
    // Where bands overlap, the one added first wins.
    for (int i = 0; i < Count(); ++i)
        if (column >= bands_[size_t(i)].first && column < bands_[size_t(i)].first + bands_[size_t(i)].count)
            return i;
    return -1;
}

BandedHeader::BandedHeader(const GridBands& bands, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), bands_(bands)
{
}

int BandedHeader::TitleHeight() const
{
    // The base class is named on purpose: this class's own sizeHint doubles the height when there
    // are bands.
    return QHeaderView::sizeHint().height();
}

QSize BandedHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    if (bands_.Count() > 0)
        size.setHeight(size.height() * 2);
    return size;
}

QRect BandedHeader::BandRect(int band) const
{
    if (!bands_.Visible(band))
        return {};
    int left = -1;
    int right = -1;
    for (int c = bands_.FirstColumn(band); c <= bands_.LastColumn(band) && c < count(); ++c) {
        if (isSectionHidden(c) || sectionSize(c) <= 0)
            continue;
        const int x = sectionViewportPosition(c);
        left = left < 0 ? x : std::min(left, x);
        right = std::max(right, x + sectionSize(c));
    }
    if (left < 0)
        return {};
    return QRect(left, 0, right - left, height() - TitleHeight());
}

void BandedHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const int band = bands_.BandOfColumn(logicalIndex);
    if (bands_.Count() == 0) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    // Titles keep their height at the bottom and the bands get the rest: a header 48 high with
    // titles of 24 gives 24.
    const int top = height() - TitleHeight();
    QHeaderView::paintSection(painter, QRect(rect.left(), top, rect.width(), rect.height() - top), logicalIndex);
    // The band cell is drawn whole from each of its sections: the painter is
    // not clipped to the section, so every one draws the same.
    QStyleOptionHeader option;
    initStyleOption(&option);
    // A column under no band gets an empty cell of its own width, so the upper row has no gap.
    option.rect = band >= 0 ? BandRect(band) : QRect(rect.left(), 0, rect.width(), top);
    option.section = logicalIndex;
    option.text = band >= 0 ? bands_.Caption(band) : QString();
    option.textAlignment = Qt::AlignCenter;
    option.position = QStyleOptionHeader::Middle;
    painter->save();
    // The clip keeps the band cell out of the title row, and save and restore keep it from
    // affecting later painting.
    painter->setClipRect(QRect(0, 0, width(), top));
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
}

}  // namespace platform::ui
