#pragma once

#include <QString>
#include <QVariant>

#include <utility>

namespace platform::db {
class DataSet;
}

// The import declaration data of an item (the "Importação" tab) and its
// additions.
namespace korva::itens_entrada {

// Transport route 1 is maritime: only then the extra freight for the
// merchant navy renewal applies; any other route sets it to 0. Whether the
// value is shown.
bool AplicaViaTransporteIntermediador(platform::db::DataSet& item);

// Intermediary types 2 (on account and order) and 3 (by order) name an
// intermediary; any other removes it. Whether the intermediary is shown.
bool AplicaTipoIntermediador(platform::db::DataSet& item, bool Limpa = true);

// The exporter typed (CODIGO_FORNECEDOR_EXPORTADOR): an active supplier's
// name and entity key, both cleared when there is none.
void AplicaExportador(platform::db::DataSet& item);
// The same for a code typed outside the item's own columns; the supplier's
// name, empty when the code names no active supplier.
QString AplicaCodigoExportador(platform::db::DataSet& item, const QString& CodigoFornecedor);
// Code and name of the supplier shown for the item's exporter entity
// (its first code; both empty without one).
std::pair<QString, QString> ExportadorDoItem(const QVariant& IdEntidade);

// The intermediary typed as an entity key (IMPORT_ID_ENTIDADE_INTER): its
// name; a key that names no entity is cleared and the empty text returned.
QString AplicaIntermediador(platform::db::DataSet& item);

// The manufacturer of an addition (CODIGO_FORNECEDOR): an active supplier's
// name and entity key into the addition, both cleared when there is none.
void AplicaFabricanteAdicao(platform::db::DataSet& adicao);

// An addition needs its number and manufacturer: the warning that refuses
// it, or an empty text.
QString RecusaAdicao(const platform::db::DataSet& adicao);

}  // namespace korva::itens_entrada
