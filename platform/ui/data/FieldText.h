#pragma once

#include <QString>
#include <QVariant>

#include <functional>

namespace platform::db {
class Field;
}

namespace platform::ui {

// How controls and grids write a field's value: decimals with a comma, dates
// as dd/mm/yyyy, whatever the machine's locale. A field's DisplayFormat is
// applied by the formatter the library installs (the platform knows no
// format language of its own); without one the plain text is shown, an
// exact number with a fraction with its thousands grouped ("64.237,04").
//
// `stored` is a value in the field's stored form (DataSet::RecordValue).
QString DisplayText(const db::Field& field, const QVariant& stored);
// The same with a format other than the field's own (empty: none).
QString DisplayText(const db::Field& field, const QVariant& stored, const QString& displayFormat);
QString EditText(const db::Field& field, const QVariant& stored);
// A number that belongs to no field (a count) in a display format; without
// a formatter installed, its plain text.
QString DisplayNumber(const QString& displayFormat, const QVariant& value);
// The same on the dataset's current record.
QString DisplayText(const db::Field& field);
QString EditText(const db::Field& field);

// format: the field's DisplayFormat; value: the field's value as a plain
// variant (numbers as double, dates as QDateTime).
using DisplayFormatter = std::function<QString(const QString& format, const QVariant& value)>;
void SetDisplayFormatter(DisplayFormatter formatter);

}  // namespace platform::ui
