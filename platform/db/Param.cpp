/*
 * Holds statement parameters as a type plus a value in stored form, an invalid QVariant standing
 * for null. Setters convert into that form, getters convert out of it, and Bind turns it into the
 * text sent to the server. ParamList owns the parameters and finds them by name, and Rebuild fits
 * the list to a new statement without losing values already set.
 */
#include "platform/db/Param.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Conversions.h"

namespace platform::db {

Param::Param(const QString& name, ParamDirection direction, FieldType type)
    : Direction(direction), name_(name), type_(type)
{
}

void Param::SetDataType(FieldType type)
{
    if (type == type_)
        return;
    // Stays null when the conversion below throws, which is how a value that does not fit the new
    // type is cleared.
    QVariant kept;
    try {
        kept = convert::ToStored(type, convert::ToVariant(type_, stored_));
    } catch (const Exception&) {
    }
    type_ = type;
    stored_ = kept;
}

void Param::Set(FieldType type, const QVariant& value)
{
    type_ = type;
    stored_ = convert::ToStored(type, value);
}

void Param::SetStored(FieldType type, const QVariant& stored)
{
    // An untyped parameter takes the result's type. A typed one keeps its own, so an Integer
    // result read into a String parameter is converted to text.
    if (type_ == FieldType::Unknown)
        type_ = type;
    stored_ = type_ == type ? stored : convert::ToStored(type_, convert::ToVariant(type, stored));
}

QVariant Param::Value() const { return convert::ToVariant(type_, stored_); }

void Param::SetValue(const QVariant& value)
{
    // Only an untyped parameter learns its type here; the SetAs setters below replace the type
    // each time.
    const FieldType type = type_ == FieldType::Unknown ? convert::TypeOfVariant(value) : type_;
    Set(type, value);
}

QString Param::AsString() const { return convert::ToString(type_, stored_); }
qint64 Param::AsInteger() const { return convert::ToInteger(type_, stored_); }
double Param::AsFloat() const { return convert::ToFloat(type_, stored_); }
QDateTime Param::AsDateTime() const { return convert::ToDateTime(type_, stored_); }
bool Param::AsBoolean() const { return convert::ToBoolean(type_, stored_); }
QString Param::AsDecimalString() const { return convert::ToDecimalString(type_, stored_); }
Decimal Param::AsDecimal() const { return convert::ToDecimal(type_, stored_); }

void Param::SetAsString(const QString& value) { Set(FieldType::String, value); }
void Param::SetAsInteger(qint64 value) { Set(FieldType::Integer, qlonglong(value)); }
void Param::SetAsFloat(double value) { Set(FieldType::Float, value); }
void Param::SetAsDateTime(const QDateTime& value) { Set(FieldType::DateTime, value.isValid() ? QVariant(value) : QVariant()); }
void Param::SetAsBoolean(bool value) { Set(FieldType::Boolean, value); }
void Param::SetAsBytes(const QByteArray& value) { Set(FieldType::Blob, value.isEmpty() ? QVariant() : QVariant(value)); }
void Param::SetAsDecimalString(const QString& value) { Set(FieldType::BCD, value); }
void Param::SetAsDecimal(const Decimal& value) { Set(FieldType::BCD, value.ToString()); }

BoundValue Param::Bind() const
{
    BoundValue bound;
    bound.type = type_;
    // For null, data is left empty and this flag alone tells it from an empty value.
    bound.null = !stored_.isValid();
    if (!bound.null)
        bound.data = convert::ToServerText(type_, stored_);
    return bound;
}

Param* ParamList::FindParam(const QString& name) const
{
    for (const auto& p : items_)
        if (p->Name().compare(name, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

Param* ParamList::ParamByName(const QString& name) const
{
    Param* p = FindParam(name);
    if (!p)
        throw EDatabaseError(QStringLiteral("Parâmetro '%1' não encontrado.").arg(name));
    return p;
}

Param* ParamList::Add(const QString& name, ParamDirection direction, FieldType type)
{
    items_.push_back(std::make_unique<Param>(name, direction, type));
    return items_.back().get();
}

void ParamList::Rebuild(const QStringList& names)
{
    std::vector<std::unique_ptr<Param>> old = std::move(items_);
    items_.clear();
    for (const QString& name : names) {
        // A matched parameter moves over whole, so its address, direction, type and value survive.
        // The move leaves a null pointer in old, so a name listed twice keeps the old parameter
        // the first time and gets a new one the second.
        std::unique_ptr<Param> kept;
        for (auto& p : old)
            if (p && p->Name().compare(name, Qt::CaseInsensitive) == 0) {
                kept = std::move(p);
                break;
            }
        items_.push_back(kept ? std::move(kept) : std::make_unique<Param>(name));
    }
}

}  // namespace platform::db
