/*
 * Works out the amount and the instruction column for each title of a goods return, and checks the
 * sum when the window closes. The return's context drives the choices: composition, grouping,
 * return type and extent are tested in a fixed order, and the first match decides the amount.
 * Amounts stay exact decimals, and the cent rounding goes through AoCentavo.
 */
#include "src/receivables/RegrasInstrucaoDevolucao.h"

#include "src/foundation/core/Formatacao.h"

namespace korva::titulo_receber {

using platform::Decimal;
using platform::Rounding;

namespace {

// Rounded to the cent, shown with its two decimals.
Decimal AoCentavo(const Decimal& valor, Rounding modo)
{
    // Adding a zero of scale 2 keeps the decimals in the text, so 5 is written 5.00.
    return valor.Round(2, modo) + Decimal::FromUnscaled(0, 2);
}

}  // namespace

Decimal Truncar(const Decimal& valor)
{
    // Exact decimals need none of the binary fudge: cut after the third
    // decimal, then that digit decides the cent.
    return AoCentavo(valor.Round(3, Rounding::Truncate), Rounding::HalfAwayFromZero);
}

Decimal ComplementoProposto(const ContextoDevolucao& d, const TituloProposta& titulo)
{
    // Composition O wins over grouping, type and extent, and its amount is not capped by the
    // title.
    if (d.composicao == QLatin1String("O"))
        return Truncar(d.descontoSobrepreco);
    if (d.pedidoAgrupado != 1) {
        if (d.integral || d.tipoDevolucao == 3 || d.tipoDevolucao == 6) {
            // The open value is the ceiling: with x at 120 and 100 open, the title is offered 100.
            const Decimal x = d.totalDesconto2 + d.totalValorIcmsSt;
            return titulo.valorAberto >= x ? AoCentavo(x, Rounding::HalfAwayFromZero) : titulo.valorAberto;
        }
        return d.totalGeral;
    }
    // The rebate already given and the new discount may not exceed the title together. With value
    // 100, rebate 30 and discount 80, 110 is too much and 70 is offered.
    if (titulo.valor < titulo.abatimento + d.totalDesconto)
        return titulo.valor - titulo.abatimento;
    return d.totalDesconto;
}

QString TextoComplemento(const Decimal& valor) { return AoCentavo(valor, Rounding::HalfAwayFromZero).ToString(); }

QString ColunaInstrucaoDaEspecie(const ContextoDevolucao& d, bool eletronica)
{
    QString coluna;
    // Weight loss is tested before the extent, so a full return of type 0 with weight loss takes
    // the classification column. Type 1 ignores the weight mark.
    if (d.tipoDevolucao == 6 || (d.tipoDevolucao == 0 && d.quebraPeso))
        coluna = eletronica ? QStringLiteral("classificacao_com_envio") : QStringLiteral("classificacao_sem_envio");
    else if ((d.tipoDevolucao == 0 || d.tipoDevolucao == 1) && d.integral)
        coluna = eletronica ? QStringLiteral("codigo_instrucao_integral") : QStringLiteral("instrucao_integral_deposito");
    else if (d.tipoDevolucao == 0 || d.tipoDevolucao == 1)
        coluna = eletronica ? QStringLiteral("codigo_instrucao_parcial") : QStringLiteral("instrucao_parcial_deposito");
    if (d.tipoDevolucao == 8)
        coluna = eletronica ? QStringLiteral("devolucao_outra_venda_c_envio")
                            : QStringLiteral("devolucao_outra_venda_s_envio");
    return coluna;
}

bool ConfereTotalAoFechar(const ContextoDevolucao& d)
{
    // Composition O is left out because ComplementoProposto offers it the descontoSobrepreco
    // amount instead of the return's totals.
    return d.pedidoAgrupado == 0 && (d.tipoDevolucao == 0 || d.tipoDevolucao == 1) && d.integral &&
           d.composicao != QLatin1String("O");
}

QString DivergenciaTotalDevolucao(const Decimal& soma, const Decimal& total)
{
    // The comparison is exact, with no tolerance: one cent of difference raises the question.
    if (soma == total)
        return {};
    const QString formato = QStringLiteral("###,###,##0.00");
    return QStringLiteral("Valor da Instrução (R$ %1) não confere com o Valor Total da Devolução (R$ %2). "
                          "Deseja Continuar!")
        .arg(FormatFloat(formato, soma), FormatFloat(formato, total));
}

// With a comma present, the points are removed before the comma turns into one; in the other order
// the decimal point would be lost too. A negative number fills both valor and recusa, so recusa
// must be read before the value is used.
ComplementoNumerico LeComplementoNumerico(const QString& texto)
{
    ComplementoNumerico lido;
    QString limpo = texto.trimmed();
    // Typed the Brazilian way ("1.234,56") or plain ("1234.56").
    if (limpo.contains(QLatin1Char(',')))
        limpo = limpo.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    lido.valor = Decimal::TryParse(limpo);
    if (!lido.valor)
        lido.recusa = QStringLiteral("'%1' não é um valor numérico válido").arg(texto.trimmed());
    else if (lido.valor->IsNegative())
        lido.recusa = QStringLiteral("Não são permitidos valores negativos!");
    return lido;
}

}  // namespace korva::titulo_receber
