/*
 * Turns the amounts of one title item into at most two surcharges and two deductions.
 * CamposAjusteTitulo finds the columns, DadosAjusteDoItem copies the current row into plain
 * values, and CalculaAjustesTitulo decides which amounts take the slots. The calculation reads no
 * clock or database: both dates come from the caller.
 */
#include "src/bankfiles/remessa/AjustesTitulo.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "src/bankfiles/remessa/CamposRemessa.h"

namespace korva::remessa {

using platform::Decimal;

namespace {

bool AlcancaPagamento(const QDate& data, const QDate& dataPagamento)
{
    // The same day counts as reached. The validity test matters when both dates are invalid, as
    // they would compare equal.
    return data.isValid() && data >= dataPagamento;
}

Decimal Desconto(const DadosAjusteTitulo& d)
{
    // The product comes before the division, so rounding happens once: 5 percent of 200 is 5 * 200
    // / 100 = 10.
    if (d.TipoDesconto == QStringLiteral("P"))
        return (d.Desconto * d.ValorBruto).Divide(100, 6, platform::Rounding::HalfAwayFromZero);
    return d.Desconto;
}

Decimal DescontoDiario(const DadosAjusteTitulo& d, const QDate& hoje)
{
    // The amount is per day left until the due date: 0.50 with 10 days left gives 5.00, and on the
    // due date itself it is 0.
    return d.DescontoDiario * hoje.daysTo(d.DataVencimentoOriginal);
}

}  // namespace

AjustesTitulo CalculaAjustesTitulo(const DadosAjusteTitulo& d, const QDate& dataPagamento, const QDate& hoje,
                                   DescontoDiarioSemAbatimento diario)
{
    AjustesTitulo a;
    if (!d.Despesas.IsZero())
        a.PrimeiroAcrescimo = d.Despesas;
    // Late items only. Despesas keeps the first slot if present, leaving one for Multa or, failing
    // that, ValorMora. With Multa 2 and ValorMora 1, Despesas 5 gives 5 and 2, while Despesas 0
    // gives 2 and 1.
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
    // The rebate holds the first slot, so only one discount fits; Desconto goes before the daily
    // one.
    if (!a.PrimeiraDeducao.IsZero()) {
        if (AlcancaPagamento(d.DataDesconto1, dataPagamento) && d.Desconto > 0)
            a.SegundaDeducao = Desconto(d);
        else if (vencimentoAlcanca && d.DescontoDiario > 0)
            a.SegundaDeducao = DescontoDiario(d, hoje);
    } else {
        // With no rebate both discounts can apply, each in its own slot.
        if (AlcancaPagamento(d.DataDesconto1, dataPagamento))
            a.PrimeiraDeducao = Desconto(d);
        const bool antesDoVencimento =
            diario == DescontoDiarioSemAbatimento::Sempre || hoje < d.DataVencimentoOriginal;
        if (vencimentoAlcanca && d.DescontoDiario > 0 && antesDoVencimento)
            a.SegundaDeducao = DescontoDiario(d, hoje);
    }
    return a;
}

// The pointers are not owned and belong to the dataset's fields; one set serves each row the query
// moves to.
CamposAjusteTitulo::CamposAjusteTitulo(const platform::db::DataSet& itens)
    : Despesas(itens.FieldByName("DESPESAS")),
      DiasAtraso(itens.FieldByName("DIAS_ATRASO")),
      Multa(itens.FieldByName("MULTA")),
      ValorMora(itens.FieldByName("VALOR_MORA")),
      MoraDiaria(itens.FieldByName("MORA_DIARIA")),
      Abatimento(itens.FieldByName("ABATIMENTO")),
      Desconto(itens.FieldByName("DESCONTO")),
      TipoDesconto(itens.FieldByName("TIPO_DESCONTO")),
      ValorBruto(itens.FieldByName("VALOR_BRUTO")),
      DescontoDiario(itens.FieldByName("DESCONTO_DIARIO")),
      DataDesconto1(itens.FieldByName("DATA_DESCONTO1")),
      DataVencimentoOriginal(itens.FieldByName("DATA_VENCIMENTO_ORIGINAL"))
{
}

DadosAjusteTitulo DadosAjusteDoItem(const platform::db::DataSet& itens)
{
    // Looks up every column again on each call; a loop over rows can keep one CamposAjusteTitulo
    // and use the other overload.
    return DadosAjusteDoItem(CamposAjusteTitulo(itens));
}

DadosAjusteTitulo DadosAjusteDoItem(const CamposAjusteTitulo& c)
{
    DadosAjusteTitulo d;
    d.Despesas = c.Despesas->AsDecimal();
    d.DiasAtraso = c.DiasAtraso->AsInteger();
    d.Multa = c.Multa->AsDecimal();
    d.ValorMora = c.ValorMora->AsDecimal();
    d.MoraDiaria = c.MoraDiaria->AsDecimal();
    d.Abatimento = c.Abatimento->AsDecimal();
    d.Desconto = c.Desconto->AsDecimal();
    d.TipoDesconto = c.TipoDesconto->AsString();
    d.ValorBruto = c.ValorBruto->AsDecimal();
    d.DescontoDiario = c.DescontoDiario->AsDecimal();
    d.DataDesconto1 = DataDoCampo(*c.DataDesconto1);
    d.DataVencimentoOriginal = DataDoCampo(*c.DataVencimentoOriginal);
    return d;
}

}  // namespace korva::remessa
