#pragma once

#include "platform/core/Exceptions.h"
#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"

#include <QByteArray>
#include <QHash>
#include <QMarginsF>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

// A report template that users draw themselves, stored as XML text (see
// docs/REPORT_TEMPLATES.md). Every band names the pipeline its fields come
// from; the detail band prints once per row of its pipeline, every other
// pipeline is read at its current row.
namespace platform::report::tmpl {

enum class BandKind { PageHeader, Title, ColumnHeader, Detail, Summary, PageFooter };
enum class ElementKind { Text, Field, Image, Line, Box };

struct ElementSpec {
    ElementKind kind = ElementKind::Text;
    double left = 0, top = 0, width = 0, height = 0;  // mm from the band's top left
    QString text;      // Text
    QString pipeline;  // Field: empty takes the band's pipeline
    QString field;     // Field
    QString format;    // Field: handed to the renderer's formatter
    Alignment alignment = Alignment::Left;
    double fontSize = 0;  // points; 0 is the report's font
    bool bold = false;
    QByteArray image;        // Image: PNG bytes
    double penWidth = 0.25;  // Line, Box: mm
};

struct BandSpec {
    BandKind kind = BandKind::Detail;
    double height = 0;
    QString pipeline;
    std::vector<ElementSpec> elements;
};

struct TemplateSpec {
    double widthMm = 210;
    double heightMm = 297;
    QMarginsF marginsMm{10, 10, 10, 10};
    std::vector<BandSpec> bands;

    BandSpec* Band(BandKind kind);
};

// A text that is not a template of this format.
class TemplateError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

QByteArray ToXml(const TemplateSpec& spec);
// Throws TemplateError for any other text.
TemplateSpec FromXml(const QByteArray& xml);
QString BandKindName(BandKind kind);

// Fields a template reads, as "pipeline.field", for the designer and checks.
QStringList FieldsUsed(const TemplateSpec& spec);

// Text of a field value under an element's format (empty format: the value's text).
using FieldFormatter = std::function<QString(const QVariant& value, const QString& format)>;

// A template bound to its pipelines, ready to lay out. Pipelines are not
// owned and must outlive it.
class TemplateReport {
public:
    TemplateReport(const TemplateSpec& spec, const QHash<QString, ReportDataSource*>& pipelines,
                   FieldFormatter formatter = {});
    ~TemplateReport();
    Report& Get() { return report_; }

private:
    class PipelineSet;
    std::unique_ptr<PipelineSet> source_;
    Report report_;
};

}  // namespace platform::report::tmpl
