#pragma once

#include <QDate>
#include <QString>

namespace platform::db {
class Transaction;
}

// What undoing a settlement writes: the reversal of a settled transaction by
// the server, the mirror of one copied row by row, and the removal of a
// single bank-return receipt from its title and bank movement.
namespace korva::registros::liquidacao {

// The server undoes every posting of the transaction for the origin given
// ('LTR' from the cancellation window); its refusal raises its message.
void CancelaTransacaoLiquidada(platform::db::Transaction& transacao, qint64 id, const QString& origemLancamento);

struct AberturaEspelho {
    qint64 id = 0;  // the mirror's key
    qint64 empresa = 0;  // 0: every company
    qint64 empresaLocal = 0;
    QDate dataBase;
    qint64 modelo = 0;  // the settled transaction
};

// The mirror's header by the server, then the model's account, settlement
// date, currency and rate over it, and copies of the model's titles (nothing
// settled on them yet), receipt kinds and their receipts under new keys.
void CopiaTransacaoLiquidacao(platform::db::Transaction& transacao, const AberturaEspelho& espelho);

// The rebates the movement's bank-return receipts paid: for each receipt
// its first rebate, with that instruction's approvals and the instruction.
void RemoveAbatimentosRetorno(platform::db::Transaction& transacao, qint64 movimentoBancario);

// A bank-return receipt of a title taken back: the title's receipts on that
// movement, the title open again, and the movement left with what the other
// receipts sum (gone with the last one).
void RemoveRecebimentoRetorno(platform::db::Transaction& transacao, qint64 movimentoBancario, qint64 tituloReceber);

}  // namespace korva::registros::liquidacao
