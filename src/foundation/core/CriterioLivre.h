#pragma once

#include <QString>
#include <QStringList>

// The free condition the user writes in the filter dialog. Filtering is the
// job, so the condition is SQL; but it may only narrow the list: it must stay
// one condition inside the parentheses the dialog puts around it. The text is
// read by PostgreSQL's own scanner and parser (libpg_query), so it is judged
// exactly as the server will read it.
namespace korva {

// Why the text cannot be used as one condition, or an empty text when it can:
// a statement separator, a comment (which would hide the rest of the
// statement), parentheses that close what the dialog opened, a quote left
// open, a NUL character, or anything else that makes the statement around it more than one
// SELECT whose WHERE is the caller's conditions and this one expression. A
// blank text is no condition and passes.
// The expression itself is then judged on the parse tree against a short
// list: the list's own `colunas` (the server's names, bare or as X.name),
// literals, operators, CASE, IS, IN lists, BETWEEN, LIKE and a few pure
// functions. No other function, no subselect, no qualified name: a
// condition may only read the row it filters.
QString ProblemaCriterioLivre(const QString& criterio, const QStringList& colunas);

}  // namespace korva
