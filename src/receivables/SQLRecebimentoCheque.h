#pragma once

#include <QString>
#include <QVariant>

#include <vector>

namespace platform::db {
class Database;
}

// The save of a receipt by cheques: one cheque receipt per work row of this
// connection, each linked to every cheque taken.
namespace korva::recebimento {

// In one transaction of its own (joined to the caller's when one is open);
// the number of receipts written. A failure undoes only this work and goes on.
int GravaRecebimentoCheques(platform::db::Database& banco, const std::vector<qint64>& cheques);

// The cheques of one receipt, opened empty; new rows are written through the
// cheque gateway's statements.
QString SQLChequesRecebimento();
qint64 ProximoCheque();
QString NomeBanco(const QVariant& banco);
QString NomeCliente(const QVariant& cliente);

}  // namespace korva::recebimento
