#include "src/foundation/core/ICMSItemEntrada.h"

#include "src/foundation/core/Numeros.h"

namespace korva {

namespace {

// Shares and bases are computed in extended precision, as the original's
// expressions are, and stored as doubles through Arredonda.
double Centavos(long double valor) { return Arredonda(2, static_cast<double>(valor)); }

// The item's share of an invoice amount, by the weight of its goods value.
double Rateio(double valorMercadoria, double totalProdutosNota, double valorNota)
{
    // An invoice without a products total has nothing to apportion by.
    if (totalProdutosNota == 0)
        return 0;
    return Centavos(static_cast<long double>(valorMercadoria) * 100 / totalProdutosNota * valorNota / 100);
}

}  // namespace

void CalculaICMSItemEntrada(FonteICMSItemEntrada& Fonte, double& Aliquota, double& PercentualReducao,
                            double& BaseCalculo, double DescontoNota, double ValorMercadoria,
                            double TotalProdutosNota, double DespesasAcessoriasNota, double ValorFrete,
                            double ValorIPI, double TipoTributacao, double AjustaRateio, double& DescontoItem,
                            double& DespesasItem, double& ValorICMS, double RecalculaBase, double CalculaValor,
                            double SequencialNotaEntrada, double SequencialItemEntrada,
                            double NaoConsideraDesconto, double Transferencia090, double PercentualDiferimento,
                            double ValorDescontoItem, double ModalidadeBase, double ValorPauta)
{
    DescontoItem = 0;
    DespesasItem = 0;
    ValorMercadoria = ValorMercadoria + ValorDescontoItem;
    if (DescontoNota > 0)
        DescontoItem = Rateio(ValorMercadoria, TotalProdutosNota, DescontoNota);
    if (DespesasAcessoriasNota > 0)
        DespesasItem = Rateio(ValorMercadoria, TotalProdutosNota, DespesasAcessoriasNota);
    if (AjustaRateio == 1)
        Fonte.AjustaRateio(DescontoItem, DespesasItem, SequencialNotaEntrada, SequencialItemEntrada,
                           DespesasAcessoriasNota, DescontoNota);

    auto calculaBase = [&] {
        const double valor = ModalidadeBase == 1 && ValorPauta > 0 ? ValorPauta : ValorMercadoria;
        long double soma = static_cast<long double>(valor) + ValorIPI + DespesasItem + ValorFrete;
        if (NaoConsideraDesconto == 0)
            soma -= DescontoItem;
        const double reducao = Centavos(soma * PercentualReducao / 100);
        BaseCalculo = Centavos(soma - reducao);
    };
    auto calculaValor = [&] {
        if (!Fonte.ImpostoContidoNoPreco()) {
            ValorICMS = Centavos(static_cast<long double>(BaseCalculo) * Aliquota / 100);
            return;
        }
        // The tax is contained in the base; the national currency has no cents.
        const auto casas = static_cast<std::uint8_t>(Fonte.NotaEmMoedaNacional(SequencialNotaEntrada) ? 0 : 2);
        BaseCalculo = Arredonda(casas, BaseCalculo);
        ValorICMS = Aliquota == 0
                        ? 0
                        : Arredonda(casas, static_cast<double>(BaseCalculo / ((100.0L + Aliquota) / Aliquota)));
        BaseCalculo = BaseCalculo - ValorICMS;
    };
    const long double parteNaoDiferida = 1 - static_cast<long double>(PercentualDiferimento) / 100;

    if (TipoTributacao != 1 && Transferencia090 == 0) {
        Aliquota = 0;
        PercentualReducao = 0;
        if (BaseCalculo == 0 || RecalculaBase == 1)
            calculaBase();
        if (CalculaValor == 1)
            ValorICMS = 0;
    } else if (TipoTributacao != 1 && Transferencia090 == 1) {
        ValorICMS = static_cast<double>(Centavos(static_cast<long double>(BaseCalculo) * Aliquota / 100) * parteNaoDiferida);
    } else {
        if ((BaseCalculo == 0 || RecalculaBase == 1) && ValorMercadoria > 0)
            calculaBase();
        if (CalculaValor == 1) {
            calculaValor();
            ValorICMS = static_cast<double>(ValorICMS * parteNaoDiferida);
        }
    }
}

}  // namespace korva
