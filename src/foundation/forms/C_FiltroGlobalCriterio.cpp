/*
 * Opens and closes a query with RunsReadOnly set, then restores the flag's former value, even when
 * opening throws.
 */
#include "src/foundation/forms/C_FiltroGlobalCriterio.h"

#include "platform/db/Query.h"

namespace korva {

void TestaSomenteLeitura(platform::db::Query& query)
{
    const bool antes = query.RunsReadOnly;
    query.RunsReadOnly = true;
    try {
        query.Open();
        query.Close();
    } catch (...) {
        query.RunsReadOnly = antes;
        throw;
    }
    query.RunsReadOnly = antes;
}

}  // namespace korva
