#pragma once

namespace platform::db {
class DataSet;
class Query;
class UpdateSQL;
}  // namespace platform::db

// Lists a window keeps beside its row (an invoice's link rows, asset series,
// locations, instalments, lots, processes): each change reaches its table the
// moment it is posted or deleted.
namespace korva::registros {

// Applies the cached changes of `lista` in one transaction and then clears
// the cache. On a failure nothing of them is written and the cache keeps
// them, so the next apply writes each once.
void AplicaVinculo(platform::db::DataSet& lista);

// Cached updates through `atualizacao`, applied as above after every post
// and delete.
void GravaAoPostar(platform::db::Query& lista, platform::db::UpdateSQL& atualizacao);

}  // namespace korva::registros
