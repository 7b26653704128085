// Totals of the header and the recalculation of the items when the products
// total, the discount or the accessory expenses change.
#include "tests/invoice_entry/ItensNotaFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/invoice_entry/RecalculoNotaEntrada.h"
#include "src/invoice_entry/TotaisNotaEntrada.h"

using namespace teste_nota_entrada;
using namespace korva::nota_entrada;
using platform::Decimal;
using platform::ui::mrNo;
using platform::ui::mrYes;
using platform::ui::testing::ScriptedDialogs;

TEST(ValorTotalNota, SomaOsValoresDoCabecalhoSemArredondar)
{
    // The seven values of v are filled by position, so reordering the members of ValoresNota would
    // silently change what each row below tests.
    struct Caso {
        ValoresNota v;
        const char* total;
    };
    // The first row works out as 100.00 - 10.00 + 5.00 + 2.00 + 3.00 + 4.00 + 6.00 = 110.00, so
    // the second value is subtracted and the others are added. On its own it gives -50: the total
    // is not held at zero. The 100.005 row keeps its third decimal.
    const Caso casos[] = {
        {{Dec("100.00"), Dec("10.00"), Dec("5.00"), Dec("2.00"), Dec("3.00"), Dec("4.00"), Dec("6.00")}, "110.00"},
        {{Dec("100.005"), {}, {}, {}, {}, {}, {}}, "100.005"},
        {{Dec("0.1"), {}, Dec("0.2"), {}, {}, {}, {}}, "0.3"},
        {{{}, Dec("50"), {}, {}, {}, {}, {}}, "-50"},
        {{{}, {}, {}, {}, {}, {}, Dec("1500.50")}, "1500.50"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(CalculaValorTotal(c.v), Dec(c.total));
    }
}

TEST_F(ItensNotaFixture, ValorTotalLeNulosComoZeroEDeixaOImpostoDeImportacaoFora)
{
    // 200.10 + 12.5 = 212.60, with the NULL discount and IPI counted as zero. The 999 is large
    // enough to show at once if the import tax were ever added.
    GravaNota(10, "total_produtos, descontos, frete, valor_ipi, valor_imposto_importacao",
              "200.10, NULL, 12.5, NULL, 999");
    auto cabecalho = Cabecalho(10);
    AplicaValorTotal(*cabecalho, false);
    EXPECT_EQ(cabecalho->FieldByName("VALOR_TOTAL")->AsDecimal(), Dec("212.60"));

    // An import invoice under CAT 108 keeps its typed total.
    GravaNota(11, "total_produtos", "300");
    // The expected 100 is what the row already held, since this test writes 300 to the products
    // total and never sets the invoice total. A recalculated total would be 300.
    auto importacao = Cabecalho(11);
    AplicaValorTotal(*importacao, true);
    EXPECT_EQ(importacao->FieldByName("VALOR_TOTAL")->AsDecimal(), Dec("100"));
}

TEST_F(ItensNotaFixture, SomasDosItensVaoAoCabecalho)
{
    GravaNota(10);
    GravaItem(10, 1, "50", "valor_icms_st = 1.10, valor_frete = 2, valor_imposto_importacao = 3.33");
    // The NULL freight must not spoil the sum: 2 + NULL gives 2 in the header. The other columns
    // add up to 1.10 + 0.90 = 2 and 3.33 + 1 = 4.33.
    GravaItem(10, 2, "50", "valor_icms_st = 0.90, valor_frete = NULL, valor_imposto_importacao = 1");
    auto cabecalho = Cabecalho(10);
    AplicaSomasItens(*cabecalho, SomaItens(10));
    EXPECT_EQ(cabecalho->FieldByName("SUBSTITUICAO_ICMS")->AsDecimal(), Dec("2"));
    EXPECT_EQ(cabecalho->FieldByName("FRETE")->AsDecimal(), Dec("2"));
    EXPECT_EQ(cabecalho->FieldByName("VALOR_IMPOSTO_IMPORTACAO")->AsDecimal(), Dec("4.33"));
}

// Holds one open header together with the recalculation state that belongs to it. Recalcula works
// from the difference between recalculo_.antigos and recalculo_.novos, so a test changes novos
// after TresItens and then calls it.
class RecalculoTest : public ItensNotaFixture {
protected:
    // Three items of 100.00, 100.00 and 100.01 on an invoice of 300.01.
    void TresItens(const QString& extrasTerceiro = {})
    {
        GravaNota(20, "total_produtos", "300.01");
        GravaItem(20, 1, "100.00");
        GravaItem(20, 2, "100.00");
        GravaItem(20, 3, "100.01", extrasTerceiro);
        // Inicia takes its starting values from the open header, so the invoice row has to be
        // written before the header is opened.
        cabecalho_ = Cabecalho(20);
        recalculo_.Inicia(*cabecalho_);
    }

    // Changes the discount in both places, as a user's edit would: the header field, which a
    // refusal has to restore, and novos, which Recalcula compares with antigos. The header is left
    // in edit mode, not posted.
    void MudaDesconto(const char* valor)
    {
        cabecalho_->Edit();
        cabecalho_->FieldByName("DESCONTOS")->SetAsDecimal(Dec(valor));
        recalculo_.novos.descontos = Dec(valor);
    }

    std::unique_ptr<platform::db::Query> cabecalho_;
    RecalculoNotaEntrada recalculo_;
    AcoesRecalculo acoes_;
};

TEST_F(RecalculoTest, DescontoRateadoComORestoNoMaiorItemEImpostosRefeitos)
{
    TresItens();
    MudaDesconto("10.00");
    bool reaberto = false;
    acoes_.AposRecalcular = [&] { reaberto = true; };
    EXPECT_TRUE(recalculo_.Recalcula(*cabecalho_, acoes_));
    EXPECT_TRUE(reaberto);
    // Each share rounds to 3.33 (100.01 * 10.00 / 300.01 = 3.3336), which adds up to 9.99. The
    // missing 0.01 goes to the third item, the largest, giving 3.34.
    EXPECT_EQ(ColunaItens(20, "desconto_nota"), (QStringList{"3.33", "3.33", "3.34"}));
    // ICMS at 12 % on the goods less the share as apportioned (before the remainder).
    EXPECT_EQ(ColunaItens(20, "base_calculo_icms"), (QStringList{"96.67", "96.67", "96.68"}));
    EXPECT_EQ(ColunaItens(20, "valor_icms_nfe"), (QStringList{"11.60", "11.60", "11.60"}));
    // Unit costs follow the discount: the material's items less their share.
    EXPECT_EQ(ColunaItens(20, "round(valor_unitario, 2)"), (QStringList{"290.01", "290.01", "290.01"}));
    // After a success the new values become the old ones, so a later call measures its changes
    // from a discount of 10.00.
    EXPECT_EQ(recalculo_.antigos.descontos, Dec("10.00"));
    // The tax line sums the item bases, 96.67 + 96.67 + 96.68 = 290.02, and so differs by 0.01
    // from the net goods of 290.01. The tax is 3 * 11.60 = 34.80.
    EXPECT_EQ(Valor("SELECT string_agg(codigo_tipo_imposto || '/' || codigo_tipo_tributacao || ':' || base_calculo || "
                    "'=' || imposto_creditado, ' ') FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 20"),
              "1/1:290.02=34.80");
}

TEST_F(RecalculoTest, DespesasSemValorDeProdutosSaoRecusadas)
{
    // The item below is worth 10 while the header says 0, so the refusal depends on the header's
    // products value and not on the sum of the items.
    GravaNota(21, "total_produtos, valor_servico", "0, 0");
    GravaItem(21, 1, "10");
    auto cabecalho = Cabecalho(21);
    RecalculoNotaEntrada recalculo;
    recalculo.Inicia(*cabecalho);
    recalculo.novos.despesasAcessorias = Dec("5");
    bool focou = false;
    AcoesRecalculo acoes;
    acoes.FocaValorProdutos = [&] { focou = true; };
    ScriptedDialogs dialogos;
    EXPECT_THROW(recalculo.Recalcula(*cabecalho, acoes), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(),
              QStringList{"Para informar despesas acessórias o campo Valor Produtos deve ser maior que zero!"});
    EXPECT_TRUE(focou);
    // The refusal comes before any item is written: the column is still null.
    EXPECT_EQ(ColunaItens(21, "despesas_acessorias"), QStringList{"null"});
}

TEST_F(RecalculoTest, SoOTotalDeProdutosSemDescontoNemDespesasNaoRecalcula)
{
    TresItens();
    // With no discount and no expenses there is nothing to apportion, so a changed products total
    // alone returns false and leaves the items untouched.
    recalculo_.novos.totalProdutos = Dec("400");
    EXPECT_FALSE(recalculo_.Recalcula(*cabecalho_, acoes_));
    EXPECT_EQ(ColunaItens(20, "desconto_nota"), (QStringList{"null", "null", "null"}));
}

// In the name, "Nao" is the answer given to the dialog: answering No puts the header back to its
// old values.
TEST_F(RecalculoTest, TributacaoManualPerguntaENaoRestauraOCabecalho)
{
    TresItens("tributacao_alterada_manual = 1, liberado_valor_icms_nfe = 1");
    cabecalho_->Edit();
    cabecalho_->FieldByName("TOTAL_PRODUTOS")->SetAsDecimal(Dec("500"));
    cabecalho_->FieldByName("DESPESAS_ACESSORIAS")->SetAsDecimal(Dec("7"));
    recalculo_.novos.totalProdutos = Dec("500");
    recalculo_.novos.despesasAcessorias = Dec("7");
    MudaDesconto("10");
    {
        // The block ends the first script before a second one is created for the Yes answer.
        ScriptedDialogs dialogos;
        dialogos->Answer(mrNo);
        EXPECT_FALSE(recalculo_.Recalcula(*cabecalho_, acoes_));
        // ASSERT, not EXPECT, because the next line indexes the list.
        ASSERT_EQ(dialogos->Texts().size(), 1);
        EXPECT_TRUE(dialogos->Texts()[0].startsWith("Existem tributações que foram alteradas manualmente"));
    }
    // All three edited fields return to the values seen by Inicia (500 to 300.01, 10 to 0, 7 to
    // 0), and novos follows. Otherwise the refused change would still be pending at the next call.
    EXPECT_EQ(cabecalho_->FieldByName("TOTAL_PRODUTOS")->AsDecimal(), Dec("300.01"));
    EXPECT_TRUE(cabecalho_->FieldByName("DESCONTOS")->AsDecimal().IsZero());
    EXPECT_TRUE(cabecalho_->FieldByName("DESPESAS_ACESSORIAS")->AsDecimal().IsZero());
    EXPECT_EQ(recalculo_.novos, recalculo_.antigos);
    EXPECT_EQ(ColunaItens(20, "tributacao_alterada_manual"), (QStringList{"0", "0", "1"}));

    // Yes: the manual marks and released values are cleared on every item.
    MudaDesconto("10");
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    EXPECT_TRUE(recalculo_.Recalcula(*cabecalho_, acoes_));
    EXPECT_EQ(ColunaItens(20, "tributacao_alterada_manual"), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(ColunaItens(20, "liberado_valor_icms_nfe"), (QStringList{"0", "0", "0"}));
}

TEST_F(RecalculoTest, FalhaNoTerceiroItemDeixaTodosComoEstavam)
{
    TresItens();
    // The trigger fires on UPDATE alone and fails for item 3, so the failure comes from the
    // database in the middle of the recalculation.
    Executa(R"SQL(
CREATE FUNCTION korva_mat.teste_falha_item() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF NEW.sequencial_item_entrada = 3 THEN RAISE EXCEPTION 'falha no item 3'; END IF;
    RETURN NEW;
END $$;
CREATE TRIGGER teste_falha_item BEFORE UPDATE ON korva_mat.item_entrada
    FOR EACH ROW EXECUTE FUNCTION korva_mat.teste_falha_item();
)SQL");
    MudaDesconto("10.00");
    EXPECT_ANY_THROW(recalculo_.Recalcula(*cabecalho_, acoes_));
    Executa("DROP TRIGGER teste_falha_item ON korva_mat.item_entrada");
    // Nulls on all three items show that the item updates stand or fall together.
    EXPECT_EQ(ColunaItens(20, "desconto_nota"), (QStringList{"null", "null", "null"}));
    EXPECT_EQ(ColunaItens(20, "base_calculo_icms"), (QStringList{"null", "null", "null"}));
    // antigos must not advance on a failure, or a retry would see no change in the discount.
    EXPECT_TRUE(recalculo_.antigos.descontos.IsZero());
}

TEST_F(RecalculoTest, RateioDoItemDoRestoIncluiOSTRetido)
{
    // Item 3 (another material) has its own split, which ends the walk at its
    // total less its discount, without its retained ST: the correction of the
    // remainder item must add the ST.
    TresItens("codigo_material = 10, valor_icms_st_retido = 5");
    Executa("INSERT INTO korva_mat.objeto_custo_item_entrada VALUES "
            "(1, 20, 10, 1, 7, NULL, 50), (2, 20, 10, 1, 8, NULL, 50)");
    MudaDesconto("10.00");
    EXPECT_TRUE(recalculo_.Recalcula(*cabecalho_, acoes_));
    // The two parts add up to 101.67 = 100.01 - 3.34 + 5.00, the item's value less its final
    // discount plus the retained ST. Without the ST they would add up to 96.67. The second part
    // absorbs the difference instead of both sharing it.
    EXPECT_EQ(Valor("SELECT string_agg(valor::text, ' ' ORDER BY id_objeto_custo_item_entrada) "
                    "FROM korva_mat.objeto_custo_item_entrada"),
              "48.33 53.34");
}
