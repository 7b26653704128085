#include "platform/ui/data/FieldText.h"

#include "platform/db/Conversions.h"
#include "platform/db/Field.h"

namespace platform::ui {

namespace {

DisplayFormatter& Formatter()
{
    static DisplayFormatter formatter;
    return formatter;
}

QString WithDecimalComma(QString text)
{
    return text.replace(u'.', u',');
}

// A number with a fraction shown without a format of its own is an amount:
// its thousands are grouped as the clerk reads them ("64.237,04"). Codes and
// counts live in unscaled columns and stay as stored ("4521").
QString ShownNumber(const QString& exact)
{
    const qsizetype point = exact.indexOf(u'.');
    if (point < 0)
        return exact;
    const qsizetype firstDigit = exact.startsWith(u'-') ? 1 : 0;
    QString shown = exact.left(point) + u',' + exact.mid(point + 1);
    for (qsizetype at = point - 3; at > firstDigit; at -= 3)
        shown.insert(at, u'.');
    return shown;
}

}  // namespace

QString EditText(const db::Field& field, const QVariant& stored)
{
    if (!stored.isValid())
        return {};
    switch (field.DataType()) {
    case db::FieldType::Float:
        // Fifteen significant digits, as the original's float-to-text: no binary noise.
        return WithDecimalComma(QString::number(stored.toDouble(), 'g', 15));
    case db::FieldType::BCD:
        return WithDecimalComma(stored.toString());
    default:
        return db::convert::ToString(field.DataType(), stored);
    }
}

QString DisplayText(const db::Field& field, const QVariant& stored)
{
    return DisplayText(field, stored, field.DisplayFormat);
}

QString DisplayText(const db::Field& field, const QVariant& stored, const QString& displayFormat)
{
    if (stored.isValid() && !displayFormat.isEmpty() && Formatter())
        return Formatter()(displayFormat, db::convert::ToVariant(field.DataType(), stored));
    if (stored.isValid() && field.DataType() == db::FieldType::BCD)
        return ShownNumber(stored.toString());
    return EditText(field, stored);
}

QString DisplayNumber(const QString& displayFormat, const QVariant& value)
{
    if (value.isValid() && !displayFormat.isEmpty() && Formatter())
        return Formatter()(displayFormat, value);
    return value.toString();
}

QString DisplayText(const db::Field& field) { return DisplayText(field, field.Stored()); }

QString EditText(const db::Field& field) { return EditText(field, field.Stored()); }

void SetDisplayFormatter(DisplayFormatter formatter) { Formatter() = std::move(formatter); }

}  // namespace platform::ui
