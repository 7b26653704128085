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
    if (stored.isValid() && !field.DisplayFormat.isEmpty() && Formatter())
        return Formatter()(field.DisplayFormat, db::convert::ToVariant(field.DataType(), stored));
    return EditText(field, stored);
}

QString DisplayText(const db::Field& field) { return DisplayText(field, field.Stored()); }

QString EditText(const db::Field& field) { return EditText(field, field.Stored()); }

void SetDisplayFormatter(DisplayFormatter formatter) { Formatter() = std::move(formatter); }

}  // namespace platform::ui
