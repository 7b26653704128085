#pragma once

#include <QString>

class QIODevice;

namespace platform::db {
class DataSet;
}

// The titles list written as comma-separated text: one header line, then
// one line per listed title in the list's order.
namespace korva::titulo_receber {

// The header line, without its line end.
QString CabecalhoExportacao();

// One field as written: a text holding a comma, a double quote or a line
// break goes between double quotes (its quotes doubled), any other as is.
QString CampoCsv(const QString& texto);

// The current title's line, without its line end: display texts, dates as
// dd/mm/yyyy, amounts with two decimals after a point.
QString LinhaExportacao(const platform::db::DataSet& titulos);

// The header and every title from the first to the last, in UTF-8 with
// CRLF line ends. Write errors raise.
void GravaExportacao(platform::db::DataSet& titulos, QIODevice& saida);

// The file written for a chosen name: ".csv" is always appended.
QString ArquivoExportacao(const QString& escolhido);

// The list's "Exportar": asks for the file, refuses an empty name or list,
// writes it and says so. Cancelling the dialog ends it silently.
void ExportaTitulos(platform::db::DataSet& titulos);

}  // namespace korva::titulo_receber
