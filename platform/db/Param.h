#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Database.h"
#include "platform/db/FieldType.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace platform::db {

// A statement or procedure parameter: name, data type, direction and a value
// (null until set). An empty text is NULL, as on the original database.
class Param {
public:
    explicit Param(const QString& name, ParamDirection direction = ParamDirection::Input,
                   FieldType type = FieldType::Unknown);

    const QString& Name() const { return name_; }
    ParamDirection Direction = ParamDirection::Input;

    FieldType DataType() const { return type_; }
    // Changing the type keeps the value when it converts, else clears it.
    void SetDataType(FieldType type);

    bool IsNull() const { return !stored_.isValid(); }
    void Clear() { stored_ = QVariant(); }

    QVariant Value() const;
    // Takes the variant's type while the parameter has none.
    void SetValue(const QVariant& value);

    QString AsString() const;
    qint64 AsInteger() const;
    double AsFloat() const;
    QDateTime AsDateTime() const;
    bool AsBoolean() const;
    QString AsDecimalString() const;
    Decimal AsDecimal() const;

    void SetAsString(const QString& value);
    void SetAsInteger(qint64 value);
    void SetAsFloat(double value);
    void SetAsDateTime(const QDateTime& value);
    void SetAsBoolean(bool value);
    void SetAsBytes(const QByteArray& value);
    void SetAsDecimalString(const QString& value);
    // Sent as exact decimal text.
    void SetAsDecimal(const Decimal& value);

    // Stored form (see Conversions.h); `SetStored` is for results read back.
    const QVariant& Stored() const { return stored_; }
    void SetStored(FieldType type, const QVariant& stored);
    BoundValue Bind() const;

private:
    void Set(FieldType type, const QVariant& value);

    QString name_;
    FieldType type_;
    QVariant stored_;
};

// Parameters of a query or stored procedure; names ignore case.
class ParamList {
public:
    int Count() const { return int(items_.size()); }
    Param* Items(int index) const { return items_.at(index).get(); }
    Param* FindParam(const QString& name) const;
    // Throws EDatabaseError naming the parameter when there is none.
    Param* ParamByName(const QString& name) const;
    Param* Add(const QString& name, ParamDirection direction = ParamDirection::Input,
               FieldType type = FieldType::Unknown);
    void Clear() { items_.clear(); }
    // Rebuilds the list for `names`, keeping the value and type of a name that survives.
    void Rebuild(const QStringList& names);

private:
    std::vector<std::unique_ptr<Param>> items_;
};

}  // namespace platform::db
