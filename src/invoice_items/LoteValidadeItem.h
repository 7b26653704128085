#pragma once

#include "platform/core/Decimal.h"

#include <QString>
#include <QVariant>

namespace platform::db {
class DataSet;
class Transaction;
}  // namespace platform::db

// The lots and expiry dates of an item (the "Lote Validade" tab): the list,
// its total in the material's unit, the checks of a lot, the default lots
// and the agreement of the total with the item's quantity.
namespace korva::itens_entrada {

// The item's lots (parameter sequencial_item_entrada): its own, except those
// transferred to the same item, plus the lots transferred to it with the
// transferred quantity.
QString SqlLotesValidade();

// The lots of the list, each converted from its product's packing into the
// material's unit: a lot transferred to the item is counted once, with the
// transferred quantity.
platform::Decimal TotalLoteValidade(const QVariant& SequencialItemEntrada);

// Grid columns a refused lot brings into focus.
enum class ColunaLote { Nenhuma = -1, Quantidade = 4, Validade = 5, LoteFabrica = 6 };

// Why a lot may not be stored, and the column to fix; an empty text when it
// may. Right after "Adiciona" only the item link is checked. A quantity not
// above 0 is refused as a zero one.
struct RecusaLote {
    QString Mensagem;
    ColunaLote Coluna = ColunaLote::Nenhuma;
};
RecusaLote ChecaLoteValidade(const platform::db::DataSet& lote, bool ClickAdiciona);

// The default lots of an item that has none, made at once; whether it had none.
bool GeraLotesPadrao(const QVariant& SequencialItemEntrada, const QVariant& CodigoMaterial);

// After a lot is stored: the total may not pass the item's quantity (error).
bool ValidaTotalLoteAposGravar(const QVariant& SequencialItemEntrada, const platform::Decimal& QuantidadeUnd);

// Closing the form: the total must equal the item's quantity (else the error
// "Quantidade da Nota divergente da Quantidade do Lote!"); when it does, the
// lots of quantity 0 are removed in the caller's transaction.
bool FechaLotesValidade(platform::db::Transaction& transacao, const QVariant& SequencialItemEntrada,
                        const platform::Decimal& QuantidadeUnd);

}  // namespace korva::itens_entrada
