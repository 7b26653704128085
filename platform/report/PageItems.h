#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

class QPainter;

// What the layout puts on a page: resolved texts, images and shapes with their
// boxes in layout units from the sheet's top left corner.
namespace platform::report {

// Texts that are known only when the whole report has been laid out.
enum class PageField { None, PageNumber, PageCount, PageOfCount };

struct TextItem {
    QString text;
    QFont font;  // pixel size in layout units
    QColor color = Qt::black;
    std::optional<QColor> background;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wordWrap = false;
    bool clip = true;
    // Page fields: the pattern gets the page number as %1 and the page count as %2.
    PageField pageField = PageField::None;
    QString pattern;
    // An auto-sized text takes its natural width, kept at this box's edge by its alignment.
    bool autoSize = false;
    QRectF anchor;
};

struct ImageItem {
    QImage image;
    bool stretch = true;
};

enum class ShapeKind { HorizontalLine, VerticalLine, Rectangle };

struct ShapeItem {
    ShapeKind kind = ShapeKind::HorizontalLine;
    double penWidth = 0;  // layout units; 0 draws no outline
    QColor penColor = Qt::black;
    std::optional<QColor> fill;
};

struct PageItem {
    QRectF rect;
    std::variant<TextItem, ImageItem, ShapeItem> content;
};

struct LaidOutPage {
    std::vector<PageItem> items;
};

// The design font turned into a font sized in layout units.
QFont ToLayoutFont(const QFont& designFont);

// The advance of a one-line text in a font, as QFontMetricsF gives it. The
// same labels come back on every page of a run: their advances are kept.
double TextAdvance(const QFont& font, const QString& text);

// Box of a text: its own box, or its natural width when auto-sized; never
// shorter than the text, so that a text is not cut at the bottom.
QRectF FitText(const TextItem& text, const QRectF& box);

void PaintItems(QPainter& painter, const LaidOutPage& page);

}  // namespace platform::report
