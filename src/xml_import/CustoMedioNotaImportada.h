#pragma once

#include <QtGlobal>

namespace platform::db {
class Transaction;
}

namespace korva::xml {

// The unit values (average cost) of an imported invoice's items, computed as
// the item form computes them, once the items that took a tax credit are
// written: the credit lowers what enters stock.
void AtualizaCustoMedioUnitario(platform::db::Transaction& transacao, qint64 sequencialNota);

}  // namespace korva::xml
