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

CamposAjusteTitulo CamposAjusteTitulo::Resolve(const platform::db::DataSet& itens)
{
    const auto f = [&](const char* nome) -> F { return itens.FieldByName(QString::fromLatin1(nome)); };
    return {f("DESPESAS"),      f("DIAS_ATRASO"),     f("MULTA"),         f("VALOR_MORA"),
            f("MORA_DIARIA"),   f("ABATIMENTO"),      f("DESCONTO"),      f("TIPO_DESCONTO"),
            f("VALOR_BRUTO"),   f("DESCONTO_DIARIO"), f("DATA_DESCONTO1"), f("DATA_VENCIMENTO_ORIGINAL")};
}

DadosAjusteTitulo CamposAjusteTitulo::Le() const
{
    DadosAjusteTitulo d;
    d.Despesas = ValorDoCampo(*Despesas);
    d.DiasAtraso = DiasAtraso->AsInteger();
    d.Multa = ValorDoCampo(*Multa);
    d.ValorMora = ValorDoCampo(*ValorMora);
    d.MoraDiaria = ValorDoCampo(*MoraDiaria);
    d.Abatimento = ValorDoCampo(*Abatimento);
    d.Desconto = ValorDoCampo(*Desconto);
    d.TipoDesconto = TipoDesconto->AsString();
    d.ValorBruto = ValorDoCampo(*ValorBruto);
    d.DescontoDiario = ValorDoCampo(*DescontoDiario);
    d.DataDesconto1 = DataDoCampo(*DataDesconto1);
    d.DataVencimentoOriginal = DataDoCampo(*DataVencimentoOriginal);
    return d;
}

DadosAjusteTitulo DadosAjusteDoItem(const platform::db::DataSet& itens) { return CamposAjusteTitulo::Resolve(itens).Le(); }

}  // namespace korva::remessa
