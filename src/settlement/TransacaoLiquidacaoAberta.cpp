/*
 * Opens a settlement transaction under a newly drawn key, or takes over an existing one, and has
 * the server cancel it on closing, with id_ as the only link between the calls.
 */
#include "src/settlement/TransacaoLiquidacaoAberta.h"

#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/records/settlement/TransacaoLiquidacao.h"
#include "src/settlement/OrigemLiquidacao.h"

namespace korva::liquidacao {

namespace reg = korva::registros::liquidacao;

void TransacaoLiquidacaoAberta::UsaTransacao(qint64 id)
{
    id_ = id;
    cancelamento_ = true;
}

void TransacaoLiquidacaoAberta::AbreNova(const OrigemLiquidacao& origem)
{
    id_ = reg::ProximaTransacaoLiquidacao();
    try {
        platform::db::Transaction transacao(BancoCompartilhado());
        reg::GeraTransacaoLiquidacao(transacao, {id_, origem.Empresa(), origem.EmpresaLocal(), origem.DataBase()});
        transacao.Commit();
    } catch (...) {
        // The key was drawn before the transaction began, so it must not outlive the failure.
        id_ = 0;
        throw;
    }
}

void TransacaoLiquidacaoAberta::Fecha()
{
    platform::db::Transaction transacao(BancoCompartilhado());
    reg::CancelaTransacaoLiquidacao(transacao, id_);
    LimpaClausulaIn(99);
    transacao.Commit();
    // Reached only after the commit: if the cancellation throws, the id stays and Fecha can run
    // again.
    id_ = 0;
}

}  // namespace korva::liquidacao
