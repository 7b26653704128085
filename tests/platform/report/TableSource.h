/*
 * Keeps a table of QVariant cells and a row index behind the report data source interface. Rewind,
 * Next and Eof move or test the index, while Value and DisplayText read the row it stands on and
 * so need Eof to be false.
 */
#pragma once

#include "platform/report/ReportDataSource.h"

#include <QStringList>
#include <QVariant>

#include <vector>

namespace korva::test {

// Rows held in memory, for report tests.
class TableSource : public platform::report::ReportDataSource {
public:
    TableSource(QStringList names, std::vector<std::vector<QVariant>> rows);

    void Rewind() override { row_ = 0; }
    bool Eof() const override { return row_ >= rows_.size(); }
    void Next() override { ++row_; }
    int FieldCount() const override { return static_cast<int>(names_.size()); }
    QString FieldName(int field) const override { return names_[field]; }
    QString DisplayText(int field) const override;
    QVariant Value(int field) const override { return rows_[row_][field]; }
    bool IsNumeric(int field) const override;

    // Counts from 0, so "Row 001" is row 0.
    std::size_t CurrentRow() const { return row_; }

private:
    QStringList names_;
    std::vector<std::vector<QVariant>> rows_;
    std::size_t row_ = 0;
};

// "Row 001" ... numbered rows with a NAME and an AMOUNT field.
TableSource NumberedRows(int count);

}  // namespace korva::test
