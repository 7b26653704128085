#pragma once

#include "platform/core/Decimal.h"

#include <QString>

#include <optional>

namespace platform::db {
class Transaction;
class UpdateSQL;
}  // namespace platform::db

// Undoing and amending payments already made (korva_fin.pagamento_titulo of a
// bank movement, korva_fin.pagamento_fatura without one) and what hangs on
// them. A deleted payment gives its title back what it paid (gross over the
// payment's rate) and opens it again.
namespace korva::registros::pagar {

// Locks, until the transaction ends, the payments a cancellation is about to
// undo and counts those still there: 0 when another user cancelled them since
// the list was read (a cancellation under way elsewhere is waited for).
int TravaPagamentosMovimento(platform::db::Transaction& transacao, qint64 movimento);
int TravaPagamentoTituloMovimento(platform::db::Transaction& transacao, qint64 movimento, qint64 titulo);
int TravaPagamentoFatura(platform::db::Transaction& transacao, qint64 idPagamentoFatura);
int TravaPagamentosFaturaTransacao(platform::db::Transaction& transacao, qint64 idTransacaoPagamento);

// Every payment of a bank movement; one title's payment of it.
void ExcluiPagamentosMovimento(platform::db::Transaction& transacao, qint64 movimento);
void ExcluiPagamentoTituloMovimento(platform::db::Transaction& transacao, qint64 movimento, qint64 titulo);
// A payment without movement; the payments of a payment transaction.
void ExcluiPagamentoFatura(platform::db::Transaction& transacao, qint64 idPagamentoFatura);
void ExcluiPagamentosFaturaTransacao(platform::db::Transaction& transacao, qint64 idTransacaoPagamento);
// The done rows of a movement (korva_fin.transacao_pagar_efetuada) and its reconciliations.
void ExcluiEfetuadasMovimento(platform::db::Transaction& transacao, qint64 movimento);
void ExcluiConciliacoesMovimento(platform::db::Transaction& transacao, qint64 movimento);
// Undoes every offset settlement of a payment transaction, in order: the
// links, the settlement (origin 'LTP'), the payment transaction, the payment
// and the receivable's receipt.
void CancelaCompensacoesTransacao(platform::db::Transaction& transacao, qint64 idTransacaoPagamento);
// The same for the payment transactions that made one payment.
void CancelaCompensacoesPagamento(platform::db::Transaction& transacao, qint64 idPagamentoFatura);
// The withholding receipts of a title's payments.
void CancelaComprovanteRetencao(platform::db::Transaction& transacao, qint64 titulo);
// A title left open and without any payment loses its posted rows.
void LimpaTransacoesTituloSemPagamento(platform::db::Transaction& transacao, qint64 titulo);
// The audit row of the action, inside the caller's work (same gate as
// GravaLogAuditoria: configuration on, user other than KORVA).
void GravaAuditoria(platform::db::Transaction& transacao, const QString& log, const QString& acao, const QString& form);

// A paid title's modification: only its four ledger accounts and
// OBSERVACAO, keyed by the row as read (movement and title).
struct ContasPagamento {
    std::optional<qint64> acrescimo1, acrescimo2, desconto1, desconto2;
    QString observacao;
};
void ModificaContasPagamento(platform::db::Transaction& transacao, qint64 movimento, qint64 titulo,
                             const ContasPagamento& contas);
// The same as an update object of a dataset on korva_fin.pagamento_titulo.
void PreparaModificacaoPagamento(platform::db::UpdateSQL& atualizacao);

}  // namespace korva::registros::pagar
