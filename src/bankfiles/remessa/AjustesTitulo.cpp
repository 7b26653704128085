#include "src/bankfiles/remessa/AjustesTitulo.h"

#include "platform/db/DataSet.h"
#include "src/bankfiles/remessa/CamposRemessa.h"

namespace korva::remessa {

using platform::Decimal;

namespace {

bool AlcancaPagamento(const QDate& data, const QDate& dataPagamento)
{
    return data.isValid() && data >= dataPagamento;
}

Decimal Desconto(const DadosAjusteTitulo& d)
{
    if (d.TipoDesconto == QStringLiteral("P"))
        return (d.Desconto * d.ValorBruto).Divide(100, 6, platform::Rounding::HalfAwayFromZero);
    return d.Desconto;
}

Decimal DescontoDiario(const DadosAjusteTitulo& d, const QDate& hoje)
{
    return d.DescontoDiario * hoje.daysTo(d.DataVencimentoOriginal);
}

}  // namespace

AjustesTitulo CalculaAjustesTitulo(const DadosAjusteTitulo& d, const QDate& dataPagamento, const QDate& hoje)
{
    AjustesTitulo a;
    if (!d.Despesas.IsZero())
        a.PrimeiroAcrescimo = d.Despesas;
    if (d.DiasAtraso > 0) {
        if (!a.PrimeiroAcrescimo.IsZero()) {
            if (d.Multa > 0)
                a.SegundoAcrescimo = d.Multa;
            else if (d.MoraDiaria > 0)
                a.SegundoAcrescimo = d.ValorMora;
        } else {
            a.PrimeiroAcrescimo = d.Multa;
            a.SegundoAcrescimo = d.ValorMora;
        }
    }
    if (d.Abatimento > 0)
        a.PrimeiraDeducao = d.Abatimento;
    const bool vencimentoAlcanca = AlcancaPagamento(d.DataVencimentoOriginal, dataPagamento);
    if (!a.PrimeiraDeducao.IsZero()) {
        if (AlcancaPagamento(d.DataDesconto1, dataPagamento) && d.Desconto > 0)
            a.SegundaDeducao = Desconto(d);
        else if (vencimentoAlcanca && d.DescontoDiario > 0)
            a.SegundaDeducao = DescontoDiario(d, hoje);
    } else {
        if (AlcancaPagamento(d.DataDesconto1, dataPagamento))
            a.PrimeiraDeducao = Desconto(d);
        if (vencimentoAlcanca && d.DescontoDiario > 0)
            a.SegundaDeducao = DescontoDiario(d, hoje);
    }
    return a;
}

DadosAjusteTitulo DadosAjusteDoItem(const platform::db::DataSet& itens)
{
    const auto valor = [&](const char* campo) { return itens.FieldByName(campo)->AsDecimal(); };
    const auto data = [&](const char* campo) { return DataDoCampo(*itens.FieldByName(campo)); };
    DadosAjusteTitulo d;
    d.Despesas = valor("DESPESAS");
    d.DiasAtraso = itens.FieldByName("DIAS_ATRASO")->AsInteger();
    d.Multa = valor("MULTA");
    d.ValorMora = valor("VALOR_MORA");
    d.MoraDiaria = valor("MORA_DIARIA");
    d.Abatimento = valor("ABATIMENTO");
    d.Desconto = valor("DESCONTO");
    d.TipoDesconto = itens.FieldByName("TIPO_DESCONTO")->AsString();
    d.ValorBruto = valor("VALOR_BRUTO");
    d.DescontoDiario = valor("DESCONTO_DIARIO");
    d.DataDesconto1 = data("DATA_DESCONTO1");
    d.DataVencimentoOriginal = data("DATA_VENCIMENTO_ORIGINAL");
    return d;
}

}  // namespace korva::remessa
