/*
 * Empties several cached datasets and applies the deletions in one transaction, following the list
 * order.
 */
#include "src/receivables/DescarteRecebimento.h"

#include "platform/db/DataSet.h"
#include "platform/db/Transaction.h"

namespace korva::recebimento {

void DescartaEmUmaTransacao(platform::db::Database& banco, std::initializer_list<platform::db::DataSet*> conjuntos)
{
    platform::db::Transaction transacao(banco);
    try {
        for (platform::db::DataSet* q : conjuntos)
            while (q->Active() && !q->IsEmpty())
                q->Delete();
        for (platform::db::DataSet* q : conjuntos)
            if (q->Active())
                q->ApplyUpdates();
        transacao.Commit();
    } catch (...) {
        for (platform::db::DataSet* q : conjuntos)
            q->CancelUpdates();
        throw;
    }
    // Reached only after Commit: an exception above goes through CancelUpdates and is rethrown, so
    // CommitUpdates does not run for a failed save.
    for (platform::db::DataSet* q : conjuntos)
        q->CommitUpdates();
}

}  // namespace korva::recebimento
