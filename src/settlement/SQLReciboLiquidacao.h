#pragma once

#include <QString>

// The statements of a settlement's receipt; parameters ID_TRANSACAO_LIQUIDACAO
// and DATA_LIQUIDACAO (ISO date).
namespace korva::liquidacao::recibo::sql {

// Layout A: one row per title and receipt source of the transaction,
// received on the date, by client, then title key descending.
QString SQLReciboLayoutA();
// Layout A's cheque list: one text per distinct cheque.
QString SQLChequesRecibo();
// Layout B: one row per client and observation.
QString SQLReciboLayoutB();
// NVL(LAYOUT_RECIBO, 'LAYOUT_A') of the configuration.
QString SQLLayoutRecibo();

}  // namespace korva::liquidacao::recibo::sql
