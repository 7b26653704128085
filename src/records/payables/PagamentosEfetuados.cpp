/*
 * Locks, removes and corrects payments already made on titles payable, along with the rows that
 * hang on them. The lock functions are meant to run before the deletions on the same transaction,
 * as row locks last until it ends. Payment rows are deleted through ExcluiComTitulos, which first
 * takes their value off the titles; a direct DELETE would leave the titles counted as paid.
 * Cancelling a compensation chains server routines with that same deletion. Nothing here commits,
 * so a caller can group the steps and roll them back together.
 */
#include "src/records/payables/PagamentosEfetuados.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSQL.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/records/tabela/ComandoRegistro.h"

#include <tuple>
#include <vector>

namespace korva::registros::pagar {

namespace {

// What the payments chosen by `condicao` paid goes back to their titles.
const char* const kReabreTitulos = R"SQL(UPDATE korva_fin.titulo_pagar t
   SET valor_pago = nullif(greatest(coalesce(t.valor_pago, 0) - v.pago, 0), 0), data_baixa = NULL,
       usuario_baixa = NULL
  FROM (SELECT p.sequencial_titulo_pagar,
               sum(round(coalesce(p.valor_bruto, 0) / coalesce(nullif(p.cotacao, 0), 1), 2)) pago
          FROM korva_fin.%1 p WHERE %2 GROUP BY p.sequencial_titulo_pagar) v
 WHERE t.sequencial_titulo_pagar = v.sequencial_titulo_pagar)SQL";

// `tabela` and `condicao` are pasted into the SQL, so they must come from constants in the code;
// values go through `chaves`. The condition must name the payment table by its alias `p`, and it
// is used in both statements, which therefore have to select the same rows.
void ExcluiComTitulos(platform::db::Transaction& transacao, const char* tabela, const QString& condicao,
                      std::initializer_list<std::pair<const char*, qint64>> chaves)
{
    // Titles first: the sum is read from the very rows the next statement deletes. Each payment is
    // divided by its rate and rounded before summing, so two payments of 100.00 at rate 3 give
    // back 33.33 + 33.33 = 66.66, not 66.67. A rate of NULL or 0 counts as 1. The paid value never
    // drops below zero, and zero is stored as NULL. The title's write-off date and user are
    // cleared even if other payments remain.
    ExecutaPorChaves(BancoCompartilhado(), transacao,
                     QString::fromUtf8(kReabreTitulos).arg(QLatin1String(tabela), condicao), chaves);
    ExecutaPorChaves(BancoCompartilhado(), transacao,
                     QStringLiteral("DELETE FROM korva_fin.%1 p WHERE %2").arg(QLatin1String(tabela), condicao), chaves);
}

}  // namespace

namespace {

// The movement first, as the reversal takes it, so that a cancellation and a
// reversal of one movement wait for each other instead of deadlocking.
void TravaMovimento(platform::db::Transaction& transacao, qint64 movimento)
{
    // The lock is held until the transaction ends. A movement that does not exist locks nothing
    // and raises no error here.
    ExecutaPorChaves(BancoCompartilhado(), transacao,
                     QStringLiteral("SELECT 1 FROM korva_fin.movimento_bancario m "
                                    "WHERE m.sequencial_movimento_bancario = CAST(:movimento AS numeric) FOR UPDATE"),
                     {{"movimento", movimento}});
}

}  // namespace

int TravaPagamentosMovimento(platform::db::Transaction& transacao, qint64 movimento)
{
    TravaMovimento(transacao, movimento);
    // The result is that of this second statement; whether the movement itself was found is not
    // reported.
    return ExecutaPorChaves(BancoCompartilhado(), transacao,
                            QStringLiteral("SELECT 1 FROM korva_fin.pagamento_titulo p "
                                           "WHERE p.sequencial_movimento_bancario = CAST(:movimento AS numeric) FOR UPDATE"),
                            {{"movimento", movimento}});
}

int TravaPagamentoTituloMovimento(platform::db::Transaction& transacao, qint64 movimento, qint64 titulo)
{
    TravaMovimento(transacao, movimento);
    // The movement is locked whole even though one title is wanted, so work on two titles of the
    // same movement still queues up.
    return ExecutaPorChaves(BancoCompartilhado(), transacao,
                            QStringLiteral("SELECT 1 FROM korva_fin.pagamento_titulo p "
                                           "WHERE p.sequencial_movimento_bancario = CAST(:movimento AS numeric) "
                                           "AND p.sequencial_titulo_pagar = CAST(:titulo AS numeric) FOR UPDATE"),
                            {{"movimento", movimento}, {"titulo", titulo}});
}

int TravaPagamentoFatura(platform::db::Transaction& transacao, qint64 idPagamentoFatura)
{
    // Invoice payments are locked by their own key, with no bank movement taken first.
    return ExecutaPorChaves(BancoCompartilhado(), transacao,
                            QStringLiteral("SELECT 1 FROM korva_fin.pagamento_fatura p "
                                           "WHERE p.id_pagamento_fatura = CAST(:id AS numeric) FOR UPDATE"),
                            {{"id", idPagamentoFatura}});
}

int TravaPagamentosFaturaTransacao(platform::db::Transaction& transacao, qint64 idTransacaoPagamento)
{
    // OF p limits the lock to the invoice payments; the posted rows read in the subquery stay
    // unlocked.
    return ExecutaPorChaves(BancoCompartilhado(), transacao,
                            QStringLiteral("SELECT 1 FROM korva_fin.pagamento_fatura p WHERE p.id_pagamento_fatura IN "
                                           "(SELECT e.id_pagamento_fatura FROM korva_fin.transacao_pagar_efetuada e "
                                           "WHERE e.id_transacao_pagamento = CAST(:id AS numeric)) FOR UPDATE OF p"),
                            {{"id", idTransacaoPagamento}});
}

void ExcluiPagamentosMovimento(platform::db::Transaction& transacao, qint64 movimento)
{
    ExcluiComTitulos(transacao, "pagamento_titulo", QStringLiteral("p.sequencial_movimento_bancario = CAST(:movimento AS numeric)"),
                     {{"movimento", movimento}});
}

void ExcluiPagamentoTituloMovimento(platform::db::Transaction& transacao, qint64 movimento, qint64 titulo)
{
    // Narrowed to one title, so the movement's payments of other titles stay as they are and those
    // titles keep their paid value.
    ExcluiComTitulos(transacao, "pagamento_titulo",
                     QStringLiteral("p.sequencial_movimento_bancario = CAST(:movimento AS numeric) "
                                    "AND p.sequencial_titulo_pagar = CAST(:titulo AS numeric)"),
                     {{"movimento", movimento}, {"titulo", titulo}});
}

void ExcluiPagamentoFatura(platform::db::Transaction& transacao, qint64 idPagamentoFatura)
{
    ExcluiComTitulos(transacao, "pagamento_fatura", QStringLiteral("p.id_pagamento_fatura = CAST(:id AS numeric)"),
                     {{"id", idPagamentoFatura}});
}

void ExcluiPagamentosFaturaTransacao(platform::db::Transaction& transacao, qint64 idTransacaoPagamento)
{
    // The payments are found through the posted rows of the transaction, so those rows must still
    // exist when this runs; once they are gone it matches nothing and the titles are not reopened.
    // Neither statement of ExcluiComTitulos writes that table, so both see the same set.
    ExcluiComTitulos(transacao, "pagamento_fatura",
                     QStringLiteral("p.id_pagamento_fatura IN (SELECT e.id_pagamento_fatura FROM "
                                    "korva_fin.transacao_pagar_efetuada e WHERE e.id_transacao_pagamento = CAST(:id AS numeric))"),
                     {{"id", idTransacaoPagamento}});
}

void ExcluiEfetuadasMovimento(platform::db::Transaction& transacao, qint64 movimento)
{
    // Only the posted rows go; the titles' paid value is not touched, so this does not replace
    // deleting the payments.
    ExecutaPorChaves(BancoCompartilhado(), transacao,
                     QStringLiteral("DELETE FROM korva_fin.transacao_pagar_efetuada "
                                    "WHERE sequencial_movimento_bancario = CAST(:movimento AS numeric)"),
                     {{"movimento", movimento}});
}

void ExcluiConciliacoesMovimento(platform::db::Transaction& transacao, qint64 movimento)
{
    ExecutaPorChaves(BancoCompartilhado(), transacao,
                     QStringLiteral("DELETE FROM korva_fin.conciliacao WHERE sequencial_movimento_bancario = CAST(:movimento AS numeric)"),
                     {{"movimento", movimento}});
}

namespace {

// Shared body of the two cancellations below. `condicao` is pasted into the query and must use its
// alias `l` and the parameter :id, which receives `chave`.
void CancelaCompensacoes(platform::db::Transaction& transacao, const QString& condicao, qint64 chave)
{
    // The keys of one compensation, copied out so that the later steps can still name rows whose
    // links have been deleted.
    struct Compensacao {
        qint64 liquidacao, pagamento, fatura;
        std::optional<qint64> recebimento;
    };
    // The whole list is read before anything is deleted, because the loop removes the link rows
    // this query starts from.
    std::vector<Compensacao> compensacoes;
    {
        // One entry per distinct combination: a write-off 5 whose payment transaction posted
        // invoice payments 21 and 22 gives two entries, and the steps below run for each. Posted
        // rows without an invoice payment are left out.
        auto q = sql::Abre(QStringLiteral(R"SQL(SELECT DISTINCT /*PRG# 3747*/ l.id_transacao_liquidacao, l.id_transacao_pagamento,
       e.id_pagamento_fatura, l.sequencial_recebimento_fatura
  FROM korva_fin.transacao_receber_pagar l
  JOIN korva_fin.transacao_pagar_efetuada e ON e.id_transacao_pagamento = l.id_transacao_pagamento
 WHERE %1 AND e.id_pagamento_fatura IS NOT NULL
 ORDER BY 1, 3)SQL").arg(condicao),
                           {{"id", chave}});
        for (q->First(); !q->Eof(); q->Next()) {
            const auto* recebimento = q->FieldByName(QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA"));
            compensacoes.push_back({q->FieldByName(QStringLiteral("ID_TRANSACAO_LIQUIDACAO"))->AsLargeInt(),
                                    q->FieldByName(QStringLiteral("ID_TRANSACAO_PAGAMENTO"))->AsLargeInt(),
                                    q->FieldByName(QStringLiteral("ID_PAGAMENTO_FATURA"))->AsLargeInt(),
                                    recebimento->IsNull() ? std::nullopt : std::optional<qint64>(recebimento->AsLargeInt())});
        }
    }
    auto& banco = BancoCompartilhado();
    for (const Compensacao& c : compensacoes) {
        // The link row goes first, then the receivable side is cancelled, then the paying side.
        // The routines get their keys from the copied list, not from the row just deleted.
        ExecutaPorChaves(banco, transacao,
                         QStringLiteral("DELETE FROM korva_fin.transacao_receber_pagar WHERE id_transacao_liquidacao = CAST(:id AS numeric)"),
                         {{"id", c.liquidacao}});
        ExecutaPorChaves(banco, transacao,
                         QStringLiteral("CALL pkg_transacao_liquidacao.cancela_transacao_liquidacao(CAST(:id AS numeric), 'LTP')"),
                         {{"id", c.liquidacao}});
        ExecutaPorChaves(banco, transacao,
                         QStringLiteral("CALL pkg_transacao_pagamento.cancela_transacao_pagamento(CAST(:id AS numeric))"),
                         {{"id", c.pagamento}});
        // Going through this function reopens the titles as well. If the payment row is already
        // gone, its update and its delete both match nothing, so a title is not given its value
        // back twice.
        ExcluiPagamentoFatura(transacao, c.fatura);
        if (c.recebimento)
            ExecutaPorChaves(banco, transacao,
                             QStringLiteral("DELETE FROM korva_fin.recebimento_fatura WHERE id_recebimento_fatura = CAST(:id AS numeric)"),
                             {{"id", *c.recebimento}});
    }
}

}  // namespace

void CancelaCompensacoesTransacao(platform::db::Transaction& transacao, qint64 idTransacaoPagamento)
{
    CancelaCompensacoes(transacao, QStringLiteral("l.id_transacao_pagamento = CAST(:id AS numeric)"), idTransacaoPagamento);
}

void CancelaCompensacoesPagamento(platform::db::Transaction& transacao, qint64 idPagamentoFatura)
{
    // Starts from an invoice payment and takes in each transaction that posted it. The inner alias
    // `x` keeps this subquery apart from `e` in the query it is pasted into.
    CancelaCompensacoes(transacao,
                        QStringLiteral("l.id_transacao_pagamento IN (SELECT x.id_transacao_pagamento FROM "
                                       "korva_fin.transacao_pagar_efetuada x WHERE x.id_pagamento_fatura = CAST(:id AS numeric))"),
                        idPagamentoFatura);
}

void CancelaComprovanteRetencao(platform::db::Transaction& transacao, qint64 titulo)
{
    // The receipt is addressed by its title, not by a key of its own.
    ExecutaPorChaves(BancoCompartilhado(), transacao,
                     QStringLiteral("CALL pkg_comprovante_retencao_iva.cancela_comprovante_retencao(CAST(:titulo AS numeric))"),
                     {{"titulo", titulo}});
}

void LimpaTransacoesTituloSemPagamento(platform::db::Transaction& transacao, qint64 titulo)
{
    // Rows go only when the title exists, is not written off and has no payment left in either
    // table, so this belongs after the deletions above. With one of two payments still standing it
    // removes nothing.
    ExecutaPorChaves(BancoCompartilhado(), transacao, QStringLiteral(R"SQL(DELETE FROM korva_fin.transacao_titulo_pagar l
 WHERE l.sequencial_titulo_pagar = CAST(:titulo AS numeric)
   AND EXISTS (SELECT 1 FROM korva_fin.titulo_pagar t
                WHERE t.sequencial_titulo_pagar = l.sequencial_titulo_pagar AND t.data_baixa IS NULL)
   AND NOT EXISTS (SELECT 1 FROM korva_fin.pagamento_titulo p WHERE p.sequencial_titulo_pagar = l.sequencial_titulo_pagar)
   AND NOT EXISTS (SELECT 1 FROM korva_fin.pagamento_fatura f WHERE f.sequencial_titulo_pagar = l.sequencial_titulo_pagar))SQL"),
                     {{"titulo", titulo}});
}

void GravaAuditoria(platform::db::Transaction& transacao, const QString& log, const QString& acao, const QString& form)
{
    const QVariant ativa = RetornaConfig(QStringLiteral("ativa_log_auditoria"));
    if (ativa.isNull() || ativa.toDouble() != 0 || RetornaUsuario() == QLatin1String("KORVA"))
        return;
    // User and time are supplied by the server's own functions, so the row does not depend on the
    // client's clock.
    Comando(BancoCompartilhado(), QStringLiteral("INSERT INTO korva.log_korva (usuario, data, form, action, observacao) "
                                                 "VALUES (korva.usuario(), korva.agora(), :form, :acao, :log)"))
        .Texto(QStringLiteral("form"), form)
        .Texto(QStringLiteral("acao"), acao)
        .Texto(QStringLiteral("log"), log)
        .Executa(transacao);
}

namespace {
// One text for the direct command and for the cached dataset, so the parameter names must suit
// both. It changes accounts and the note only; no amount is touched and no title needs
// recalculating.
const char* const kModificaContas = R"SQL(UPDATE korva_fin.pagamento_titulo
   SET conta_acrescimo1 = CAST(:conta_acrescimo1 AS numeric), conta_acrescimo2 = CAST(:conta_acrescimo2 AS numeric),
       conta_desconto1 = CAST(:conta_desconto1 AS numeric), conta_desconto2 = CAST(:conta_desconto2 AS numeric),
       observacao = :observacao
 WHERE sequencial_movimento_bancario = CAST(:old_sequencial_movimento_bancario AS numeric)
   AND sequencial_titulo_pagar = CAST(:old_sequencial_titulo_pagar AS numeric))SQL";
}

void ModificaContasPagamento(platform::db::Transaction& transacao, qint64 movimento, qint64 titulo,
                             const ContasPagamento& contas)
{
    // The four accounts and the note are written together, so a caller changing one must pass the
    // current values of the rest. Movement and title form the key, and every row matching that
    // pair is changed.
    Comando(BancoCompartilhado(), QString::fromUtf8(kModificaContas))
        .Inteiro(QStringLiteral("conta_acrescimo1"), contas.acrescimo1)
        .Inteiro(QStringLiteral("conta_acrescimo2"), contas.acrescimo2)
        .Inteiro(QStringLiteral("conta_desconto1"), contas.desconto1)
        .Inteiro(QStringLiteral("conta_desconto2"), contas.desconto2)
        .Texto(QStringLiteral("observacao"), contas.observacao)
        .Inteiro(QStringLiteral("old_sequencial_movimento_bancario"), movimento)
        .Inteiro(QStringLiteral("old_sequencial_titulo_pagar"), titulo)
        .Executa(transacao);
}

void PreparaModificacaoPagamento(platform::db::UpdateSQL& atualizacao)
{
    // Insert and delete are emptied, leaving the dataset a statement for modified rows alone;
    // adding or removing payments must go through functions that also adjust the titles.
    atualizacao.ModifySQL.SetText(QString::fromUtf8(kModificaContas));
    atualizacao.InsertSQL.Clear();
    atualizacao.DeleteSQL.Clear();
}

}  // namespace korva::registros::pagar
