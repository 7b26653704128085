#pragma once

#include "platform/core/Decimal.h"

#include <QtGlobal>

namespace platform::db {
class Transaction;
class UpdateSQL;
}  // namespace platform::db

// A supplier credit (korva_fin.credito_pagar) pays titles through payment
// rows (korva_fin.pagamento_fatura) tied to it by korva_fin.credito_pagar_identificado.
// These are the only statements that write those links and the credit's stamp.
namespace korva::registros::pagar {

// The key of a new payment row (the sequence every payment row takes).
qint64 ProximoPagamentoFatura();

// The statements of a cached dataset of a credit's payments (fields named as
// the columns): insert the whole payment, modify only its four account keys,
// delete the payment together with its link.
void PreparaAtualizacaoPagamentoCredito(platform::db::UpdateSQL& atualizacao);

// Ties a payment to the credit, inside the save's transaction.
void InsereVinculoCredito(platform::db::Transaction& transacao, qint64 credito, qint64 pagamento);

// The net of the payments tied to the credit (0 when none).
platform::Decimal TotalLiquidoCredito(qint64 credito);

// Stamps the credit identified today by the session's user, or clears the
// stamp; committed as it runs.
void GravaIdentificacaoCredito(qint64 credito, bool identificado);

}  // namespace korva::registros::pagar
