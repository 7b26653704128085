#include "src/payments/ValoresBaixa.h"

#include <algorithm>

using platform::Decimal;

namespace korva::pagamento {

ValoresBaixa CalculaValoresBaixa(const EncargosTitulo& t, const DistribuicaoEncargos& f, const QDate& dataBase)
{
    ValoresBaixa v;
    v.bruto = !t.valorAberto.IsZero() ? t.valorAberto * t.taxaAberto : t.valor * t.taxaValor;

    const Decimal despesas = t.despesas * t.taxaAberto;
    const Decimal juros = t.juros * t.taxaAberto;
    const Decimal multa = t.multa * t.taxaAberto;
    const Decimal mora = t.mora * t.taxaAberto;
    const Decimal abatimento = t.abatimento * t.taxaAberto;
    const Decimal diario = t.descontoDiario * t.taxaAberto;
    const Decimal taxaBoleto = t.taxaBoleto * t.taxaAberto;

    if (!despesas.IsZero() || !taxaBoleto.IsZero()) {
        if (f.outros1)
            v.acrescimo1 += despesas + taxaBoleto;
        if (f.outros2)
            v.acrescimo2 += despesas + taxaBoleto;
    }
    if (t.diasAtraso > 0) {
        if (f.multa1)
            v.acrescimo1 += multa;
        if (f.mora1)
            v.acrescimo1 += mora;
        if (f.multa2)
            v.acrescimo2 += multa;
        if (f.mora2)
            v.acrescimo2 += mora;
    }
    if (!juros.IsZero()) {
        if (f.mora1)
            v.acrescimo1 += juros;
        if (f.mora2)
            v.acrescimo2 += juros;
    }

    if (abatimento > Decimal(0)) {
        if (f.abatimento1)
            v.desconto1 += abatimento;
        if (f.abatimento2)
            v.desconto2 += abatimento;
    }
    if (t.dataDesconto && dataBase <= *t.dataDesconto) {
        const bool percentual = t.tipoDesconto == QLatin1String("P");
        const Decimal porcentagem = (v.bruto * t.desconto).Divide(Decimal(100), 10, platform::Rounding::HalfEven);
        if (f.descontoAte1)
            v.desconto1 = percentual ? v.desconto1 + porcentagem : t.desconto;
        if (f.descontoAte2)
            v.desconto2 = percentual ? v.desconto2 + porcentagem : t.desconto;
    }
    if (t.vencimentoOriginal && dataBase <= *t.vencimentoOriginal && t.descontoDiario > Decimal(0)) {
        const Decimal dias(static_cast<int>(dataBase.daysTo(*t.vencimentoOriginal)));
        if (f.descontoDiario1)
            v.desconto1 += dias * diario;
        if (f.descontoDiario2)
            v.desconto2 += dias * diario;
    }
    return v;
}

}  // namespace korva::pagamento

namespace korva::pagamento {

ValoresBaixa CalculaValoresDialogo(const EncargosTitulo& t, const DistribuicaoEncargos& f, const QDate& dataDesconto,
                                   const QDate& dataVencimento, const QDate& dataBase)
{
    ValoresBaixa v;
    v.bruto = t.valorAberto * t.taxaAberto;
    const Decimal despesas = t.despesas * t.taxaAberto;
    const Decimal juros = t.juros * t.taxaAberto;
    const Decimal multa = t.multa * t.taxaAberto;
    const Decimal mora = t.mora * t.taxaAberto;
    const Decimal abatimento = t.abatimento * t.taxaAberto;
    const Decimal diario = t.descontoDiario * t.taxaAberto;

    if (!despesas.IsZero() || !juros.IsZero()) {
        if (f.outros1)
            v.acrescimo1 += despesas + juros;
        if (f.outros2)
            v.acrescimo2 += despesas + juros;
    }
    if (t.diasAtraso > 0) {
        if (f.multa1)
            v.acrescimo1 += multa;
        if (f.mora1)
            v.acrescimo1 += mora;
        if (f.multa2)
            v.acrescimo2 += multa;
        if (f.mora2)
            v.acrescimo2 += mora;
    }
    if (abatimento > Decimal(0)) {
        if (f.abatimento1)
            v.desconto1 += abatimento;
        if (f.abatimento2)
            v.desconto2 += abatimento;
    }
    if (t.dataDesconto && *t.dataDesconto >= dataDesconto) {
        const Decimal valor = t.tipoDesconto == QLatin1String("P")
                                  ? (v.bruto * t.desconto).Divide(Decimal(100), 10, platform::Rounding::HalfEven)
                                  : t.desconto;
        if (f.descontoAte1)
            v.desconto1 += valor;
        if (f.descontoAte2)
            v.desconto2 += valor;
    }
    if (t.vencimentoOriginal && *t.vencimentoOriginal >= dataVencimento && t.descontoDiario > Decimal(0)) {
        // A base date past the due date would make the discount a surcharge.
        const int dias = std::max<qint64>(0, dataBase.daysTo(*t.vencimentoOriginal));
        if (f.descontoDiario1)
            v.desconto1 += Decimal(dias) * diario;
        if (f.descontoDiario2)
            v.desconto2 += Decimal(dias) * diario;
    }
    return v;
}

}  // namespace korva::pagamento
