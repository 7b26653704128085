/*
 * Connects an import with purchase orders: it builds the search for the issuer's open orders,
 * reads a chosen order, merges order lists, and divides an item's cost among accounts and cost
 * objects. Orders are identified throughout by the text "year/number", and lists of them are sent
 * to the database as one string split on line feeds. No state is kept between calls;
 * ConsultaOrdensAbertas only prepares SQL and its values, while the reading functions run their
 * query at once. For cost sharing, LeRateioOrdensCompra supplies the fractions and ValorRateado
 * turns one fraction into money.
 */
#include "src/xml_import/OrdensCompraImportacao.h"

#include "platform/db/Query.h"

namespace korva::xml {

namespace {

// Suppliers of the issuer's group: the issuer itself, its head office, the
// branches of that head office and the branches of the issuer.
constexpr const char* kSQLOrdensAbertas = R"SQL(SELECT SUBSTR(O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA, 1, 12) "Ordem Compra",
       O.NUMERO_ORDEM "Documento",
       O.DATA_EMISSAO "Data",
       CASE WHEN O.NUMERO_PROCESSO IS NULL THEN NULL
            ELSE SUBSTR(O.ANO_PROCESSO || '/' || O.NUMERO_PROCESSO, 1, 12) END "Processo Compra",
       O.PREVISAO_ENTREGA "Previsão Entrega",
       CURRENT_DATE - O.PREVISAO_ENTREGA "Atraso",
       TO_CHAR(O.VALOR_TOTAL * COALESCE(NULLIF(KORVA_FIN.VALOR_INDICE(D.CODIGO_INDICE, :DATA_EMISSAO), 0), 1),
               '999G999G999G999D99') "Valor",
       TO_CHAR(SUM((I.QUANTIDADE - I.QUANTIDADE_RECEBIDA) * I.VALOR_UNITARIO)
               * COALESCE(NULLIF(KORVA_FIN.VALOR_INDICE(D.CODIGO_INDICE, :DATA_EMISSAO), 0), 1),
               '999G999G999G999D99') "Vr.Pendente",
       D.DESCRICAO "Índice",
       TO_CHAR(O.VALOR_TOTAL, '999G999G999G999D99') "Valor Índice"
  FROM KORVA_MAT.ORDEM_COMPRA O
  JOIN KORVA_FIN.INDICE D ON D.CODIGO_INDICE = O.CODIGO_INDICE
  JOIN KORVA_MAT.ITEM_COMPRA I ON I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
  JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
 WHERE I.QUANTIDADE_RECEBIDA < I.QUANTIDADE
   AND O.ENVIADA = 1
   AND I.APROVADO = 1
   AND O.DATA_BAIXA IS NULL
   AND O.APROVADO = 'S'
   AND O.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND O.CODIGO_FORNECEDOR IN (SELECT F.CODIGO_FORNECEDOR FROM KORVA_MAT.FORNECEDOR F WHERE F.CGC = :FORNECEDOR
                               UNION
                               SELECT F.CODIGO_FORNECEDOR FROM KORVA_MAT.FORNECEDOR F
                                WHERE F.CGC_MATRIZ IN (SELECT X.CGC_MATRIZ FROM KORVA_MAT.FORNECEDOR X WHERE X.CGC = :FORNECEDOR)
                               UNION
                               SELECT F.CODIGO_FORNECEDOR FROM KORVA_MAT.FORNECEDOR F
                                WHERE F.CGC IN (SELECT X.CGC_MATRIZ FROM KORVA_MAT.FORNECEDOR X WHERE X.CGC = :FORNECEDOR)
                               UNION
                               SELECT F.CODIGO_FORNECEDOR FROM KORVA_MAT.FORNECEDOR F WHERE F.CGC_MATRIZ = :FORNECEDOR)
 GROUP BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, O.NUMERO_ORDEM, O.DATA_EMISSAO, O.ANO_PROCESSO, O.NUMERO_PROCESSO,
          O.PREVISAO_ENTREGA, O.VALOR_TOTAL, D.CODIGO_INDICE, D.DESCRICAO
 ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA)SQL";

}  // namespace

// Nothing is executed here; the SQL is returned together with the values for its named parameters.
// An order qualifies while some approved item is not fully received and the order itself is sent,
// approved and not closed. The pending value counts only what is still to come: 10 ordered, 4
// received at 2.50 gives 15.00 before the index is applied.
ConsultaPesquisa ConsultaOrdensAbertas(const QString& cnpjEmitente, qint64 codigoEmpresa, const QDate& dataEntrada)
{
    // The entry date is bound to DATA_EMISSAO, which does not filter orders by issue date: it is
    // the day whose index value converts the amounts. With an index value of 5, an order of 100.00
    // shows as 500.00; a missing or zero index value counts as 1, so it shows as 100.00.
    return {QString::fromUtf8(kSQLOrdensAbertas),
            {{QStringLiteral("FORNECEDOR"), cnpjEmitente},
             {QStringLiteral("DATA_EMISSAO"), dataEntrada},
             {QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa}},
            2};
}

// The payment term is the alphabetically first condition found in the quotations this supplier
// gave for the order's process. Only when there is none does the order's own concatenated payment
// text take its place. Either one is cut to 40 characters.
std::optional<OrdemCompraImportacao> LeOrdemCompra(platform::db::Database& banco, const QString& chave)
{
    platform::db::Query q(&banco);
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, O.CODIGO_EMPENHO,
       SUBSTR(COALESCE((SELECT MIN(C.DESCRICAO)
                          FROM KORVA_MAT.COTACAO_COMPRA CC
                          JOIN KORVA_MAT.COTACAO_COMPRA_FORNECEDOR CF ON CF.ID_COTACAO_COMPRA = CC.ID_COTACAO_COMPRA
                          JOIN KORVA_MAT.CONDICAO_PAGAMENTO_COMPRA C
                            ON C.ID_CONDICAO_PAGAMENTO_COMPRA = CF.ID_CONDICAO_PAGAMENTO_COMPRA
                         WHERE CC.ANO_PROCESSO = O.ANO_PROCESSO
                           AND CC.NUMERO_PROCESSO = O.NUMERO_PROCESSO
                           AND CF.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR),
                       PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO(O.NUMERO_ORDEM_COMPRA, O.ANO_ORDEM_COMPRA)), 1, 40) PRAZO
  FROM KORVA_MAT.ORDEM_COMPRA O
 WHERE O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA = :CHAVE)SQL"));
    // Blanks around the key are dropped, but the rest must equal year, slash and number as the
    // database joins them.
    q.ParamByName(QStringLiteral("CHAVE"))->SetAsString(chave.trimmed());
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    OrdemCompraImportacao ordem;
    // The fields are read by position, so the order of the select list and these indexes must
    // change together.
    ordem.ano = q.Fields(0)->AsDecimal();
    ordem.numero = q.Fields(1)->AsString();
    // The account is set only if the column holds text that parses as a number; NULL or other text
    // leaves the member as OrdemCompraImportacao initialises it, and the order is still returned.
    if (!q.Fields(2)->IsNull())
        if (const auto conta = platform::Decimal::TryParse(q.Fields(2)->AsString().trimmed()))
            ordem.codigoEmpenho = *conta;
    ordem.prazoPagamento = q.Fields(3)->AsString();
    return ordem;
}

// Cuts the text at fixed positions: "2024/15" gives the year "2024" and the number "15", and the
// character between them is skipped without being looked at. This needs a four-digit year at the
// very start, so a leading blank would shift both parts. An unknown order gives an empty string.
QString RetornaNumeroOrdem(platform::db::Database& banco, const QString& ordem)
{
    // Text that is not a number becomes a default Decimal, so a malformed order goes through the
    // lookup like any other instead of raising a conversion error.
    auto numero = [](const QString& texto) {
        return platform::Decimal::TryParse(texto.trimmed()).value_or(platform::Decimal());
    };
    platform::db::Query q(&banco);
    q.SQL().SetText(QStringLiteral("SELECT O.NUMERO_ORDEM FROM KORVA_MAT.ORDEM_COMPRA O "
                                   "WHERE O.ANO_ORDEM_COMPRA = :ANO AND O.NUMERO_ORDEM_COMPRA = :NUMERO"));
    q.ParamByName(QStringLiteral("ANO"))->SetAsDecimal(numero(ordem.left(4)));
    q.ParamByName(QStringLiteral("NUMERO"))->SetAsDecimal(numero(ordem.mid(5)));
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0)->AsString();
}

// Keeps the first appearance of each order, with the typed list ahead of the items' numbers. For
// example, "2024/15 " and "" followed by "2024/15" and "2024/9" give "2024/15" and "2024/9".
// Trimming comes before the duplicate test, otherwise the first two spellings of 2024/15 would
// both stay. The result suits the functions that compare whole lines.
QStringList ConsolidaOrdens(const QStringList& lista, const QStringList& numerosDosItens)
{
    QStringList ordens;
    for (const QString& linha : lista + numerosDosItens) {
        const QString ordem = linha.trimmed();
        if (!ordem.isEmpty() && !ordens.contains(ordem))
            ordens << ordem;
    }
    return ordens;
}

// Orders are required only when the category's field is exactly 1; an unknown category or a NULL
// field means they are not.
bool VerificaOrdemCompraObrigatoria(platform::db::Database& banco, qint64 categoria)
{
    platform::db::Query q(&banco);
    q.SQL().SetText(QStringLiteral("SELECT OBRIGATORIO_ORDEM_COMPRA FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA "
                                   "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))->SetAsInteger(categoria);
    q.Open();
    return !q.IsEmpty() && !q.Fields(0)->IsNull() && q.Fields(0)->AsDecimal() == platform::Decimal(1);
}

// One matching request is enough for the whole list. TIPO 2 is the same value that makes an item a
// direct application when import rows are completed. The joins are inner ones, so order items
// without a purchase request never count.
bool SolicitacaoAplicacaoDireta(platform::db::Database& banco, const QStringList& ordens, qint64 codigoMaterial,
                                qint64 codigoFornecedor)
{
    if (ordens.isEmpty())
        return false;
    platform::db::Query q(&banco);
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT 1
  FROM KORVA_MAT.ORDEM_COMPRA O
  JOIN KORVA_MAT.ITEM_COMPRA I ON I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
  JOIN KORVA_MAT.SOLICITACAO_COMPRA S ON S.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA
 WHERE S.TIPO = 2
   AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA = ANY (STRING_TO_ARRAY(:ORDENS_COMPRA, CHR(10)))
   AND O.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR)SQL"));
    q.ParamByName(QStringLiteral("CODIGO_MATERIAL"))->SetAsInteger(codigoMaterial);
    q.ParamByName(QStringLiteral("ORDENS_COMPRA"))->SetAsString(ordens.join(QLatin1Char('\n')));
    // Compared with the supplier code on the order itself, so orders of other suppliers in the
    // same group do not match here, although ConsultaOrdensAbertas offers them.
    q.ParamByName(QStringLiteral("CODIGO_FORNECEDOR"))->SetAsInteger(codigoFornecedor);
    q.Open();
    return !q.IsEmpty();
}

// Each result is one pair of account and cost object with its fraction of the material's total
// over all the listed orders. Pairs worth 300 and 100 get 0.75 and 0.25. Items without a purchase
// request form a pair with no account and still take their share. NULLIF avoids a division by zero
// when the total is 0, leaving the fraction NULL.
std::vector<RateioOrdemCompra> LeRateioOrdensCompra(platform::db::Database& banco, const QStringList& ordens,
                                                    qint64 codigoMaterial, bool ordemDireta)
{
    std::vector<RateioOrdemCompra> rateios;
    if (ordens.isEmpty())
        return rateios;
    // The listed orders travel as one bound value, a line per order.
    platform::db::Query q(&banco);
    // A direct order's item carries its own cost rows; any other takes the
    // account and cost object of its purchase request.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT R.CODIGO_EMPENHO, E.DESCRICAO DESC_EMPENHO, R.CODIGO_OBJETO_CUSTO,
       O.DESCRICAO DESC_OBJETO_CUSTO,
       SUM(R.VALOR) / NULLIF(SUM(SUM(R.VALOR)) OVER (), 0) RATEIO
  FROM (SELECT I.CODIGO_MATERIAL, S.CODIGO_EMPENHO, S.CODIGO_OBJETO_CUSTO, I.VALOR_TOTAL VALOR,
               I.ANO_ORDEM_COMPRA, I.NUMERO_ORDEM_COMPRA
          FROM KORVA_MAT.ITEM_COMPRA I
          LEFT JOIN KORVA_MAT.SOLICITACAO_COMPRA S ON S.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA
         WHERE :ORDEM_DIRETA = 0
        UNION ALL
        SELECT I.CODIGO_MATERIAL, C.CODIGO_EMPENHO, C.CODIGO_OBJETO_CUSTO, C.VALOR,
               I.ANO_ORDEM_COMPRA, I.NUMERO_ORDEM_COMPRA
          FROM KORVA_MAT.ITEM_COMPRA I
          JOIN KORVA_MAT.ITEM_COMPRA_CUSTO C ON C.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA
         WHERE :ORDEM_DIRETA = 1) R
  LEFT JOIN KORVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = R.CODIGO_EMPENHO
  LEFT JOIN KORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = R.CODIGO_OBJETO_CUSTO
 WHERE R.ANO_ORDEM_COMPRA || '/' || R.NUMERO_ORDEM_COMPRA = ANY (STRING_TO_ARRAY(:ORDENS_COMPRA, CHR(10)))
   AND R.CODIGO_MATERIAL = :CODIGO_MATERIAL
 GROUP BY R.CODIGO_MATERIAL, R.CODIGO_EMPENHO, R.CODIGO_OBJETO_CUSTO, E.DESCRICAO, O.DESCRICAO
 ORDER BY R.CODIGO_EMPENHO, R.CODIGO_OBJETO_CUSTO)SQL"));
    // Each half of the UNION ALL tests this flag, so only one of them contributes rows; with both
    // active, a value would be counted twice.
    q.ParamByName(QStringLiteral("ORDEM_DIRETA"))->SetAsInteger(ordemDireta ? 1 : 0);
    q.ParamByName(QStringLiteral("ORDENS_COMPRA"))->SetAsString(ordens.join(QLatin1Char('\n')));
    q.ParamByName(QStringLiteral("CODIGO_MATERIAL"))->SetAsInteger(codigoMaterial);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        RateioOrdemCompra r;
        r.codigoEmpenho = q.Fields(0)->AsString();
        r.descricaoEmpenho = q.Fields(1)->AsString();
        // NULL, zero and negative codes all leave the cost object as the structure initialises it,
        // so a value assigned here is above zero.
        if (!q.Fields(2)->IsNull() && q.Fields(2)->AsDecimal().Sign() > 0)
            r.codigoObjetoCusto = q.Fields(2)->AsDecimal();
        r.descricaoObjetoCusto = q.Fields(3)->AsString();
        r.rateio = q.Fields(4)->AsDecimal();
        rateios.push_back(r);
    }
    return rateios;
}

// Every term is rounded to cents on its own before the sum, with ties going to the even digit.
// With a fraction of 0.5, a product of 10.05 gives 5.025 and then 5.02, and freight of 0.05 gives
// 0.02, so the result is 5.04; rounding the sum once would give 5.05. Moving the rounding
// therefore changes stored cents.
platform::Decimal ValorRateado(const platform::Decimal& rateio, const ValoresItemRateio& valores, bool versaoNova)
{
    auto parte = [&rateio](const platform::Decimal& termo) { return (rateio * termo).Round(2, platform::Rounding::HalfEven); };
    platform::Decimal valor = parte(valores.produto) - parte(valores.desconto) + parte(valores.despesas) + parte(valores.frete);
    // IPI and the withheld ICMS-ST enter the shared cost only for the newer version; the older one
    // leaves them out.
    if (versaoNova)
        valor = valor + parte(valores.ipi) + parte(valores.icmsStRetido);
    return valor;
}

// Follows the entry note to its return bulletin, the bulletin's sales order and that order's kind
// of charge, and is true when some such chain ends in TIPO 'CT'. A note without a bulletin, or a
// bulletin without an order, drops out of the inner joins and gives false.
bool BoletimPedidoCartao(platform::db::Database& banco, qint64 sequencialNotaEntrada)
{
    platform::db::Query q(&banco);
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT 1
  FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
  JOIN KORVA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND E.TIPO = 'CT')SQL"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetAsInteger(sequencialNotaEntrada);
    q.Open();
    return !q.IsEmpty();
}

}  // namespace korva::xml
