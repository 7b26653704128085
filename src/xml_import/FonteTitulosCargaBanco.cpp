/*
 * Reads the supplier's open advance and contract titles, and the carrier's instalment plan, for
 * the load. Each method runs one query and copies its rows, in the query's order, into a vector
 * that is empty when nothing matches. The sums, the grouping of head offices and branches and the
 * flags are worked out in SQL, so the C++ side only converts columns. The column aliases tie the
 * two halves together: renaming one in the SQL means renaming it in the reading loop.
 */
#include "src/xml_import/FonteTitulosCargaBanco.h"

#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"

namespace korva::xml {

namespace {

// Advance and contract titles of the issuer's group (itself, its head office
// and the head office's branches) in the company's group (itself, its head
// office and the branches of either), with what is still open of each.
constexpr const char* kSQLAdiantamentos = R"SQL(SELECT /*PRG 1766*/ X.*
  FROM (SELECT T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_PAGAR, T.DATA_EMISSAO, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR,
               T.VALOR - (COALESCE(VN.PAGO, 0)
                          + COALESCE(PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO(T.SEQUENCIAL_TITULO_PAGAR), 0)
                          + COALESCE(PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(AF.ID_ADIANTAMENTO_FORNECEDOR), 0))
                 VALOR_ABERTO,
               COALESCE((SELECT SUM(R.VALOR)
                           FROM KORVA_FIN.ADIANTAMENTO_RESARCIMENTO AR
                           JOIN KORVA_FIN.TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = AR.SEQUENCIAL_TITULO_RECEBER
                          WHERE AR.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR
                            AND R.DATA_BAIXA IS NULL), 0) RESSARCIMENTO_ABERTO,
               T.DATA_BAIXA,
               CASE T.ORIGEM WHEN 'M' THEN 'Materiais' WHEN 'T' THEN 'Contratos' WHEN 'A' THEN 'Adiantamento'
                             WHEN 'D' THEN 'Diversos' WHEN 'P' THEN 'Previsões' END DESCRICAO_ORIGEM,
               T.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,
               CASE WHEN T.SITUACAO_APROVACAO = 'A' THEN 1 ELSE 0 END SITUACAO_APROVACAO
          FROM KORVA_FIN.TITULO_PAGAR T
          JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
          LEFT JOIN (SELECT SEQUENCIAL_TITULO_PAGAR, SUM(VALOR_PAGO) PAGO
                       FROM KORVA_MAT.VENCIMENTOS_NOTA
                      GROUP BY SEQUENCIAL_TITULO_PAGAR) VN ON VN.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
          LEFT JOIN KORVA_FIN.ADIANTAMENTO_FORNECEDOR AF ON AF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
         WHERE T.ORIGEM IN ('A', 'T')
           AND (F.CGC = :CGC_FORNECEDOR
                OR F.CGC_MATRIZ = :CGC_FORNECEDOR
                OR F.CGC IN (SELECT E.CGC_MATRIZ FROM KORVA_MAT.FORNECEDOR E WHERE E.CGC = :CGC_FORNECEDOR)
                OR F.CGC_MATRIZ IN (SELECT E.CGC_MATRIZ FROM KORVA_MAT.FORNECEDOR E WHERE E.CGC = :CGC_FORNECEDOR))
           AND (T.CODIGO_EMPRESA = :CODIGO_EMPRESA
                OR T.CODIGO_EMPRESA IN (SELECT M.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL M
                                         WHERE M.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)
                OR T.CODIGO_EMPRESA IN (SELECT B.CODIGO_EMPRESA_FILIAL FROM KORVA_FIS.FILIAL B
                                         WHERE B.CODIGO_EMPRESA = :CODIGO_EMPRESA
                                            OR B.CODIGO_EMPRESA IN (SELECT M.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL M
                                                                     WHERE M.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)))
           AND NOT EXISTS (SELECT 1 FROM KORVA.CLAUSULA_IN C
                            WHERE C.CHAVE = 1 AND C.NUMERO = T.SEQUENCIAL_TITULO_PAGAR)
           AND ((VN.SEQUENCIAL_TITULO_PAGAR IS NULL AND T.SEQUENCIAL_NOTA_ENTRADA IS NULL)
                OR T.VALOR > COALESCE(VN.PAGO, 0)
                             + COALESCE(PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(AF.ID_ADIANTAMENTO_FORNECEDOR), 0))
       ) X
 WHERE X.VALOR_ABERTO > 0
 ORDER BY X.DATA_VENCIMENTO, X.SEQUENCIAL_TITULO_PAGAR)SQL";

// The carrier's instalments when the category is of freight, the carrier has a
// rule and freight titles follow it; else one row with empty instalment columns.
constexpr const char* kSQLParcelas = R"SQL(SELECT CASE WHEN COALESCE(CAT.FRETE, 0) = 1 AND COALESCE(TR.ID_TRANSP_PARAMETROS_REGRAS, 0) > 0
                   AND COALESCE((SELECT CK.UTILIZA_FECHAMENTO_FIN_FRETE FROM KORVA.CONFIG_KORVA CK), 0) = 1
            THEN 1 ELSE 0 END GERA_TITULO_FRETE_AUTO,
       P.NUMERO, P.PERCENTUAL, P.DIAS_VENCIMENTO, TR.RAZAO_SOCIAL,
       COALESCE(R.CRITERIO_APROVACAO_PARCELAS, 'T') CRITERIO_APROVACAO_PARCELAS,
       MAX(P.NUMERO) OVER () ULTIMA_PARCELA
  FROM KORVA_MAT.FORNECEDOR F
  JOIN KORVA_VEN.TRANSPORTADORA TR ON TR.ID_ENTIDADE = F.ID_ENTIDADE
  LEFT JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA CAT ON CAT.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
  LEFT JOIN KORVA_VEN.TRANSP_PARAMETROS_REGRAS R ON R.ID_TRANSP_PARAMETROS_REGRAS = TR.ID_TRANSP_PARAMETROS_REGRAS
  LEFT JOIN KORVA_VEN.TRANSP_PARAMETROS_PARCELAS P ON P.ID_TRANSP_PARAMETROS_REGRAS = R.ID_TRANSP_PARAMETROS_REGRAS
 WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
 ORDER BY P.NUMERO)SQL";

}  // namespace

FonteTitulosCargaBanco::FonteTitulosCargaBanco(platform::db::Database& banco) : banco_(banco) {}

FonteTitulosCargaBanco::FonteTitulosCargaBanco() : banco_(BancoCompartilhado()) {}

// The titles come by due date, earliest first, and by their sequence within one day.
std::vector<TituloAdiantamento> FonteTitulosCargaBanco::AdiantamentosAbertos(const QString& cnpjFornecedor,
                                                                             qint64 codigoEmpresa)
{
    platform::db::Query q(&banco_);
    // VALOR_ABERTO is the title's value less payments, compensation and refunds: 1000 with 300
    // paid, 200 compensated and 100 refunded leaves 400. The outer filter drops whatever comes to
    // 0 or less. Payments are summed per title before the join, so a title paid in three parts
    // still gives one row and isn't counted three times.
    q.SQL().SetText(QString::fromUtf8(kSQLAdiantamentos));
    // The number is matched with the supplier's own and with its head office's, in both
    // directions. With head office H and branches A and B, asking for A finds titles of A, H and
    // B, and asking for H finds the same three.
    q.ParamByName(QStringLiteral("CGC_FORNECEDOR"))->SetAsString(cnpjFornecedor);
    // The company group works alike: for company 2, a branch of 1 that also has branch 3, titles
    // of 1, 2 and 3 come back.
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(codigoEmpresa);
    q.Open();
    std::vector<TituloAdiantamento> abertos;
    for (; !q.Eof(); q.Next()) {
        // The reference is good only until the next emplace_back, which may move the vector's
        // elements; it must not be kept past this pass.
        TituloAdiantamento& t = abertos.emplace_back();
        t.sequencialTituloPagar = q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsLargeInt();
        t.numeroTitulo = q.FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString();
        t.dataVencimento = q.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->AsDateTime().date();
        t.valorAberto = q.FieldByName(QStringLiteral("VALOR_ABERTO"))->AsDecimal();
        // 1 when the title's status is A; any other status, null included, comes as 0.
        t.situacaoAprovacao = q.FieldByName(QStringLiteral("SITUACAO_APROVACAO"))->AsInteger();
        t.codigoEmpresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsLargeInt();
        t.dataEmissao = q.FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime().date();
        // The query lets through only origins A and T, so of the descriptions in its CASE just
        // Adiantamento and Contratos can turn up here.
        t.descricaoOrigem = q.FieldByName(QStringLiteral("DESCRICAO_ORIGEM"))->AsString();
        t.valor = q.FieldByName(QStringLiteral("VALOR"))->AsDecimal();
        // Adds up only receivables that have no settlement date; 0 when there are none or the
        // title has no advance record.
        t.ressarcimentoAberto = q.FieldByName(QStringLiteral("RESSARCIMENTO_ABERTO"))->AsDecimal();
        // An unsettled title keeps dataBaixa at its default, so a null column isn't read as some
        // date.
        if (!q.FieldByName(QStringLiteral("DATA_BAIXA"))->IsNull())
            t.dataBaixa = q.FieldByName(QStringLiteral("DATA_BAIXA"))->AsDateTime().date();
        t.codigoFornecedor = q.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsLargeInt();
        t.razaoSocialFornecedor = q.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))->AsString();
    }
    return abertos;
}

// The join to the carrier table is an inner one: a supplier who isn't a carrier gives an empty
// vector. A carrier without instalments still gives one row, with its name and the flag.
std::vector<ParcelaTransportadora> FonteTitulosCargaBanco::ParcelasTransportadora(qint64 codigoFornecedor, qint64 categoria)
{
    platform::db::Query q(&banco_);
    // The category is left-joined and decides only the flag, not which rows come back. A carrier
    // with a rule of two instalments returns both even when the category isn't of freight, each
    // with the flag at 0.
    q.SQL().SetText(QString::fromUtf8(kSQLParcelas));
    q.ParamByName(QStringLiteral("CODIGO_FORNECEDOR"))->SetAsInteger(codigoFornecedor);
    q.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))->SetAsInteger(categoria);
    q.Open();
    std::vector<ParcelaTransportadora> parcelas;
    for (; !q.Eof(); q.Next()) {
        ParcelaTransportadora& p = parcelas.emplace_back();
        // Same value on each row; true only when the category is of freight, the carrier has a
        // rule and the general setting is on, so a missing category gives false.
        p.geraTituloFreteAuto = q.FieldByName(QStringLiteral("GERA_TITULO_FRETE_AUTO"))->AsInteger() == 1;
        p.numero = q.FieldByName(QStringLiteral("NUMERO"))->AsInteger();
        p.percentual = q.FieldByName(QStringLiteral("PERCENTUAL"))->AsDecimal();
        p.diasVencimento = q.FieldByName(QStringLiteral("DIAS_VENCIMENTO"))->AsInteger();
        // T when the carrier has no rule or its rule leaves the criterion empty.
        p.criterioAprovacao = q.FieldByName(QStringLiteral("CRITERIO_APROVACAO_PARCELAS"))->AsString();
        // The highest instalment number of the whole result, repeated on each row: instalments 1,
        // 2 and 3 all carry 3, so a reader can tell the last one without looking ahead.
        p.ultimaParcela = q.FieldByName(QStringLiteral("ULTIMA_PARCELA"))->AsInteger();
        p.razaoSocial = q.FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString();
    }
    return parcelas;
}

}  // namespace korva::xml
