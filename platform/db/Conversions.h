#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/FieldType.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

// Conversions between the stored form of a value and what callers read or
// write. Stored forms: String/Memo QString, Integer/LargeInt qlonglong,
// Float double, BCD decimal text ("-123.45"), Boolean bool,
// Date/Time/DateTime QDateTime, Blob QByteArray; null is an invalid QVariant.
namespace platform::db::convert {

// Any value a caller hands in, turned into the stored form of `type`.
// Throws EDatabaseError when the value does not fit the type.
QVariant ToStored(FieldType type, const QVariant& value);
// Whether the value is already in the stored form of `type` (ToStored would
// give it back unchanged). Texts, whole numbers and nulls are judged inline;
// decimal texts and moments by IsStoredSlow.
bool IsStoredSlow(FieldType type, const QVariant& value);
inline bool IsStored(FieldType type, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return true;
    case QMetaType::LongLong:
        return type == FieldType::Integer || type == FieldType::LargeInt;
    case QMetaType::QString:
        if (type == FieldType::String || type == FieldType::Memo)
            return !static_cast<const QString*>(value.constData())->isEmpty();
        return IsStoredSlow(type, value);
    default:
        return IsStoredSlow(type, value);
    }
}

QString ToString(FieldType type, const QVariant& stored);
qint64 ToInteger(FieldType type, const QVariant& stored);
double ToFloat(FieldType type, const QVariant& stored);
QDateTime ToDateTime(FieldType type, const QVariant& stored);
bool ToBoolean(FieldType type, const QVariant& stored);
// Exact decimal text with a point, for money written to files.
QString ToDecimalString(FieldType type, const QVariant& stored);
// The exact value of a number (a float through its shortest text); null is 0.
Decimal ToDecimal(FieldType type, const QVariant& stored);
// What a caller hands in for an exact value: whole numbers rounded half to
// even, a double for a float, exact text for every other type.
QVariant FromDecimal(FieldType type, const Decimal& value);
// The value as a plain variant (BCD reads as double, like a float field).
QVariant ToVariant(FieldType type, const QVariant& stored);

// Text parsers shared by fields and parameters.
QString FormatFloat(double value);  // shortest text that reads back the same double
QString NormalizeDecimal(const QString& text, bool* ok);
QDateTime ParseDateTime(const QString& text, bool* ok);

// Form in which a value is bound to a statement: text for the server to
// infer, bytes for blobs.
QByteArray ToServerText(FieldType type, const QVariant& stored);

// The type a variant of unknown origin most naturally has.
FieldType TypeOfVariant(const QVariant& value);

// Three-way comparison used by Locate, indexes and filters; nulls first.
int Compare(FieldType type, const QVariant& a, const QVariant& b, bool caseInsensitive);

}  // namespace platform::db::convert
