#pragma once

#include <QString>

namespace platform::db {
class Query;
}

// The free condition the user writes in the filter dialog. Filtering is the
// job, so the condition is SQL; but it may only narrow the list: it must stay
// one condition inside the parentheses the dialog puts around it, and the
// statement it is tested in runs read-only.
namespace korva {

// Why the text cannot be used as one condition, or an empty text when it can:
// a statement separator, a comment (which would hide the rest of the
// statement), parentheses that close what the dialog opened, or a quote left
// open would let it reach past its parentheses.
QString ProblemaCriterioLivre(const QString& criterio);

// Opens the query and closes it again inside a read-only transaction that is
// rolled back afterwards, so that nothing the statement calls can change the
// database or the session. On a session already inside a transaction the
// check runs in a subtransaction of its own (a transaction can always be
// made read-only, and rolling back to the savepoint makes it read-write
// again); the caller's transaction goes on untouched. Errors of the
// statement reach the caller.
void TestaSomenteLeitura(platform::db::Query& query);

}  // namespace korva
