/*
 * Pure functions over the values passed in: one derives the net or the gross value from the other,
 * one picks the account for a surcharge or discount, and one words the gap between net and open
 * value.
 */
#include "src/settlement/RegrasLiquidacaoTituloModifica.h"

#include "src/foundation/core/Formatacao.h"

namespace korva::liquidacao::modifica {

using platform::Decimal;

ValoresTitulo RecalculaValores(ValoresTitulo v, ModoValor modo)
{
    // With surcharges of 5 and discounts of 2, a gross of 100 gives a net of 103, and that net
    // leads back to 100.
    if (modo == ModoValor::Bruto)
        v.liquido = v.bruto + v.acrescimo1 + v.acrescimo2 - v.desconto1 - v.desconto2;
    else
        v.bruto = v.liquido - v.acrescimo1 - v.acrescimo2 + v.desconto1 + v.desconto2;
    return v;
}

ContaSugerida SugereContaPadrao(const Decimal& valor, const std::optional<qint64>& conta, qint64 padrao)
{
    if (valor == Decimal())
        return {std::nullopt, false};
    if (!conta)
        return {padrao, true};
    return {conta, false};
}

Sugestao SugestaoPeloLiquido(const Decimal& liquido, const Decimal& aberto)
{
    const QString formato = QStringLiteral("##,###,##0.00");
    if (aberto > liquido)
        return {QStringLiteral("Desconto Sugerido"), korva::FormatFloat(formato, aberto - liquido)};
    if (liquido > aberto)
        return {QStringLiteral("Acréscimo Sugerido"), korva::FormatFloat(formato, liquido - aberto)};
    return {};
}

}  // namespace korva::liquidacao::modifica
