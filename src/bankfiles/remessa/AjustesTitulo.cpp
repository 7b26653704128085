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
    d.TaxaBoleto = valor("TAXA_BOLETO");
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

SomaAjustes SomaAjustesTitulo(const DadosAjusteTitulo& d, const QDate& dataPagamento, const QDate& hoje)
{
    SomaAjustes soma;
    soma.Acrescimos = d.Multa + d.ValorMora + d.TaxaBoleto + d.Despesas;
    soma.Deducoes = d.Abatimento;
    if (AlcancaPagamento(d.DataDesconto1, dataPagamento))
        soma.Deducoes = soma.Deducoes + Desconto(d);
    if (AlcancaPagamento(d.DataVencimentoOriginal, dataPagamento) && hoje < d.DataVencimentoOriginal)
        soma.Deducoes = soma.Deducoes + DescontoDiario(d, hoje);
    return soma;
}

CamposAjusteTitulo::CamposAjusteTitulo(const platform::db::DataSet& itens)
    : despesas_(itens, "DESPESAS"),
      taxaBoleto_(itens, "TAXA_BOLETO"),
      diasAtraso_(itens, "DIAS_ATRASO"),
      multa_(itens, "MULTA"),
      valorMora_(itens, "VALOR_MORA"),
      moraDiaria_(itens, "MORA_DIARIA"),
      abatimento_(itens, "ABATIMENTO"),
      desconto_(itens, "DESCONTO"),
      tipoDesconto_(itens, "TIPO_DESCONTO"),
      valorBruto_(itens, "VALOR_BRUTO"),
      descontoDiario_(itens, "DESCONTO_DIARIO"),
      dataDesconto1_(itens, "DATA_DESCONTO1"),
      dataVencimentoOriginal_(itens, "DATA_VENCIMENTO_ORIGINAL")
{
}

DadosAjusteTitulo CamposAjusteTitulo::Le() const
{
    DadosAjusteTitulo d;
    d.Despesas = despesas_.Valor();
    d.TaxaBoleto = taxaBoleto_.Valor();
    d.DiasAtraso = diasAtraso_.Inteiro();
    d.Multa = multa_.Valor();
    d.ValorMora = valorMora_.Valor();
    d.MoraDiaria = moraDiaria_.Valor();
    d.Abatimento = abatimento_.Valor();
    d.Desconto = desconto_.Valor();
    d.TipoDesconto = tipoDesconto_.Texto();
    d.ValorBruto = valorBruto_.Valor();
    d.DescontoDiario = descontoDiario_.Valor();
    d.DataDesconto1 = dataDesconto1_.Data();
    d.DataVencimentoOriginal = dataVencimentoOriginal_.Data();
    return d;
}

}  // namespace korva::remessa
