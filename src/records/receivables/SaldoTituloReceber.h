#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Transaction.h"

#include <QVariant>

#include <optional>

namespace korva::registros {

// The title side of every receipt of a title receivable (bank lines, cheque
// receipts, direct receipts), written by the receipt gateways in the
// receipt's transaction.

// Locks the title until the caller's transaction ends and refuses, under the
// lock, a receipt that would take it twice: a title another session already
// wrote off ("Título N já liquidado.") and a gross above what is still open
// ("O valor a liquidar do Título N (R$ x) ultrapassa o valor em aberto (R$ y).
// Pesquise o título novamente."), this only for a receipt in the title's own
// currency (`moedaRecebimento` empty: it is). Raises for a title that does
// not exist.
void TravaTituloParaReceber(platform::db::Transaction& transacao, qint64 sequencialTituloReceber,
                            const platform::Decimal& valorBruto,
                            const std::optional<qint64>& moedaRecebimento = std::nullopt);

// The title after its receipts changed by `liquido` (negative: a receipt
// went): VALOR_RECEBIDO follows the net; a receipt given sets the kind and
// the user and, once the gross of all its receipts covers VALOR less
// ABATIMENTO, DATA_BAIXA; a receipt taken back clears DATA_BAIXA.
void AtualizaTituloRecebido(platform::db::Transaction& transacao, qint64 sequencialTituloReceber,
                            const platform::Decimal& liquido, const QVariant& codigoTipoBaixa);

}  // namespace korva::registros
