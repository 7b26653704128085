#pragma once

#include <QString>

namespace platform::db {
class DataSet;
}

// Rows of a dataset written to an Excel 2007 (.xlsx) workbook: a header row
// of the fields' display names, then one row per record from the first; a
// null value leaves its cell empty. The dataset's cursor ends past the last
// row. A failure raises and leaves any earlier file of that name as it was.
namespace korva {

// Cells typed by the field: numbers as numbers, whole numbers as integers,
// dates as dates, anything else as the field's display text. The data go
// to the first worksheet, "Relatório"; an empty second worksheet follows.
void GravaPlanilhaPorCampo(platform::db::DataSet& dados, const QString& caminho);

// Cells typed by the value's text: a number when it reads as one, else a
// date when it reads as a date, else the text. Only the first `colunas`
// fields (every field when 0).
void GravaPlanilhaPorTexto(platform::db::DataSet& dados, const QString& caminho, int colunas);

}  // namespace korva
