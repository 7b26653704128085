/*
 * Finds the title that a bank credit pays, values it at a date in the currency of the credit's
 * account, and records the receipt that links the two. A search text is first turned into the key
 * of an open title; that key, with the account's currency, gives the amounts to receive. Two
 * further lookups turn configured or typed ledger accounts into codes, or into a refusal text. The
 * recording checks credit and title again on the server before it writes, because the earlier
 * reads hold no lock, and puts all its changes in one transaction.
 */
#include "src/settlement/SQLIdentificacaoTitulo.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/receivables/RecebimentoTitulo.h"
#include "src/records/receivables/TituloReceber.h"
#include "src/records/settlement/MoedaLiquidacao.h"

namespace korva::liquidacao::credito::sql {

namespace ks = korva::sql;
using platform::Decimal;

// Goes from the credit through its bank movement to the current account. The joins are inner, so a
// credit without a movement or account gives the same result as an unknown credit: the structure
// as constructed.
ContaDoCredito ContaDoCreditoIndefinido(qint64 credito)
{
    auto q = ks::Abre(QStringLiteral(R"SQL(/*PRG # 6359*/
SELECT cc.codigo_empresa, cc.codigo_indice
  FROM korva_fin.credito_indefinido c
  JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = c.sequencial_movimento_bancario
  JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = m.sequencial_conta_corrente
 WHERE c.sequencial_credito_indefinido = :credito)SQL"),
                      {{"credito", credito}});
    ContaDoCredito c;
    if (q->Eof())
        return c;
    c.empresa = q->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsLargeInt();
    // An account without a currency leaves indice empty. Passed on as a null :indice, that makes
    // FatorConversaoTitulo answer 1, so values stay in the title's currency.
    if (!q->FieldByName(QStringLiteral("CODIGO_INDICE"))->IsNull())
        c.indice = q->FieldByName(QStringLiteral("CODIGO_INDICE"))->AsLargeInt();
    return c;
}

// A null status reads as 'A', and so does a title that is settled, unknown or of another company.
// The answer 'A' therefore does not prove that the title exists.
QString SituacaoAprovacaoTitulo(qint64 chave, qint64 empresa)
{
    const QVariant v = ks::Valor(QStringLiteral(R"SQL(/*PRG # 6359*/
SELECT coalesce(situacao_aprovacao, 'A') FROM korva_fin.titulo_receber
 WHERE data_baixa IS NULL AND codigo_empresa = :empresa AND sequencial_titulo_receber = :chave
 LIMIT 1)SQL"),
                                 {{"empresa", empresa}, {"chave", chave}});
    return v.isNull() ? QStringLiteral("A") : v.toString();
}

// A company without a parameter row gives none, which differs from a row with all flags off. In a
// row, only the value 1 turns a flag on; null counts as off.
std::optional<ParametrosRecebimento> ParametrosRecebimentoDaEmpresa(qint64 empresa)
{
    auto q = ks::Abre(QStringLiteral(R"SQL(/*PRG # 6359*/
SELECT coalesce(rec_acrescimo1_multa, 0) = 1 multa1, coalesce(rec_acrescimo1_mora, 0) = 1 mora1,
       coalesce(rec_acrescimo2_multa, 0) = 1 multa2, coalesce(rec_acrescimo2_mora, 0) = 1 mora2,
       coalesce(rec_desconto1_desconto_ate, 0) = 1 desconto_ate1, coalesce(rec_desconto1_abatimento, 0) = 1 abatimento1,
       coalesce(rec_desconto2_desconto_ate, 0) = 1 desconto_ate2, coalesce(rec_desconto2_abatimento, 0) = 1 abatimento2
  FROM korva_fin.parametros WHERE codigo_empresa = :empresa)SQL"),
                      {{"empresa", empresa}});
    if (q->Eof())
        return std::nullopt;
    const auto f = [&](const char* campo) { return q->FieldByName(QLatin1String(campo))->AsBoolean(); };
    ParametrosRecebimento p;
    p.multa1 = f("MULTA1");
    p.mora1 = f("MORA1");
    p.multa2 = f("MULTA2");
    p.mora2 = f("MORA2");
    p.descontoAte1 = f("DESCONTO_ATE1");
    p.abatimento1 = f("ABATIMENTO1");
    p.descontoAte2 = f("DESCONTO_ATE2");
    p.abatimento2 = f("ABATIMENTO2");
    return p;
}

namespace {

// The factor that takes a value of title t at that date into the account's
// currency (:indice): 1 without a first foreign currency, for a title in the
// account's currency, or when the rate is unknown.
QString FatorConversaoTitulo(const QString& data)
{
    // The date goes into the text as an SQL expression, not as a bound value, so callers must pass
    // fixed code such as a cast of a parameter. The statement around it needs the alias t for the
    // title and a bound :indice. With a rate of 5 from the title's currency to the account's, the
    // factor is 5 and an open value of 100.00 becomes 500.00.
    return QStringLiteral(R"SQL(CASE WHEN (SELECT k.moeda_estrangeira1 FROM korva.config_korva k LIMIT 1) IS NULL
            OR CAST(:indice AS numeric) IS NULL OR t.codigo_indice IS NULL OR t.codigo_indice = CAST(:indice AS numeric)
            THEN 1
            ELSE coalesce(korva_fin.conversao_moedas(t.codigo_indice, CAST(:indice AS numeric), %1, 'R'), 1) END)SQL")
        .arg(data);
}

}  // namespace

// Fine and interest follow the current due date, DIAS_ATRASO the original one. A title moved from
// the 1st to the 20th and valued on the 25th has 24 days late but 5 days of interest; at 0.50 a
// day that is 2.50, plus the fine once. On the due date itself both are zero. The inner query
// computes the factor once per title and the outer one applies it and rounds to cents.
std::optional<TituloEscolhido> TituloEscolhidoNaData(qint64 chave, const QDate& data,
                                                     const std::optional<qint64>& indiceConta)
{
    // Fine and interest by the same rule as the updated value: past the due
    // date, the fine once and the daily interest per day late. With a first
    // foreign currency configured and the title in another currency than the
    // account's, every value is converted at the date (an unknown rate keeps
    // the title's currency, as the receipt then keeps no rate either).
    auto q = ks::Abre(QStringLiteral(R"SQL(/*PRG # 6359*/
SELECT X.sequencial_titulo_receber, X.codigo_cliente, X.codigo_empresa_local,
       round(X.aberto * X.fator, 2) aberto, round(X.atualizado * X.fator, 2) atualizado,
       round(X.valor_multa * X.fator, 2) valor_multa, round(X.valor_mora * X.fator, 2) valor_mora,
       X.abatimento, X.desconto, X.data_desconto, X.dias_atraso, X.cotacao
  FROM (
SELECT t.sequencial_titulo_receber, coalesce(t.codigo_cliente, 0) codigo_cliente, t.codigo_empresa_local,
       coalesce(pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber, CAST(:data AS date)), 0) aberto,
       coalesce(pkg_titulo_receber.valor_atualizado(t.sequencial_titulo_receber, CAST(:data AS timestamp)), 0) atualizado,
       CASE WHEN t.data_vencimento::date < CAST(:data AS date) THEN coalesce(t.multa, 0) ELSE 0 END valor_multa,
       CASE WHEN t.data_vencimento::date < CAST(:data AS date)
            THEN round(coalesce(t.mora_diaria, 0) * (CAST(:data AS date) - t.data_vencimento::date), 2)
            ELSE 0 END valor_mora,
       coalesce(t.abatimento, 0) abatimento, coalesce(t.desconto, 0) desconto, t.data_desconto::date data_desconto,
       coalesce(CAST(:data AS date) - t.data_vencimento_original::date, 0) dias_atraso,
       korva_fin.conversao_moedas(t.codigo_indice, CAST(:indice AS numeric), CAST(:data AS date), 'R') cotacao,
       )SQL") + FatorConversaoTitulo(QStringLiteral("CAST(:data AS date)")) + QStringLiteral(R"SQL( fator
  FROM korva_fin.titulo_receber t
 WHERE t.sequencial_titulo_receber = :chave AND t.data_baixa IS NULL
   AND t.codigo_empresa IN (SELECT codigo_empresa FROM korva.empresas_permitidas)) X)SQL"),
                      {{"chave", chave}, {"data", data}, {"indice", indiceConta ? QVariant(*indiceConta) : QVariant()}});
    // A settled title, an unknown key and a title of a company outside empresas_permitidas all end
    // here, and the caller cannot tell them apart.
    if (q->Eof())
        return std::nullopt;
    const auto d = [&](const char* campo) { return q->FieldByName(QLatin1String(campo))->AsDecimal(); };
    TituloEscolhido t;
    t.titulo = q->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsLargeInt();
    t.cliente = q->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsLargeInt();
    if (!q->FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))->IsNull())
        t.empresaLocal = q->FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))->AsLargeInt();
    t.valores.aberto = d("ABERTO");
    t.valores.atualizado = d("ATUALIZADO");
    t.valores.multa = d("VALOR_MULTA");
    t.valores.mora = d("VALOR_MORA");
    t.valores.abatimento = d("ABATIMENTO");
    t.valores.percentualDesconto = d("DESCONTO");
    if (!q->FieldByName(QStringLiteral("DATA_DESCONTO"))->IsNull())
        t.valores.dataDesconto = q->FieldByName(QStringLiteral("DATA_DESCONTO"))->AsDateTime().date();
    t.valores.diasAtraso = q->FieldByName(QStringLiteral("DIAS_ATRASO"))->AsInteger();
    // Stays empty when the server knows no rate, although the values were then computed with
    // factor 1; the receipt takes over this same empty rate.
    if (!q->FieldByName(QStringLiteral("COTACAO"))->IsNull())
        t.cotacao = d("COTACAO");
    return t;
}

// Returns nothing, so a refusal by the server can reach the caller only as an exception. Called
// inside a transaction, as GravaRecebimentoIdentificado does, its check and the writes that follow
// belong together.
void ConfereIdentificacao(qint64 credito, const Decimal& liquido, const std::optional<qint64>& titulo,
                          const std::optional<qint64>& cheque, const Decimal& bruto,
                          const std::optional<qint64>& moedaRecebimento)
{
    const auto nulo = [](const std::optional<qint64>& v) { return v ? QVariant(*v) : QVariant(); };
    // The amounts travel as decimal text and are cast to numeric, which avoids the rounding of a
    // binary floating-point value. The casts also give a type to the parameters that may be null.
    ks::Executa(QStringLiteral("CALL pkg_credito_identificado.confere_identificacao(CAST(:credito AS numeric), "
                               "CAST(:liquido AS numeric), CAST(:titulo AS numeric), CAST(:cheque AS numeric), "
                               "CAST(:bruto AS numeric), CAST(:moeda AS numeric))"),
                {{"credito", credito}, {"liquido", liquido.ToString()}, {"titulo", nulo(titulo)},
                 {"cheque", nulo(cheque)}, {"bruto", bruto.ToString()}, {"moeda", nulo(moedaRecebimento)}});
}

// The order matters: the check comes before any change, the local company and the settlement
// currency are set before the receipt is inserted, and the link comes last because it needs the
// receipt's key. An exception at any step leaves before Commit. The function may run inside a
// caller's transaction, as GravaIdentificacao does for each of its credits.
qint64 GravaRecebimentoIdentificado(const RecebimentoIdentificado& i)
{
    platform::db::Transaction transacao(korva::BancoCompartilhado());
    // Credit and title held and read again: another clerk may have used them.
    ConfereIdentificacao(i.credito, i.valores.liquido, i.titulo, std::nullopt, i.valores.bruto, i.moeda);
    if (i.empresaLocalNova)
        korva::registros::TitulosReceber(korva::BancoCompartilhado())
            .AlteraEmpresaLocal(transacao, i.titulo, *i.empresaLocalNova);
    // Inside this transaction: nothing is committed before the receipt.
    if (i.gravaMoeda && i.moeda)
        korva::registros::GravaMoedasLiquidacao({{i.titulo, *i.moeda}});
    korva::registros::RecebimentoTitulo r;
    r.sequencialTituloReceber = i.titulo;
    r.sequencialMovimentoBancario = i.movimento;
    r.codigoTipoBaixa = i.tipoBaixa;
    r.moedaRecebimento = i.moeda;
    r.data = i.data;
    r.valorBruto = i.valores.bruto;
    r.acrescimo1 = i.valores.acrescimo1;
    r.acrescimo2 = i.valores.acrescimo2;
    r.desconto1 = i.valores.desconto1;
    r.desconto2 = i.valores.desconto2;
    r.valorLiquido = i.valores.liquido;
    r.valorCotacao = i.cotacao;
    // The array holds accruals 1 and 2 and then discounts 1 and 2; ContasDoRecebimento and
    // CodigosDasContas fill theirs in the same order.
    r.contaAcrescimo1 = i.contas[0];
    r.contaAcrescimo2 = i.contas[1];
    r.contaDesconto1 = i.contas[2];
    r.contaDesconto2 = i.contas[3];
    const qint64 recebimento = korva::registros::InsereRecebimentoTitulo(transacao, r);
    // Without the link the receipt still exists on the bank movement, but the remainder computed
    // in SQLIdentificacaoPorTitulo.cpp leaves it out, since that sum takes only receipts that have
    // a row in credito_identificado.
    if (i.vinculo)
        ks::Executa(QStringLiteral("INSERT INTO korva_fin.credito_identificado"
                               " (id_credito_identificado, sequencial_credito_indefinido, id_recebimento_titulo)"
                               " VALUES (nextval('korva_fin.sq_credito_identificado'), :credito, :recebimento)"),
                {{"credito", i.credito}, {"recebimento", recebimento}});
    transacao.Commit();
    return recebimento;
}

// Hands over an open query that the caller owns and has to test for an empty result. Settled
// titles are returned too, as there is no filter on data_baixa. VALOR stays in the title's own
// currency, next to its CODIGO_INDICE, while VALOR_ABERTO_DIA is converted to the account's at the
// server's current day.
std::unique_ptr<platform::db::Query> TituloNaLinha(qint64 titulo, const std::optional<qint64>& indiceConta)
{
    return ks::Abre(QStringLiteral(R"SQL(/*PRG # 6362*/
SELECT t.sequencial_titulo_receber, t.numero_titulo, e.codigo_especie, t.codigo_cliente,
       t.codigo_cliente || ' - ' || coalesce(cl.razao_social, '') cliente, left(cl.razao_social, 40) favorecido,
       t.data_vencimento, t.valor, t.codigo_indice, korva.agora()::date data_dia,
       round(pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber, korva.agora()::date)
         * )SQL") + FatorConversaoTitulo(QStringLiteral("korva.agora()::date")) + QStringLiteral(R"SQL(, 2) valor_aberto_dia
  FROM korva_fin.titulo_receber t
  LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
  LEFT JOIN korva_fin.cliente cl ON cl.codigo_cliente = t.codigo_cliente
 WHERE t.sequencial_titulo_receber = :titulo)SQL"),
                    {{"titulo", titulo}, {"indice", indiceConta ? QVariant(*indiceConta) : QVariant()}});
}

bool ContaMoedaInternacional()
{
    return ks::Existe(QStringLiteral("SELECT 1 FROM korva.config_korva WHERE conta_moeda_internacional = 1"), {});
}

// A company of zero or less answers false without a query. Otherwise the credit's movement must
// carry a payment order item, where null and 0 both count as none, and the company's export
// parameters must have the control switched on.
bool UtilizaControleFinanceiroOrdem(qint64 credito, qint64 empresa)
{
    return empresa > 0
           && ks::Existe(QStringLiteral(R"SQL(/*PRG # 6359*/
SELECT 1
  FROM korva_fin.credito_indefinido c
  JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = c.sequencial_movimento_bancario
  JOIN korva_ven.parametro_exportacao p ON p.codigo_empresa = :empresa
 WHERE c.sequencial_credito_indefinido = :credito AND m.id_ordem_pagamento_item > 0
   AND coalesce(p.ativa_controle_financeiro_op, 0) = 1)SQL"),
                         {{"credito", credito}, {"empresa", empresa}});
}

// An instruction that has not yet gone into a remittance does not count, hence the test on
// sequencial_remessa.
bool TituloRegistradoBanco(qint64 titulo)
{
    return ks::Existe(QStringLiteral(R"SQL(/*PRG # 6359*/
SELECT 1 FROM korva_fin.instrucao_titulo
 WHERE sequencial_titulo_receber = :titulo AND codigo_instrucao_cobranca = 1 AND sequencial_remessa IS NOT NULL)SQL"),
                      {{"titulo", titulo}});
}

// The function is called through SELECT for its effect and its result is dropped. No transaction
// is opened here, so a caller that needs this together with other writes has to open one.
void GeraInstrucaoRetiradaAuto(qint64 titulo)
{
    ks::Executa(QStringLiteral("SELECT pkg_instrucao_titulo.gerar_instrucao_retirada_auto(:titulo)"),
                {{"titulo", titulo}});
}

}  // namespace korva::liquidacao::credito::sql

namespace korva::liquidacao::credito::sql {

// With a null :cliente all approved open titles matching the number pattern are listed. With a
// client, a title counts when the client or its cgc_matriz matches the title's client or assignor,
// or when the assignor is itself a client with a title assigned to the searched one. For client
// 10, a title with assignor 20 is found if some title has client 20 and assignor 10, provided 20
// has a cgc_matriz. The LIMIT 1 in the lateral join keeps a title with several containers from
// appearing more than once.
QString TextoPesquisaTitulosCredito()
{
    return QStringLiteral(R"SQL(/*PRG # 6359*/
WITH x AS (SELECT CAST(:cliente AS numeric) cliente,
                  (SELECT cgc_matriz FROM korva_fin.cliente WHERE codigo_cliente = CAST(:cliente AS numeric)) raiz)
SELECT t.sequencial_titulo_receber "Chave", substr(t.numero_titulo, 1, 20) "Número Título",
       o.id_ordem_venda "Ordem Venda", o.numero_referencia_frigorifico "No. Referência Frigorifico",
       o.numero_referencia_cliente "No. Referência Cliente",
       t.numero_titulo_banco "Número Título Banco", i.cifra "Moeda", t.valor "Valor",
       t.valor_recebido "Valor Recebido", t.codigo_cliente "Cliente", c.razao_social "Razão Social",
       t.data_emissao "Data Emissão", t.data_vencimento "Data Vencimento",
       t.data_vencimento_original "Vencimento Original"
  FROM korva_fin.titulo_receber t
  CROSS JOIN x
  LEFT JOIN korva_fin.indice i ON i.codigo_indice = t.codigo_indice
  LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
  -- The title's sales order (the latest one its note's containers reach) and its references.
  LEFT JOIN LATERAL (
       SELECT ov.id_ordem_venda, ov.numero_referencia_frigorifico, ov.numero_referencia_cliente
         FROM korva_fin.relacionamento_titulo_receber rt
         JOIN korva_ven.container ct ON ct.sequencial_nota_saida = rt.sequencial_nota_saida
         JOIN korva_ven.invoice iv ON iv.id_invoice = ct.id_invoice
         JOIN korva_ven.ordem_venda ov ON ov.id_ordem_venda = iv.id_ordem_venda
        WHERE rt.sequencial_titulo_receber = t.sequencial_titulo_receber
        ORDER BY ov.id_ordem_venda DESC
        LIMIT 1) o ON TRUE
 WHERE t.data_baixa IS NULL AND coalesce(t.situacao_aprovacao, 'A') = 'A'
   AND coalesce(t.numero_titulo, '') LIKE :WordSearch
   AND (x.cliente IS NULL OR t.codigo_cliente = x.cliente OR t.codigo_cedente = x.cliente
        OR coalesce(c.cgc_matriz = x.raiz, false)
        OR EXISTS (SELECT 1 FROM korva_fin.cliente ce
                    WHERE ce.codigo_cliente = t.codigo_cedente AND ce.cgc_matriz IS NOT NULL
                      AND (coalesce(ce.cgc_matriz = x.raiz, false)
                           OR EXISTS (SELECT 1 FROM korva_fin.titulo_receber a
                                       WHERE a.codigo_cliente = ce.codigo_cliente AND a.codigo_cedente = x.cliente))))
 ORDER BY 1)SQL");
}

}  // namespace korva::liquidacao::credito::sql

namespace korva::liquidacao::credito::sql {

namespace {

// The column name is inserted into the statement text, so it must be a constant from the code; the
// searched value itself is bound. Of several open titles in the permitted companies the lowest key
// is returned.
std::optional<qint64> TituloAbertoOnde(const char* condicao, const QVariant& valor)
{
    const QVariant v = ks::Valor(QStringLiteral("SELECT t.sequencial_titulo_receber FROM korva_fin.titulo_receber t"
                                                " WHERE t.data_baixa IS NULL AND %1 = :valor"
                                                "   AND t.codigo_empresa IN (SELECT codigo_empresa"
                                                "                              FROM korva.empresas_permitidas)"
                                                " ORDER BY 1 LIMIT 1")
                                     .arg(QLatin1String(condicao)),
                                 {{"valor", valor}});
    if (v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

// The bank's number inside a bar code, by the bank of its first three digits.
std::optional<QString> ExtraiNumeroTituloBanco(const QString& codigoBarras)
{
    // A code starting with 999 asks for bank 999; a beginning that gives no key asks for bank 0.
    // An unregistered bank ends in none.
    const qint64 banco = ChaveDigitada(codigoBarras.left(3)).value_or(0);
    auto q = ks::Abre(QStringLiteral("SELECT coalesce(pos_id_titulo_codigo_barra, 0) pos,"
                                     "       coalesce(tam_id_titulo_codigo_barra, 0) tam"
                                     "  FROM korva_fin.banco WHERE codigo_banco = :banco"),
                      {{"banco", banco}});
    if (q->Eof())
        return std::nullopt;
    return NumeroTituloBancoNoCodigo(codigoBarras, q->FieldByName(QStringLiteral("POS"))->AsInteger(),
                                     q->FieldByName(QStringLiteral("TAM"))->AsInteger());
}

}  // namespace

std::optional<qint64> TituloPeloCriterio(CriterioTitulo criterio, const QString& texto)
{
    switch (criterio) {
    case CriterioTitulo::Chave: {
        const auto chave = ChaveDigitada(texto);
        return chave ? TituloAbertoOnde("t.sequencial_titulo_receber", *chave) : std::nullopt;
    }
    case CriterioTitulo::Numero:
        return TituloAbertoOnde("t.numero_titulo", texto);
    // The number cut out of the bar code is tried first. If the bank is unknown, nothing can be
    // cut out or no open title has that number, the whole text is tried as the bank's number, so
    // typing that number directly works too.
    case CriterioTitulo::CodigoBarras: {
        const QString codigo = texto.trimmed();
        if (const auto numero = ExtraiNumeroTituloBanco(codigo))
            if (const auto titulo = TituloAbertoOnde("t.numero_titulo_banco", *numero))
                return titulo;
        return TituloAbertoOnde("t.numero_titulo_banco", codigo);
    }
    }
    return std::nullopt;
}

}  // namespace korva::liquidacao::credito::sql

namespace korva::liquidacao::credito::sql {

// Takes the accounts from the company's parameters and checks each against the chart of the
// company or of the company it is a branch of. It stops at the first refusal, when contas may
// already be partly filled, so the caller has to look at recusa before using the accounts.
ContasRecebimento ContasDoRecebimento(qint64 empresa, const ValoresRecebimento& valores)
{
    static const char* const kNomes[] = {"acréscimo 1", "acréscimo 2", "desconto 1", "desconto 2"};
    // These pointers, the names above and the selected columns run in parallel; a change to the
    // order of one has to be made in all three.
    const Decimal* montantes[] = {&valores.acrescimo1, &valores.acrescimo2, &valores.desconto1, &valores.desconto2};
    auto q = ks::Abre(QStringLiteral(R"SQL(/*PRG # 6359*/
SELECT p.rec_acrescimo1, p.rec_acrescimo2, p.rec_desconto1, p.rec_desconto2
  FROM korva_fin.parametros p WHERE p.codigo_empresa = :empresa)SQL"),
                      {{"empresa", empresa}});
    ContasRecebimento r;
    for (int i = 0; i < 4; ++i) {
        // An amount of zero needs no account, so a bad account configured for it does not block
        // the receipt. A company without parameters, or an unset account, leaves the entry empty
        // without a refusal.
        if (montantes[i]->IsZero() || q->Eof() || q->Fields(i)->IsNull())
            continue;
        const qint64 conta = q->Fields(i)->AsLargeInt();
        auto c = ks::Abre(QStringLiteral(R"SQL(/*PRG # 6359*/
SELECT coalesce(c.ativa, 0) ativa, pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) filhos
  FROM korva_fis.conta_contabil c
 WHERE c.codigo_conta_contabil = :conta
   AND (c.codigo_empresa = :empresa
        OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f
                                 WHERE f.codigo_empresa_filial = :empresa)))SQL"),
                          {{"conta", conta}, {"empresa", empresa}});
        const QString nome = QString::fromUtf8(kNomes[i]);
        if (!c->Eof() && c->FieldByName(QStringLiteral("FILHOS"))->AsInteger() > 0) {
            r.recusa = QStringLiteral("A conta %1 não é do último nível !").arg(nome);
            return r;
        }
        // An account missing from the chart gets the same refusal as an inactive one. Accounts
        // with children were refused above, even when they are also inactive.
        if (c->Eof() || c->FieldByName(QStringLiteral("ATIVA"))->AsInteger() == 0) {
            r.recusa = QStringLiteral("A conta %1 não está ativa !").arg(nome);
            return r;
        }
        r.contas[static_cast<std::size_t>(i)] = conta;
    }
    return r;
}

}  // namespace korva::liquidacao::credito::sql

namespace korva::liquidacao::credito::sql {

// Does for typed account numbers what ContasDoRecebimento does for configured codes, with the same
// refusals. It sees no amounts, so an account that was typed is checked even if its accrual or
// discount is zero.
ContasRecebimento CodigosDasContas(qint64 empresa, const std::array<QString, 4>& numeros)
{
    static const char* const kNomes[] = {"acréscimo 1", "acréscimo 2", "desconto 1", "desconto 2"};
    ContasRecebimento r;
    for (std::size_t i = 0; i < numeros.size(); ++i) {
        const QString numero = numeros[i].trimmed();
        bool ehNumero = false;
        const qint64 valor = numero.toLongLong(&ehNumero);
        // Blank, 0 and 000 all mean that no account was given. A number such as 1.1.01 does not
        // convert to an integer and goes on to the search as text.
        if (numero.isEmpty() || (ehNumero && valor == 0))
            continue;
        // The same number can exist both in the company and in the one it is a branch of; the
        // lowest code is then taken, whichever company it belongs to.
        auto c = ks::Abre(QStringLiteral(R"SQL(/*PRG # 6362*/
SELECT c.codigo_conta_contabil, coalesce(c.ativa, 0) ativa,
       pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) filhos
  FROM korva_fis.conta_contabil c
 WHERE c.conta = CAST(:numero AS varchar)
   AND (c.codigo_empresa = :empresa
        OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f
                                 WHERE f.codigo_empresa_filial = :empresa))
 ORDER BY c.codigo_conta_contabil LIMIT 1)SQL"),
                          {{"numero", numero}, {"empresa", empresa}});
        const QString nome = QString::fromUtf8(kNomes[i]);
        if (!c->Eof() && c->FieldByName(QStringLiteral("FILHOS"))->AsInteger() > 0) {
            r.recusa = QStringLiteral("A conta %1 não é do último nível !").arg(nome);
            return r;
        }
        if (c->Eof() || c->FieldByName(QStringLiteral("ATIVA"))->AsInteger() == 0) {
            r.recusa = QStringLiteral("A conta %1 não está ativa !").arg(nome);
            return r;
        }
        // What is kept is the account's internal code, not the number typed, because the receipt
        // refers to accounts by code.
        r.contas[i] = c->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"))->AsLargeInt();
    }
    return r;
}

}  // namespace korva::liquidacao::credito::sql
