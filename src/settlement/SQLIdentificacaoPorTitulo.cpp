/*
 * Builds the statements and does the writes for settling one open title or cheque with one or more
 * unidentified bank credits. The statements are returned as text with named parameters for the
 * caller to bind. The choice of credits lives in korva.clausula_in, where list 1 holds the chosen
 * keys and list 2 the keys to take out again, and the listings share one expression for what a
 * credit has left. The recording receives the choice in memory, checks and divides it first, and
 * then writes credit by credit inside one transaction.
 */
#include "src/settlement/SQLIdentificacaoPorTitulo.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/settlement/SQLIdentificacaoCredito.h"
#include "src/settlement/SQLIdentificacaoTitulo.h"

namespace korva::liquidacao::credito::portitulo::sql {

namespace ks = korva::sql;
namespace cs = korva::liquidacao::credito::sql;
using platform::Decimal;

namespace {

// What is left of credit c: the same sums as the credit detail's total.
const char* const kRestante = R"SQL(c.valor
       - coalesce((SELECT sum(r.valor_liquido) FROM korva_fin.recebimento_titulo r
                    WHERE r.sequencial_movimento_bancario = c.sequencial_movimento_bancario
                      AND EXISTS (SELECT 1 FROM korva_fin.credito_identificado ci
                                   WHERE ci.id_recebimento_titulo = r.sequencial_recebimento_titulo)), 0)
       - coalesce((SELECT sum(cc.valor_liquido) FROM korva_fin.credito_identificado_cheque cc
                    WHERE cc.sequencial_credito_indefinido = c.sequencial_credito_indefinido), 0)
       - coalesce((SELECT sum(md.valor) FROM korva_fin.credito_identificado_devolucao d
                     JOIN korva_fin.movimento_bancario md
                       ON md.sequencial_movimento_bancario = d.sequencial_movimento_bancario
                    WHERE d.sequencial_credito_indefinido = c.sequencial_credito_indefinido), 0))SQL";

std::optional<qint64> Chave(const QVariant& v)
{
    if (v.isNull() || v.toString().isEmpty())
        return std::nullopt;
    return v.toLongLong();
}

}  // namespace

// The text ends with the kFiltro marker, itself an SQL comment, so the statement also runs while
// nothing is chosen; otherwise CondicaoSemEscolhidos takes its place, which is why the marker has
// to stay right after the WHERE conditions. VALOR1 is the full value and VALOR what kRestante
// leaves: a credit of 100.00 with a linked receipt of 30.00 and a return of 20.00 shows 100.00 and
// 50.00.
QString TextoCreditosIndefinidos()
{
    // The inner join to tipo_baixa drops credits without a settlement type, while the left joins
    // keep a credit whose agency, bank or history is missing. Casting m.data to date keeps
    // movements with a time of day on the last day of the range.
    return QStringLiteral(R"SQL(/*PRG # 6746*/
SELECT m.sequencial_conta_corrente, m.data, m.codigo_historico, m.codigo_especie_movimento, m.documento,
       h.descricao descricao_historico, cc.nome nome_conta, cc.numero_conta, ag.codigo_agencia, ag.nome nome_agencia,
       b.codigo_banco, b.nome nome_banco, tb.descricao descricao_tipo_baixa,
       c.sequencial_credito_indefinido id_credito_indefinido, c.sequencial_movimento_bancario, c.codigo_tipo_baixa,
       round(c.valor, 2) valor1, )SQL")
           + QLatin1String(kRestante) + QStringLiteral(R"SQL( valor, c.origem, c.data_identificacao
  FROM korva_fin.credito_indefinido c
  JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = c.sequencial_movimento_bancario
  JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = c.codigo_tipo_baixa
  LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = m.sequencial_conta_corrente
  LEFT JOIN korva_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = ag.codigo_banco
  LEFT JOIN korva_fin.historico_bancario h ON h.codigo_historico_bancario = m.codigo_historico
 WHERE c.data_identificacao IS NULL AND c.usuario_estorno IS NULL
   AND (CAST(:sequencial_conta_corrente AS numeric) = 0
        OR m.sequencial_conta_corrente = CAST(:sequencial_conta_corrente AS numeric))
   AND m.data::date BETWEEN CAST(:data_inicial AS date) AND CAST(:data_final AS date)
)SQL") + kFiltro;
}

QString CondicaoSemEscolhidos()
{
    // The null test matters: NOT IN against a list holding a null is never true, so one empty
    // entry in list 1 would hide all the credits.
    return QStringLiteral(" AND c.sequencial_credito_indefinido NOT IN"
                          " (SELECT l.numero FROM korva.clausula_in l WHERE l.chave = 1 AND l.numero IS NOT NULL)");
}

// The window functions repeat the sum and the count on each row, so no second query is needed:
// credits with 30.00 and 70.00 left come in that order, both with TOTAL_VALOR_ABERTO 100.00 and
// QTDE_REG 2.
QString TextoCreditosEscolhidos()
{
    // kRestante is written out twice because a select list cannot refer to its own aliases; the
    // outer query over X can, and sums there. DISTINCT keeps a key that was listed twice from
    // doubling its row and the total.
    return QStringLiteral(R"SQL(/*PRG # 6746*/
SELECT X.*, sum(X.valor_aberto) OVER () total_valor_aberto, count(*) OVER () qtde_reg
  FROM (SELECT c.sequencial_credito_indefinido id_credito_indefinido, c.origem, c.sequencial_movimento_bancario,
               c.codigo_tipo_baixa, m.data, m.documento, h.descricao, c.valor valor_credito,
               )SQL") + QLatin1String(kRestante) + QStringLiteral(R"SQL( valor,
               )SQL") + QLatin1String(kRestante) + QStringLiteral(R"SQL( valor_aberto
          FROM korva_fin.credito_indefinido c
          JOIN (SELECT DISTINCT l.numero FROM korva.clausula_in l WHERE l.chave = 1) l
            ON l.numero = c.sequencial_credito_indefinido
          JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = c.sequencial_movimento_bancario
          LEFT JOIN korva_fin.historico_bancario h ON h.codigo_historico_bancario = m.codigo_historico) X
 ORDER BY X.valor_aberto, X.id_credito_indefinido)SQL");
}

// List 2 has to be filled before the call and is left as it was; a key that list 1 lacks has no
// effect.
void RemoveEscolhidos()
{
    ks::Executa(QStringLiteral("/*PRG # 6746*/ DELETE FROM korva.clausula_in WHERE chave = 1"
                               "   AND numero IN (SELECT numero FROM korva.clausula_in WHERE chave = 2)"));
}

namespace {

// Shared by TextoTitulo and TextoCheque, so both return the same editing columns. It ends with a
// comma, so another column has to follow it. The casts give the null columns a definite type, and
// the amounts start at zero so that sums over them are not null.
const char* const kColunasEdicao = R"SQL(
       CAST(NULL AS numeric) conta_acrescimo1, CAST(NULL AS numeric) conta_acrescimo2,
       CAST(NULL AS numeric) conta_desconto1, CAST(NULL AS numeric) conta_desconto2,
       CAST(NULL AS varchar) conta_ca1, CAST(NULL AS varchar) conta_ca2,
       CAST(NULL AS varchar) conta_cd1, CAST(NULL AS varchar) conta_cd2,
       CAST(NULL AS varchar) descricao_conta_ca1, CAST(NULL AS varchar) descricao_conta_ca2,
       CAST(NULL AS varchar) descricao_conta_cd1, CAST(NULL AS varchar) descricao_conta_cd2,
       CAST(0 AS numeric) acrescimo1, CAST(0 AS numeric) acrescimo2, CAST(0 AS numeric) desconto1,
       CAST(0 AS numeric) desconto2, CAST(0 AS numeric) descontos, CAST(0 AS numeric) acrescimos,
       CAST(NULL AS numeric) valor_cotacao,)SQL";

}  // namespace

// Gives no row once the title is settled. VALOR_ABERTO is taken at :data_base, VALOR_ABERTO_DIA at
// the server's current day. DIAS_ATRASO counts from the original due date and is negative before
// it: due on the 15th and based on the 10th gives -5.
QString TextoTitulo()
{
    return QStringLiteral(R"SQL(/*PRG # 6746*/
SELECT t.sequencial_titulo_receber, t.abatimento, t.desconto, t.data_desconto, t.valor, e.codigo_especie,
       t.numero_titulo, t.data_vencimento, t.codigo_cliente || ' - ' || coalesce(cl.razao_social, '') cliente,)SQL")
           + QLatin1String(kColunasEdicao) + QStringLiteral(R"SQL(
       CAST(:data_base AS date) data_base, korva.agora()::date data_dia,
       coalesce(pkg_titulo_receber.valor_atualizado(t.sequencial_titulo_receber, CAST(:data_base AS timestamp)), 0)
         valor_atualizado,
       coalesce(pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber, CAST(:data_base AS date)), 0) valor_aberto,
       coalesce(pkg_titulo_receber.valor_atualizado(t.sequencial_titulo_receber, CAST(:data_base AS timestamp)), 0)
         valor_liquido,
       coalesce(pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber, korva.agora()::date), 0) valor_bruto,
       coalesce(pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber, korva.agora()::date), 0) valor_aberto_dia,
       coalesce(CAST(:data_base AS date) - t.data_vencimento_original::date, 0) dias_atraso
  FROM korva_fin.titulo_receber t
  LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
  LEFT JOIN korva_fin.cliente cl ON cl.codigo_cliente = t.codigo_cliente
 WHERE t.sequencial_titulo_receber = :sequencial_titulo_receber AND t.data_baixa IS NULL)SQL");
}

QString TextoCheque()
{
    return QStringLiteral(R"SQL(/*PRG # 6746*/
SELECT ch.sequencial_cheque_pre, ch.codigo_banco, CAST(:data_base AS date) data, korva.agora()::date data_dia,
       ch.data_vencimento vencimento, ch.codigo_agencia, ch.conta numero_conta, ch.numero_cheque,
       ch.data_vencimento, ch.data_baixa, ch.codigo_cliente, ch.codigo_empresa, ch.valor, ch.valor_baixado,
       ch.codigo_tipo_baixa, CAST('CH' AS varchar) codigo_especie, ch.codigo_empenho,
       ch.codigo_cliente || ' - ' || coalesce(cl.razao_social, '') cliente,)SQL")
           + QLatin1String(kColunasEdicao) + QStringLiteral(R"SQL(
       coalesce(pkg_cheque_pre.valor_aberto(ch.sequencial_cheque_pre, CAST(:data_base AS date)), 0) valor_aberto,
       coalesce(pkg_cheque_pre.valor_aberto(ch.sequencial_cheque_pre, CAST(:data_base AS date)), 0) valor_bruto,
       coalesce(pkg_cheque_pre.valor_aberto(ch.sequencial_cheque_pre, CAST(:data_base AS date)), 0) valor_liquido,
       coalesce(pkg_cheque_pre.valor_atualizado(ch.sequencial_cheque_pre, CAST(:data_base AS date)), 0) valor_atualizado,
       coalesce(pkg_cheque_pre.valor_aberto(ch.sequencial_cheque_pre, korva.agora()::date), 0) valor_aberto_dia,
       coalesce(pkg_cheque_pre.valor_atualizado(ch.sequencial_cheque_pre, CAST(:data_base AS date)), 0)
         - coalesce(pkg_cheque_pre.valor_aberto(ch.sequencial_cheque_pre, CAST(:data_base AS date)), 0) valor_mora
  FROM korva_fin.cheque_pre ch
  LEFT JOIN korva_fin.cliente cl ON cl.codigo_cliente = ch.codigo_cliente
 WHERE ch.sequencial_cheque_pre = :cheque AND ch.data_baixa IS NULL)SQL");
}

// Each criterion adds its condition to one base that already limits the search to open cheques of
// the company. When several match, the lowest key wins, so repeating the search gives the same
// cheque.
std::optional<qint64> ChequeDaEmpresa(qint64 empresa, const cs::PesquisaCheque& p)
{
    const QString texto = p.texto.trimmed();
    if (texto.isEmpty())
        return std::nullopt;
    const QString base = QStringLiteral("/*PRG # 6746*/ SELECT ch.sequencial_cheque_pre FROM korva_fin.cheque_pre ch"
                                        " WHERE ch.codigo_empresa_local = :empresa AND ch.data_baixa IS NULL");
    const QString ordem = QStringLiteral(" ORDER BY ch.sequencial_cheque_pre LIMIT 1");
    bool ok = false;
    switch (p.criterio) {
    case cs::CriterioCheque::Chave: {
        const qint64 chave = texto.toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        return Chave(ks::Valor(base + QStringLiteral(" AND ch.sequencial_cheque_pre = :chave") + ordem,
                               {{"empresa", empresa}, {"chave", chave}}));
    }
    // Number and bank have to be numeric, while agency and account are compared as trimmed text,
    // so agency 0123 does not match 123. The CASE lets only all-digit numbers reach the CAST: a
    // stored number with a letter gives null and no match instead of failing the statement.
    case cs::CriterioCheque::Numero: {
        const qint64 numero = texto.toLongLong(&ok);
        bool bancoOk = false;
        const qint64 banco = p.banco.trimmed().toLongLong(&bancoOk);
        if (!ok || !bancoOk)
            return std::nullopt;
        return Chave(ks::Valor(base
                                   // Read as numbers: "123" finds cheque "000123".
                                   + QStringLiteral(" AND CASE WHEN ch.numero_cheque ~ '^[0-9]+$'"
                                                    " THEN CAST(ch.numero_cheque AS numeric) END = :numero"
                                                    " AND ch.codigo_banco = :banco"
                                                    " AND ch.codigo_agencia = CAST(:agencia AS varchar)"
                                                    " AND ch.conta = CAST(:conta AS varchar)")
                                   + ordem,
                               {{"empresa", empresa}, {"numero", numero}, {"banco", banco},
                                {"agencia", p.agencia.trimmed()}, {"conta", p.conta.trimmed()}}));
    }
    // Compared as text, because leading zeros count in a bar code and it can be too long for a
    // 64-bit number.
    case cs::CriterioCheque::CodigoBarra:
        return Chave(ks::Valor(base + QStringLiteral(" AND ch.codigo_barra = CAST(:codigo AS varchar)") + ordem,
                               {{"empresa", empresa}, {"codigo", texto}}));
    }
    return std::nullopt;
}

// Filters by the same company column and open state as ChequeDaEmpresa, so a key picked here is
// found there by the Chave criterion while the cheque stays open.
QString TextoPesquisaCheques()
{
    return QStringLiteral(R"SQL(/*PRG # 6746*/
SELECT ch.sequencial_cheque_pre "Chave", ch.numero_cheque "Cheque", ch.codigo_barra "Código Barra",
       ch.codigo_banco "Banco", ch.codigo_agencia "Agência", ch.conta "Conta", ch.valor "Valor",
       ch.data_vencimento "Data Vencimento", cl.razao_social "Cliente",
       pkg_cheque_pre.valor_aberto(ch.sequencial_cheque_pre, CAST(:data_base AS date)) "Valor Aberto",
       pkg_cheque_pre.valor_atualizado(ch.sequencial_cheque_pre, CAST(:data_base AS date)) "Valor Atualizado"
  FROM korva_fin.cheque_pre ch
  LEFT JOIN korva_fin.cliente cl ON cl.codigo_cliente = ch.codigo_cliente
 WHERE ch.data_baixa IS NULL AND ch.codigo_empresa_local = :empresa)SQL");
}

QString TextoPesquisaTitulos()
{
    return QStringLiteral(R"SQL(/*PRG # 6746*/
SELECT t.sequencial_titulo_receber "Chave", t.numero_titulo "Número Título", t.numero_titulo_banco "Número Título Banco",
       t.valor "Valor", t.valor_recebido "Valor Recebido", t.codigo_cliente "Cliente", cl.razao_social "Razão Social",
       t.data_emissao "Data Emissão", t.data_vencimento "Data Vencimento",
       t.data_vencimento_original "Vencimento Original"
  FROM korva_fin.titulo_receber t
  LEFT JOIN korva_fin.cliente cl ON cl.codigo_cliente = t.codigo_cliente
 WHERE t.data_baixa IS NULL AND coalesce(t.valor, 0) <> 0)SQL");
}

QString TextoPesquisaContas()
{
    return QStringLiteral(R"SQL(/*PRG # 6746*/
SELECT cc.numero_conta "Conta", cc.nome "Nome", ag.nome "Agência"
  FROM korva_fin.conta_corrente cc
  LEFT JOIN korva_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
 WHERE cc.codigo_empresa = :empresa)SQL");
}

// The refusals returned as text are all decided before the transaction opens, so a returned text
// means that nothing was written. Each credit then gets its own record against the same document:
// a title of 100.00 net covered by credits of 60.00 and 40.00 ends with two receipts, each on its
// credit's bank movement.
std::optional<QString> GravaIdentificacao(const Gravacao& g)
{
    if (const auto recusa = RecusaGravacao(g.chave, int(g.creditos.size())))
        return recusa;
    std::vector<Decimal> usados;
    for (const auto& c : g.creditos)
        usados.push_back(c.usado);
    if (!SomaConfere(usados, g.liquido))
        return g.documento == Documento::Titulo ? kSomaTitulo : kSomaCheque;
    // Divides the accruals and discounts of the whole document over the credits. The parts are
    // paired with g.creditos by index below, so both have to keep the same order and length.
    const Divisao divisao = DivideCreditos(usados, g.totais);
    if (!divisao.recusa.isEmpty())
        return divisao.recusa;

    platform::db::Transaction transacao(korva::BancoCompartilhado());
    for (std::size_t i = 0; i < g.creditos.size(); ++i) {
        const CreditoDaGravacao& c = g.creditos[i];
        const Parte& p = divisao.partes[i];
        // GravaRecebimentoIdentificado runs the server's check for each credit, so the second
        // credit is checked after the first one's receipt has been written.
        if (g.documento == Documento::Titulo) {
            cs::RecebimentoIdentificado r;
            r.credito = c.credito;
            r.movimento = c.movimento;
            r.titulo = g.chave;
            r.tipoBaixa = c.tipoBaixa;
            r.contas = g.contas;
            r.data = c.data;
            // Filled by position: gross, accruals 1 and 2, discounts 1 and 2, net. Two amounts
            // swapped here would land in the wrong fields of the receipt.
            r.valores = {p.bruto, p.acrescimo1, p.acrescimo2, p.desconto1, p.desconto2, p.liquido};
            cs::GravaRecebimentoIdentificado(r);
        } else {
            cs::ChequeIdentificado m;
            m.credito = c.credito;
            m.movimento = c.movimento;
            m.cheque = g.chave;
            m.tipoBaixa = c.tipoBaixa;
            m.data = c.data;
            m.valores.bruto = p.bruto;
            m.valores.liquido = p.liquido;
            m.valores.acrescimo1 = p.acrescimo1;
            m.valores.acrescimo2 = p.acrescimo2;
            m.valores.desconto1 = p.desconto1;
            m.valores.desconto2 = p.desconto2;
            // The accounts keep one fixed order, accruals 1 and 2 and then discounts 1 and 2,
            // which GravaRecebimentoIdentificado also expects for a title.
            m.contaAcrescimo1 = g.contas[0];
            m.contaAcrescimo2 = g.contas[1];
            m.contaDesconto1 = g.contas[2];
            m.contaDesconto2 = g.contas[3];
            cs::GravaChequeIdentificado(m);
        }
        // Runs once this credit's record exists and still inside the transaction, so that the date
        // and the record are committed together.
        cs::AtualizaDataIdentificacao(c.credito);
    }
    transacao.Commit();
    return std::nullopt;
}

}  // namespace korva::liquidacao::credito::portitulo::sql
