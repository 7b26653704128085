// An item saved from the item form while the save fails half way: the
// window shows what is stored, and the retry writes the item once.
#include "tests/invoice_entry/ItensNotaFixture.h"

#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Novo.h"
#include "src/invoice_entry/U_Nota_Entrada_Novo.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "tests/support/FalhaInjetada.h"

#include <QToolButton>

#include <memory>

using namespace teste_nota_entrada;
using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Each test starts from invoice 70 with two items: item 1 of 100 with freight 2, and item 2 of 50
// with no freight given. The numbers checked later build on these, so changing a value here moves
// the expected freights, counts and unit values in the tests.
class GravacaoItemFalhaTest : public ItensNotaFixture {
protected:
    void SetUp() override
    {
        ItensNotaFixture::SetUp();
        Executa("INSERT INTO korva.permissao_usuario_empresa VALUES ('postgres', 1)");
        Executa("UPDATE korva_mat.categoria_nota_entrada SET estoque = 1, livro_fiscal = 1 "
                "WHERE sequencial_categoria_entrada = 1");
        // 150 is the sum of the two items below, 100 + 50, and the header freight set after them
        // equals the 2 of item 1, so the invoice starts out consistent.
        GravaNota(70, "total_produtos", "150");
        GravaItem(70, 1, "100", "valor_frete = 2");
        GravaItem(70, 2, "50");
        Executa("UPDATE korva_mat.nota_entrada SET frete = 2 WHERE sequencial_nota_entrada = 70");
    }

    void TearDown() override
    {
        // The window goes before the base fixture is torn down. A test that never opened it leaves
        // a null pointer, which delete accepts.
        delete lista_;
        ItensNotaFixture::TearDown();
    }

    // Opens invoice 70 and, in it, the item form on a new item (or on item 1).
    void NoFormulario(ScriptedDialogs& dialogos, const char* botao,
                      const std::function<void(TF_Nota_Entrada_Detalhe_Novo&, TF_Nota_Entrada_Detalhe_Item_Novo&)>& corpo)
    {
        // Overwrites the pointer without freeing an earlier window, so a test that calls this more
        // than once must delete the old one first.
        lista_ = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
        lista_->Show();
        lista_->DataInicialEd->setText("01/01/2026");
        lista_->btnLocalizaClick();
        // A failed ASSERT in a helper returns from the helper only. The calling test goes on, with
        // its body never run.
        ASSERT_TRUE(lista_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 70));
        // Both answers are set up before the click that opens their form, from the outside in: the
        // invoice window's answer registers the item form's answer and then presses the button.
        // The body therefore runs with both forms open, and what it captures by reference is still
        // alive.
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
            dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Item_Novo>([&](TF_Nota_Entrada_Detalhe_Item_Novo& item) {
                corpo(d, item);
                return mrNone;
            });
            d.Controle<QToolButton>(botao)->click();
            return mrCancel;
        });
        lista_->B_AlteraClick();
    }

    // Turns the outcome of a save into text: the exception's message, or an empty string when
    // nothing was thrown. It does not tell whether the form closed, so callers check
    // IsShowingModal as well.
    static QString Tenta(TF_Nota_Entrada_Detalhe_Item_Novo& item)
    {
        try {
            item.B_GravaClick();
        } catch (const std::exception& erro) {
            return QString::fromUtf8(erro.what());
        }
        return {};
    }

    // Reads the database and not the form's datasets, so a test can compare what is shown with
    // what is stored. Results are compared as text, scale included: a freight of 2 reads "2.00".
    QString Gravado(const char* sql) { return Valor(QString::fromLatin1(sql)); }

    TF_Nota_Entrada_Novo* lista_ = nullptr;
};

// The tax lines of the changed item fail: nothing stored, the header shown
// is the stored one and the item stays in the form; the retry stores the
// freight once.
TEST_F(GravacaoItemFalhaTest, LinhasDeImpostoQueFalhamEORetornoGravaUmaVez)
{
    ScriptedDialogs dialogos;
    NoFormulario(dialogos, "b_modifica_item", [&](TF_Nota_Entrada_Detalhe_Novo& d, TF_Nota_Entrada_Detalhe_Item_Novo& item) {
        // Held by pointer so that the failure can be ended in the middle of the body, with the
        // form still open.
        auto falha = std::make_unique<korva::test::FalhaInjetada>(Data_Base(), QStringLiteral("korva_mat.tributacao_entrada"),
                                                                  korva::test::NaEnesimaLinha(2));
        item.MainTable->FieldByName("VALOR_FRETE")->SetAsString(QStringLiteral("5"));
        // Matching the injected message proves that the save stopped at this failure and not for
        // some other reason.
        EXPECT_TRUE(Tenta(item).contains(falha->Mensagem()));
        EXPECT_TRUE(item.IsShowingModal());
        EXPECT_EQ(item.MainTable->FieldByName("VALOR_FRETE")->AsString(), QStringLiteral("5"));
        // The form keeps the typed 5 while the header must still show 2: the unsaved change of +3
        // may not leak into the invoice window.
        EXPECT_EQ(d.CabecalhoNota().FieldByName("FRETE")->AsDecimal(), platform::Decimal(2));
        EXPECT_EQ(Gravado("SELECT frete FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 70"), "2.00");
        EXPECT_EQ(Gravado("SELECT valor_frete FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 1"), "2.00");

        falha.reset();
        item.B_GravaClick();
        EXPECT_FALSE(item.IsShowingModal());
        // Item 1 carries all the freight, so the header goes from 2 to 5. Adding the difference of
        // 3 for both attempts would give 8.
        EXPECT_EQ(d.CabecalhoNota().FieldByName("FRETE")->AsDecimal(), platform::Decimal(5));
    });
    // Still 2 items: the retry changes item 1 and adds no row.
    EXPECT_EQ(Gravado("SELECT count(*) FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 70"), "2");
    EXPECT_EQ(Gravado("SELECT frete FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 70"), "5.00");
}

// A new item (goods 20, freight 3) whose save fails at each of its writes: nothing of it is stored, the header shown is the stored
// one and the item stays in the form as typed; the retry stores it once, so
// the invoice has 3 items and the new freight counted once.
TEST_F(GravacaoItemFalhaTest, NovoItemQueFalhaEORetornoGravaUmaVez)
{
    using korva::test::FalhaInjetada;
    // Each row says where the save breaks: the table, an SQL condition on the row operation (TG_OP
    // is PostgreSQL's trigger variable) and the moment. The last row fails only at commit, when
    // the save's statements have already run.
    const struct {
        const char* nome;
        const char* tabela;
        QString condicao;
        FalhaInjetada::Momento momento;
    } casos[] = {
        {"tax lines", "korva_mat.tributacao_entrada", korva::test::NaEnesimaLinha(2), FalhaInjetada::Momento::NaEscrita},
        {"the item itself", "korva_mat.item_entrada", QStringLiteral("TG_OP = 'INSERT'"), FalhaInjetada::Momento::NaEscrita},
        {"header totals", "korva_mat.nota_entrada", QStringLiteral("TG_OP = 'UPDATE'"), FalhaInjetada::Momento::NaEscrita},
        {"at commit", "korva_mat.tributacao_entrada", QStringLiteral("TG_OP = 'INSERT'"), FalhaInjetada::Momento::NoCommit},
    };
    // The CFOP a new item takes from the last one has its credit base and kind.
    Executa("INSERT INTO korva_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES (9903, 'Crédito de teste');"
            "INSERT INTO korva_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES (9904, 'Base de teste');"
            "INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito) VALUES (1101, 9903);"
            "INSERT INTO korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito) VALUES (1101, 9904)");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Removes the item stored by the previous case, and the next statement takes the freight
        // back from 5 to 2, so each case starts with the same two items.
        Executa("DELETE FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 70 AND sequencial_item_entrada > 2");
        Executa("UPDATE korva_mat.nota_entrada SET frete = 2 WHERE sequencial_nota_entrada = 70");
        delete lista_;
        // Cleared at once, so that TearDown cannot delete the same window again if opening the
        // next one throws.
        lista_ = nullptr;
        ScriptedDialogs dialogos;
        // Carries the row count out of the modal body. It stays 0, and the check for 3 fails, if
        // the body never ran.
        int itensNaGrade = 0;
        NoFormulario(dialogos, "b_add_item", [&](TF_Nota_Entrada_Detalhe_Novo& d, TF_Nota_Entrada_Detalhe_Item_Novo& item) {
            // Created only after the reset statements and the opening of the forms, so that the
            // failure meets the save and not the preparation.
            auto falha = std::make_unique<FalhaInjetada>(Data_Base(), QString::fromLatin1(caso.tabela), caso.condicao,
                                                         caso.momento);
            // The first entry names std::pair and the other braces take its type. The values agree
            // with each other: 10 units at 2 make goods of 20.
            for (auto [campo, valor] : {std::pair{"CODIGO_MATERIAL", "9"}, {"CODIGO_ALMOXARIFADO", "1"},
                                        {"QUANTIDADE_UND", "10"}, {"QUANTIDADE_CONVERSAO", "10"},
                                        {"VALOR_UNITARIO_ITEM", "2"}, {"VALOR_MERCADORIA", "20"}, {"VALOR_FRETE", "3"}})
                item.MainTable->FieldByName(campo)->SetAsString(QString::fromLatin1(valor));
            EXPECT_TRUE(Tenta(item).contains(falha->Mensagem()));
            EXPECT_TRUE(item.IsShowingModal());
            EXPECT_EQ(item.MainTable->FieldByName("VALOR_FRETE")->AsString(), QStringLiteral("3"));
            EXPECT_EQ(item.MainTable->FieldByName("CODIGO_MATERIAL")->AsInteger(), 9);
            EXPECT_EQ(d.CabecalhoNota().FieldByName("FRETE")->AsDecimal(), platform::Decimal(2));
            // The total has no fixed expected number; it is compared with the stored one. The
            // coalesce gives Parse a number even when the column is null.
            EXPECT_EQ(d.CabecalhoNota().FieldByName("VALOR_TOTAL")->AsDecimal(),
                      platform::Decimal::Parse(Gravado("SELECT coalesce(valor_total, 0) FROM korva_mat.nota_entrada "
                                                       "WHERE sequencial_nota_entrada = 70")));
            EXPECT_EQ(Gravado("SELECT count(*) FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 70"), "2");
            EXPECT_EQ(Gravado("SELECT frete FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 70"), "2.00");

            falha.reset();
            // Comparing with an empty string, instead of calling the save directly, prints the
            // error message if the retry fails.
            EXPECT_EQ(Tenta(item), QString());
            EXPECT_FALSE(item.IsShowingModal());
            EXPECT_EQ(d.CabecalhoNota().FieldByName("FRETE")->AsDecimal(), platform::Decimal(5));
            itensNaGrade = d.ItensImpostos->Q_Item_Entrada.RecordCount();
        });
        EXPECT_EQ(itensNaGrade, 3);
        EXPECT_EQ(Gravado("SELECT count(*) FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 70"), "3");
        // With the count of 3 above, exactly one row with freight 3 and goods 20 means the new
        // item was stored once and with its typed values.
        EXPECT_EQ(Gravado("SELECT count(*) FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 70 "
                          "AND valor_frete = 3 AND valor_mercadoria = 20"),
                  "1");
        // 2 from item 1 plus 3 from the new item; a freight counted on both attempts would give 8.
        EXPECT_EQ(Gravado("SELECT frete FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 70"), "5.00");
    }
}

// A 20-digit unit value is refused; corrected, the same item saves, and a
// later item of the window saves too.
TEST_F(GravacaoItemFalhaTest, ValorRecusadoNaoTravaAsGravacoesSeguintes)
{
    // Opened by hand because this test needs two item forms, one after the other, within the same
    // invoice window, while NoFormulario opens one.
    lista_ = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
    lista_->Show();
    lista_->DataInicialEd->setText("01/01/2026");
    lista_->btnLocalizaClick();
    ASSERT_TRUE(lista_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 70));
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto& itens = d.ItensImpostos->Q_Item_Entrada;
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Item_Novo>([&](TF_Nota_Entrada_Detalhe_Item_Novo& item) {
            item.MainTable->FieldByName("DETALHES")->SetAsString(QStringLiteral("primeira"));
            item.MainTable->FieldByName("VALOR_UNITARIO_ITEM")->SetAsString(QStringLiteral("12345678901234567890"));
            // Only the save runs inside Tenta, so the refusal has to come from there and not from
            // assigning the text to the field.
            EXPECT_FALSE(Tenta(item).isEmpty());
            EXPECT_TRUE(item.IsShowingModal());
            item.MainTable->FieldByName("VALOR_UNITARIO_ITEM")->SetAsString(QStringLiteral("100"));
            item.B_GravaClick();
            EXPECT_FALSE(item.IsShowingModal());
            return mrNone;
        });
        d.Controle<QToolButton>("b_modifica_item")->click();

        // The button edits the current row, so the dataset is moved to item 2 first; the form's
        // own key is then checked.
        EXPECT_TRUE(itens.Locate("SEQUENCIAL_ITEM_ENTRADA", 2));
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Item_Novo>([&](TF_Nota_Entrada_Detalhe_Item_Novo& item) {
            EXPECT_EQ(item.MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->AsInteger(), 2);
            item.MainTable->FieldByName("DETALHES")->SetAsString(QStringLiteral("segunda"));
            // Trouble left behind by the refused save would surface here, in a different form of
            // the same window.
            EXPECT_EQ(Tenta(item), QString());
            return mrNone;
        });
        d.Controle<QToolButton>("b_modifica_item")->click();
        return mrCancel;
    });
    // Everything scripted above runs inside this call, which must return before the stored values
    // are read.
    lista_->B_AlteraClick();
    EXPECT_EQ(Gravado("SELECT string_agg(detalhes || ' ' || valor_unitario_item, ', ' ORDER BY sequencial_item_entrada) "
                      "FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 70"),
              "primeira 100.0000000, segunda 50.0000000");
}

}  // namespace
