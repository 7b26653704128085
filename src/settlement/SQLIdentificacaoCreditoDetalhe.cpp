/*
 * Holds the SQL behind one unidentified credit's detail: the titles, cheques and returns
 * identified on it, their sums, and the small writes that add or remove them. Functions named
 * Texto... only return statement text with named parameters, which the caller binds and runs; the
 * others run at once against the shared database. Titles hang on the credit's bank movement, while
 * cheques and returns hang on the credit's own key, so a title listing first needs the movement
 * key from RetornaMovimentoBancarioCredito. Removals, currency changes and new returns run inside
 * a Transaction that they commit themselves. Lookups that find no row answer with an empty, zero
 * or default value.
 */
#include "src/settlement/SQLIdentificacaoCreditoDetalhe.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/banking/MovimentoBancario.h"
#include "src/records/receivables/RecebimentoTitulo.h"
#include "src/records/settlement/MoedaLiquidacao.h"

namespace korva::liquidacao::credito::sql {

namespace ks = korva::sql;
using platform::Decimal;

namespace {

// An absent code becomes a null QVariant and is bound as SQL NULL. A comparison such as
// codigo_cliente = NULL is never true, so the lookups that use this find no row and give their
// empty answer without a separate test for a missing code.
QVariant Nulo(const std::optional<qint64>& v) { return v ? QVariant(*v) : QVariant(); }

}  // namespace

// The three sums are computed by the database in one row, one subquery for each kind of link. A
// credit that exists but has nothing identified gives zeros, as coalesce turns the null sum of no
// rows into 0. An unknown id gives no row at all and returns a default-constructed TotaisCredito.
TotaisCredito Totais(qint64 id)
{
    // Receipts are matched by the credit's movement and counted only when an identification refers
    // to them. EXISTS, rather than a join, keeps a receipt from being added once per link: a
    // receipt of 100 with two links adds 100, not 200. A credit with a null movement matches no
    // receipt, so its title sum is 0, while cheques and returns are still found by the credit's
    // key.
    auto q = ks::Abre(QStringLiteral(R"SQL(/*PRG # 6359*/
SELECT coalesce((SELECT sum(r.valor_liquido) FROM korva_fin.recebimento_titulo r
                  WHERE r.sequencial_movimento_bancario = c.sequencial_movimento_bancario
                    AND EXISTS (SELECT 1 FROM korva_fin.credito_identificado ci
                                 WHERE ci.id_recebimento_titulo = r.sequencial_recebimento_titulo)), 0) titulos,
       coalesce((SELECT sum(cc.valor_liquido) FROM korva_fin.credito_identificado_cheque cc
                  WHERE cc.sequencial_credito_indefinido = c.sequencial_credito_indefinido), 0) cheques,
       coalesce((SELECT sum(m.valor) FROM korva_fin.credito_identificado_devolucao d
                   JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = d.sequencial_movimento_bancario
                  WHERE d.sequencial_credito_indefinido = c.sequencial_credito_indefinido), 0) devolucoes
  FROM korva_fin.credito_indefinido c WHERE c.sequencial_credito_indefinido = :id)SQL"),
                      {{"id", id}});
    TotaisCredito t;
    if (q->Eof())
        return t;
    t.titulos = q->FieldByName(QStringLiteral("TITULOS"))->AsDecimal();
    t.cheques = q->FieldByName(QStringLiteral("CHEQUES"))->AsDecimal();
    t.devolucoes = q->FieldByName(QStringLiteral("DEVOLUCOES"))->AsDecimal();
    return t;
}

// Expects :movimento, the bank movement of the credit, not the credit's key. The joins to the
// identification and to the title are inner, so other receipts on the same movement stay out;
// kind, customer, assignor and accounts are left joins, so a missing one leaves null columns and
// keeps the row. A title with a null approval status is listed as if it were 'A'. The sums treat a
// missing part as zero: acrescimo1 of 5 and a null acrescimo2 show acrescimos 5. The lateral join
// yields at most one order, so it can't multiply the rows.
QString TextoTitulosIdentificados()
{
    // The receipt's values and accounts (codes and their numbers) are what
    // the title dialog edits; the open values are the title's at the receipt's date.
    return QStringLiteral(R"SQL(/*PRG # 6359*/
SELECT r.sequencial_recebimento_titulo id_recebimento_titulo, ci.id_credito_identificado,
       t.sequencial_titulo_receber, t.numero_titulo, e.codigo_especie, t.codigo_cliente,
       left(cl.razao_social, 40) favorecido, t.codigo_cedente, ce.nome_fantazia nome_fantasia_cedente,
       r.valor_bruto, coalesce(r.acrescimo1, 0) + coalesce(r.acrescimo2, 0) acrescimos,
       coalesce(r.desconto1, 0) + coalesce(r.desconto2, 0) descontos, r.valor_liquido,
       o.id_ordem_venda, o.numero_referencia_frigorifico, o.numero_referencia_cliente,
       r.acrescimo1, r.acrescimo2, r.desconto1, r.desconto2,
       r.conta_acrescimo1, r.conta_acrescimo2, r.conta_desconto1, r.conta_desconto2,
       ca1.conta conta_ca1, ca2.conta conta_ca2, cd1.conta conta_cd1, cd2.conta conta_cd2,
       ca1.descricao descricao_conta_ca1, ca2.descricao descricao_conta_ca2,
       cd1.descricao descricao_conta_cd1, cd2.descricao descricao_conta_cd2,
       t.codigo_cliente || ' - ' || coalesce(cl.razao_social, '') cliente, t.data_vencimento, t.valor,
       r.data, r.data data_base, korva.agora()::date data_dia,
       pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber, r.data::date) valor_aberto,
       pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber, korva.agora()::date) valor_aberto_dia,
       r.valor_cotacao, t.codigo_indice, r.sequencial_movimento_bancario, r.codigo_tipo_baixa
  FROM korva_fin.recebimento_titulo r
  JOIN korva_fin.credito_identificado ci ON ci.id_recebimento_titulo = r.sequencial_recebimento_titulo
  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
  LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
  LEFT JOIN korva_fin.cliente cl ON cl.codigo_cliente = t.codigo_cliente
  LEFT JOIN korva_fin.cliente ce ON ce.codigo_cliente = t.codigo_cedente
  LEFT JOIN korva_fis.conta_contabil ca1 ON ca1.codigo_conta_contabil = r.conta_acrescimo1
  LEFT JOIN korva_fis.conta_contabil ca2 ON ca2.codigo_conta_contabil = r.conta_acrescimo2
  LEFT JOIN korva_fis.conta_contabil cd1 ON cd1.codigo_conta_contabil = r.conta_desconto1
  LEFT JOIN korva_fis.conta_contabil cd2 ON cd2.codigo_conta_contabil = r.conta_desconto2
  -- The title's sales order, the latest when its note's containers reach more than one.
  LEFT JOIN LATERAL (
       SELECT ov.id_ordem_venda, ov.numero_referencia_frigorifico, ov.numero_referencia_cliente
         FROM korva_fin.relacionamento_titulo_receber rt
         JOIN korva_ven.container ct ON ct.sequencial_nota_saida = rt.sequencial_nota_saida
         JOIN korva_ven.invoice iv ON iv.id_invoice = ct.id_invoice
         JOIN korva_ven.ordem_venda ov ON ov.id_ordem_venda = iv.id_ordem_venda
        WHERE rt.sequencial_titulo_receber = t.sequencial_titulo_receber
        ORDER BY ov.id_ordem_venda DESC
        LIMIT 1) o ON TRUE
 WHERE r.sequencial_movimento_bancario = :movimento
   AND coalesce(t.situacao_aprovacao, 'A') = 'A'
 ORDER BY ci.id_credito_identificado)SQL");
}

// Gives the key that the :movimento parameter of TextoTitulosIdentificados needs. An unknown
// credit and a credit without a movement both come back as nullopt, so the caller can't tell them
// apart by this result.
std::optional<qint64> RetornaMovimentoBancarioCredito(qint64 credito)
{
    const QVariant movimento = ks::Valor(QStringLiteral("SELECT sequencial_movimento_bancario FROM korva_fin.credito_indefinido"
                                                        " WHERE sequencial_credito_indefinido = :id"),
                                         {{"id", credito}});
    // The empty-text test matters because toLongLong would turn an empty value into 0, which would
    // then pass for a real movement key.
    if (movimento.isNull() || movimento.toString().isEmpty())
        return std::nullopt;
    return movimento.toLongLong();
}

// Expects :credito, the credit's key. The link table leads and everything else is left joined, so
// an identified cheque stays listed even when its cheque or cheque movement isn't found. In that
// case valor_bruto falls back to the cheque's own value and the movement key to the one stored on
// the link. The cheque movement is matched by movement and by cheque together; with the movement
// alone, two cheques on one movement would each pair with both rows and show four lines instead of
// two. The typed null keeps a codigo_especie column in the result.
QString TextoChequesIdentificados()
{
    // The movement's values and accounts are what the cheque dialog edits;
    // the open values are the cheque's at the movement's date.
    return QStringLiteral(R"SQL(/*PRG # 6697*/
SELECT cc.id_credito_identificado_cheque, cc.sequencial_cheque_pre, p.numero_cheque, cc.valor_liquido,
       coalesce(mc.valor_bruto, p.valor) valor_bruto, mc.acrescimo1, mc.acrescimo2, mc.desconto1, mc.desconto2,
       mc.data, coalesce(mc.sequencial_movimento_bancario, cc.sequencial_movimento_bancario) sequencial_movimento_bancario,
       mc.codigo_tipo_baixa, mc.tipo,
       coalesce(mc.acrescimo1, 0) + coalesce(mc.acrescimo2, 0) acrescimos,
       coalesce(mc.desconto1, 0) + coalesce(mc.desconto2, 0) descontos,
       mc.conta_acrescimo1, mc.conta_acrescimo2, mc.conta_desconto1, mc.conta_desconto2,
       ca1.conta conta_ca1, ca2.conta conta_ca2, cd1.conta conta_cd1, cd2.conta conta_cd2,
       ca1.descricao descricao_conta_ca1, ca2.descricao descricao_conta_ca2,
       cd1.descricao descricao_conta_cd1, cd2.descricao descricao_conta_cd2,
       p.codigo_cliente || ' - ' || coalesce(cl.razao_social, '') cliente, CAST(NULL AS varchar) codigo_especie,
       p.data_vencimento vencimento, p.valor, korva.agora()::date data_dia,
       pkg_cheque_pre.valor_aberto(p.sequencial_cheque_pre, mc.data) valor_aberto,
       pkg_cheque_pre.valor_aberto(p.sequencial_cheque_pre, korva.agora()::date) valor_aberto_dia
  FROM korva_fin.credito_identificado_cheque cc
  LEFT JOIN korva_fin.cheque_pre p ON p.sequencial_cheque_pre = cc.sequencial_cheque_pre
  LEFT JOIN korva_fin.cliente cl ON cl.codigo_cliente = p.codigo_cliente
  LEFT JOIN korva_fin.movimento_cheque_pre mc ON mc.sequencial_movimento_bancario = cc.sequencial_movimento_bancario
                                             AND mc.sequencial_cheque_pre = cc.sequencial_cheque_pre
  LEFT JOIN korva_fis.conta_contabil ca1 ON ca1.codigo_conta_contabil = mc.conta_acrescimo1
  LEFT JOIN korva_fis.conta_contabil ca2 ON ca2.codigo_conta_contabil = mc.conta_acrescimo2
  LEFT JOIN korva_fis.conta_contabil cd1 ON cd1.codigo_conta_contabil = mc.conta_desconto1
  LEFT JOIN korva_fis.conta_contabil cd2 ON cd2.codigo_conta_contabil = mc.conta_desconto2
 WHERE cc.sequencial_credito_indefinido = :credito
 ORDER BY cc.id_credito_identificado_cheque)SQL");
}

// Expects :credito. The inner join from link to movement is the same one that Totais sums for its
// returns, so a change to either join must be made in both to keep list and total in step. Account
// and history are left joined and only add descriptive columns.
QString TextoDevolucoesCredito()
{
    return QStringLiteral(R"SQL(/*PRG # 6359*/
SELECT d.id_credito_identificado_devolucao, m.sequencial_movimento_bancario, m.data, cc.numero_conta,
       m.codigo_especie_movimento, m.documento, h.descricao descricao_historico, m.valor
  FROM korva_fin.credito_identificado_devolucao d
  JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = d.sequencial_movimento_bancario
  LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = m.sequencial_conta_corrente
  LEFT JOIN korva_fin.historico_bancario h ON h.codigo_historico_bancario = m.codigo_historico
 WHERE d.sequencial_credito_indefinido = :credito
 ORDER BY m.data, m.codigo_especie_movimento)SQL");
}

// The database function does the removal and its result is the answer; a null result reads as
// false. Although the call is written as a SELECT, it changes data, which is why it runs in a
// transaction that has to be committed.
bool ExcluiTituloIdentificado(qint64 idRecebimentoTitulo, qint64 idCreditoIdentificado)
{
    platform::db::Transaction transacao(korva::BancoCompartilhado());
    const bool excluido =
        ks::Valor(QStringLiteral("SELECT pkg_credito_identificado.exclui_identificacao(:recebimento, :identificado)"),
                  {{"recebimento", idRecebimentoTitulo}, {"identificado", idCreditoIdentificado}})
            .toBool();
    // The commit doesn't depend on the answer: whatever the function did is kept even when it
    // reports false.
    transacao.Commit();
    return excluido;
}

// The statement deletes only the link between credit and return, found by the link's own key
// rather than by the movement's; it doesn't name the bank movement's table.
bool ExcluiDevolucaoCredito(qint64 idCreditoIdentificadoDevolucao)
{
    platform::db::Transaction transacao(korva::BancoCompartilhado());
    // RETURNING 1 yields a value only if a row was deleted. With no such id there is no row, the
    // value is null and the result is false, so a second call with the same id answers false.
    const bool excluido =
        !ks::Valor(QStringLiteral("DELETE FROM korva_fin.credito_identificado_devolucao"
                                  " WHERE id_credito_identificado_devolucao = :id RETURNING 1"),
                   {{"id", idCreditoIdentificadoDevolucao}})
             .isNull();
    transacao.Commit();
    return excluido;
}

// A customer of 0 means none and is stored as NULL, so passing 0 clears the mark. An unknown
// credit updates no row, and the caller isn't told. No transaction is opened here, unlike in the
// other writes.
void AtualizaClientePrimeiraIdentificacao(qint64 credito, qint64 cliente)
{
    ks::Executa(QStringLiteral("UPDATE korva_fin.credito_indefinido SET cliente_primeira_identificacao = :cliente"
                               " WHERE sequencial_credito_indefinido = :credito"),
                {{"cliente", cliente != 0 ? QVariant(cliente) : QVariant()}, {"credito", credito}});
}

void AtualizaMoeda(qint64 sequencialTituloReceber, qint64 moeda)
{
    // Joins a transaction already open instead of committing it behind its
    // owner's back; alone it commits at once.
    platform::db::Transaction transacao(korva::BancoCompartilhado());
    // The list holds a single pair, title first and currency second. Both are plain qint64 values,
    // so the compiler won't notice if they are swapped.
    korva::registros::GravaMoedasLiquidacao({{sequencialTituloReceber, moeda}});
    transacao.Commit();
}

// Returns an empty string when the code is absent, when no customer has it or when the name is
// null.
QString RazaoSocialCliente(const std::optional<qint64>& codigo)
{
    return ks::Valor(QStringLiteral("SELECT razao_social FROM korva_fin.cliente WHERE codigo_cliente = :codigo"),
                     {{"codigo", Nulo(codigo)}})
        .toString();
}

// Finds the history only if its transfer flag is stored as 0; a flag of 1 or null doesn't match,
// since NULL = 0 isn't true in SQL. An empty result therefore means either an unknown code or a
// history the filter rejects. HistoricoPeloCodigo reads the same two columns without that filter.
HistoricoCredito HistoricoSemTransferencia(const std::optional<qint64>& codigo)
{
    auto q = ks::Abre(QStringLiteral("SELECT descricao, codigo_especie_movimento FROM korva_fin.historico_bancario"
                                     " WHERE codigo_historico_bancario = :codigo AND (transferencia = 0)"),
                      {{"codigo", Nulo(codigo)}});
    HistoricoCredito h;
    if (q->Eof())
        return h;
    h.descricao = q->FieldByName(QStringLiteral("DESCRICAO"))->AsString();
    h.especie = q->FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"))->AsString();
    return h;
}

// Applies the same tipo and receber conditions as TextoPesquisaTiposBaixa, so a typed code is
// described only if its type is of the sort the search offers. Keep the two in step; an empty
// string stands for a code that isn't accepted.
QString DescricaoTipoBaixaBancaria(const std::optional<qint64>& codigo)
{
    return ks::Valor(QStringLiteral("SELECT descricao FROM korva_fin.tipo_baixa WHERE codigo_tipo_baixa = :codigo"
                                    "   AND (tipo = 'B' AND receber = 1)"),
                     {{"codigo", Nulo(codigo)}})
        .toString();
}

// The pair is customer first, assignor second, with 0 for one that isn't set: customer 15 without
// an assignor gives {15, 0}. Only a title with no data_baixa is read, so a title that has one
// gives {0, 0}, just like an unknown key.
std::pair<qint64, qint64> ClienteECedente(qint64 chave)
{
    auto q = ks::Abre(QStringLiteral("SELECT coalesce(codigo_cliente, 0) c, coalesce(codigo_cedente, 0) d"
                                     "  FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = :chave"
                                     "   AND data_baixa IS NULL"),
                      {{"chave", chave}});
    if (q->Eof())
        return {0, 0};
    return {q->FieldByName(QStringLiteral("C"))->AsLargeInt(), q->FieldByName(QStringLiteral("D"))->AsLargeInt()};
}

// Follows the credit to its movement, the movement to its account and the account to its company,
// then tests that company's parameter. All the joins are inner, so a credit without a movement, or
// a company without a parameter row, answers false.
bool DataIdentificacaoNaEntrada(qint64 credito)
{
    return ks::Existe(QStringLiteral(R"SQL(SELECT 1
  FROM korva_fin.credito_indefinido c
  JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = c.sequencial_movimento_bancario
  JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = m.sequencial_conta_corrente
  JOIN korva_fin.parametros p ON p.codigo_empresa = cc.codigo_empresa
 WHERE c.sequencial_credito_indefinido = :credito AND p.data_identificacao_ci = 'E')SQL"),
                      {{"credito", credito}});
}

// Reads the flags by which a history can be judged for a return; it rejects nothing itself. The
// statement already demands a movement kind of tipo 'D', so an absent code, an unknown one or one
// of another kind all return the default value.
HistoricoDaDevolucao LeHistoricoDevolucao(const std::optional<qint64>& codigoHistorico)
{
    auto q = ks::Abre(QStringLiteral(R"SQL(/*PRG # 8204*/
SELECT coalesce(h.gera_credito_indefinido, 0) gera, coalesce(h.transferencia, 0) transf,
       coalesce(h.transferencia_automatica, 0) transf_auto
  FROM korva_fin.historico_bancario h
  JOIN korva_fin.especie_movimento e ON e.codigo_especie_movimento = h.codigo_especie_movimento
 WHERE h.codigo_historico_bancario = :historico AND e.tipo = 'D')SQL"),
                      {{"historico", Nulo(codigoHistorico)}});
    HistoricoDaDevolucao h;
    if (q->Eof())
        return h;
    // Finding a row is itself the proof, because the WHERE clause lets through only histories
    // whose kind has tipo 'D'.
    h.deEspecieDebito = true;
    h.geraCreditoIndefinido = q->FieldByName(QStringLiteral("GERA"))->AsInteger() == 1;
    // Manual and automatic transfers are merged into one flag: transf 0 with transf_auto 1 still
    // gives true. Null flags arrive as 0 through the coalesce and count as not set.
    h.transferencia = q->FieldByName(QStringLiteral("TRANSF"))->AsInteger() == 1
                      || q->FieldByName(QStringLiteral("TRANSF_AUTO"))->AsInteger() == 1;
    return h;
}

// The typed code is trimmed before it is bound, so " 301 " is looked up as "301"; the stored code
// is compared as it is.
bool EmpenhoFinanceiroAtivo(const QString& codigoEmpenho)
{
    return ks::Existe(QStringLiteral("SELECT 1 FROM korva_ger.empenho WHERE codigo_empenho = :empenho"
                                     "   AND ativo = 1 AND tipo_empenho_financeiro = 1"),
                      {{"empenho", codigoEmpenho.trimmed()}});
}

// Stricter than EmpenhoFinanceiroAtivo: besides being active and financial, the code must also
// equal the number of an accounting account that has no children. That account must belong to the
// bank account's company or to a company that has it as a branch. With a bank account of company 7
// and a branch row linking 7 to company 1, accounting accounts of 7 and of 1 both pass, those of
// company 2 don't.
bool ContaContabilFinanceiraDaEmpresa(const QString& codigoEmpenho, qint64 contaCorrente)
{
    // :conta and :conta_filial must carry the same bank account; otherwise the two halves of the
    // UNION would collect companies for different accounts.
    return ks::Existe(QStringLiteral(R"SQL(/*PRG # 8204*/
SELECT 1 FROM korva_ger.empenho e
 WHERE e.codigo_empenho = :empenho AND e.ativo = 1 AND e.tipo_empenho_financeiro = 1
   AND EXISTS (SELECT 1 FROM korva_fis.conta_contabil c
                WHERE c.conta = e.codigo_empenho
                  AND pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) = 0
                  AND c.codigo_empresa IN (SELECT cc.codigo_empresa FROM korva_fin.conta_corrente cc
                                            WHERE cc.sequencial_conta_corrente = :conta
                                           UNION
                                           SELECT f.codigo_empresa FROM korva_fis.filial f
                                             JOIN korva_fin.conta_corrente cc ON cc.codigo_empresa = f.codigo_empresa_filial
                                            WHERE cc.sequencial_conta_corrente = :conta_filial)))SQL"),
                      {{"empenho", codigoEmpenho.trimmed()}, {"conta", contaCorrente}, {"conta_filial", contaCorrente}});
}

// An account that isn't found gives 0, since a null value converts to 0; callers should read 0 as
// no company.
qint64 EmpresaDaConta(qint64 contaCorrente)
{
    return ks::Valor(QStringLiteral("SELECT codigo_empresa FROM korva_fin.conta_corrente"
                                    " WHERE sequencial_conta_corrente = :conta"),
                     {{"conta", contaCorrente}})
        .toLongLong();
}

// Unlike the yes-or-no checks above, it doesn't filter on the flags but returns them, so the
// caller can tell a code that doesn't exist (nullopt) from one that is inactive or not financial.
// Null flags read as false.
std::optional<EmpenhoLido> LeEmpenho(const QString& codigoEmpenho)
{
    auto q = ks::Abre(QStringLiteral("SELECT descricao, coalesce(ativo, 0) ativo, coalesce(tipo_empenho_financeiro, 0) fin"
                                     "  FROM korva_ger.empenho WHERE codigo_empenho = :empenho"),
                      {{"empenho", codigoEmpenho.trimmed()}});
    if (q->Eof())
        return std::nullopt;
    EmpenhoLido e;
    e.descricao = q->FieldByName(QStringLiteral("DESCRICAO"))->AsString();
    e.ativo = q->FieldByName(QStringLiteral("ATIVO"))->AsInteger() != 0;
    e.financeiro = q->FieldByName(QStringLiteral("FIN"))->AsInteger() != 0;
    return e;
}

// Writes the return's bank movement and its link to the credit as one unit and returns the
// movement's key. The function runs none of this file's checks on history or empenho, so they
// belong before the call.
qint64 GravaDevolucao(const DevolucaoDoCredito& d)
{
    auto& banco = korva::BancoCompartilhado();
    platform::db::Transaction transacao(banco);
    korva::registros::MovimentoBancario m;
    // The key is drawn from the sequence before the insert because it is needed three times: in
    // the movement, in the link row and as the result. A sequence number isn't given back on
    // rollback, so gaps in the keys are normal.
    m.sequencialMovimentoBancario =
        ks::Valor(QStringLiteral("SELECT nextval('korva_fin.sq_movimento_bancario')")).toLongLong();
    m.sequencialContaCorrente = d.contaCorrente;
    // The company is taken from the account rather than from the caller, which keeps movement and
    // account in the same company. An account that isn't found would leave 0 here.
    m.codigoEmpresa = ks::Valor(QStringLiteral("SELECT codigo_empresa FROM korva_fin.conta_corrente"
                                               " WHERE sequencial_conta_corrente = :conta"),
                                {{"conta", d.contaCorrente}})
                          .toLongLong();
    m.data = d.data;
    m.codigoHistorico = d.historico;
    m.codigoEspecieMovimento = d.especie;
    m.documento = d.documento;
    // Trimmed in the same way as in the lookups, so the stored code is the one they checked.
    m.codigoEmpenho = d.empenho.trimmed();
    m.nominal = d.nominal.toUpper();
    m.valor = d.valor;
    m.origem = QStringLiteral("R");
    korva::registros::MovimentosBancarios(banco).Insere(transacao, m);
    // The link comes after the movement because it refers to that movement's key, and it is what
    // makes Totais and TextoDevolucoesCredito see the return.
    ks::Executa(QStringLiteral("INSERT INTO korva_fin.credito_identificado_devolucao"
                               " (id_credito_identificado_devolucao, sequencial_credito_indefinido,"
                               "  sequencial_movimento_bancario)"
                               " VALUES (nextval('korva_fin.sq_credito_identificado_devolucao'), :credito, :movimento)"),
                {{"credito", d.credito}, {"movimento", m.sequencialMovimentoBancario}});
    // One commit covers both inserts; committing between them could leave a movement that no
    // credit counts as its return.
    transacao.Commit();
    return m.sequencialMovimentoBancario;
}

// Offers histories whose kind has tipo 'C' and that are neither transfers nor generators of
// unidentified credits, with null flags counting as 0. The caller binds :WordSearch as a LIKE
// pattern, and ORDER BY 1 sorts by the first column, the description.
QString TextoPesquisaHistoricos()
{
    return QStringLiteral(R"SQL(SELECT h.descricao "Descrição", h.codigo_historico_bancario "Código",
       m.descricao "Espécie Movimento"
  FROM korva_fin.historico_bancario h
  JOIN korva_fin.especie_movimento m ON m.codigo_especie_movimento = h.codigo_especie_movimento
 WHERE coalesce(h.transferencia, 0) = 0 AND coalesce(h.gera_credito_indefinido, 0) = 0
   AND coalesce(h.transferencia_automatica, 0) = 0 AND m.tipo = 'C'
   AND h.descricao LIKE :WordSearch
 ORDER BY 1)SQL");
}

// Takes no parameter, unlike the searches by description, as the whole list of kinds is returned.
QString TextoPesquisaEspecies()
{
    return QStringLiteral(R"SQL(SELECT codigo_especie_movimento "Espécie", tipo "Tipo"
  FROM korva_fin.especie_movimento WHERE tipo = 'C' ORDER BY 1)SQL");
}

// Shares its conditions with DescricaoTipoBaixaBancaria, which resolves a code typed without the
// search.
QString TextoPesquisaTiposBaixa()
{
    return QStringLiteral(R"SQL(SELECT descricao "Descrição", codigo_tipo_baixa "Código"
  FROM korva_fin.tipo_baixa WHERE tipo = 'B' AND receber = 1 AND descricao LIKE :WordSearch ORDER BY 1)SQL");
}

QString TextoPesquisaClientes()
{
    return QStringLiteral(R"SQL(SELECT razao_social "Razão Social", codigo_cliente "Código"
  FROM korva_fin.cliente WHERE razao_social LIKE :WordSearch ORDER BY 1)SQL");
}

// The counterpart of TextoPesquisaHistoricos for returns, with kinds of tipo 'D'. With flags of 0
// or 1, it offers just the histories for which LeHistoricoDevolucao reports a debit kind and
// neither of the other two flags, so the search and that check should change together.
QString TextoPesquisaHistoricosDevolucao()
{
    return QStringLiteral(R"SQL(/*PRG # 8204*/ SELECT h.descricao "Descrição", h.codigo_historico_bancario "Código",
       m.descricao "Espécie Movimento"
  FROM korva_fin.historico_bancario h
  JOIN korva_fin.especie_movimento m ON m.codigo_especie_movimento = h.codigo_especie_movimento
 WHERE coalesce(h.transferencia, 0) = 0 AND coalesce(h.gera_credito_indefinido, 0) = 0
   AND coalesce(h.transferencia_automatica, 0) = 0 AND m.tipo = 'D'
   AND h.descricao LIKE :WordSearch
 ORDER BY 1)SQL");
}

QString TextoPesquisaEspeciesDevolucao()
{
    return QStringLiteral(R"SQL(/*PRG # 8204*/ SELECT codigo_especie_movimento "Espécie", tipo "Tipo"
  FROM korva_fin.especie_movimento WHERE tipo = 'D' ORDER BY 1)SQL");
}

// Accepts any history, transfers included. An unknown code gives an empty description and kind.
HistoricoCredito HistoricoPeloCodigo(qint64 codigo)
{
    auto q = ks::Abre(QStringLiteral("/*PRG #8204*/ SELECT descricao, codigo_especie_movimento"
                                     " FROM korva_fin.historico_bancario WHERE codigo_historico_bancario = :codigo"),
                      {{"codigo", codigo}});
    HistoricoCredito h;
    if (q->Eof())
        return h;
    h.descricao = q->FieldByName(QStringLiteral("DESCRICAO"))->AsString();
    h.especie = q->FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"))->AsString();
    return h;
}

// The parameters depend on the argument: :WordSearch is in both forms, but :empresa and
// :empresa_filial exist only in the text built for a unified chart of accounts, so the caller must
// bind them by the same flag. That form adds the childless-account condition of
// ContaContabilFinanceiraDaEmpresa, with the company given directly instead of through a bank
// account.
QString TextoPesquisaEmpenhosDevolucao(bool planoContasUnificado)
{
    QString texto = QStringLiteral(R"SQL(/*PRG # 8204*/
SELECT e.codigo_empenho "Código", e.descricao "Descrição"
  FROM korva_ger.empenho e
 WHERE e.ativo = 1 AND e.tipo_empenho_financeiro = 1 AND e.descricao like :WordSearch)SQL");
    if (planoContasUnificado)
        texto += QStringLiteral(R"SQL(
   AND EXISTS (SELECT 1 FROM korva_fis.conta_contabil c
                WHERE c.conta = e.codigo_empenho
                  AND pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) = 0
                  AND (c.codigo_empresa = CAST(:empresa AS numeric)
                       OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f
                                                WHERE f.codigo_empresa_filial = CAST(:empresa_filial AS numeric)))))SQL");
    // The ordering is appended last because the optional condition has to extend the WHERE clause
    // before it.
    return texto + QStringLiteral("\n ORDER BY e.descricao");
}

}  // namespace korva::liquidacao::credito::sql
