/*
 * Turns laid-out pages into a PDF that names the standard fonts instead of embedding any. Each
 * page is painted with an ordinary QPainter on a Sheet, whose Engine translates the paint calls
 * into PDF operators; Writer then numbers the objects and builds the cross-reference table. The
 * outcome is all or nothing: one thing the Engine cannot express sets a flag that is never
 * cleared, and the caller gets no value. One Engine serves all pages, so fonts gather across them,
 * while contents and bitmaps must be taken after each page.
 */
#include "platform/report/StandardFontsPdf.h"

#include "platform/report/Units.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>

#include <cmath>
#include <map>
#include <memory>

namespace platform::report {

namespace {

// The standard font drawn on the metrics of a resolved family; empty when
// the family has no such counterpart.
QByteArray StandardFont(const QFont& font)
{
    // QFontInfo describes the font Qt really matched, not the one asked for, so a substituted
    // family is judged by the metrics the layout used.
    const QFontInfo info(font);
    const QString family = info.family();
    const bool bold = info.bold();
    const bool italic = info.italic();
    const auto pick = [&](const char* regular, const char* boldName, const char* italicName, const char* both) {
        // Bold with italic is tested first; either test alone would also match it.
        return QByteArray(bold && italic ? both : bold ? boldName : italic ? italicName : regular);
    };
    if (family == QLatin1String("Liberation Sans") || family == QLatin1String("Arial"))
        return pick("Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique");
    if (family == QLatin1String("Liberation Serif") || family == QLatin1String("Times New Roman"))
        return pick("Times-Roman", "Times-Bold", "Times-Italic", "Times-BoldItalic");
    if (family == QLatin1String("Liberation Mono") || family == QLatin1String("Courier New"))
        return pick("Courier", "Courier-Bold", "Courier-Oblique", "Courier-BoldOblique");
    return {};
}

// A character's byte in WinAnsiEncoding (Windows-1252); none outside it.
std::optional<char> WinAnsi(char16_t c)
{
    // In these two ranges the byte equals the code point. Control characters such as a tab fall
    // outside them and outside the table, as does each half of a surrogate pair, so they yield no
    // byte.
    if ((c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    static const std::map<char16_t, unsigned char> kSpecials = {
        {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86},
        {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C},
        {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95},
        {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B},
        {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F},
    };
    const auto it = kSpecials.find(c);
    return it == kSpecials.end() ? std::nullopt : std::optional<char>(static_cast<char>(it->second));
}

// A number as PDF writes it: so many decimals (three for layout units, a
// hundredth of a point), no trailing zeros.
QByteArray Num(double value, int decimals = 3)
{
    const double half = decimals == 3 ? 0.0005 : 0.5 * std::pow(10.0, -decimals);
    // Whole numbers leave here because the loop below would cut 100.000 down to "100." with a bare
    // point. It also turns -0.0002 into 0 rather than a negative zero. 12.5 goes on, becomes
    // "12.500" and ends as "12.5".
    if (std::abs(value - std::round(value)) < half)
        return QByteArray::number(static_cast<qint64>(std::llround(value)));
    QByteArray text = QByteArray::number(value, 'f', decimals);
    while (text.endsWith('0'))
        text.chop(1);
    return text;
}

// Three components from 0 to 1, to be followed by rg or RG. Alpha is not written, so the drawing
// methods refuse colours that are not opaque.
QByteArray Color(const QColor& color)
{
    return Num(color.redF()) + ' ' + Num(color.greenF()) + ' ' + Num(color.blueF());
}

// A one-bit picture as an image object's dictionary entries and its rows,
// most significant bit first; none for any other picture.
struct Bitmap {
    int width, height;
    // True when index 0 is black, which is how DeviceGray reads a 0 bit; otherwise the image
    // object gets a reversed Decode array.
    bool blackIsZero;
    QByteArray bits;
};

std::optional<Bitmap> BitmapOf(const QImage& image)
{
    // Depth 1 with two colours is required, and below the pair must be opaque pure black and pure
    // white in either order. A dark grey in place of black is refused, not rounded.
    if (image.depth() != 1 || image.colorCount() != 2)
        return std::nullopt;
    const QRgb first = image.color(0), second = image.color(1);
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    if ((qAlpha(first) != 255 || qAlpha(second) != 255))
        return std::nullopt;
    const QRgb a = first | 0xFF000000u, b = second | 0xFF000000u;
    if (!((a == black && b == white) || (a == white && b == black)))
        return std::nullopt;
    // Format_Mono puts the leftmost pixel in the highest bit, the order PDF reads; an image stored
    // lowest bit first is reordered here.
    const QImage mono = image.convertToFormat(QImage::Format_Mono);
    Bitmap bitmap{mono.width(), mono.height(), a == black, {}};
    // PDF rows end at a whole byte, while QImage pads its rows to 4 bytes. A width of 10 gives (10
    // + 7) / 8 = 2 bytes to copy from each 4-byte row, so the rows are appended one by one.
    const int bytesPerRow = (mono.width() + 7) / 8;
    bitmap.bits.reserve(bytesPerRow * mono.height());
    for (int y = 0; y < mono.height(); ++y)
        bitmap.bits.append(reinterpret_cast<const char*>(mono.constScanLine(y)), bytesPerRow);
    return bitmap;
}

// Takes what a page is painted with and writes it as PDF content; notes
// anything it cannot write so that the caller uses Qt's writer instead.
class Engine : public QPaintEngine {
public:
    // Claiming all features keeps QPainter from emulating things such as opacity on its own, so
    // they reach this class, which can then refuse them.
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    bool Unsupported() const { return unsupported_; }

    // The contents of the page painted since the last call, and the fonts
    // (resource name, standard font) and bitmaps it shows.
    QByteArray TakeContents() { return std::exchange(contents_, QByteArray()); }
    const std::map<QByteArray, QByteArray>& Fonts() const { return fonts_; }
    std::vector<Bitmap> TakeBitmaps() { return std::exchange(bitmaps_, {}); }

    // Keeps the parts of the painter's state that drawing needs. A setting that cannot be written
    // marks the document unsupported as soon as it is set, even if nothing is drawn under it. The
    // transform has to be stored before the clip is handled, because the clip is mapped through it
    // into sheet units.
    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags flags = state.state();
        if (flags & DirtyPen)
            pen_ = state.pen();
        if (flags & DirtyBrush)
            brush_ = state.brush();
        if (flags & DirtyTransform)
            transform_ = state.transform();
        if ((flags & DirtyCompositionMode) && state.compositionMode() != QPainter::CompositionMode_SourceOver)
            unsupported_ = true;
        if ((flags & DirtyOpacity) && state.opacity() < 1.0)
            unsupported_ = true;
        if ((flags & DirtyBackgroundMode) && state.backgroundMode() != Qt::TransparentMode)
            unsupported_ = true;
        if (flags & DirtyClipEnabled)
            clipEnabled_ = state.isClipEnabled();
        if (flags & (DirtyClipPath | DirtyClipRegion)) {
            std::optional<QRectF> rect;
            if (state.clipOperation() == Qt::NoClip) {
                clip_.reset();
                clipEnabled_ = false;
                return;
            }
            if (flags & DirtyClipPath) {
                rect = RectOf(transform_.map(state.clipPath()));
            } else {
                const QRegion region = state.clipRegion();
                // A region of several rectangles has no single counterpart, so rect stays empty
                // and the clip is refused. An empty region passes as an empty rectangle, under
                // which Clipped writes nothing.
                if (region.rectCount() <= 1)
                    rect = transform_.mapRect(QRectF(region.boundingRect()));
            }
            if (!rect) {
                unsupported_ = true;
                return;
            }
            // Intersecting needs an earlier clip; without one the new rectangle simply becomes the
            // clip.
            clip_ = state.clipOperation() == Qt::IntersectClip && clip_ ? clip_->intersected(*rect) : *rect;
            clipEnabled_ = true;
        }
    }

    // Writes a text run as one PDF string, provided the reader's own font will place it just as Qt
    // did. Render flags such as underline or right-to-left, kerning, translucent pens, and fonts
    // or characters without a counterpart are refused before anything is written.
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        if (!Plain() || item.renderFlags() != QTextItem::RenderFlags()) {
            unsupported_ = true;
            return;
        }
        if (pen_.style() == Qt::NoPen)
            return;
        const QFont font = item.font();
        const QByteArray standard = StandardFontOf(font);
        if (standard.isEmpty() || font.kerning() || pen_.color().alpha() != 255) {
            unsupported_ = true;
            return;
        }
        const QString text = item.text();
        QByteArray bytes;
        bytes.reserve(text.size());
        for (const QChar c : text) {
            const std::optional<char> byte = WinAnsi(c.unicode());
            if (!byte) {
                unsupported_ = true;
                return;
            }
            bytes += *byte;
        }
        // The run is written as one string: Qt must have placed it at the
        // font's own advances (no justification, no kerning).
        if (std::abs(TextAdvance(font, text) - item.width()) > 0.5) {
            unsupported_ = true;
            return;
        }
        // The font size in sheet units: a pixel size already is one, a point size is converted. At
        // 720 units to the inch, 12 points would be 12 * 720 / 72 = 120. Using m11 alone is enough
        // because Plain accepts only equal scales on both axes.
        const double size = (font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * kDpi / kPointsPerInch)
                            * transform_.m11();
        const QPointF at = transform_.map(p);

        QByteArray& name = fonts_[standard];
        // The lookup above has already inserted the entry, so the size counts it and the first
        // font is F1. Entries are never removed, which keeps the names unique across pages.
        if (name.isEmpty())
            name = "F" + QByteArray::number(int(fonts_.size()));
        QByteArray literal = "(";
        for (const char c : bytes) {
            // Parentheses delimit a PDF string and the backslash escapes, so a(b) is written as
            // a\(b\).
            if (c == '(' || c == ')' || c == '\\')
                literal += '\\';
            literal += c;
        }
        literal += ')';
        Clipped([&] {
            // The page's matrix turns the y axis downwards, which would mirror the letters; the -1
            // in the text matrix sets them upright again. Text is filled, so the pen's colour goes
            // out as the fill colour.
            contents_ += Color(pen_.color()) + " rg\nBT /" + name + ' ' + Num(size) + " Tf 1 0 0 -1 " + Num(at.x())
                         + ' ' + Num(at.y()) + " Tm " + literal + " Tj ET\n";
        });
    }

    void drawRects(const QRectF* rects, int count) override
    {
        if (!Plain())
            return;
        const bool fill = brush_.style() == Qt::SolidPattern;
        const bool stroke = pen_.style() == Qt::SolidLine;
        // Only solid, opaque brushes and pens are written, or none at all. A dashed pen or a
        // patterned brush would otherwise come out as something else.
        if ((!fill && brush_.style() != Qt::NoBrush) || (!stroke && pen_.style() != Qt::NoPen)
            || (fill && brush_.color().alpha() != 255) || (stroke && pen_.color().alpha() != 255)) {
            unsupported_ = true;
            return;
        }
        if (!fill && !stroke)
            return;
        for (int i = 0; i < count; ++i) {
            const QRectF r = transform_.mapRect(rects[i]);
            Clipped([&] {
                // Colours and line state are written again for each rectangle, because the Q that
                // closes a clip discards what was set inside it.
                if (fill)
                    contents_ += Color(brush_.color()) + " rg\n";
                if (stroke)
                    contents_ += StrokeState();
                // B fills and strokes, f only fills, S only strokes.
                contents_ += Num(r.x()) + ' ' + Num(r.y()) + ' ' + Num(r.width()) + ' ' + Num(r.height()) + " re "
                             + (fill && stroke ? "B" : fill ? "f" : "S") + '\n';
            });
        }
    }

    void drawLines(const QLineF* lines, int count) override
    {
        if (!Plain())
            return;
        if (pen_.style() == Qt::NoPen)
            return;
        if (pen_.style() != Qt::SolidLine || pen_.color().alpha() != 255) {
            unsupported_ = true;
            return;
        }
        // Each line is a path of its own with its own stroke, so neighbouring lines get caps, not
        // joins.
        for (int i = 0; i < count; ++i) {
            const QLineF l = transform_.map(lines[i]);
            Clipped([&] {
                contents_ += StrokeState() + Num(l.x1()) + ' ' + Num(l.y1()) + " m " + Num(l.x2()) + ' ' + Num(l.y2())
                             + " l S\n";
            });
        }
    }

    void drawImage(const QRectF& r, const QImage& image, const QRectF& source, Qt::ImageConversionFlags) override
    {
        // Only a whole picture is written; drawing a part of one is refused.
        if (!Plain() || source != QRectF(image.rect())) {
            unsupported_ = true;
            return;
        }
        std::optional<Bitmap> bitmap = BitmapOf(image);
        if (!bitmap) {
            unsupported_ = true;
            return;
        }
        const QRectF target = transform_.mapRect(r);
        // The number must equal the bitmap's position in bitmaps_, since StandardFontsPdf rebuilds
        // the names from that index. So the count rises only once the bitmap is accepted, and the
        // bitmap is kept even when the clip hides it.
        const QByteArray name = "Im" + QByteArray::number(imageCount_++);
        bitmaps_.push_back(std::move(*bitmap));
        // The picture's first row is its top: the unit square is flipped back.
        Clipped([&] {
            // PDF draws a picture in a unit square with its top at y = 1. For a target at (100,
            // 50) of 200 by 80 the matrix is 200 0 0 -80 100 130, and the top lands at 130 - 80 =
            // 50.
            contents_ += "q " + Num(target.width()) + " 0 0 " + Num(-target.height()) + ' ' + Num(target.x()) + ' '
                         + Num(target.bottom()) + " cm /" + name + " Do Q\n";
        });
    }

    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override
    {
        drawImage(r, pixmap.toImage(), source, Qt::AutoColor);
    }

    // Paths and polygons have no translation here, so a single one gives up the whole document.
    void drawPath(const QPainterPath&) override { unsupported_ = true; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { unsupported_ = true; }
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override { unsupported_ = true; }

    // The standard counterpart of a font, resolved once for each font.
    QByteArray StandardFontOf(const QFont& font)
    {
        // Resolving a font is repeated work for each text run, so results are kept, including the
        // empty one for a font without a counterpart.
        for (const auto& [known, standard] : standardFonts_)
            if (known == font)
                return standard;
        standardFonts_.emplace_back(font, StandardFont(font));
        return standardFonts_.back().second;
    }

    // Names of the bitmaps of each page start again with the page.
    void NewPage() { imageCount_ = 0; }

private:
    // Sheet units per inch, the resolution against which point sizes are converted.
    static constexpr double kDpi = kUnitsPerMm * kMmPerInch;

    // Only moves and scales that keep the axes, as a report paints.
    bool Plain()
    {
        // Rotation, shear and projection have a higher type than TxScale; the other tests refuse
        // mirroring and unequal scales, so one factor can serve font sizes and line widths.
        if (transform_.type() > QTransform::TxScale || transform_.m11() <= 0
            || std::abs(transform_.m11() - transform_.m22()) > 1e-9) {
            unsupported_ = true;
            return false;
        }
        // Once something was unsupported this stays false, so the drawing methods write nothing
        // more for a result that will be dropped.
        return !unsupported_;
    }

    static std::optional<QRectF> RectOf(const QPainterPath& path)
    {
        const QRectF box = path.boundingRect();
        // A closed rectangle path has five elements: the start, three corners and the start again.
        // Each must lie on a vertical and on a horizontal edge of the bounding box, that is, on a
        // corner.
        if (path.elementCount() != 5)
            return std::nullopt;
        for (int i = 0; i < 5; ++i) {
            const QPointF point = path.elementAt(i);
            const bool onX = std::abs(point.x() - box.left()) < 1e-6 || std::abs(point.x() - box.right()) < 1e-6;
            const bool onY = std::abs(point.y() - box.top()) < 1e-6 || std::abs(point.y() - box.bottom()) < 1e-6;
            if (!onX || !onY)
                return std::nullopt;
        }
        return box;
    }

    QByteArray StrokeState() const
    {
        // A cosmetic pen keeps its width whatever the scale: at scale 3, a width of 2 stays 2,
        // while an ordinary pen gets 6. Width 0 is PDF's thinnest line the device can draw.
        const double width = pen_.widthF() == 0 ? 0 : pen_.isCosmetic() ? pen_.widthF() : pen_.widthF() * transform_.m11();
        const int cap = pen_.capStyle() == Qt::RoundCap ? 1 : pen_.capStyle() == Qt::SquareCap ? 2 : 0;
        const int join = pen_.joinStyle() == Qt::RoundJoin ? 1 : pen_.joinStyle() == Qt::BevelJoin ? 2 : 0;
        return Color(pen_.color()) + " RG " + Num(width) + " w " + QByteArray::number(cap) + " J "
               + QByteArray::number(join) + " j\n";
    }

    template <class Draw>
    void Clipped(Draw draw)
    {
        // Runs the drawing between q and Q so that the clip ends with it; PDF can only narrow a
        // clip, never widen it, other than by restoring the state. An empty clip hides everything,
        // so nothing is written.
        if (!clipEnabled_ || !clip_) {
            draw();
            return;
        }
        if (clip_->isEmpty())
            return;
        contents_ += "q " + Num(clip_->x()) + ' ' + Num(clip_->y()) + ' ' + Num(clip_->width()) + ' '
                     + Num(clip_->height()) + " re W n\n";
        draw();
        contents_ += "Q\n";
    }

    QPen pen_;
    QBrush brush_;
    QTransform transform_;
    bool clipEnabled_ = false;
    // In sheet units, already mapped. It is kept apart from clipEnabled_ so that clipping can be
    // switched off and on again without losing the rectangle.
    std::optional<QRectF> clip_;
    bool unsupported_ = false;
    QByteArray contents_;
    // Lasts for the whole document, unlike contents_ and bitmaps_, which are emptied after each
    // page.
    std::map<QByteArray, QByteArray> fonts_;  // standard font -> resource name
    std::vector<std::pair<QFont, QByteArray>> standardFonts_;
    std::vector<Bitmap> bitmaps_;
    int imageCount_ = 0;
};

// A sheet in layout units: what the engine paints on.
class Sheet : public QPaintDevice {
public:
    explicit Sheet(const QSizeF& units) : size_(units.toSize()) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    Engine& PdfEngine() { return engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        // Qt sizes fonts given in points by this resolution, so one device pixel is one layout
        // unit.
        constexpr int dpi = int(kUnitsPerMm * kMmPerInch);
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            return int(UnitsToMm(size_.width()));
        case PdmHeightMM:
            return int(UnitsToMm(size_.height()));
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dpi;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt asks for the ratio multiplied by a fixed factor, so the factor alone stands for
            // 1.
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize size_;
    // Mutable because paintEngine is const but must hand out an engine that can be changed.
    mutable Engine engine_;
};

// The file's objects, written one after another with their places noted.
class Writer {
public:
    // The second line is a comment of bytes above 127, which marks the file as binary for programs
    // that transfer it.
    Writer() { out_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"; }

    // Gives out a number before the object is written, so that objects can refer to later ones.
    // Numbers start at 1, and each must be passed to Object before Finish, or its table entry
    // keeps offset 0.
    int Reserve()
    {
        offsets_.push_back(0);
        return int(offsets_.size());
    }
    void Object(int number, const QByteArray& body)
    {
        offsets_[size_t(number - 1)] = out_.size();
        out_ += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
    }
    void Stream(int number, const QByteArray& dictionary, const QByteArray& data)
    {
        // Length counts the data alone, without the line break before endstream.
        Object(number, "<< " + dictionary + " /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data
                           + "\nendstream");
    }
    QByteArray Finish(int catalog)
    {
        const qsizetype xref = out_.size();
        out_ += "xref\n0 " + QByteArray::number(qsizetype(offsets_.size()) + 1) + "\n0000000000 65535 f \n";
        // Entries must be exactly 20 bytes, including the space before the line break. An object
        // right after the 15-byte header gets "0000000015 00000 n ". Entry 0, written above, is
        // the head of the free list, hence the count plus one.
        for (const qsizetype offset : offsets_)
            out_ += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
        out_ += "trailer\n<< /Size " + QByteArray::number(qsizetype(offsets_.size()) + 1) + " /Root "
                + QByteArray::number(catalog) + " 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
        return out_;
    }

private:
    QByteArray out_;
    std::vector<qsizetype> offsets_;
};

QByteArray Deflated(const QByteArray& data)
{
    // qCompress writes the length in front of the zlib stream. A page's
    // drawing is short and repetitive: the fastest level packs it nearly as
    // close.
    return qCompress(data, 1).mid(4);
}

}  // namespace

// Returns the finished file, or no value when there are no pages, painting cannot begin or a page
// holds something the Engine refuses. All pages are painted before the first object is written, so
// a refusal costs no file building and the font list is complete by then.
std::optional<QByteArray> StandardFontsPdf(const std::vector<const LaidOutPage*>& pages, const QSizeF& sheetUnits,
                                           const QPageLayout& layout)
{
    if (pages.empty())
        return std::nullopt;
    Sheet sheet(sheetUnits);
    Engine& engine = sheet.PdfEngine();
    struct Page {
        QByteArray contents;
        std::vector<Bitmap> bitmaps;
    };
    std::vector<Page> painted;
    for (const LaidOutPage* page : pages) {
        engine.NewPage();
        QPainter painter;
        if (!painter.begin(&sheet))
            return std::nullopt;
        PaintItems(painter, *page);
        // Ends painting before the page's results are taken, so that they belong to a finished
        // page.
        painter.end();
        if (engine.Unsupported())
            return std::nullopt;
        painted.push_back({engine.TakeContents(), engine.TakeBitmaps()});
    }

    const QRectF media = layout.fullRectPoints();
    // One scale serves both axes. For a sheet 2970 units high on 842 points it is 0.283501684, so
    // y = 0 lands at 842 and y = 2970 at 0. It needs nine decimals because an error of 0.0005
    // would grow to about 1.5 points over that height.
    const double scale = media.height() / sheetUnits.height();
    // Layout units from the top left corner, as the pages were laid out.
    const QByteArray toUnits = Num(scale, 9) + " 0 0 " + Num(-scale, 9) + " 0 " + Num(media.height()) + " cm\n";

    Writer writer;
    // The catalog and the page tree are numbered first and written last: each page names its
    // parent, but the list of pages is known only after the loop.
    const int catalog = writer.Reserve();
    const int pagesNode = writer.Reserve();
    QByteArray fontResources;
    for (const auto& [standard, name] : engine.Fonts()) {
        const int font = writer.Reserve();
        writer.Object(font, "<< /Type /Font /Subtype /Type1 /BaseFont /" + standard + " /Encoding /WinAnsiEncoding >>");
        // Every page gets this same list, since font names hold for the whole document, even if it
        // uses only some of them.
        fontResources += '/' + name + ' ' + QByteArray::number(font) + " 0 R ";
    }
    QByteArray kids;
    for (const Page& page : painted) {
        const int pageObject = writer.Reserve();
        const int contents = writer.Reserve();
        QByteArray images;
        for (size_t i = 0; i < page.bitmaps.size(); ++i) {
            const Bitmap& b = page.bitmaps[i];
            const int image = writer.Reserve();
            writer.Stream(image,
                          "/Type /XObject /Subtype /Image /Width " + QByteArray::number(b.width) + " /Height "
                              + QByteArray::number(b.height) + " /ColorSpace /DeviceGray /BitsPerComponent 1"
                              + (b.blackIsZero ? "" : " /Decode [1 0]") + " /Filter /FlateDecode",
                          Deflated(b.bits));
            // The index gives the same name that drawImage wrote into this page's contents,
            // starting again at Im0 on each page.
            images += "/Im" + QByteArray::number(qsizetype(i)) + ' ' + QByteArray::number(image) + " 0 R ";
        }
        // The matrix comes first in the stream, so that everything the Engine wrote in layout
        // units is scaled and flipped by it.
        writer.Stream(contents, "/Filter /FlateDecode", Deflated(toUnits + page.contents));
        writer.Object(pageObject, "<< /Type /Page /Parent " + QByteArray::number(pagesNode) + " 0 R /MediaBox [0 0 "
                                      + Num(media.width()) + ' ' + Num(media.height()) + "] /Resources << /Font << "
                                      + fontResources + ">> /XObject << " + images + ">> >> /Contents "
                                      + QByteArray::number(contents) + " 0 R >>");
        kids += QByteArray::number(pageObject) + " 0 R ";
    }
    writer.Object(pagesNode, "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(qsizetype(painted.size()))
                                 + " >>");
    writer.Object(catalog, "<< /Type /Catalog /Pages " + QByteArray::number(pagesNode) + " 0 R >>");
    return writer.Finish(catalog);
}

}  // namespace platform::report
