/*
 * Turns the elements of a band into page items that the layout can place. Text elements share one
 * Produce, which takes the string, the page field kind and the pattern from virtual methods of the
 * subclass, then has FitText work out the rectangle. Geometry is held in millimetres and converted
 * by BoxUnits when an element is produced, so a change made between two rows shows from the next
 * printing on. Page numbers and counts leave here with a pattern but no text, and get their text
 * after the layout.
 */
#include "platform/report/ReportElements.h"

#include "platform/report/Units.h"

namespace platform::report {

Element::Element(double left, double top, double width, double height)
    : left_(left), top_(top), width_(width), height_(height) {}

Element::~Element() = default;

void Element::SetGeometryMm(double left, double top, double width, double height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

QRectF Element::BoxUnits() const
{
    return {MmToUnits(left_), MmToUnits(top_), MmToUnits(width_), MmToUnits(height_)};
}

// --- texts ------------------------------------------------------------------

void TextElement::SetTransparent(bool transparent)
{
    // Switching transparency off keeps a background colour that is already set; white is the
    // fallback when there is none.
    if (transparent)
        background_.reset();
    else if (!background_)
        background_ = QColor(Qt::white);
}

QFont TextElement::EffectiveFont(const QFont& base) const
{
    // Unset options let the base font through, so SetBold(false) differs from never calling
    // SetBold: it prints regular even when the report's font is bold.
    QFont font(base);
    if (family_)
        font.setFamily(*family_);
    if (points_)
        font.setPointSizeF(*points_);
    if (bold_)
        font.setBold(*bold_);
    if (italic_)
        font.setItalic(*italic_);
    return font;
}

namespace {
Qt::Alignment ToQt(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Centre: return Qt::AlignHCenter;
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Left: break;
    }
    return Qt::AlignLeft;
}
}  // namespace

std::optional<Element::Output> TextElement::Produce(const ElementContext& context) const
{
    TextItem text;
    text.font = ToLayoutFont(EffectiveFont(context.BaseFont()));
    text.color = colour_;
    text.background = background_;
    text.alignment = ToQt(alignment_);
    // Auto-sizing wins over wrapping and clipping: SetWordWrap(true) has no effect until
    // SetAutoSize(false) is called.
    text.wordWrap = wordWrap_ && !autoSize_;
    text.clip = !autoSize_;
    text.autoSize = autoSize_;
    text.pageField = PageFieldKind();
    text.pattern = PagePattern();
    text.text = Text(context);

    QRectF box = BoxUnits();
    if (alignToBand_) {
        // QRectF::setLeft keeps the right edge and so changes the width, hence the width is set
        // second. In the other order a box at left 20 with a band width of 190 would end up 210
        // wide.
        box.setLeft(0);
        box.setWidth(MmToUnits(context.BandWidthMm()));
    }
    // The unfitted box travels with the text, so that a page field can be fitted again once its
    // real text is known.
    text.anchor = box;
    const QRectF rect = FitText(text, box);
    return Output{PageItem{rect, std::move(text)}, stretch_};
}

Label::Label(const QString& text, double left, double top, double width, double height)
    : TextElement(left, top, width, height), text_(text) {}

QString Label::Text(const ElementContext&) const { return text_; }

DataText::DataText(const QString& field, double left, double top, double width, double height)
    : TextElement(left, top, width, height), field_(field) {}

void DataText::CollectFields(QStringList& fields) const { fields << field_; }

QString DataText::Text(const ElementContext& context) const
{
    return formatter_ ? formatter_(context.FieldValue(field_)) : context.FieldText(field_);
}

SystemData::SystemData(Kind kind, double left, double top, double width, double height)
    : TextElement(left, top, width, height), kind_(kind)
{
    pattern_ = kind == Kind::PageOfCount ? QStringLiteral("%1 de %2") : QStringLiteral("%1");
    switch (kind) {
    case Kind::Date: dateTimeFormat_ = QStringLiteral("dd/MM/yyyy"); break;
    case Kind::Time: dateTimeFormat_ = QStringLiteral("HH:mm:ss"); break;
    default: dateTimeFormat_ = QStringLiteral("dd/MM/yyyy HH:mm:ss"); break;
    }
}

QString SystemData::Text(const ElementContext& context) const
{
    switch (kind_) {
    case Kind::DateTime:
    case Kind::Date:
    case Kind::Time:
        return pattern_.arg(context.PrintedAt().toString(dateTimeFormat_));
    default:
        return {};  // filled in once the page count is known
    }
}

PageField SystemData::PageFieldKind() const
{
    switch (kind_) {
    case Kind::PageNumber: return PageField::PageNumber;
    case Kind::PageCount: return PageField::PageCount;
    case Kind::PageOfCount: return PageField::PageOfCount;
    default: return PageField::None;
    }
}

// --- pictures and shapes ----------------------------------------------------

ImageElement::ImageElement(double left, double top, double width, double height)
    : Element(left, top, width, height) {}

std::optional<Element::Output> ImageElement::Produce(const ElementContext&) const
{
    // A null image yields no item at all, rather than an empty one.
    if (image_.isNull())
        return std::nullopt;
    return Output{PageItem{BoxUnits(), ImageItem{image_, stretch_}}, false};
}

ShapeElement::ShapeElement(ShapeKind kind, double left, double top, double width, double height)
    : Element(left, top, width, height), kind_(kind) {}

std::optional<Element::Output> ShapeElement::Produce(const ElementContext&) const
{
    ShapeItem shape{kind_, MmToUnits(penWidthMm_), penColour_, fill_};
    return Output{PageItem{BoxUnits(), shape}, false};
}

}  // namespace platform::report
