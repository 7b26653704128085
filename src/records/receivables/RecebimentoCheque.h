#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Transaction.h"

#include <QDate>

#include <optional>
#include <vector>

namespace korva::registros {

// A receipt of a title receivable by post-dated cheques
// (korva_fin.recebimento_titulo_cheque), linked to every cheque taken for it
// (korva_fin.link_recebimento_cheque).
struct RecebimentoCheque {
    qint64 sequencialTituloReceber = 0;
    std::optional<qint64> codigoTipoBaixa;
    QDate data;
    platform::Decimal valorBruto, acrescimo1, acrescimo2, desconto1, desconto2, valorLiquido;
    // Ledger account keys of surcharges 1 and 2 and discounts 1 and 2.
    std::optional<qint64> contaAcrescimo1, contaAcrescimo2, contaDesconto1, contaDesconto2;
};

// The only writer of those two tables made by a window: the receipt (keyed
// from korva_fin.sq_recebimento_titulo_cheque) and one link per cheque, inside
// the caller's transaction, the title locked, re-checked and brought up to
// date as SaldoTituloReceber.h says; the receipt's key.
qint64 InsereRecebimentoCheque(platform::db::Transaction& transacao, const RecebimentoCheque& recebimento,
                               const std::vector<qint64>& cheques);

// The four ledger account keys of a stored cheque receipt, nothing else;
// false when no receipt has that key.
bool AlteraContasRecebimentoCheque(platform::db::Transaction& transacao, qint64 sequencialRecebimentoCheque,
                                   const std::optional<qint64> (&contas)[4]);

}  // namespace korva::registros
