// The tabs "I&tens" and "Imp&ostos" of the incoming-invoice detail window,
// driven headless with a double of the item form.
#include "tests/invoice_entry/FormularioItemTeste.h"
#include "tests/invoice_entry/ItensNotaFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridColumns.h"
#include "platform/ui/data/GridDetailLevel.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Novo.h"
#include "src/invoice_entry/U_Nota_Entrada_Novo.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

using namespace teste_nota_entrada;
using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Drives the item and tax tabs through the real list and detail windows against a test database,
// with a recording double in place of the item form. A test goes through Altera, which opens
// invoice 70 from the list, plugs in the double and runs the test's body while the modal window is
// up; most tests then query the database once the window has closed. Answers to dialogs have to be
// queued before the action that raises them, because a modal call does not return until it is
// answered. What the window asked of the item form is read back from formulario_.chamadas as text,
// in call order. The list window is created on first use and kept for the rest of the test, so a
// body can be run several times on the same list.
class AbasItensImpostosTest : public ItensNotaFixture {
protected:
    // The base fixture goes first, because the statements here add to and change rows it is
    // expected to have made. The category is switched to the fiscal book for these tests, and
    // invoice 70 is stored last with its two items.
    void SetUp() override
    {
        ItensNotaFixture::SetUp();
        Executa("INSERT INTO korva.permissao_usuario_empresa VALUES ('postgres', 1);"
                "UPDATE korva_mat.categoria_nota_entrada SET livro_fiscal = 1 WHERE sequencial_categoria_entrada = 1;"
                "UPDATE korva_fis.pais SET codigo_pais = codigo_pais WHERE false;");
        // The products total equals the sum of the items, 100 + 50 = 150. The apportioning tests
        // rely on this two-to-one split: a discount of 15 gives 10 and 5, and one of 0.30 gives
        // 0.20 and 0.10. Changing any of the three values changes those results.
        GravaNota(70, "total_produtos", "150");
        GravaItem(70, 1, "100");
        GravaItem(70, 2, "50", "codigo_material = 9");
    }

    // The list window has no parent, so the fixture owns it and deletes it here, before the base
    // fixture takes down what the window was working on. A test that never called Lista() deletes
    // a null pointer, which does nothing.
    void TearDown() override
    {
        delete lista_;
        lista_ = nullptr;
        ItensNotaFixture::TearDown();
    }

    // Creates the window and runs the search once, then hands back the same object. The invoices
    // and items of SetUp must already be stored at the first call, since the search is not
    // repeated here; the start date is filled in before it runs.
    TF_Nota_Entrada_Novo& Lista()
    {
        if (!lista_) {
            lista_ = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
            lista_->Show();
            lista_->DataInicialEd->setText("01/01/2026");
            lista_->btnLocalizaClick();
        }
        return *lista_;
    }

    // Opens invoice 70 with "&Altera" and runs `corpo` while the window is shown.
    void Altera(ScriptedDialogs& dialogos, std::function<void(TF_Nota_Entrada_Detalhe_Novo&)> corpo)
    {
        // A failed ASSERT leaves this helper but not the test that called it, so the database
        // checks after Altera still run and may fail as well. The first failure reported is the
        // one to look at. The same goes for an ASSERT inside a body, which ends just that lambda.
        auto& lista = Lista();
        ASSERT_TRUE(lista.Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 70));
        // Registered before B_AlteraClick, which blocks until the detail window closes. The double
        // is plugged in before the body runs, so that item actions in the body reach it and not a
        // real item form. The window is left with mrCancel, so what a test later finds in the
        // database was written by the actions themselves and not by the closing of the window.
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
            d.ItensImpostos->FormularioItem = &formulario_;
            corpo(d);
            return mrCancel;
        });
        lista.B_AlteraClick();
    }

    // Goes through the button itself, so its enabled state counts: QToolButton::click() does
    // nothing on a disabled button, and a test that expects an effect then fails on the missing
    // effect.
    static void Clica(TF_Nota_Entrada_Detalhe_Novo& d, const char* botao) { d.Controle<QToolButton>(botao)->click(); }

    // The window holds a plain pointer to this object. As a fixture member it outlives the window,
    // which is gone by the end of Altera, and every test starts with an empty call list.
    FormularioItemTeste formulario_;
    TF_Nota_Entrada_Novo* lista_ = nullptr;
};

}  // namespace

// Marking and removal work on the whole item list without opening the item form. One confirmation
// covers both items, and for each of them the form is asked to remove its CIAP entry, in item
// order.
TEST_F(AbasItensImpostosTest, ItensListadosMarcadosSemVerificacaoEExcluidos)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto& itens = d.ItensImpostos->Q_Item_Entrada;
        EXPECT_EQ(itens.RecordCount(), 2);
        Clica(d, "b_MarcarTodos");
        for (itens.First(); !itens.Eof(); itens.Next())
            EXPECT_EQ(itens.FieldByName("SELECIONADO")->AsInteger(), 1);
        // Marking is a change of the SELECIONADO field and must not set off the item check, which
        // would show up here as calls on the double.
        EXPECT_TRUE(formulario_.chamadas.isEmpty());
        // Queued before the click because the question comes up inside it; a single answer is
        // enough for the two items.
        dialogos->Answer(mrYes);
        Clica(d, "b_exclui_item");
        EXPECT_EQ(itens.RecordCount(), 0);
    });
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 70"), "0");
    EXPECT_EQ(formulario_.chamadas, (QStringList{"ExcluirCiapItem 1", "ExcluirCiapItem 2"}));
}

TEST_F(AbasItensImpostosTest, NovoItemPeloFormularioEGravadoComTotaisEImpostos)
{
    // The double runs this on the item dataset when it is opened, standing in for the clerk. The
    // Post at the end is the save; without it the new item would stay in Insert. CFOP, tax
    // situation and quantity are left out on purpose of the list, since the check below expects
    // the window to supply them.
    formulario_.aoAbrir = [](platform::db::DataSet& item) {
        // The values agree with each other: 10 units at 2 make 20, and 12% of the base 20 is 2.40.
        // The first pair names its type because the braced ones after it cannot be deduced on
        // their own.
        for (auto [campo, valor] : {std::pair{"CODIGO_MATERIAL", "9"}, {"CODIGO_ALMOXARIFADO", "1"},
                                    {"ICMS", "12"}, {"BASE_CALCULO_ICMS", "20"}, {"VALOR_ICMS_NFE", "2.40"},
                                    {"VALOR_MERCADORIA", "20"}, {"VALOR_TOTAL", "20"}, {"VALOR_UNITARIO_ITEM", "2"},
                                    {"QUANTIDADE_UND", "10"}, {"QUANTIDADE_CONVERSAO", "10"}, {"VALOR_FRETE", "3"},
                                    {"IVA_INCISO", "A"}, {"IVA_CAIXA", "12"}})
            item.FieldByName(campo)->SetAsString(QString::fromLatin1(valor));
        item.Post();
    };
    ScriptedDialogs dialogos;
    Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        Clica(d, "b_add_item");
        EXPECT_EQ(d.ItensImpostos->Q_Item_Entrada.RecordCount(), 3);
    });
    // The new item copied the last item's CFOP and CST, and was checked.
    EXPECT_EQ(Valor("SELECT codigo_natureza_operacao || ' ' || codigo_situacao_tributaria || ' ' || quantidade "
                    "FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 70 AND valor_total = 20"),
              "1101 000 10.0000");
    EXPECT_EQ(Valor("SELECT iva_inciso || iva_caixa FROM korva_mat.item_entrada "
                    "WHERE sequencial_nota_entrada = 70 AND valor_total = 20"),
              "A12")
        << "the IVA clause and box the item form fills";
    EXPECT_TRUE(formulario_.chamadas.contains("ValorUnitario"));
    // Header: freight from the items, total with it; tax lines rebuilt.
    EXPECT_EQ(Valor("SELECT frete || ' ' || valor_total FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 70"),
              "3.00 153.00");
    // ICMS of the new item (the stored ones have no base); IPI "003" (a foreign
    // invoice), PIS and COFINS "70" of the new one.
    EXPECT_EQ(Valor("SELECT string_agg(codigo_tipo_imposto || '/' || codigo_tipo_tributacao || ' ' || base_calculo, "
                    "', ' ORDER BY codigo_tipo_imposto) FROM korva_mat.tributacao_entrada "
                    "WHERE sequencial_nota_entrada = 70"),
              "1/1 20.00, 2/3 0.00, 3/3 0.00, 4/3 0.00");
}

TEST_F(AbasItensImpostosTest, AbaImpostosGeraAsLinhasEProcessarGuardaAsManuais)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // Changing the current page makes the tab widget emit its change signal, and the window's
        // code for entering the tab hangs on that. The nature box, its description and the tax
        // grid checked next are all filled by this one step.
        d.PageControl1->setCurrentWidget(d.Controle("TabSheetImpostos"));
        EXPECT_EQ(d.Controle<QComboBox>("Edit1")->currentText(), "1101");
        EXPECT_EQ(d.Controle<QLabel>("Label32")->text(), "Compra para industrialização");
        EXPECT_EQ(d.ItensImpostos->Q_Grid_Tributacao.RecordCount(), 1);
        EXPECT_EQ(d.ItensImpostos->Q_Grid_Tributacao.FieldByName("TIPO_IMPOSTO")->AsString(), "ICMS");
        // With the items tab shown, an automatic line cannot be deleted by hand.
        d.ItensImpostos->AtualizaTributacao();
        EXPECT_FALSE(d.Controle("b_exclui_tributacao")->isEnabled());

        // Written straight to the table while the window is open, so the grid knows nothing of
        // them until the next step. The rows differ in origin: 900 is manual and 901 has none.
        Executa("INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
                "codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, origem) "
                "VALUES (900, 70, 2, 2, 1101, 10, 'M'), (901, 70, 2, 3, 1101, 10, NULL)");
        Clica(d, "b_gera_tributacao");
        EXPECT_EQ(d.ItensImpostos->Q_Grid_Tributacao.RecordCount(), 2);
    });
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_tributacao_entrada::text, ' ') FROM korva_mat.tributacao_entrada "
                    "WHERE origem = 'M'"),
              "900");
}

TEST_F(AbasItensImpostosTest, NaturezaDeOutroEstadoERecusada)
{
    // The first digit of an incoming CFOP tells where the goods come from: 1 is the same state, 2
    // another state. The items get 2101 before the window opens, so the check on entering the tab
    // meets a nature that does not fit this invoice.
    Executa("UPDATE korva_mat.item_entrada SET codigo_natureza_operacao = 2101");
    ScriptedDialogs dialogos;
    Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.PageControl1->setCurrentWidget(d.Controle("TabSheetImpostos"));
        EXPECT_TRUE(d.encontrouDivergencia);
    });
    // The whole list is compared, so the message must come up exactly once even though both items
    // carry the refused nature.
    EXPECT_EQ(dialogos->Texts(), QStringList{"Não pode utilizar esta CFOP, pois não é de Dentro do Estado!"});
}

TEST_F(AbasItensImpostosTest, NaturezaDigitadaQueNaoENumeroEDitaEmPortugues)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.PageControl1->setCurrentWidget(d.Controle("TabSheetImpostos"));
        // The third character is the letter o, so the text looks like a code but does not convert
        // to a number.
        d.Controle<QComboBox>("Edit1")->setEditText(QStringLiteral("11o1"));
        try {
            // The exit handler is called directly, so that the exception comes back to this try
            // block and does not have to cross Qt's event handling. A try block is used because
            // the message is checked too, not just the type; any other exception passes through
            // and fails the test.
            d.ItensImpostos->Edit1Exit();
            ADD_FAILURE() << "a code that is no number was taken";
        } catch (const platform::EConvertError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("'11o1' não é um valor numérico válido"));
        }
    });
}

TEST_F(AbasItensImpostosTest, LinhaManualPelaJanelaSobreviveAoProcessar)
{
    // Observation text registered for nature 1101 with tax 2 and taxation 2. The line made below
    // ends up with that combination, and the text must arrive in it without being typed.
    Executa("INSERT INTO korva_mat.observacao_imposto VALUES (1, 1101, 2, 2, NULL, 'IPI isento na entrada')");
    ScriptedDialogs dialogos;
    Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.PageControl1->setCurrentWidget(d.Controle("TabSheetImpostos"));
        // A second modal inside the first: this answer has to be registered while the detail
        // window's body is running, before the click that opens the manual-line window.
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Tributacao_Novo>([&](TF_Nota_Entrada_Detalhe_Tributacao_Novo& j) {
            // A manual line is "Isentas" with rate and value closed.
            EXPECT_FALSE(j.DBEdit2->isEnabled());
            EXPECT_EQ(j.MainTable->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger(), 2);
            // The radio buttons are clicked, not the fields set, because the clicks are what must
            // write tax type 2 and taxation 2 into the line, seen later as "2/2".
            j.findChild<QRadioButton*>("rbIPI")->click();
            j.findChild<QRadioButton*>("rbIsentas")->click();
            j.MainTable->FieldByName("BASE_CALCULO")->SetAsString("40");
            j.B_GravaClick();
            return mrNone;
        });
        Clica(d, "b_adiciona_tributacao");
        // Processing straight after the manual save is the point of the test: the automatic lines
        // are rebuilt around the new line, which must keep its base, taxation and observation.
        Clica(d, "b_gera_tributacao");
    });
    EXPECT_EQ(Valor("SELECT codigo_tipo_imposto || '/' || codigo_tipo_tributacao || ' ' || base_calculo || ' ' || "
                    "observacoes FROM korva_mat.tributacao_entrada WHERE origem = 'M'"),
              "2/2 40.00 IPI isento na entrada");
}

// Without a nature in the box no manual line is started: the clerk is told
// and neither the window opens nor a line is written.
TEST_F(AbasItensImpostosTest, LinhaManualSemNaturezaERecusadaSemAbrirAJanela)
{
    // The window opening would be a modal without a scripted answer, which
    // fails the test.
    ScriptedDialogs dialogos;
    Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.PageControl1->setCurrentWidget(d.Controle("TabSheetImpostos"));
        // Entering the tab already produces lines, so the count is taken after it and compared
        // later, instead of expecting zero.
        const int linhas = d.ItensImpostos->Q_Grid_Tributacao.RecordCount();
        // An empty box and one holding just blanks must be refused alike, so the text has to be
        // trimmed before it is tested.
        for (const char* texto : {"", "   "}) {
            SCOPED_TRACE(std::string("natureza '") + texto + "'");
            d.Controle<QComboBox>("Edit1")->setEditText(QString::fromLatin1(texto));
            // Cleared on each pass, otherwise the second comparison would find the messages of
            // both passes.
            dialogos->ClearShown();
            Clica(d, "b_adiciona_tributacao");
            EXPECT_EQ(dialogos->Texts(), QStringList{"Informe a Natureza de Operação!"});
            EXPECT_EQ(d.ItensImpostos->Q_Grid_Tributacao.RecordCount(), linhas);
        }
    });
    // The grid count alone could miss a row written but not yet reloaded, so the table is asked as
    // well.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.tributacao_entrada WHERE origem = 'M'"), "0");
}

// On a freight invoice the manual-line window only shows the line: type,
// taxation, base, rate, value and corresponding rate are locked, the
// observation stays open.
TEST_F(AbasItensImpostosTest, LinhaManualNaNotaDeFreteNaoSeEdita)
{
    // Set before the window opens, since the header takes its EH_FRETE from the category; the
    // ASSERT in the body confirms that it arrived before anything is concluded from it.
    Executa("UPDATE korva_mat.categoria_nota_entrada SET frete = 1 WHERE sequencial_categoria_entrada = 1");
    ScriptedDialogs dialogos;
    // The checks on the manual-line window sit in its handler and would be skipped in silence if
    // it did not open. This flag, tested at the end, turns that into a failure.
    bool abriu = false;
    Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.PageControl1->setCurrentWidget(d.Controle("TabSheetImpostos"));
        ASSERT_EQ(d.CabecalhoNota().FieldByName("EH_FRETE")->AsInteger(), 1);
        // A nature has to be in the box, or the window would be refused for lack of one and the
        // locking could not be looked at.
        d.Controle<QComboBox>("Edit1")->setEditText(QStringLiteral("1101"));
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Tributacao_Novo>([&](TF_Nota_Entrada_Detalhe_Tributacao_Novo& j) {
            abriu = true;
            EXPECT_EQ(j.EhFrete, 1);
            EXPECT_EQ(j.MainTable->State(), platform::db::DataSetState::Insert);
            // The element type is written out because the controls are of different widget
            // classes, from which no common type can be deduced.
            for (QWidget* w : std::initializer_list<QWidget*>{j.DBEdit1, j.rtipoimposto, j.cx, j.DBEdit2, j.DBEdit3,
                                                               j.DBEdit4})
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
            EXPECT_TRUE(j.DBEdit5->isEnabled());
            // The taxation is not turned to "Isentas" as on an ordinary invoice.
            EXPECT_EQ(j.MainTable->FieldByName("CODIGO_TIPO_IMPOSTO")->AsInteger(), 1);
            EXPECT_EQ(j.MainTable->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger(), 1);
            // The line is still in Insert when the window is cancelled, so an answer is ready for
            // the question about it. It has to be queued before the handler returns.
            dialogos->Answer(mrNo);
            return mrCancel;
        });
        Clica(d, "b_adiciona_tributacao");
    });
    EXPECT_TRUE(abriu);
}

TEST_F(AbasItensImpostosTest, OutroImpostoGravadoComOrigemManualERefazAsLinhasAposGravar)
{
    // The country's id is made equal to its code first, because the link table refers to countries
    // by id and the row below uses 1058. Without that link the new tax would not belong to the
    // company's country.
    Executa(R"SQL(
UPDATE korva_fis.pais SET id_pais = codigo_pais;
INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, retencao_fonte, base_calculo_cumulativa,
                                    incluir_dirf, permitir_todas_categorias) VALUES (20, 'IRRF', 1, 1, 0, 0, 1);
INSERT INTO korva_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (1058, 20);
)SQL");
    ScriptedDialogs dialogos;
    Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.PageControl1->setCurrentWidget(d.Controle("TabSheetImpostos"));
        // Entering the tab has already generated lines. They are removed so that an automatic line
        // found at the end can come just from the rebuild that the save starts.
        Executa("DELETE FROM korva_mat.tributacao_entrada");
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo>(
            [&](TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo& j) {
                // Setting a field does not run the handler of its control, so each value typed
                // here is followed by the matching exit call. This one looks up the tax and shows
                // its name.
                j.MainTable->FieldByName("CODIGO_TIPO_IMPOSTO")->SetAsInteger(20);
                j.DBEdit4Exit();
                EXPECT_EQ(j.DBText3->text(), "IRRF");
                // Above the invoice total (100.00): refused, the window stays.
                j.MainTable->FieldByName("BASE_CALCULO")->SetAsString("100.006");
                // The base is over the limit by less than a cent: cut to two places it would pass
                // as 100.00. After the refusal the same line is still being edited, which lets the
                // next statements correct it.
                EXPECT_ANY_THROW(j.B_GravaClick());
                j.MainTable->FieldByName("BASE_CALCULO")->SetAsString("100");
                j.MainTable->FieldByName("ALIQUOTA")->SetAsString("1.5");
                j.DBEdit2Exit();
                // Worked out on leaving the rate: 100 at 1.5% is 1.50. The value field itself is
                // not set anywhere in this test.
                EXPECT_EQ(j.MainTable->FieldByName("IMPOSTO_CREDITADO")->AsDecimal(), Dec("1.5"));
                j.B_GravaClick();
                return mrNone;
            });
        Clica(d, "b_add_tributacao");
        // A company outside country 55 sees the main taxes here too: the IRRF and the rebuilt ICMS.
        EXPECT_EQ(d.ItensImpostos->Q_Outra_Tributacao.RecordCount(), 2);
    });
    // The refused base is the one thing the clerk is told about; the second save goes through
    // without a word.
    EXPECT_EQ(dialogos->Texts().size(), 1);
    EXPECT_EQ(Valor("SELECT origem || ' ' || destacado || ' ' || base_calculo || ' ' || imposto_creditado "
                    "FROM korva_mat.tributacao_entrada WHERE codigo_tipo_imposto = 20"),
              "M 0 100.00 1.50");
    // The automatic lines were rebuilt by the save.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.tributacao_entrada WHERE origem = 'A'"), "1");
}

TEST_F(AbasItensImpostosTest, OutroImpostoAutomaticoNaoSeAlteraNemExcluiAMaoAoEntrarNaAba)
{
    Executa(R"SQL(
UPDATE korva_fis.pais SET id_pais = codigo_pais;
INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, retencao_fonte, base_calculo_cumulativa,
                                    incluir_dirf, permitir_todas_categorias) VALUES (20, 'IRRF', 1, 1, 0, 0, 1)
    ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (1058, 20) ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
                                          codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, origem)
    VALUES (910, 70, 20, 1, 1101, 100, 'A');
)SQL");
    ScriptedDialogs dialogos;
    // The same data is opened twice, first with automatic origin and then with manual origin. The
    // buttons have to be right as soon as the tab is entered, so each pass opens the window anew.
    for (const char* origem : {"A", "M"}) {
        SCOPED_TRACE(origem);
        // The update has no condition and gives every stored line the same origin, so it does not
        // matter which line is current when the grid opens.
        Executa(QStringLiteral("UPDATE korva_mat.tributacao_entrada SET origem = '%1'").arg(origem));
        Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            d.PageControl1->setCurrentWidget(d.Controle("TabSheetImpostos"));
            ASSERT_FALSE(d.ItensImpostos->Q_Outra_Tributacao.IsEmpty());
            // Makes sure the origin survived the entering of the tab. If it had been changed on
            // the way, the button checks below would be about the wrong case.
            ASSERT_EQ(d.ItensImpostos->Q_Outra_Tributacao.FieldByName("ORIGEM")->AsString(), origem);
            const bool manual = QString(origem) == u"M";
            EXPECT_EQ(d.Controle("b_del_tributacao")->isEnabled(), manual);
            EXPECT_EQ(d.Controle("b_modifica_tributacao")->isEnabled(), manual);
        });
    }
}

// The other-tax window's exits, on a new line: the tax type checks the
// category, brings a fixed rate and asks for a withholding code only when it
// goes to the DIRF; the withholding code must be given and permitted; the
// release tick opens the value and, cleared, computes it again.
TEST_F(AbasItensImpostosTest, SaidasDaJanelaDeOutroImposto)
{
    // Three taxes, one for each path: 31 is open to all categories with a typed rate, 32 is closed
    // to categories not listed for it, and 33 goes to the DIRF with a fixed rate of 4.65. Of the
    // two withholding codes, 5952 is linked to tax 33 and 1708 exists without a link. Rows with
    // these keys are deleted first so that the inserts cannot collide.
    Executa(R"SQL(
UPDATE korva_fis.pais SET id_pais = codigo_pais;
DELETE FROM korva_fis.tipo_imposto WHERE codigo_tipo_imposto IN (31, 32, 33);
DELETE FROM korva_fis.tipo_imposto_categoria_entrada WHERE codigo_tipo_imposto IN (31, 32, 33);
DELETE FROM korva_fis.tipo_imposto_ret_permitido WHERE codigo_tipo_imposto IN (31, 32, 33);
DELETE FROM korva_fis.tipo_retencao_irrf WHERE id_tipo_retencao_irrf IN (301, 302);
INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, retencao_fonte, base_calculo_cumulativa,
                                    incluir_dirf, permitir_todas_categorias, tipo_aliquota_imp_retencao,
                                    aliquota_fixa_imp_retencao) VALUES
    (31, 'ISS retido', 1, 1, 0, 0, 1, 'V', NULL),
    (32, 'INSS retido', 1, 1, 0, 0, 0, 'V', NULL),
    (33, 'CSRF', 1, 1, 0, 1, 1, 'F', 4.65);
INSERT INTO korva_fis.tipo_retencao_irrf (id_tipo_retencao_irrf, codigo_retencao, descricao) VALUES
    (301, 5952, 'Retenção de contribuições sobre pagamentos'), (302, 1708, 'Serviços profissionais');
INSERT INTO korva_fis.tipo_imposto_ret_permitido (codigo_tipo_imposto, id_tipo_retencao_irrf) VALUES (33, 301);
)SQL");
    ScriptedDialogs dialogos;
    bool abriu = false;
    Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.PageControl1->setCurrentWidget(d.Controle("TabSheetImpostos"));
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo>(
            [&](TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo& j) {
                abriu = true;
                auto& linha = *j.MainTable;
                // Does what typing a tax type and leaving the field does: the field first, then
                // the exit handler, which reads it.
                auto tipo = [&](int codigo) {
                    linha.FieldByName("CODIGO_TIPO_IMPOSTO")->SetAsInteger(codigo);
                    j.DBEdit4Exit();
                };

                // A type kept to other categories is refused until the
                // invoice's category is listed for it.
                dialogos->ClearShown();
                linha.FieldByName("CODIGO_TIPO_IMPOSTO")->SetAsInteger(32);
                // EAbort ends the action without a message of its own, so the text the clerk sees
                // is checked separately.
                EXPECT_THROW(j.DBEdit4Exit(), platform::EAbort);
                EXPECT_EQ(dialogos->Texts(),
                          QStringList{"Atenção! Este tipo de imposto não é permitido para esta operação de entrada! "
                                      "Verifique o cadastro de Tipo Imposto!"});
                // Added while the window is open. The next exit accepts the type, so the
                // permission is looked up in the database each time and is not kept from the
                // opening.
                Executa("INSERT INTO korva_fis.tipo_imposto_categoria_entrada (sequencial_categoria_entrada, "
                        "codigo_tipo_imposto) VALUES (1, 32)");
                dialogos->ClearShown();
                tipo(32);
                EXPECT_TRUE(dialogos->Texts().isEmpty());
                EXPECT_EQ(j.DBText3->text(), "INSS retido");
                EXPECT_TRUE(j.DBEdit2->isEnabled());
                EXPECT_TRUE(j.PanelCodigoRetencao->isHidden());

                // A fixed rate comes from the registry and cannot be typed;
                // the DIRF type shows the withholding panel.
                tipo(33);
                EXPECT_EQ(linha.FieldByName("ALIQUOTA")->AsDecimal(), Dec("4.65"));
                EXPECT_FALSE(j.DBEdit2->isEnabled());
                EXPECT_FALSE(j.PanelCodigoRetencao->isHidden());

                // The withholding code: missing or zero, not permitted for
                // the tax, then permitted.
                for (const QVariant& codigo : {QVariant(), QVariant(0)}) {
                    SCOPED_TRACE(codigo.isNull() ? "sem código" : "código zero");
                    linha.FieldByName("CODIGO_RETENCAO")->SetValue(codigo);
                    dialogos->ClearShown();
                    EXPECT_THROW(j.DBEdit5Exit(), platform::EAbort);
                    EXPECT_EQ(dialogos->Texts(),
                              QStringList{"Atenção! Código Retenção não localizado. Por favor verifique."});
                }
                // This code exists in the registry but is not linked to tax 33, so the message is
                // about permission and not about a code that was not found.
                linha.FieldByName("CODIGO_RETENCAO")->SetAsInteger(1708);
                dialogos->ClearShown();
                EXPECT_THROW(j.DBEdit5Exit(), platform::EAbort);
                EXPECT_EQ(dialogos->Texts(),
                          QStringList{"Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o "
                                      "cadastro de Tipo Imposto!"});
                // What is typed is the withholding code, 5952, while the permission table holds
                // the registry id, 301. The handler has to go from one to the other to accept it.
                linha.FieldByName("CODIGO_RETENCAO")->SetAsInteger(5952);
                dialogos->ClearShown();
                j.DBEdit5Exit();
                EXPECT_TRUE(dialogos->Texts().isEmpty());
                EXPECT_EQ(j.DBText1->text(), "Retenção de contribuições sobre pagamentos");

                // Another type without DIRF hides the panel and drops the code.
                tipo(31);
                EXPECT_TRUE(j.PanelCodigoRetencao->isHidden());
                EXPECT_TRUE(linha.FieldByName("CODIGO_RETENCAO")->IsNull());
                EXPECT_TRUE(j.DBEdit2->isEnabled());

                // The release tick: the value is typed while ticked, a new base
                // clears the tick and the value follows base and rate again.
                linha.FieldByName("BASE_CALCULO")->SetAsString("80");
                j.DBEdit1Exit();
                linha.FieldByName("ALIQUOTA")->SetAsString("2");
                j.DBEdit2Exit();
                EXPECT_EQ(linha.FieldByName("IMPOSTO_CREDITADO")->AsDecimal(), Dec("1.6"));
                EXPECT_TRUE(j.DBEdit3->ReadOnly());
                j.chkLiberadoImposto->click();
                EXPECT_EQ(linha.FieldByName("LIBERADO_IMPOSTO_CREDITADO")->AsInteger(), 1);
                EXPECT_FALSE(j.DBEdit3->ReadOnly());
                linha.FieldByName("IMPOSTO_CREDITADO")->SetAsString("1.75");
                // Leaving the rate without changing it must not compute the value again, or the
                // typed 1.75 would be lost just by passing through the field.
                j.DBEdit2Exit();
                EXPECT_EQ(linha.FieldByName("IMPOSTO_CREDITADO")->AsDecimal(), Dec("1.75")) << "the rate did not change";
                // Clearing the tick by hand closes the value field and discards the typed 1.75 for
                // the computed 1.60.
                j.chkLiberadoImposto->click();
                EXPECT_EQ(linha.FieldByName("LIBERADO_IMPOSTO_CREDITADO")->AsInteger(), 0);
                EXPECT_TRUE(j.DBEdit3->ReadOnly());
                EXPECT_EQ(linha.FieldByName("IMPOSTO_CREDITADO")->AsDecimal(), Dec("1.6"));

                j.chkLiberadoImposto->click();
                linha.FieldByName("IMPOSTO_CREDITADO")->SetAsString("1.75");
                // A changed base outweighs the release: the tick goes off by itself and 90 at 2%
                // gives 1.80 in place of the typed 1.75.
                linha.FieldByName("BASE_CALCULO")->SetAsString("90");
                j.DBEdit1Exit();
                EXPECT_FALSE(j.chkLiberadoImposto->isChecked());
                EXPECT_EQ(linha.FieldByName("LIBERADO_IMPOSTO_CREDITADO")->AsInteger(), 0);
                EXPECT_EQ(linha.FieldByName("IMPOSTO_CREDITADO")->AsDecimal(), Dec("1.8"));
                dialogos->Answer(mrNo);
                return mrCancel;
            });
        Clica(d, "b_add_tributacao");
    });
    EXPECT_TRUE(abriu);
    // The line was cancelled, so none of the exits above may have saved it on the way.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.tributacao_entrada WHERE codigo_tipo_imposto IN (31, 32, 33)"), "0");
}

TEST_F(AbasItensImpostosTest, CustoUnitarioDaNotaImportadaSalvaCadaItemEDevolveOBoletim)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // Set to 1 so that a method which turns the switch off for its walk and forgets to restore
        // it would be noticed.
        d.solicita_boletim_ocorrencia = 1;
        d.ItensImpostos->atualizaDadosCustoMedioUnitario();
        // Each item saved in full: its unit value, then the whole check.
        EXPECT_EQ(formulario_.chamadas.count("VerificaSituacao"), 2);
        EXPECT_EQ(d.solicita_boletim_ocorrencia, 1);

        // A refused item stops the walk; the switch still comes back.
        Executa("UPDATE korva_mat.item_entrada SET valor_unitario = -1 WHERE sequencial_item_entrada = 2");
        EXPECT_ANY_THROW(d.ItensImpostos->atualizaDadosCustoMedioUnitario());
        EXPECT_EQ(d.solicita_boletim_ocorrencia, 1);
        // The refused item is left in edit. Dropping that edit lets the window close without the
        // bad value still pending.
        d.ItensImpostos->Q_Item_Entrada.Cancel();
    });
    // ICMS, and IPI "003" that the edit gave the items of a foreign invoice.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 70"), "2");
}

TEST_F(AbasItensImpostosTest, DescontoDaNotaRecalculaOsItensEFechaODescontoDoItem)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto& cabecalho = d.CabecalhoNota();
        cabecalho.FieldByName("DESCONTOS")->SetAsString("15");
        // The handler is called by hand because writing to the dataset does not move the focus.
        // The header total follows at once: 150 - 15 = 135.
        d.Controle<platform::ui::DBEdit>("DBEdit8")->OnExit();
        EXPECT_EQ(cabecalho.FieldByName("VALOR_TOTAL")->AsDecimal(), Dec("135"));
        // With a discount on the invoice, the item form is told to close the item's own discount
        // field.
        EXPECT_TRUE(formulario_.chamadas.contains("HabilitaDescontoItem 0"));
        dialogos->Answer(mrNo);
    });
    // The discount is spread in proportion to the item values: 15 x 100 / 150 = 10 and 15 x 50 /
    // 150 = 5. The shares are in the table although the window was cancelled, so they are stored
    // on leaving the field.
    EXPECT_EQ(Valor("SELECT string_agg(desconto_nota::text, ' ' ORDER BY sequencial_item_entrada) "
                    "FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 70"),
              "10.00 5.00");
}

TEST_F(AbasItensImpostosTest, TributacaoManualRecusadaDevolveODescontoEAceitaRateiaOValorDigitado)
{
    // One item with its taxation changed by hand is enough for the window to ask before it
    // recalculates; the test above, which has none, leaves the field without that question.
    Executa("UPDATE korva_mat.item_entrada SET tributacao_alterada_manual = 1 WHERE sequencial_item_entrada = 2");
    ScriptedDialogs dialogos;
    Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto& cabecalho = d.CabecalhoNota();
        auto* desconto = d.Controle<platform::ui::DBEdit>("DBEdit8");
        cabecalho.FieldByName("DESCONTOS")->SetAsString("0.30");
        dialogos->Answer(mrNo);
        desconto->OnExit();
        // A refusal has to undo three things together: the field and the window's new and old
        // copies. If one kept 0.30, the next exit would see a change and ask again.
        EXPECT_TRUE(cabecalho.FieldByName("DESCONTOS")->AsDecimal().IsZero());
        EXPECT_TRUE(d.new_descontos.IsZero());
        EXPECT_TRUE(d.old_descontos.IsZero());
        // Nothing changed since: leaving again asks nothing.
        desconto->OnExit();
        EXPECT_EQ(dialogos->Texts().size(), 1);

        cabecalho.FieldByName("DESCONTOS")->SetAsString("0.30");
        // The same value is typed again and accepted. It has to count as new after the refusal,
        // which works because the copies went back to zero.
        dialogos->Answer(mrYes);
        desconto->OnExit();
        EXPECT_EQ(d.old_descontos, Dec("0.30"));
        EXPECT_EQ(d.new_descontos, Dec("0.30"));
        dialogos->Answer(mrNo);
    });
    // 0.30 spread over 100 and 50 is 0.20 and 0.10, so the full typed amount was used and not a
    // difference from an earlier one.
    EXPECT_EQ(ColunaItens(70, "desconto_nota"), (QStringList{"0.20", "0.10"}));
}

TEST_F(AbasItensImpostosTest, ItemLeODescontoDoCabecalhoSoComOCampoLiberado)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto& item = *d.DetalheParaItem;
        d.CabecalhoNota().FieldByName("DESCONTOS")->SetAsString("12345678.91");
        ASSERT_TRUE(d.Controle("DBEdit8")->isEnabled());
        // Eight digits before the decimal point and two after must come through exactly, which is
        // why the comparison is made on decimals.
        EXPECT_EQ(item.DescontoNotaRateado(), Dec("12345678.91"));
        // The header still holds the amount after this call. The item gets zero because the field
        // is closed, not because the discount was erased.
        item.HabilitaDescontoNota(false);
        EXPECT_TRUE(item.DescontoNotaRateado().IsZero());
        dialogos->Answer(mrNo);
    });
}

TEST_F(AbasItensImpostosTest, DespesasSemProdutosPelaSaidaDoCampo)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto& cabecalho = d.CabecalhoNota();
        // The products total is emptied and its own exit run first, so that the expenses field
        // finds a zero total when it is left.
        cabecalho.FieldByName("TOTAL_PRODUTOS")->SetAsString("0");
        d.Controle<platform::ui::DBEdit>("DBEdit7")->OnExit();
        cabecalho.FieldByName("DESPESAS_ACESSORIAS")->SetAsString("5");
        EXPECT_THROW(d.Controle<platform::ui::DBEdit>("DBEdit9")->OnExit(), platform::EAbort);
        dialogos->Answer(mrNo);
    });
    // Just the first message is compared, as the closing of the window may add its own question
    // after it.
    EXPECT_EQ(dialogos->Texts().first(),
              "Para informar despesas acessórias o campo Valor Produtos deve ser maior que zero!");
    // The exit was aborted before any apportioning, so no item may have received a share, not even
    // a zero.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.item_entrada WHERE despesas_acessorias IS NOT NULL"), "0");
}

TEST_F(AbasItensImpostosTest, MenusDasGradesClicamOsBotoes)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.findChild<QAction*>("Modifica2")->trigger();
        // The popup entry takes the same route as the button: the material is locked before the
        // record is opened for change, and the comparison covers that order.
        EXPECT_EQ(formulario_.chamadas, (QStringList{"TravaMaterial 1", "AlteraRegistro"}));
        // An automatic line cannot be deleted: the popup item does nothing.
        d.PageControl1->setCurrentWidget(d.Controle("TabSheetImpostos"));
        // Reloads the lines and sets the delete button for the current one. The popup entry clicks
        // that button, so when it is disabled the trigger ends there.
        d.ItensImpostos->AtualizaTributacao();
        d.findChild<QAction*>("MenuItem3")->trigger();
        EXPECT_TRUE(dialogos->Texts().isEmpty());
    });
}

TEST_F(AbasItensImpostosTest, SairDoPainelDaLinhaManualGrava)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.PageControl1->setCurrentWidget(d.Controle("TabSheetImpostos"));
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Tributacao_Novo>([&](TF_Nota_Entrada_Detalhe_Tributacao_Novo& j) {
            // Qt gives a widget the focus just when its window is active, so without this the two
            // focus changes below might not take place.
            j.activateWindow();
            j.MainTable->FieldByName("BASE_CALCULO")->SetAsString("25");
            // The focus is put into the line's panel first, because the save hangs on leaving it.
            // Moving on to the exit button is that departure, with no click on the save button,
            // and the Browse state shows that the line was posted.
            j.DBEdit5->setFocus();
            j.B_Sair->setFocus();
            EXPECT_EQ(j.MainTable->State(), platform::db::DataSetState::Browse);
            return mrNone;
        });
        Clica(d, "b_adiciona_tributacao");
    });
    EXPECT_EQ(Valor("SELECT base_calculo FROM korva_mat.tributacao_entrada WHERE origem = 'M'"), "25.00");
}

TEST_F(AbasItensImpostosTest, ProcessarLogoAposAImportacaoUsaANotaImportada)
{
    // A second invoice with one item of its own, while the window is opened on invoice 70. A line
    // under number 71 can then come just from the import path.
    GravaNota(71);
    GravaItem(71, 11, "30");
    ScriptedDialogs dialogos;
    Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.PageControl1->setCurrentWidget(d.Controle("TabSheetImpostos"));
        // Both are needed: the flag says an import has just happened and the sequence says which
        // invoice it made. The flag is global to the program, so it is turned off again before the
        // body ends, or later tests would run as if after an import.
        korva::nota_entrada::NotaImportadaXML = true;
        d.SequenceNotaEntradaImportacao = 71;
        Clica(d, "b_gera_tributacao");
        korva::nota_entrada::NotaImportadaXML = false;
    });
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 71"), "1");
}

TEST_F(AbasItensImpostosTest, UmItemMarcadoNaGradeEOUnicoExcluido)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto* grade = d.Controle<DBGrid>("grd_Itens");
        auto& itens = d.ItensImpostos->Q_Item_Entrada;
        int selecao = -1;
        // The tick column is found by its field name, so that moving columns in the grid does not
        // break the test. The -1 stands for not found and stops the body before an invalid index
        // is used.
        for (int i = 0; i < grade->Columns().Count(); ++i)
            if (grade->Columns()[i]->FieldName() == u"SELECIONADO")
                selecao = i;
        ASSERT_GE(selecao, 0);
        // A click elsewhere ticks nothing; on the tick of the second item it ticks that item alone.
        emit grade->clicked(grade->model()->index(1, selecao + 1));
        // Model rows count from zero, so row 1 is the second item. The signal is emitted directly,
        // which spares working out the mouse position of a cell.
        emit grade->clicked(grade->model()->index(1, selecao));
        // The tick is posted at once. An edit left open here would be carried along by the moves
        // that follow.
        EXPECT_EQ(itens.State(), platform::db::DataSetState::Browse);
        itens.First();
        EXPECT_EQ(itens.FieldByName("SELECIONADO")->AsInteger(), 0);
        itens.Next();
        EXPECT_EQ(itens.FieldByName("SELECIONADO")->AsInteger(), 1);
        EXPECT_EQ(grade->model()->index(1, selecao).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        EXPECT_TRUE(formulario_.chamadas.isEmpty());
        // Clicked again, it is unticked; a third time, ticked.
        emit grade->clicked(grade->model()->index(1, selecao));
        EXPECT_EQ(itens.FieldByName("SELECIONADO")->AsInteger(), 0);
        // The third click leaves the item ticked for the removal. Each click turns the stored
        // value round, so an even number of clicks would leave nothing to delete.
        emit grade->clicked(grade->model()->index(1, selecao));
        dialogos->Answer(mrYes);  // "Deseja excluir todos os registros selecionados?"
        Clica(d, "b_exclui_item");
        EXPECT_EQ(itens.RecordCount(), 1);
    });
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_item_entrada::text, ',') FROM korva_mat.item_entrada "
                    "WHERE sequencial_nota_entrada = 70"),
              "1");
    // The unticked item must not have been touched: the form is asked to remove the CIAP entry of
    // item 2 and no other.
    EXPECT_EQ(formulario_.chamadas, QStringList{"ExcluirCiapItem 2"});
}

// Another clerk changed the ticked item after the grid read it: the removal
// is refused naming who, both items stay and so does the other clerk's value.
TEST_F(AbasItensImpostosTest, ItemMarcadoQueOutroUsuarioAlterouNaoEExcluido)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto* grade = d.Controle<DBGrid>("grd_Itens");
        int selecao = -1;
        for (int i = 0; i < grade->Columns().Count(); ++i)
            if (grade->Columns()[i]->FieldName() == u"SELECIONADO")
                selecao = i;
        ASSERT_GE(selecao, 0);
        emit grade->clicked(grade->model()->index(1, selecao));
        // The order matters: the grid has read and ticked the row before this update, so what it
        // holds is older than the table when the removal is confirmed.
        Executa("UPDATE korva_mat.item_entrada SET valor_frete = 3 WHERE sequencial_item_entrada = 2");
        dialogos->Answer(mrYes);  // "Deseja excluir todos os registros selecionados?"
        Clica(d, "b_exclui_item");
        // Looked for among all the texts, because the confirmation question was shown before it.
        EXPECT_TRUE(dialogos->Texts().contains(QStringLiteral(
            "O registro foi alterado por outro usuário. Feche e abra novamente. Alterado por: POSTGRES.")))
            << dialogos->Texts().join(u'|').toStdString();
    });
    // Item 1 has no freight, so the query shows it as 0, while item 2 shows the 3.00 written
    // behind the window. Both rows are still there, so the refused removal wrote nothing.
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_item_entrada || ':' || coalesce(valor_frete, 0), ',' "
                    "ORDER BY sequencial_item_entrada) FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 70"),
              "1:0,2:3.00");
}

TEST_F(AbasItensImpostosTest, GradeEmBandasComAsOrdensDoItemEOCodigoDoFornecedorNoFormulario)
{
    // Item 2 gets another material and a supplier code of its own; item 1 stores none and has to
    // find M9 through the supplier's material list. Both order items are for material 9, so the
    // first grid row has two detail rows and the second has none.
    Executa(R"SQL(
UPDATE korva_mat.item_entrada SET codigo_material = 10, codigo_material_fornecedor = 'FORN-2'
 WHERE sequencial_item_entrada = 2;
INSERT INTO korva_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, codigo_material)
    VALUES (100, 'M9', 9);
INSERT INTO korva_mat.ordem_compra_entregue (sequencial_ordem_compra, sequencial_nota_entrada, ano_ordem_compra,
    numero_ordem_compra) VALUES (1, 70, 2026, 7);
INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade,
    quantidade_recebida, valor_unitario, valor_total) VALUES (31, 2026, 7, 9, 10, 4, 10, 100), (32, 2026, 7, 9, 5, 0, 10, 50);
)SQL");
    ScriptedDialogs dialogos;
    Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto* grade = d.Controle<DBGrid>("grd_Itens");
        auto& itens = d.ItensImpostos->Q_Item_Entrada;
        QStringList bandas;
        for (int b = 0; b < grade->Bands().Count(); ++b)
            bandas << grade->Bands().Caption(b);
        EXPECT_EQ(bandas, (QStringList{"Produto", "ICMS", "ST", "IPI", "DIFAL", "PIS/PASEP", "COFINS"}));
        // The band is looked up by caption in the list just read, so the check does not depend on
        // the band's position.
        EXPECT_EQ(grade->Bands().BandOfColumn(grade->Columns().ColumnByFieldName("VALOR_IPI_NFE")->Index()),
                  bandas.indexOf("IPI"));
        EXPECT_FALSE(grade->Columns().ColumnByFieldName("NOTA_REMESSA")->Visible())
            << "the category books no return by shipment note";

        // Moving through the items shows each one's supplier code in the item form.
        itens.Next();
        EXPECT_EQ(formulario_.codigoMaterialFornecedor, "FORN-2");
        itens.First();
        EXPECT_EQ(formulario_.codigoMaterialFornecedor, "M9") << "none stored: the supplier's code of the material";

        // The second level: the order items of the material, under its item only.
        auto& nivel = grade->DetailLevel();
        EXPECT_EQ(nivel.ChildRowCount(0), 2);
        EXPECT_EQ(nivel.ChildRowCount(1), 0);
        auto* historico = d.Controle<QToolButton>("b_Historico_OC");
        // isHidden() reads the button's own flag, so the result does not depend on whether the
        // page around it is showing.
        EXPECT_FALSE(historico->isHidden());
        ASSERT_TRUE(nivel.Expand(0));
        nivel.Collapse(0);
        EXPECT_TRUE(historico->isHidden()) << "closing the row hides the order history";
        // A move collapses what was open.
        ASSERT_TRUE(nivel.Expand(0));
        itens.Next();
        EXPECT_FALSE(nivel.Expanded(0));

        // The search combo takes no typed keys.
        auto* campo = d.Controle<QComboBox>("cbCampoPesq");
        campo->setCurrentIndex(0);
        // A closed combo normally jumps to an entry that starts with the typed letter. The text
        // staying at "Código" after a D shows that the key was swallowed.
        QKeyEvent letra(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, QStringLiteral("D"));
        QApplication::sendEvent(campo, &letra);
        EXPECT_EQ(campo->currentText(), "Código");

        // Modifying keeps the stored item's material.
        formulario_.aoAbrir = [](platform::db::DataSet& item) {
            // The material field has to be read-only already when the form opens, so it is checked
            // from inside the opening. Cancel ends the edit, leaving the item as it was.
            EXPECT_TRUE(item.FieldByName("CODIGO_MATERIAL")->ReadOnly);
            item.Cancel();
        };
        Clica(d, "b_modifica_item");
        EXPECT_TRUE(formulario_.chamadas.contains("TravaMaterial 1"));
    });
}

TEST_F(AbasItensImpostosTest, LinhaDeOutraNaturezaEscolhidaNaGradeSemVerificacaoEF3AbreAPesquisa)
{
    // The invoice's ICMS line, and a line of a nature from outside the state,
    // which the check would refuse.
    Executa("INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
            "codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, origem) "
            "VALUES (899, 70, 1, 1, 1101, 150, 'A'), (900, 70, 2, 2, 2101, 10, 'M')");
    ScriptedDialogs dialogos;
    Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.PageControl1->setCurrentWidget(d.Controle("TabSheetImpostos"));
        auto& linhas = d.ItensImpostos->Q_Grid_Tributacao;
        auto* natureza = d.Controle<QComboBox>("Edit1");
        ASSERT_EQ(natureza->currentText(), "1101");
        // Moves the dataset to the manual line first; the click emitted below is then on the row
        // that is current.
        ASSERT_TRUE(linhas.Locate(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA"), 900, {}));
        // Messages shown so far are kept for comparison, since the point is that choosing a line
        // adds none.
        const QStringList antes = dialogos->Texts();
        auto* grade = d.Controle<DBGrid>("grd_Tributacao");
        // RecNo counts from one and the model's rows from zero, hence the subtraction.
        emit grade->clicked(grade->model()->index(linhas.RecNo() - 1, 0));
        EXPECT_EQ(natureza->currentText(), "2101");
        EXPECT_EQ(d.Controle<QLabel>("Label32")->text(), "Compra para industrialização fora do estado");
        EXPECT_EQ(dialogos->Texts(), antes) << "choosing a line checks nothing";
        EXPECT_FALSE(d.encontrouDivergencia);

        // F3 in the nature box opens the nature lookup.
        bool pesquisou = false;
        // The answer is registered before the key is sent. sendEvent() delivers the key at once
        // and returns after the lookup has closed, so the flag can be tested right after it.
        dialogos->AnswerModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5&) {
            pesquisou = true;
            return mrCancel;
        });
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        QApplication::sendEvent(natureza, &f3);
        EXPECT_TRUE(pesquisou);
    });
}

TEST_F(AbasItensImpostosTest, ExcluirSemLinhasAvisaComOTituloDeAdvertencia)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.PageControl1->setCurrentWidget(d.Controle("TabSheetImpostos"));
        // Deleted after the tab was entered, because entering it generates lines again. The reload
        // that follows makes the grid see the empty table.
        Executa("DELETE FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 70");
        d.ItensImpostos->AtualizaTributacao();
        ASSERT_TRUE(d.ItensImpostos->Q_Grid_Tributacao.IsEmpty());
        dialogos->ClearShown();
        // With the items tab hidden, an empty grid keeps the button on.
        d.Controle<QToolButton>("b_exclui_tributacao")->setEnabled(true);
        // Called directly and not through a click, so that the EAbort reaches the test.
        EXPECT_THROW(d.ItensImpostos->b_exclui_tributacaoClick(), platform::EAbort);
        // An ASSERT, because the next two lines index the first entry and an empty list would be
        // read out of bounds.
        ASSERT_EQ(dialogos->Shown().size(), 1u);
        EXPECT_EQ(dialogos->Shown()[0].text, "Não existe Tributação gerada para ser removida!");
        EXPECT_EQ(dialogos->Shown()[0].caption, ".:: Advertência ::.");
    });
}

// The grid shows the quantity with the unit it is in: 10 bales (FD) of a
// material stocked in units are "10,0000 FD", not "10,0000 UN".
TEST_F(AbasItensImpostosTest, QuantidadeComAUnidadeEmQueEsta)
{
    // The same goods in two units: 10 in FD and 5000 in UN. A grid that mixed them would show 10
    // with UN or 5000 with FD, so both columns have to be read to tell.
    Executa("UPDATE korva_mat.item_entrada SET quantidade_conversao = 10, codigo_unidade_medida = 'FD', "
            "unidade_entrada = 'UN', quantidade_und = 5000 WHERE sequencial_item_entrada = 1");
    ScriptedDialogs dialogos;
    // Declared outside the body because the grid is gone when they are compared.
    QString quantidade, unidade;
    Altera(dialogos, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto* grade = d.findChild<DBGrid*>(QStringLiteral("grd_Itens"));
        ASSERT_NE(grade, nullptr);
        ASSERT_TRUE(d.ItensImpostos->Q_Item_Entrada.Locate("SEQUENCIAL_ITEM_ENTRADA", 1));
        // Turns the located item's one-based record number into the zero-based row of the model.
        const int linha = d.ItensImpostos->Q_Item_Entrada.RecNo() - 1;
        for (int c = 0; c < grade->Columns().Count(); ++c) {
            const QString titulo = grade->Columns()[c]->Title().Caption();
            const QString texto = grade->model()->index(linha, c).data().toString();
            // Columns are found by their title, and a title may occur in more than one. The first
            // one with a text is kept, going from left to right.
            if (titulo == QStringLiteral("Quantidade") && quantidade.isEmpty())
                quantidade = texto;
            else if (titulo == QStringLiteral("Und") && unidade.isEmpty())
                unidade = texto;
        }
    });
    EXPECT_EQ(quantidade + u' ' + unidade, QStringLiteral("10,0000 FD"));
}
