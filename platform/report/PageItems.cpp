/*
 * Measures and paints the items of a laid-out report page. ToLayoutFont turns a design font into
 * one sized in layout units, FitText finds the room a text needs, and PaintItems draws the
 * finished items with the same kind of Qt text rules. Nothing here scales the painter, so the
 * caller must set it up for the units of the item rectangles.
 */
#include "platform/report/PageItems.h"

#include "platform/report/Units.h"

#include <QFontMetricsF>
#include <QPainter>

#include <QHash>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::report {

QFont ToLayoutFont(const QFont& designFont)
{
    QFont font(designFont);
    // A font sized in pixels reports a point size of -1 and is taken as 10 points. The pixel size
    // is a whole number and kept at 1 or more, since Qt refuses zero.
    const double points = designFont.pointSizeF() > 0 ? designFont.pointSizeF() : 10.0;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(MmToUnits(PointsToMm(points))))));
    // Unhinted metrics scale linearly, so the layout looks the same on every device.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Gives a text's width on one line, measured once for each font and text and then remembered. The
// store belongs to the thread, so it needs no lock.
double TextAdvance(const QFont& font, const QString& text)
{
    // A report uses a few fonts: they are told apart by comparing them (size,
    // weight, kerning, hinting and the rest), cheaper than building their keys.
    thread_local std::vector<std::pair<QFont, QHash<QString, double>>> byFont;
    // The texts of each page's own values pile up in a long run: the store
    // starts afresh now and then.
    thread_local int kept = 0;
    // Emptied before the lookup, never after it, because the reference to the font's entry must
    // stay valid until the new width is stored.
    if (kept > 50000 || byFont.size() > 64) {
        byFont.clear();
        kept = 0;
    }
    auto font_ = std::find_if(byFont.begin(), byFont.end(), [&](const auto& entry) {
        return entry.first == font && entry.first.kerning() == font.kerning()
               && entry.first.hintingPreference() == font.hintingPreference();
    });
    if (font_ == byFont.end())
        font_ = byFont.insert(byFont.end(), {font, {}});
    QHash<QString, double>& advances = font_->second;
    const auto it = advances.constFind(text);
    if (it != advances.constEnd())
        return *it;
    const double advance = QFontMetricsF(font).horizontalAdvance(text);
    advances.insert(text, advance);
    ++kept;
    return advance;
}

namespace {

// Finds the size a text takes: wrapped at the given width, with its own line breaks, or on one
// line. The bounds of 1e9 stand for no limit, so only wrapWidth holds the text in.
QSizeF NaturalSize(const TextItem& text, double wrapWidth)
{
    const QFontMetricsF metrics(text.font);
    if (text.wordWrap && wrapWidth > 0) {
        const QRectF bound(0, 0, wrapWidth, 1e9);
        return metrics.boundingRect(bound, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text.text).size();
    }
    if (text.text.contains(QLatin1Char('\n')))
        return metrics.boundingRect(QRectF(0, 0, 1e9, 1e9), Qt::AlignLeft | Qt::AlignTop, text.text).size();
    return {TextAdvance(text.font, text.text), metrics.height()};
}

}  // namespace

QRectF FitText(const TextItem& text, const QRectF& box)
{
    QRectF fitted(box);
    // The box takes the text's own width, unwrapped, and keeps the edge its alignment names: for a
    // box from 100 to 200 and a text 60 wide, right gives 140 to 200, centred 120 to 180,
    // otherwise 100 to 160. The height only grows.
    if (text.autoSize) {
        const QSizeF natural = NaturalSize(text, 0);
        fitted.setWidth(natural.width());
        if (text.alignment & Qt::AlignRight)
            fitted.moveRight(box.right());
        else if (text.alignment & Qt::AlignHCenter)
            fitted.moveLeft(box.center().x() - natural.width() / 2);
        fitted.setHeight(std::max(box.height(), natural.height()));
        return fitted;
    }
    // Here the width is fixed, and a text that needs more height makes the box taller.
    fitted.setHeight(std::max(box.height(), NaturalSize(text, box.width()).height()));
    return fitted;
}

namespace {

void PaintText(QPainter& painter, const QRectF& rect, const TextItem& text)
{
    if (text.background)
        painter.fillRect(rect, *text.background);
    painter.setFont(text.font);
    painter.setPen(text.color);
    int flags = static_cast<int>(text.alignment) | Qt::AlignTop;
    if (text.wordWrap)
        flags |= Qt::TextWordWrap;
    if (!text.clip)
        flags |= Qt::TextDontClip;
    painter.drawText(rect, flags, text.text);
}

void PaintImage(QPainter& painter, const QRectF& rect, const ImageItem& image)
{
    if (image.image.isNull())
        return;
    if (image.stretch) {
        painter.drawImage(rect, image.image);
        return;
    }
    // Without stretching, the picture keeps its proportions and is centred: 400 by 200 in a square
    // of 100 is drawn 100 by 50, with 25 free above and below.
    QSizeF size = QSizeF(image.image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), size);
    target.moveCenter(rect.center());
    painter.drawImage(target, image.image);
}

void PaintShape(QPainter& painter, const QRectF& rect, const ShapeItem& shape)
{
    // A Qt pen of width 0 still draws a thin line, so no width means no pen at all. Flat caps keep
    // lines from reaching past the rectangle.
    if (shape.penWidth > 0)
        painter.setPen(QPen(shape.penColor, shape.penWidth, Qt::SolidLine, Qt::FlatCap));
    else
        painter.setPen(Qt::NoPen);
    switch (shape.kind) {
    case ShapeKind::HorizontalLine:
        painter.drawLine(QLineF(rect.left(), rect.center().y(), rect.right(), rect.center().y()));
        break;
    case ShapeKind::VerticalLine:
        painter.drawLine(QLineF(rect.center().x(), rect.top(), rect.center().x(), rect.bottom()));
        break;
    case ShapeKind::Rectangle:
        painter.setBrush(shape.fill ? QBrush(*shape.fill) : QBrush(Qt::NoBrush));
        painter.drawRect(rect);
        // The painter is shared by all items, so the fill is not left behind for the next one.
        painter.setBrush(Qt::NoBrush);
        break;
    }
}

}  // namespace

// Draws in list order, so a later item covers an earlier one where they overlap. The pen and font
// set last stay on the painter.
void PaintItems(QPainter& painter, const LaidOutPage& page)
{
    for (const PageItem& item : page.items) {
        std::visit(
            [&](const auto& content) {
                using T = std::decay_t<decltype(content)>;
                if constexpr (std::is_same_v<T, TextItem>)
                    PaintText(painter, item.rect, content);
                else if constexpr (std::is_same_v<T, ImageItem>)
                    PaintImage(painter, item.rect, content);
                else
                    PaintShape(painter, item.rect, content);
            },
            item.content);
    }
}

}  // namespace platform::report
