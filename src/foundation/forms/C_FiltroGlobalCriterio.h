#pragma once

#include "src/foundation/core/CriterioLivre.h"

#include <QString>

namespace platform::db {
class Query;
}

// The free condition of the filter dialog runs only read-only.
namespace korva {

// Opens the query and closes it again inside a read-only transaction that is
// rolled back afterwards, so that nothing the statement calls can change the
// database or the session. On a session already inside a transaction the
// check runs in a subtransaction of its own (a transaction can always be
// made read-only, and rolling back to the savepoint makes it read-write
// again); the caller's transaction goes on untouched. Strings are read the
// standard way whatever the session was told. Errors of the statement reach
// the caller.
void TestaSomenteLeitura(platform::db::Query& query);

}  // namespace korva
