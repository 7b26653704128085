#pragma once

#include <QString>
#include <QVariant>

namespace platform::report {

// The rows a report prints, read forward from the first one. Independent of
// any dataset class: adapters wrap the system's datasets.
class ReportDataSource {
public:
    virtual ~ReportDataSource() = default;

    virtual void Rewind() = 0;  // to the first row
    virtual bool Eof() const = 0;
    virtual void Next() = 0;

    virtual int FieldCount() const = 0;
    virtual QString FieldName(int field) const = 0;
    // The field's text as a data-aware control would show it.
    virtual QString DisplayText(int field) const = 0;
    // The typed value, for formatters; null for a null field.
    virtual QVariant Value(int field) const { return DisplayText(field); }
    virtual bool IsNumeric(int field) const = 0;

    // Index of the field with this name ignoring case, -1 when there is none.
    int FieldIndex(const QString& name) const;
};

}  // namespace platform::report
