/*
 * Picks the due date and discount rate offered for a new title of an incoming invoice.
 * VencimentoSugeridoDaNota chooses the source and calls RetornaVencimentoSugerido, whose text
 * result VencimentoComSugestao then weighs against a default date. The orders of the bulletins
 * reach the SQL through the key list in CLAUSULA_IN, so that list has to be filled before the
 * query runs. TaxaDescontoContratual stands apart and reads the rate straight from the database.
 */
#include "src/invoice_entry/VencimentoSugeridoNota.h"

#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"

namespace korva::nota_entrada {

namespace {

constexpr int kChavePedidosBoletins = 70;

// Gives an empty text for a null date, which callers take as "no suggestion";
// VencimentoComSugestao parses this same format back, so the two must change together.
QString TextoData(const QVariant& data)
{
    return data.isNull() || !data.isValid() ? QString() : data.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

QString RetornaVencimentoSugerido(OrigemVencimento Origem, const QVariant& Nota)
{
    // The shortest term wins: issued on 10/03 with instalments at 30 and 60 days, the result is
    // 09/04. This branch returns even when empty, without trying the purchase orders or the
    // company's minimum.
    if (Origem == OrigemVencimento::Boletins)
        return TextoData(sql::Valor(QStringLiteral(R"SQL(SELECT N.DATA_EMISSAO + CAST(PC.QUANTIDADE_DIAS AS integer)
  FROM KORVA_MAT.NOTA_ENTRADA N
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO IN (SELECT C.NUMERO FROM KORVA.CLAUSULA_IN C
                                                      WHERE C.CHAVE = :CHAVE)
  JOIN KORVA_VEN.CONDICAO_PAGAMENTO CP ON CP.CODIGO_CONDICAO_PAGAMENTO = P.CODIGO_CONDICAO_PAGAMENTO
  JOIN KORVA_VEN.PARCELA_CONDICAO PC ON PC.CODIGO_CONDICAO_PAGAMENTO = CP.CODIGO_CONDICAO_PAGAMENTO
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA
 ORDER BY PC.QUANTIDADE_DIAS
 LIMIT 1)SQL"),
                                    {{"CHAVE", kChavePedidosBoletins}, {"NOTA", Nota}}));
    // DATA_VENCIMENTO only decides which payment row is taken; the date itself is the issue date
    // plus the days of the payment form. Null days count as 0, and negative days are filtered out.
    const QString pagamento = TextoData(sql::Valor(QStringLiteral(R"SQL(SELECT N.DATA_EMISSAO + CAST(NVL(FP.DIAS, 0) AS integer)
  FROM KORVA_MAT.NOTA_ENTRADA N
  JOIN KORVA_MAT.ORDEM_COMPRA_ENTREGUE OE ON OE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
  JOIN KORVA_MAT.ORDEM_COMPRA OC ON OC.ANO_ORDEM_COMPRA = OE.ANO_ORDEM_COMPRA
                                AND OC.NUMERO_ORDEM_COMPRA = OE.NUMERO_ORDEM_COMPRA
  JOIN KORVA_MAT.PAGAMENTO_COMPRA PG ON PG.ANO_PROCESSO = OC.ANO_PROCESSO
                                    AND PG.NUMERO_PROCESSO = OC.NUMERO_PROCESSO
                                    AND PG.CODIGO_FORNECEDOR = OC.CODIGO_FORNECEDOR
  JOIN KORVA_MAT.FORMA_PAGAMENTO FP ON FP.ID_FORMA_PAGAMENTO = PG.ID_FORMA_PAGAMENTO
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA
   AND N.DATA_EMISSAO + CAST(NVL(FP.DIAS, 0) AS integer) >= N.DATA_EMISSAO
 ORDER BY PG.DATA_VENCIMENTO
 LIMIT 1)SQL"),
                                                   {{"NOTA", Nota}}));
    if (!pagamento.isEmpty())
        return pagamento;
    // A minimum of 0 days or less yields no row, so the result is empty instead of the issue date.
    return TextoData(sql::Valor(QStringLiteral(R"SQL(SELECT N.DATA_EMISSAO + CAST(P.DIAS_MINIMO_VENCIMENTO AS integer)
  FROM KORVA_MAT.NOTA_ENTRADA N
  JOIN KORVA_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = N.CODIGO_EMPRESA
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND P.DIAS_MINIMO_VENCIMENTO > 0)SQL"),
                                {{"NOTA", Nota}}));
}

QString VencimentoSugeridoDaNota(const QVariant& Nota, const QList<QVariant>& PedidosBoletins, bool TemOrdensEntregues)
{
    // Clearing comes first so that orders left under the key by an earlier call do not enter the
    // join.
    LimpaClausulaIn(kChavePedidosBoletins);
    if (!PedidosBoletins.isEmpty()) {
        for (const QVariant& pedido : PedidosBoletins)
            InsereClausulaIn(kChavePedidosBoletins, pedido);
        return RetornaVencimentoSugerido(OrigemVencimento::Boletins, Nota);
    }
    if (TemOrdensEntregues)
        return RetornaVencimentoSugerido(OrigemVencimento::OrdensCompra, Nota);
    return {};
}

QDate VencimentoComSugestao(const QDate& Padrao, const QString& Sugestao, const QDate& Hoje)
{
    if (Sugestao.isEmpty())
        return Padrao;
    QDate sugerida = QDate::fromString(Sugestao, QStringLiteral("dd/MM/yyyy"));
    // Today's date still has to beat the default below.
    if (!sugerida.isValid())
        sugerida = Hoje;
    // With a default of 10/05, a suggestion of 20/05 replaces it and one of 05/05 does not.
    return sugerida > Padrao ? sugerida : Padrao;
}

std::optional<platform::Decimal> TaxaDescontoContratual(const QVariant& Nota, const QVariant& Empresa)
{
    const int concede = sql::Valor(QStringLiteral("SELECT NVL(GERA_DESC_TIT_ACORDO_COMERCIAL, 0) FROM KORVA_VEN.PARAMETROS "
                                                  "WHERE CODIGO_EMPRESA = :EMPRESA"),
                                   {{"EMPRESA", Empresa}})
                            .toInt();
    if (concede != 1)
        return std::nullopt;
    // Takes the highest rate among the matching items, so 2 and 3.5 give 3.5. HAVING drops the
    // null row that MAX would return over no items, which is what lets IsEmpty tell "no items"
    // from a rate of 0.
    const auto q = sql::Abre(QStringLiteral(R"SQL(SELECT MAX(NVL(IP.DESCONTO_CONTRATUAL, 0)) DESCONTO_CONTRATUAL
  FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B
  JOIN KORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI ON BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
  JOIN KORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
                               AND IP.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :NOTA
HAVING COUNT(*) > 0)SQL"),
                             {{"NOTA", Nota}});
    if (q->IsEmpty())
        return std::nullopt;
    return q->FieldByName(QStringLiteral("DESCONTO_CONTRATUAL"))->AsDecimal();
}

}  // namespace korva::nota_entrada
