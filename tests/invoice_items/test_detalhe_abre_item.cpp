// The items tab of the incoming-invoice detail opens the item form on its
// item dataset.
#include "tests/invoice_entry/ItensNotaFixture.h"

#include "platform/ui/data/DBEdit.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Novo.h"
#include "src/invoice_entry/U_Nota_Entrada_Novo.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace teste_nota_entrada;
using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

class DetalheAbreItemTest : public ItensNotaFixture {
protected:
    void SetUp() override
    {
        ItensNotaFixture::SetUp();
        Executa("INSERT INTO korva.permissao_usuario_empresa VALUES ('postgres', 1)");
        // A stock category: the item's quantities and values are typed.
        Executa("UPDATE korva_mat.categoria_nota_entrada SET estoque = 1 WHERE sequencial_categoria_entrada = 1");
        GravaNota(70, "total_produtos", "100");
        GravaItem(70, 1, "100");
    }

    void TearDown() override
    {
        delete lista_;
        ItensNotaFixture::TearDown();
    }

    TF_Nota_Entrada_Novo* lista_ = nullptr;
};

TEST_F(DetalheAbreItemTest, ModifyItemOpensTheItemFormOnTheDetailsItems)
{
    lista_ = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
    lista_->Show();
    lista_->DataInicialEd->setText("01/01/2026");
    lista_->btnLocalizaClick();
    ASSERT_TRUE(lista_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 70));

    ScriptedDialogs dialogos;
    bool abriu = false;
    dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Item_Novo>([&](TF_Nota_Entrada_Detalhe_Item_Novo& item) {
            abriu = true;
            EXPECT_EQ(item.MainTable, &d.ItensImpostos->Q_Item_Entrada);
            EXPECT_EQ(item.MainTable->State(), platform::db::DataSetState::Edit);
            EXPECT_EQ(item.MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->AsInteger(), 1);
            dialogos->Answer(mrNo);
            item.B_SairClick();
            return mrNone;
        });
        d.Controle<QToolButton>("b_modifica_item")->click();
        return mrCancel;
    });
    lista_->B_AlteraClick();
    EXPECT_TRUE(abriu);
}

TEST_F(DetalheAbreItemTest, ItemSavedFromTheFormKeepsItsFormColumns)
{
    lista_ = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
    lista_->Show();
    lista_->DataInicialEd->setText("01/01/2026");
    lista_->btnLocalizaClick();
    ASSERT_TRUE(lista_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 70));

    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Item_Novo>([&](TF_Nota_Entrada_Detalhe_Item_Novo& item) {
            item.MainTable->FieldByName("DETALHES")->SetAsString("Lote de março");
            item.MainTable->FieldByName("ALIQUOTA_DESONERACAO")->Clear();
            item.B_GravaClick();
            EXPECT_FALSE(item.IsShowingModal());
            return mrNone;
        });
        d.Controle<QToolButton>("b_modifica_item")->click();
        return mrCancel;
    });
    lista_->B_AlteraClick();
    EXPECT_EQ(Valor("SELECT detalhes || ' ' || aliquota_desoneracao FROM korva_mat.item_entrada "
                    "WHERE sequencial_item_entrada = 1"),
              "Lote de março 0.00");
}

// The save reads the detail's cost totals again first: a distribution row
// stored meanwhile shows in the financial tab's totals.
TEST_F(DetalheAbreItemTest, ItemSaveReadsTheDetailsCostTotalsAgain)
{
    lista_ = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
    lista_->Show();
    lista_->DataInicialEd->setText("01/01/2026");
    lista_->btnLocalizaClick();
    ASSERT_TRUE(lista_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 70));

    ScriptedDialogs dialogos;
    QString antes, depois;
    dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto* distribuido = d.findChild<QLabel*>(QStringLiteral("lblDistribuidoValor"));
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Item_Novo>([&](TF_Nota_Entrada_Detalhe_Item_Novo& item) {
            antes = distribuido->text();
            Executa("INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, "
                    "codigo_empenho, valor) VALUES (7001, 70, '1', 1234.5)");
            item.B_GravaClick();
            return mrNone;
        });
        d.Controle<QToolButton>("b_modifica_item")->click();
        depois = distribuido->text();
        return mrCancel;
    });
    lista_->B_AlteraClick();
    EXPECT_NE(antes, QStringLiteral("1.234,50"));
    EXPECT_EQ(depois, QStringLiteral("1.234,50"));
}

// An item discount makes the invoice's discount the items' sum: the header's
// edit is locked while any item has one and freed when the last is cleared.
TEST_F(DetalheAbreItemTest, ItemDiscountLocksTheHeaderDiscountEdit)
{
    lista_ = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
    lista_->Show();
    lista_->DataInicialEd->setText("01/01/2026");
    lista_->btnLocalizaClick();
    ASSERT_TRUE(lista_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 70));

    ScriptedDialogs dialogos;
    bool comDesconto = true;
    bool semDesconto = false;
    dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto* descontoNota = d.Controle<QWidget>("DBEdit8");
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Item_Novo>([&](TF_Nota_Entrada_Detalhe_Item_Novo& item) {
            auto desconto = [&](const char* valor) {
                item.DBEdit21->OnEnter();
                item.MainTable->FieldByName("VALOR_DESCONTO_ITEM")->SetAsString(QString::fromLatin1(valor));
                item.DBEdit21->OnExit();
            };
            item.MainTable->FieldByName("QUANTIDADE_CONVERSAO")->SetAsString(QStringLiteral("1"));
            desconto("5");
            comDesconto = descontoNota->isEnabled();
            desconto("0");
            semDesconto = descontoNota->isEnabled();
            dialogos->Answer(mrNo);
            item.B_SairClick();
            return mrNone;
        });
        d.Controle<QToolButton>("b_modifica_item")->click();
        dialogos->Answer(mrNo);  // the header's discount changed: not saved
        return mrCancel;
    });
    lista_->B_AlteraClick();
    EXPECT_FALSE(comDesconto);
    EXPECT_TRUE(semDesconto);
}

}  // namespace
