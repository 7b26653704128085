/*
 * Writes a list's cached changes to the database as soon as a row is posted or deleted.
 */
#include "src/records/tabela/GravaAoPostar.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSQL.h"

namespace korva::registros {

void AplicaVinculo(platform::db::DataSet& lista)
{
    platform::db::Transaction transacao(*lista.GetDatabase());
    lista.ApplyUpdates();
    transacao.Commit();
    // Clears the cache only once the commit has succeeded.
    lista.CommitUpdates();
}

void GravaAoPostar(platform::db::Query& lista, platform::db::UpdateSQL& atualizacao)
{
    // The list keeps a pointer, so atualizacao must outlive it.
    lista.UpdateObject = &atualizacao;
    lista.SetCachedUpdates(true);
    lista.AfterPost = [](platform::db::DataSet& d) { AplicaVinculo(d); };
    lista.AfterDelete = [](platform::db::DataSet& d) { AplicaVinculo(d); };
}

}  // namespace korva::registros
