/*
 * Checks the rules of the item tax calculation without a database. FonteFixa gives the answers
 * that would otherwise need a query and records how it was called; Item starts from an ordinary
 * taxed item, and each test changes only the fields its rule depends on. The calculation writes
 * its results into the same Item, so a second call on it starts from what the first one left. A
 * parameterised suite at the end covers prices that already contain the tax.
 */
#include "src/foundation/core/ICMSItemEntrada.h"

#include <gtest/gtest.h>

using namespace korva;

namespace {

// Answers the database questions from fields the test sets, and counts them.
class FonteFixa : public FonteICMSItemEntrada {
public:
    // The incoming shares are recorded before the leftovers are added, so a test can check both
    // what the calculation sent and what it did with the reply.
    void AjustaRateio(double& Desconto, double& Despesas, double, double, double, double) override
    {
        ++ajustes;
        descontoRecebido = Desconto;
        despesasRecebidas = Despesas;
        Desconto += sobraDesconto;
        Despesas += sobraDespesas;
    }
    bool ImpostoContidoNoPreco() override
    {
        ++consultasPais;
        return impostoContido;
    }
    bool NotaEmMoedaNacional(double) override { return moedaNacional; }

    bool impostoContido = false;
    bool moedaNacional = false;
    double sobraDesconto = 0;
    double sobraDespesas = 0;
    int ajustes = 0;
    int consultasPais = 0;
    // -1 is never a valid share, so it shows that no adjustment was asked for.
    double descontoRecebido = -1;
    double despesasRecebidas = -1;
};

// The common case: a taxed item of 1 000 on an invoice of 4 000, value
// computed, nothing else; the values written start at -1 so that one left
// alone shows.
struct Item : DadosICMSItemEntrada {
    // Fields not set here keep the defaults of DadosICMSItemEntrada. The tests rely on BaseCalculo
    // starting at 0, which makes the calculation work out the base.
    Item()
    {
        Aliquota = 18;
        ValorMercadoria = 1000;
        TotalProdutosNota = 4000;
        TipoTributacao = 1;
        DescontoItem = -1;
        DespesasItem = -1;
        ValorICMS = -1;
        CalculaValor = 1;
        SequencialNotaEntrada = 10;
        SequencialItemEntrada = 20;
    }

    void Calcula(FonteICMSItemEntrada& fonte) { CalculaICMSItemEntrada(fonte, *this); }
};

TEST(CalculaICMSItemEntrada, TributadoComRateioReducaoEDiferimento)
{
    FonteFixa fonte;
    Item item;
    item.DescontoNota = 100;
    item.DespesasAcessoriasNota = 40;
    item.ValorFrete = 15;
    item.ValorIPI = 50;
    item.PercentualReducao = 10;
    item.PercentualDiferimento = 50;
    item.Calcula(fonte);
    // Shares: 1000 / 4000 of 100 and of 40.
    EXPECT_DOUBLE_EQ(item.DescontoItem, 25);
    EXPECT_DOUBLE_EQ(item.DespesasItem, 10);
    // 1000 + 50 + 10 + 15 - 25 = 1050; reduction 105; base 945.
    EXPECT_DOUBLE_EQ(item.BaseCalculo, 945);
    // 945 x 18% = 170.10, half deferred, not rounded again.
    EXPECT_DOUBLE_EQ(item.ValorICMS, 85.05);
    // AjustaRateio was not set, so the source must not be asked for leftovers even though there
    // are amounts to share.
    EXPECT_EQ(fonte.ajustes, 0);
}

// Shares are rounded to cents as soon as they are computed, but the value after deferral is not:
// here it stays at about 39.60002.
TEST(CalculaICMSItemEntrada, ArredondamentoDasParcelasEDoValor)
{
    FonteFixa fonte;
    Item item;
    item.ValorMercadoria = 333.33;
    item.TotalProdutosNota = 1000;
    item.DescontoNota = 10;
    item.PercentualDiferimento = 33.3333;
    item.Calcula(fonte);
    // 333.33 / 1000 x 10 = 3.3333 -> 3.33.
    EXPECT_DOUBLE_EQ(item.DescontoItem, 3.33);
    EXPECT_DOUBLE_EQ(item.BaseCalculo, 330);
    // 330 x 18% = 59.40; x (1 - 0.333333) unrounded.
    EXPECT_NEAR(item.ValorICMS, 59.4 * (1 - 0.333333), 1e-9);
}

// An untaxed item still gets a base, 1000 + 50 + 30 = 1080, and the 40% reduction is cleared
// before it can lower that base.
TEST(CalculaICMSItemEntrada, NaoTributadoZeraAliquotaReducaoEValor)
{
    FonteFixa fonte;
    Item item;
    item.TipoTributacao = 2;
    item.PercentualReducao = 40;
    item.ValorIPI = 50;
    item.ValorFrete = 30;
    item.Calcula(fonte);
    EXPECT_EQ(item.Aliquota, 0);
    EXPECT_EQ(item.PercentualReducao, 0);
    EXPECT_EQ(item.ValorICMS, 0);
    // The full value, with no reduction.
    EXPECT_DOUBLE_EQ(item.BaseCalculo, 1080);
    // The country matters only when there is tax to take out of the price, so an untaxed item must
    // not cause the lookup.
    EXPECT_EQ(fonte.consultasPais, 0);
}

TEST(CalculaICMSItemEntrada, NaoTributadoComBaseDadaSoRecalculaQuandoPedido)
{
    FonteFixa fonte;
    Item item;
    item.TipoTributacao = 0;
    item.BaseCalculo = 500;
    item.CalculaValor = 0;
    item.Calcula(fonte);
    EXPECT_EQ(item.BaseCalculo, 500);
    // The -1 set by Item survives: with CalculaValor at 0 the value is not even cleared.
    EXPECT_EQ(item.ValorICMS, -1);
    // The same item runs again with its base still at 500, so only the flag can explain the change
    // to 1000.
    item.RecalculaBase = 1;
    item.Calcula(fonte);
    EXPECT_EQ(item.BaseCalculo, 1000);
}

// The value 1 overrides three other settings: type 2 does not clear the rate, RecalculaBase does
// not replace the given base, and CalculaValor at 0 does not suppress the value.
TEST(CalculaICMSItemEntrada, Transferencia090MantemABaseESempreCalcula)
{
    FonteFixa fonte;
    Item item;
    item.TipoTributacao = 2;
    item.Transferencia090 = 1;
    item.BaseCalculo = 1234.5;
    item.Aliquota = 12;
    item.CalculaValor = 0;
    item.RecalculaBase = 1;
    item.PercentualDiferimento = 50;
    item.Calcula(fonte);
    EXPECT_EQ(item.BaseCalculo, 1234.5);
    EXPECT_EQ(item.Aliquota, 12);
    // 1234.5 x 12% = 148.14, half deferred.
    EXPECT_DOUBLE_EQ(item.ValorICMS, 74.07);
}

// Only 1 keeps the given base; 2 makes the type 2 item follow the taxed path, 1000 x 18% = 180.
TEST(CalculaICMSItemEntrada, TransferenciaComOutroValorContaComoTributado)
{
    FonteFixa fonte;
    Item item;
    item.TipoTributacao = 2;
    item.Transferencia090 = 2;
    item.Calcula(fonte);
    EXPECT_EQ(item.Aliquota, 18);
    EXPECT_DOUBLE_EQ(item.BaseCalculo, 1000);
    EXPECT_DOUBLE_EQ(item.ValorICMS, 180);
}

TEST(CalculaICMSItemEntrada, TributadoSemValorDeMercadoriaNaoCalculaBase)
{
    FonteFixa fonte;
    Item item;
    item.ValorMercadoria = 0;
    item.Calcula(fonte);
    EXPECT_EQ(item.BaseCalculo, 0);
    // The value was written, not skipped: it would still be -1 otherwise.
    EXPECT_EQ(item.ValorICMS, 0);
}

TEST(CalculaICMSItemEntrada, BaseDadaSemRecalculoFica)
{
    FonteFixa fonte;
    Item item;
    item.BaseCalculo = 800;
    item.Calcula(fonte);
    EXPECT_EQ(item.BaseCalculo, 800);
    EXPECT_DOUBLE_EQ(item.ValorICMS, 144);
    // The second run keeps the base and must leave the 7 alone, where recalculating would give 144
    // again.
    item.CalculaValor = 0;
    item.ValorICMS = 7;
    item.Calcula(fonte);
    EXPECT_EQ(item.ValorICMS, 7);
}

TEST(CalculaICMSItemEntrada, DescontoNaoConsideradoEPauta)
{
    FonteFixa fonte;
    Item item;
    item.DescontoNota = 100;
    item.NaoConsideraDesconto = 1;
    item.Calcula(fonte);
    // The share is still computed and stored for the item; the flag only keeps it out of the base.
    EXPECT_DOUBLE_EQ(item.DescontoItem, 25);
    EXPECT_DOUBLE_EQ(item.BaseCalculo, 1000);

    Item pauta;
    // The pauta takes the place of the goods value in the base, 1500 instead of 1000.
    pauta.ModalidadeBase = 1;
    pauta.ValorPauta = 1500;
    pauta.Calcula(fonte);
    EXPECT_DOUBLE_EQ(pauta.BaseCalculo, 1500);
    // A pauta of 0 falls back to the goods value.
    Item semPauta;
    semPauta.ModalidadeBase = 1;
    semPauta.Calcula(fonte);
    EXPECT_DOUBLE_EQ(semPauta.BaseCalculo, 1000);
}

// The item's own discount is added back before anything else: 900 + 100 = 1000. The share then
// uses that sum, 1000 / 4000 x 40 = 10, where 900 would give 9, and the base is 1000 - 10 = 990.
TEST(CalculaICMSItemEntrada, DescontoDoItemVoltaAoValorDaMercadoria)
{
    FonteFixa fonte;
    Item item;
    item.ValorMercadoria = 900;
    item.ValorDescontoItem = 100;
    item.DescontoNota = 40;
    item.Calcula(fonte);
    EXPECT_DOUBLE_EQ(item.DescontoItem, 10);
    EXPECT_DOUBLE_EQ(item.BaseCalculo, 990);
}

TEST(CalculaICMSItemEntrada, SobraDoRateioVaiParaOItem)
{
    FonteFixa fonte;
    fonte.sobraDesconto = 0.01;
    // Opposite signs show whether discount and expenses get swapped. The adjusted shares must
    // reach the base: 1000 + 3.32 - 3.34 = 999.98.
    fonte.sobraDespesas = -0.01;
    Item item;
    item.DescontoNota = 10;
    item.DespesasAcessoriasNota = 10;
    item.TotalProdutosNota = 3000;
    item.AjustaRateio = 1;
    item.Calcula(fonte);
    EXPECT_EQ(fonte.ajustes, 1);
    EXPECT_DOUBLE_EQ(fonte.descontoRecebido, 3.33);
    EXPECT_DOUBLE_EQ(fonte.despesasRecebidas, 3.33);
    EXPECT_DOUBLE_EQ(item.DescontoItem, 3.34);
    EXPECT_DOUBLE_EQ(item.DespesasItem, 3.32);
    EXPECT_DOUBLE_EQ(item.BaseCalculo, 999.98);
}

TEST(CalculaICMSItemEntrada, NotaSemTotalNaoRateia)
{
    FonteFixa fonte;
    Item item;
    item.TotalProdutosNota = 0;
    item.DescontoNota = 100;
    item.Calcula(fonte);
    // A total of 0 cannot be divided by, so the share is written as 0 and the whole discount stays
    // out of the base.
    EXPECT_EQ(item.DescontoItem, 0);
    EXPECT_DOUBLE_EQ(item.BaseCalculo, 1000);
}

// Inputs first, then the expected base and value; the starting base of 1234.56 is the same for all
// rows.
struct CasoImpostoContido {
    bool moedaNacional;
    double aliquota;
    double diferimento;
    double base;
    double valor;
};

class ImpostoContido : public ::testing::TestWithParam<CasoImpostoContido> {};

TEST_P(ImpostoContido, ValorDentroDaBase)
{
    const auto& c = GetParam();
    FonteFixa fonte;
    fonte.impostoContido = true;
    fonte.moedaNacional = c.moedaNacional;
    Item item;
    // A given base is kept as the starting price, from which the contained tax is then taken out.
    item.BaseCalculo = 1234.56;
    item.Aliquota = c.aliquota;
    item.PercentualDiferimento = c.diferimento;
    item.Calcula(fonte);
    EXPECT_DOUBLE_EQ(item.BaseCalculo, c.base);
    EXPECT_DOUBLE_EQ(item.ValorICMS, c.valor);
}

// In the last row the base loses the full tax, 1235 - 112 = 1123, and only then is the value
// halved to 56. Deferring first would leave a base of 1179.
INSTANTIATE_TEST_SUITE_P(
    Pais5860, ImpostoContido,
    ::testing::Values(
        // National currency: whole units. 1 235 / 11 = 112.27 -> 112; base 1 123.
        CasoImpostoContido{true, 10, 0, 1123, 112},
        // Other currency: cents. 1 234.56 / 11 = 112.2327 -> 112.23.
        CasoImpostoContido{false, 10, 0, 1122.33, 112.23},
        // Rate 0: no tax, the base only rounded.
        CasoImpostoContido{true, 0, 0, 1235, 0},
        // Deferral applies to the value after the base is reduced.
        CasoImpostoContido{true, 10, 50, 1123, 56}));

}  // namespace
