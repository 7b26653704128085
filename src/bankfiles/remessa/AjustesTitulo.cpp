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

AjustesTitulo CalculaAjustesTitulo(const DadosAjusteTitulo& d, const QDate& dataPagamento, const QDate& hoje,
                                   DescontoDiarioSemAbatimento diario)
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
        const bool antesDoVencimento =
            diario == DescontoDiarioSemAbatimento::Sempre || hoje < d.DataVencimentoOriginal;
        if (vencimentoAlcanca && d.DescontoDiario > 0 && antesDoVencimento)
            a.SegundaDeducao = DescontoDiario(d, hoje);
    }
    return a;
}

DadosAjusteTitulo DadosAjusteDoItem(const platform::db::DataSet& itens) { return ColunasAjusteTitulo(itens).Le(); }

ColunasAjusteTitulo::ColunasAjusteTitulo(const platform::db::DataSet& itens)
    : despesas_(itens, "DESPESAS"),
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

DadosAjusteTitulo ColunasAjusteTitulo::Le() const
{
    DadosAjusteTitulo d;
    d.Despesas = despesas_.Valor();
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
