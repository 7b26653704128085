/*
 * Decides what may be cancelled, undoes a settlement whole, and prepares the copy used for a
 * partial one. CancelaIntegral owns the transaction and branches: a bank return removes the
 * receipt, while a settlement passes the reconciled-statement check and then
 * DesfazTransacaoLiquidada, which does the cash register's part before the reversal. Refusals
 * travel as exceptions, so the commit is reached when no step raised. The partial route uses
 * CriaEspelho for the new transaction and PreparaLista2 for the shared title list.
 */
#include "src/settlement/CancelamentoLiquidacao.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/records/settlement/CancelamentoLiquidacao.h"
#include "src/records/settlement/TransacaoLiquidacao.h"
#include "src/settlement/CaixaLiquidacao.h"

namespace korva::liquidacao::cancelamento {

namespace reg = korva::registros::liquidacao;

Botoes EstadoBotoes(bool cancelarLiquidacao, bool retorno, bool listadoSemRetorno, const LinhaCancelamento* linha,
                    bool compensacao)
{
    Botoes b;
    // The closed-cash flag is not consulted in this mode, because bank-return rows carry it set
    // and would never be cancellable.
    if (retorno) {
        b.integral = cancelarLiquidacao && linha;
        return b;
    }
    // Needs the permission, a selected row and an open cash; a null row leaves both buttons off.
    const bool cancelavel = cancelarLiquidacao && linha && !linha->caixaFechado;
    b.parcial = cancelavel;
    b.integral = cancelavel;
    // An offset swaps the partial button for the detail one and leaves integral as it was. With
    // permission and an open cash the result is integral and detail; without permission it is
    // detail alone. The mode the list was run in is tested as well, since the check box may have
    // changed after the rows were listed.
    if (linha && listadoSemRetorno && compensacao) {
        b.parcial = false;
        b.detalhe = true;
    }
    return b;
}

// Trimmed so that a value padded with blanks still compares equal to TipoRemessaAutomatica.
QString RetornaTipoRemessa(qint64 tituloReceber)
{
    return korva::sql::Valor(QStringLiteral("SELECT tipo_remessa FROM korva_fin.titulo_receber "
                                     "WHERE sequencial_titulo_receber = CAST(:titulo AS numeric)"),
                      {{"titulo", tituloReceber}})
        .toString()
        .trimmed();
}

bool VerificaCompensacao(qint64 transacao)
{
    return korva::sql::Existe(QStringLiteral("SELECT 1 FROM korva_fin.transacao_tipo_baixa b JOIN korva_fin.tipo_baixa t "
                                      "ON t.codigo_tipo_baixa = b.codigo_tipo_baixa "
                                      "WHERE b.id_transacao_liquidacao = CAST(:id AS numeric) AND t.tipo = 'CD'"),
                       {{"id", transacao}});
}

// Follows the transaction's receipts to their bank movements and looks for a statement of the same
// account and day in state 'C' with an item equal in history, amount and document. IS NOT DISTINCT
// FROM lets two nulls match; a plain = would miss movements without a document or history. The
// account is left-joined, so a missing account row blanks its number in the message but does not
// hide the statement. With several matches, the earliest date is reported.
std::optional<QString> VerificaExtratoConciliado(qint64 transacao)
{
    auto q = korva::sql::Abre(
        QStringLiteral("SELECT to_char(e.data_movimento, 'DD/MM/YYYY'), c.numero_conta "
                       "FROM korva_fin.transacao_titulo_receber t "
                       "JOIN korva_fin.transacao_baixas_efetuadas x ON x.id_transacao_titulo_receber = "
                       "t.id_transacao_titulo_receber "
                       "JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = "
                       "x.sequencial_movimento_bancario "
                       "JOIN korva_fin.extrato_bancario e ON e.sequencial_conta_corrente = m.sequencial_conta_corrente "
                       "AND e.data_movimento = m.data AND e.situacao = 'C' "
                       "JOIN korva_fin.extrato_bancario_item i ON i.id_extrato_bancario = e.id_extrato_bancario "
                       "AND i.codigo_historico IS NOT DISTINCT FROM m.codigo_historico "
                       "AND i.valor = m.valor AND i.documento IS NOT DISTINCT FROM m.documento "
                       "LEFT JOIN korva_fin.conta_corrente c ON c.sequencial_conta_corrente = e.sequencial_conta_corrente "
                       "WHERE t.id_transacao_liquidacao = CAST(:id AS numeric) "
                       "ORDER BY e.data_movimento, e.id_extrato_bancario LIMIT 1"),
        {{"id", transacao}});
    if (q->Eof())
        return std::nullopt;
    // The two-argument form of arg fills both places in one pass, so a percent sign in the account
    // number is not taken for a placeholder.
    return QStringLiteral("Existem Documento(s) lançado(s) em Extrato Bancário conciliado(s) na data %1 para a conta "
                          "%2.\rDesfaça a Conciliação do Extrato Bancário para continuar.")
        .arg(q->Fields(0)->AsString(), q->Fields(1)->AsString());
}

bool TituloLiquidadoIdentificacaoCredito(qint64 tituloReceber, qint64 movimentoBancario)
{
    // Title and movement must meet on the same receipt; an identification of the title on another
    // movement does not count.
    return korva::sql::Existe(QStringLiteral("SELECT 1 FROM korva_fin.credito_identificado c "
                                      "JOIN korva_fin.recebimento_titulo r ON r.sequencial_recebimento_titulo = "
                                      "c.id_recebimento_titulo "
                                      "WHERE r.sequencial_titulo_receber = CAST(:titulo AS numeric) "
                                      "AND r.sequencial_movimento_bancario = CAST(:movimento AS numeric)"),
                       {{"titulo", tituloReceber}, {"movimento", movimentoBancario}});
}

QString MensagemFalha(const QString& texto)
{
    return QStringLiteral("Problemas ao cancelar a liquidação.\r") + texto;
}

namespace {

void CancelaRetorno(platform::db::Transaction& t, const LinhaCancelamento& linha)
{
    // Titles settled automatically skip the identification check below and go straight to the
    // receipt's removal.
    const bool automatica = RetornaTipoRemessa(linha.tituloReceber) == QLatin1String(TipoRemessaAutomatica);
    // Removes by movement alone, whereas the receipt below is removed by movement and title. It
    // runs before the check that may throw, so it relies on the caller not committing after an
    // exception.
    reg::RemoveAbatimentosRetorno(t, linha.movimentoBancario);
    // An error here stops the cancellation: a receipt of an identification
    // must be undone where it was made.
    if (!automatica && TituloLiquidadoIdentificacaoCredito(linha.tituloReceber, linha.movimentoBancario))
        throw CancelamentoInterrompido(
            CancelamentoInterrompido::Caixa::AvisoIdentificacao,
            QStringLiteral("Problemas ao cancelar a liquidação.\rEsse Titulo foi Liquidado pela Tela de Identificação "
                           "de Crédito!\rPor favor efetuar o cancelamento da liquidação na tela que originou a "
                           "Baixa(Identificação de Crédito)."));
    reg::RemoveRecebimentoRetorno(t, linha.movimentoBancario, linha.tituloReceber);
}

}  // namespace

// Runs on the caller's transaction and does not commit, so the caller can join it with other work
// and must commit itself.
void DesfazTransacaoLiquidada(platform::db::Transaction& t, qint64 id, const QDate& dataBaixa, const Configuracao& c,
                              CaixaDoCancelamento& caixa, const QString& origem, OrigemCancelamento quem)
{
    // With authentication on and the register not in use, a transaction row still authenticates,
    // while a mirror does neither cash step and goes directly to the reversal. With both on,
    // either origin authenticates.
    const bool autentica =
        c.autenticaDocumento && (c.utilizaCaixaFinanceira || quem == OrigemCancelamento::LinhaDaTransacao);
    if (autentica) {
        // Checked before the dialog opens, so a closed period refuses before a title is
        // authenticated. The date is the settlement's own, taken at the start of its day.
        ConfereFechamentoFiscal(t, c.empresaLocal, dataBaixa.startOfDay(), id);
        caixa.Autentica(id);
    } else if (c.utilizaCaixaFinanceira) {
        // The '-' lines undo the '+' lines a posting wrote: none without the register.
        caixa.EscreveEstornos(id);
    }
    // Last, because the cash steps read the transaction's titles and their settled amounts.
    reg::CancelaTransacaoLiquidada(t, id, origem);
}

void CancelaIntegral(const LinhaCancelamento& linha, bool retorno, const Configuracao& c, CaixaDoCancelamento& caixa)
{
    platform::db::Transaction t(BancoCompartilhado());
    // The mode argument picks the branch, not linha.tipo, so the caller must pass a row of the
    // matching kind: the return branch reads the movement and title, the other the transaction and
    // its date.
    if (retorno) {
        CancelaRetorno(t, linha);
    } else {
        // Tested before the cash register's part, so a reconciled statement stops the cancellation
        // with nothing authenticated.
        if (const auto conciliado = VerificaExtratoConciliado(linha.transacao))
            throw CancelamentoInterrompido(CancelamentoInterrompido::Caixa::ExtratoConciliado, *conciliado);
        DesfazTransacaoLiquidada(t, linha.transacao, linha.dataBaixa, c, caixa, QStringLiteral("LTR"),
                                 OrigemCancelamento::LinhaDaTransacao);
    }
    t.Commit();
}

qint64 CriaEspelho(qint64 transacaoModelo, const Empresas& empresas)
{
    // The id is obtained before the transaction opens and becomes the copy's key. It is returned
    // after the commit, so a caller that receives it can rely on the copy being stored.
    const qint64 id = reg::ProximaTransacaoLiquidacao();
    platform::db::Transaction t(BancoCompartilhado());
    // Dated with the server's current day, not with the model's date.
    reg::CopiaTransacaoLiquidacao(t, {id, empresas.empresa, empresas.empresaLocal, RetornaDataServidor().date(),
                                      transacaoModelo});
    t.Commit();
    return id;
}

void PreparaLista2(qint64 transacaoModelo)
{
    // Cleared first, or titles from an earlier preparation would stay mixed in. The list is shared
    // by its number, so a second call replaces what the first one left.
    LimpaClausulaIn(2);
    // DISTINCT enters a title once even when the transaction holds several rows for it. A
    // transaction without titles leaves the list empty.
    auto q = korva::sql::Abre(QStringLiteral("SELECT DISTINCT sequencial_titulo_receber FROM korva_fin.transacao_titulo_receber "
                                      "WHERE id_transacao_liquidacao = CAST(:id AS numeric) ORDER BY 1"),
                       {{"id", transacaoModelo}});
    for (; !q->Eof(); q->Next())
        InsereClausulaIn(2, q->Fields(0)->AsVariant());
}

}  // namespace korva::liquidacao::cancelamento
