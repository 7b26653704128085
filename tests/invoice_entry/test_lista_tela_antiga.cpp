// The older incoming-invoice list: the switch that refuses it, its filter at
// the show and on each run, the situation colours, the two outside buttons
// and the window's life.
#include "tests/invoice_entry/TelaAntigaFixture.h"

#include "platform/db/Transaction.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DateEdit.h"
#include "src/invoice_entry/GerenciadorEDoc.h"

#include <QAction>
#include <QComboBox>

using namespace teste_nota_entrada;
using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Compared as a whole with the dialog's text, so the quote mark and the space at the end are part
// of what is expected.
const QString kTelaRecusada = QStringLiteral(
    "É necessário configurar o sistema para ativar a utilização da tela! Desative o parâmetro \"Ativa Nota de "
    "Entrada Unificada\" nas Configurações do Sistema!\" ");

class ListaTelaAntigaTest : public TelaAntigaFixture {
protected:
    void SetUp() override
    {
        TelaAntigaFixture::SetUp();
        // Company 1 in every situation the list knows, on 1 to 6 March; an
        // 'O' the older list never shows; company 2's; one outside the last
        // 60 days; warnings written off.
        const char* situacoes = "AVDCRFO";
        // Pairs letter, key and day: i = 2 gives invoice 3 the letter 'D' and 2026-03-03. The
        // tests below use these keys directly, so reordering the letters changes their expected
        // lists. The day has a fixed leading zero, which holds up to nine invoices.
        for (int i = 0; i < 7; ++i) {
            GravaNota(i + 1);
            Executa(QStringLiteral("UPDATE korva_mat.nota_entrada SET situacao = '%1', data_entrada = DATE '2026-03-0%2' "
                                   "WHERE sequencial_nota_entrada = %3")
                        .arg(QLatin1Char(situacoes[i]))
                        .arg(i + 1)
                        .arg(i + 1));
        }
        // Belongs to company 2, so it is expected only once "<Todas>" is chosen in the company
        // box.
        GravaNota(20);
        Executa("UPDATE korva_mat.nota_entrada SET codigo_empresa = 2 WHERE sequencial_nota_entrada = 20");
        GravaNota(21);
        Executa("UPDATE korva_mat.nota_entrada SET data_entrada = DATE '2025-06-01' WHERE sequencial_nota_entrada = 21");
        // A warning with a write-off date: it keeps 'V' in the table but can be listed as closed,
        // so both the closed box and the warnings box bring it in.
        GravaNota(22);
        Executa("UPDATE korva_mat.nota_entrada SET situacao = 'V', data_baixa_divergencia = TIMESTAMP '2026-03-09 08:00' "
                "WHERE sequencial_nota_entrada = 22");
    }

    // Walks the list's own dataset and sorts the keys, so expectations don't depend on the query's
    // order. lista_ must already be set. The cursor is left past the last row, so a test that
    // needs a particular row has to Locate it afterwards.
    QList<int> Listadas()
    {
        QList<int> chaves;
        auto& q = lista_->Q_Nota_Entrada;
        for (q.First(); !q.Eof(); q.Next())
            chaves << q.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsInteger();
        std::sort(chaves.begin(), chaves.end());
        return chaves;
    }

    // The second argument of current_setting makes an undefined setting come back as null instead
    // of raising an error.
    QString NotaSuprimento() { return Valor("SELECT current_setting('korva.nota_suprimento', true)"); }
};

// Only 1 refuses the window; null, 0 and 2 (both registers) let it work.
TEST_F(ListaTelaAntigaTest, SoAChaveUnificadaEm1RecusaATela)
{
    struct Caso {
        const char* valor;
        bool funciona;
    };
    for (const Caso& c : {Caso{"1", false}, Caso{"NULL", true}, Caso{"0", true}, Caso{"2", true}}) {
        SCOPED_TRACE(c.valor);
        Executa(QStringLiteral("UPDATE korva.config_korva SET ativa_nota_entrada_unificada = %1").arg(c.valor));
        // The false makes the setting last for the session, not the transaction, so a value from
        // one case would reach the next. Blanking it gives the refused case a known "" that must
        // still be there after the window is deleted.
        NaSessao("SELECT set_config('korva.nota_suprimento', '', false)");
        ScriptedDialogs dialogos;
        auto* lista = CreateForm<TF_Nota_Entrada>(nullptr);
        // Checked before Show: the decision, and with it the creation of the detail window, is
        // already made when the form is created.
        EXPECT_EQ(lista->vAtivaCadNotaEntrada, c.funciona);
        EXPECT_EQ(F_Nota_Entrada_Detalhe != nullptr, c.funciona);
        lista->Show();
        // Delivers whatever the show has queued, so that visibility is read in its final state.
        QApplication::processEvents();
        EXPECT_EQ(lista->isVisible(), c.funciona);
        EXPECT_EQ(lista->Q_Nota_Entrada.Active(), c.funciona);
        EXPECT_EQ(dialogos->Texts(), c.funciona ? QStringList() : QStringList{kTelaRecusada});
        EXPECT_EQ(NotaSuprimento(), c.funciona ? "1" : "");
        // Created without an owner, so the test deletes it. The checks that follow depend on the
        // destructor having run.
        delete lista;
        // Only a working window switches the register off when it goes.
        EXPECT_EQ(NotaSuprimento(), c.funciona ? "0" : "");
        EXPECT_EQ(F_Nota_Entrada_Detalhe, nullptr);
    }
}

TEST_F(ListaTelaAntigaTest, AbreComOsUltimos60DiasEAsSeisSituacoes)
{
    ScriptedDialogs dialogos;
    // Set before the form is created, because the period is worked out from this date. Sixty days
    // back from 10 May 2024 is 11 March: 10 days to 30 April, 30 to 31 March and 20 more.
    NaSessao("SELECT set_config('korva.agora', '2024-05-10 15:30:00', false)");
    // Invoices 1 and 6 sit on the two ends of the period and 2 lies one day before it. The other
    // rows from SetUp keep their 2025 and 2026 dates, after the final date, and so stay out.
    Executa("UPDATE korva_mat.nota_entrada SET data_entrada = DATE '2024-03-11' WHERE sequencial_nota_entrada = 1");
    Executa("UPDATE korva_mat.nota_entrada SET data_entrada = DATE '2024-05-10' WHERE sequencial_nota_entrada = 6");
    Executa("UPDATE korva_mat.nota_entrada SET data_entrada = DATE '2024-03-10' WHERE sequencial_nota_entrada = 2");
    lista_ = CreateForm<TF_Nota_Entrada>(nullptr);
    // The show lists every situation whatever the boxes hold.
    lista_->CkbFechadas->setChecked(false);
    lista_->Show();
    EXPECT_EQ(lista_->DataInicialEd->text(), "11/03/2024");
    EXPECT_EQ(lista_->DataFinalEd->text(), "10/05/2024");
    for (const char* situacao : {"ABERTA", "DIVERGENTE", "ADVERTENCIA", "CANCELADA", "DENEGADA", "FECHADA"})
        EXPECT_EQ(lista_->Q_Nota_Entrada.ParamByName(QLatin1String(situacao))->AsString(), "S") << situacao;
    // Both ends of the period are in it; the day before is not.
    EXPECT_EQ(Listadas(), (QList<int>{1, 6}));
    EXPECT_EQ(lista_->Combo_Empresa->currentText(), "( 01) Frigorífico Teste Ltda");
    EXPECT_EQ(lista_->Caption(), "Notas Entrada");
}

TEST_F(ListaTelaAntigaTest, ExecutaConsultaLeAsCaixasEAEmpresa)
{
    ScriptedDialogs dialogos;
    auto& lista = ListaCompleta();
    // Open, warnings, divergences, cancelled, denied, closed; never 'O'; the
    // written-off warnings (22) are listed as closed.
    EXPECT_EQ(Listadas(), (QList<int>{1, 2, 3, 4, 5, 6, 22}));
    // The description comes from the write-off date here, not from the stored letter, which is
    // still 'V'.
    EXPECT_EQ(lista.Q_Nota_Entrada.Lookup("SEQUENCIAL_NOTA_ENTRADA", 22, "DESCRICAO_SITUACAO").toString(), "FECHADA");
    EXPECT_EQ(lista.Q_Nota_Entrada.Lookup("SEQUENCIAL_NOTA_ENTRADA", 3, "DESCRICAO_SITUACAO").toString(),
              "DIVERGÊNCIAS");

    // Starting from no box at all, each query below shows the effect of the single box that is
    // then checked.
    for (QCheckBox* caixa : {lista.CkbAbertas, lista.CkbAdvertencia, lista.CkbDivergentes, lista.CkbCanceladas,
                             lista.CkbDenegadas, lista.CkbFechadas})
        caixa->setChecked(false);
    lista.CkbFechadas->setChecked(true);
    lista.b_executaClick();
    EXPECT_EQ(Listadas(), (QList<int>{6, 22}));
    // Without the closed box, the written-off invoice stays under its own situation.
    lista.CkbFechadas->setChecked(false);
    lista.CkbAdvertencia->setChecked(true);
    lista.b_executaClick();
    EXPECT_EQ(Listadas(), (QList<int>{2, 22}));

    // findText gives -1 for a text that isn't there, which would clear the selection, so "<Todas>"
    // has to match the item exactly.
    lista.Combo_Empresa->setCurrentIndex(lista.Combo_Empresa->findText("<Todas>"));
    for (QCheckBox* caixa : {lista.CkbAbertas, lista.CkbFechadas})
        caixa->setChecked(true);
    // F9 runs the query.
    lista.ExecutaConsulta1->trigger();
    // The warnings box is still checked from the step before, so open, warnings and closed apply
    // together. Company 2's invoice 20 now joins; 3, 4 and 5 have no checked box, and 21 is still
    // outside the period.
    EXPECT_EQ(Listadas(), (QList<int>{1, 2, 6, 20, 22}));
}

TEST_F(ListaTelaAntigaTest, SemEntradaListaTodasAsDatasEMarcarDeNovoVoltaAos60Dias)
{
    ScriptedDialogs dialogos;
    auto& lista = Lista();
    // Invoice 21, dated 2025-06-01, is the probe: it can appear only when the period no longer
    // limits the query.
    EXPECT_FALSE(Listadas().contains(21));
    // click() emits the clicked signal as a user's press does; setChecked() would emit just
    // toggled.
    lista.CheckBox6->click();
    EXPECT_FALSE(lista.DataInicialEd->isEnabled());
    EXPECT_TRUE(lista.DataInicialEd->Empty());
    lista.b_executaClick();
    EXPECT_TRUE(Listadas().contains(21));
    lista.CheckBox6->click();
    EXPECT_TRUE(lista.DataInicialEd->isEnabled());
    // Sixty days before 10 March 2026: 10 days to 28 February, 28 to 31 January and 22 more to 9
    // January.
    EXPECT_EQ(lista.DataInicialEd->text(), "09/01/2026");
    EXPECT_EQ(lista.DataFinalEd->text(), "10/03/2026");
}

TEST_F(ListaTelaAntigaTest, LinhaTemACorDaCaixaDaSuaSituacao)
{
    ScriptedDialogs dialogos;
    // An unknown letter listed as closed (its divergences written off).
    Executa("UPDATE korva_mat.nota_entrada SET situacao = 'X', data_baixa_divergencia = TIMESTAMP '2026-03-08 09:00' "
            "WHERE sequencial_nota_entrada = 7");
    auto& lista = ListaCompleta();
    // Makes sure these boxes have a colour of their own; with the default text colour the row
    // comparison below could pass without any colouring.
    for (QCheckBox* caixa : {lista.CkbDivergentes, lista.CkbFechadas})
        EXPECT_NE(caixa->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
    EXPECT_EQ(lista.CkbDivergentes->text(), "* Divergentes");
    auto& q = lista.Q_Nota_Entrada;
    auto* grade = lista.DBGrid1;
    bool viuX = false;
    for (int linha = 0; linha < q.RecordCount(); ++linha) {
        // Grid rows count from 0 and records from 1, so row 0 is compared with record 1.
        const QString situacao = q.RecordValue(linha + 1, *q.FieldByName("SITUACAO")).toString();
        const bool selecionada = grade->selectionModel()->isRowSelected(linha, {});
        const CellStyle estilo = grade->CellStyleAt(linha, 0);
        if (situacao == u"X") {
            // A letter without a box keeps the grid's own drawing.
            viuX = true;
            EXPECT_EQ(estilo.Foreground,
                      grade->palette().color(selecionada ? QPalette::HighlightedText : QPalette::Text));
            continue;
        }
        // Holds for the selected row too, since white needs both the selection and the focus, as
        // the last check shows.
        EXPECT_EQ(estilo.Foreground, lista.CaixaSituacao(situacao.at(0))->palette().color(QPalette::WindowText))
            << situacao.toStdString();
    }
    // Without this the loop would pass even if the 'X' row had never been listed.
    EXPECT_TRUE(viuX);
    // The selected row of a grid with the focus is written in white.
    CellStyle estilo;
    // The cell is built by hand and given straight to the handler, so the check doesn't depend on
    // the grid really getting the focus.
    GridCell celula;
    celula.Selected = true;
    celula.GridFocused = true;
    lista.DBGrid1DrawColumnCell(celula, estilo);
    EXPECT_EQ(estilo.Foreground, QColor(Qt::white));
}

TEST_F(ListaTelaAntigaTest, ImportaXmlPedeUmaEmpresaEEDocPedeUmaNFe)
{
    ScriptedDialogs dialogos;
    auto& lista = ListaCompleta();
    lista.Combo_Empresa->setCurrentIndex(lista.Combo_Empresa->findText("<Todas>"));
    lista.btnImportaXML->click();
    // An assert, because the next lines index the first dialog and must not run on an empty list.
    ASSERT_EQ(dialogos->Shown().size(), 1u);
    EXPECT_EQ(dialogos->Shown()[0].text, "Empresa não foi selecionada.");
    EXPECT_EQ(dialogos->Shown()[0].caption, "Informação");
    EXPECT_EQ(dialogos->Shown()[0].type, mtInformation);

    // Texts() would otherwise still hold the message from the import button.
    dialogos->ClearShown();
    ASSERT_TRUE(lista.Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 1));
    lista.eDoc1->trigger();
    EXPECT_EQ(dialogos->Texts(),
              QStringList{"Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!"});
}

// The e-document manager opens on the row's NF-e, named by no caller, and the list is read again.
TEST_F(ListaTelaAntigaTest, EDocAbreOGerenciadorSemNomeDeChamador)
{
    // Stands in for the manager. It records the call, with brackets that make an empty identifier
    // visible, and changes valor_total, so a 321 in the list afterwards can only come from a fresh
    // read.
    struct Gerenciador : korva::nota_entrada::GerenciadorEDoc {
        QStringList chamadas;
        void gerenciarNFe(const QString& Identificador, int IdNotaFiscal) override
        {
            chamadas << QStringLiteral("[%1] %2").arg(Identificador).arg(IdNotaFiscal);
            korva::test::ExecSql("UPDATE korva_mat.nota_entrada SET valor_total = 321 WHERE sequencial_nota_entrada = 1");
        }
    } gerenciador;
    auto* anterior = korva::nota_entrada::GerenciadorEDocRegistrado();
    korva::nota_entrada::RegistraGerenciadorEDoc(&gerenciador);
    ScriptedDialogs dialogos;
    // Linked before the list is opened, so that the row it reads already carries the id 77 that
    // the manager must receive.
    Executa("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao) VALUES (77, 0, 'A');"
            "UPDATE korva_mat.nota_entrada SET id_nota_fiscal = 77 WHERE sequencial_nota_entrada = 1");
    auto& lista = ListaCompleta();
    ASSERT_TRUE(lista.Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 1));
    lista.BtneDoc->click();
    korva::nota_entrada::RegistraGerenciadorEDoc(anterior);
    EXPECT_EQ(gerenciador.chamadas, QStringList{"[] 77"});
    EXPECT_EQ(lista.Q_Nota_Entrada.Lookup("SEQUENCIAL_NOTA_ENTRADA", 1, "VALOR_TOTAL").toString(), "321");
}

// Opening the list commits what the shared connection held, as its block does.
TEST_F(ListaTelaAntigaTest, AberturaConfirmaOQueAConexaoTinhaPendente)
{
    ScriptedDialogs dialogos;
    // Nothing in this test commits the transaction, so finding the text afterwards means that
    // opening the list did.
    platform::db::Transaction pendente(Data_Base());
    NaSessao("UPDATE korva_mat.nota_entrada SET observacoes = 'pendente' WHERE sequencial_nota_entrada = 1");
    Lista();
    EXPECT_EQ(QString::fromStdString(korva::test::QueryValue(
                  "SELECT observacoes FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 1")),
              "pendente");
}

TEST_F(ListaTelaAntigaTest, GlobaisSaoLimposQuandoAsJanelasVao)
{
    ScriptedDialogs dialogos;
    F_Nota_Entrada = &Lista();
    EXPECT_NE(F_Nota_Entrada_Detalhe, nullptr);
    // Compares two conditions, so it holds whether or not an XML source is registered: the XML
    // window exists exactly when there is one.
    EXPECT_EQ(F_Dados_XML == nullptr, korva::nota_entrada::OrigemDocumentoXmlRegistrada() == nullptr);
    delete lista_;
    // Cleared so that lista_ doesn't keep pointing at the deleted window.
    lista_ = nullptr;
    EXPECT_EQ(F_Nota_Entrada, nullptr);
    EXPECT_EQ(F_Nota_Entrada_Detalhe, nullptr);
    EXPECT_EQ(F_Dados_XML, nullptr);
}

}  // namespace
