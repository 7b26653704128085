#pragma once

#include "platform/core/Decimal.h"

namespace platform::db {
class Transaction;
class UpdateSQL;
}  // namespace platform::db

// The cost rows of an incoming invoice: its financial distribution
// (korva_mat.nota_entrada_custo) and the split of each item's cost by cost
// object (korva_mat.objeto_custo_item_entrada). Rows the server generates
// are written by its routines (pkg_nota_entrada_custo, pkg_item_entrada,
// pkg_tabela_rateio_item).
namespace korva::registros {

// The financial tab's distribution rows (Upd_DistribuicaoCusto), keyed by
// the old ID_NOTA_ENTRADA_CUSTO; a change keeps the row's invoice and origin.
void PreparaAtualizacaoCustoNota(platform::db::UpdateSQL& atualizacao);

// The item form's cost split (UPD_Objeto_Custo_Empenho), keyed by the old
// ID_OBJETO_CUSTO_ITEM_ENTRADA; a change keeps the row's invoice, material
// and warehouse.
void PreparaAtualizacaoCustoItem(platform::db::UpdateSQL& atualizacao);

// A cost row of the item (invoice, material, warehouse) made from a trip
// expense: its cost object, asset, value and fuel quantity, and the
// commitment of the expense's account.
struct CustoDeDespesa {
    qint64 idObjetoCustoItemEntrada = 0;
    qint64 sequencialNotaEntrada = 0;
    qint64 codigoMaterial = 0;
    qint64 codigoAlmoxarifado = 0;
    qint64 idCteViagemDespesa = 0;
};
void InsereCustoDeDespesa(platform::db::Transaction& transacao, const CustoDeDespesa& custo);

// Marks the trip expense as made into the cost row, under the expense's row
// lock. An expense another clerk made into a row meanwhile is refused (with
// the caller's transaction, nothing of the picking stands).
void MarcaDespesaViagem(platform::db::Transaction& transacao, qint64 idCteViagemDespesa,
                        qint64 idObjetoCustoItemEntrada);

// A cost row of an item taken in from an electronic document: the split row's
// cost object (none: empty), commitment and value.
struct CustoItemImportado {
    qint64 idObjetoCustoItemEntrada = 0;
    qint64 sequencialNotaEntrada = 0;
    std::optional<platform::Decimal> codigoMaterial;
    std::optional<platform::Decimal> codigoAlmoxarifado;
    std::optional<platform::Decimal> codigoObjetoCusto;
    QString codigoEmpenho;
    platform::Decimal valor;
};
void InsereCustoItemImportado(platform::db::Transaction& transacao, const CustoItemImportado& custo);

// Removes the item's cost rows.
void ExcluiCustosItem(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada, qint64 codigoMaterial,
                      qint64 codigoAlmoxarifado);

// Adds `diferenca` to one cost row's value.
void SomaAoCustoItem(platform::db::Transaction& transacao, qint64 idObjetoCustoItemEntrada,
                     const platform::Decimal& diferenca);

}  // namespace korva::registros
