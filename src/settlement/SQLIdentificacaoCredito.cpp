/*
 * Lists the undefined credits of a company, totals what has been identified against them, and
 * reverses, dates and refunds them. A credit's state rests on two columns: usuario_estorno marks a
 * reversal and data_identificacao a completed identification. The identified total comes from
 * receipts of titles, cheques and refunds, and AtualizaDataIdentificacao turns that total into the
 * date, so it has to run after the links have been written. Estorna opens and commits its own
 * transaction, while GeraMovimentoDevolucao works inside the caller's. The functions that return
 * SQL text leave the binding of its parameters to whoever runs it.
 */
#include "src/settlement/SQLIdentificacaoCredito.h"

#include "platform/db/Transaction.h"

#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/banking/MovimentoBancario.h"

namespace korva::liquidacao::credito::sql {

namespace ks = korva::sql;
using platform::Decimal;

namespace {

// Keeps a NULL column apart from a stored 0, which AsLargeInt alone would not show.
std::optional<qint64> Inteiro(const platform::db::Field* f)
{
    return f->IsNull() ? std::nullopt : std::optional<qint64>(f->AsLargeInt());
}
// A credit with no titles, cheques or refunds has a NULL total from the left joins; it stays empty
// here instead of turning into 0. Inside this namespace a plain Valor means this helper, so the
// query function has to be written ks::Valor.
std::optional<Decimal> Valor(const platform::db::Field* f)
{
    return f->IsNull() ? std::nullopt : std::optional<Decimal>(f->AsDecimal());
}
// An empty optional becomes a null QVariant, which is bound as SQL NULL.
QVariant Nulo(const std::optional<qint64>& v) { return v ? QVariant(*v) : QVariant(); }

// The fixed condition each combination of boxes adds; all three add none.
QString CondicaoSituacao(const CaixasSituacao& c)
{
    // The text is appended to a WHERE clause and so starts with AND; its OR cases stand in
    // parentheses, or they would escape the company and date filters. A reversal is recognised by
    // usuario_estorno and not by data_estorno, because DesfazEstorno clears the user but leaves a
    // date behind.
    const bool p = c.pendentes, i = c.identificados, e = c.estornados;
    if (p && !i && !e)
        return QStringLiteral(" AND c.data_identificacao IS NULL AND c.usuario_estorno IS NULL");
    if (!p && i && !e)
        return QStringLiteral(" AND c.data_identificacao IS NOT NULL AND c.usuario_estorno IS NULL");
    if (!p && !i && e)
        return QStringLiteral(" AND c.usuario_estorno IS NOT NULL");
    // Pending and identified together are simply all credits that are not reversed, so the
    // identification date need not be tested.
    if (p && i && !e)
        return QStringLiteral(" AND c.usuario_estorno IS NULL");
    if (p && !i && e)
        return QStringLiteral(" AND (c.usuario_estorno IS NOT NULL OR c.data_identificacao IS NULL)");
    if (!p && i && e)
        return QStringLiteral(" AND (c.usuario_estorno IS NOT NULL OR c.data_identificacao IS NOT NULL)");
    // Reached with all three boxes checked and also with none, so an empty choice lists every
    // situation.
    return {};
}

// A credit is left as the button showed it only while nothing links to it.
const char* const kSemVinculo =
    "NOT EXISTS (SELECT 1 FROM korva_fin.credito_identificado ci"
    "             WHERE ci.sequencial_credito_indefinido = c.sequencial_credito_indefinido)"
    " AND NOT EXISTS (SELECT 1 FROM korva_fin.credito_identificado_cheque cc"
    "                  WHERE cc.sequencial_credito_indefinido = c.sequencial_credito_indefinido)";

}  // namespace

// Each kind of link is summed in its own WITH part before the joins, so that several titles and
// several cheques on one credit do not multiply each other. Titles are totalled per bank movement,
// cheques and refunds per credit. EXISTS keeps a receipt of 100 with two links at 100, where a
// join would count 200. For a credit of 1000 with 600 in titles, 150 in cheques and no refund,
// vl_pendente is 1000 - 600 - 150 - 0 = 250; without the coalesce the missing refund would make it
// NULL.
QString TextoConsultaCreditos(const CaixasSituacao& caixas)
{
    // Both :sequencial_conta_corrente and :chave take 0 as "no restriction". The date range
    // includes both ends. The joins to account, movement and settlement type are inner, so a
    // credit lacking one of them is not listed; the others only add descriptions and may be
    // missing.
    return QStringLiteral(R"SQL(/*PRG # 6358*/
WITH titulos AS (
    SELECT r.sequencial_movimento_bancario, sum(r.valor_liquido) total
      FROM korva_fin.recebimento_titulo r
     WHERE EXISTS (SELECT 1 FROM korva_fin.credito_identificado ci
                    WHERE ci.id_recebimento_titulo = r.sequencial_recebimento_titulo)
     GROUP BY r.sequencial_movimento_bancario
), cheques AS (
    SELECT sequencial_credito_indefinido, sum(valor_liquido) total
      FROM korva_fin.credito_identificado_cheque GROUP BY sequencial_credito_indefinido
), devolucoes AS (
    SELECT d.sequencial_credito_indefinido, sum(m.valor) total
      FROM korva_fin.credito_identificado_devolucao d
      JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = d.sequencial_movimento_bancario
     GROUP BY d.sequencial_credito_indefinido
)
SELECT c.sequencial_credito_indefinido, c.sequencial_movimento_bancario, m.sequencial_conta_corrente, m.data,
       m.codigo_historico, h.descricao descricao_historico, m.codigo_especie_movimento, m.documento,
       cc.numero_conta, cc.nome nome_conta, c.codigo_tipo_baixa, round(c.valor, 2) valor, c.origem,
       CASE WHEN c.origem = 'M' THEN 'Manual' ELSE 'Recebimento' END descricao_origem, c.tipo, c.tipo_criacao,
       c.codigo_cliente, cl.razao_social razao_social_cliente,
       c.data_alteracao_tipo, tb.descricao descricao_tipo_baixa,
       coalesce(c.cliente_primeira_identificacao, 0) cliente_primeira_identificacao,
       c.data_identificacao, c.data_estorno, c.usuario_estorno, c.sequencial_movimento_devolucao,
       c.data_alteracao_tipo, c.historico_bancario_devolucao, c.especie_movimento_devolucao, c.documento_devolucao,
       c.data_devolucao, cc.sequencial_agencia, cc.codigo_indice, i.descricao descricao_indice, a.codigo_agencia,
       a.nome nome_agencia, a.codigo_banco, b.nome nome_banco, tb.descricao descricao_tipo_baixa,
       t.total vl_total_rec_titulo, ch.total vl_total_cheque, d.total vl_total_devolucao,
       round(c.valor - coalesce(t.total, 0) - coalesce(ch.total, 0) - coalesce(d.total, 0), 2) vl_pendente,
       CASE WHEN c.usuario_estorno IS NOT NULL THEN 'ESTORNADO'
            WHEN c.data_identificacao IS NOT NULL THEN 'IDENTIFICADO' ELSE 'PENDENTE' END situacao
  FROM korva_fin.credito_indefinido c
  JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = c.sequencial_movimento_bancario
  JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = m.sequencial_conta_corrente
  JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = c.codigo_tipo_baixa
  LEFT JOIN korva_fin.agencia a ON a.sequencial_agencia = cc.sequencial_agencia
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = a.codigo_banco
  LEFT JOIN korva_fin.indice i ON i.codigo_indice = cc.codigo_indice
  LEFT JOIN korva_fin.historico_bancario h ON h.codigo_historico_bancario = m.codigo_historico
  LEFT JOIN korva_fin.cliente cl ON cl.codigo_cliente = c.codigo_cliente
  LEFT JOIN titulos t ON t.sequencial_movimento_bancario = c.sequencial_movimento_bancario
  LEFT JOIN cheques ch ON ch.sequencial_credito_indefinido = c.sequencial_credito_indefinido
  LEFT JOIN devolucoes d ON d.sequencial_credito_indefinido = c.sequencial_credito_indefinido
 WHERE cc.codigo_empresa = :codigo_empresa
   AND (:sequencial_conta_corrente = 0 OR m.sequencial_conta_corrente = :sequencial_conta_corrente)
   AND m.data BETWEEN :data_inicial AND :data_final
   AND (:chave = 0 OR c.sequencial_credito_indefinido = :chave))SQL")
           + CondicaoSituacao(caixas) + QStringLiteral("\n ORDER BY m.data, c.sequencial_credito_indefinido");
}

// Runs the listing with the filter's values bound and copies each row into a CreditoListado, in
// date order and then by key. No match gives an empty list.
std::vector<CreditoListado> ConsultaCreditos(const FiltroCreditos& f)
{
    // The boxes change the text of the statement, while the remaining filter fields travel as
    // parameters. The names must match the placeholders of TextoConsultaCreditos.
    auto q = ks::Abre(TextoConsultaCreditos(f.caixas), {{"codigo_empresa", f.empresa},
                                                        {"sequencial_conta_corrente", f.contaCorrente},
                                                        {"data_inicial", f.inicial},
                                                        {"data_final", f.final},
                                                        {"chave", f.chave}});
    std::vector<CreditoListado> lista;
    // The lambda reads from the row q stands on, so it must be called before q->Next().
    const auto campo = [&](const char* nome) { return q->FieldByName(QLatin1String(nome)); };
    for (; !q->Eof(); q->Next()) {
        CreditoListado c;
        c.id = campo("SEQUENCIAL_CREDITO_INDEFINIDO")->AsLargeInt();
        c.movimento = Inteiro(campo("SEQUENCIAL_MOVIMENTO_BANCARIO"));
        c.contaCorrente = campo("SEQUENCIAL_CONTA_CORRENTE")->AsLargeInt();
        c.data = campo("DATA")->AsDateTime().date();
        c.codigoHistorico = Inteiro(campo("CODIGO_HISTORICO"));
        c.descricaoHistorico = campo("DESCRICAO_HISTORICO")->AsString();
        c.codigoEspecieMovimento = campo("CODIGO_ESPECIE_MOVIMENTO")->AsString();
        c.documento = campo("DOCUMENTO")->AsString();
        c.numeroConta = campo("NUMERO_CONTA")->AsString();
        c.nomeConta = campo("NOME_CONTA")->AsString();
        c.codigoTipoBaixa = Inteiro(campo("CODIGO_TIPO_BAIXA"));
        c.valor = campo("VALOR")->AsDecimal();
        c.origem = campo("ORIGEM")->AsString();
        c.descricaoOrigem = campo("DESCRICAO_ORIGEM")->AsString();
        c.tipo = campo("TIPO")->AsString();
        c.tipoCriacao = campo("TIPO_CRIACAO")->AsString();
        c.codigoCliente = Inteiro(campo("CODIGO_CLIENTE"));
        c.razaoSocialCliente = campo("RAZAO_SOCIAL_CLIENTE")->AsString();
        // The query turns a missing first customer into 0, and the insert and update statements
        // turn 0 back into NULL with nullif, so 0 stands for "none" in memory only.
        c.clientePrimeiraIdentificacao = campo("CLIENTE_PRIMEIRA_IDENTIFICACAO")->AsLargeInt();
        c.dataIdentificacao = campo("DATA_IDENTIFICACAO")->AsDateTime();
        c.dataEstorno = campo("DATA_ESTORNO")->AsDateTime();
        c.usuarioEstorno = campo("USUARIO_ESTORNO")->AsString();
        c.movimentoDevolucao = Inteiro(campo("SEQUENCIAL_MOVIMENTO_DEVOLUCAO"));
        // These three stay empty when the credit has no link of that kind, whereas vl_pendente
        // below has already counted them as 0.
        c.totalTitulos = Valor(campo("VL_TOTAL_REC_TITULO"));
        c.totalCheques = Valor(campo("VL_TOTAL_CHEQUE"));
        c.totalDevolucoes = Valor(campo("VL_TOTAL_DEVOLUCAO"));
        c.pendente = campo("VL_PENDENTE")->AsDecimal();
        // The situation is worked out from whether the two columns are filled, not read from the
        // query's situacao text, so SituacaoDoCredito and the CASE in the query must agree.
        c.situacao = SituacaoDoCredito(!campo("DATA_IDENTIFICACAO")->IsNull(), !campo("USUARIO_ESTORNO")->IsNull());
        lista.push_back(std::move(c));
    }
    return lista;
}

// :TIPO is used twice: a new credit starts with tipo_criacao equal to tipo. SQLModificaCredito
// leaves tipo_criacao alone, so the type it was created with survives later changes. The customer
// of the first identification is stored as NULL when it is 0.
QString SQLInsereCredito()
{
    return QStringLiteral(R"SQL(/*PRG # 6358*/
INSERT INTO korva_fin.credito_indefinido
       (sequencial_credito_indefinido, codigo_tipo_baixa, valor, origem, tipo, tipo_criacao, codigo_cliente,
        historico_bancario_devolucao, especie_movimento_devolucao, documento_devolucao, data_devolucao,
        sequencial_movimento_devolucao, data_alteracao_tipo, cliente_primeira_identificacao)
VALUES (:SEQUENCIAL_CREDITO_INDEFINIDO, :CODIGO_TIPO_BAIXA, :VALOR, :ORIGEM, :TIPO, :TIPO, :CODIGO_CLIENTE,
        :HISTORICO_BANCARIO_DEVOLUCAO, :ESPECIE_MOVIMENTO_DEVOLUCAO, :DOCUMENTO_DEVOLUCAO, :DATA_DEVOLUCAO,
        :SEQUENCIAL_MOVIMENTO_DEVOLUCAO, :DATA_ALTERACAO_TIPO, nullif(:CLIENTE_PRIMEIRA_IDENTIFICACAO, 0)))SQL");
}

// The row is found by :OLD_SEQUENCIAL_CREDITO_INDEFINIDO, the key before the edit, because the key
// itself is among the columns set. The identification date and the reversal columns are not
// written here; AtualizaDataIdentificacao, Estorna and DesfazEstorno change those, and saving a
// credit must not overwrite their result.
QString SQLModificaCredito()
{
    return QStringLiteral(R"SQL(/*PRG # 6358*/
UPDATE korva_fin.credito_indefinido
   SET sequencial_credito_indefinido = :SEQUENCIAL_CREDITO_INDEFINIDO, codigo_tipo_baixa = :CODIGO_TIPO_BAIXA,
       valor = :VALOR, origem = :ORIGEM, tipo = :TIPO, codigo_cliente = :CODIGO_CLIENTE,
       historico_bancario_devolucao = :HISTORICO_BANCARIO_DEVOLUCAO,
       especie_movimento_devolucao = :ESPECIE_MOVIMENTO_DEVOLUCAO, documento_devolucao = :DOCUMENTO_DEVOLUCAO,
       data_devolucao = :DATA_DEVOLUCAO, sequencial_movimento_devolucao = :SEQUENCIAL_MOVIMENTO_DEVOLUCAO,
       data_alteracao_tipo = :DATA_ALTERACAO_TIPO,
       cliente_primeira_identificacao = nullif(:CLIENTE_PRIMEIRA_IDENTIFICACAO, 0)
 WHERE sequencial_credito_indefinido = :OLD_SEQUENCIAL_CREDITO_INDEFINIDO)SQL");
}

// Uses the same old-key parameter as the update and tests nothing else, so any check for links has
// to come before it.
QString SQLExcluiCredito()
{
    return QStringLiteral("/*PRG # 6358*/ DELETE FROM korva_fin.credito_indefinido"
                          " WHERE sequencial_credito_indefinido = :OLD_SEQUENCIAL_CREDITO_INDEFINIDO");
}

// An account number may occur more than once in a company, and chave picks one of them. With
// active accounts 7 and 9 under the same number, no chave gives 7, the lowest key; chave 9 gives
// 9, and chave 8 gives nothing. An inactive account is not found even by its key.
std::optional<ContaDoFiltro> ResolveConta(qint64 empresa, const QString& numero, const std::optional<qint64>& chave)
{
    // The CAST gives :chave a type when it is NULL; the database could not infer one from a bare
    // IS NULL test. A missing branch or index comes back as 0, and the left joins keep such an
    // account in the result.
    auto q = ks::Abre(QStringLiteral(R"SQL(/*PRG # 6358*/
SELECT cc.sequencial_conta_corrente, coalesce(cc.sequencial_agencia, 0) sequencial_agencia,
       coalesce(cc.codigo_indice, 0) codigo_indice, i.descricao descricao_indice, cc.nome, a.codigo_banco,
       b.nome nome_banco, a.codigo_agencia, a.nome nome_agencia
  FROM korva_fin.conta_corrente cc
  LEFT JOIN korva_fin.agencia a ON a.sequencial_agencia = cc.sequencial_agencia
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = a.codigo_banco
  LEFT JOIN korva_fin.indice i ON i.codigo_indice = cc.codigo_indice
 WHERE cc.ativa = 'S' AND cc.numero_conta = :numero AND cc.codigo_empresa = :empresa
   AND (CAST(:chave AS numeric) IS NULL OR cc.sequencial_conta_corrente = :chave)
 ORDER BY cc.sequencial_conta_corrente
 LIMIT 1)SQL"),
                      {{"numero", numero}, {"empresa", empresa}, {"chave", Nulo(chave)}});
    if (q->Eof())
        return std::nullopt;
    const auto campo = [&](const char* nome) { return q->FieldByName(QLatin1String(nome)); };
    ContaDoFiltro c;
    c.sequencial = campo("SEQUENCIAL_CONTA_CORRENTE")->AsLargeInt();
    c.agencia = campo("SEQUENCIAL_AGENCIA")->AsLargeInt();
    c.indice = campo("CODIGO_INDICE")->AsLargeInt();
    c.descricaoIndice = campo("DESCRICAO_INDICE")->AsString();
    c.nome = campo("NOME")->AsString();
    c.codigoBanco = campo("CODIGO_BANCO")->AsString();
    c.nomeBanco = campo("NOME_BANCO")->AsString();
    c.codigoAgencia = campo("CODIGO_AGENCIA")->AsString();
    c.nomeAgencia = campo("NOME_AGENCIA")->AsString();
    return c;
}

// Needs :empresa and :WordSearch. The account key is the last column, so that a choice between
// equal numbers can be handed to ResolveConta as chave.
QString TextoPesquisaConta()
{
    return QStringLiteral(R"SQL(/*PRG # 6358*/
SELECT cc.numero_conta "Conta", cc.nome "Nome", a.nome "Agência", cc.sequencial_conta_corrente "ID"
  FROM korva_fin.conta_corrente cc
  LEFT JOIN korva_fin.agencia a ON a.sequencial_agencia = cc.sequencial_agencia
 WHERE cc.ativa = 'S' AND cc.codigo_empresa = :empresa AND cc.nome like :WordSearch
 ORDER BY cc.nome)SQL");
}

// Takes the bank movement in :movimento, since receipts refer to the movement and not to the
// credit. Each surcharge and discount is coalesced before adding: with acrescimo1 empty and
// acrescimo2 at 5 the sum is 5, where a plain addition would give NULL.
QString SQLRelatorioTitulos()
{
    return QStringLiteral(R"SQL(/*PRG # 6358*/
SELECT r.sequencial_titulo_receber chave, t.numero_titulo documento, e.codigo_especie,
       cl.razao_social razao_social_cliente, r.usuario || ' - ' || to_char(r.data_criacao, 'DD/MM/YYYY HH24:MI') criacao,
       r.valor_bruto, coalesce(r.acrescimo1, 0) + coalesce(r.acrescimo2, 0) acrescimo,
       coalesce(r.desconto1, 0) + coalesce(r.desconto2, 0) desconto, r.valor_liquido
  FROM korva_fin.recebimento_titulo r
  JOIN korva_fin.credito_identificado ci ON ci.id_recebimento_titulo = r.sequencial_recebimento_titulo
  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
  LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
  LEFT JOIN korva_fin.cliente cl ON cl.codigo_cliente = t.codigo_cliente
 WHERE r.sequencial_movimento_bancario = :movimento
 ORDER BY r.sequencial_titulo_receber)SQL");
}

// The tree keeps a cheque's identified net value on its link to the credit.
QString SQLRelatorioCheques()
{
    // The columns have the same names and order as in SQLRelatorioTitulos, with typed NULLs for
    // what a cheque lacks, so both results can be read alike; change them together. The discount
    // is derived: a cheque of 500 linked with a net value of 480 shows 20.
    return QStringLiteral(R"SQL(/*PRG # 6358*/
SELECT ch.sequencial_cheque_pre chave, ch.numero_cheque documento, CAST(NULL AS varchar) codigo_especie,
       CAST(NULL AS varchar) razao_social_cliente, CAST(NULL AS varchar) criacao, ch.valor valor_bruto,
       0 acrescimo, coalesce(ch.valor, 0) - coalesce(l.valor_liquido, 0) desconto, l.valor_liquido
  FROM korva_fin.credito_identificado_cheque l
  JOIN korva_fin.credito_indefinido c ON c.sequencial_credito_indefinido = l.sequencial_credito_indefinido
  JOIN korva_fin.cheque_pre ch ON ch.sequencial_cheque_pre = l.sequencial_cheque_pre
 WHERE c.sequencial_movimento_bancario = :movimento
 ORDER BY ch.sequencial_cheque_pre)SQL");
}

// Takes :credito, the key of the credit, where the two reports above take the bank movement. Each
// refund is a bank movement of its own, so date, document and value come from that movement.
QString SQLRelatorioDevolucoes()
{
    return QStringLiteral(R"SQL(/*PRG # 6358*/
SELECT m.data, cc.numero_conta, m.codigo_especie_movimento, m.documento, h.descricao descricao_historico,
       m.valor, emp.descricao descricao_empenho
  FROM korva_fin.credito_identificado_devolucao d
  JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = d.sequencial_movimento_bancario
  LEFT JOIN korva_fin.historico_bancario h ON h.codigo_historico_bancario = m.codigo_historico
  LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = m.sequencial_conta_corrente
  LEFT JOIN korva_ger.empenho emp ON emp.codigo_empenho = m.codigo_empenho
 WHERE d.sequencial_credito_indefinido = :credito
 ORDER BY m.data, m.codigo_especie_movimento)SQL");
}

// Also false when the credit does not exist, since the outer SELECT then has no row. The alias c
// is required by kSemVinculo. Nothing is locked, so the answer may be out of date at once; Estorna
// therefore tests the condition again in its UPDATE.
bool CreditoSemVinculo(qint64 id)
{
    return ks::Existe(QStringLiteral("SELECT 1 FROM korva_fin.credito_indefinido c"
                                     " WHERE c.sequencial_credito_indefinido = :id AND ")
                          + QLatin1String(kSemVinculo),
                      {{"id", id}});
}

// True only when this call reversed the credit. A credit that is already reversed, already
// identified, linked to a title or cheque, or not there at all gives false and is left unchanged.
bool Estorna(qint64 id, bool podeAlterar)
{
    if (!podeAlterar)
        return false;
    // Held first, so the check below reads what another clerk's
    // identification committed while this one waited for the credit.
    platform::db::Transaction transacao(korva::BancoCompartilhado());
    // The lock lasts until the Commit below. It has to be a statement of its own before the
    // UPDATE, for the reason given above.
    ks::Executa(QStringLiteral("/*PRG # 6358*/ SELECT 1 FROM korva_fin.credito_indefinido"
                               " WHERE sequencial_credito_indefinido = :id FOR UPDATE"),
                {{"id", id}});
    // RETURNING yields the key when a row was updated and nothing otherwise, so a null value means
    // that no condition was met. The test on usuario_estorno keeps a second call from replacing
    // the user and time of the first reversal.
    const bool estornado = !ks::Valor(QStringLiteral("/*PRG # 6358*/ UPDATE korva_fin.credito_indefinido c"
                                     "    SET data_estorno = localtimestamp(0), usuario_estorno = korva.usuario()"
                                     "  WHERE c.sequencial_credito_indefinido = :id"
                                     "    AND c.usuario_estorno IS NULL AND c.data_identificacao IS NULL AND ")
                          + QLatin1String(kSemVinculo) + QStringLiteral(" RETURNING c.sequencial_credito_indefinido"),
                      {{"id", id}})
                .isNull();
    // Commits in both cases; when nothing was updated this just releases the lock.
    transacao.Commit();
    return estornado;
}

// The condition on usuario_estorno makes a repeated undo return false without moving the date
// again. Because data_estorno stays filled afterwards, a filled date does not prove that a credit
// is reversed; only usuario_estorno does.
bool DesfazEstorno(qint64 id, bool podeAlterar)
{
    if (!podeAlterar)
        return false;
    // The undo's time stays in data_estorno, as the users expect.
    return !ks::Valor(QStringLiteral("/*PRG # 6358*/ UPDATE korva_fin.credito_indefinido c"
                                     "    SET data_estorno = localtimestamp(0), usuario_estorno = NULL"
                                     "  WHERE c.sequencial_credito_indefinido = :id AND c.usuario_estorno IS NOT NULL"
                                     " RETURNING c.sequencial_credito_indefinido"),
                      {{"id", id}})
                .isNull();
}

// Adds the same three sources as the listing, for one credit. Titles of 600, cheques of 150 and a
// refund of 50 give 800. Each sum is coalesced on its own, because a single NULL would make the
// whole addition NULL.
Decimal TotalIdentificado(qint64 id)
{
    // A credit not saved yet has nothing identified.
    const QString total = ks::Valor(QStringLiteral(R"SQL(/*PRG # 6359*/
SELECT coalesce((SELECT sum(r.valor_liquido) FROM korva_fin.recebimento_titulo r
                  WHERE r.sequencial_movimento_bancario = c.sequencial_movimento_bancario
                    AND EXISTS (SELECT 1 FROM korva_fin.credito_identificado ci
                                 WHERE ci.id_recebimento_titulo = r.sequencial_recebimento_titulo)), 0)
     + coalesce((SELECT sum(cc.valor_liquido) FROM korva_fin.credito_identificado_cheque cc
                  WHERE cc.sequencial_credito_indefinido = c.sequencial_credito_indefinido), 0)
     + coalesce((SELECT sum(m.valor) FROM korva_fin.credito_identificado_devolucao d
                   JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = d.sequencial_movimento_bancario
                  WHERE d.sequencial_credito_indefinido = c.sequencial_credito_indefinido), 0)
  FROM korva_fin.credito_indefinido c WHERE c.sequencial_credito_indefinido = :id)SQL"),
                                    {{"id", id}})
                              .toString();
    // The text is empty only when the credit has no row; an existing credit without links yields 0
    // from the query itself.
    return total.isEmpty() ? Decimal() : Decimal::Parse(total);
}

// Brings data_identificacao into line with the links now stored and returns what was decided. The
// total is read from the tables, so links must be added or removed before the call.
DataIdentificacao AtualizaDataIdentificacao(qint64 id)
{
    auto q = ks::Abre(QStringLiteral("SELECT valor, sequencial_movimento_devolucao, data_identificacao"
                                     "  FROM korva_fin.credito_indefinido WHERE sequencial_credito_indefinido = :id"),
                      {{"id", id}});
    // Without a row there is nothing to date, and the caller is told to keep what it has.
    if (q->Eof())
        return DataIdentificacao::Manter;
    // The decision weighs the credit's value against its identified total, together with whether a
    // refund movement and an identification date are already present.
    const auto decisao = NovaDataIdentificacao(q->FieldByName(QStringLiteral("VALOR"))->AsDecimal(),
                                               TotalIdentificado(id),
                                               !q->FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_DEVOLUCAO"))->IsNull(),
                                               !q->FieldByName(QStringLiteral("DATA_IDENTIFICACAO"))->IsNull());
    // Manter writes nothing, so an existing date is not moved to today by a later call.
    if (decisao == DataIdentificacao::Limpar)
        ks::Executa(QStringLiteral("UPDATE korva_fin.credito_indefinido SET data_identificacao = NULL"
                                   " WHERE sequencial_credito_indefinido = :id"),
                    {{"id", id}});
    else if (decisao == DataIdentificacao::Marcar)
        ks::Executa(QStringLiteral("UPDATE korva_fin.credito_indefinido SET data_identificacao = korva.agora()::date"
                                   " WHERE sequencial_credito_indefinido = :id"),
                    {{"id", id}});
    return decisao;
}

// True when none of the listed titles belongs to a stranger. The titles are read from
// korva.clausula_in, rows with chave 2, which must be filled beforehand: numero for the key,
// caracter for the two kinds of number. An empty list, or an entry that matches no title, raises
// no objection and so counts as accepted.
bool ClienteTitulosAceitos(qint64 cliente, ChaveTitulo chave)
{
    // The key only chooses among fixed comparisons.
    const QString compara = chave == ChaveTitulo::Sequencial ? QStringLiteral("l.numero = t.sequencial_titulo_receber")
                            : chave == ChaveTitulo::Numero  ? QStringLiteral("l.caracter = t.numero_titulo")
                                                            : QStringLiteral("l.caracter = t.numero_titulo_banco");
    // A customer without a root (or no customer at all) shares it with nobody:
    // the comparisons are made false, never left unknown.
    return !ks::Existe(QStringLiteral(R"SQL(/*PRG # 6359*/
WITH x AS (SELECT cgc_matriz raiz FROM korva_fin.cliente WHERE codigo_cliente = :cliente)
SELECT 1
  FROM korva_fin.titulo_receber t
  JOIN korva.clausula_in l ON l.chave = 2 AND %1
  LEFT JOIN korva_fin.cliente ct ON ct.codigo_cliente = t.codigo_cliente
 WHERE t.codigo_cliente IS DISTINCT FROM :cliente AND t.codigo_cedente IS DISTINCT FROM :cliente
   AND NOT coalesce(ct.cgc_matriz = (SELECT raiz FROM x), false)
   AND NOT EXISTS (SELECT 1 FROM korva_fin.cliente c
                     JOIN korva_fin.titulo_receber a ON a.codigo_cliente = c.codigo_cliente
                    WHERE c.codigo_cliente = t.codigo_cedente AND c.cgc_matriz IS NOT NULL
                      AND (coalesce(c.cgc_matriz = (SELECT raiz FROM x), false) OR a.codigo_cedente = :cliente))
 LIMIT 1)SQL").arg(compara),
                       {{"cliente", cliente}});
}

// True means that the identified customer is outside the base customer's network. Credits that are
// not undefined are never reported. The assignor matters only to the first query and the
// identified customer only to the second.
bool TituloForaDaRede(bool indefinido, qint64 clienteBase, qint64 clienteIdentificado, qint64 cedente)
{
    if (!indefinido)
        return false;
    // One title settled today that has the assignor or the base customer on either side is enough
    // to answer false. The range from today up to, but not including, tomorrow also covers
    // settlement dates that carry a time of day.
    if (ks::Existe(QStringLiteral("SELECT 1 FROM korva_fin.titulo_receber t"
                                  " WHERE t.data_baixa >= korva.agora()::date"
                                  "   AND t.data_baixa < korva.agora()::date + 1"
                                  "   AND (t.codigo_cliente IN (:cedente, :base) OR t.codigo_cedente IN (:cedente, :base))"
                                  " LIMIT 1"),
                   {{"cedente", cedente}, {"base", clienteBase}}))
        return false;
    // The self join finds a row only when both customers have the same root. An empty root equals
    // nothing, so it cannot connect two customers.
    return !ks::Existe(QStringLiteral("SELECT 1 FROM korva_fin.cliente b JOIN korva_fin.cliente i ON i.cgc_matriz = b.cgc_matriz"
                                      " WHERE b.codigo_cliente = :base AND i.codigo_cliente = :identificado"
                                      "   AND b.cgc_matriz IS NOT NULL"),
                       {{"base", clienteBase}, {"identificado", clienteIdentificado}});
}

// Reads the flags of a bank history, but only if its movement species is of type 'C'.
HistoricoDoCredito LeHistorico(const std::optional<qint64>& codigoHistorico)
{
    auto q = ks::Abre(QStringLiteral(R"SQL(/*PRG # 6358*/
SELECT coalesce(h.gera_credito_indefinido, 0) gera, coalesce(h.transferencia, 0) transf,
       coalesce(h.transferencia_automatica, 0) transf_auto
  FROM korva_fin.historico_bancario h
  JOIN korva_fin.especie_movimento e ON e.codigo_especie_movimento = h.codigo_especie_movimento
 WHERE h.codigo_historico_bancario = :historico AND e.tipo = 'C')SQL"),
                      {{"historico", Nulo(codigoHistorico)}});
    // No code given, an unknown code and a species of another type all end here alike: NULL equals
    // no code, so the query has no row and h keeps its initial values.
    HistoricoDoCredito h;
    if (q->Eof())
        return h;
    h.deEspecieCredito = true;
    h.geraCreditoIndefinido = q->FieldByName(QStringLiteral("GERA"))->AsInteger() == 1;
    // A manual and an automatic transfer are merged into one flag; the caller cannot tell which of
    // the two it was.
    h.transferencia = q->FieldByName(QStringLiteral("TRANSF"))->AsInteger() == 1
                      || q->FieldByName(QStringLiteral("TRANSF_AUTO"))->AsInteger() == 1;
    return h;
}

// Empty for a blank code, an unknown species and a species without a type alike. A blank code is
// answered without a query.
std::optional<QString> TipoEspecie(const QString& codigoEspecieMovimento)
{
    const QString codigo = codigoEspecieMovimento.trimmed();
    if (codigo.isEmpty())
        return std::nullopt;
    const QVariant tipo = ks::Valor(
        QStringLiteral("SELECT tipo FROM korva_fin.especie_movimento WHERE codigo_especie_movimento = :codigo"),
        {{"codigo", codigo}});
    return tipo.isNull() ? std::nullopt : std::optional<QString>(tipo.toString());
}

// Records the refund as a new bank movement and returns its key. The insert belongs to the
// caller's transaction and is not committed here, so the key refers to a lasting row only once the
// caller commits.
qint64 GeraMovimentoDevolucao(platform::db::Transaction& transacao, const DevolucaoCredito& d)
{
    auto& banco = korva::BancoCompartilhado();
    registros::MovimentoBancario m;
    // The key is drawn before the insert so that it can be both stored and returned. A sequence
    // does not go back on a rollback, so gaps in the keys are normal.
    m.sequencialMovimentoBancario =
        ks::Valor(QStringLiteral("SELECT nextval('korva_fin.sq_movimento_bancario')")).toLongLong();
    m.sequencialContaCorrente = d.contaCorrente;
    m.codigoEmpresa = d.empresa;
    m.data = d.data;
    m.codigoHistorico = d.historico;
    m.codigoEspecieMovimento = d.especie;
    m.documento = d.documento;
    m.valor = d.valor;
    m.origem = QStringLiteral("B");
    m.complemento = QStringLiteral("Crédito Indevido");
    // The commitment and the cost object are not part of the request; they come from the bank
    // history. Without a history, or when its row is missing, both keep the initial values of the
    // record and the movement is still inserted.
    if (d.historico) {
        auto h = ks::Abre(QStringLiteral("SELECT codigo_empenho, codigo_objeto_custo FROM korva_fin.historico_bancario"
                                         " WHERE codigo_historico_bancario = :h"),
                          {{"h", *d.historico}});
        if (!h->Eof()) {
            m.codigoEmpenho = h->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->AsString();
            m.codigoObjetoCusto = Inteiro(h->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")));
        }
    }
    registros::MovimentosBancarios(banco).Insere(transacao, m);
    return m.sequencialMovimentoBancario;
}

}  // namespace korva::liquidacao::credito::sql
