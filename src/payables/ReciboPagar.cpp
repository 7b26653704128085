/*
 * Turns configuration text, dates, counts and amounts into the choices and sentences of a payment
 * receipt. The functions keep no state and do not call one another, so they can be used in any
 * order. Only the search for the latest payment reads the database; the rest depends on the
 * arguments alone.
 */
#include "src/payables/ReciboPagar.h"

#include "platform/core/Extenso.h"
#include "src/foundation/data/ConsultaSql.h"

namespace korva::titulo_pagar {

EscolhaRecibo EscolheLayoutRecibo(const QString& configuracao)
{
    // Spaces and case are ignored, so " layout_c " chooses C, but the whole name is compared: "C"
    // alone falls through to A.
    const QString valor = configuracao.trimmed().toUpper();
    if (valor == QLatin1String("LAYOUT_B"))
        return {LayoutRecibo::B, false};
    if (valor == QLatin1String("LAYOUT_C"))
        return {LayoutRecibo::C, true};
    if (valor == QLatin1String("LAYOUT_D"))
        return {LayoutRecibo::D, true};
    if (valor == QLatin1String("LAYOUT_E"))
        return {LayoutRecibo::E, false};
    if (valor == QLatin1String("LAYOUT_F"))
        return {LayoutRecibo::F, false};
    return {LayoutRecibo::A, false};
}

std::optional<QDate> UltimoPagamento(const QVariant& sequencialTituloPagar)
{
    const QVariant data = sql::Valor(QStringLiteral(R"SQL(SELECT /*PRG #4043*/ max(d.data)
  FROM (SELECT p.data_pagamento AS data, p.codigo_tipo_baixa
          FROM korva_fin.pagamento_titulo p
         WHERE p.sequencial_titulo_pagar = :titulo
        UNION ALL
        SELECT f.data, f.codigo_tipo_baixa
          FROM korva_fin.pagamento_fatura f
         WHERE f.sequencial_titulo_pagar = :titulo) d
  JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = d.codigo_tipo_baixa
 WHERE tb.pagar = 1 AND tb.tipo IN ('B', 'C', 'D'))SQL"),
                                     {{"titulo", sequencialTituloPagar}});
    // max() over no rows still gives one row holding null, so a title without payments shows as a
    // null and not as a missing row.
    if (data.isNull() || !data.toDate().isValid())
        return std::nullopt;
    return data.toDate();
}

QString FraseReferenteRecibo(int qtdBaixas, const QDate& dataBaixa, const QDate& dataPagamento)
{
    // The validity test is needed because two invalid QDate values compare equal: without it, an
    // unsettled title with no payment date would read as settled.
    const bool liquidadoNaData = dataBaixa.isValid() && dataBaixa == dataPagamento;
    // One payment that settles the title on the date is "total"; the last of three is "final".
    // Without settlement on that date both are "parcial".
    if (qtdBaixas == 1)
        return liquidadoNaData ? QStringLiteral("referente ao pagamento total do(s):")
                               : QStringLiteral("referente ao pagamento parcial do(s):");
    if (qtdBaixas > 1)
        return liquidadoNaData ? QStringLiteral("referente ao pagamento final do(s):")
                               : QStringLiteral("referente ao pagamento parcial do(s):");
    return {};
}

QString FechamentoLayoutF(bool baixaLiquidada)
{
    return baixaLiquidada ? QStringLiteral("Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável "
                                           "quitação, nada mais tendo a receber. ")
                          : QStringLiteral("Por ser verdade, firmo o presente recibo. ");
}

QString ValorPorExtenso(const platform::Decimal& valor)
{
    return platform::TExtenso().GetExtenso(valor.ToDouble());
}

}  // namespace korva::titulo_pagar
