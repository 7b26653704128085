/*
 * Reads what is needed to pick a settlement to cancel: the rows that qualify, the account to
 * filter by and the user's permission. The list is one statement with two halves under UNION ALL,
 * and :retorno lets just one of them yield rows. The lookup by number and the search by name share
 * kContas and append their own last condition to it, so that text has to end inside its WHERE
 * clause. The statements here are all SELECTs.
 */
#include "src/settlement/SQLCancelamentoLiquidacao.h"

#include "src/foundation/data/ConsultaSql.h"

namespace korva::liquidacao::cancelamento::sql {

namespace {

// The three selections; each named value has one value wherever it stands.
const char* const kLista = R"SQL(
WITH linhas AS (
SELECT t.sequencial_conta_corrente, t.id_transacao_liquidacao::text id_transacao_liquidacao,
       0::numeric movimento_bancario, 0::numeric sequencial_titulo_receber, t.usuario, t.data, t.data_baixa,
       t.id_caixa_fechamento, 'O'::text tipobaixa, t.id_transacao_liquidacao ordem,
       count(x.id_transacao_titulo_receber) quantidade_titulo, sum(x.valor_liquido) total_liquido,
       sum(x.valor_bruto) total_bruto
  FROM korva_fin.transacao_liquidacao t
  JOIN korva_fin.transacao_titulo_receber x ON x.id_transacao_liquidacao = t.id_transacao_liquidacao
  JOIN korva_fin.titulo_receber r ON r.sequencial_titulo_receber = x.sequencial_titulo_receber
 WHERE t.liquidada = 1 AND CAST(:retorno AS int) = 0
   AND t.data_baixa::date BETWEEN CAST(:data_inicial AS date) AND CAST(:data_final AS date)
   AND ((CAST(:caixa AS int) = 1 AND t.sequencial_conta_corrente = CAST(:conta AS numeric))
        OR (CAST(:caixa AS int) = 1 AND CAST(:conta AS numeric) = 0 AND t.sequencial_conta_corrente IS NULL)
        OR CAST(:caixa AS int) = 0)
   AND r.codigo_empresa_local = CAST(:local AS numeric)
   AND (CAST(:empresa AS numeric) = 0 OR r.codigo_empresa = CAST(:empresa AS numeric))
   AND r.codigo_empresa IN (SELECT p.codigo_empresa FROM korva.empresas_permitidas p)
   -- An offset against the titles payable of a goods return's incoming
   -- invoice (financial rule 'C') of an order invoiced to one of its titles.
   AND NOT EXISTS (
       SELECT 1 FROM korva_fin.transacao_receber_pagar rp
         JOIN korva_fin.transacao_titulo_pagar tp ON tp.id_transacao_pagamento = rp.id_transacao_pagamento
         JOIN korva_fin.titulo_pagar pg ON pg.sequencial_titulo_pagar = tp.sequencial_titulo_pagar
         JOIN korva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = pg.sequencial_nota_entrada
         JOIN korva_ven.boletim_ocorrencia_dev bo ON bo.id_boletim_ocorrencia_dev = ne.id_boletim_ocorrencia_dev
                                                  OR bo.sequencial_nota_entrada = ne.sequencial_nota_entrada
        WHERE rp.id_transacao_liquidacao = t.id_transacao_liquidacao AND ne.regra_financeira_devolucao = 'C'
          AND bo.sequencial_pedido IN (
              SELECT ns.sequencial_pedido FROM korva_fin.transacao_titulo_receber xd
                JOIN korva_fin.titulo_receber rd ON rd.sequencial_titulo_receber = xd.sequencial_titulo_receber
                JOIN korva_mat.nota_saida ns ON ns.sequencial_nota_saida = rd.sequencial_nota_saida
               WHERE xd.id_transacao_liquidacao = t.id_transacao_liquidacao))
   -- Receipts the payment of titles payable wrote are undone there.
   AND NOT EXISTS (
       SELECT 1 FROM korva_fin.transacao_titulo_receber xl
         JOIN korva_fin.transacao_baixas_efetuadas el ON el.id_transacao_titulo_receber = xl.id_transacao_titulo_receber
         JOIN korva_fin.recebimento_fatura fl ON fl.id_recebimento_fatura = el.id_recebimento_fatura
        WHERE xl.id_transacao_liquidacao = t.id_transacao_liquidacao AND fl.origem_lancamento = 'LTP')
 GROUP BY t.sequencial_conta_corrente, t.id_transacao_liquidacao, t.usuario, t.data, t.data_baixa,
          t.id_caixa_fechamento
UNION ALL
SELECT m.sequencial_conta_corrente, r.numero_titulo, rt.sequencial_movimento_bancario, r.sequencial_titulo_receber,
       rt.usuario, rt.data::timestamp, rt.data::timestamp, 0, 'R', 0,
       1, sum(rt.valor_liquido), sum(rt.valor_bruto)
  FROM korva_fin.recebimento_titulo rt
  JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = rt.sequencial_movimento_bancario
  JOIN korva_fin.titulo_receber r ON r.sequencial_titulo_receber = rt.sequencial_titulo_receber
 WHERE CAST(:retorno AS int) = 1 AND m.origem = 'R'
   AND NOT EXISTS (SELECT 1 FROM korva_fin.transacao_baixas_efetuadas e
                    WHERE e.sequencial_movimento_bancario = m.sequencial_movimento_bancario)
   AND rt.data BETWEEN CAST(:data_inicial AS date) AND CAST(:data_final AS date)
   AND (CAST(:conta AS numeric) = 0 OR m.sequencial_conta_corrente = CAST(:conta AS numeric))
   AND coalesce(r.codigo_tipo_baixa, rt.codigo_tipo_baixa) IS NOT NULL AND r.valor_recebido IS NOT NULL
   AND r.codigo_empresa_local = CAST(:local AS numeric)
   AND (CAST(:empresa AS numeric) = 0 OR r.codigo_empresa = CAST(:empresa AS numeric))
   AND r.codigo_empresa IN (SELECT p.codigo_empresa FROM korva.empresas_permitidas p)
 GROUP BY m.sequencial_conta_corrente, r.numero_titulo, rt.sequencial_movimento_bancario, r.sequencial_titulo_receber,
          rt.usuario, rt.data
)
SELECT l.*, sum(l.quantidade_titulo) OVER () total_quantidade_titulo,
       sum(l.total_liquido) OVER () total_liquido_total, sum(l.total_bruto) OVER () total_bruto_total
  FROM linhas l
 ORDER BY l.data, l.ordem, l.id_transacao_liquidacao
)SQL";

}  // namespace

// With retorno off, rows are settled transactions grouped from their titles. The company filters
// act on titles before grouping, so a transaction with 100 in the chosen local company and 50 in
// another shows one title and 100. With retorno on, rows are bank-return receipts, and the column
// id_transacao_liquidacao then carries the title's number, so look at tipobaixa before using it as
// a key. Both dates of the range are included, and both halves keep to the companies in
// empresas_permitidas.
std::unique_ptr<platform::db::Query> AbreLista(const FiltroCancelamento& f)
{
    // The flags go in as 1 or 0 because the text compares them as integers. Account 0 has two
    // meanings: with caixa on it selects transactions whose account is null, while in the
    // bank-return half it means any account and caixa plays no part. With caixa off, the
    // transaction half ignores the account.
    return korva::sql::Abre(QString::fromUtf8(kLista), {{"conta", f.contaCorrente},
                                                        {"data_inicial", f.dataInicial},
                                                        {"data_final", f.dataFinal},
                                                        {"empresa", f.empresa},
                                                        {"local", f.local},
                                                        {"caixa", f.caixa ? 1 : 0},
                                                        {"retorno", f.retorno ? 1 : 0}});
}

namespace {

// The accounts the field takes: active, of the local company (or of a
// company that has it as a branch) when so configured, with a receipt kind
// the user and the account may use.
const char* const kContas = R"SQL(SELECT c.numero_conta "Conta", c.nome "Nome",
       a.codigo_agencia || ' - ' || coalesce(a.nome, '') "Agência", b.codigo_banco || ' - ' || coalesce(b.nome, '') "Banco",
       c.sequencial_conta_corrente
  FROM korva_fin.conta_corrente c
  LEFT JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = a.codigo_banco
 WHERE c.ativa = 'S'
   AND (CAST(:uel AS int) = 0 OR c.codigo_empresa = CAST(:local AS numeric)
        OR EXISTS (SELECT 1 FROM korva_fis.filial f WHERE f.codigo_empresa = c.codigo_empresa
                    AND f.codigo_empresa_filial = CAST(:local AS numeric)))
   AND EXISTS (SELECT 1 FROM korva_fin.tipo_baixa t WHERE t.receber = 1
                AND pkg_tipo_baixa.permissao_usuario(t.codigo_tipo_baixa) = 1
                AND pkg_tipo_baixa.permissao_conta_corrente(t.codigo_tipo_baixa, c.sequencial_conta_corrente) = 1))SQL";

}  // namespace

// The text adds no wildcards of its own, so they have to come in the value bound to :WordSearch.
// The account's key follows the four titled columns as a fifth.
QString TextoPesquisaConta()
{
    return QString::fromUtf8(kContas) + QStringLiteral("\n   AND c.nome LIKE :WordSearch");
}

// The number is compared as text, so 123 finds an account stored as '123' but not one stored as
// '0123'. If several accounts share the number, the one with the lowest key is taken. With
// utilizaEmpresaLocal false, :uel is 0 and empresaLocal no longer restricts anything.
std::optional<ContaEncontrada> ProcuraConta(qint64 numeroConta, qint64 empresaLocal, bool utilizaEmpresaLocal)
{
    auto q = korva::sql::Abre(
        QString::fromUtf8(kContas)
            + QStringLiteral("\n   AND c.numero_conta = CAST(:numero AS varchar) ORDER BY c.sequencial_conta_corrente LIMIT 1"),
        {{"numero", QString::number(numeroConta)}, {"local", empresaLocal}, {"uel", utilizaEmpresaLocal ? 1 : 0}});
    if (q->Eof())
        return std::nullopt;
    // Fields are read by position in kContas: 0 is the number, 1 the name, 2 the agency, 3 the
    // bank and 4 the key. A column added or moved there has to be followed here.
    return ContaEncontrada{q->Fields(4)->AsLargeInt(), q->Fields(1)->AsString(), q->Fields(2)->AsString(),
                           q->Fields(3)->AsString()};
}

// Latest means the highest id_transacao_liquidacao, not the latest date. Transactions without an
// account drop out in the join, and the local company is matched against the account's own
// company. The result is an account number, fit for ProcuraConta, and not the key that
// FiltroCancelamento::contaCorrente is compared with.
qint64 ContaSugerida(qint64 empresaLocal)
{
    // The number is stored as text, so it goes through toString and toLongLong; a null or a text
    // that is not a whole number comes out as 0, the same as no suggestion.
    return korva::sql::Valor(QStringLiteral("SELECT c.numero_conta FROM korva_fin.transacao_liquidacao t "
                                            "JOIN korva_fin.conta_corrente c ON c.sequencial_conta_corrente = "
                                            "t.sequencial_conta_corrente WHERE t.usuario = korva.usuario() "
                                            "AND c.codigo_empresa = CAST(:local AS numeric) "
                                            "ORDER BY t.id_transacao_liquidacao DESC LIMIT 1"),
                             {{"local", empresaLocal}})
        .toString()
        .toLongLong();
}

// The user is taken from korva.usuario() inside the database, not from the caller. Someone without
// an employee row, or whose flag is null, matches nothing and gets false.
bool PodeCancelarLiquidacao()
{
    return korva::sql::Existe(QStringLiteral("SELECT 1 FROM korva_rh.funcionario WHERE username = korva.usuario() "
                                             "AND cancelar_liquidacao = 1"));
}

}  // namespace korva::liquidacao::cancelamento::sql
