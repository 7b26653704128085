#pragma once

#include "platform/db/FieldType.h"

#include <QString>
#include <QStringList>

namespace platform::db {
class Query;
class SqlLines;
}  // namespace platform::db

// The clauses that the lookup and filter dialogs build around a caller's
// statement. What the user types never becomes SQL text: it travels as a
// bound parameter (or, in the filter memo, as an escaped literal).
namespace korva {

// Anchor lines of the clauses the dialogs rewrite.
inline const QString kClausulaWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString kClausulaOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// Index of the last line holding marker at or after line `from`; -1 when none.
int UltimaLinhaCom(const platform::db::SqlLines& sql, const QString& marker, int from = 0);

// `"name"` with inner double quotes doubled.
QString CitaNome(const QString& nome);

// A name for a parameter of the dialog's own that none of the statement's
// parameters uses (`base`, else `base` followed by a number).
QString NomeParametroLivre(const QString& sql, const QString& base);

// The comparison of a search clause: the SQL operator followed by a bound
// parameter, and the value that parameter gets.
struct Predicado {
    QString sql;    // "LIKE :PESQUISA"
    QString valor;  // "%ABC%"
};

// The search word compared with the operator of a lookup's operator list
// ("Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>").
// The word is trimmed; an unknown operator raises.
Predicado MontaPredicado(const QString& operador, const QString& valor, const QString& parametro);

// The column as text, for comparisons that are always between character
// strings: dates read dd/mm/yyyy, as the system shows them; numbers in the
// server's own text.
QString ExpressaoTexto(platform::db::FieldType tipo, const QString& coluna);

// The column of a query's result that a field stands for, quoted for SQL.
// Unquoted names are folded to lower case by the server and shown in upper
// case by the data layer, so an upper-case field name may stand for a
// lower-case column; the server's own names of the statement decide.
QString ColunaSql(platform::db::Query& query, const QString& campo);

// The server's names of the columns a query returns, in order (the statement
// is described, not run); empty when it cannot be described.
QStringList NomesColunasServidor(platform::db::Query& query);

}  // namespace korva
