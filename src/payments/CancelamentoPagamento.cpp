/*
 * Reverses payments: CancelaLinha undoes a whole payment row, CancelaTitulo takes one title out of
 * a bank movement. Both start with checks outside the transaction (permission, conversion,
 * reconciled movement), then hand their steps to NaTransacao, which commits them or rolls them
 * back and shows the error. Inside the transaction the payments are locked first, electronic
 * payments are refused before payment rows are deleted, and a movement is summed again afterwards
 * to choose between a new value and its deletion. Refusals travel as exceptions, and the type
 * thrown decides which message appears. LimpaTransacoesDepois runs last, once the commit has gone
 * through.
 */
#include "src/payments/CancelamentoPagamento.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/banking/MovimentoBancario.h"
#include "src/records/payables/LiquidacaoChequesRecebidos.h"
#include "src/records/payables/PagamentosEfetuados.h"

#include <exception>

using platform::Decimal;
using namespace platform::ui;
namespace pagar = korva::registros::pagar;

namespace korva::pagamento {

namespace {

void Erro(const QString& texto) { MessageDlg(texto, mtError, {mbOK}); }

// A refusal or failure inside the transaction shown as it stands, without
// "Operação cancelada!": nothing of the cancellation was written yet.
class RecusaSemCancelamento : public platform::Exception {
public:
    using platform::Exception::Exception;
};

// Thrown when a lock finds no payment left. The exception type makes NaTransacao show this text
// alone.
[[noreturn]] void JaCancelada() { throw RecusaSemCancelamento(QString::fromUtf8(kBaixaJaCancelada)); }

// What the row's payments are now, under their lock: refused when another
// user cancelled them meanwhile, or when the movement pays titles the user
// may not see.
void TravaPagamentosDaLinha(platform::db::Transaction& transacao, const PedidoCancelamento& pedido)
{
    const LinhaPagamento& l = pedido.linha;
    switch (FormaDoCancelamento(l)) {
    case FormaCancelamento::Movimento: {
        // The count serves two tests. 0 means the payments are gone; any other count must equal
        // the number of titles in the detail, so 3 payments against 1 listed title is refused. An
        // empty detail fails too, as a count above 0 cannot equal it.
        const int pagamentos = pagar::TravaPagamentosMovimento(transacao, l.movimento);
        if (pagamentos == 0)
            JaCancelada();
        // Mended: a movement that also pays titles the user may not see is
        // refused instead of losing their payments unseen.
        if (pagamentos != int(pedido.titulosDetalhe.size()))
            throw RecusaSemCancelamento(QString::fromUtf8(kEspeciesNaoPermitidas));
        return;
    }
    // In these two forms idPagamentoFatura holds a transaction key, so the lock covers the
    // payments of that transaction. The Fatura form below reads the same field as the key of a
    // single payment.
    case FormaCancelamento::Transacao:
    case FormaCancelamento::Compensacao:
        if (pagar::TravaPagamentosFaturaTransacao(transacao, l.idPagamentoFatura) == 0)
            JaCancelada();
        return;
    case FormaCancelamento::Fatura:
        if (pagar::TravaPagamentoFatura(transacao, l.idPagamentoFatura) == 0)
            JaCancelada();
        return;
    }
}

// A refusal inside the transaction: its message is shown, then the
// cancellation's own error; the work is rolled back.
[[noreturn]] void Recusa(const char* mensagem)
{
    Erro(QString::fromUtf8(mensagem));
    // Abort lands in NaTransacao's EAbort branch, which adds no reason to its own message, since
    // the reason has just been shown.
    platform::Abort();
}

// True when a title paid by the movement has an electronic payment item whose return is not 'R'.
// The coalesce matters: an item without a return has null there, and null <> 'R' would drop it
// from the result, while a blank counts as still valid.
bool EletronicoPorMovimento(qint64 movimento)
{
    return sql::Existe(QStringLiteral(R"SQL(SELECT /*PRG# 3748*/ 1 FROM korva_fin.item_pagamento_eletronico i
  JOIN korva_fin.pagamento_titulo p ON p.sequencial_titulo_pagar = i.sequencial_titulo_pagar
 WHERE p.sequencial_movimento_bancario = CAST(:movimento AS numeric) AND coalesce(i.retorno, ' ') <> 'R')SQL"),
                       {{"movimento", movimento}});
}

// The same test for one title, but only while its valor_carteira is null, zero or negative. A
// title with 150.00 there passes even if it has an electronic item.
bool EletronicoPorTitulo(qint64 titulo)
{
    return sql::Existe(QStringLiteral(R"SQL(SELECT /*PRG# 3748*/ 1 FROM korva_fin.item_pagamento_eletronico i
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = i.sequencial_titulo_pagar
 WHERE t.sequencial_titulo_pagar = CAST(:titulo AS numeric) AND coalesce(t.valor_carteira, 0) <= 0
   AND coalesce(i.retorno, ' ') <> 'R')SQL"),
                       {{"titulo", titulo}});
}

// Applies the title test to the titles tied to the transaction through transacao_pagar_efetuada.
// One match is enough to refuse the whole transaction.
bool EletronicoPorTransacao(qint64 transacao)
{
    return sql::Existe(QStringLiteral(R"SQL(SELECT /*PRG# 3748*/ 1 FROM korva_fin.item_pagamento_eletronico i
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = i.sequencial_titulo_pagar
  JOIN korva_fin.transacao_pagar_efetuada e ON e.sequencial_titulo_pagar = t.sequencial_titulo_pagar
 WHERE e.id_transacao_pagamento = CAST(:transacao AS numeric) AND coalesce(t.valor_carteira, 0) <= 0
   AND coalesce(i.retorno, ' ') <> 'R')SQL"),
                       {{"transacao", transacao}});
}

// contador tells a movement without rows from one whose rows add up to 0: 50.00 and -50.00 give
// contador 2 and valor 0, and such a movement is kept.
struct SomaLiquido {
    int contador = 0;
    Decimal valor;
};

SomaLiquido SomaDoMovimento(qint64 movimento)
{
    // Adds the payments still on the movement to the reversal rows that point to it. UNION ALL
    // keeps equal amounts apart: two rows of 100.00 give 200.00, where UNION would merge them into
    // one. The sum travels as text so that Decimal parses the exact digits.
    auto q = sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG# 3746*/ count(*) contador, coalesce(sum(v.valor_liquido), 0)::text valor FROM (
    SELECT p.valor_pago valor_liquido FROM korva_fin.pagamento_titulo p
     WHERE p.sequencial_movimento_bancario = CAST(:movimento AS numeric)
    UNION ALL
    SELECT et.valor_pago FROM korva_fin.estorno_pagamento_titulo et
      JOIN korva_fin.estorno_pagamento ep ON ep.id_estorno_pagamento = et.id_estorno_pagamento
     WHERE ep.sequencial_movimento_estornado = CAST(:movimento AS numeric)) v)SQL"),
                       {{"movimento", movimento}});
    return {q->FieldByName(QStringLiteral("CONTADOR"))->AsInteger(),
            Decimal::Parse(q->FieldByName(QStringLiteral("VALOR"))->AsString())};
}

void ExcluiMovimento(platform::db::Transaction& transacao, qint64 movimento)
{
    // Exclui takes the record, not the key, so the movement is read first; if it no longer exists,
    // nothing is deleted.
    registros::MovimentosBancarios movimentos(BancoCompartilhado());
    if (const auto lido = movimentos.Le(movimento))
        movimentos.Exclui(transacao, *lido);
}

void LimpaTransacoesDepois(qint64 titulo)
{
    // 0 stands for no title, so there is nothing to tidy up.
    if (titulo == 0)
        return;
    // A separate transaction, opened after the cancellation has committed: a failure here cannot
    // undo the cancellation.
    platform::db::Transaction limpeza(BancoCompartilhado());
    pagar::LimpaTransacoesTituloSemPagamento(limpeza, titulo);
    limpeza.Commit();
}

}  // namespace

bool BaixaPorConversao(qint64 titulo)
{
    // Key 0 answers false without a query.
    return titulo != 0 &&
           sql::Existe(QStringLiteral("SELECT /*PRG# 3750*/ 1 FROM korva_fin.item_conversao_pagar "
                                      "WHERE sequencial_titulo_origem = CAST(:titulo AS numeric)"),
                       {{"titulo", titulo}});
}

bool MovimentoConciliado(qint64 movimento)
{
    // Either sign is enough: situacao 'C' or a filled data_conciliacao. A row without a movement
    // (key 0) counts as not reconciled, so payments made outside the bank pass this check.
    return movimento != 0 &&
           sql::Existe(QStringLiteral("SELECT /*PRG# 3751*/ 1 FROM korva_fin.movimento_bancario m WHERE "
                                      "m.sequencial_movimento_bancario = CAST(:movimento AS numeric) "
                                      "AND (m.situacao = 'C' OR m.data_conciliacao IS NOT NULL)"),
                       {{"movimento", movimento}});
}

bool RetencaoNoTitulo(qint64 titulo)
{
    // The receipt belongs to the transaction, not to the title, so the answer is true when any
    // transaction linked to the title has one.
    return sql::Existe(QStringLiteral(R"SQL(SELECT /*PRG# 3752*/ 1 FROM korva_fin.transacao_titulo_pagar l
  JOIN korva_fis.comprovante_retencao_iva r ON r.id_transacao_pagamento = l.id_transacao_pagamento
 WHERE l.sequencial_titulo_pagar = CAST(:titulo AS numeric))SQL"),
                       {{"titulo", titulo}});
}

bool PermissaoTipoBaixa(std::optional<qint64> codigoTipoBaixa)
{
    // The empty optional is tested first; the dereference in the parameters relies on that short
    // circuit.
    return codigoTipoBaixa &&
           sql::Existe(QStringLiteral("SELECT /*PRG# 3753*/ 1 FROM korva_fin.tipo_baixa WHERE codigo_tipo_baixa = "
                                      "CAST(:tipo AS numeric) AND pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1"),
                       {{"tipo", *codigoTipoBaixa}});
}

// Only the exact value 1 grants the right. A PedidoCancelamento whose permiteCancelar was not
// filled keeps 0 and is refused.
bool CancelamentoPagamento::Autorizado(const PedidoCancelamento& pedido)
{
    // Mended: the right is checked here too, not only by the buttons.
    if (pedido.permiteCancelar == 1)
        return true;
    Erro(QString::fromUtf8(kSemPermissaoCancelar));
    return false;
}

// True means refused, with the message already shown; callers just return false.
bool CancelamentoPagamento::ConversaoRecusada(qint64 titulo)
{
    if (!BaixaPorConversao(titulo))
        return false;
    MessageDlg(QString::fromUtf8(kBaixaConversao), mtError, {mbOK});
    return true;
}

void CancelamentoPagamento::JustificaSeCheque(platform::db::Transaction& transacao, const LinhaPagamento& linha)
{
    // Only a cheque row with a real document needs a justification; "-" in documento exempts it.
    if (linha.especie != QLatin1String("CHE") || linha.documento == QLatin1String("-"))
        return;
    // A missing callback counts as a refusal, so a cheque is not cancelled without its
    // justification. The Abort makes NaTransacao roll back the steps already done.
    if (!servicos_.justificaCheque || !servicos_.justificaCheque(transacao, linha))
        platform::Abort();
}

void CancelamentoPagamento::CancelaMovimento(platform::db::Transaction& transacao, const PedidoCancelamento& pedido,
                                             qint64 titulo)
{
    const LinhaPagamento& l = pedido.linha;
    // Must come before the payments are deleted: the query reaches the electronic items through
    // the movement's pagamento_titulo rows and would find none afterwards.
    if (EletronicoPorMovimento(l.movimento))
        Recusa(kPagamentoEletronico);
    JustificaSeCheque(transacao, l);
    pagar::ExcluiPagamentosMovimento(transacao, l.movimento);
    // Taken after the delete, so that it holds only what stays on the movement.
    const SomaLiquido soma = SomaDoMovimento(l.movimento);
    // Mended: the movement's done rows go also when the movement itself goes.
    pagar::ExcluiEfetuadasMovimento(transacao, l.movimento);
    // Something remains, for example a reversal row, so the movement is kept with the remaining
    // sum: with one row of 40.00 left, contador is 1 and the movement's value becomes 40.00.
    if (soma.contador != 0) {
        registros::MovimentosBancarios(BancoCompartilhado()).AlteraValor(transacao, l.movimento, soma.valor);
        return;
    }
    // Reconciliation rows go before the movement they refer to.
    if (l.situacao == QLatin1String("C"))
        pagar::ExcluiConciliacoesMovimento(transacao, l.movimento);
    if (titulo != 0)
        ExcluiMovimento(transacao, l.movimento);
}

bool CancelamentoPagamento::CancelaLinha(const PedidoCancelamento& pedido)
{
    try {
        const LinhaPagamento& l = pedido.linha;
        if (!Autorizado(pedido))
            return false;
        if (ConversaoRecusada(l.titulo))
            return false;
        // The row carries a single title key, so the titles of the detail are tested one by one as
        // well.
        for (qint64 t : pedido.titulosDetalhe)
            if (ConversaoRecusada(t))
                return false;
        if (MessageDlg(QString::fromUtf8(kPerguntaCancelarBaixa), mtConfirmation, {mbYes, mbNo}) != mrYes)
            return false;
        // Read after the user has answered, so a reconciliation made while the question was open
        // is still noticed.
        if (MovimentoConciliado(l.movimento)) {
            Erro(QString::fromUtf8(kMovimentoConciliado));
            return false;
        }
        const FormaCancelamento forma = FormaDoCancelamento(l);
        if (forma == FormaCancelamento::Movimento) {
            // A movement with two or more titles is not cancelled as a whole; CancelaTitulo takes
            // its titles out one at a time.
            if (pedido.titulosDetalhe.size() > 1) {
                Erro(QString::fromUtf8(kCancelarTodosTitulos));
                return false;
            }
        }
        // The first title of the detail takes precedence over the row's own key. The fallback
        // matters for the forms without a movement, because a movement with an empty detail does
        // not get past the lock's count test.
        const qint64 titulo = pedido.titulosDetalhe.empty() ? l.titulo : pedido.titulosDetalhe.front();
        const bool cancelado = NaTransacao([&](platform::db::Transaction& transacao) {
            // The lock comes before the other steps, so two users cancelling the same row cannot
            // both go on: the second finds no payments and is refused.
            TravaPagamentosDaLinha(transacao, pedido);
            if (forma == FormaCancelamento::Movimento) {
                try {
                    // The receipts go first, while no payment has been touched. A failure here is
                    // therefore turned into RecusaSemCancelamento and shown with its own text
                    // only.
                    pagar::CancelaComprovanteRetencao(transacao, titulo);
                } catch (const platform::EAbort&) {
                    // Passed on unchanged, so that NaTransacao still sees an abort and not a
                    // refusal with a text.
                    throw;
                } catch (const platform::Exception& e) {
                    throw RecusaSemCancelamento(e.Message());
                } catch (const std::exception& e) {
                    throw RecusaSemCancelamento(QString::fromUtf8(e.what()));
                }
                CancelaMovimento(transacao, pedido, titulo);
            } else if (forma == FormaCancelamento::Transacao) {
                if (EletronicoPorTransacao(l.idPagamentoFatura))
                    Recusa(kPagamentoEletronico);
                pagar::ExcluiPagamentosFaturaTransacao(transacao, l.idPagamentoFatura);
                // min() yields a row even without a match; its null becomes 0 in toLongLong, and
                // CancelaLiquidacaoCheques then receives key 0.
                const qint64 liquidacaoCheques =
                    sql::Valor(QStringLiteral("SELECT /*PRG# 3754*/ min(q.id_transacao_liquidacao_cheque) FROM "
                                              "korva_fin.transacao_liquidacao_cheque q WHERE q.id_transacao_pagamento = "
                                              "CAST(:transacao AS numeric)"),
                               {{"transacao", l.idPagamentoFatura}})
                        .toLongLong();
                // Mended: inside the cancellation, not committed on its own.
                pagar::CancelaLiquidacaoCheques(transacao, liquidacaoCheques);
            } else {
                if (EletronicoPorTitulo(l.titulo))
                    Recusa(kPagamentoEletronico);
                // Offsets are found by transaction in the Compensacao form and by payment in the
                // Fatura form. In the latter they are cancelled before the invoice payment they
                // hang on is deleted.
                if (l.Compensacao() && forma == FormaCancelamento::Compensacao)
                    pagar::CancelaCompensacoesTransacao(transacao, l.idPagamentoFatura);
                else if (l.Compensacao())
                    pagar::CancelaCompensacoesPagamento(transacao, l.idPagamentoFatura);
                // An offset row carries a transaction key, never a payment's.
                if (forma == FormaCancelamento::Fatura)
                    pagar::ExcluiPagamentoFatura(transacao, l.idPagamentoFatura);
            }
            // Mended: the audit row belongs to the cancellation's transaction.
            pagar::GravaAuditoria(transacao,
                                  QStringLiteral("Usuário efetuou cancelamento da baixa do título de chave: ") +
                                      QString::number(titulo),
                                  QStringLiteral("update"), QStringLiteral("F_Pagamento_Titulo_Novo"));
        });
        // The reason has already been shown by NaTransacao.
        if (!cancelado)
            return false;
        LimpaTransacoesDepois(titulo);
        return true;
    } catch (const std::exception& e) {
        // Catches what fails outside NaTransacao, such as a query of the checks or the final
        // tidying; errors of the steps themselves have been handled there.
        Erro(QString::fromUtf8(e.what()));
        return false;
    }
}

// The steps in one transaction: committed, or rolled back with the
// cancellation's message (an abort shows it without a reason).
bool CancelamentoPagamento::NaTransacao(const std::function<void(platform::db::Transaction&)>& passos)
{
    platform::db::Transaction transacao(BancoCompartilhado());
    try {
        passos(transacao);
        transacao.Commit();
        // Returned only after the commit, so true means the steps are stored.
        return true;
    } catch (const RecusaSemCancelamento& e) {
        // This branch has to stand before std::exception, which would add the cancellation's
        // message. In each branch the rollback precedes the message, so no lock is held while the
        // user reads it.
        transacao.Rollback();
        Erro(e.Message());
    } catch (const platform::EAbort&) {
        transacao.Rollback();
        Erro(MensagemCancelamento(QString()));
    } catch (const std::exception& e) {
        transacao.Rollback();
        Erro(MensagemCancelamento(QString::fromUtf8(e.what())));
    }
    return false;
}

bool CancelamentoPagamento::CancelaTitulo(const PedidoCancelamento& pedido, qint64 titulo)
{
    try {
        const LinhaPagamento& l = pedido.linha;
        // A row that is not Bancario() is turned away without a message. No question is asked in
        // this method either, unlike in CancelaLinha.
        if (!Autorizado(pedido) || !l.Bancario())
            return false;
        if (ConversaoRecusada(titulo))
            return false;
        if (MovimentoConciliado(l.movimento)) {
            Erro(QString::fromUtf8(kMovimentoConciliado));
            return false;
        }
        const bool cancelado = NaTransacao([&](platform::db::Transaction& transacao) {
            // Locks only this title's payment on the movement; the other titles of the movement
            // are not part of the test.
            if (pagar::TravaPagamentoTituloMovimento(transacao, l.movimento, titulo) == 0)
                JaCancelada();
            // Tested by title, not by movement, so an electronic item of another title does not
            // block this one.
            if (EletronicoPorTitulo(titulo))
                Recusa(kPagamentoEletronico);
            JustificaSeCheque(transacao, l);
            pagar::ExcluiPagamentoTituloMovimento(transacao, l.movimento, titulo);
            const SomaLiquido soma = SomaDoMovimento(l.movimento);
            // With titles of 100.00 and 250.00, cancelling the first leaves contador 1 and the
            // movement drops to 250.00. Cancelling the second leaves contador 0, and the done rows
            // and then the movement itself are deleted.
            if (soma.contador <= 0) {
                pagar::ExcluiEfetuadasMovimento(transacao, l.movimento);
                ExcluiMovimento(transacao, l.movimento);
            } else {
                registros::MovimentosBancarios(BancoCompartilhado()).AlteraValor(transacao, l.movimento, soma.valor);
            }
        });
        if (!cancelado)
            return false;
        LimpaTransacoesDepois(titulo);
        return true;
    } catch (const std::exception& e) {
        Erro(QString::fromUtf8(e.what()));
        return false;
    }
}

}  // namespace korva::pagamento
