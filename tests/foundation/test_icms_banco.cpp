/*
 * Runs the item tax calculation and the sharing out of leftover cents against real tables. Each
 * fixture lets BancoDeTeste prepare the database, then inserts the invoices, items or
 * configuration that its tests read. The tests call the functions that take no data source, so the
 * answers come from those rows, and some tests update a row between calls to change the answer.
 */
#include "src/foundation/data/ICMSItemEntradaBanco.h"

#include "tests/foundation/BancoDeTeste.h"

#include <gtest/gtest.h>

using namespace korva;

namespace {

// An invoice (key 10) of three items of 100.00: a tenth of each shares the
// invoice discount and expenses of 10.00, 3.33 each, one cent left over.
class RateioNaNota : public BancoDeTeste {
protected:
    void SetUp() override
    {
        // The override hides the base method, so the base preparation must be called explicitly,
        // before the inserts.
        BancoDeTeste::SetUp();
        Executa("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_indice) VALUES (10, 1)");
        Executa("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, valor_total,"
                " desconto_nota, despesas_acessorias) VALUES (1, 10, 100, 3.33, 3.33), (2, 10, 100, 3.33, 3.33),"
                " (3, 10, 100, 3.33, 3.33)");
    }
};

TEST_F(RateioNaNota, SobraVaiParaOMaiorItem)
{
    // Tie on the value: the first item takes the remainder.
    double desconto = 3.33, despesas = 3.33;
    // The first two arguments are read and written in place. After invoice and item come the
    // invoice expenses and then the invoice discount, the reverse of the first pair. Shares add up
    // to 9.99 against 10.00, so this item gains 0.01.
    AjustaDescontoDespesaItem(desconto, despesas, 10, 1, 10, 10, 100);
    EXPECT_DOUBLE_EQ(desconto, 3.34);
    EXPECT_DOUBLE_EQ(despesas, 3.34);

    desconto = 3.33, despesas = 3.33;
    AjustaDescontoDespesaItem(desconto, despesas, 10, 3, 10, 10, 100);
    EXPECT_DOUBLE_EQ(desconto, 3.33);
    EXPECT_DOUBLE_EQ(despesas, 3.33);

    // One cent more in the stored row makes item 3 the largest and moves the remainder to it,
    // although the value passed below is still 100.
    Executa("UPDATE korva_mat.item_entrada SET valor_total = 100.01 WHERE sequencial_item_entrada = 3");
    AjustaDescontoDespesaItem(desconto, despesas, 10, 3, 10, 10, 100);
    EXPECT_DOUBLE_EQ(desconto, 3.34);
    EXPECT_DOUBLE_EQ(despesas, 3.34);
}

TEST_F(RateioNaNota, SoDespesasOuNadaARatear)
{
    Executa("UPDATE korva_mat.item_entrada SET desconto_nota = 0");
    double desconto = 0, despesas = 3.33;
    // Expenses 10, discount 0: each amount is adjusted independently, so the discount stays at 0.
    AjustaDescontoDespesaItem(desconto, despesas, 10, 1, 10, 0, 100);
    EXPECT_DOUBLE_EQ(despesas, 3.34);
    EXPECT_DOUBLE_EQ(desconto, 0);

    // Neither a discount nor expenses on the invoice: nothing to look at.
    desconto = 3.33, despesas = 3.33;
    AjustaDescontoDespesaItem(desconto, despesas, 10, 1, 0, 0, 100);
    EXPECT_DOUBLE_EQ(desconto, 3.33);
    EXPECT_DOUBLE_EQ(despesas, 3.33);
}

TEST_F(RateioNaNota, SemDiferencaOuSemOutrosItensNadaMuda)
{
    // The row of item 1 still holds 3.33, but the 3.34 passed in counts in its place: 3.34 + 3.33
    // + 3.33 = 10.00, and nothing is left over.
    double desconto = 3.34, despesas = 3.34;
    AjustaDescontoDespesaItem(desconto, despesas, 10, 1, 10, 10, 100);
    EXPECT_DOUBLE_EQ(desconto, 3.34);
    EXPECT_DOUBLE_EQ(despesas, 3.34);

    // Item 9 is alone on invoice 20, so the cent between 4.99 and 5 stays unassigned.
    Executa("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, valor_total)"
            " VALUES (9, 20, 50)");
    desconto = 4.99, despesas = 0;
    AjustaDescontoDespesaItem(desconto, despesas, 20, 9, 0, 5, 50);
    EXPECT_DOUBLE_EQ(desconto, 4.99);
}

TEST_F(RateioNaNota, CalculoComRateioAjustado)
{
    // The share 100 / 300 x 10 = 3.33 becomes 3.34 for both amounts. They cancel in the base, 100
    // + 3.34 - 3.34 = 100, and 10% of it is 10.
    DadosICMSItemEntrada item;
    item.Aliquota = 10;
    item.DescontoNota = 10;
    item.ValorMercadoria = 100;
    item.TotalProdutosNota = 300;
    item.DespesasAcessoriasNota = 10;
    item.TipoTributacao = 1;
    item.AjustaRateio = 1;
    item.CalculaValor = 1;
    item.SequencialNotaEntrada = 10;
    item.SequencialItemEntrada = 1;
    CalculaICMSItemEntrada(item);
    EXPECT_DOUBLE_EQ(item.DescontoItem, 3.34);
    EXPECT_DOUBLE_EQ(item.DespesasItem, 3.34);
    EXPECT_DOUBLE_EQ(item.BaseCalculo, 100);
    EXPECT_DOUBLE_EQ(item.ValorICMS, 10);
}

class ImpostoContidoNoBanco : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        // Country 5860 is the case where the price already contains the tax. Invoice 10 has the
        // index named as national currency; invoice 11 has another and invoice 12 has none.
        Executa("INSERT INTO korva.config_korva (id, codigo_pais_empresa, moeda_nacional) VALUES (1, 5860, 1)");
        Executa("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_indice) VALUES (10, 1), (11, 2),"
                " (12, NULL)");
    }

    // Base 1 234.56 given, rate 10: (base, value).
    std::pair<double, double> Calcula(double nota)
    {
        DadosICMSItemEntrada item;
        item.Aliquota = 10;
        item.BaseCalculo = 1234.56;
        item.ValorMercadoria = 1234.56;
        item.TotalProdutosNota = 1234.56;
        item.TipoTributacao = 1;
        item.CalculaValor = 1;
        item.SequencialNotaEntrada = nota;
        item.SequencialItemEntrada = 1;
        CalculaICMSItemEntrada(item);
        return {item.BaseCalculo, item.ValorICMS};
    }
};

TEST_F(ImpostoContidoNoBanco, MoedaNacionalSemCentavos)
{
    // National currency works in whole units: 1234.56 becomes 1235, the tax is 1235 x 10 / 110 =
    // 112.27, rounded to 112, and the base is 1235 - 112 = 1123.
    const auto [base, icms] = Calcula(10);
    EXPECT_DOUBLE_EQ(base, 1123);
    EXPECT_DOUBLE_EQ(icms, 112);
}

TEST_F(ImpostoContidoNoBanco, OutraMoedaComCentavos)
{
    // Another index, a null index and an invoice with no row all count as not national, so cents
    // are kept.
    for (double nota : {11.0, 12.0, 99.0}) {
        const auto [base, icms] = Calcula(nota);
        EXPECT_DOUBLE_EQ(base, 1122.33) << nota;
        EXPECT_DOUBLE_EQ(icms, 112.23) << nota;
    }
}

TEST_F(ImpostoContidoNoBanco, OutroPaisSomaOImposto)
{
    // With another country the tax is no longer taken out of the base: 1234.56 x 10% = 123.456,
    // rounded to 123.46.
    Executa("UPDATE korva.config_korva SET codigo_pais_empresa = 1058");
    const auto [base, icms] = Calcula(10);
    EXPECT_DOUBLE_EQ(base, 1234.56);
    EXPECT_DOUBLE_EQ(icms, 123.46);
}

}  // namespace
