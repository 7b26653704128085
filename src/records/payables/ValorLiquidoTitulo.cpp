/*
 * Computes what a title costs on the given day by adding fine, daily interest and fixed interest
 * to its reduced value, then taking off discounts and adding the slip fee; a settled title costs
 * 0.
 */
#include "src/records/payables/ValorLiquidoTitulo.h"

using platform::Decimal;

namespace korva::registros::pagar {

namespace {

// A due date on a weekend counts as paid in time on the Monday after it;
// on any other day the date stands as it is.
QDate VencimentoDeReferencia(const QDate& vencimento, const QDate& hoje)
{
    // Due Saturday and paid Monday, nothing is late; paid Tuesday, the Saturday stands and three
    // days of interest are due.
    if (hoje.dayOfWeek() == Qt::Monday) {
        if (vencimento.dayOfWeek() == Qt::Saturday)
            return vencimento.addDays(2);
        if (vencimento.dayOfWeek() == Qt::Sunday)
            return vencimento.addDays(1);
    }
    return vencimento;
}

}  // namespace

Decimal ValorLiquido(const DadosValorLiquido& t, const QDate& hoje)
{
    if (t.dataBaixa.isValid())
        return Decimal(0);

    const Decimal zero(0);
    Decimal base = t.valor;
    if (t.abatimento > zero)
        base -= t.abatimento;

    Decimal multa, mora;
    if (t.vencimentoOriginal.isValid()) {
        const QDate referencia = VencimentoDeReferencia(t.vencimentoOriginal, hoje);
        if (hoje > referencia) {
            if (t.multa > zero)
                multa = t.multa;
            if (t.moraDiaria > zero)
                mora = Decimal(referencia.daysTo(hoje)) * t.moraDiaria;
        }
    }

    const Decimal juros = t.valorJuros > zero ? t.valorJuros : zero;

    Decimal desconto;
    // The discount still holds on its last day. A percentage applies to the full value, before the
    // rebate: 5 on 200 gives 10.
    if (t.dataDesconto.isValid() && t.dataDesconto >= hoje && t.desconto > zero)
        desconto = t.descontoPercentual ? t.desconto.Divide(Decimal(100), 10, platform::Rounding::HalfEven) * t.valor
                                        : t.desconto;

    Decimal descontoDiario;
    if (t.vencimentoOriginal.isValid() && t.vencimentoOriginal > hoje && t.descontoDiario > zero)
        descontoDiario = t.descontoDiario * Decimal(hoje.daysTo(t.vencimentoOriginal));

    Decimal total = base + multa + mora + juros;
    // Without a rebate both discounts count; with one, only the first that applies. Discounts of 5
    // and 6 take off 11, or just 5 beside a rebate.
    if (t.abatimento <= zero)
        total = total - desconto - descontoDiario;
    else if (desconto > zero)
        total -= desconto;
    else
        total -= descontoDiario;
    return total + t.taxaBoleto;
}

}  // namespace korva::registros::pagar
