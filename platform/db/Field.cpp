/*
 * Gives typed access to one column, while the values stay in the dataset. The getters fetch the
 * stored form for the active record and let the convert functions turn it into the type asked for;
 * text and decimal getters first try the server's own text. The setters all end in SetValue, which
 * hands the value to the dataset together with the field.
 */
#include "platform/db/Field.h"

#include "platform/db/Conversions.h"
#include "platform/db/DataSet.h"

namespace platform::db {

Field::Field(DataSet* dataSet, const QString& name, FieldType type, int size, FieldKind kind)
    : dataSet_(dataSet), name_(name), type_(type), size_(size), kind_(kind)
{
}

// The position is searched by pointer identity at each call, so it follows the dataset's current
// field order; -1 means the dataset does not list this field.
int Field::Index() const
{
    for (int i = 0; i < dataSet_->FieldCount(); ++i)
        if (dataSet_->Fields(i) == this)
            return i;
    return -1;
}

QVariant Field::Stored() const { return dataSet_->FieldStored(*this); }

QString Field::AsString() const
{
    // Text, whole numbers and decimals read as the server wrote them.
    if (std::optional<QString> text = dataSet_->FieldText(*this))
        return *std::move(text);
    return convert::ToString(type_, Stored());
}

bool Field::IsNull() const { return dataSet_->FieldIsNull(*this); }

int Field::AsInteger() const { return int(convert::ToInteger(type_, Stored())); }

qint64 Field::AsLargeInt() const { return convert::ToInteger(type_, Stored()); }

double Field::AsFloat() const { return convert::ToFloat(type_, Stored()); }

QDateTime Field::AsDateTime() const { return convert::ToDateTime(type_, Stored()); }

bool Field::AsBoolean() const { return convert::ToBoolean(type_, Stored()); }

QByteArray Field::AsBytes() const
{
    const QVariant stored = Stored();
    if (type_ == FieldType::Blob)
        return stored.toByteArray();
    // Types other than Blob give the UTF-8 bytes of their text form.
    return AsString().toUtf8();
}

QString Field::AsDecimalString() const
{
    // Decimals, whole numbers and plain floats: the server's text is the decimal text.
    if (type_ == FieldType::BCD || type_ == FieldType::Integer || type_ == FieldType::LargeInt
        || type_ == FieldType::Float)
        if (std::optional<QString> text = dataSet_->FieldText(*this))
            return *std::move(text);
    return convert::ToDecimalString(type_, Stored());
}

Decimal Field::AsDecimal() const { return convert::ToDecimal(type_, Stored()); }

QVariant Field::AsVariant() const { return convert::ToVariant(type_, Stored()); }

QVariant Field::OldValue() const { return convert::ToVariant(type_, dataSet_->FieldOldStored(*this)); }

void Field::SetAsString(const QString& value) { SetValue(value); }

void Field::SetAsInteger(qint64 value) { SetValue(QVariant(qlonglong(value))); }

void Field::SetAsFloat(double value) { SetValue(value); }

void Field::SetAsDecimal(const Decimal& value) { SetValue(convert::FromDecimal(type_, value)); }

// An invalid date-time is stored as null, which mirrors AsDateTime reading a null as invalid.
void Field::SetAsDateTime(const QDateTime& value) { SetValue(value.isValid() ? QVariant(value) : QVariant()); }

void Field::SetAsBoolean(bool value) { SetValue(value); }

// An empty array is stored as null, so empty and null cannot be told apart afterwards.
void Field::SetAsBytes(const QByteArray& value) { SetValue(value.isEmpty() ? QVariant() : QVariant(value)); }

void Field::SetValue(const QVariant& value) { dataSet_->SetFieldStored(*this, value); }

void Field::Clear() { SetValue(QVariant()); }

QVariant Field::DefaultStored() const
{
    // DefaultExpression is public and can change at any time, so the cache is compared with the
    // current text instead of being reset by a setter.
    if (defaultCache_ && defaultCache_->expression == DefaultExpression && defaultCache_->type == type_)
        return defaultCache_->stored;
    // A blank expression gives no default; one that does not fit the type throws
    // here and on every later try, as nothing is kept.
    QVariant stored;
    QString text = DefaultExpression.trimmed();
    if (!text.isEmpty()) {
        // Outer quotes go and doubled ones become single: 'it''s' gives it's. The size test keeps
        // a lone quote from counting as both the opening and the closing one.
        if (text.size() >= 2 && text.startsWith(u'\'') && text.endsWith(u'\''))
            text = text.mid(1, text.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
        stored = convert::ToStored(type_, text);
    }
    // A blank expression is cached too, with an invalid variant as its result.
    defaultCache_ = DefaultCache{DefaultExpression, type_, stored};
    return stored;
}

}  // namespace platform::db
