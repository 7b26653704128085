#pragma once

#include "platform/core/Decimal.h"

#include <QDate>

#include <optional>

namespace platform::db {
class Transaction;
}

// The write-off of received cheques (korva_fin.cheque_pre) that pay the
// titles of a payment transaction: the server routines of
// pkg_transacao_liquidacao_chq (stand-ins in db/server). They read the
// cheques from key list 2 and the payment from key list 10 of
// korva.clausula_in.
namespace korva::registros::pagar {

// Creates the cheque write-off `id` of the cheques under key list 2 for the
// payment under key list 10; empresa 0 means any company.
void GeraTransacaoLiquidacaoCheques(platform::db::Transaction& transacao, qint64 id, qint64 empresa,
                                    qint64 empresaLocal, const QDate& dataBase);
// Its write-off kind line: the cheques' value and the change.
void GeraTransacaoTipoBaixaCheques(platform::db::Transaction& transacao, qint64 id, std::optional<qint64> tipoBaixa,
                                   const platform::Decimal& valor, const platform::Decimal& troco);
// Writes the cheques off.
void LiquidaCheques(platform::db::Transaction& transacao, qint64 id);
// Undoes all of it; nothing for key 0.
void CancelaLiquidacaoCheques(platform::db::Transaction& transacao, qint64 id);

}  // namespace korva::registros::pagar
