/*
 * Builds an .xlsx workbook through libxlsxwriter under a temporary name and moves it over the
 * target once it is complete. The constructor creates the temporary file, the workbook, its first
 * sheet and the two date formats. Rows then go through WriteCell, with nextRow_ as the shared
 * position, and libxlsxwriter's error codes become exceptions in Check. Save comes last: closing
 * frees the workbook together with its sheets and formats, so nothing can be written afterwards.
 */
#include "platform/sheet/XlsxWriter.h"

#include "platform/core/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <cmath>
#include <filesystem>
#include <system_error>

namespace platform::sheet {

namespace {

// Excel has no dates before 1900: such values keep their text.
constexpr int kFirstExcelYear = 1900;

// Milliseconds travel as a fraction of the seconds field: 5 s and 250 ms give 5.25.
lxw_datetime ToExcel(const QDate& date, const QTime& time)
{
    return lxw_datetime{date.year(), date.month(), date.day(), time.hour(), time.minute(),
                        time.second() + time.msec() / 1000.0};
}

}  // namespace

XlsxWriter::XlsxWriter(const QString& path, const QString& firstSheetName) : path_(path)
{
    // The workbook is written next to its final place and renamed on Save.
    const QFileInfo target(path);
    // The temporary file is in the target's own directory because a rename is atomic only within
    // one file system.
    QTemporaryFile temporary(target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    // The file must outlive this local object, so from here on the class removes it itself.
    temporary.setAutoRemove(false);
    if (!temporary.open())
        throw Exception(QStringLiteral("Cannot write the spreadsheet %1: %2").arg(path, temporary.errorString()));
    temporaryPath_ = temporary.fileName();
    temporary.close();

    workbook_ = workbook_new(QFile::encodeName(temporaryPath_).constData());
    if (!workbook_) {
        QFile::remove(temporaryPath_);
        throw Exception(QStringLiteral("Cannot write the spreadsheet %1").arg(path));
    }
    // A constructor that throws gets no destructor call, so the workbook and the temporary file
    // are released here by hand.
    try {
        const QByteArray name = firstSheetName.toUtf8();
        Check(workbook_validate_sheet_name(workbook_, name.constData()), "invalid worksheet name");
        sheet_ = workbook_add_worksheet(workbook_, name.constData());
        dateFormat_ = workbook_add_format(workbook_);
        format_set_num_format(dateFormat_, "dd/mm/yyyy");
        dateTimeFormat_ = workbook_add_format(workbook_);
        format_set_num_format(dateTimeFormat_, "dd/mm/yyyy hh:mm:ss");
    } catch (...) {
        lxw_workbook_free(workbook_);
        workbook_ = nullptr;
        QFile::remove(temporaryPath_);
        throw;
    }
}

// Without a successful Save, the workbook may still be open and the temporary file still there;
// both go here. After one, workbook_ is null and temporaryPath_ empty, so the finished file is not
// touched.
XlsxWriter::~XlsxWriter()
{
    if (workbook_)
        lxw_workbook_free(workbook_);
    if (!temporaryPath_.isEmpty())
        QFile::remove(temporaryPath_);
}

// Turns any code but LXW_NO_ERROR into an exception naming the final path, not the temporary one,
// plus the step that failed and the library's own text.
void XlsxWriter::Check(int error, const char* what) const
{
    if (error == LXW_NO_ERROR)
        return;
    throw Exception(QStringLiteral("Cannot write the spreadsheet %1: %2 (%3)")
                        .arg(path_, QString::fromUtf8(what),
                             QString::fromUtf8(lxw_strerror(static_cast<lxw_error>(error)))));
}

// Validation comes first because it reports why a name is refused, for instance one already used
// in this workbook. sheet_ stays on the first worksheet, so later rows still go there.
void XlsxWriter::AddEmptySheet(const QString& name)
{
    const QByteArray utf8 = name.toUtf8();
    Check(workbook_validate_sheet_name(workbook_, utf8.constData()), "invalid worksheet name");
    workbook_add_worksheet(workbook_, utf8.constData());
}

void XlsxWriter::WriteHeader(const QStringList& names)
{
    // A second header is refused as well, since the first one has already moved nextRow_ to 1.
    if (nextRow_ != 0)
        throw Exception(QStringLiteral("The header of %1 must be written before its rows").arg(path_));
    for (int column = 0; column < names.size(); ++column)
        WriteCell(0, column, names[column]);
    nextRow_ = 1;
}

// Without a header the first record lands in row 0. If a cell fails, the exception leaves nextRow_
// as it was, so the next call writes to the same row again.
void XlsxWriter::AppendRow(const std::vector<Cell>& cells)
{
    for (std::size_t column = 0; column < cells.size(); ++column)
        WriteCell(nextRow_, static_cast<int>(column), cells[column]);
    ++nextRow_;
}

// Picks the library call by the type the variant holds. A monostate matches no branch and the cell
// stays blank, as it does for an invalid date, an empty text, or a NaN or infinity, which a
// spreadsheet number cannot hold.
void XlsxWriter::WriteCell(int row, int column, const Cell& cell)
{
    const auto r = static_cast<lxw_row_t>(row);
    const auto c = static_cast<lxw_col_t>(column);
    if (const auto* number = std::get_if<double>(&cell)) {
        if (std::isfinite(*number))
            Check(worksheet_write_number(sheet_, r, c, *number, nullptr), "number");
    } else if (const auto* integer = std::get_if<qint64>(&cell)) {
        // Spreadsheet numbers are doubles, so integers are exact only up to 2^53: 9007199254740993
        // is stored as 9007199254740992.
        Check(worksheet_write_number(sheet_, r, c, static_cast<double>(*integer), nullptr), "integer");
    } else if (const auto* date = std::get_if<QDate>(&cell)) {
        if (!date->isValid())
            return;
        if (date->year() < kFirstExcelYear) {
            // The string becomes a text Cell, so this call goes one level deep and ends in the
            // QString branch: 15 March 1899 is written as the text 15/03/1899.
            WriteCell(row, column, date->toString(QStringLiteral("dd/MM/yyyy")));
            return;
        }
        lxw_datetime value = ToExcel(*date, QTime(0, 0));
        Check(worksheet_write_datetime(sheet_, r, c, &value, dateFormat_), "date");
    } else if (const auto* moment = std::get_if<QDateTime>(&cell)) {
        if (!moment->isValid())
            return;
        if (moment->date().year() < kFirstExcelYear) {
            WriteCell(row, column, moment->toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
            return;
        }
        lxw_datetime value = ToExcel(moment->date(), moment->time());
        Check(worksheet_write_datetime(sheet_, r, c, &value, dateTimeFormat_), "date and time");
    } else if (const auto* text = std::get_if<QString>(&cell)) {
        if (!text->isEmpty())
            Check(worksheet_write_string(sheet_, r, c, text->toUtf8().constData(), nullptr), "text");
    }
}

void XlsxWriter::Save()
{
    if (!workbook_)
        throw Exception(QStringLiteral("The spreadsheet %1 was already saved").arg(path_));
    const lxw_error error = workbook_close(workbook_);  // frees the workbook
    // Cleared before the check, because workbook_close frees the workbook even when it fails and
    // the destructor would otherwise free it twice.
    workbook_ = nullptr;
    Check(error, "saving");
    std::error_code failure;
    std::filesystem::rename(QFile::encodeName(temporaryPath_).toStdString(), QFile::encodeName(path_).toStdString(),
                            failure);
    // On failure temporaryPath_ is still set, so the destructor removes the temporary file.
    if (failure)
        throw Exception(QStringLiteral("Cannot write the spreadsheet %1: %2")
                            .arg(path_, QString::fromStdString(failure.message())));
    // The temporary name no longer exists; forgetting it marks the save as done for the
    // destructor.
    temporaryPath_.clear();
}

}  // namespace platform::sheet
