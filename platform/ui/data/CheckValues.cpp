/*
 * Maps between a field's stored value and the ticked state of a box. Boolean fields bypass the
 * texts in both directions; numbers compare by value and the rest as trimmed text. IsChecked
 * accepts any entry of the Checked list, while WriteChecked stores the first one.
 */
#include "platform/ui/data/CheckValues.h"

#include "platform/db/Conversions.h"
#include "platform/db/Field.h"

namespace platform::ui {

namespace {

bool IsNumber(db::FieldType type)
{
    switch (type) {
    case db::FieldType::Integer:
    case db::FieldType::LargeInt:
    case db::FieldType::Float:
    case db::FieldType::BCD:
        return true;
    default:
        return false;
    }
}

QString FirstOf(const QString& list)
{
    // "S;Y" gives "S"; a list without a separator is returned whole, trimmed.
    return list.section(u';', 0, 0).trimmed();
}

}  // namespace

CheckValues CheckValues::ForField(const db::Field& field)
{
    if (IsNumber(field.DataType()))
        return {QStringLiteral("1"), QStringLiteral("0")};
    if (field.DataType() == db::FieldType::Boolean)
        return Default();
    return {QStringLiteral("S"), QStringLiteral("N")};
}

bool IsChecked(const db::Field& field, const QVariant& stored, const CheckValues& values)
{
    // An invalid variant reads as unticked, whatever the field's type.
    if (!stored.isValid())
        return false;
    const db::FieldType type = field.DataType();
    if (type == db::FieldType::Boolean)
        return db::convert::ToBoolean(type, stored);
    const QStringList checked = values.Checked.split(u';', Qt::SkipEmptyParts);
    if (IsNumber(type)) {
        const double value = db::convert::ToFloat(type, stored);
        for (const QString& candidate : checked) {
            bool ok = false;
            // A decimal comma is accepted, so "1,0" matches a stored 1. An entry that is no
            // number, such as "True", is skipped and cannot match.
            const double wanted = candidate.trimmed().replace(u',', u'.').toDouble(&ok);
            if (ok && wanted == value)
                return true;
        }
        return false;
    }
    const QString text = db::convert::ToString(type, stored).trimmed();
    for (const QString& candidate : checked)
        if (text.compare(candidate.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void WriteChecked(db::Field& field, bool checked, const CheckValues& values)
{
    if (field.DataType() == db::FieldType::Boolean)
        field.SetAsBoolean(checked);
    else
        field.SetAsString(FirstOf(checked ? values.Checked : values.Unchecked));
}

}  // namespace platform::ui
