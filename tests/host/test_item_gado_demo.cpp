// A clerk's cattle purchase on the demo rows: "Boi gordo" typed key by key
// into the real item form of a new invoice of the farm in the company's
// state takes its receiving pens, its tax class and the automatic rules of
// the cattle category, and is saved.
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Novo.h"
#include "src/invoice_entry/U_Nota_Entrada_Novo.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "tests/host/LinhasDemo.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QToolButton>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Builds an open invoice with no items and gives the application the test's own connection, so the
// forms work on the rows loaded here.
class ItemGadoDemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        conexao_ = korva::test::Connect();
        // The demo rows come first, because the invoice inserted next refers to company 1 and
        // supplier 101 by their codes.
        korva::test::CarregaLinhasDemo(conexao_);
        // The invoice as its header save leaves it: open, cattle category, no item yet.
        korva::test::ExecutaNaConexao(conexao_, R"SQL(
INSERT INTO korva_mat.nota_entrada
    (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, data_emissao,
     data_entrada, total_produtos, descontos, frete, despesas_acessorias, valor_ipi, substituicao_icms, valor_servico,
     valor_total, senha, origem, conferida, situacao, sequencial_categoria_entrada, codigo_indice,
     id_modelo_documento_efd, importada, tipo_frete, tipo_documentos_relacionados, rateio_manual)
VALUES (500, 1, 101, 10300, '1', 'NFE', korva.agora()::date - 1, korva.agora()::date, 0, 0, 0, 0, 0, 0, 0,
        0, 500, 'M', 'N', 'A', 1, 1, 1, 0, 'C', 'NE', 0))SQL");
        frame::LibInit();
        // The handle must be set before the two calls below, which run through Data_Base and so on
        // conexao_.
        Data_Base().SetHandle(conexao_);
        Data_Base().Execute(QStringLiteral("CALL korva.set_nls_parameters()"));
        Data_Base().Execute(QStringLiteral("CALL pkg_korva.set_empresa(1)"));
    }

    void TearDown() override
    {
        // The form goes first, then the library's own state, and the connection they both used
        // last. When the test stopped before making the form, lista_ is null and the delete does
        // nothing.
        delete lista_;
        frame::LibExit();
        PQfinish(conexao_);
    }

    // Types into the form's edit of `campo` as a clerk does and leaves it with Tab.
    static void Digita(TF_Nota_Entrada_Detalhe_Item_Novo& item, const char* campo, const QString& texto)
    {
        // Looks for an edit bound to the field, ignoring case, that a clerk could type into:
        // visible, enabled and not read-only. If several qualify, the last one found is used.
        DBEdit* alvo = nullptr;
        for (DBEdit* edit : item.findChildren<DBEdit*>())
            if (edit->Field() && edit->Field()->FieldName().compare(QLatin1String(campo), Qt::CaseInsensitive) == 0
                && edit->isVisibleTo(&item) && edit->isEnabled() && !edit->isReadOnly())
                alvo = edit;
        // A fatal failure inside this helper leaves just the helper; the test itself goes on to
        // its next step.
        ASSERT_NE(alvo, nullptr) << "no edit takes " << campo;
        alvo->setFocus(Qt::TabFocusReason);
        // With the old text selected, the first key typed replaces it instead of adding to it.
        alvo->selectAll();
        QTest::keyClicks(alvo, texto);
        // Tab moves the focus away, and leaving the edit is what lets the form take the value in
        // and react to it.
        QTest::keyClick(alvo, Qt::Key_Tab);
        QApplication::processEvents();
    }

    QString Gravado(const char* sql) { return QString::fromStdString(korva::test::QueryValue(sql)); }

    PGconn* conexao_ = nullptr;
    TF_Nota_Entrada_Novo* lista_ = nullptr;
};

TEST_F(ItemGadoDemoTest, BoiGordoDigitadoNoFormularioDeItemGravaComCurralERegras)
{
    lista_ = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
    lista_->Show();
    lista_->btnLocalizaClick();
    // The search fills the query and Locate puts its cursor on invoice 500, the row that the edit
    // button below is meant to open.
    ASSERT_TRUE(lista_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 500));

    ScriptedDialogs dialogos;
    bool gravou = false;
    // The answers are set up before anything opens. The inner one is registered while the invoice
    // form is up, ready for the item form its button opens; B_AlteraClick then sets the whole
    // chain going.
    dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& nota) {
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Item_Novo>([&](TF_Nota_Entrada_Detalhe_Item_Novo& item) {
            Digita(item, "CODIGO_MATERIAL", QStringLiteral("9001"));
            // Checked right after the material is left, before anything else is typed, so the
            // warehouse can have come just from the material's own exit.
            EXPECT_EQ(item.MainTable->FieldByName("CODIGO_ALMOXARIFADO")->AsInteger(), 9001) << "the receiving pens";
            Digita(item, "QUANTIDADE_UND", QStringLiteral("120"));
            // Typed in Brazilian notation, 1.536,00 is 1536.00. With the quantity of 120 it makes
            // the 184320.00 expected in the saved row.
            Digita(item, "VALOR_UNITARIO_ITEM", QStringLiteral("1.536,00"));
            item.B_GravaClick();
            // A save that succeeds closes the form, so a form still modal means a refusal. It is
            // then cancelled, so that the test can go on and print the dialogs' texts.
            gravou = !item.IsShowingModal();
            return gravou ? mrNone : mrCancel;
        });
        nota.Controle<QToolButton>("b_add_item")->click();
        // The invoice form is cancelled, yet the item is expected in the table: its save does not
        // depend on the invoice being saved afterwards.
        return mrCancel;
    });
    lista_->B_AlteraClick();
    ASSERT_TRUE(gravou) << dialogos->Texts().join(u" | ").toStdString();

    // A second item would add a part after "; ", so the comparison also proves there is just one.
    // concat_ws leaves NULLs out, and a column not filled in shortens the text and fails too.
    EXPECT_EQ(Gravado("SELECT string_agg(concat_ws(' ', codigo_material, codigo_almoxarifado, quantidade_und, "
                      "valor_unitario_item, valor_mercadoria, codigo_natureza_operacao, codigo_situacao_tributaria, "
                      "situacao_tributaria_ipi, situacao_tributaria_pis), '; ') "
                      "FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 500"),
              QStringLiteral("9001 9001 120.0000 1536.0000000 184320.00 1101 051 003 50"));
}

}  // namespace
