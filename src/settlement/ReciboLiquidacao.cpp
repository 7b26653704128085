/*
 * Turns a settlement's values into the receipt's texts, each function working from its arguments
 * alone.
 */
#include "src/settlement/ReciboLiquidacao.h"

#include "platform/core/Extenso.h"
#include "src/foundation/core/Formatacao.h"

namespace korva::liquidacao::recibo {

LayoutRecibo EscolheLayout(const QString& layoutRecibo)
{
    const QString nome = layoutRecibo.isEmpty() ? QStringLiteral("LAYOUT_A") : layoutRecibo;
    // The match is exact and case counts: "layout_a" gives layout B.
    return nome == QLatin1String("LAYOUT_A") ? LayoutRecibo::A : LayoutRecibo::B;
}

QString ValorEmReais(const platform::Decimal& valor) { return FormatFloat(QStringLiteral("R$#,0.00"), valor); }

QString ValorPorExtenso(const platform::Decimal& valor)
{
    platform::TExtenso extenso;
    extenso.SetMoeda(QStringLiteral("real"), QStringLiteral("reais"));
    extenso.SetCentavos(QStringLiteral("centavo"), QStringLiteral("centavos"));
    return extenso.GetExtenso(valor.ToDouble()) + QStringLiteral(" ************************");
}

QString LocalEData(const QString& cidade, const QDate& data)
{
    // The quoted " de " brings its own blanks and one more stands outside the quotes on each side,
    // hence two blanks around each "de": "10  de  junho  de  2024".
    return cidade + QStringLiteral(", ") + FormatDateTime(QStringLiteral("d ' de ' MMMM ' de ' yyyy"), data);
}

QString NomePagador(const Pagador& pagador, const QString& sacado) { return pagador.outro ? pagador.texto : sacado; }

QString PagadorLayoutB(const QString& nome)
{
    return nome + QStringLiteral("    a  importância  líquida  de  R$");
}

}  // namespace korva::liquidacao::recibo
