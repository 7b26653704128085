/*
 * Computes the ICMS base and value of one incoming-invoice item, writing the results into the same
 * structure it reads. The shares of the invoice discount and expenses come first because the base
 * uses them, and the value is then taken from the base. The source supplies the adjustment of the
 * shares and the country and currency rules.
 */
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
    // Goods of 50 in a total of 200 weigh 25%, so an invoice discount of 30 gives 7.50.
    return Centavos(static_cast<long double>(valorMercadoria) * 100 / totalProdutosNota * valorNota / 100);
}

}  // namespace

void CalculaICMSItemEntrada(FonteICMSItemEntrada& Fonte, DadosICMSItemEntrada& Item)
{
    Item.DescontoItem = 0;
    Item.DespesasItem = 0;
    // The weight and the base both start from the goods value before the item's own discount.
    const double valorMercadoria = Item.ValorMercadoria + Item.ValorDescontoItem;
    if (Item.DescontoNota > 0)
        Item.DescontoItem = Rateio(valorMercadoria, Item.TotalProdutosNota, Item.DescontoNota);
    if (Item.DespesasAcessoriasNota > 0)
        Item.DespesasItem = Rateio(valorMercadoria, Item.TotalProdutosNota, Item.DespesasAcessoriasNota);
    if (Item.AjustaRateio == 1)
        Fonte.AjustaRateio(Item.DescontoItem, Item.DespesasItem, Item.SequencialNotaEntrada,
                           Item.SequencialItemEntrada, Item.DespesasAcessoriasNota, Item.DescontoNota);

    auto calculaBase = [&] {
        const double valor = Item.ModalidadeBase == 1 && Item.ValorPauta > 0 ? Item.ValorPauta : valorMercadoria;
        long double soma = static_cast<long double>(valor) + Item.ValorIPI + Item.DespesasItem + Item.ValorFrete;
        if (Item.NaoConsideraDesconto == 0)
            soma -= Item.DescontoItem;
        // Goods 1000, expenses 50, freight 30 and discount 80 sum to 1000; a 10% reduction takes
        // 100 and leaves a base of 900.
        const double reducao = Centavos(soma * Item.PercentualReducao / 100);
        Item.BaseCalculo = Centavos(soma - reducao);
    };
    auto calculaValor = [&] {
        if (!Fonte.ImpostoContidoNoPreco()) {
            Item.ValorICMS = Centavos(static_cast<long double>(Item.BaseCalculo) * Item.Aliquota / 100);
            return;
        }
        // The tax is contained in the base; the national currency has no cents.
        const auto casas = static_cast<std::uint8_t>(Fonte.NotaEmMoedaNacional(Item.SequencialNotaEntrada) ? 0 : 2);
        Item.BaseCalculo = Arredonda(casas, Item.BaseCalculo);
        // Base 110 at rate 10 gives 110 / (110 / 10) = 10, and the base then drops to 100. A zero
        // rate is set apart because it would divide by zero.
        Item.ValorICMS =
            Item.Aliquota == 0
                ? 0
                : Arredonda(casas, static_cast<double>(Item.BaseCalculo / ((100.0L + Item.Aliquota) / Item.Aliquota)));
        Item.BaseCalculo = Item.BaseCalculo - Item.ValorICMS;
    };
    const long double parteNaoDiferida = 1 - static_cast<long double>(Item.PercentualDiferimento) / 100;

    if (Item.TipoTributacao != 1 && Item.Transferencia090 == 0) {
        Item.Aliquota = 0;
        // Cleared before calculaBase, which reads it from Item, so this base comes out unreduced.
        Item.PercentualReducao = 0;
        if (Item.BaseCalculo == 0 || Item.RecalculaBase == 1)
            calculaBase();
        if (Item.CalculaValor == 1)
            Item.ValorICMS = 0;
    } else if (Item.TipoTributacao != 1 && Item.Transferencia090 == 1) {
        // The base is used as given and CalculaValor is not consulted. Cents are rounded before
        // the deferral is applied, not after.
        Item.ValorICMS = static_cast<double>(
            Centavos(static_cast<long double>(Item.BaseCalculo) * Item.Aliquota / 100) * parteNaoDiferida);
    } else {
        if ((Item.BaseCalculo == 0 || Item.RecalculaBase == 1) && valorMercadoria > 0)
            calculaBase();
        if (Item.CalculaValor == 1) {
            calculaValor();
            Item.ValorICMS = static_cast<double>(Item.ValorICMS * parteNaoDiferida);
        }
    }
}

}  // namespace korva
