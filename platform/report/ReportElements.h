#pragma once

#include "platform/report/PageItems.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

namespace platform::report {

// What an element sees while a band is laid out.
class ElementContext {
public:
    virtual ~ElementContext() = default;
    virtual QString FieldText(const QString& field) const = 0;
    virtual QVariant FieldValue(const QString& field) const = 0;
    virtual const QFont& BaseFont() const = 0;
    virtual const QDateTime& PrintedAt() const = 0;
    virtual double BandWidthMm() const = 0;
};

// Something printed on a band. Geometry in millimetres from the band's top
// left corner.
class Element {
public:
    virtual ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    double LeftMm() const { return left_; }
    double TopMm() const { return top_; }
    double WidthMm() const { return width_; }
    double HeightMm() const { return height_; }
    double RightMm() const { return left_ + width_; }
    void SetLeftMm(double left) { left_ = left; }
    void SetTopMm(double top) { top_ = top; }
    void SetWidthMm(double width) { width_ = width; }
    void SetHeightMm(double height) { height_ = height; }
    void SetGeometryMm(double left, double top, double width, double height);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    struct Output {
        PageItem item;  // in layout units from the band's top left
        bool growsBand = false;
    };
    // Nothing when the element draws nothing.
    virtual std::optional<Output> Produce(const ElementContext& context) const = 0;
    // Fields the element reads from the current row.
    virtual void CollectFields(QStringList& /*fields*/) const {}

protected:
    Element(double left, double top, double width, double height);
    QRectF BoxUnits() const;

private:
    double left_;
    double top_;
    double width_;
    double height_;
    bool enabled_ = true;
};

enum class Alignment { Left, Centre, Right };

// Common settings of everything that prints a text.
class TextElement : public Element {
public:
    Alignment TextAlignment() const { return alignment_; }
    void SetAlignment(Alignment alignment) { alignment_ = alignment; }
    // Aligns within the whole band width instead of the element's own box.
    void SetAlignToBand(bool alignToBand) { alignToBand_ = alignToBand; }
    // Auto-sized texts (the default) take their text's width and keep the box
    // edge their alignment names (left, right, or the centre); otherwise the
    // box is fixed and the text is cut at its sides.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }
    void SetWordWrap(bool wordWrap) { wordWrap_ = wordWrap; }
    // Grows downwards with its text, and the band grows with it.
    void SetStretch(bool stretch) { stretch_ = stretch; }
    bool Transparent() const { return !background_.has_value(); }
    void SetTransparent(bool transparent);
    void SetBackground(const QColor& colour) { background_ = colour; }
    void SetColor(const QColor& colour) { colour_ = colour; }

    // Font settings not made here come from the report's font.
    void SetFontFamily(const QString& family) { family_ = family; }
    void SetFontSize(double points) { points_ = points; }
    void SetBold(bool bold) { bold_ = bold; }
    void SetItalic(bool italic) { italic_ = italic; }
    QFont EffectiveFont(const QFont& base) const;

    std::optional<Output> Produce(const ElementContext& context) const override;

protected:
    using Element::Element;
    virtual QString Text(const ElementContext& context) const = 0;
    // Page fields are filled in after the layout; see SystemData.
    virtual PageField PageFieldKind() const { return PageField::None; }
    virtual QString PagePattern() const { return {}; }

private:
    Alignment alignment_ = Alignment::Left;
    bool alignToBand_ = false;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    bool stretch_ = false;
    std::optional<QColor> background_;
    QColor colour_ = Qt::black;
    std::optional<QString> family_;
    std::optional<double> points_;
    std::optional<bool> bold_;
    std::optional<bool> italic_;
};

// A fixed text, which event handlers may change between rows.
class Label : public TextElement {
public:
    Label(const QString& text, double left, double top, double width = 0, double height = 0);
    const QString& Caption() const { return text_; }
    void SetCaption(const QString& text) { text_ = text; }

protected:
    QString Text(const ElementContext& context) const override;

private:
    QString text_;
};

// The current row's value of a field.
class DataText : public TextElement {
public:
    using Formatter = std::function<QString(const QVariant& value)>;

    DataText(const QString& field, double left, double top, double width = 0, double height = 0);
    const QString& Field() const { return field_; }
    // Without a formatter the field's display text is printed.
    void SetFormatter(Formatter formatter) { formatter_ = std::move(formatter); }
    void CollectFields(QStringList& fields) const override;

protected:
    QString Text(const ElementContext& context) const override;

private:
    QString field_;
    Formatter formatter_;
};

// Date and time of printing, page number and page count.
class SystemData : public TextElement {
public:
    enum class Kind { DateTime, Date, Time, PageNumber, PageCount, PageOfCount };

    SystemData(Kind kind, double left, double top, double width = 0, double height = 0);
    Kind DataKind() const { return kind_; }
    // %1 is the value (the page number for PageOfCount, with %2 the count).
    void SetPattern(const QString& pattern) { pattern_ = pattern; }
    // QDateTime format of the date and time kinds.
    void SetDateTimeFormat(const QString& format) { dateTimeFormat_ = format; }

protected:
    QString Text(const ElementContext& context) const override;
    PageField PageFieldKind() const override;
    QString PagePattern() const override { return pattern_; }

private:
    Kind kind_;
    QString pattern_;
    QString dateTimeFormat_;
};

class ImageElement : public Element {
public:
    ImageElement(double left, double top, double width, double height);
    const QImage& Image() const { return image_; }
    void SetImage(const QImage& image) { image_ = image; }
    // Stretched (the default) fills the box; otherwise the picture keeps its proportions.
    void SetStretch(bool stretch) { stretch_ = stretch; }

    std::optional<Output> Produce(const ElementContext& context) const override;

private:
    QImage image_;
    bool stretch_ = true;
};

// Lines are drawn through the middle of their box.
class ShapeElement : public Element {
public:
    ShapeElement(ShapeKind kind, double left, double top, double width, double height);
    void SetPenWidthMm(double width) { penWidthMm_ = width; }
    void SetPenColor(const QColor& colour) { penColour_ = colour; }
    void SetFill(const QColor& colour) { fill_ = colour; }

    std::optional<Output> Produce(const ElementContext& context) const override;

private:
    ShapeKind kind_;
    double penWidthMm_ = 0.25;
    QColor penColour_ = Qt::black;
    std::optional<QColor> fill_;
};

}  // namespace platform::report
