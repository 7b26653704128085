#pragma once

#include "platform/report/ReportDataSource.h"

namespace platform::db {
class DataSet;
}

namespace platform::report {

// A report's rows read from one of the system's datasets. Walking the rows
// moves the dataset's cursor, as printing did on the original platform.
class DataSetReportSource : public ReportDataSource {
public:
    explicit DataSetReportSource(platform::db::DataSet& dataSet) : dataSet_(dataSet) {}

    void Rewind() override;
    bool Eof() const override;
    void Next() override;
    int FieldCount() const override;
    QString FieldName(int field) const override;
    QString DisplayText(int field) const override;
    QVariant Value(int field) const override;
    bool IsNumeric(int field) const override;

private:
    platform::db::DataSet& dataSet_;
};

}  // namespace platform::report
