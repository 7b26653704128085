#pragma once

#include <QtGlobal>

namespace platform::db {
class Transaction;
}

namespace korva::xml {

// The unit values (average cost) of an imported invoice's items, computed as
// the item form computes them, once the items that took a tax credit are
// written: the credit lowers what enters stock. As in the item form, each
// item's DIFAL is worked out again before its cost and the depreciation base
// of its asset after it.
void AtualizaCustoMedioUnitario(platform::db::Transaction& transacao, qint64 sequencialNota);

}  // namespace korva::xml
