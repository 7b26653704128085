/*
 * Settles titles with received cheques by turning the dialog's data into record rows and writing
 * them under one transaction. The titles are posted first, then the key lists are filled, and then
 * one cheque write-off is generated from them. LiquidaComChequesRecebidos does the work and raises
 * on failure; ConfirmaComChequesRecebidos wraps it for the dialog and turns the exception into a
 * message and false.
 */
#include "src/payments/PagamentoChequesRecebidos.h"

#include "src/payments/FalhaBaixa.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/records/payables/LiquidacaoChequesRecebidos.h"
#include "src/records/payables/LiquidacaoPagamento.h"
#include "src/records/payables/TransacaoPagamento.h"

namespace korva::pagamento {

namespace pagar = korva::registros::pagar;
using platform::Decimal;

namespace {

// Missing increases and discounts are written as 0, while the write-off kind, the accounts and the
// quotation are handed on as they stand, so a missing one is not replaced here.
pagar::LinhaTransacaoTitulo LinhaEfetuada(const TituloPagoComCheques& p, qint64 transacao)
{
    const TituloConfirmacao& t = p.titulo;
    pagar::LinhaTransacaoTitulo l;
    l.id = t.idTransacaoTituloPagar;
    l.transacao = transacao;
    l.titulo = t.sequencialTituloPagar;
    l.tipoBaixa = t.codigoTipoBaixa;
    l.valorBruto = t.valorBruto;
    l.valorLiquido = t.valorLiquido;
    l.acrescimo1 = t.acrescimo1.value_or(Decimal(0));
    l.acrescimo2 = t.acrescimo2.value_or(Decimal(0));
    l.desconto1 = t.desconto1.value_or(Decimal(0));
    l.desconto2 = t.desconto2.value_or(Decimal(0));
    l.contaAcrescimo1 = t.contaAcrescimo1;
    l.contaAcrescimo2 = t.contaAcrescimo2;
    l.contaDesconto1 = t.contaDesconto1;
    l.contaDesconto2 = t.contaDesconto2;
    l.data = p.data;
    l.moedaPagamento = t.moedaPagamento;
    l.valorCotacao = t.valorCotacao;
    l.valorAberto = t.valorAberto;
    l.valorBruto2 = t.valorBruto2;
    l.numeroRecibo = t.numeroRecibo;
    l.observacao = t.observacao;
    return l;
}

// Takes the same amounts as LinhaEfetuada, so a value added to one usually has to be added to the
// other. Here a missing write-off kind becomes 0.
pagar::BaixaCancelamento Pagamento(const TituloPagoComCheques& p)
{
    const TituloConfirmacao& t = p.titulo;
    pagar::BaixaCancelamento b;
    b.titulo = t.sequencialTituloPagar;
    b.tipoBaixa = t.codigoTipoBaixa.value_or(0);
    b.valorBruto = t.valorBruto;
    b.valorLiquido = t.valorLiquido;
    b.acrescimo1 = t.acrescimo1.value_or(Decimal(0));
    b.acrescimo2 = t.acrescimo2.value_or(Decimal(0));
    b.desconto1 = t.desconto1.value_or(Decimal(0));
    b.desconto2 = t.desconto2.value_or(Decimal(0));
    b.contaAcrescimo1 = t.contaAcrescimo1;
    b.contaAcrescimo2 = t.contaAcrescimo2;
    b.contaDesconto1 = t.contaDesconto1;
    b.contaDesconto2 = t.contaDesconto2;
    b.data = p.data;
    b.numeroRecibo = t.numeroRecibo;
    b.observacao = t.observacao;
    // A missing quotation counts as 1, which leaves a multiplied amount unchanged; 0 would wipe it
    // out.
    b.cotacao = t.valorCotacao.value_or(Decimal(1));
    return b;
}

}  // namespace

qint64 LiquidaComChequesRecebidos(const PagamentoComCheques& p)
{
    try {
        // Declared inside the try block, so its destructor has run before the handler below starts
        // and the lists are emptied outside the transaction.
        platform::db::Transaction transacao(BancoCompartilhado());
        for (const TituloPagoComCheques& titulo : p.titulos) {
            // The posted row keeps the work row's key.
            pagar::InsereLinhaEfetuada(transacao, LinhaEfetuada(titulo, p.idTransacaoPagamento));
            pagar::InsereBaixaEfetuada(transacao, Pagamento(titulo), p.idTransacaoPagamento,
                                       titulo.titulo.idTransacaoTituloPagar);
        }
        // List 10 carries the payment transaction's key and list 2 the cheques' keys. Both are
        // cleared before filling so that keys left from an earlier use do not join this
        // settlement. The cheques are handed over by list 2 alone: the calls below take no cheque
        // argument, so the lists must be filled before them.
        LimpaClausulaIn(10);
        InsereClausulaIn(10, p.idTransacaoPagamento);
        LimpaClausulaIn(2);
        for (qint64 cheque : p.cheques)
            InsereClausulaIn(2, cheque);
        // This one key links the three calls that follow and is also the return value.
        const qint64 liquidacao = RetornaSequencial(QStringLiteral("korva_fin.sq_transacao_liquidacao_cheque"));
        pagar::GeraTransacaoLiquidacaoCheques(transacao, liquidacao, p.empresa, p.empresaLocal, p.dataBase);
        pagar::GeraTransacaoTipoBaixaCheques(transacao, liquidacao, p.codigoTipoBaixa, p.totalValor, Decimal(0));
        pagar::LiquidaCheques(transacao, liquidacao);
        // Any exception raised above skips this line, so titles and cheques are stored together or
        // not at all.
        transacao.Commit();
        return liquidacao;
    } catch (...) {
        // The key lists went back with the transaction; what they held
        // before belongs to no settlement either.
        try {
            LimpaClausulaIn(2);
            LimpaClausulaIn(10);
        } catch (...) {
        }
        // The inner handler swallows a failure of the clean-up, so what is raised again here is
        // still the error that stopped the settlement.
        throw;
    }
}

bool ConfirmaComChequesRecebidos(const PagamentoComCheques& pagamento)
{
    try {
        LiquidaComChequesRecebidos(pagamento);
        return true;
    } catch (...) {
        // Must be called inside the handler, where current_exception still holds the failure.
        MostraFalhaBaixa(std::current_exception());
        return false;
    }
}

}  // namespace korva::pagamento
