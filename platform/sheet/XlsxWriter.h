#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace platform::sheet {

// A typed spreadsheet cell; monostate is an empty cell.
using Cell = std::variant<std::monostate, double, qint64, QDate, QDateTime, QString>;

// Writes a table (a header row of names, then one row per record) to the
// first worksheet of an Excel 2007 (.xlsx) workbook. Dates are real dates
// with a date format. The file appears only on Save(), replacing any file
// of that name; until then, and after a failure, it is left as it was.
class XlsxWriter {
public:
    XlsxWriter(const QString& path, const QString& firstSheetName);
    ~XlsxWriter();
    XlsxWriter(const XlsxWriter&) = delete;
    XlsxWriter& operator=(const XlsxWriter&) = delete;

    // One more worksheet after the others, left empty.
    void AddEmptySheet(const QString& name);

    // Row 0; must come before the first record.
    void WriteHeader(const QStringList& names);
    void AppendRow(const std::vector<Cell>& cells);
    int RowsWritten() const { return nextRow_; }

    void Save();

private:
    void Check(int error, const char* what) const;
    void WriteCell(int row, int column, const Cell& cell);

    QString path_;
    QString temporaryPath_;
    lxw_workbook* workbook_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    lxw_format* dateFormat_ = nullptr;
    lxw_format* dateTimeFormat_ = nullptr;
    int nextRow_ = 0;
};

}  // namespace platform::sheet
