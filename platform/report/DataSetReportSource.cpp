/*
 * Forwards a report's row walk and field reads to a dataset held by reference, which must outlive
 * this object; values come from the row its cursor is on.
 */
#include "platform/report/DataSetReportSource.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

namespace platform::report {

using platform::db::FieldType;

void DataSetReportSource::Rewind()
{
    // A closed dataset is left alone, and Eof then answers true, so a loop over the rows runs zero
    // times.
    if (dataSet_.Active())
        dataSet_.First();
}

// A closed dataset has no rows to print.
bool DataSetReportSource::Eof() const { return !dataSet_.Active() || dataSet_.Eof(); }

void DataSetReportSource::Next() { dataSet_.Next(); }

int DataSetReportSource::FieldCount() const { return dataSet_.FieldCount(); }

QString DataSetReportSource::FieldName(int field) const { return dataSet_.Fields(field)->FieldName(); }

QString DataSetReportSource::DisplayText(int field) const { return dataSet_.Fields(field)->AsString(); }

QVariant DataSetReportSource::Value(int field) const { return dataSet_.Fields(field)->AsVariant(); }

bool DataSetReportSource::IsNumeric(int field) const { return db::IsNumeric(dataSet_.Fields(field)->DataType()); }

}  // namespace platform::report
