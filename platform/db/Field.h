#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/FieldType.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace platform::db {

class DataSet;

// One column of a dataset, read and written on the dataset's active record.
// A null reads as empty text, 0, false or an invalid date-time.
class Field {
public:
    Field(DataSet* dataSet, const QString& name, FieldType type, int size, FieldKind kind);
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    DataSet* GetDataSet() const { return dataSet_; }
    const QString& FieldName() const { return name_; }
    FieldType DataType() const { return type_; }
    FieldKind Kind() const { return kind_; }
    int Size() const { return size_; }
    int Index() const;

    // Presentation hints read by data-aware controls and grids.
    QString DisplayLabel() const { return displayLabel_.isEmpty() ? name_ : displayLabel_; }
    void SetDisplayLabel(const QString& label) { displayLabel_ = label; }
    QString DisplayFormat;
    // Typing mask of edits, "mask;save literals;blank" (e.g. "99/99/9999;0;_").
    QString EditMask;
    bool Visible = true;

    bool Required = false;
    // Which statements a resolver may build from the field: its value in an
    // update, its old value in the where clause, as part of the key.
    enum ProviderFlag : unsigned { pfInUpdate = 1, pfInWhere = 2, pfInKey = 4, pfHidden = 8 };
    unsigned ProviderFlags = pfInUpdate | pfInWhere;
    bool ReadOnly = false;
    // Value given to the field of a new record: a quoted text ('N') or a number.
    QString DefaultExpression;

    // Lookup fields: the value of ResultField in the row of LookupDataSet whose
    // LookupKeyFields equal this dataset's KeyFields (lists separated by ';').
    DataSet* LookupDataSet = nullptr;
    QString KeyFields;
    QString LookupKeyFields;
    QString LookupResultField;

    // OnValidate sees the new value through the field and may throw to refuse it.
    std::function<void(Field&)> OnValidate;
    std::function<void(Field&)> OnChange;

    bool IsNull() const;
    QString AsString() const;
    int AsInteger() const;
    qint64 AsLargeInt() const;
    double AsFloat() const;
    QDateTime AsDateTime() const;
    bool AsBoolean() const;
    QByteArray AsBytes() const;
    // Exact decimal text with a point (money: no binary float on the way).
    QString AsDecimalString() const;
    // The exact value (money and quantities); null is 0.
    Decimal AsDecimal() const;
    QVariant AsVariant() const;
    QVariant Value() const { return AsVariant(); }
    QVariant OldValue() const;
    QVariant NewValue() const { return AsVariant(); }

    void SetAsString(const QString& value);
    void SetAsInteger(qint64 value);
    void SetAsFloat(double value);
    void SetAsDecimal(const Decimal& value);
    void SetAsDateTime(const QDateTime& value);
    void SetAsBoolean(bool value);
    void SetAsBytes(const QByteArray& value);
    void SetValue(const QVariant& value);
    void Clear();

    // Stored form of the value on the active record (see Conversions.h).
    QVariant Stored() const;

private:
    friend class DataSet;

    // Stored form of DefaultExpression; worked out again only when the
    // expression or the type changes, not for every new record.
    QVariant DefaultStored() const;
    struct DefaultCache {
        QString expression;
        FieldType type;
        QVariant stored;
    };
    mutable std::optional<DefaultCache> defaultCache_;

    DataSet* dataSet_;
    QString name_;
    FieldType type_;
    int size_;
    FieldKind kind_;
    QString displayLabel_;
    int slot_ = -1;          // position in the record's data or calculated values
    bool persistent_ = false;  // defined in code: kept when the dataset closes
};

}  // namespace platform::db
