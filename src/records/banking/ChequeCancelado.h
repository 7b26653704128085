#pragma once

#include "platform/core/Decimal.h"

#include <QString>

namespace platform::db {
class Transaction;
}

namespace korva::registros {

// A cheque number given up (korva_fin.cheque_cancelado): a paid cheque
// cancelled, or the old number of a swapped cheque, with the reason.
struct ChequeCancelado {
    qint64 contaCorrente = 0;
    QString numeroCheque;
    platform::Decimal valor;
    QString justificativa;
};

// The only writer of korva_fin.cheque_cancelado: inserts the row inside the
// caller's transaction; its key.
qint64 RegistraChequeCancelado(platform::db::Transaction& transacao, const ChequeCancelado& cheque);

}  // namespace korva::registros
