/*
 * Supplies the settlement detail window's queries in two forms: SQL texts whose named parameters
 * the caller binds when it opens them, and functions that run a statement at once through
 * korva::sql and hand back a struct, a number or a Decimal. Each function only reads and keeps
 * nothing between calls, so they can be called in any order. The account lookup and the check by
 * account number build on one base statement, and the three counts of receipt kinds on one helper,
 * so a rule changed there changes for all of its users.
 */
#include "src/settlement/SQLLiquidacaoTituloDetalhe.h"

#include "src/foundation/data/ConsultaSql.h"

namespace korva::liquidacao::sql {

// The joins are all outer, so a header whose account is not chosen yet still gives its row, with
// the account, agency, bank and currency columns null.
QString TextoTransacaoLiquidacao()
{
    // In the labels only the name is coalesced: agency 12 without a name reads "12 - ", while a
    // missing agency makes the whole label null, since || with a null gives null. The
    // configuration subquery needs its LIMIT 1 to stay a single value.
    return QStringLiteral(R"SQL(SELECT t.*, cc.numero_conta, cc.nome nome_conta, cc.codigo_indice indice_conta,
       a.codigo_agencia || ' - ' || coalesce(a.nome, '') agencia, b.codigo_banco || ' - ' || coalesce(b.nome, '') banco,
       i.descricao descricao_indice, i.mascara, i.cifra,
       (SELECT k.moeda_estrangeira1 FROM korva.config_korva k LIMIT 1) moeda_estrangeira1
  FROM korva_fin.transacao_liquidacao t
  LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = t.sequencial_conta_corrente
  LEFT JOIN korva_fin.agencia a ON a.sequencial_agencia = cc.sequencial_agencia
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = a.codigo_banco
  LEFT JOIN korva_fin.indice i ON i.codigo_indice = t.codigo_indice
 WHERE t.id_transacao_liquidacao = :id_transacao_liquidacao)SQL");
}

// Titles come one row per transaction title in the order they were added by key. The transaction
// and the title are inner joins, because a row means nothing without them; species, ledger
// accounts, currency, parameters, client and commitment are outer joins, so a gap there only
// leaves columns null. The text shown for the title is the client's name or, without one, the
// commitment's description, cut to 40 characters.
QString TextoTransacaoTituloReceber()
{
    // The lateral join works out one factor per row for the open, updated and settled values: an
    // open value of 100 with a factor of 5 is shown as 500. Without a first foreign currency the
    // factor is 1. The title's valor and the summed increases and discounts are not multiplied.
    // cifras_selecionadas is counted over the whole transaction, so it repeats on each row; titles
    // without a cifra do not count.
    return QStringLiteral(R"SQL(SELECT tr.*, r.numero_titulo, r.data_vencimento, r.valor, r.codigo_empresa, r.codigo_indice,
       r.codigo_cliente, r.codigo_empenho, r.codigo_representante, r.id_especie_cobranca, e.codigo_especie,
       ca1.conta conta_ca1, ca2.conta conta_ca2, cd1.conta conta_cd1, cd2.conta conta_cd2,
       ca1.descricao descricao_ca1, ca2.descricao descricao_ca2, cd1.descricao descricao_cd1, cd2.descricao descricao_cd2,
       coalesce(tr.acrescimo1, 0) + coalesce(tr.acrescimo2, 0) acrescimos,
       coalesce(tr.desconto1, 0) + coalesce(tr.desconto2, 0) descontos,
       pkg_titulo_receber.valor_aberto(r.sequencial_titulo_receber) * cv.fator valor_aberto,
       pkg_titulo_receber.valor_atualizado(r.sequencial_titulo_receber, t.data_baixa) * cv.fator valor_atualizado,
       pkg_titulo_receber.valor_liquidado(r.sequencial_titulo_receber) * cv.fator valor_liquidado_titulo,
       i.mascara, i.cifra,
       (SELECT count(DISTINCT i2.cifra)
          FROM korva_fin.transacao_titulo_receber x
          JOIN korva_fin.titulo_receber r2 ON r2.sequencial_titulo_receber = x.sequencial_titulo_receber
          LEFT JOIN korva_fin.indice i2 ON i2.codigo_indice = r2.codigo_indice
         WHERE x.id_transacao_liquidacao = tr.id_transacao_liquidacao) cifras_selecionadas,
       coalesce(p.utiliza_compensacao_financeira, 0) utiliza_compensacao_financeira,
       substr(coalesce(c.razao_social, g.descricao), 1, 40) descricao_titulo
  FROM korva_fin.transacao_titulo_receber tr
  JOIN korva_fin.transacao_liquidacao t ON t.id_transacao_liquidacao = tr.id_transacao_liquidacao
  JOIN korva_fin.titulo_receber r ON r.sequencial_titulo_receber = tr.sequencial_titulo_receber
  LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = r.sequencial_especie_titulo
  LEFT JOIN korva_fis.conta_contabil ca1 ON ca1.codigo_conta_contabil = tr.conta_acrescimo1
  LEFT JOIN korva_fis.conta_contabil ca2 ON ca2.codigo_conta_contabil = tr.conta_acrescimo2
  LEFT JOIN korva_fis.conta_contabil cd1 ON cd1.codigo_conta_contabil = tr.conta_desconto1
  LEFT JOIN korva_fis.conta_contabil cd2 ON cd2.codigo_conta_contabil = tr.conta_desconto2
  LEFT JOIN korva_fin.indice i ON i.codigo_indice = r.codigo_indice
  LEFT JOIN korva_fin.parametros p ON p.codigo_empresa = r.codigo_empresa
  LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = r.codigo_cliente
  LEFT JOIN korva_ger.empenho g ON g.codigo_empenho = r.codigo_empenho
  -- With a foreign currency configured the values are shown in the
  -- settlement's currency at today's rates.
  CROSS JOIN LATERAL (SELECT CASE WHEN (SELECT k.moeda_estrangeira1 FROM korva.config_korva k LIMIT 1) IS NULL THEN 1
                                  ELSE korva_fin.conversao_moedas(r.codigo_indice, t.codigo_indice,
                                                                  CAST(korva.agora() AS date), 'R')
                             END fator) cv
 WHERE tr.id_transacao_liquidacao = :id_transacao_liquidacao
 ORDER BY tr.id_transacao_titulo_receber)SQL");
}

// The coalesce matters for a transaction without titles, where sum gives null rather than 0.
QString TextoTotalTitulos()
{
    return QStringLiteral("SELECT coalesce(sum(tr.valor_liquido), 0) total FROM korva_fin.transacao_titulo_receber tr "
                          "WHERE tr.id_transacao_liquidacao = :id_transacao_liquidacao");
}

// An installation without a configuration row and one whose columns are null end the same way,
// with zeros and false: the first through the struct's defaults, the second through the coalesce
// of each column.
ConfiguracaoDetalhe LeConfiguracao()
{
    auto q = korva::sql::Abre(QStringLiteral(
        "SELECT coalesce(k.utiliza_empresa_local, 0) uel, coalesce(k.gera_doc_sequencial_bancario, 0) gds, "
        "coalesce(k.utiliza_caixa_financeira, 0) ucf, coalesce(k.autentica_documento_liquidacao, 0) adl, "
        "coalesce(k.permite_alterar_data_baixa, 0) pad FROM korva.config_korva k LIMIT 1"));
    ConfiguracaoDetalhe c;
    if (q->IsEmpty())
        return c;
    // The first three settings keep their number, so callers can tell values other than 0 and 1
    // apart; the last two become true at exactly 1. The field names are the short aliases of the
    // statement above and must change together with them.
    c.utilizaEmpresaLocal = q->FieldByName(QStringLiteral("UEL"))->AsInteger();
    c.geraDocSequencialBancario = q->FieldByName(QStringLiteral("GDS"))->AsInteger();
    c.utilizaCaixaFinanceira = q->FieldByName(QStringLiteral("UCF"))->AsInteger();
    c.autenticaDocumentoLiquidacao = q->FieldByName(QStringLiteral("ADL"))->AsInteger() == 1;
    c.permiteAlterarDataBaixa = q->FieldByName(QStringLiteral("PAD"))->AsInteger() == 1;
    return c;
}

// Without a configuration row the result stays as ConfiguracaoMoedas initialises it.
ConfiguracaoMoedas MoedasConfiguradas()
{
    auto q = korva::sql::Abre(QStringLiteral("SELECT moeda_nacional, moeda_estrangeira1, moeda_estrangeira2, "
                                             "coalesce(conta_moeda_internacional, 0) cmi FROM korva.config_korva LIMIT 1"));
    ConfiguracaoMoedas m;
    if (q->Eof())
        return m;
    m.nacional = q->FieldByName(QStringLiteral("MOEDA_NACIONAL"))->AsLargeInt();
    // A null foreign currency must not be read as a number: skipping the assignment leaves the
    // member unset, where a converted null could pass for a currency code.
    if (!q->FieldByName(QStringLiteral("MOEDA_ESTRANGEIRA1"))->IsNull())
        m.estrangeira1 = q->FieldByName(QStringLiteral("MOEDA_ESTRANGEIRA1"))->AsLargeInt();
    if (!q->FieldByName(QStringLiteral("MOEDA_ESTRANGEIRA2"))->IsNull())
        m.estrangeira2 = q->FieldByName(QStringLiteral("MOEDA_ESTRANGEIRA2"))->AsLargeInt();
    m.contaMoedaInternacional = q->FieldByName(QStringLiteral("CMI"))->AsInteger() == 1;
    return m;
}

// The select has no FROM, so it gives exactly one row even for an account without movement; that
// is why no check for an empty result follows. The day's debit and credit are then 0 through the
// coalesce. The cash register's package function is called only when caixaEmUso is true.
SaldoConta Saldo(qint64 contaCorrente, const QDate& data, bool caixaEmUso)
{
    auto q = korva::sql::Abre(QStringLiteral(
        "SELECT korva_fin.saldo_anterior(CAST(:conta AS numeric), CAST(:data AS timestamp)) saldo_anterior, "
        "coalesce((SELECT sum(s.valor_debito) FROM korva_fin.saldo_conta s WHERE s.sequencial_conta_corrente = :conta "
        "AND s.data = CAST(:data AS date)), 0) valor_debito, "
        "coalesce((SELECT sum(s.valor_credito) FROM korva_fin.saldo_conta s WHERE s.sequencial_conta_corrente = :conta "
        "AND s.data = CAST(:data AS date)), 0) valor_credito, "
        "CASE WHEN :caixa = 1 THEN coalesce(pkg_caixa_financeira.saldo(CAST(:conta AS numeric)), 0) ELSE 0 END saldo_caixa"),
        {{"conta", contaCorrente}, {"data", data}, {"caixa", caixaEmUso ? 1 : 0}});
    // The values fill SaldoConta by position: earlier balance, debit, credit, cash register. All
    // four are Decimals, so a changed order here or in the struct would still compile and show the
    // wrong amounts.
    return {q->FieldByName(QStringLiteral("SALDO_ANTERIOR"))->AsDecimal(),
            q->FieldByName(QStringLiteral("VALOR_DEBITO"))->AsDecimal(),
            q->FieldByName(QStringLiteral("VALOR_CREDITO"))->AsDecimal(),
            q->FieldByName(QStringLiteral("SALDO_CAIXA"))->AsDecimal()};
}

namespace {

// Accounts of the header: active, with agency and bank, open to a permitted
// receipt kind; by local company when so configured.
QString TextoContasRecebedoras()
{
    // The text ends inside its WHERE, without an ORDER BY, so that callers can append a further
    // AND. With :uel at 0 the company condition accepts every account, yet :empresa must still be
    // bound. Both permissions are tested on the same receipt kind in one EXISTS; split in two, an
    // account would pass with one kind open to the user and a different one open to the account.
    return QStringLiteral(R"SQL(SELECT c.numero_conta "Conta", c.nome "Nome",
       b.codigo_banco || ' - ' || coalesce(b.nome, '') "Banco", a.codigo_agencia || ' - ' || coalesce(a.nome, '') "Agência",
       c.sequencial_conta_corrente
  FROM korva_fin.conta_corrente c
  JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
  JOIN korva_fin.banco b ON b.codigo_banco = a.codigo_banco
 WHERE c.ativa = 'S'
   AND (CAST(:uel AS integer) <> 1
        OR c.codigo_empresa = CAST(:empresa AS numeric)
        OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f
                                 WHERE f.codigo_empresa_filial = CAST(:empresa AS numeric)))
   AND EXISTS (SELECT 1 FROM korva_fin.tipo_baixa tb
                WHERE tb.receber = 1
                  AND pkg_tipo_baixa.permissao_usuario(tb.codigo_tipo_baixa) = 1
                  AND pkg_tipo_baixa.permissao_conta_corrente(tb.codigo_tipo_baixa, c.sequencial_conta_corrente) = 1))SQL");
}

// The condition is joined to the statement as SQL text, so it must be a fixed literal beginning
// with " AND", never something typed in. A kind whose amount is null fails valor > 0 and is left
// out.
int ContaTiposComValor(qint64 idTransacao, const QString& condicao)
{
    return korva::sql::Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_tipo_baixa tr "
                                            "JOIN korva_fin.tipo_baixa t ON t.codigo_tipo_baixa = tr.codigo_tipo_baixa "
                                            "WHERE tr.id_transacao_liquidacao = :id AND t.receber = 1 AND tr.valor > 0")
                                 + condicao,
                             {{"id", idTransacao}})
        .toInt();
}

}  // namespace

// The search text goes to LIKE as it is bound; no wildcard is added here.
QString TextoPesquisaContaRecebedora()
{
    return TextoContasRecebedoras() + QStringLiteral("\n   AND c.nome LIKE :WordSearch");
}

// The number is trimmed before it is compared, then has to match exactly. Should several permitted
// accounts carry the same number, the first row returned is the one taken.
std::optional<ContaRecebedora> ContaRecebedoraPorNumero(const QString& numero, bool utilizaEmpresaLocal,
                                                        qint64 empresaLocal)
{
    auto q = korva::sql::Abre(TextoContasRecebedoras() + QStringLiteral("\n   AND c.numero_conta = :numero"),
                              {{"numero", numero.trimmed()}, {"uel", utilizaEmpresaLocal ? 1 : 0}, {"empresa", empresaLocal}});
    if (q->Eof())
        return std::nullopt;
    // The lookup's column titles serve here as field names, so renaming one for display breaks
    // this read. The struct wants agency before bank, the reverse of the select; both are strings,
    // so a swap would go unnoticed.
    return ContaRecebedora{q->FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->AsLargeInt(),
                           q->FieldByName(QStringLiteral("Conta"))->AsString(),
                           q->FieldByName(QStringLiteral("Nome"))->AsString(),
                           q->FieldByName(QStringLiteral("Agência"))->AsString(),
                           q->FieldByName(QStringLiteral("Banco"))->AsString()};
}

// With kinds 'C' at 100, 'P' at 0 and 'CD' at 50, all with receber = 1, this gives 2, while the
// cheque or conversion count and the offset count below give 1 each.
int TiposBaixaComValor(qint64 idTransacao) { return ContaTiposComValor(idTransacao, {}); }

int TiposBaixaChequeOuConversaoComValor(qint64 idTransacao)
{
    return ContaTiposComValor(idTransacao, QStringLiteral(" AND t.tipo IN ('C', 'P')"));
}

int TiposBaixaCompensacaoComValor(qint64 idTransacao)
{
    return ContaTiposComValor(idTransacao, QStringLiteral(" AND t.tipo = 'CD'"));
}

// Receipts hang on the transaction's receipt kinds, hence the join. Casting the issue date to a
// date drops its time, so a receipt issued at 10:30 of the same day does not count as different;
// one without an issue date does not count either.
bool RecebimentoComOutraEmissao(qint64 idTransacao, const QDate& data)
{
    return korva::sql::Valor(QStringLiteral(
                                 "SELECT count(*) FROM korva_fin.transacao_recebimento r "
                                 "JOIN korva_fin.transacao_tipo_baixa b ON b.id_transacao_tipo_baixa = r.id_transacao_tipo_baixa "
                                 "WHERE b.id_transacao_liquidacao = :id AND r.data_emissao::date <> CAST(:data AS date)"),
                             {{"id", idTransacao}, {"data", data}})
               .toLongLong() > 0;
}

QString CodigoPaisEmpresa(qint64 empresa)
{
    return korva::sql::Valor(QStringLiteral("SELECT p.codigo_pais FROM korva_fis.empresa e "
                                "JOIN korva_fis.pais p ON p.id_pais = e.id_pais WHERE e.codigo_empresa = :empresa"),
                 {{"empresa", empresa}})
        .toString();
}

// One account number can exist in several companies, so the three answers are drawn separately and
// may come from different accounts. The code ignores whether the account is active or a leaf; the
// active flag looks at the session's company from pkg_korva, not at empresaLocal; the leaf flag
// ignores the active state. With local company 2 a branch of 1, and the number held as code 50 in
// company 1 and 80 in company 2, the code is 50, the lowest.
ContaContabilDaLinha ContaContabil(qint64 conta, qint64 empresaLocal)
{
    // The account column is text, so the number is bound as a string and compared literally: 12
    // matches "12" but not "012".
    auto q = korva::sql::Abre(QStringLiteral(R"SQL(WITH contas AS (
    SELECT cc.codigo_conta_contabil, cc.codigo_empresa, cc.ativa,
           pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) filhos
      FROM korva_fis.conta_contabil cc
     WHERE cc.conta = CAST(:conta AS varchar))
SELECT (SELECT min(c.codigo_conta_contabil) FROM contas c
         WHERE c.codigo_empresa = CAST(:empresa AS numeric)
            OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f
                                     WHERE f.codigo_empresa_filial = CAST(:empresa AS numeric))) codigo,
       EXISTS (SELECT 1 FROM contas c
                WHERE c.ativa = 1 AND c.filhos = 0
                  AND (c.codigo_empresa = pkg_korva.get_empresa()
                       OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f
                                                WHERE f.codigo_empresa_filial = pkg_korva.get_empresa()))) ativa,
       EXISTS (SELECT 1 FROM contas c
                WHERE c.filhos = 0
                  AND (c.codigo_empresa = CAST(:empresa AS numeric)
                       OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f
                                                WHERE f.codigo_empresa_filial = CAST(:empresa AS numeric)))) folha)SQL"),
        {{"conta", QString::number(conta)}, {"empresa", empresaLocal}});
    // The outer select always gives one row, so it is read without a check; an unknown number
    // shows as a null code with both flags false.
    ContaContabilDaLinha c;
    if (!q->FieldByName(QStringLiteral("CODIGO"))->IsNull())
        c.codigo = q->FieldByName(QStringLiteral("CODIGO"))->AsLargeInt();
    c.ativa = q->FieldByName(QStringLiteral("ATIVA"))->AsBoolean();
    c.ultimoNivel = q->FieldByName(QStringLiteral("FOLHA"))->AsBoolean();
    return c;
}

// Client and supplier are linked by sharing id_entidade; a client without one matches no supplier
// and gives 0. The filter above 0 is applied per title before the sum, so open values of 100, 0
// and -30 give 100, not 70. The total travels as text so that Decimal parses it without passing
// through a double.
platform::Decimal TitulosPagarAbertosDoCliente(qint64 cliente)
{
    const QVariant total = korva::sql::Valor(QStringLiteral(R"SQL(SELECT coalesce(sum(x.aberto), 0)::text
  FROM (SELECT pkg_titulo_pagar.valor_aberto(tp.sequencial_titulo_pagar, CAST(korva.agora() AS date)) aberto
          FROM korva_fin.titulo_pagar tp
         WHERE tp.codigo_fornecedor IN (SELECT f.codigo_fornecedor FROM korva_mat.fornecedor f
                                          JOIN korva_fin.cliente c ON c.id_entidade = f.id_entidade
                                         WHERE c.codigo_cliente = :cliente)) x
 WHERE x.aberto > 0)SQL"),
                                             {{"cliente", cliente}});
    return platform::Decimal::Parse(total.toString());
}

// A company without a parameters row and one whose column is null both give none; a stored 0 is
// returned as 0.
std::optional<qint64> TipoBaixaCompensacaoDevolucao(qint64 empresa)
{
    const QVariant tipo = korva::sql::Valor(QStringLiteral("SELECT tipo_baixa_compen_dev_receber::bigint FROM korva_ven.parametros "
                                                           "WHERE codigo_empresa = :empresa"),
                                            {{"empresa", empresa}});
    if (tipo.isNull())
        return std::nullopt;
    return tipo.toLongLong();
}

// The stored row is read afresh. A null column becomes 0 in the statement, while a key not in the
// table gives no value and becomes 0 at the return.
platform::Decimal ValorBrutoGravado(qint64 idTransacaoTituloReceber)
{
    const QVariant valor = korva::sql::Valor(QStringLiteral("SELECT coalesce(valor_bruto, 0)::text FROM korva_fin.transacao_titulo_receber "
                                                "WHERE id_transacao_titulo_receber = :id"),
                                 {{"id", idTransacaoTituloReceber}});
    return valor.isNull() ? platform::Decimal() : platform::Decimal::Parse(valor.toString());
}

}  // namespace korva::liquidacao::sql
