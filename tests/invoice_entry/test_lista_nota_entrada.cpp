/*
 * Drives the invoice entry list form through its own controls and checks what it lists, shows and
 * stores in the test database. SetUp writes a fixed set of invoices, a test changes settings where
 * it needs to, and then AbreLista opens the form, so settings must be written before that call.
 * Searches go through Pesquisa or the widgets themselves, and Listadas turns the form's dataset
 * into keys to compare with the expected ones. Modal windows and messages are answered and
 * recorded by ScriptedDialogs, whose answers must be queued before the click that opens the
 * window. The expected key lists in the tests all rest on the rows written in SetUp, so a change
 * there reaches many tests at once.
 */
#include "tests/invoice_entry/NotaEntradaFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/forms/C_FiltroGlobal.h"
#include "src/foundation/forms/ClassesControles.h"
#include "src/foundation/forms/C_PesquisaGlobal5Report.h"
#include "platform/ui/data/DateEdit.h"
#include "src/invoice_entry/AbaDocumentosDestinados.h"
#include "src/invoice_entry/AbaMultiCte.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Novo.h"
#include "src/invoice_entry/U_Nota_Entrada_Novo.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QMenu>
#include <QTest>
#include <QToolButton>

using namespace teste_nota_entrada;
using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

// Holds at most one open list at a time in lista_; the helpers below work on that list, so
// Listadas and Pesquisa need AbreLista to have run first.
class ListaNotaEntradaTest : public NotaEntradaFixture {
protected:
    void SetUp() override
    {
        NotaEntradaFixture::SetUp();
        // Invoices of company 1 in every situation, one of company 2, one
        // outside the default period and one whose divergences were written off.
        Executa("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf, cgc, codigo_pais) "
                "VALUES (3, 'Frigorífico Restrito', 'MT', '1', 1058)");
        // Invoice i + 1 takes letter i, which gives 1 A, 2 V, 3 D, 4 C, 5 R, 6 F, 7 O and 8 L,
        // with entry dates 2026-03-01 to 2026-03-08. The date pattern has a fixed "0" before the
        // day, so it works only up to invoice 9.
        const char* situacoes = "AVDCRFOL";
        for (int i = 0; i < 8; ++i) {
            GravaNota(i + 1);
            Executa(QStringLiteral("UPDATE korva_mat.nota_entrada SET situacao = '%1', data_entrada = DATE '2026-03-0%2' "
                                   "WHERE sequencial_nota_entrada = %3")
                        .arg(QLatin1Char(situacoes[i]))
                        .arg(i + 1)
                        .arg(i + 1));
        }
        // Belongs to company 2, so it appears only when the list covers all the companies the user
        // may see.
        GravaNota(20);
        Executa("UPDATE korva_mat.nota_entrada SET codigo_empresa = 2 WHERE sequencial_nota_entrada = 20");
        // Both cancelled and dated far outside the default period; the tests reach it by its
        // access key or by CHAVE, which ignore the period.
        GravaNota(21);
        Executa("UPDATE korva_mat.nota_entrada SET situacao = 'C', data_entrada = DATE '2025-06-01', "
                "chave_acesso_nfe = '51260322333444000190550010000000211123456780' WHERE sequencial_nota_entrada = 21");
        // Stored as 'D' but with a write-off date, so the list treats it as closed: it goes with
        // the closed box and not with the divergent one.
        GravaNota(22);
        Executa("UPDATE korva_mat.nota_entrada SET situacao = 'D', data_baixa_divergencia = TIMESTAMP '2026-03-09 08:00' "
                "WHERE sequencial_nota_entrada = 22");
        // Company 3 gets no row in the permissions inserted below, so 23 must stay out even when
        // all companies are chosen.
        GravaNota(23);
        Executa("UPDATE korva_mat.nota_entrada SET codigo_empresa = 3 WHERE sequencial_nota_entrada = 23");
        Executa("INSERT INTO korva.permissao_usuario_empresa VALUES ('postgres', 1), ('postgres', 2)");
    }

    void TearDown() override
    {
        // The list goes before the base fixture is torn down. A test that has already deleted it
        // sets lista_ to null, and deleting null does nothing.
        delete lista_;
        lista_ = nullptr;
        NotaEntradaFixture::TearDown();
    }

    // Creates the form and shows it, which is when the tests expect settings to have been read. It
    // overwrites lista_ without deleting the old form, so a test that opens a second list must
    // delete the first.
    TF_Nota_Entrada_Novo& AbreLista()
    {
        lista_ = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
        lista_->Show();
        return *lista_;
    }

    // Keys of the listed invoices, in the list's order.
    QList<int> Listadas()
    {
        QList<int> chaves;
        auto& q = lista_->Q_Nota_Entrada;
        // Walks the dataset itself from the first row, so the current record ends up past the last
        // one; a test that needs a certain row must call Locate afterwards.
        for (q.First(); !q.Eof(); q.Next())
            chaves << q.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsInteger();
        // Sorted by key, so the comparisons check which invoices are listed and say nothing about
        // the order on screen.
        std::sort(chaves.begin(), chaves.end());
        return chaves;
    }

    // campo is an index in ComboCampo: 0 is the document number, 1 the access key, 2 the
    // supplier's code and 4 the name. The combo's close-up handler is not called here, so operator
    // and text are both given. A refused search leaves this method as an exception.
    void Pesquisa(int campo, const QString& operador, const QString& texto)
    {
        lista_->ComboCampo->setCurrentIndex(campo);
        lista_->ComboOperador->setCurrentText(operador);
        lista_->Word_Search->setText(texto);
        lista_->btnLocalizaClick();
    }

    // Owned by the fixture and deleted in TearDown; null while no list is open.
    TF_Nota_Entrada_Novo* lista_ = nullptr;
};

TEST_F(ListaNotaEntradaTest, AbreComAsSituacoesPadraoDoPeriodoDaEmpresa)
{
    // Declared before the list is opened, so that messages raised while it opens are recorded too.
    ScriptedDialogs dialogos;
    auto& lista = AbreLista();
    EXPECT_TRUE(lista.vAtivaCadNotaEntrada);
    EXPECT_TRUE(lista.Q_Nota_Entrada.Active());
    // Open, warnings, divergences, awaiting analysis and analysed; company 1
    // only, entered in the last 60 days. 22 is divergent but written off: it
    // is closed, and "Fechadas" is off.
    EXPECT_EQ(Listadas(), (QList<int>{1, 2, 3, 7, 8}));
    EXPECT_EQ(lista.Combo_Empresa->currentText(), "( 01) Frigorífico Teste Ltda");
    // The two dates are 60 days apart: 22 days left in January, 28 in February and 10 in March.
    EXPECT_EQ(lista.DataInicialEd->text(), "09/01/2026");
    EXPECT_EQ(lista.DataFinalEd->text(), "10/03/2026");
    EXPECT_EQ(lista.Caption(), "Notas Entrada");
    EXPECT_TRUE(dialogos->Texts().isEmpty());
}

TEST_F(ListaNotaEntradaTest, CaixasTomamLegendaECorDoServidor)
{
    ScriptedDialogs dialogos;
    auto& lista = AbreLista();
    EXPECT_EQ(lista.CkbDivergentes->text(), "* Divergentes");
    EXPECT_EQ(lista.CkbDivergentes->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    EXPECT_EQ(lista.CkbFechadas->palette().color(QPalette::WindowText), QColor(0, 0x80, 0));
    // isVisibleTo tells whether the box would show along with the list, so it reads the box's own
    // state and not whether the window is on screen. Both boxes stay hidden until the divergence
    // console is turned on.
    EXPECT_FALSE(lista.ChkAgAnalise->isVisibleTo(&lista));
    EXPECT_FALSE(lista.ChkAnalisado->isVisibleTo(&lista));
}

TEST_F(ListaNotaEntradaTest, LinhaTemACorDaCaixaDaSuaSituacao)
{
    ScriptedDialogs dialogos;
    auto& lista = AbreLista();
    // Brings in 6 and 22, so the colour of the closed situation is checked as well.
    lista.CkbFechadas->setChecked(true);
    lista.btnLocalizaClick();
    auto& q = lista.Q_Nota_Entrada;
    auto* grade = lista.grd_NotasEntrada;
    grade->clearSelection();
    for (int linha = 0; linha < q.RecordCount(); ++linha) {
        // Grid rows count from 0 and RecordValue counts records from 1, hence linha + 1.
        const QString situacao = q.RecordValue(linha + 1, *q.FieldByName("SITUACAO")).toString();
        const CellStyle estilo = grade->CellStyleAt(linha, 0);
        // A selected row is white on dark blue whatever its situation. The selection was cleared
        // above, but a row that is still selected is held to this rule and not to its box's
        // colour.
        if (grade->selectionModel()->isRowSelected(linha, {})) {
            EXPECT_EQ(estilo.Foreground, QColor(Qt::white));
            EXPECT_EQ(estilo.Background, QColor(0, 0, 0x80));
        } else {
            EXPECT_EQ(estilo.Foreground, lista.CaixaSituacao(situacao.at(0))->palette().color(QPalette::WindowText))
                << situacao.toStdString();
        }
        EXPECT_FALSE(estilo.Font.bold());
    }
}

TEST_F(ListaNotaEntradaTest, ConsoleDeDivergenciaMostraAgAnaliseEAnalisado)
{
    ScriptedDialogs dialogos;
    Executa("UPDATE korva_mat.nota_entrada_parametros SET utiliza_console_divergencia = 1");
    auto& lista = AbreLista();
    EXPECT_TRUE(lista.ChkAgAnalise->isVisibleTo(&lista));
    EXPECT_TRUE(lista.ChkAnalisado->isVisibleTo(&lista));
    // With the two extra boxes shown, the closed box has to stand to their right.
    EXPECT_GT(lista.CkbFechadas->x(), lista.ChkAnalisado->x());
}

TEST_F(ListaNotaEntradaTest, SituacoesMarcadasFiltram)
{
    ScriptedDialogs dialogos;
    auto& lista = AbreLista();
    // Clears every check box on the form, so that the two ticked next are the only situations
    // asked for.
    for (QCheckBox* caixa : lista.findChildren<QCheckBox*>())
        caixa->setChecked(false);
    lista.CkbCanceladas->setChecked(true);
    lista.CkbFechadas->setChecked(true);
    lista.btnLocalizaClick();
    // Written-off divergences (22) count as closed.
    EXPECT_EQ(Listadas(), (QList<int>{4, 6, 22}));
    EXPECT_EQ(lista.Q_Nota_Entrada.Lookup("SEQUENCIAL_NOTA_ENTRADA", 22, "DESCRICAO_SITUACAO").toString(), "FECHADA");
}

TEST_F(ListaNotaEntradaTest, PesquisaPorChaveIgnoraSituacaoEPeriodoEDesligaOsFiltros)
{
    ScriptedDialogs dialogos;
    auto& lista = AbreLista();
    lista.ComboCampo->setCurrentIndex(1);
    // Without the dots this is 51260322333444000190, the first 20 digits of the key of 21. The
    // dots must be dropped for "Iniciado" to match the stored key, which has none.
    lista.Word_Search->setText("5126.0322.3334.4400.0190");
    // The filters go off as soon as a key is typed, before any search is run.
    EXPECT_FALSE(lista.CkbAbertas->isEnabled());
    EXPECT_FALSE(lista.DataInicialEd->isEnabled());
    EXPECT_TRUE(lista.ChkAgAnalise->isEnabled());
    // The other tabs' periods too: the key search ignores them as well.
    for (const QWidget* periodo : std::initializer_list<const QWidget*>{
             lista.tsImportacaoXML->cxDataInicial, lista.tsImportacaoXML->cxDataFinal, lista.tsImportacaoXML->lbPeriodoEmissao,
             lista.tsMultiCte->cxDataInicialMultiCTE, lista.tsMultiCte->cxDataFinalMultiCTE,
             lista.tsMultiCte->lbPeriodoEmissaoMultiCTE})
        EXPECT_FALSE(periodo->isEnabled()) << periodo->objectName().toStdString();
    lista.ComboOperador->setCurrentText("Iniciado");
    lista.btnLocalizaClick();
    // Found although the cancelled box was never ticked and its date lies before the period.
    EXPECT_EQ(Listadas(), (QList<int>{21}));
    // Emptying the box is enough to turn the filters on again, with no new search.
    lista.Word_Search->clear();
    EXPECT_TRUE(lista.CkbAbertas->isEnabled());
    EXPECT_TRUE(lista.tsMultiCte->cxDataInicialMultiCTE->isEnabled());
}

TEST_F(ListaNotaEntradaTest, SeloDeNotaImportadaSegueALinhaCorrente)
{
    ScriptedDialogs dialogos;
    Executa("UPDATE korva_mat.nota_entrada SET importada = 1 WHERE sequencial_nota_entrada = 2");
    auto& lista = AbreLista();
    auto* selo = F_Nota_Entrada_Detalhe_Novo->findChild<QWidget*>(QStringLiteral("imgChaveValidaSefaz"));
    ASSERT_NE(selo, nullptr);
    auto& q = lista.Q_Nota_Entrada;
    // Goes to 2, away and back, so the badge has to turn off as well as on; one that was only ever
    // switched on would fail at 1.
    const std::pair<int, bool> linhas[] = {{2, true}, {1, false}, {2, true}, {3, false}};
    for (const auto& [nota, importada] : linhas) {
        ASSERT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota, {}));
        // isHidden reads the badge's own flag, so the check works while the detail form itself is
        // not on screen.
        EXPECT_EQ(!selo->isHidden(), importada) << nota;
    }
}

TEST_F(ListaNotaEntradaTest, DocumentoNaoNumericoERecusadoComONomeDoCampo)
{
    ScriptedDialogs dialogos;
    auto& lista = AbreLista();
    // The message is shown first and the search then ends with EAbort, so the caller sees both.
    EXPECT_THROW(Pesquisa(0, "=", "12A"), platform::EAbort);
    ASSERT_EQ(dialogos->Shown().size(), 1u);
    EXPECT_EQ(dialogos->Shown().front().text, "Conteúdo digitado é inválido para pesquisar o campo \"Documento\".");
    EXPECT_EQ(dialogos->Shown().front().caption, "Informação");
    EXPECT_EQ(dialogos->Shown().front().type, mtInformation);
    // The refusal comes before the query is touched: its text is still the original one.
    EXPECT_EQ(lista.Q_Nota_Entrada.SQL().Text(), lista.SQLOriginalNotaEntrada);
}

TEST_F(ListaNotaEntradaTest, PesquisaPorDocumentoEPorNome)
{
    ScriptedDialogs dialogos;
    AbreLista();
    Pesquisa(0, ">=", "7");
    EXPECT_EQ(Listadas(), (QList<int>{7, 8}));
    Pesquisa(4, "Contendo", "Boa");
    EXPECT_EQ(Listadas(), (QList<int>{1, 2, 3, 7, 8}));
    Pesquisa(4, "Contendo", "Nenhum");
    EXPECT_TRUE(Listadas().isEmpty());
    // The text is a value, never SQL.
    Pesquisa(4, "=", "x' OR '1'='1");
    // Pasted into the query, the quote would end the literal and the OR would match rows. An empty
    // list shows that the whole text was compared as one name.
    EXPECT_TRUE(Listadas().isEmpty());
}

TEST_F(ListaNotaEntradaTest, EnterNaCaixaDePesquisaPesquisa)
{
    ScriptedDialogs dialogos;
    auto& lista = AbreLista();
    // The field combo is left alone, so the search runs on the first field, the document number.
    lista.ComboOperador->setCurrentText(">=");
    lista.Word_Search->setText("8");
    lista.Word_Search->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    // sendEvent delivers the key straight to the box and returns once it is handled, so the list
    // can be read on the next line.
    QApplication::sendEvent(lista.Word_Search, &enter);
    EXPECT_EQ(Listadas(), (QList<int>{8}));
}

TEST_F(ListaNotaEntradaTest, EscolherOCampoAjustaOperadorEPesquisa)
{
    ScriptedDialogs dialogos;
    auto& lista = AbreLista();
    lista.Word_Search->setText("abc");
    lista.ComboCampo->setCurrentIndex(4);
    // No popup is opened here, so its close-up handler is called by hand. It clears the old text
    // and sets the operator that suits the field: "Contendo" for the name, "=" for the supplier's
    // code.
    lista.ComboCampoCloseUp();
    EXPECT_TRUE(lista.Word_Search->text().isEmpty());
    EXPECT_EQ(lista.ComboOperador->currentText(), "Contendo");
    EXPECT_FALSE(lista.btnPesquisaEmitente->isVisibleTo(&lista));
    lista.ComboCampo->setCurrentIndex(2);
    lista.ComboCampoCloseUp();
    EXPECT_EQ(lista.ComboOperador->currentText(), "=");
    EXPECT_TRUE(lista.btnPesquisaEmitente->isVisibleTo(&lista));
    EXPECT_EQ(lista.Word_Search->width(), 50);
    lista.Word_Search->setText("100");
    // Leaving the box looks the code up and shows the supplier's name; a text that is no code,
    // such as "abc" below, clears the name again.
    lista.Word_SearchExit();
    EXPECT_EQ(lista.lbEmitente->text(), "Fazenda Boa Vista");
    lista.Word_Search->setText("abc");
    lista.Word_SearchExit();
    EXPECT_TRUE(lista.lbEmitente->text().isEmpty());

    // "Pesquisar Emitente": the chosen supplier's code fills the box and names it.
    ASSERT_NE(F_PesquisaGlobal5Report, nullptr);
    // Queued before the click, because the click opens the modal search and returns only when that
    // is closed. The handler moves to supplier 103 and mrOk hands that row back to the list.
    dialogos->AnswerModal<TF_PesquisaGlobal5Report>([](TF_PesquisaGlobal5Report& f) {
        EXPECT_TRUE(f.Query.Locate(QStringLiteral("Código"), 103));
        return mrOk;
    });
    lista.btnPesquisaEmitente->click();
    EXPECT_EQ(lista.Word_Search->text(), "103");
    EXPECT_EQ(lista.lbEmitente->text(), "Transportes Goiás");
}

TEST_F(ListaNotaEntradaTest, TodasAsEmpresasListaAsPermitidasMasRecusaNovo)
{
    ScriptedDialogs dialogos;
    auto& lista = AbreLista();
    EXPECT_EQ(lista.Combo_Empresa->findText("( 03) Frigorífico Restrito"), -1);
    lista.Combo_Empresa->setCurrentIndex(lista.Combo_Empresa->findText("<Todas>"));
    lista.Combo_EmpresaCloseUp();
    // 20 joins through company 2; 23 stays out, since company 3 is not permitted.
    EXPECT_EQ(Listadas(), (QList<int>{1, 2, 3, 7, 8, 20}));

    // A new invoice needs one definite company. The refusal puts the combo back on company 1 and
    // leaves the dataset in Browse, with no half-made record.
    EXPECT_THROW(lista.B_NovoClick(), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(), QStringList{"Empresa não foi selecionada."});
    EXPECT_EQ(dialogos->Shown().front().caption, "Informação");
    EXPECT_EQ(lista.Combo_Empresa->currentText(), "( 01) Frigorífico Teste Ltda");
    EXPECT_EQ(lista.Q_Nota_Entrada.State(), platform::db::DataSetState::Browse);
}

TEST_F(ListaNotaEntradaTest, ListaDeUmaNotaIgnoraOPeriodo)
{
    ScriptedDialogs dialogos;
    auto& lista = AbreLista();
    auto& q = lista.Q_Nota_Entrada;
    // The parameters are changed with the query closed and take effect when it opens again.
    q.Close();
    q.ParamByName("CHAVE")->SetAsInteger(21);
    // 21 is cancelled, so cancelled invoices are asked for along with its key.
    q.ParamByName("CANCELADA")->SetAsString("S");
    q.Open();
    EXPECT_EQ(Listadas(), (QList<int>{21}));
    EXPECT_NE(q.SQL().Text().indexOf("/*DATA(R)"), -1);
    q.Close();
    q.ParamByName("CHAVE")->SetAsInteger(0);
    q.Open();
    EXPECT_EQ(q.SQL().Text().indexOf("/*DATA(R)"), -1);
    EXPECT_FALSE(Listadas().contains(21));
}

TEST_F(ListaNotaEntradaTest, NovoAbreODetalheEGravaPelasRegrasDoCabecalho)
{
    ScriptedDialogs dialogos;
    auto& lista = AbreLista();
    auto& q = lista.Q_Nota_Entrada;
    // The handler runs inside B_NovoClick while the detail form is modal, so it sees the record
    // still being inserted and fills it as a user would.
    dialogos->AnswerModal([&](Form& detalhe) {
        EXPECT_EQ(detalhe.Name(), "F_Nota_Entrada_Detalhe_Novo");
        EXPECT_EQ(q.State(), platform::db::DataSetState::Insert);
        EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA")->AsInteger(), 1);
        EXPECT_EQ(q.FieldByName("SITUACAO")->AsString(), "A");
        q.FieldByName("CODIGO_FORNECEDOR")->SetAsInteger(100);
        q.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(1);
        q.FieldByName("ID_MODELO_DOCUMENTO_EFD")->SetAsInteger(2);
        q.FieldByName("CODIGO_MODELO_DOCUMENTO")->SetAsString("01");
        q.FieldByName("NOTA_ENTRADA")->SetAsInteger(777);
        q.FieldByName("SERIE")->SetAsString("1");
        q.FieldByName("VALOR_TOTAL")->SetAsFloat(10);
        QWidget* empresa = F_Nota_Entrada_Detalhe_Novo->Controle("DBEdit5");
        QWidget* categoria = F_Nota_Entrada_Detalhe_Novo->Controle("DBEdit28");
        EXPECT_TRUE(empresa->isEnabled());
        EXPECT_EQ(korva::CorDoControle(empresa), korva::clWhite());
        // Posts the record while the form is still open. The checks that follow depend on this:
        // before it the company field is enabled and white, after it locked and in the menu
        // colour.
        lista.Cabecalho.Grava();
        // Once posted, the header's company and category are fixed.
        for (QWidget* campo : {empresa, categoria}) {
            EXPECT_FALSE(campo->isEnabled()) << campo->objectName().toStdString();
            EXPECT_EQ(korva::CorDoControle(campo), korva::clMenu()) << campo->objectName().toStdString();
        }
        for (const char* lupa : {"b_empresa", "b_categoria"})
            EXPECT_FALSE(F_Nota_Entrada_Detalhe_Novo->Controle(lupa)->isEnabled()) << lupa;
        return mrOk;
    });
    // An earlier invoice left the company field locked.
    F_Nota_Entrada_Detalhe_Novo->TravaEmpresa();
    lista.B_NovoClick();
    // Exactly one row: closing with mrOk after Grava must not store the invoice again.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.nota_entrada WHERE nota_entrada = 777"), "1");
}

TEST_F(ListaNotaEntradaTest, AlteraEditaANotaCorrenteComOParceiroDaCategoria)
{
    ScriptedDialogs dialogos;
    auto& lista = AbreLista();
    // Set on purpose to a stale value; the handler checks that B_AlteraClick has reset it by the
    // time the detail form opens.
    korva::nota_entrada::NotaImportadaXML = true;
    ASSERT_TRUE(lista.Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 2));
    dialogos->AnswerModal([&](Form&) {
        EXPECT_FALSE(korva::nota_entrada::NotaImportadaXML);
        EXPECT_EQ(lista.Q_Nota_Entrada.State(), platform::db::DataSetState::Edit);
        EXPECT_EQ(lista.Cabecalho.Detalhe().CampoParceiro(), "CODIGO_FORNECEDOR");
        // The company of a stored invoice is fixed.
        QWidget* empresa = F_Nota_Entrada_Detalhe_Novo->Controle("DBEdit5");
        EXPECT_FALSE(empresa->isEnabled());
        EXPECT_EQ(korva::CorDoControle(empresa), korva::clMenu());
        // Cancelling has to take the dataset from Edit back to Browse.
        return mrCancel;
    });
    lista.B_AlteraClick();
    EXPECT_EQ(lista.Q_Nota_Entrada.State(), platform::db::DataSetState::Browse);
}

TEST_F(ListaNotaEntradaTest, ExcluiPerguntaERespeitaAsOrdensDeCompra)
{
    ScriptedDialogs dialogos;
    Executa("INSERT INTO korva_mat.ordem_compra VALUES (79, 1, DATE '2026-02-01');"
            "INSERT INTO korva_mat.ordem_compra_entregue VALUES (79, 2)");
    auto& lista = AbreLista();
    ASSERT_TRUE(lista.Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 2));
    // "No" ends the first attempt quietly. Only the second, answered "Yes", reaches the purchase
    // order check, which shows its message and aborts; hence two questions and one refusal in the
    // recorded texts.
    dialogos->Answer(mrNo);
    lista.B_ExcluiClick();
    dialogos->Answer(mrYes);
    EXPECT_THROW(lista.B_ExcluiClick(), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(), (QStringList{"Deseja excluir registro?", "Deseja excluir registro?",
                                              "NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. EXCLUA "
                                              "A ORDEM DE COMPRA ANTES DE EXCLUIR A NOTA"}));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 2"), "1");
}

TEST_F(ListaNotaEntradaTest, ListaAbertaLigaOIndicadorDaSessaoEFechadaDesliga)
{
    ScriptedDialogs dialogos;
    AbreLista();
    EXPECT_EQ(Valor("SELECT pkg_nota_entrada.get_nota_suprimento()"), "1");
    // Deleted here and not in TearDown so that the flag can be read afterwards; the null keeps
    // TearDown from deleting it twice.
    delete lista_;
    lista_ = nullptr;
    EXPECT_EQ(Valor("SELECT pkg_nota_entrada.get_nota_suprimento()"), "0");
}

TEST_F(ListaNotaEntradaTest, ParametrosDaEmpresaSaoLidosAoMostrar)
{
    ScriptedDialogs dialogos;
    // Written before the list opens, because the list takes these values when it is shown.
    Executa("UPDATE korva_ven.parametros SET fluxo_entrada = 'EN', tipo_emissor = 2");
    auto& lista = AbreLista();
    EXPECT_EQ(lista.vFluxoEntrada, "EN");
    EXPECT_EQ(lista.utiliza_nfe, 1);
    EXPECT_EQ(lista.tipo_ambiente, 1);
    EXPECT_EQ(lista.tipo_emissor, 2);
    EXPECT_FALSE(lista.v_AprovacaoTituloPagar);
}

TEST_F(ListaNotaEntradaTest, MascarasDoNumeroEDaChave)
{
    ScriptedDialogs dialogos;
    // Has 44 digit places, as many as the access key given to 21 in SetUp.
    const QString mascaraChave = QStringLiteral("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_");
    {
        // The first list must be gone before the settings change: the second one is built anew and
        // so takes the mask. The block also frees the name lista for it.
        auto& lista = AbreLista();
        EXPECT_TRUE(lista.Q_Nota_Entrada.FieldByName("NOTA_ENTRADA")->EditMask.isEmpty());
        EXPECT_EQ(lista.Q_Nota_Entrada.FieldByName("CHAVE_ACESSO_NFE")->EditMask, mascaraChave);
        delete lista_;
        lista_ = nullptr;
    }
    // Where the company's country numbers documents by a mask, the number takes it.
    Executa("UPDATE korva.config_korva SET codigo_pais_empresa = 5860");
    Executa("UPDATE korva_mat.nota_entrada_parametros SET mascara_numero_documento = '000-000-0000000'");
    auto& lista = AbreLista();
    EXPECT_EQ(lista.Q_Nota_Entrada.FieldByName("NOTA_ENTRADA")->DisplayFormat, "000-000-0000000");
    EXPECT_EQ(lista.Q_Nota_Entrada.FieldByName("NOTA_ENTRADA")->EditMask, "000-000-0000000");
    // The document mask reaches only the number; the amount keeps its own format.
    EXPECT_EQ(lista.Q_Nota_Entrada.FieldByName("VALOR_TOTAL")->DisplayFormat, "###,###,##0.00");
}

TEST_F(ListaNotaEntradaTest, ComATelaDesligadaMostraOErroEFecha)
{
    ScriptedDialogs dialogos;
    Executa("UPDATE korva.config_korva SET ativa_nota_entrada_unificada = 0");
    auto& lista = AbreLista();
    EXPECT_FALSE(lista.vAtivaCadNotaEntrada);
    EXPECT_EQ(dialogos->Texts(),
              QStringList{"É necessário configurar o sistema para ativar a utilização da tela! Ative o parâmetro "
                          "\"Ativa Nota de Entrada Unificada\" nas Configurações do Sistema!\" "});
    EXPECT_EQ(dialogos->Shown().front().type, mtError);
    EXPECT_FALSE(lista.Q_Nota_Entrada.Active());
    EXPECT_EQ(lista.MainTable, nullptr);
    // Lets a close that is waiting in the event queue take place before visibility is checked.
    QApplication::processEvents();
    EXPECT_FALSE(lista.isVisible());
    // A list that refuses to open must not leave the session flag on.
    EXPECT_EQ(Valor("SELECT pkg_nota_entrada.get_nota_suprimento()"), "0");
}

TEST_F(ListaNotaEntradaTest, FiltroSobreUmaPesquisaMantemAPesquisa)
{
    ScriptedDialogs dialogos;
    auto& lista = AbreLista();
    // Changed after the list opened; the search below runs the query again and so sees the new
    // supplier.
    Executa("UPDATE korva_mat.nota_entrada SET codigo_fornecedor = 101 WHERE sequencial_nota_entrada IN (2, 3)");
    Pesquisa(2, "=", "101");
    ASSERT_EQ(Listadas(), (QList<int>{2, 3}));

    dialogos->AnswerModal<TF_FiltroGlobal>([](TF_FiltroGlobal& filtro) {
        filtro.MemoWhere->setPlainText(QStringLiteral("CGC_FORNECEDOR = '33444555000101' AND NOTA_ENTRADA > 2"));
        // The button ends the dialog itself, so the handler returns mrNone and adds no result of
        // its own.
        filtro.B_OK->click();
        return mrNone;
    });
    lista.B_Filtro->click();
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('\n').toStdString();
    EXPECT_TRUE(lista.Q_Nota_Entrada.Active());
    // The search gives 2 and 3, and the filter's number above 2 leaves 3: the filter narrows the
    // search and does not replace it.
    EXPECT_EQ(Listadas(), (QList<int>{3}));
}

TEST_F(ListaNotaEntradaTest, DataImpossivelERecusadaSemMudarALista)
{
    ScriptedDialogs dialogos;
    auto& lista = AbreLista();
    const QList<int> antes = Listadas();
    lista.DataInicialEd->setText("31/02/2026");
    // Written out with try and catch because the message is checked too; ADD_FAILURE covers the
    // case where nothing is thrown.
    try {
        lista.btnLocalizaClick();
        ADD_FAILURE() << "no refusal";
    } catch (const platform::Exception& erro) {
        EXPECT_EQ(erro.Message(), "'31/02/2026' não é uma data válida");
    }
    EXPECT_TRUE(lista.Q_Nota_Entrada.Active());
    EXPECT_EQ(Listadas(), antes);
    // A real date makes the search work again. It lies before 2026-03-01, the date of invoice 1,
    // so the same five invoices are listed.
    lista.DataInicialEd->setText("28/02/2026");
    lista.btnLocalizaClick();
    EXPECT_EQ(Listadas(), (QList<int>{1, 2, 3, 7, 8}));
}

// Esc leaves the list as it leaves every base window, wherever the cursor is.
TEST_F(ListaNotaEntradaTest, EscFechaAListaDeQualquerControle)
{
    ScriptedDialogs dialogos;
    auto& lista = AbreLista();
    for (QWidget* controle : std::initializer_list<QWidget*>{lista.grd_NotasEntrada, lista.Word_Search, lista.Combo_Empresa}) {
        // Esc has closed the list in the round before, so it is shown again for each control;
        // closing hides the form and does not destroy it.
        lista.Show();
        QApplication::setActiveWindow(&lista);
        controle->setFocus();
        QTest::keyClick(controle, Qt::Key_Escape);
        EXPECT_FALSE(lista.isVisible()) << controle->objectName().toStdString();
    }
}

// The menu offers only what the list does; F3 and F9 are nobody's shortcut.
TEST_F(ListaNotaEntradaTest, MenuTemSoOQueAListaFaz)
{
    ScriptedDialogs dialogos;
    auto& lista = AbreLista();
    QStringList itens;
    for (const QAction* item : lista.PopupMenu1->actions())
        if (item->isVisible() && !item->isSeparator())
            itens << item->text();
    EXPECT_EQ(itens, (QStringList{"&Novo", "&Altera", "&Exclui", "&Filtro", "&Sair", "eDoc", "Importa XML"}));
    // Goes through all actions of the form, hidden ones included, since a shortcut could sit on an
    // action the menu doesn't show.
    for (const QAction* acao : lista.findChildren<QAction*>()) {
        EXPECT_NE(acao->shortcut(), QKeySequence(Qt::Key_F3)) << acao->objectName().toStdString();
        EXPECT_NE(acao->shortcut(), QKeySequence(Qt::Key_F9)) << acao->objectName().toStdString();
    }
    QStringList botoes;
    for (const QToolButton* botao : lista.ToolBar1->findChildren<QToolButton*>())
        if (botao->isVisibleTo(&lista))
            botoes << botao->text();
    // Sorted because findChildren promises no useful screen order; the menu items above are
    // compared in the menu's own order.
    botoes.sort();
    // Besides its own commands, the print on the invoice's form, its report and its receipt.
    EXPECT_EQ(botoes, (QStringList{"&Altera", "&Exclui", "&Filtro", "&Localiza", "&Novo", "&Relatório", "&Sair",
                                   "Impri&me Nota", "Re&cibo", "e&Doc"}));
}

TEST_F(ListaNotaEntradaTest, ImportaXmlDoMenuPesquisaComoOLocaliza)
{
    ScriptedDialogs dialogos;
    auto& lista = AbreLista();
    QAction* item = lista.PopupMenu1->findChild<QAction*>(QStringLiteral("ImportaXML1"));
    ASSERT_NE(item, nullptr);
    for (QCheckBox* caixa : lista.findChildren<QCheckBox*>())
        caixa->setChecked(false);
    lista.CkbCanceladas->setChecked(true);
    // With only the cancelled box ticked this gives 4, as 21 is outside the period.
    item->trigger();
    EXPECT_EQ(Listadas(), (QList<int>{4}));
    // A refusal of the search is the item's too.
    lista.ComboCampo->setCurrentIndex(0);
    lista.Word_Search->setText("12A");
    // The refusal shows its message, but no exception comes out of trigger, unlike a direct call
    // of btnLocalizaClick. The list keeps its last result.
    item->trigger();
    EXPECT_EQ(dialogos->Texts(), QStringList{"Conteúdo digitado é inválido para pesquisar o campo \"Documento\"."});
    EXPECT_EQ(Listadas(), (QList<int>{4}));
}

namespace {

// The source dialog as the list sees it: counts the live ones.
int origensVivas = 0;
// Stands in for the real dialog and only tracks its own lifetime: the constructor and destructor
// move the counter, and ImportaXML does nothing.
class OrigemDeTeste : public korva::nota_entrada::OrigemDocumentoXml {
public:
    OrigemDeTeste() { ++origensVivas; }
    ~OrigemDeTeste() override { --origensVivas; }
    void ImportaXML(const QVariant&) override {}
};

}  // namespace

TEST_F(ListaNotaEntradaTest, TheListMakesItsXmlSourceDialogAndTakesItAlong)
{
    // The registration is global, so the former one is kept and put back at the end; otherwise
    // later tests would get the counting dialog.
    const auto anterior = korva::nota_entrada::OrigemDocumentoXmlRegistrada();
    korva::nota_entrada::RegistraOrigemDocumentoXml(
        [](QObject*) -> std::unique_ptr<korva::nota_entrada::OrigemDocumentoXml> { return std::make_unique<OrigemDeTeste>(); });
    // Created without Show: the source dialog has to exist as soon as the form is built, so the
    // factory must be registered before this line.
    lista_ = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
    EXPECT_NE(lista_->F_Dados_XML_Novo, nullptr);
    EXPECT_EQ(origensVivas, 1);
    delete lista_;
    lista_ = nullptr;
    // Back to zero once the list is deleted, so the list owns the dialog and destroys it with
    // itself.
    EXPECT_EQ(origensVivas, 0);
    korva::nota_entrada::RegistraOrigemDocumentoXml(anterior);
}
