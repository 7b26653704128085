/*
 * Stores report templates as XML and builds printable reports from them. FromXml and ToXml convert
 * between the text and a TemplateSpec by way of shared name tables, and a text that breaks the
 * format's rules ends in the TemplateError thrown by Refuse. TemplateReport then fills the bands
 * of a report from the spec and gives it a PipelineSet, which joins several data sources into one
 * whose fields are named "pipeline.field". The detail band's pipeline drives the rows, while the
 * others stay on the row they stand at. Fields of the driving pipeline go through the layout's row
 * copies; fields of the others are read straight from their source by LiveField.
 */
#include "platform/report/ReportTemplate.h"

#include <QImage>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <array>
#include <utility>

namespace platform::report::tmpl {

namespace {

const QString kRoot = QStringLiteral("report-template");
constexpr int kVersion = 1;

// The same table serves reading and writing, so a name changed here makes templates saved earlier
// unreadable.
constexpr std::array<std::pair<BandKind, const char*>, 6> kBandNames{{
    {BandKind::PageHeader, "page-header"},
    {BandKind::Title, "title"},
    {BandKind::ColumnHeader, "column-header"},
    {BandKind::Detail, "detail"},
    {BandKind::Summary, "summary"},
    {BandKind::PageFooter, "page-footer"},
}};
// A kind needs its entry here: without one WriteElement would start no element, and its closing
// call would end the band instead.
constexpr std::array<std::pair<ElementKind, const char*>, 5> kElementNames{{
    {ElementKind::Text, "text"},
    {ElementKind::Field, "field"},
    {ElementKind::Image, "image"},
    {ElementKind::Line, "line"},
    {ElementKind::Box, "box"},
}};

[[noreturn]] void Refuse(const QString& why)
{
    // Callers count on this not returning; ReadNumber, for one, would otherwise go on to hand back
    // the rejected value.
    throw TemplateError(QStringLiteral("O texto informado não é um modelo de relatório válido: %1").arg(why));
}

// The result does not depend on the system's locale: 12.5 is written as "12.5", which is the form
// ReadNumber accepts.
QString Number(double value) { return QString::number(value, 'g', 10); }

double ReadNumber(const QXmlStreamAttributes& attributes, const char* name, double fallback)
{
    const QStringView text = attributes.value(QLatin1String(name));
    // A missing attribute and an empty one are treated alike. Both limits of the range below are
    // allowed, so 0 and 10000 pass, while "-1" and "12,5" are refused.
    if (text.isEmpty())
        return fallback;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || value < 0 || value > 10000)
        Refuse(QStringLiteral("o atributo \"%1\" tem o valor \"%2\", que não é uma medida em milímetros.")
                   .arg(QLatin1String(name), text.toString()));
    return value;
}

QString AlignmentName(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Centre: return QStringLiteral("centre");
    case Alignment::Right: return QStringLiteral("right");
    case Alignment::Left: break;
    }
    return QStringLiteral("left");
}

Alignment ReadAlignment(QStringView text)
{
    if (text == QLatin1String("centre"))
        return Alignment::Centre;
    if (text == QLatin1String("right"))
        return Alignment::Right;
    // An unknown alignment falls back to left without an error, unlike an unknown band or element
    // name.
    return Alignment::Left;
}

ElementSpec ReadElement(QXmlStreamReader& xml, ElementKind kind)
{
    // Taken before the content is read, because readElementText moves the reader past the start
    // tag that holds the attributes.
    const QXmlStreamAttributes a = xml.attributes();
    ElementSpec e;
    e.kind = kind;
    e.left = ReadNumber(a, "left", 0);
    e.top = ReadNumber(a, "top", 0);
    e.width = ReadNumber(a, "width", 0);
    e.height = ReadNumber(a, "height", 0);
    e.pipeline = a.value(QLatin1String("pipeline")).toString();
    e.field = a.value(QLatin1String("name")).toString();
    e.format = a.value(QLatin1String("format")).toString();
    e.alignment = ReadAlignment(a.value(QLatin1String("align")));
    e.fontSize = ReadNumber(a, "font-size", 0);
    e.bold = a.value(QLatin1String("bold")) == QLatin1String("true");
    e.penWidth = ReadNumber(a, "pen", 0.25);
    // This leaves the reader on the element's end tag, where the loop in ReadBand has to continue.
    // A nested element raises a reader error, which FromXml reports after its loop.
    const QString content = xml.readElementText();
    if (kind == ElementKind::Text)
        e.text = content;
    // By default fromBase64 skips characters outside its alphabet, so line breaks in the content
    // do not matter.
    if (kind == ElementKind::Image)
        e.image = QByteArray::fromBase64(content.toLatin1());
    // Only fields need a name; for other kinds a missing one simply stays empty.
    if (kind == ElementKind::Field && e.field.isEmpty())
        Refuse(QStringLiteral("um campo não diz o nome do campo que imprime."));
    return e;
}

BandSpec ReadBand(QXmlStreamReader& xml)
{
    const QXmlStreamAttributes a = xml.attributes();
    BandSpec band;
    const QString kind = a.value(QLatin1String("kind")).toString();
    bool known = false;
    for (const auto& [k, name] : kBandNames)
        if (kind == QLatin1String(name)) {
            band.kind = k;
            known = true;
        }
    if (!known)
        Refuse(QStringLiteral("a banda \"%1\" não é conhecida.").arg(kind));
    band.height = ReadNumber(a, "height", 0);
    band.pipeline = a.value(QLatin1String("pipeline")).toString();
    // The loop ends at the band's end tag, but also on malformed XML; the error check at the end
    // of FromXml tells the two apart.
    while (xml.readNextStartElement()) {
        bool element = false;
        for (const auto& [k, name] : kElementNames)
            if (xml.name() == QLatin1String(name)) {
                band.elements.push_back(ReadElement(xml, k));
                element = true;
                break;
            }
        if (!element)
            Refuse(QStringLiteral("o elemento \"%1\" não é conhecido.").arg(xml.name().toString()));
    }
    return band;
}

void WriteElement(QXmlStreamWriter& xml, const ElementSpec& e)
{
    for (const auto& [k, name] : kElementNames)
        if (k == e.kind)
            xml.writeStartElement(QLatin1String(name));
    xml.writeAttribute(QStringLiteral("left"), Number(e.left));
    xml.writeAttribute(QStringLiteral("top"), Number(e.top));
    xml.writeAttribute(QStringLiteral("width"), Number(e.width));
    xml.writeAttribute(QStringLiteral("height"), Number(e.height));
    // Attributes that a kind does not use are left out, and the fallbacks in ReadElement fill the
    // gap when the text is read back: pen 0.25, font size 0, not bold, aligned left.
    if (e.kind == ElementKind::Line || e.kind == ElementKind::Box) {
        xml.writeAttribute(QStringLiteral("pen"), Number(e.penWidth));
    } else if (e.kind == ElementKind::Text || e.kind == ElementKind::Field) {
        xml.writeAttribute(QStringLiteral("align"), AlignmentName(e.alignment));
        // A size of 0 stands for the report's own font size and is not written.
        if (e.fontSize > 0)
            xml.writeAttribute(QStringLiteral("font-size"), Number(e.fontSize));
        if (e.bold)
            xml.writeAttribute(QStringLiteral("bold"), QStringLiteral("true"));
    }
    if (e.kind == ElementKind::Field) {
        // An empty pipeline means the band's own, so leaving the attribute out keeps that link
        // when the template is read again.
        if (!e.pipeline.isEmpty())
            xml.writeAttribute(QStringLiteral("pipeline"), e.pipeline);
        xml.writeAttribute(QStringLiteral("name"), e.field);
        if (!e.format.isEmpty())
            xml.writeAttribute(QStringLiteral("format"), e.format);
    }
    if (e.kind == ElementKind::Text)
        xml.writeCharacters(e.text);
    if (e.kind == ElementKind::Image)
        xml.writeCharacters(QString::fromLatin1(e.image.toBase64()));
    xml.writeEndElement();
}

QString FieldKey(const QString& pipeline, const QString& field) { return pipeline + QLatin1Char('.') + field; }

}  // namespace

BandSpec* TemplateSpec::Band(BandKind kind)
{
    // Returns null when the template has no band of this kind, which FromXml uses to detect
    // duplicates.
    for (BandSpec& band : bands)
        if (band.kind == kind)
            return &band;
    return nullptr;
}

QString BandKindName(BandKind kind)
{
    for (const auto& [k, name] : kBandNames)
        if (k == kind)
            return QLatin1String(name);
    // A kind that is not in the table gives an empty name, which ReadBand would refuse.
    return {};
}

QByteArray ToXml(const TemplateSpec& spec)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(kRoot);
    xml.writeAttribute(QStringLiteral("version"), QString::number(kVersion));
    xml.writeStartElement(QStringLiteral("page"));
    xml.writeAttribute(QStringLiteral("width"), Number(spec.widthMm));
    xml.writeAttribute(QStringLiteral("height"), Number(spec.heightMm));
    xml.writeAttribute(QStringLiteral("margin-left"), Number(spec.marginsMm.left()));
    xml.writeAttribute(QStringLiteral("margin-top"), Number(spec.marginsMm.top()));
    xml.writeAttribute(QStringLiteral("margin-right"), Number(spec.marginsMm.right()));
    xml.writeAttribute(QStringLiteral("margin-bottom"), Number(spec.marginsMm.bottom()));
    xml.writeEndElement();
    for (const BandSpec& band : spec.bands) {
        xml.writeStartElement(QStringLiteral("band"));
        xml.writeAttribute(QStringLiteral("kind"), BandKindName(band.kind));
        xml.writeAttribute(QStringLiteral("height"), Number(band.height));
        if (!band.pipeline.isEmpty())
            xml.writeAttribute(QStringLiteral("pipeline"), band.pipeline);
        for (const ElementSpec& e : band.elements)
            WriteElement(xml, e);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

TemplateSpec FromXml(const QByteArray& text)
{
    QXmlStreamReader xml(text);
    // Fails for empty input as well as for text without any element.
    if (!xml.readNextStartElement())
        Refuse(QStringLiteral("não é um texto XML."));
    if (xml.name() != kRoot)
        Refuse(QStringLiteral("o elemento principal é \"%1\", e não \"%2\".").arg(xml.name().toString(), kRoot));
    // The version is compared as text, so "1" passes while "01" and "1.0" are refused.
    if (xml.attributes().value(QLatin1String("version")) != QString::number(kVersion))
        Refuse(QStringLiteral("a versão do formato não é %1.").arg(kVersion));
    TemplateSpec spec;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("page")) {
            const QXmlStreamAttributes a = xml.attributes();
            // The fallbacks describe an A4 sheet with 10 mm margins. They apply to attributes
            // missing from a page element; without such an element the spec keeps its initial
            // values.
            spec.widthMm = ReadNumber(a, "width", 210);
            spec.heightMm = ReadNumber(a, "height", 297);
            spec.marginsMm = QMarginsF(ReadNumber(a, "margin-left", 10), ReadNumber(a, "margin-top", 10),
                                       ReadNumber(a, "margin-right", 10), ReadNumber(a, "margin-bottom", 10));
            // ReadNumber accepts 0, which is fine for a margin but not for a sheet, hence the
            // extra test.
            if (spec.widthMm <= 0 || spec.heightMm <= 0)
                Refuse(QStringLiteral("a página não tem tamanho."));
            // Moves on to the page's end tag. Without it the next readNextStartElement would stop
            // at that tag and return false, and the bands after the page would be dropped without
            // an error.
            xml.skipCurrentElement();
        } else if (xml.name() == QLatin1String("band")) {
            BandSpec band = ReadBand(xml);
            // TemplateReport maps a kind to one band of the report, so the elements of a second
            // band of that kind would land on top of the first one's.
            if (spec.Band(band.kind))
                Refuse(QStringLiteral("a banda \"%1\" aparece duas vezes.").arg(BandKindName(band.kind)));
            spec.bands.push_back(std::move(band));
        } else {
            Refuse(QStringLiteral("o elemento \"%1\" não é conhecido.").arg(xml.name().toString()));
        }
    }
    // A text that is cut short just ends the loops above, so this check is what keeps half a
    // template from being accepted.
    if (xml.hasError())
        Refuse(QStringLiteral("o XML está incompleto ou mal formado (linha %1).").arg(xml.lineNumber()));
    return spec;
}

QStringList FieldsUsed(const TemplateSpec& spec)
{
    QStringList fields;
    for (const BandSpec& band : spec.bands)
        for (const ElementSpec& e : band.elements)
            if (e.kind == ElementKind::Field) {
                // The element's pipeline goes before the band's. In a band on "orders", field
                // "total" gives "orders.total"; with its own pipeline "customer", field "name"
                // gives "customer.name". Keys appear once, in order of first use.
                const QString key = FieldKey(e.pipeline.isEmpty() ? band.pipeline : e.pipeline, e.field);
                if (!fields.contains(key))
                    fields << key;
            }
    return fields;
}

// A field of a pipeline other than the detail band's: read at that pipeline's
// current row when it prints, so that headers show it on the first page too.
class LiveField final : public TextElement {
public:
    // The source is held by reference and must outlive the report. The element does not override
    // CollectFields, so the layout neither binds this field nor copies it with the rows.
    LiveField(ReportDataSource& source, int index, FieldFormatter formatter, QString format, const ElementSpec& e)
        : TextElement(e.left, e.top, e.width, e.height), source_(source), index_(index),
          formatter_(std::move(formatter)), format_(std::move(format))
    {
    }

protected:
    QString Text(const ElementContext&) const override
    {
        // A negative index, meaning the source has no such field, prints blank, and so does a
        // source with no current row.
        if (index_ < 0 || source_.Eof())
            return {};
        // The formatter needs a format to work with; without one the source's own display text is
        // printed.
        if (formatter_ && !format_.isEmpty())
            return formatter_(source_.Value(index_), format_);
        return source_.DisplayText(index_);
    }

private:
    ReportDataSource& source_;
    int index_;
    FieldFormatter formatter_;
    QString format_;
};

// The pipelines seen as one data source: fields are "pipeline.field"; the
// rows are those of the detail band's pipeline (one row when it has none).
class TemplateReport::PipelineSet final : public ReportDataSource {
public:
    // The main source must also be among the pipelines, since Rewind goes through that list alone.
    // QHash has no fixed order, so field indexes may differ between runs and are to be looked up
    // by name.
    PipelineSet(const QHash<QString, ReportDataSource*>& pipelines, ReportDataSource* main) : main_(main)
    {
        for (auto it = pipelines.begin(); it != pipelines.end(); ++it) {
            // A pipeline registered without a source adds no fields.
            if (!it.value())
                continue;
            for (int f = 0; f < it.value()->FieldCount(); ++f)
                fields_.push_back({FieldKey(it.key(), it.value()->FieldName(f)), it.value(), f});
            sources_.push_back(it.value());
        }
    }

    void Rewind() override
    {
        // All sources go back to their first row, but Next moves just the main one, so the others
        // stay there unless something outside moves them.
        for (ReportDataSource* source : sources_)
            source->Rewind();
        singleDone_ = false;
    }
    // Without a main source this reports exactly one row: false after Rewind, true after the first
    // Next.
    bool Eof() const override { return main_ ? main_->Eof() : singleDone_; }
    void Next() override
    {
        if (main_)
            main_->Next();
        else
            singleDone_ = true;
    }
    int FieldCount() const override { return static_cast<int>(fields_.size()); }
    QString FieldName(int field) const override { return fields_[field].name; }
    QString DisplayText(int field) const override
    {
        const Field& f = fields_[field];
        // A side source may be empty while the main one still has rows, so its state is tested
        // before it is read.
        return f.source->Eof() ? QString() : f.source->DisplayText(f.index);
    }
    QVariant Value(int field) const override
    {
        const Field& f = fields_[field];
        return f.source->Eof() ? QVariant() : f.source->Value(f.index);
    }
    bool IsNumeric(int field) const override { return fields_[field].source->IsNumeric(fields_[field].index); }

private:
    struct Field {
        QString name;
        ReportDataSource* source;
        int index;
    };
    ReportDataSource* main_;
    std::vector<ReportDataSource*> sources_;
    std::vector<Field> fields_;
    bool singleDone_ = false;
};

TemplateReport::~TemplateReport() = default;

TemplateReport::TemplateReport(const TemplateSpec& spec, const QHash<QString, ReportDataSource*>& pipelines,
                               FieldFormatter formatter)
{
    // Found before any element is built, because the choice between LiveField and DataText depends
    // on it and the detail band may come last in the spec. It stays null when the detail band
    // names no pipeline or an unknown one.
    ReportDataSource* main = nullptr;
    for (const BandSpec& band : spec.bands)
        if (band.kind == BandKind::Detail && !band.pipeline.isEmpty())
            main = pipelines.value(band.pipeline);
    source_ = std::make_unique<PipelineSet>(pipelines, main);
    // The report gets a plain pointer; source_ keeps the object alive for as long as this
    // TemplateReport exists.
    report_.SetDataSource(source_.get());
    // Headers, title and summary are printed even when the main pipeline has no rows.
    report_.SetPrintIfEmpty(true);
    report_.Page().SetCustomSizeMm(QSizeF(spec.widthMm, spec.heightMm));
    report_.Page().SetMarginsMm(spec.marginsMm);

    for (const BandSpec& spec_band : spec.bands) {
        Band* target = nullptr;
        switch (spec_band.kind) {
        case BandKind::PageHeader: target = &report_.PageHeader(); break;
        case BandKind::Title: target = &report_.Title(); break;
        case BandKind::ColumnHeader: target = &report_.ColumnHeader(); break;
        case BandKind::Detail: target = &report_.Detail(); break;
        case BandKind::Summary: target = &report_.Summary(); break;
        case BandKind::PageFooter: target = &report_.PageFooter(); break;
        }
        target->SetHeightMm(spec_band.height);
        for (const ElementSpec& e : spec_band.elements) {
            switch (e.kind) {
            case ElementKind::Text:
            case ElementKind::Field: {
                TextElement* text = nullptr;
                const QString pipeline = e.pipeline.isEmpty() ? spec_band.pipeline : e.pipeline;
                // Null for an unknown pipeline as well. Such a field takes the DataText path
                // below, and its name is then looked up when the run binds its fields.
                ReportDataSource* other = pipeline.isEmpty() ? nullptr : pipelines.value(pipeline);
                if (e.kind == ElementKind::Text) {
                    text = &target->Add<Label>(e.text, e.left, e.top, e.width, e.height);
                } else if (other && other != main) {
                    // The index is looked up once, here, so the source must keep its field order
                    // from now on.
                    text = &target->Add<LiveField>(*other, other->FieldIndex(e.field), formatter, e.format, e);
                } else {
                    auto& data = target->Add<DataText>(
                        FieldKey(e.pipeline.isEmpty() ? spec_band.pipeline : e.pipeline, e.field), e.left, e.top,
                        e.width, e.height);
                    // The lambda holds its own copies of the formatter and the format, as it is
                    // called long after this constructor has returned.
                    if (formatter && !e.format.isEmpty())
                        data.SetFormatter([formatter, format = e.format](const QVariant& value) {
                            return formatter(value, format);
                        });
                    text = &data;
                }
                text->SetAlignment(e.alignment);
                // A width of 0 asks for auto-sizing, while a width of 40 gives a fixed box in
                // which the text is clipped.
                text->SetAutoSize(e.width <= 0);
                if (e.fontSize > 0)
                    text->SetFontSize(e.fontSize);
                if (e.bold)
                    text->SetBold(true);
                break;
            }
            case ElementKind::Image: {
                auto& image = target->Add<ImageElement>(e.left, e.top, e.width, e.height);
                // Bytes that cannot be decoded give a null image, and ImageElement::Produce then
                // draws nothing.
                image.SetImage(QImage::fromData(e.image));
                break;
            }
            case ElementKind::Line:
            case ElementKind::Box: {
                // The longer side decides a line's direction: 100 by 0 is horizontal, 0 by 50
                // vertical, and equal sides count as horizontal.
                const ShapeKind shape = e.kind == ElementKind::Box ? ShapeKind::Rectangle
                                        : e.height > e.width  ? ShapeKind::VerticalLine
                                                              : ShapeKind::HorizontalLine;
                target->Add<ShapeElement>(shape, e.left, e.top, e.width, e.height).SetPenWidthMm(e.penWidth);
                break;
            }
            }
        }
    }
}

}  // namespace platform::report::tmpl
