/*
 * Draws a key from the sequence, inserts one cancelled cheque under it through the caller's
 * transaction, and returns the key.
 */
#include "src/records/banking/ChequeCancelado.h"

#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/tabela/ComandoRegistro.h"

namespace korva::registros {

qint64 RegistraChequeCancelado(platform::db::Transaction& transacao, const ChequeCancelado& c)
{
    // The key is drawn first because the insert binds it and the caller gets it back. A rollback
    // does not return a sequence value, so a failed insert leaves a gap in the keys.
    const qint64 id = sql::Valor(QStringLiteral("SELECT nextval('korva_fin.sq_cheque_cancelado')")).toLongLong();
    Comando(BancoCompartilhado(), QStringLiteral(R"SQL(INSERT /*PRG #8149*/ INTO korva_fin.cheque_cancelado
       (id_cheque_cancelado, sequencial_conta_corrente, numero_cheque, valor, justificativa)
VALUES (:id_cheque_cancelado, :sequencial_conta_corrente, :numero_cheque, :valor, :justificativa))SQL"))
        .Inteiro(QStringLiteral("id_cheque_cancelado"), id)
        .Inteiro(QStringLiteral("sequencial_conta_corrente"), c.contaCorrente)
        .Texto(QStringLiteral("numero_cheque"), c.numeroCheque)
        .Numero(QStringLiteral("valor"), c.valor)
        .Texto(QStringLiteral("justificativa"), c.justificativa)
        .Executa(transacao);
    return id;
}

}  // namespace korva::registros
