// Values of an item: goods value, unit value, item total, the cost one row
// adds to stock and the average unit cost over the complement chain.
#include "src/invoice_items/ValoresItem.h"
#include "src/records/invoice/CustoMedioItemEntrada.h"

#include "platform/ui/testing/ScriptedDialogs.h"
#include "tests/invoice_items/ItemFixture.h"

using namespace korva::itens_entrada;
using namespace korva::registros;
using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Compared in full with the dialog text, so a change of wording in the routine must be made here
// too.
const QString kAvisoDesconto = QStringLiteral("O Valor do Desconto não pode ser maior que o Total de Produtos/Serviços.");

// Fixture for the value routines. Valores builds the row from constants in the query, so these
// tests need no stored item; the routines then change the row in linha_ and Dec reads the result.
class ValoresTest : public ItemFixture {
protected:
    platform::db::Query& Valores(const char* qtde, const char* unitario, const char* percentual, const char* desconto,
                                 const char* mercadoria)
    {
        // The casts give each column its numeric type, as the figures arrive as text. IPI 7.00 and
        // ST 3.00 are fixed, and the item total test counts on them.
        return Linha(QStringLiteral("%1::numeric(15,4) quantidade_conversao, %2::numeric(20,7) valor_unitario_item, "
                                    "%3::numeric(15,2) percentual_desconto_item, %4::numeric(15,2) valor_desconto_item, "
                                    "%5::numeric(15,2) valor_mercadoria, 7.00::numeric(15,2) valor_ipi, "
                                    "3.00::numeric(15,2) valor_icms_st, 0::numeric(15,2) valor_total")
                         .arg(QLatin1String(qtde), QLatin1String(unitario), QLatin1String(percentual),
                              QLatin1String(desconto), QLatin1String(mercadoria)));
    }
    Decimal Dec(const char* campo) { return Campo(campo)->AsDecimal(); }
};

struct CasoMercadoria {
    const char* caso;
    const char *qtde, *unitario, *percentual, *desconto;
    const char* mercadoria;  // expected (starts at 5.00)
    // Discount column after the call: a refusal sets it to 0, the accepted cases leave it as it
    // was.
    const char* descontoDepois;
    // A refusal means that the routine returns false and shows the discount warning.
    bool recusado;
    friend void PrintTo(const CasoMercadoria& c, std::ostream* os) { *os << c.caso; }
};

class MercadoriaTest : public ValoresTest, public ::testing::WithParamInterface<CasoMercadoria> {};

TEST_P(MercadoriaTest, GoodsValueFromQuantityUnitValueAndDiscount)
{
    const auto& c = GetParam();
    Valores(c.qtde, c.unitario, c.percentual, c.desconto, "5.00");
    // Has to exist before the call, because the messages shown during the call are read from it
    // afterwards.
    ScriptedDialogs dialogs;
    EXPECT_EQ(Valor_Total_Item(*linha_), !c.recusado);
    // An accepted case expects an empty list, so a needless message fails the test as well.
    EXPECT_EQ(dialogs->Texts(), c.recusado ? QStringList{kAvisoDesconto} : QStringList{});
    EXPECT_EQ(Dec("VALOR_MERCADORIA"), D(c.mercadoria));
    EXPECT_EQ(Dec("VALOR_DESCONTO_ITEM"), D(c.descontoDepois));
}

// 3 x 3.335 = 10.005 becomes 10.01. Less 1.01 that is 9.00; less 10 % (1.001) it is 9.009, which
// is not rounded again. A discount of 11.00 exceeds 10.01, so it is refused and cleared while the
// goods value takes the gross. With quantity 0 the gross is 0 and the starting 5.00 stays.
INSTANTIATE_TEST_SUITE_P(
    Casos, MercadoriaTest,
    ::testing::Values(
        // 10.005 is rounded by the database before any discount.
        CasoMercadoria{"gross rounded half away", "3", "3.335", "0", "0", "10.01", "0", false},
        CasoMercadoria{"discount above the gross", "3", "3.335", "0", "11.00", "10.01", "0", true},
        CasoMercadoria{"value discount", "3", "3.335", "0", "1.01", "9.00", "1.01", false},
        // The percentage decides; the value stays in its column.
        CasoMercadoria{"percentage wins", "3", "3.335", "10", "2.00", "9.009", "2.00", false},
        CasoMercadoria{"no gross keeps the goods value", "0", "3.335", "0", "0", "5.00", "0", false}));

// The reverse calculation: here the goods value is an input and the unit value is the result.
struct CasoUnitario {
    const char* caso;
    const char *qtde, *unitario, *percentual, *desconto, *mercadoria;
    const char* unitarioDepois;
    bool recusado;
    friend void PrintTo(const CasoUnitario& c, std::ostream* os) { *os << c.caso; }
};

class UnitarioTest : public ValoresTest, public ::testing::WithParamInterface<CasoUnitario> {};

TEST_P(UnitarioTest, UnitValueFromGoodsValue)
{
    const auto& c = GetParam();
    Valores(c.qtde, c.unitario, c.percentual, c.desconto, c.mercadoria);
    ScriptedDialogs dialogs;
    EXPECT_EQ(Valor_Unitario_Item(*linha_), !c.recusado);
    // Only the number of messages is checked, so the wording of these refusals is not fixed by
    // this test.
    EXPECT_EQ(dialogs->Texts().size(), c.recusado ? 1 : 0);
    EXPECT_EQ(Dec("VALOR_UNITARIO_ITEM"), D(c.unitarioDepois));
}

// Value discount: (90 + 10) / 2 = 50. Percentage: 90 / 0.90 = 100, and 100 / 3 is kept to ten
// decimals. A unit value already filled in is not recalculated. A 100 % discount or a quantity of
// 0 would make the divisor zero, so both are refused and the unit value stays 0.
INSTANTIATE_TEST_SUITE_P(
    Casos, UnitarioTest,
    ::testing::Values(CasoUnitario{"value discount added back", "2", "0", "0", "10.00", "90.00", "50", false},
                      CasoUnitario{"percentage grossed up, unrounded", "3", "0", "10", "0", "90.00", "33.3333333333",
                                   false},
                      CasoUnitario{"unit value already typed", "2", "7.5", "0", "0", "90.00", "7.5", false},
                      CasoUnitario{"no goods value", "2", "0", "0", "0", "0", "0", false},
                      CasoUnitario{"100 % discount refused", "2", "0", "100", "0", "90.00", "0", true},
                      CasoUnitario{"quantity 0 refused", "0", "0", "0", "0", "90.00", "0", true}));

TEST_F(ValoresTest, ItemTotalAddsIpiAndStButNotFreight)
{
    // Quantity and unit value multiply to 1, far from the goods value of 100.00, so the test also
    // shows that the total starts from the goods value column.
    Valores("1", "1", "0", "0", "100.00");
    Valor_Total(*linha_);
    // 100.00 + 7.00 IPI + 3.00 ST.
    EXPECT_EQ(Dec("VALOR_TOTAL"), D("110.00"));
}

struct CasoCusto {
    const char* caso;
    LinhaCusto linha;
    const char* custo;
    friend void PrintTo(const CasoCusto& c, std::ostream* os) { *os << c.caso; }
};

// Needs no database fixture: CustoLinha takes all its figures from the struct.
class CustoLinhaTest : public ::testing::TestWithParam<CasoCusto> {};

// Builds a row worth 1000.00 that is the whole of its invoice, then lets the case change it. Row
// and invoice totals are equal, so a share of an invoice amount is the full amount unless the case
// raises TotalProdutosNota.
LinhaCusto Linha1000(std::function<void(LinhaCusto&)> muda)
{
    // Fields that are not set keep the defaults of LinhaCusto. The "plain" case, with cost equal
    // to the goods value, shows that they add and credit nothing.
    LinhaCusto l;
    l.ValorMercadoria = D("1000.00");
    l.TotalProdutosNota = D("1000.00");
    muda(l);
    return l;
}

TEST_P(CustoLinhaTest, CostOfOneRow)
{
    EXPECT_EQ(CustoLinha(GetParam().linha), D(GetParam().custo));
}

// A credit lowers the cost. With 50 % reduction the ICMS base is 500, 12 % of it is 60, and 1000 -
// 60 = 940. At 100 % reduction the credit is 12 % of the full 1000, giving 880. IPI of 100 is
// added in any case and taken off again only when credited. With the ST flag set and no ST value,
// the retained 30.00 is added instead.
INSTANTIATE_TEST_SUITE_P(
    Casos, CustoLinhaTest,
    ::testing::Values(
        CasoCusto{"plain", Linha1000([](LinhaCusto&) {}), "1000.00"},
        CasoCusto{"ICMS credit on the reduced base",
                  Linha1000([](LinhaCusto& l) { l.CreditaIcms = 1; l.Icms = D("12"); l.ReducaoIcms = D("50"); }),
                  "940.00"},
        // A full reduction leaves no base: the credit is taken on the unreduced value.
        CasoCusto{"ICMS credit at 100 % reduction",
                  Linha1000([](LinhaCusto& l) { l.CreditaIcms = 1; l.Icms = D("12"); l.ReducaoIcms = D("100"); }),
                  "880.00"},
        CasoCusto{"ICMS not credited",
                  Linha1000([](LinhaCusto& l) { l.Icms = D("12"); }), "1000.00"},
        CasoCusto{"IPI added and credited back",
                  Linha1000([](LinhaCusto& l) { l.CreditaIpi = 1; l.Ipi = D("10"); l.ValorIpi = D("100.00"); }),
                  "1000.00"},
        CasoCusto{"IPI not credited", Linha1000([](LinhaCusto& l) { l.Ipi = D("10"); l.ValorIpi = D("100.00"); }),
                  "1100.00"},
        CasoCusto{"shares of discount and expenses, freight",
                  Linha1000([](LinhaCusto& l) {
                      // The row is a third of the invoice, so it carries 33.33 of the discount and
                      // 16.67 of the expenses; the freight of 12.50 is the row's own and goes in
                      // whole. 1000 - 33.33 + 16.67 + 12.50 = 995.84. The shares are rounded to
                      // cents first: unrounded, the sum would be 995.8333.
                      l.TotalProdutosNota = D("3000.00");
                      l.DescontosNota = D("100.00");
                      l.DespesasAcessoriasNota = D("50.00");
                      l.ValorFrete = D("12.50");
                  }),
                  "995.84"},
        CasoCusto{"PIS and COFINS credited",
                  Linha1000([](LinhaCusto& l) {
                      // PIS and COFINS come as amounts, not rates: 16.50 + 76.00 = 92.50 is taken
                      // off the 1000.
                      l.CreditaPis = l.CreditaCofins = 1;
                      l.ValorPis = D("16.50");
                      l.ValorCofins = D("76.00");
                  }),
                  "907.50"},
        CasoCusto{"ST added only when ticked",
                  Linha1000([](LinhaCusto& l) { l.ValorIcmsSt = D("40.00"); }), "1000.00"},
        CasoCusto{"retained ST when no ST",
                  Linha1000([](LinhaCusto& l) { l.CreditaIcmsSt = 1; l.ValorIcmsStRetido = D("30.00"); }),
                  "1030.00"},
        // The DIFAL raises the cost whether "DIF (+)" is ticked or not.
        CasoCusto{"DIFAL always added",
                  Linha1000([](LinhaCusto& l) { l.ValorDiferencialAliquota = D("60.00"); }), "1060.00"}));

// An invoice and the one complementing it, each with an item of material 5.
class CustoMedioTest : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // Invoice 7202 complements 7201 through number 100 and series '1', not through its key, so
        // these must agree with the row of 7201. Its item has value but stock quantity 0: it adds
        // cost and no units. Invoice 7203 stands outside the chain.
        Sql(QStringLiteral(R"SQL(INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, codigo_empresa,
    codigo_fornecedor, sequencial_categoria_entrada, total_produtos, descontos, despesas_acessorias, frete) VALUES
    (7201, 100, '1', 1, 50, 901, 1000.00, 0, 0, 0),
    (7202, 101, '1', 1, 50, 901, 200.00, 0, 0, 0),
    (7203, 500, '1', 1, 50, 901, 300.00, 0, 0, 0);
UPDATE korva_mat.nota_entrada SET nota_complemento = 100, serie_complemento = '1' WHERE sequencial_nota_entrada = 7202;
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, valor_mercadoria,
    quantidade_und) VALUES (72011, 7201, 5, 1000.00, 10), (72021, 7202, 5, 200.00, 0), (72031, 7203, 5, 300.00, 4)
)SQL"));
    }

    // Header data for the cost routine. Key and total are passed by the test and should repeat the
    // stored invoice; company, supplier and category are those shared by the three invoices of
    // SetUp.
    NotaCusto Nota(int sequencial, const char* total)
    {
        NotaCusto n;
        n.SequencialNotaEntrada = sequencial;
        n.CodigoEmpresa = 1;
        n.CodigoFornecedor = 50;
        n.Categoria = 901;
        n.TotalProdutos = D(total);
        return n;
    }

    // Loads a stored item into linha_, the row handed to Valor_Unitario. It has to be called again
    // for each item, since linha_ holds one row at a time.
    platform::db::Query& ItemDaNota(int sequencialItem)
    {
        return Linha(QStringLiteral("i.* FROM korva_mat.item_entrada i WHERE i.sequencial_item_entrada = %1")
                         .arg(sequencialItem));
    }
};

TEST_F(CustoMedioTest, WithoutComplementsTheRowsCostOverItsOwnStockQuantity)
{
    ItemDaNota(72031);
    const CustoMedio custo = Valor_Unitario(*linha_, Nota(7203, "300.00"));
    // 300.00 / 4 units = 75. The average is both returned and written to the row, so both places
    // are checked.
    EXPECT_EQ(custo.Depois, D("75"));
    EXPECT_EQ(Campo("VALOR_UNITARIO")->AsDecimal(), D("75"));
}

TEST_F(CustoMedioTest, BothCostsOverTheFirstInvoicesStockQuantity)
{
    // From the first invoice (walks forward to its complement) and from the complement itself.
    ItemDaNota(72011);
    // (1000.00 + 200.00) / 10 units = 120. The complement must reach the same figure although its
    // own quantity is 0, so the divisor has to come from the first invoice.
    EXPECT_EQ(Valor_Unitario(*linha_, Nota(7201, "1000.00")).Depois, D("120"));
    ItemDaNota(72021);
    EXPECT_EQ(Valor_Unitario(*linha_, Nota(7202, "200.00")).Depois, D("120"));
}

TEST_F(CustoMedioTest, ComplementLinksThatLoopEndTheWalk)
{
    // Now 100 complements 101 and 101 complements 100. A walk that simply followed the links would
    // go round without end; the 120 expected below also means that each invoice is counted once.
    Executa(QStringLiteral("UPDATE korva_mat.nota_entrada SET nota_complemento = 101, serie_complemento = '1' "
                           "WHERE sequencial_nota_entrada = 7201"));
    ItemDaNota(72011);
    EXPECT_EQ(Valor_Unitario(*linha_, Nota(7201, "1000.00")).Depois, D("120"));
}

TEST_F(CustoMedioTest, ItemNotBeingEditedIsLeftAlone)
{
    ItemDaNota(72031);
    // Takes the row out of editing, so the routine has to return without a calculation. The same
    // item gives 75 while it is being edited.
    linha_->Cancel();
    EXPECT_EQ(Valor_Unitario(*linha_, Nota(7203, "300.00")).Depois, Decimal());
}

TEST_F(CustoMedioTest, ConversionFactorOfThePurchaseUnit)
{
    Sql(QStringLiteral("INSERT INTO korva_mat.conversao_unidade_material (codigo_material, codigo_unidade_medida, fator) "
                       "VALUES (5, 'CX', 12)"));
    // One CX holds 12 stock units. KG has no row for material 5, and the factor 1 leaves a
    // quantity unchanged.
    EXPECT_EQ(FatorConversaoCompra(5, QStringLiteral("CX")), D("12"));
    EXPECT_EQ(FatorConversaoCompra(5, QStringLiteral("KG")), D("1"));
}

TEST_F(CustoMedioTest, DiscountsOfTheStoredItemsWithoutTheOneBeingEdited)
{
    Executa(QStringLiteral("UPDATE korva_mat.item_entrada SET valor_desconto_item = 5 WHERE sequencial_item_entrada = 72011"));
    // The NULL discount must count as nothing and must not turn the sum into NULL.
    Executa(QStringLiteral("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, "
                           "codigo_material, valor_desconto_item) VALUES (72012, 7201, 6, 2.50), (72013, 7201, 7, NULL)"));
    // Key 0 matches no item, so nothing is left out: 5 + 2.50 = 7.50. Leaving out 72011 gives
    // 2.50, and an invoice without items gives zero.
    EXPECT_EQ(SomaDescontosItens(7201, 0), D("7.50"));
    EXPECT_EQ(SomaDescontosItens(7201, 72011), D("2.50"));
    EXPECT_EQ(SomaDescontosItens(7299, 0), Decimal());
}

}  // namespace
