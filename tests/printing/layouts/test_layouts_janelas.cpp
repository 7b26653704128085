/*
 * Tests the layout windows as a user works them, by typing and clicking, and checks the result in
 * the tables. The list window opens a detail window, which saves the record and then opens the
 * designer on it. Those windows are modal, so a test queues its answers and callbacks first and
 * then clicks the button that opens them. Errors raised behind a click are collected in a list and
 * checked afterwards. The rules for the description and for the custom form are tested here as
 * well.
 */
#include "platform/db/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/printing/layouts/EdicaoModeloLayout.h"
#include "src/printing/layouts/FormularioPapel.h"
#include "src/printing/layouts/ImpressaoLayoutNota.h"
#include "src/printing/layouts/LayoutsNotaFiscal.h"
#include "src/printing/layouts/RegrasLayoutNotaFiscal.h"
#include "src/printing/layouts/U_GeradorRelatorios.h"
#include "src/printing/layouts/U_LayoutNotaFiscal.h"
#include "src/printing/layouts/U_LayoutNotaFiscalDetalhe.h"
#include "tests/platform/report/PdfText.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace korva::impressao;
using namespace platform::ui;
namespace tmpl = platform::report::tmpl;

namespace {

// Two layouts (1 "NOTA MODELO", 2 "SEM DESENHO") and invoice 900 of sales
// category 5 with two items; the list window is created as the host does.
class LayoutsJanelasTest : public ::testing::Test {
protected:
    // The order matters: the rows are written first, the error handler is set and the connection
    // opened next, and the list window is created last, when what it relies on is in place. The
    // sequence is set to 100, so the next layout gets id 101.
    void SetUp() override
    {
        korva::test::ExecSql(R"SQL(
TRUNCATE korva_fis.layout_nota_fiscal, korva_nfe.nota_fiscal, korva_nfe.item_nota, korva_ven.categoria_pedido,
         korva_fis.empresa;
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc) VALUES (1, 'Frigorífico Modelo Ltda', '11.222.333/0001-81');
INSERT INTO korva_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao) VALUES (1, 'NOTA MODELO'), (2, 'SEM DESENHO');
INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, id_layout_nota_fiscal) VALUES (5, 'VENDA', 1);
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, numero_documento, serie,
                                   data_emissao, nome_destinatario, valor_total, categoria)
VALUES (900, 1, '1', 123, '1', '2024-03-05', 'Açougue São João Ltda', 1100.00, 5);
INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, descricao, quantidade, valor_total)
VALUES (1, 900, 1, 'ALCATRA', 10, 500.00), (2, 900, 2, 'PICANHA', 5, 600.00);
SELECT setval('korva_fis.sq_layout_nota_fiscal', 100);
)SQL");
        // Collects the messages of exceptions that reach the application handler, so a test can
        // assert on them after the click. The callback holds this fixture, which is why TearDown
        // removes it.
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << MessageOf(e); };
        banco.SetConnInfo(QString::fromStdString(korva::test::ConnInfo()));
        banco.Open();
        EsqueceFormularios();
        lista.reset(CreateForm<TF_LayoutNotaFiscal>(nullptr));
    }
    // The window goes first, while its connection is still open and its errors can still be
    // collected.
    void TearDown() override
    {
        lista.reset();
        EsqueceFormularios();
        DefineImpressoraDaAplicacao({});
        banco.Close();
        Application::Instance().OnException = nullptr;
    }

    static std::string Valor(const std::string& sql) { return korva::test::QueryValue(sql); }
    // Gives the whole table as one line, such as "1:NOTA MODELO 2:SEM DESENHO", so one comparison
    // covers ids, names and row count. The coalesce is needed because joining with NULL yields
    // NULL, which string_agg would skip, hiding the row.
    static std::string Layouts()
    {
        return Valor("SELECT string_agg(id_layout_nota_fiscal || ':' || coalesce(descricao, '<null>'), ' ' "
                     "ORDER BY id_layout_nota_fiscal) FROM korva_fis.layout_nota_fiscal");
    }

    // Declared before the window, hence destroyed after it if a test ends without TearDown having
    // released it.
    platform::db::Database banco{QStringLiteral("Data_Base")};
    platform::ui::testing::ScriptedDialogs dialogos;
    std::unique_ptr<TF_LayoutNotaFiscal> lista;
    QStringList erros;
};

// Shared by the test of the rule and the test of the window, so that both hold to the same
// wording.
const QString kSemDescricao = QStringLiteral("É necessário preencher o campo Descrição! Por favor, verifique!");

}  // namespace

// The upper-casing must cover accented letters (ç becomes Ç), and 50 letters are cut to 40. Three
// blanks give the same error as no text at all.
TEST(RegrasLayoutNotaFiscal, DescriptionIsUpperCaseOf40AndBlanksCountAsEmpty)
{
    EXPECT_EQ(DescricaoDoLayout(QStringLiteral("nota açougue")), QStringLiteral("NOTA AÇOUGUE"));
    EXPECT_EQ(DescricaoDoLayout(QString(50, QLatin1Char('a'))).size(), 40);
    for (const char* vazia : {"", "   "})
        EXPECT_EQ(ErroAntesDoGerador(QString::fromUtf8(vazia)), kSemDescricao) << '"' << vazia << '"';
    EXPECT_EQ(ErroAntesDoGerador(QStringLiteral("NOTA")), std::nullopt);
}

TEST_F(LayoutsJanelasTest, TheListShowsCodeAndDescriptionWithoutSearchAndPrint)
{
    // Inserted after the window was created, so a count of 3 is possible only if the table is read
    // again.
    korva::test::ExecSql("INSERT INTO korva_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao) VALUES (3, 'NOVA')");
    lista->Show();
    EXPECT_EQ(lista->Caption(), QStringLiteral("Layout Nota Fiscal"));
    EXPECT_EQ(lista->MainTable.RecordCount(), 3);  // read again on show
    ASSERT_EQ(lista->cxGrid1->Columns().Count(), 2);
    EXPECT_EQ(lista->cxGrid1->Columns()[0]->Title().Caption(), QStringLiteral("Código"));
    EXPECT_EQ(lista->cxGrid1->Columns()[1]->Title().Caption(), QStringLiteral("Descrição"));
    EXPECT_FALSE(lista->B_Localiza->isVisibleTo(lista.get()));
    EXPECT_FALSE(lista->B_Print->isVisibleTo(lista.get()));
    EXPECT_TRUE(lista->B_Altera->isEnabled());
    // Stops the test here, since the checks below go through this pointer.
    ASSERT_NE(lista->F_LayoutNotaFiscalDetalhe, nullptr);
    EXPECT_EQ(lista->F_LayoutNotaFiscalDetalhe->parent(), lista.get());
    EXPECT_EQ(lista->F_LayoutNotaFiscalDetalhe->Caption(), QStringLiteral("Detalhes Layout Nota Fiscal"));
    EXPECT_EQ(lista->F_LayoutNotaFiscalDetalhe->B_AbrirArquivo->text(), QStringLiteral("A&brir Arquivo"));
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

// The whole path: new layout, saved before the designer opens on it, drawn,
// saved there, and an invoice of a category pointing at it prints on it.
TEST_F(LayoutsJanelasTest, ANewLayoutIsSavedBeforeTheDesignerAndThenPrintsAnInvoice)
{
    // The window must be shown before its buttons are used; the new record is then started from
    // it.
    lista->Show();
    std::string noGerador;
    bool transacaoNoGerador = true;
    // Queued before the click on B_Novo, because that click does not return until the detail
    // window closes. The callback runs while the window is open.
    dialogos->AnswerModal<TF_LayoutNotaFiscalDetalhe>([&](TF_LayoutNotaFiscalDetalhe& detalhe) {
        QTest::keyClicks(detalhe.edDescricao, QStringLiteral("nota nova"));
        EXPECT_EQ(detalhe.edDescricao->text(), QStringLiteral("NOTA NOVA"));
        // Queued from inside the outer callback, since the designer opens on top of the detail
        // window when B_AbrirArquivo is clicked.
        dialogos->AnswerModal<TF_GeradorRelatorios>([&](TF_GeradorRelatorios& gerador) {
            // Takes a picture of the table and of the transaction state while the designer is
            // open; the checks follow once the windows are closed. The row must be there already,
            // with no transaction left open during the drawing.
            noGerador = Layouts();
            transacaoNoGerador = banco.InTransaction();
            EdicaoModeloLayout& edicao = gerador.Edicao();
            const int banda = edicao.AdicionaBanda(tmpl::BandKind::Detail, kPipelineItemNota, 5);
            tmpl::ElementSpec campo;
            campo.kind = tmpl::ElementKind::Field;
            campo.field = QStringLiteral("DESCRICAO");
            edicao.AdicionaElemento(banda, campo);
            // Replies to the designer's question about saving, which DesignerClose asks on the
            // next line.
            dialogos->Answer(mrYes);
            EXPECT_TRUE(gerador.DesignerClose());
            return mrOk;
        });
        detalhe.B_AbrirArquivo->click();
        EXPECT_EQ(detalhe.MainTable->State(), platform::db::DataSetState::Edit);  // back in edit state
        detalhe.B_Grava->click();
        // The click on B_Grava has already dealt with the window, so the callback gives no result
        // of its own.
        return mrNone;
    });
    lista->B_Novo->click();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    // One question in the whole run: the designer asked, and the detail window, saved through its
    // own button, did not.
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Deseja salvar as alterações?")});

    const std::string id = Valor("SELECT id_layout_nota_fiscal FROM korva_fis.layout_nota_fiscal WHERE descricao = 'NOTA NOVA'");
    ASSERT_FALSE(id.empty());
    // The sequence stood at 100 after the setup, so the first new layout is 101.
    EXPECT_EQ(id, "101");  // from the sequence
    EXPECT_EQ(noGerador, "1:NOTA MODELO 2:SEM DESENHO 101:NOTA NOVA");  // the row existed before
    EXPECT_FALSE(transacaoNoGerador);
    EXPECT_FALSE(banco.InTransaction());
    EXPECT_EQ(lista->MainTable.RecordCount(), 3);

    // Category 5 is the only one in the table, and invoice 900 belongs to it, so the invoice now
    // prints on the new layout.
    korva::test::ExecSql("UPDATE korva_ven.categoria_pedido SET id_layout_nota_fiscal = " + id);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("nota.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(arquivo);
    ImprimeNotaEmLayout(900, printer);
    // The new template holds nothing but the description field in its detail band, so the two item
    // names are the entire text.
    EXPECT_EQ(korva::test::PdfToText(arquivo).simplified(), QStringLiteral("ALCATRA PICANHA"));
}

// An empty description and one of blanks must both stop before the save: a message is shown, no
// designer opens, and the table stays as it was.
TEST_F(LayoutsJanelasTest, WithoutADescriptionTheDesignerDoesNotOpenAndNothingIsWritten)
{
    lista->Show();
    for (const char* digitado : {"", "   "}) {
        // Forgets the messages of the pass before, so that each pass can expect exactly one.
        dialogos->ClearShown();
        dialogos->AnswerModal<TF_LayoutNotaFiscalDetalhe>([&](TF_LayoutNotaFiscalDetalhe& detalhe) {
            QTest::keyClicks(detalhe.edDescricao, QString::fromUtf8(digitado));
            detalhe.B_AbrirArquivo->click();  // no designer is scripted: opening it would fail the test
            // Focus should return to the description. A window that is not active cannot hold it,
            // as can happen on a machine without a desktop, so that case passes too.
            EXPECT_TRUE(detalhe.edDescricao->hasFocus() || !detalhe.isActiveWindow());
            // Drops the record that was begun, so closing raises no further question and the list
            // of messages stays at one.
            detalhe.MainTable->Cancel();
            return mrCancel;
        });
        lista->B_Novo->click();
        EXPECT_EQ(dialogos->Texts(), QStringList{kSemDescricao}) << '"' << digitado << '"';
        EXPECT_EQ(Layouts(), "1:NOTA MODELO 2:SEM DESENHO");
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

// The database refuses the write behind B_AbrirArquivo. What was typed must stay in the window,
// and the designer must not open on a layout that was never stored.
TEST_F(LayoutsJanelasTest, AFailedSaveWritesNothingAndOpensNoDesigner)
{
    lista->Show();
    {
        // Stays armed while the window is open, as the write takes place inside the click on
        // B_Novo.
        korva::test::FalhaInjetada falha(banco, QStringLiteral("korva_fis.layout_nota_fiscal"));
        dialogos->AnswerModal<TF_LayoutNotaFiscalDetalhe>([&](TF_LayoutNotaFiscalDetalhe& detalhe) {
            QTest::keyClicks(detalhe.edDescricao, QStringLiteral("falha"));
            detalhe.B_AbrirArquivo->click();
            EXPECT_EQ(detalhe.MainTable->State(), platform::db::DataSetState::Edit);  // typed value kept
            EXPECT_EQ(detalhe.edDescricao->text(), QStringLiteral("FALHA"));
            // Queued for the question that closing with unsaved data brings up; answering No
            // avoids a second attempt to write.
            dialogos->Answer(mrNo);  // "Dados alterados. Deseja gravar o registro?"
            return mrCancel;
        });
        lista->B_Novo->click();
        // The failure does not come out of click() as an exception; it arrives once in the
        // handler's list. ASSERT guards the access to the first entry below.
        ASSERT_EQ(erros.size(), 1) << erros.join('\n').toStdString();
        EXPECT_TRUE(erros[0].contains(falha.Mensagem())) << erros[0].toStdString();
    }
    EXPECT_EQ(Layouts(), "1:NOTA MODELO 2:SEM DESENHO");
    EXPECT_EQ(lista->MainTable.RecordCount(), 2);
    EXPECT_FALSE(banco.InTransaction());
}

// Renames layout 1 and then deletes it, checking the table after each step.
TEST_F(LayoutsJanelasTest, ChangingAndDeletingGoThroughTheDetailWindow)
{
    lista->Show();
    lista->MainTable.First();
    dialogos->AnswerModal<TF_LayoutNotaFiscalDetalhe>([&](TF_LayoutNotaFiscalDetalhe& detalhe) {
        EXPECT_EQ(detalhe.edDescricao->text(), QStringLiteral("NOTA MODELO"));
        // Typed keys are added to the text already there, so the old name has to be cleared first.
        detalhe.edDescricao->clear();
        QTest::keyClicks(detalhe.edDescricao, QStringLiteral("renomeada"));
        detalhe.B_Grava->click();
        return mrNone;
    });
    // Emits the grid's signal directly for the first row, which opens the detail window just as a
    // double click would.
    emit lista->cxGrid1->doubleClicked(lista->cxGrid1->model()->index(0, 1));
    EXPECT_EQ(Layouts(), "1:RENOMEADA 2:SEM DESENHO");

    // Returns to layout 1 explicitly, so the deletion does not depend on where the edit left the
    // cursor.
    lista->MainTable.First();
    // No leaves the table unchanged and Yes removes the row, so the question is asked twice in
    // all.
    dialogos->Answer(mrNo);
    lista->B_Exclui->click();
    EXPECT_EQ(Layouts(), "1:RENOMEADA 2:SEM DESENHO");
    dialogos->Answer(mrYes);
    lista->B_Exclui->click();
    EXPECT_EQ(Layouts(), "2:SEM DESENHO");
    EXPECT_EQ(dialogos->Texts(), QStringList({QStringLiteral("Deseja excluir registro?"),
                                              QStringLiteral("Deseja excluir registro?")}));
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

// Checks that the list window passes its form calls on to the shared form state that printing
// reads.
TEST_F(LayoutsJanelasTest, TheCustomFormIsTheNextJobsPageAndWithoutPrinterNothingHappens)
{
    // An empty name stands for having no printer: the call must stay silent and leave no form
    // pending.
    DefineImpressoraDaAplicacao([] { return QString(); });
    EXPECT_NO_THROW(lista->SetCustomForm(QStringLiteral("Custom"), 18, 18));
    EXPECT_EQ(FormularioPendente(), std::nullopt);

    DefineImpressoraDaAplicacao([] { return QStringLiteral("MATRICIAL"); });
    lista->SetCustomForm(QStringLiteral("Custom"), 18, 18);
    ASSERT_TRUE(FormularioPendente());
    // 18 cm is kept as 180 mm.
    EXPECT_EQ(FormularioPendente()->tamanhoMm, QSizeF(180, 180));
    EXPECT_EQ(FormularioPendente()->impressora, QStringLiteral("MATRICIAL"));
    // Taking the form uses it up, so the one found pending after the next call can only come from
    // choosing it again by name.
    EXPECT_EQ(TomaFormularioPendente(QStringLiteral("MATRICIAL")), QSizeF(180, 180));
    lista->SetFormToPrinter(QStringLiteral("Custom"));  // defined earlier: chosen again
    EXPECT_EQ(FormularioPendente()->nome, QStringLiteral("Custom"));
}
