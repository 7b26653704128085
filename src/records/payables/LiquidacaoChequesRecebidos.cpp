/*
 * Drives the write-off of received cheques through server routines that share one key, `id`. The
 * write-off is created first, its kind line is added under the same key, and then it is settled;
 * cancelling takes that key again. The functions keep no state between them and none commits, so
 * the caller decides which steps share a transaction.
 */
#include "src/records/payables/LiquidacaoChequesRecebidos.h"

#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/tabela/ComandoRegistro.h"

namespace korva::registros::pagar {

void GeraTransacaoLiquidacaoCheques(platform::db::Transaction& transacao, qint64 id, qint64 empresa,
                                    qint64 empresaLocal, const QDate& dataBase)
{
    // No cheque or payment key is among the arguments, and the key lists are not filled here: they
    // must be in place before this call.
    Comando(BancoCompartilhado(),
            QStringLiteral("CALL pkg_transacao_liquidacao_chq.gera_transacao_liquidacao_chq(CAST(:id AS numeric), "
                           "CAST(:empresa AS numeric), CAST(:local AS numeric), CAST(:data_base AS date))"))
        .Inteiro(QStringLiteral("id"), id)
        .Inteiro(QStringLiteral("empresa"), empresa)
        .Inteiro(QStringLiteral("local"), empresaLocal)
        .Data(QStringLiteral("data_base"), dataBase)
        .Executa(transacao);
}

void GeraTransacaoTipoBaixaCheques(platform::db::Transaction& transacao, qint64 id, std::optional<qint64> tipoBaixa,
                                   const platform::Decimal& valor, const platform::Decimal& troco)
{
    // The line's key is drawn before the call. A sequence value is not given back on rollback, so
    // gaps in these keys are normal.
    const qint64 linha = sql::Valor(QStringLiteral("SELECT nextval('korva_fin.sq_transacao_tipo_baixa_cheque')")).toLongLong();
    // Nothing is netted here: cheques of 500.00 with 20.00 of change go out as valor 500.00 and
    // troco 20.00.
    Comando(BancoCompartilhado(),
            QStringLiteral("CALL pkg_transacao_liquidacao_chq.gera_transacao_tipo_baixa_chq(CAST(:linha AS numeric), "
                           "CAST(:id AS numeric), CAST(:tipo AS numeric), CAST(:valor AS numeric), CAST(:troco AS numeric))"))
        .Inteiro(QStringLiteral("linha"), linha)
        .Inteiro(QStringLiteral("id"), id)
        .Inteiro(QStringLiteral("tipo"), tipoBaixa)
        .Numero(QStringLiteral("valor"), valor)
        .Numero(QStringLiteral("troco"), troco)
        .Executa(transacao);
}

void LiquidaCheques(platform::db::Transaction& transacao, qint64 id)
{
    ExecutaPorChaves(BancoCompartilhado(), transacao,
                     QStringLiteral("CALL pkg_transacao_liquidacao_chq.liquidacao_cheques(CAST(:id AS numeric))"),
                     {{"id", id}});
}

void CancelaLiquidacaoCheques(platform::db::Transaction& transacao, qint64 id)
{
    // Key 0 is not tested at this point; the call is made with whatever key comes in.
    ExecutaPorChaves(BancoCompartilhado(), transacao,
                     QStringLiteral("CALL pkg_transacao_liquidacao_chq.cancel_transacaoliquidacao_chq(CAST(:id AS numeric))"),
                     {{"id", id}});
}

}  // namespace korva::registros::pagar
