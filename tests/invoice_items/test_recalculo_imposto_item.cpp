// The item's tax recalculation: which fields it recomputes, keeps or zeroes,
// and the PIS/COFINS credit rate.
#include "src/invoice_items/RecalculoImpostoItem.h"

#include "platform/ui/data/DBCheckBox.h"
#include "platform/ui/data/DBEdit.h"
#include "src/invoice_items/ArredondamentoItem.h"
#include "tests/invoice_items/ItemFixture.h"

#include <functional>

using namespace korva::itens_entrada;
using platform::Decimal;

namespace {

// Each test shapes the stored item with Item, adjusts nota_, controles_ or configura_, runs
// Recalcula and reads the row back through D. Item has to come before Recalcula, which works on
// the row held in linha_.
class RecalculoTest : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // Deletes run from the item up to the invoice, supplier and company, so no row is removed
        // while another still refers to it. The item has goods of 100.00 and rates of 12 (ICMS), 5
        // (IPI), 1.65 (PIS) and 7.6 (COFINS), with bases and amounts at zero so that computed
        // values stand out. Company 81 deducts ICMS for PIS but not for COFINS.
        Sql(QStringLiteral(R"SQL(DELETE FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 7001;
DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 7001;
DELETE FROM korva_mat.fornecedor WHERE codigo_fornecedor IN (811, 812);
DELETE FROM korva_fis.empresa WHERE codigo_empresa = 81;
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, liminar_excluir_icms_base_pis) VALUES
    (811, 'Com liminar', 1), (812, 'Sem liminar', NULL);
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, deduz_icms_pis, deduz_icms_cofins) VALUES (81, 'Empresa', 1, 0);
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, sequencial_categoria_entrada, situacao, total_produtos,
    descontos, despesas_acessorias, codigo_fornecedor, codigo_empresa)
    VALUES (7001, 901, 'A', 100.00, 0, 0, 812, 81);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
    codigo_natureza_operacao, codigo_situacao_tributaria, situacao_tributaria_ipi, situacao_tributaria_pis,
    valor_mercadoria, valor_total, icms, reducao_icms, base_calculo_icms, valor_icms_nfe, ipi, valor_ipi,
    base_calculo_ipi, valor_ipi_nfe, aliquota_percentual_pis, aliquota_percentual_cofins, base_calculo_pis,
    base_calculo_cofins, valor_pis_nfe, valor_cofins_nfe, valor_frete, despesas_acessorias, desconto_nota,
    valor_icms_destacado_nfe, icms_diferido, credita_icms, credita_ipi, credita_pis, credita_cofins, credita_icms_st)
    VALUES (70011, 7001, 1, 1102, '000', '00', '50', 100.00, 100.00, 12, 0, 0, 0, 5, 0, 0, 0, 1.65, 7.6, 0, 0, 0, 0,
            0, 0, 0, 0, 0, 0, 0, 0, 0, 0)
)SQL"));
        // The recalculation receives the invoice header as this struct, so it repeats the inserted
        // row by hand. A test that changes a total, supplier or status here leaves the stored
        // invoice as it was.
        nota_.Situacao = QStringLiteral("A");
        nota_.TotalProdutos = 100;
        nota_.CodigoFornecedor = 812;
        nota_.CodigoEmpresa = 81;
    }

    // The item as the detail holds it (with the ICMS code's taxation type), in edit.
    platform::db::Query& Item(const QString& mudancas = {})
    {
        // mudancas is the SET list of an UPDATE on the stored item. The changes stay in the table,
        // so a second Item call in the same test starts from the values set by the first.
        if (!mudancas.isEmpty())
            Executa(QStringLiteral("UPDATE korva_mat.item_entrada SET %1 WHERE sequencial_item_entrada = 70011").arg(mudancas));
        // The LEFT JOIN keeps the item even when its ICMS code has no matching row. The company
        // number is added as a constant because it is stored on the invoice, not on the item.
        return Linha(QStringLiteral(R"SQL(i.*, st.codigo_tipo_tributacao, 81 codigo_empresa
  FROM korva_mat.item_entrada i
  LEFT JOIN korva_fis.situacao_tributaria st ON st.codigo_situacao_tributaria = i.codigo_situacao_tributaria
 WHERE i.sequencial_item_entrada = 70011)SQL"));
    }

    void Recalcula(const AtualizacoesImposto& atualiza)
    {
        // A new object for each call, so remembered state such as sit_trib_Old does not carry over
        // from one Recalcula to the next. Controls must be placed in controles_ before this point.
        recalculo_ = std::make_unique<RecalculoImpostoItem>(*linha_, controles_);
        // Runs between construction and the calculation, so a test can set the object's public
        // members in time for verifica_situacao to see them.
        configura_(*recalculo_);
        recalculo_->verifica_situacao(nota_, Campo("CODIGO_SITUACAO_TRIBUTARIA")->AsString(),
                                      Campo("SITUACAO_TRIBUTARIA_IPI")->AsString(),
                                      Campo("SITUACAO_TRIBUTARIA_PIS")->AsString(), atualiza);
    }

    // Requests every recomputation listed here. Tests that pass {} instead check what happens
    // without any of these requests.
    static AtualizacoesImposto Tudo()
    {
        AtualizacoesImposto a;
        a.atualiza_base = a.atualiza_valor_imposto = a.atualiza_base_ipi = a.atualiza_valor_ipi = true;
        a.atualiza_base_pis_cofins = a.atualiza_base_iss = a.atualiza_valor_pis = a.atualiza_valor_cofins = true;
        a.atualiza_valor_iss = a.atualiza_valor_desoneracao = true;
        return a;
    }

    Decimal D(const char* campo) { return Campo(campo)->AsDecimal(); }

    NotaDoItem nota_;
    ControlesRecalculo controles_;
    // Does nothing by default, because calling an empty std::function would throw.
    std::function<void(RecalculoImpostoItem&)> configura_ = [](RecalculoImpostoItem&) {};
    // Kept as a member so that a test can inspect the object or call it again after Recalcula.
    // Being declared after controles_, it is destroyed first.
    std::unique_ptr<RecalculoImpostoItem> recalculo_;
};

TEST_F(RecalculoTest, ClosedInvoiceChangesNothing)
{
    // In an open invoice code 040 would zero the ICMS rate, and Tudo would recompute the bases.
    // The unchanged 12, 77, 0 and 5 therefore show that the status alone stops the work.
    Item(QStringLiteral("codigo_situacao_tributaria = '040', base_calculo_icms = 77, valor_ipi = 5"));
    nota_.Situacao = QStringLiteral("F");
    Recalcula(Tudo());
    EXPECT_EQ(D("ICMS"), Decimal(12));
    EXPECT_EQ(D("BASE_CALCULO_ICMS"), Decimal(77));
    EXPECT_EQ(D("BASE_CALCULO_IPI"), Decimal(0));
    EXPECT_EQ(D("IPI"), Decimal(5));
}

TEST_F(RecalculoTest, TaxedItemGetsItsBasesAndValues)
{
    Item();
    // With one item making up the whole invoice, both bases are 100: ICMS 12% gives 12 and IPI 5%
    // gives 5. PIS of 1.65 implies a full base of 100, so the computed ICMS of 12 is not deducted;
    // the highlighted ICMS of this item is 0.
    Recalcula(Tudo());
    EXPECT_EQ(D("BASE_CALCULO_ICMS"), Decimal(100));
    EXPECT_EQ(D("VALOR_ICMS_NFE"), Decimal(12));
    EXPECT_EQ(D("BASE_CALCULO_IPI"), Decimal(100));
    EXPECT_EQ(D("VALOR_IPI_NFE"), Decimal(5));
    EXPECT_EQ(D("VALOR_PIS_NFE"), Decimal::Parse(u"1.65"));
    EXPECT_EQ(D("VALOR_COFINS_NFE"), Decimal::Parse(u"7.6"));
}

TEST_F(RecalculoTest, CiapCreditSkipsTheIcmsAndItsShares)
{
    Item(QStringLiteral("valor_frete = 10, despesas_acessorias = 4, desconto_nota = 3, base_calculo_icms = 50"));
    nota_.CreditoCiap = 1;
    AtualizacoesImposto a;
    a.atualiza_base_ipi = true;
    Recalcula(a);
    // Goods of 100 plus freight of 10. The expenses of 4 and the discount of 3 do not enter this
    // base.
    EXPECT_EQ(D("BASE_CALCULO_IPI"), Decimal(110));
    EXPECT_EQ(D("BASE_CALCULO_ICMS"), Decimal(50));
    // The invoice has no expenses, so working out the share again would have replaced this 4 with
    // 0.
    EXPECT_EQ(D("DESPESAS_ACESSORIAS"), Decimal(4));
}

// The item's share of the invoice discount and expenses weighs its goods
// against products and services together, from the amounts the detail gives.
TEST_F(RecalculoTest, InvoiceDiscountAndExpensesShareWeighProductsAndServices)
{
    struct Caso {
        const char* nome;
        const char* mercadoria;
        const char* produtos;
        const char* servicos;
        const char* desconto;
        const char* despesas;
        const char* parteDesconto;
        const char* parteDespesas;
    };
    // The share is amount x goods / (products + services), rounded to cents. First case: 10.00 x
    // 100 / 300 = 3.33. Second: the same divisor is reached as 200 + 100, and 0.10 / 3 rounds to
    // 0.03. Third: exactly half, so 0.02 gives 0.01 and 1234.56 gives 617.28.
    const Caso casos[] = {
        {"a third of the products", "100.00", "300.00", "0", "10.00", "0", "3.33", "0"},
        {"services weigh too", "100.00", "200.00", "100.00", "10.00", "0.10", "3.33", "0.03"},
        {"half of a large invoice", "12345678.91", "24691357.82", "0", "0.02", "1234.56", "0.01", "617.28"},
        {"no discount nor expenses", "100.00", "300.00", "0", "0", "0", "0", "0"},
    };
    const auto valor = [](const char* texto) { return Decimal::Parse(QString::fromLatin1(texto)); };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The single argument fills both %1 markers, keeping the goods and the item total equal.
        Item(QStringLiteral("valor_mercadoria = %1, valor_total = %1").arg(QLatin1String(c.mercadoria)));
        // The weights come from nota_; the stored invoice still says 100.00 of products and no
        // discount.
        nota_.TotalProdutos = valor(c.produtos);
        nota_.ValorServico = valor(c.servicos);
        nota_.DescontoNota = valor(c.desconto);
        nota_.DespesasAcessorias = valor(c.despesas);
        Recalcula(Tudo());
        EXPECT_EQ(D("DESCONTO_NOTA"), valor(c.parteDesconto));
        EXPECT_EQ(D("DESPESAS_ACESSORIAS"), valor(c.parteDespesas));
    }
}

TEST_F(RecalculoTest, UntaxedIpiCarriesTheIpiValueInItsBase)
{
    // The two IPI amounts differ so that the source can be told apart: 100 + 5 = 105 uses
    // valor_ipi, while valor_ipi_nfe would have given 109. The latter is then zeroed together with
    // the rate.
    Item(QStringLiteral("situacao_tributaria_ipi = '03', valor_ipi = 5, valor_ipi_nfe = 9"));
    AtualizacoesImposto a;
    a.atualiza_base_ipi = a.atualiza_valor_ipi = true;
    Recalcula(a);
    EXPECT_EQ(D("IPI"), Decimal(0));
    EXPECT_EQ(D("BASE_CALCULO_IPI"), Decimal(105));
    EXPECT_EQ(D("VALOR_IPI_NFE"), Decimal(0));
}

TEST_F(RecalculoTest, ImportCategoryKeepsATypedIcmsBase)
{
    // The category is changed in the database because neither nota_ nor the item row is given it;
    // the recalculation has to read it from the stored invoice.
    Executa(QStringLiteral("UPDATE korva_mat.nota_entrada SET sequencial_categoria_entrada = 903 WHERE sequencial_nota_entrada = 7001"));
    Item(QStringLiteral("base_calculo_icms = 1000"));
    // Even with every update requested the base of 1000 survives, where the ordinary category
    // computes 100. A base of 0 counts as not typed and is computed, as the second half shows.
    Recalcula(Tudo());
    EXPECT_EQ(D("BASE_CALCULO_ICMS"), Decimal(1000));
    Item(QStringLiteral("base_calculo_icms = 0"));
    Recalcula(Tudo());
    EXPECT_EQ(D("BASE_CALCULO_ICMS"), Decimal(100));
}

TEST_F(RecalculoTest, UntaxedIcmsZeroesRateAndReductionButTransfer090KeepsTheTypedRate)
{
    platform::ui::DBEdit reducao;
    controles_.ReducaoIcms = &reducao;
    Item(QStringLiteral("codigo_situacao_tributaria = '040', reducao_icms = 10"));
    // No update is requested, yet the rate, the reduction and the state of the edit all follow the
    // ICMS code.
    Recalcula({});
    EXPECT_EQ(D("ICMS"), Decimal(0));
    EXPECT_EQ(D("REDUCAO_ICMS"), Decimal(0));
    EXPECT_FALSE(reducao.isEnabled());

    Item(QStringLiteral("codigo_situacao_tributaria = '090', icms = 12"));
    nota_.NotaTransferenciaIcms = 1;
    // The typed rate differs from the stored 12, so a result of 7 can come neither from the row
    // nor from the zeroing applied to code 040.
    configura_ = [](RecalculoImpostoItem& r) { r.aliq_New = 7; };
    Recalcula({});
    EXPECT_EQ(D("ICMS"), Decimal(7));
}

TEST_F(RecalculoTest, TaxedCodeWithoutReductionTypeZeroesTheReduction)
{
    // The item keeps its default code 000, which drops the reduction of 10. Code 020 below keeps
    // the same 10.
    Item(QStringLiteral("reducao_icms = 10"));
    Recalcula({});
    EXPECT_EQ(D("REDUCAO_ICMS"), Decimal(0));
    Item(QStringLiteral("codigo_situacao_tributaria = '020', reducao_icms = 10"));
    Recalcula({});
    EXPECT_EQ(D("REDUCAO_ICMS"), Decimal(10));
}

TEST_F(RecalculoTest, InjunctionTakesTheHighlightedIcmsOutOfThePisBase)
{
    nota_.CodigoFornecedor = 811;
    // PIS base: 1000 - 180 = 820. The COFINS base stays at the full 1000, as company 81 does not
    // deduct ICMS for it.
    Item(QStringLiteral("valor_mercadoria = 1000, valor_icms_destacado_nfe = 180"));
    // Kept equal to the goods, so the item remains the whole of the invoice.
    nota_.TotalProdutos = 1000;
    AtualizacoesImposto a;
    a.atualiza_base_pis_cofins = true;
    Recalcula(a);
    EXPECT_EQ(D("BASE_CALCULO_PIS"), Decimal(820));
    EXPECT_EQ(D("BASE_CALCULO_COFINS"), Decimal(1000));

    // The highlighted ICMS now exceeds the goods: 100 - 180 would be negative, and the base stops
    // at 0.
    Item(QStringLiteral("valor_mercadoria = 100, valor_icms_destacado_nfe = 180"));
    nota_.TotalProdutos = 100;
    Recalcula(a);
    EXPECT_EQ(D("BASE_CALCULO_PIS"), Decimal(0));
}

TEST_F(RecalculoTest, ItemExceptionDecidesTheDeductions)
{
    nota_.CodigoFornecedor = 811;
    // The item's own flags win over the supplier and the company. PIS would otherwise lose 180, as
    // in the injunction test, but stays at 1000. COFINS loses both the ICMS and the poverty-fund
    // amount: 1000 - 180 - 20 = 800.
    Item(QStringLiteral("valor_mercadoria = 1000, valor_icms_destacado_nfe = 180, possui_excecao_base_pis_cofins = 1, "
                        "deduz_icms_base_pis = 0, deduz_icms_base_cofins = 1, deduz_fecp_base_cofins = 1, "
                        "difal_valor_combate_pobreza = 20"));
    nota_.TotalProdutos = 1000;
    // The stored bases are 0, so these results also show that an item exception recomputes them
    // without being asked.
    Recalcula({});
    EXPECT_EQ(D("BASE_CALCULO_PIS"), Decimal(1000));
    EXPECT_EQ(D("BASE_CALCULO_COFINS"), Decimal(800));
}

TEST_F(RecalculoTest, PisCofinsOfType2AreZeroedWhateverTheFlags)
{
    // The rates 1.65 and 7.6 come from SetUp; together with the amounts 3 and 4 they must all be
    // cleared although no update is requested.
    Item(QStringLiteral("situacao_tributaria_pis = '70', valor_pis_nfe = 3, valor_cofins_nfe = 4"));
    Recalcula({});
    EXPECT_EQ(D("ALIQUOTA_PERCENTUAL_PIS"), Decimal(0));
    EXPECT_EQ(D("VALOR_PIS_NFE"), Decimal(0));
    EXPECT_EQ(D("ALIQUOTA_PERCENTUAL_COFINS"), Decimal(0));
    EXPECT_EQ(D("VALOR_COFINS_NFE"), Decimal(0));
}

TEST_F(RecalculoTest, CofinsBaseFollowsThePisBaseOnlyWithoutHighlightedIcms)
{
    Item(QStringLiteral("base_calculo_pis = 100, base_calculo_cofins = 90"));
    AtualizacoesImposto a;
    // Only the COFINS amount is requested, not the bases. The base still moves from 90 to 100 to
    // match PIS.
    a.atualiza_valor_cofins = true;
    Recalcula(a);
    EXPECT_EQ(D("BASE_CALCULO_COFINS"), Decimal(100));

    // With highlighted ICMS the two bases may rightly differ, since it can be deducted from one
    // and not the other, so 90 is kept.
    Item(QStringLiteral("base_calculo_pis = 100, base_calculo_cofins = 90, valor_icms_destacado_nfe = 12"));
    Recalcula(a);
    EXPECT_EQ(D("BASE_CALCULO_COFINS"), Decimal(90));
}

// The DIFAL edits follow the nature of operation: open for an entry from
// another state; the rates are left alone while automatic rules decide them.
TEST_F(RecalculoTest, DifalFieldsFollowTheNatureAndTheRules)
{
    // Without automatic rules the differential edit ends closed for both natures, while the two
    // rate edits open for 2102 and close for 1102. With them these three keep their earlier state.
    // The base edit and its release box follow the nature in both modes.
    const struct {
        int cfop;
        bool automatico;
        bool diferencialAntes;
        bool diferencial, internaOrigem, base;
    } casos[] = {{2102, false, true, false, true, true},
                 {1102, false, true, false, false, false},
                 {2102, true, true, true, false, true},
                 {1102, true, false, false, true, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.cfop << (c.automatico ? " automatic" : ""));
        platform::ui::DBEdit diferencial, interna, origem, base;
        platform::ui::DBCheckBox libera;
        diferencial.setEnabled(c.diferencialAntes);
        // Under the rules the rates keep the state they had.
        interna.setEnabled(c.internaOrigem && c.automatico);
        // In the automatic cases the starting state is the opposite of what the nature alone would
        // give, so an unwanted change would be seen. In the manual cases both edits start closed,
        // so 2102 has to open them.
        origem.setEnabled(c.internaOrigem && c.automatico);
        controles_.DiferencialAliquota = &diferencial;
        controles_.AliquotaIcmsInterno = &interna;
        controles_.AliquotaEstadoOrigem = &origem;
        controles_.BaseDiferencialAliquota = &base;
        controles_.LiberaBaseDiferencial = &libera;
        Item(QStringLiteral("codigo_natureza_operacao = %1").arg(c.cfop));
        // Holds a reference to the loop's c, which is valid because Recalcula calls it within the
        // same iteration.
        configura_ = [&c](RecalculoImpostoItem& r) { r.vImpostoEntradaAutomatico = c.automatico; };
        Recalcula({});
        EXPECT_EQ(diferencial.isEnabled(), c.diferencial);
        EXPECT_EQ(interna.isEnabled(), c.internaOrigem);
        EXPECT_EQ(origem.isEnabled(), c.internaOrigem);
        EXPECT_EQ(base.isEnabled(), c.base);
        EXPECT_EQ(libera.isEnabled(), c.base);
    }
    // The controls were local to the loop body and no longer exist, so the pointers to them are
    // dropped.
    controles_ = {};
}

// The deferred ICMS is typed only for a code with deferral; any other code
// zeroes it.
TEST_F(RecalculoTest, DeferredIcmsFollowsTheCodesDeferral)
{
    for (const char* cst : {"051", "000"}) {
        SCOPED_TRACE(cst);
        // Both codes start from 40, so the zero expected for 000 must come from the recalculation.
        Item(QStringLiteral("codigo_situacao_tributaria = '%1', icms_diferido = 40").arg(QLatin1String(cst)));
        platform::ui::DBEdit diferido;
        // Bound to the deferred ICMS field of the current row, as an edit on a form would be. Item
        // has already loaded that row.
        diferido.SetDataSource(&fonte_);
        diferido.SetDataField(QStringLiteral("ICMS_DIFERIDO"));
        controles_.IcmsDiferido = &diferido;
        Recalcula({});
        const bool comDiferimento = QLatin1String(cst) == QLatin1String("051");
        EXPECT_EQ(diferido.isEnabled(), comDiferimento);
        EXPECT_EQ(D("ICMS_DIFERIDO"), comDiferimento ? Decimal(40) : Decimal());
        // The edit is destroyed at the end of this iteration, so the pointer is cleared before
        // that.
        controles_.IcmsDiferido = nullptr;
    }
}

TEST_F(RecalculoTest, RetainedStFormat)
{
    Item(QStringLiteral("codigo_situacao_tributaria = '000', formato_icms_st_retido = 1, valor_icms_st = 8, "
                        "valor_icms_st_retido = 0, aliquota_icms_st = 18"));
    platform::ui::DBEdit baseRetido;
    controles_.BaseIcmsStRetido = &baseRetido;
    // Format 1 clears the ordinary ST amount and rate (8 and 18 become 0) and opens the retained
    // base for typing.
    Recalcula({});
    EXPECT_EQ(D("VALOR_ICMS_ST"), Decimal(0));
    EXPECT_EQ(D("ALIQUOTA_ICMS_ST"), Decimal(0));
    EXPECT_TRUE(baseRetido.isEnabled());

    // Only the format and the amount change; the code stays 000 in the table. Format 3 keeps the 8
    // and closes the retained base again.
    Item(QStringLiteral("formato_icms_st_retido = 3, valor_icms_st = 8"));
    Recalcula({});
    EXPECT_EQ(D("VALOR_ICMS_ST"), Decimal(8));
    EXPECT_FALSE(baseRetido.isEnabled());
}

TEST_F(RecalculoTest, SpecialRegimeRelief)
{
    nota_.PossuiRegimeEspecial = 1;
    Item(QStringLiteral("base_calculo_icms = 1000, valor_mercadoria = 1000, icms = 18, aliquota_desoneracao = 10"));
    nota_.TotalProdutos = 1000;
    AtualizacoesImposto a;
    a.atualiza_valor_desoneracao = true;
    // ICMS before relief is 1000 x 18% = 180. Relief of 10% of that is 18, leaving 162. Requesting
    // only the relief also rewrites the ICMS amount.
    Recalcula(a);
    EXPECT_EQ(D("VALOR_ICMS_NFE"), Decimal(162));
    EXPECT_EQ(D("VALOR_DESONERACAO"), Decimal(18));

    // The base and the ICMS rate remain from the first part. A zero relief rate replaces the
    // stored 5 with 0 instead of leaving it.
    Item(QStringLiteral("aliquota_desoneracao = 0, valor_desoneracao = 5"));
    Recalcula(a);
    EXPECT_EQ(D("VALOR_DESONERACAO"), Decimal(0));
}

TEST_F(RecalculoTest, CodeChangeDefaultsTheStockCostBoxesOnce)
{
    Item(QStringLiteral("situacao_tributaria_pis = '50'"));
    // Marks PIS/COFINS code 50 as entering the average cost, ahead of the expected tick in
    // CREDITA_PIS.
    Executa(QStringLiteral("UPDATE korva_fis.situacao_tributaria_pis_cofins SET incide_custo_medio = 1 "
                           "WHERE codigo_situacao_tributaria = '50'"));
    // The defaults depend on a change of ICMS code, so the old and new codes are set to different
    // values.
    configura_ = [](RecalculoImpostoItem& r) {
        r.sit_trib_Old = QStringLiteral("040");
        r.sit_trib_New = QStringLiteral("000");
    };
    Recalcula({});
    EXPECT_EQ(D("CREDITA_ICMS"), Decimal(1));
    EXPECT_EQ(D("CREDITA_IPI"), Decimal(1));
    EXPECT_EQ(D("CREDITA_PIS"), Decimal(1));
    EXPECT_EQ(D("CREDITA_ICMS_ST"), Decimal(0));
    // The old code takes the value of the new one, which marks the change as handled.
    EXPECT_EQ(recalculo_->sit_trib_Old, QStringLiteral("000"));

    Campo("CREDITA_ICMS")->SetAsInteger(0);
    // Calls the same object directly. Recalcula would build a new one and run configura_ again,
    // bringing back the code change and ticking the box that was just cleared.
    recalculo_->verifica_situacao(nota_, QStringLiteral("000"), QStringLiteral("00"), QStringLiteral("50"), {});
    EXPECT_EQ(D("CREDITA_ICMS"), Decimal(0));  // consumed once
}

TEST_F(RecalculoTest, AutomaticRulesLeaveTheStockCostBoxes)
{
    Item();
    // A new code is present here too, but with automatic rules on, the box keeps its stored 0.
    configura_ = [](RecalculoImpostoItem& r) {
        r.vImpostoEntradaAutomatico = true;
        r.sit_trib_New = QStringLiteral("000");
    };
    Recalcula({});
    EXPECT_EQ(D("CREDITA_ICMS"), Decimal(0));
}

// The rates are kept as SQL text because they are pasted into the INSERT, which lets a case say
// NULL.
struct CasoAliquota {
    const char* caso;
    const char* presumido;   // of the material's fiscal class
    const char* observacao;  // rate of the nature's tax type 3 row
    const char* esperado;
    friend void PrintTo(const CasoAliquota& c, std::ostream* os) { *os << c.caso; }
};

// Takes its parameter through WithParamInterface, since RecalculoTest already derives from the
// GoogleTest base.
class AliquotaPisCofinsTest : public RecalculoTest, public ::testing::WithParamInterface<CasoAliquota> {};

TEST_P(AliquotaPisCofinsTest, EffectiveCreditRate)
{
    const CasoAliquota& c = GetParam();
    // The second value appears twice: as the rate and in the WHERE clause, so a NULL rate inserts
    // no row at all. The row has no company, yet it must still be found for an item of company 81.
    // The material is deleted before the fiscal class it refers to.
    Sql(QStringLiteral(R"SQL(DELETE FROM korva_mat.observacao_imposto WHERE id_observacao_imposto = 7001;
DELETE FROM korva_mat.material WHERE codigo_material = 1;
DELETE FROM korva_fis.classificacao_fiscal WHERE id_classificacao_fiscal = 71;
INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, credito_presumido_pis_cofins)
    VALUES (71, '02013000', %1);
INSERT INTO korva_mat.material (codigo_material, nome, id_classificacao_fiscal) VALUES (1, 'Boi', 71);
INSERT INTO korva_mat.observacao_imposto (id_observacao_imposto, sequencial_natureza_operacao, codigo_tipo_imposto,
    codigo_empresa, aliquota) SELECT 7001, 1102, 3, NULL, %2 WHERE %2 IS NOT NULL
)SQL")
            .arg(QString::fromLatin1(c.presumido), QString::fromLatin1(c.observacao)));
    Item();
    // The 3 is the tax type given to the inserted row. The result is a fraction, not a percentage.
    EXPECT_EQ(BuscaAliquotaPisCofins(*linha_, 3), Decimal::Parse(QString::fromLatin1(c.esperado)));
}

// With a presumed credit of 50, 1.65% is halved: 0.0165 x (1 - 0.50) = 0.00825. A NULL credit
// leaves 0.0165 whole, and a missing row gives 0 whatever the credit.
INSTANTIATE_TEST_SUITE_P(Casos, AliquotaPisCofinsTest,
                         ::testing::Values(CasoAliquota{"presumed credit 50", "50", "1.65", "0.00825"},
                                           CasoAliquota{"no presumed credit", "NULL", "1.65", "0.0165"},
                                           CasoAliquota{"no observation row", "50", "NULL", "0"}));

TEST_F(RecalculoTest, Roundings)
{
    // Redonda rounds ties away from zero. The negative case proves it: rounding half to even would
    // turn -1.00005 into -1.0000. The values are parsed from text, so they are exact ties.
    EXPECT_EQ(Redonda(Decimal::Parse(u"2.675"), 2), Decimal::Parse(u"2.68"));
    EXPECT_EQ(Redonda(Decimal::Parse(u"-1.00005"), 4), Decimal::Parse(u"-1.0001"));
    // RedondaValores works on doubles and rounds ties to the even digit: 0.125 goes down to 0.12
    // and 0.375 goes up to 0.38. Both inputs are exact in binary, so they are true ties. The two
    // functions are therefore not interchangeable.
    EXPECT_DOUBLE_EQ(RedondaValores(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(RedondaValores(0.375, 2), 0.38);
}

}  // namespace
