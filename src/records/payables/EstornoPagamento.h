#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

namespace platform::db {
class Transaction;
}

// Reversing a payment of a title payable made through a bank movement, and
// undoing a reversal: the server routines of pkg_titulo_pagar (stand-ins in
// db/server, rules in docs/TITULOS_PAGAR.md).
namespace korva::registros::pagar {

struct PedidoEstorno {
    qint64 movimento = 0;          // the paying bank movement
    qint64 titulo = 0;             // the title whose payment is reversed
    platform::Decimal valor;       // that payment's net value
    QDate data;                    // the reversal date
    qint64 historico = 0;          // bank history of the counter-movement
    qint64 idPagamentoTitulo = 0;  // the payment row
    QString especie;               // species of the counter-movement; empty: the history's
};

// ESTORNAR_PAGAMENTO: the payment (a cheque's: all of the cheque's) moves
// into the reversal tables and the counter-movement is booked.
void EstornaPagamento(platform::db::Transaction& transacao, const PedidoEstorno& pedido);

// DESFAZER_ESTORNO_PAGAMENTO: the reversed payments go back, the
// counter-movement goes.
void DesfazEstornoPagamento(platform::db::Transaction& transacao, qint64 idEstornoPagamento);

}  // namespace korva::registros::pagar
