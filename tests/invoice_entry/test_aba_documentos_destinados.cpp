/*
 * Drives the newer invoice list through its received-documents tab, its Multi CTe tab, the XML
 * export window and the e-document button, with scripted answers in place of a user. A test stores
 * its rows, creates ScriptedDialogs and calls AbreAba, whose change of tab runs the first search;
 * rows stored later show only after another search. It then clicks the real controls and checks
 * the datasets, the coloured result lines, the dialog texts and the database. Answers are queued
 * before the click that needs them, because the click returns only once its dialogs are closed.
 * The importer and the e-document manager are test objects registered globally, so they must be
 * unregistered before they die.
 */
#include "tests/invoice_entry/DocumentosDestinadosFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/ClassesControles.h"
#include "src/invoice_entry/AbaDocumentosDestinados.h"
#include "src/invoice_entry/AbaMultiCte.h"
#include "src/invoice_entry/GerenciadorEDoc.h"
#include "src/invoice_entry/U_HistoricoManifesto.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Novo.h"
#include "src/invoice_entry/U_Nota_Entrada_ExportarXml.h"
#include "src/invoice_entry/U_Nota_Entrada_Novo.h"
#include "src/invoice_entry/U_Notas_Destinadas_Mde.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QPushButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

using namespace teste_nota_entrada;
using namespace korva::nota_entrada;
using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Builds a 44-digit key: 25 fixed digits, then n padded with zeros to 19. Chave(31) ends in
// 0000000000000000031. The last digit is simply the end of n, not a computed check digit, and
// different values of n give different keys.
QString Chave(int n) { return QStringLiteral("5126032233344400019055001%1").arg(n, 19, 10, QLatin1Char('0')); }

const QColor kVermelho(Qt::red);
// The result lines are compared by exact colour. Qt::green is 0,255,0 and would not equal this
// darker green.
const QColor kVerde(0x00, 0x80, 0x00);

}  // namespace

// Owns the list form and the importer for one test. Both AbreAba and Marca work on lista_, so
// Marca needs the list to be open already.
class AbaDocumentosDestinadosTest : public DocumentosDestinadosFixture {
protected:
    void SetUp() override
    {
        DocumentosDestinadosFixture::SetUp();
        // The user is allowed both companies, so the tests with a company 2 document or the
        // "<Todas>" choice run as a user of more than one company.
        Executa("INSERT INTO korva.permissao_usuario_empresa VALUES ('postgres', 1), ('postgres', 2)");
        // Switched on before a list is created; the first test checks that the Multi CTe tab is
        // then visible.
        Executa("UPDATE korva_ven.parametros SET ativar_integracao_multi_cte = 1 WHERE codigo_empresa = 1");
        // The registry receives a pointer to a member of this fixture, which is why TearDown has
        // to clear it.
        RegistraImportadorDocumentoRecebido(&importador);
    }

    void TearDown() override
    {
        // The list goes before the importer is unregistered and the base fixture is torn down, as
        // its form works with both. A test skipped before AbreAba leaves a null pointer here, on
        // which delete does nothing.
        delete lista_;
        lista_ = nullptr;
        RegistraImportadorDocumentoRecebido(nullptr);
        DocumentosDestinadosFixture::TearDown();
    }

    // Call it once per test: a second call would overwrite lista_ and the first form would not be
    // deleted.
    TF_Nota_Entrada_Novo& AbreAba()
    {
        lista_ = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
        lista_->Show();
        // Moving to the tab is what starts its search, so no button is clicked here.
        lista_->pgPrincipal->setCurrentWidget(lista_->tsImportacaoXML);
        return *lista_;
    }

    // Writes the mark through the dataset, as ticking the box in the grid would, so the tab's own
    // checks run. A refused mark leaves this helper as EAbort. The row it located stays the
    // current one afterwards, and tests rely on that.
    void Marca(const QString& chave, int valor)
    {
        auto& q = lista_->tsImportacaoXML->Q_ImportaXML;
        // ASSERT leaves only this helper. If the key is not listed the failure is recorded, but
        // the calling test goes on with the mark unset.
        ASSERT_TRUE(q.Locate(QStringLiteral("CHAVE"), chave, {}));
        q.Edit();
        q.FieldByName("check")->SetAsInteger(valor);
        q.Post();
    }

    // Notes what it is asked to show and to save in mostradas and gravadas. Its gravacao callback
    // lets a test act, or throw, in the middle of a save.
    ImportadorTeste importador;
    TF_Nota_Entrada_Novo* lista_ = nullptr;
};

TEST_F(AbaDocumentosDestinadosTest, EnteringTheTabListsTheCompanysDocumentsOfToday)
{
    GravaDocumento(1, Chave(1), QStringLiteral("NFE"));
    // The last argument is a raw SQL assignment that moves the document to company 2. It must stay
    // out of the list, which is why one row is expected from two stored.
    GravaDocumento(2, Chave(2), QStringLiteral("CTE"), QStringLiteral("codigo_empresa = 2"));
    ScriptedDialogs dialogos;
    auto& lista = AbreAba();
    auto& q = lista.tsImportacaoXML->Q_ImportaXML;
    ASSERT_TRUE(q.Active());
    EXPECT_EQ(q.RecordCount(), 1);
    // A fixed day is expected, so what the form takes as today must not follow the machine's
    // clock.
    EXPECT_EQ(lista.tsImportacaoXML->cxDataInicial->text(), QStringLiteral("10/03/2026"));
    // New and eDoc belong to the invoice tab and are off here; a later test sees the eDoc menu
    // item come on when that tab is entered.
    EXPECT_FALSE(lista.B_Novo->isEnabled());
    EXPECT_FALSE(lista.BtneDoc->isEnabled());
    EXPECT_TRUE(lista.pgPrincipal->isTabVisible(lista.pgPrincipal->indexOf(lista.tsMultiCte)));
}

TEST_F(AbaDocumentosDestinadosTest, AllCompaniesIsRefusedOnTheTab)
{
    ScriptedDialogs dialogos;
    auto& lista = AbreAba();
    lista.Combo_Empresa->setCurrentIndex(lista.Combo_Empresa->findText(QStringLiteral("<Todas>")));
    // The refusal shows its message and then throws EAbort, so nothing after the check in the
    // search runs.
    EXPECT_THROW(lista.btnLocalizaClick(), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(), QStringList{"Empresa não foi selecionada."});
    // The refused choice is also taken back: the box stands at company 1 again, not at "<Todas>".
    EXPECT_EQ(lista.EmpresaDaCaixa(), 1);
}

TEST_F(AbaDocumentosDestinadosTest, MarkingAnNfeWhileACteIsMarkedIsUndoneWithARedLine)
{
    GravaDocumento(1, Chave(1), QStringLiteral("NFE"));
    GravaDocumento(2, Chave(2), QStringLiteral("CTE"));
    GravaDocumento(3, Chave(3), QStringLiteral("CTE"));
    ScriptedDialogs dialogos;
    auto& lista = AbreAba();
    auto& aba = *lista.tsImportacaoXML;
    // Two CT-e documents go together without a line, so the refusal below comes from mixing kinds
    // and not from marking more than one.
    Marca(Chave(2), 1);
    Marca(Chave(3), 1);
    EXPECT_TRUE(aba.LinhasResultado().isEmpty());
    EXPECT_THROW(Marca(Chave(1), 1), platform::EAbort);
    // The exception cut Marca short, so the test posts the row itself. The current row is still
    // document 1, and its mark reads 0 on the next line.
    aba.Q_ImportaXML.Post();
    EXPECT_EQ(aba.Q_ImportaXML.FieldByName("check")->AsInteger(), 0);
    // The refusal clears only the row that caused it; the two CT-e marks made earlier stay.
    EXPECT_EQ(aba.quantidadeSelecionadas(), 2);
    EXPECT_EQ(aba.LinhasResultado(),
              (QList<QPair<QString, QColor>>{{"Não é permitido selecionar NF-e e CTe simultaneamente!", kVermelho}}));
    // Marking all still marks both kinds.
    aba.b_SelecionarTodos->click();
    EXPECT_EQ(aba.quantidadeSelecionadas(), 3);
    // All three rows are marked at this point, so inverting leaves none.
    aba.b_InverterSelecao->click();
    EXPECT_EQ(aba.quantidadeSelecionadas(), 0);
}

TEST_F(AbaDocumentosDestinadosTest, IgnoredDocumentsLeaveTheListAndComeBackUnderTheBox)
{
    GravaDocumento(1, Chave(1), QStringLiteral("NFE"));
    ScriptedDialogs dialogos;
    auto& lista = AbreAba();
    auto& aba = *lista.tsImportacaoXML;
    // isVisibleTo asks whether the button would show within the list. The two buttons change
    // places with the box: ignoring is offered on the normal list, undoing on the list of ignored
    // documents.
    EXPECT_TRUE(aba.btnIgnorarImportacao->isVisibleTo(&lista));
    EXPECT_FALSE(aba.btnDesfazerIgnorarImportacao->isVisibleTo(&lista));
    dialogos->Answer(mrYes);
    aba.btnIgnorarImportacao->click();
    // The tab searches again by itself after the answer, with no search click in the test.
    EXPECT_TRUE(aba.Q_ImportaXML.IsEmpty());
    aba.cbExibiDocumentosImportacaoXmllgnorada->click();
    EXPECT_EQ(aba.Q_ImportaXML.RecordCount(), 1);
    EXPECT_FALSE(aba.btnIgnorarImportacao->isVisibleTo(&lista));
    EXPECT_TRUE(aba.btnDesfazerIgnorarImportacao->isVisibleTo(&lista));
    dialogos->Answer(mrYes);
    aba.btnDesfazerIgnorarImportacao->click();
    // With the box still ticked the tab lists ignored documents only, so the document disappears
    // from it once it is no longer ignored.
    EXPECT_TRUE(aba.Q_ImportaXML.IsEmpty());
    // Two questions in all: ticking the box asked nothing.
    EXPECT_EQ(dialogos->Texts(),
              (QStringList{"Deseja realmente marcar esse documento como \"Importação de XML ignorada\"?",
                           "Deseja realmente desmarcar esse documento como \"Importação de XML ignorada\"?"}));
}

TEST_F(AbaDocumentosDestinadosTest, ImportButtonRefusesElevenAndImportsTenThenSearchesAgain)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    // Eleven documents are one more than the limit. Each has its XML stored under its own key,
    // although all of them hold the same sample.
    for (int i = 1; i <= 11; ++i) {
        GravaDocumento(i, Chave(i), QStringLiteral("NFE"));
        GuardaXml(Chave(i), Amostra(kNfeProc));
    }
    // These are the same 14 digits that Chave puts in its keys, from the seventh digit on.
    Executa("UPDATE korva_ven.entidade SET cpf_cnpj = '22333444000190' WHERE id_entidade = 10");
    Executa("INSERT INTO korva_nfe.parametros (codigo_empresa) VALUES (1)");
    ScriptedDialogs dialogos;
    auto& lista = AbreAba();
    auto& aba = *lista.tsImportacaoXML;
    aba.b_SelecionarTodos->click();
    aba.b_importa_nota->click();
    EXPECT_EQ(aba.LinhasResultado(),
              (QList<QPair<QString, QColor>>{{"Não é permitido selecionar mais que 10 notas simultaneamente!", kVermelho}}));
    // The limit is checked before the first document reaches the importer, so a batch of eleven is
    // refused whole and not cut down to ten.
    EXPECT_TRUE(importador.mostradas.isEmpty());

    // Taking the mark from one of the eleven leaves exactly ten, the largest batch accepted.
    Marca(Chave(11), 0);
    // An empty callback: the importer only records what it is shown.
    importador.gravacao = {};
    aba.b_importa_nota->click();
    EXPECT_EQ(importador.mostradas.size(), 10);
    // Searched again: the marks are gone.
    EXPECT_EQ(aba.quantidadeSelecionadas(), 0);
}

TEST_F(AbaDocumentosDestinadosTest, ManifestOfAnNfeBatchOffersNoDisagreementAndReportsTheReply)
{
    GravaDocumento(1, Chave(1), QStringLiteral("NFE"));
    GravaDocumento(2, Chave(2), QStringLiteral("NFE"));
    Executa("INSERT INTO korva_nfe.parametros (codigo_empresa, xml_host, xml_porta, xml_grupo, xml_usuario, xml_senha, "
            "edoc_delimitador) VALUES (1, 'edoc', '80', 'g', 'u', 's', '|')");
    Executa("UPDATE korva_mat.estado SET fuso_horario = '-04:00' WHERE uf = 'MT'");
    // The reply is canned through a PostgreSQL setting. The false keeps it for the whole session
    // and not just the transaction, and NaSessao puts it on the session that the form's queries
    // use.
    NaSessao("SELECT set_config('korva.mde_resposta', '135,AUTORIZADA,Duplicidade de evento', false)");
    ScriptedDialogs dialogos;
    auto& lista = AbreAba();
    auto& aba = *lista.tsImportacaoXML;
    // Nothing is marked yet. The click must end in a red line, without opening the dialog, for
    // which no answer is queued.
    aba.b_mde->click();
    EXPECT_EQ(aba.LinhasResultado(),
              (QList<QPair<QString, QColor>>{{"Nenhuma nota foi selecionada para Manifestar!", kVermelho}}));
    Marca(Chave(1), 1);
    Marca(Chave(2), 1);
    // Filled inside the dialog's answer and compared after the click, when the dialog is already
    // gone.
    QStringList eventos;
    dialogos->AnswerModal<TF_Notas_Destinadas_Mde>([&](TF_Notas_Destinadas_Mde& d) {
        for (int i = 0; i < d.ComboBox1->count(); ++i)
            eventos << d.ComboBox1->itemText(i);
        EXPECT_EQ(d.edFuso->text(), QStringLiteral("-04:00"));
        // The keys are marked 1 then 2 but stand in the memo as 2 then 1.
        EXPECT_EQ(d.Memo1->toPlainText(), Chave(2) + "\n" + Chave(1));
        EXPECT_TRUE(d.Memo1->isReadOnly());
        EXPECT_EQ(korva::CorDoControle(d.Memo1), korva::clMenu());
        // Index 1 is "Confirmação da Operação". It is saved as event 1 for both documents, hence
        // the "1,1" checked below. The stored code is not simply the index: "Desacordo", alone in
        // its box, is saved as 1 too.
        d.ComboBox1->setCurrentIndex(1);
        return mrOk;
    });
    aba.b_mde->click();
    EXPECT_EQ(eventos, (QStringList{"Conhecimento da Operação", "Confirmação da Operação", "Desconhecimento da Operação",
                                    "Operação não realizada"}));
    EXPECT_EQ(Valor("SELECT string_agg(evento, ',') FROM korva_nfe.historico_manifesto"), "1,1");
    const auto linhas = aba.LinhasResultado();
    // ASSERT stops the test on another count, because the lines below index into the list.
    ASSERT_EQ(linhas.size(), 9);
    EXPECT_EQ(linhas[3], (QPair<QString, QColor>{"Operação executada com sucesso!", kVerde}));
    // A reply that reports a duplicate event counts as done: its line is green, like that of a
    // success.
    EXPECT_EQ(linhas[4], (QPair<QString, QColor>{"Essa operação já foi executada!", kVerde}));
}

TEST_F(AbaDocumentosDestinadosTest, MixedBatchIsRefusedBeforeTheDialogAndCteBatchSendsDisagreement)
{
    GravaDocumento(1, Chave(1), QStringLiteral("NFE"));
    GravaDocumento(2, Chave(2), QStringLiteral("CTE"));
    Executa("INSERT INTO korva_nfe.parametros (codigo_empresa, xml_host, xml_porta, xml_grupo, xml_usuario, xml_senha, "
            "edoc_delimitador) VALUES (1, 'edoc', '80', 'g', 'u', 's', '|')");
    ScriptedDialogs dialogos;
    auto& lista = AbreAba();
    auto& aba = *lista.tsImportacaoXML;
    // Marking all is the way to a mixed batch, since marking the rows one by one is refused. The
    // manifest button therefore has to check the kinds again.
    aba.b_SelecionarTodos->click();
    aba.b_mde->click();
    EXPECT_EQ(aba.LinhasResultado(),
              (QList<QPair<QString, QColor>>{{"Não é permitido selecionar NF-e e CTe simultaneamente!", kVermelho}}));
    // No event was saved, not even for the part of the batch that could have gone alone.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_nfe.historico_manifesto"), "0");

    // Without the NF-e only the CT-e stays marked, and the same button now opens the dialog.
    Marca(Chave(1), 0);
    dialogos->AnswerModal<TF_Notas_Destinadas_Mde>([&](TF_Notas_Destinadas_Mde& d) {
        // A CT-e batch has a single event, so it is chosen beforehand and the box is locked; the
        // user supplies only the text.
        EXPECT_EQ(d.ComboBox1->currentText(), QStringLiteral("Desacordo"));
        EXPECT_FALSE(d.ComboBox1->isEnabled());
        d.Memo2->setPlainText(QStringLiteral("valor divergente"));
        return mrOk;
    });
    aba.b_mde->click();
    // The text typed in the dialog is saved with the event as its justification.
    EXPECT_EQ(Valor("SELECT evento || ':' || justificativa FROM korva_nfe.historico_manifesto"), "1:valor divergente");
}

TEST_F(AbaDocumentosDestinadosTest, EdocWithoutNfeAndEmptyExportsOpenNothing)
{
    ScriptedDialogs dialogos;
    auto& lista = AbreAba();
    // The grid is empty, so the export ends before the file dialog. The same is expected of the
    // invoice grid two lines below.
    lista.tsImportacaoXML->btnExportaExcel->click();
    lista.pgPrincipal->setCurrentWidget(lista.tsNotasEntrada);
    lista.btn_ExportaExcelNotaEntrada->click();
    EXPECT_TRUE(dialogos->Shown().empty());
    GravaNota(1);
    // The invoice was stored after the tab had been searched, so the list has to be searched again
    // to show it.
    lista.btnLocalizaClick();
    // This invoice was stored without an id_nota_fiscal, unlike those of the last test in this
    // file, so the button refuses it.
    lista.BtneDoc->click();
    EXPECT_EQ(dialogos->Texts(),
              QStringList{"Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!"});
}

// A grid with rows goes to the spreadsheet export: the file dialog, then the
// workbook; a cancelled file dialog writes nothing.
TEST_F(AbaDocumentosDestinadosTest, BothExportsWithRowsAskForTheFileAndWriteTheWorkbook)
{
    GravaDocumento(1, Chave(1), QStringLiteral("NFE"));
    GravaNota(1);
    QTemporaryDir pasta;
    ScriptedDialogs dialogos;
    auto& lista = AbreAba();
    ASSERT_EQ(lista.tsImportacaoXML->Q_ImportaXML.RecordCount(), 1);
    const QString destinados = pasta.filePath(QStringLiteral("destinados.xlsx"));
    dialogos->AnswerFile(destinados);
    lista.tsImportacaoXML->btnExportaExcel->click();
    // The two dialogs are the file choice and the closing message. ASSERT protects the index on
    // the next line.
    ASSERT_EQ(dialogos->Shown().size(), 2u);
    EXPECT_EQ(dialogos->Shown()[0].caption, "Exportar dados do grid");
    EXPECT_EQ(dialogos->Texts().last(), "Exportação do grid concluída.");
    // Reads the first two bytes only. "PK" opens a zip package, which is what an xlsx workbook is;
    // a file that cannot be opened gives an empty array and fails the comparison.
    auto planilha = [](const QString& caminho) {
        QFile arquivo(caminho);
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.read(2) : QByteArray();
    };
    EXPECT_EQ(planilha(destinados), "PK");

    lista.pgPrincipal->setCurrentWidget(lista.tsNotasEntrada);
    // The boxes and the earlier start date widen the search so that the stored invoice is sure to
    // be listed.
    for (QCheckBox* caixa : {lista.CkbFechadas, lista.CkbCanceladas, lista.CkbDenegadas})
        caixa->setChecked(true);
    lista.DataInicialEd->setText("01/01/2026");
    lista.btnLocalizaClick();
    ASSERT_EQ(lista.Q_Nota_Entrada.RecordCount(), 1);
    const QString notas = pasta.filePath(QStringLiteral("notas.xls"));
    // Forgets the dialogs of the first export, so that the count below starts from zero.
    dialogos->ClearShown();
    // An empty name stands for a cancelled file dialog. One dialog is then shown and no closing
    // message follows.
    dialogos->AnswerFile(QString());
    lista.btn_ExportaExcelNotaEntrada->click();
    ASSERT_EQ(dialogos->Shown().size(), 1u);
    EXPECT_EQ(dialogos->Shown()[0].caption, "Exportar dados do grid");
    EXPECT_FALSE(QFile::exists(notas));
    dialogos->AnswerFile(notas);
    lista.btn_ExportaExcelNotaEntrada->click();
    EXPECT_EQ(dialogos->Texts().last(), "Exportação do grid concluída.");
    // The name ends in xls, yet the content is the same zip package as for xlsx.
    EXPECT_EQ(planilha(notas), "PK");
}

TEST_F(AbaDocumentosDestinadosTest, MultiCteJumpShowsTheKeyOnTheRecipientTabAndRestoresTheSearchBox)
{
    // Issued in 2025, far before the tab's start date of 10/03/2026, so a search by period alone
    // would not list it.
    GravaDocumento(1, Chave(1), QStringLiteral("CTE"), QStringLiteral("dhemi = TIMESTAMP '2025-01-01 10:00'"));
    Executa(QStringLiteral("INSERT INTO korva_ven.item_multicte (id_item_multicte, protocolo_integracao, cte_chave_acesso, "
                           "cte_data_emissao) VALUES (1, 9, '%1', TIMESTAMP '2026-03-10 08:00')")
                .arg(Chave(1)));
    ScriptedDialogs dialogos;
    auto& lista = AbreAba();
    lista.pgPrincipal->setCurrentWidget(lista.tsMultiCte);
    ASSERT_EQ(lista.tsMultiCte->Q_MultiCTE.RecordCount(), 1);
    // Field, operator and text are set to values the jump does not need. The jump uses the same
    // search box to look for the key, so these values show whether it puts back what the user had.
    lista.ComboCampo->setCurrentIndex(4);
    lista.ComboOperador->setCurrentText(QStringLiteral("Contendo"));
    lista.Word_Search->setText(QStringLiteral("abc"));
    lista.tsMultiCte->btnPosicinarInconcistencia->click();
    EXPECT_EQ(lista.pgPrincipal->currentWidget(), lista.tsImportacaoXML);
    // Found outside the emission period, by its key.
    EXPECT_EQ(lista.tsImportacaoXML->Q_ImportaXML.RecordCount(), 1);
    EXPECT_EQ(lista.ComboCampo->currentIndex(), 4);
    EXPECT_EQ(lista.ComboOperador->currentText(), QStringLiteral("Contendo"));
    EXPECT_EQ(lista.Word_Search->text(), QStringLiteral("abc"));
}

TEST_F(AbaDocumentosDestinadosTest, XmlExportFilesByTaxNumberAndMonthAndLeavesExistingFiles)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    QTemporaryDir base;
    // The base folder is a temporary one, removed with everything in it when the test ends.
    Executa(QStringLiteral("INSERT INTO korva_fis.parametro_livros (codigo_empresa, caminho_base) VALUES (1, '%1')")
                .arg(base.path()));
    GravaNota(1, QStringLiteral("chave_acesso_nfe"), QStringLiteral("'%1'").arg(Chave(1)));
    GravaNota(2, QStringLiteral("chave_acesso_nfe"), QStringLiteral("'%1'").arg(Chave(2)));
    GravaNota(3, QStringLiteral("chave_acesso_nfe"), QStringLiteral("'%1'").arg(Chave(3)));
    // 31 January and 1 February are neighbouring days but must land in the folders 2026-01 and
    // 2026-02, so the month comes from the entry date.
    Executa("UPDATE korva_mat.nota_entrada SET data_entrada = DATE '2026-01-31' WHERE sequencial_nota_entrada = 1");
    Executa("UPDATE korva_mat.nota_entrada SET data_entrada = DATE '2026-02-01' WHERE sequencial_nota_entrada IN (2, 3)");
    const QByteArray xml1 = Amostra(kCteMultimodal);
    const QByteArray xml2 = Amostra(kNfeProc);
    GuardaXml(Chave(1), xml1);
    GuardaXml(Chave(2), xml2);
    GuardaXml(Chave(3), xml2);
    // The folder is made of a tax number and the year and month, below the base folder. It is
    // created here with the file of invoice 3 already inside.
    const QString fevereiro = base.filePath(QStringLiteral("11222333000181/2026-02"));
    QDir().mkpath(fevereiro);
    QFile existente(fevereiro + "/NF" + Chave(3) + ".xml");
    existente.open(QIODevice::WriteOnly);
    existente.write("anterior");
    // Closed before the export, so that its content is on disk when the export comes across the
    // name.
    existente.close();

    ScriptedDialogs dialogos;
    auto& lista = AbreAba();
    dialogos->AnswerModal<TF_Nota_Entrada_ExportarXml>([&](TF_Nota_Entrada_ExportarXml& janela) {
        EXPECT_EQ(janela.lbCaminho->text(), base.path());
        janela.DataInicialEd->setText(QStringLiteral("01/01/2026"));
        // setText does not emit editingFinished, so the search is started by hand.
        janela.AtualizaDados();
        EXPECT_EQ(janela.Q_Nota_Entrada.RecordCount(), 3);
        // Nothing is marked yet: the refusal is a message followed by EAbort, and the question
        // about exporting is not asked.
        EXPECT_THROW(janela.B_GravaClick(), platform::EAbort);
        janela.b_SelecionarTodos->click();
        dialogos->Answer(mrYes);
        janela.B_GravaClick();
        // A finished export clears the marks, so a second click would not export the same invoices
        // again.
        EXPECT_EQ(janela.quantidadeSelecionadas(), 0);
        // "<Todas>" has no base folder.
        janela.Combo_Empresa->setCurrentIndex(janela.Combo_Empresa->findText(QStringLiteral("<Todas>")));
        // Changing the index in code closes no drop-down, so the handler is called as a user's
        // choice would call it.
        janela.Combo_EmpresaCloseUp();
        janela.b_SelecionarTodos->click();
        // The folder is checked before the question. The texts below hold the question once only,
        // from the export that went through.
        EXPECT_THROW(janela.B_GravaClick(), platform::EAbort);
        // A date changed: the box goes back to the list's company and its folder.
        Q_EMIT janela.DataFinalEd->editingFinished();
        EXPECT_NE(janela.Combo_Empresa->currentText(), QStringLiteral("<Todas>"));
        EXPECT_EQ(janela.lbCaminho->text(), base.path());
        return mrCancel;
    });
    lista.tsImportacaoXML->cxButton2->click();
    // The four texts follow the order of the steps: nothing marked, the question, the success, no
    // base folder.
    EXPECT_EQ(dialogos->Texts(),
              (QStringList{"Não há notas fiscais selecionadas.", "Deseja exportar o arquivo XML das Notas selecionadas?",
                           "Arquivos exportados com sucesso no caminho \"" + base.path() + "\"!",
                           "É necessário configurar o Caminho Base na aba \"Importação XML\" dos Parâmetros Fiscais."}));
    // A file that cannot be opened gives "<ausente>", which keeps it apart from one that is there
    // but empty.
    const auto conteudo = [](const QString& caminho) {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    };
    EXPECT_EQ(conteudo(base.filePath("11222333000181/2026-01/NF" + Chave(1) + ".xml")), xml1);
    EXPECT_EQ(conteudo(fevereiro + "/NF" + Chave(2) + ".xml"), xml2);
    // The file that was already there keeps its old content, even though the export reported
    // success.
    EXPECT_EQ(conteudo(fevereiro + "/NF" + Chave(3) + ".xml"), QByteArray("anterior"));
}

TEST_F(AbaDocumentosDestinadosTest, ManifestHistoryFromTheTabHasNoSyncButtonFromTheInvoiceTabItHas)
{
    GravaDocumento(1, Chave(1), QStringLiteral("NFE"));
    GravaDocumento(2, Chave(2), QStringLiteral("NFE"));
    Evento(Chave(1), QStringLiteral("2"), QStringLiteral("primeiro"));
    // A second event for the same key, inserted directly so that the test can set its time and its
    // reply text.
    NaSessao(QStringLiteral("INSERT INTO korva_nfe.historico_manifesto (id_historico_manifesto, chave, evento, "
                            "data_evento, retorno) VALUES (nextval('korva_nfe.sq_historico_manifesto'), '%1', '1', "
                            "TIMESTAMP '2026-03-10 11:00', 'segundo')")
                 .arg(Chave(1)));
    ScriptedDialogs dialogos;
    auto& lista = AbreAba();
    auto& aba = *lista.tsImportacaoXML;
    // Counts how often the history opens, so that the later click on document 2 can be shown to
    // open nothing.
    int abertos = 0;
    dialogos->AnswerModal<TF_HistoricoManifesto>([&](TF_HistoricoManifesto& d) {
        ++abertos;
        EXPECT_FALSE(d.B_Grava->isVisibleTo(&d));
        EXPECT_EQ(d.Q_Historico.RecordCount(), 2);
        // The history opens on the event stored last, not on the first one.
        EXPECT_EQ(d.Q_Historico.FieldByName("DESCR_EVENTO")->AsString(), QStringLiteral("Confirmação da Operação"));
        EXPECT_EQ(d.Q_Historico.FieldByName("RETORNO")->AsString(), QStringLiteral("segundo"));
        return mrCancel;
    });
    // The handler works on the current row, so the row is chosen before the click.
    ASSERT_TRUE(aba.Q_ImportaXML.Locate(QStringLiteral("CHAVE"), Chave(1), {}));
    aba.MdeDescricaoClick();
    // A row without history opens nothing.
    ASSERT_TRUE(aba.Q_ImportaXML.Locate(QStringLiteral("CHAVE"), Chave(2), {}));
    aba.MdeDescricaoClick();
    EXPECT_EQ(abertos, 1);

    // The second and third arguments are matching lists of columns and SQL values: the key and
    // importada = 1.
    GravaNota(5, QStringLiteral("chave_acesso_nfe, importada"), QStringLiteral("'%1', 1").arg(Chave(1)));
    // Entering the invoice tab searches, so the invoice stored just above is listed without
    // another click.
    lista.pgPrincipal->setCurrentWidget(lista.tsNotasEntrada);
    ASSERT_FALSE(lista.Q_Nota_Entrada.IsEmpty());
    dialogos->AnswerModal<TF_HistoricoManifesto>([&](TF_HistoricoManifesto& d) {
        EXPECT_TRUE(d.B_Grava->isVisibleTo(&d));
        EXPECT_EQ(d.B_Grava->text(), QStringLiteral("&Sincronizar"));
        // The sync keeps the window on the same key and adds no event: there are still two rows.
        d.B_GravaClick();
        EXPECT_EQ(d.chave, Chave(1));
        EXPECT_EQ(d.Q_Historico.RecordCount(), 2);
        return mrCancel;
    });
    lista.HistoricoManifestoClick();
}

TEST_F(AbaDocumentosDestinadosTest, MultiCteJumpOpensAnOpenInvoiceButNotAClosedOne)
{
    GravaNota(31, QStringLiteral("chave_acesso_nfe"), QStringLiteral("'%1'").arg(Chave(31)));
    GravaNota(32, QStringLiteral("chave_acesso_nfe"), QStringLiteral("'%1'").arg(Chave(32)));
    Executa("UPDATE korva_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada = 32");
    // One CT-e for each invoice, tied to it by the access key alone; the two jumps below start
    // from these rows.
    Executa(QStringLiteral("INSERT INTO korva_ven.item_multicte (id_item_multicte, protocolo_integracao, cte_chave_acesso, "
                           "cte_data_emissao) VALUES (31, 31, '%1', TIMESTAMP '2026-03-10 08:00'), "
                           "(32, 32, '%2', TIMESTAMP '2026-03-10 07:00')")
                .arg(Chave(31), Chave(32)));
    ScriptedDialogs dialogos;
    auto& lista = AbreAba();
    lista.pgPrincipal->setCurrentWidget(lista.tsMultiCte);
    auto& q = lista.tsMultiCte->Q_MultiCTE;
    ASSERT_TRUE(q.Locate(QStringLiteral("CTE_CHAVE_ACESSO"), Chave(31), {}));
    int abertas = 0;
    dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo&) {
        ++abertas;
        // Checked while the detail is open: the list behind it must stand on the invoice that the
        // key led to.
        EXPECT_EQ(lista.Q_Nota_Entrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsInteger(), 31);
        return mrCancel;
    });
    // Double-clicking the row and the button used further down make the same jump; the test takes
    // one way for each invoice.
    lista.tsMultiCte->view_MultiCTEDblClick();
    EXPECT_EQ(lista.pgPrincipal->currentWidget(), lista.tsNotasEntrada);
    EXPECT_EQ(abertas, 1);
    // The search box was empty before the jump and is empty again after it; the key is not left in
    // it.
    EXPECT_EQ(lista.Word_Search->text(), QString());

    lista.pgPrincipal->setCurrentWidget(lista.tsMultiCte);
    ASSERT_TRUE(q.Locate(QStringLiteral("CTE_CHAVE_ACESSO"), Chave(32), {}));
    lista.tsMultiCte->btnPosicinarInconcistencia->click();
    // Found whatever its situation, but a closed invoice is not opened.
    EXPECT_EQ(lista.Q_Nota_Entrada.RecordCount(), 1);
    // The count stays at one: this jump stops at the list.
    EXPECT_EQ(abertas, 1);
}

TEST_F(AbaDocumentosDestinadosTest, GridBandsMdeHintAndTheEdocMenuItem)
{
    ScriptedDialogs dialogos;
    auto& lista = AbreAba();
    // A band as the test expects it. Both column numbers count from zero and belong to the band,
    // so 0 to 6 is seven columns and the next band starts at 7.
    struct Banda {
        DBGrid* grade;
        QString titulo;
        int primeira;
        int ultima;
    };
    const Banda bandas[] = {
        {lista.tsImportacaoXML->grd_ImportacaoXml, "Emitente", 8, 10},
        {lista.tsMultiCte->grd_MultiCTE, "Multi CTe", 0, 6},
        {lista.tsMultiCte->grd_MultiCTE, "Nota Entrada", 7, 9},
    };
    for (const Banda& b : bandas) {
        // Names the band in a failure message, as the loop runs the same checks for each of them.
        SCOPED_TRACE(b.titulo.toStdString());
        // Bands are looked for by caption, so their order in the grid does not matter. ASSERT_GE
        // stops the test on -1 before it is used as an index.
        int indice = -1;
        for (int i = 0; i < b.grade->Bands().Count(); ++i)
            if (b.grade->Bands().Caption(i) == b.titulo)
                indice = i;
        ASSERT_GE(indice, 0);
        EXPECT_EQ(b.grade->Bands().FirstColumn(indice), b.primeira);
        EXPECT_EQ(b.grade->Bands().LastColumn(indice), b.ultima);
    }
    // Column 8 is the first of the "Emitente" band and column 7 the first of "Nota Entrada"; these
    // two lines tie the numbers above to real columns.
    EXPECT_EQ(lista.tsImportacaoXML->grd_ImportacaoXml->Columns()[8]->Title().Caption(), QStringLiteral("CNPJ / CPF"));
    EXPECT_EQ(lista.tsMultiCte->grd_MultiCTE->Columns()[7]->FieldName(), QStringLiteral("DOCUMENTO_NOTA_ENTRADA"));

    // The hint belongs to the MDe column alone.
    DBGrid* grade = lista.tsImportacaoXML->grd_ImportacaoXml;
    for (int i = 0; i < grade->Columns().Count(); ++i)
        EXPECT_EQ(lista.tsImportacaoXML->DicaCelula(i),
                  grade->Columns()[i]->FieldName() == QLatin1String("MdeDescricao")
                      ? QStringLiteral("Clique aqui para visualizar os Detalhes da Manifestação")
                      : QString())
            << i;

    // The menu item follows the button: off outside the invoice tab, the same refusal on it.
    EXPECT_FALSE(lista.eDoc1->isEnabled());
    lista.pgPrincipal->setCurrentWidget(lista.tsNotasEntrada);
    // ASSERT, because a disabled action ignores trigger and the text check below would then fail
    // for a confusing reason.
    ASSERT_TRUE(lista.eDoc1->isEnabled());
    EXPECT_EQ(lista.eDoc1->text(), QStringLiteral("eDoc"));
    // The invoice list is empty, so there is no document to hand over and the button's own refusal
    // comes up.
    lista.eDoc1->trigger();
    EXPECT_EQ(dialogos->Texts(),
              QStringList{"Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!"});
}

TEST_F(AbaDocumentosDestinadosTest, XmlExportListsEveryHeaderColumnWithTheLatestManifestEvent)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    GravaNota(1, QStringLiteral("chave_acesso_nfe"), QStringLiteral("'%1'").arg(Chave(1)));
    GuardaXml(Chave(1), Amostra(kNfeProc));
    // Two events for one key. The later one, event 1, must decide both the MDe text and the last
    // event shown.
    Evento(Chave(1), QStringLiteral("2"));
    Evento(Chave(1), QStringLiteral("1"));
    QStringList colunasNota;
    {
        // The query lives in a block of its own and is gone before the forms open.
        platform::db::Query q(&Data_Base());
        // The column names come from the database catalogue, so a column added to nota_entrada
        // later is checked without a change here. They are put in upper case, as the tests write
        // field names.
        q.SQL().SetText(QStringLiteral("SELECT upper(column_name) COLUNA FROM information_schema.columns "
                                       "WHERE table_schema = 'korva_mat' AND table_name = 'nota_entrada'"));
        q.Open();
        for (; !q.Eof(); q.Next())
            colunasNota << q.FieldByName("COLUNA")->AsString();
    }
    // An empty list would let the column loop below pass without checking anything.
    ASSERT_FALSE(colunasNota.isEmpty());

    ScriptedDialogs dialogos;
    auto& lista = AbreAba();
    dialogos->AnswerModal<TF_Nota_Entrada_ExportarXml>([&](TF_Nota_Entrada_ExportarXml& janela) {
        janela.DataInicialEd->setText(QStringLiteral("01/01/2026"));
        janela.AtualizaDados();
        auto& q = janela.Q_Nota_Entrada;
        EXPECT_EQ(q.RecordCount(), 1);
        for (const QString& coluna : colunasNota)
            EXPECT_NE(q.FindField(coluna), nullptr) << coluna.toStdString();
        // These are looked up by name apart from the table's own columns, so that the loop above
        // need not cover them.
        for (const char* coluna : {"DESC_SITUACAO", "DESC_FORMA_EMISSAO", "CRIACAO", "VALOR_TITULO", "CGC_FORNECEDOR"})
            EXPECT_NE(q.FindField(QLatin1String(coluna)), nullptr) << coluna;
        EXPECT_EQ(q.FieldByName("MDE")->AsString(), QStringLiteral("Sim/Confirmado"));
        EXPECT_EQ(q.FieldByName("ULTIMO_EVENTO")->AsString(), QStringLiteral("Confirmação da Operação"));
        // The list's formats, after every reopen.
        for (const char* valor : {"TOTAL_PRODUTOS", "VALOR_TOTAL", "VALOR_IPI", "FRETE", "VALOR_TITULO"})
            EXPECT_EQ(q.FieldByName(QLatin1String(valor))->DisplayFormat, QStringLiteral("###,###,##0.00")) << valor;
        for (const char* quantidade : {"SUBSTITUICAO_ICMS", "PESO_BRUTO", "QUANTIDADE_VOLUMES"})
            EXPECT_EQ(q.FieldByName(QLatin1String(quantidade))->DisplayFormat, QStringLiteral(",0.00")) << quantidade;
        EXPECT_EQ(q.FieldByName("CHAVE_ACESSO_NFE")->EditMask,
                  QStringLiteral("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_"));
        QStringList titulos;
        for (int i = 0; i < janela.grd_NotasEntrada->Columns().Count(); ++i)
            titulos << janela.grd_NotasEntrada->Columns()[i]->Title().Caption();
        // The titles have accents and are read as UTF-8, while the plain field names above can go
        // through QLatin1String.
        for (const char* titulo : {"Situação", "Modo", "Criação", "MDe"})
            EXPECT_TRUE(titulos.contains(QString::fromUtf8(titulo))) << titulo;
        return mrCancel;
    });
    lista.tsImportacaoXML->cxButton2->click();
}

namespace {

// Clicks the "..." of a row's cell in a column, as a user would on the current cell.
bool ClicaBotaoCelula(DBGrid& grade, int linha, const QString& campo)
{
    // Stays at -1 when no column shows the field, and the function then returns false without a
    // click. Names are compared without regard to case.
    int coluna = -1;
    for (int i = 0; i < grade.Columns().Count(); ++i)
        if (grade.Columns()[i]->FieldName().compare(campo, Qt::CaseInsensitive) == 0)
            coluna = i;
    if (coluna < 0)
        return false;
    // The button belongs to the current cell, so the cell must be made current before the click.
    // The row counts from zero.
    grade.setCurrentIndex(grade.model()->index(linha, coluna));
    // True when the cell had a button to click; the tests read the result as a sign of whether the
    // row has one.
    return grade.EditButtonClick();
}

}  // namespace

TEST_F(AbaDocumentosDestinadosTest, TheHistoryButtonIsOnlyOnRowsThatHaveAManifestHistory)
{
    GravaDocumento(1, Chave(1), QStringLiteral("NFE"));
    GravaDocumento(2, Chave(2), QStringLiteral("NFE"));
    Evento(Chave(1), QStringLiteral("2"));
    // On the invoice tab: an imported invoice, a confirmed one and one without either.
    GravaNota(41, QStringLiteral("chave_acesso_nfe, importada"), QStringLiteral("'%1', 1").arg(Chave(41)));
    GravaNota(42, QStringLiteral("chave_acesso_nfe"), QStringLiteral("'%1'").arg(Chave(42)));
    GravaNota(43, QStringLiteral("chave_acesso_nfe"), QStringLiteral("'%1'").arg(Chave(43)));
    // Invoice 41 counts as imported, 42 has an event and 43 has neither, so 43 is the one that
    // must show no button.
    Evento(Chave(42), QStringLiteral("1"));
    ScriptedDialogs dialogos;
    auto& lista = AbreAba();
    QStringList abertas;
    // Queues one answer for the history window. It is called only for rows expected to open it, so
    // that no unused answer is left for a later row.
    const auto esperaHistorico = [&] {
        dialogos->AnswerModal<TF_HistoricoManifesto>([&](TF_HistoricoManifesto& d) {
            abertas << d.Q_Historico.ParamByName(QStringLiteral("CHAVE"))->AsString();
            return mrCancel;
        });
    };

    auto& documentos = lista.tsImportacaoXML->Q_ImportaXML;
    for (int linha = 0; linha < documentos.RecordCount(); ++linha) {
        // Grid rows count from zero and records from one, so row 0 is record 1. Reading the value
        // this way leaves the current row alone.
        const QString chave = documentos.RecordValue(linha + 1, *documentos.FieldByName("CHAVE")).toString();
        if (chave == Chave(1))
            esperaHistorico();
        EXPECT_EQ(ClicaBotaoCelula(*lista.tsImportacaoXML->grd_ImportacaoXml, linha, QStringLiteral("MdeDescricao")),
                  chave == Chave(1))
            << chave.toStdString();
    }
    EXPECT_EQ(abertas, QStringList{Chave(1)});

    // The same list is used for both tabs and must start empty for the second.
    abertas.clear();
    lista.pgPrincipal->setCurrentWidget(lista.tsNotasEntrada);
    auto& notas = lista.Q_Nota_Entrada;
    ASSERT_EQ(notas.RecordCount(), 3);
    for (int linha = 0; linha < notas.RecordCount(); ++linha) {
        const int nota = notas.RecordValue(linha + 1, *notas.FieldByName("SEQUENCIAL_NOTA_ENTRADA")).toInt();
        if (nota != 43)
            esperaHistorico();
        EXPECT_EQ(ClicaBotaoCelula(*lista.grd_NotasEntrada, linha, QStringLiteral("ULTIMO_EVENTO")), nota != 43) << nota;
        // The button's hint, where there is a button.
        DBGrid& grade = *lista.grd_NotasEntrada;
        // The cell is scrolled into view first, since a rectangle is only of use for a cell that
        // is on screen.
        grade.scrollTo(grade.currentIndex());
        const QRect botao = grade.EditButtonRect(grade.currentIndex());
        EXPECT_EQ(botao.isEmpty(), nota == 43) << nota;
        // The hint is asked at the middle of the button, or at the middle of the cell when there
        // is none, where the answer must be empty.
        EXPECT_EQ(lista.DicaNotas(botao.isEmpty() ? grade.visualRect(grade.currentIndex()).center() : botao.center()),
                  nota == 43 ? QString() : QStringLiteral("Histórico de Manifesto"))
            << nota;
    }
    // Sorted because the order of the invoices in the grid is not what is being tested.
    abertas.sort();
    EXPECT_EQ(abertas, (QStringList{Chave(41), Chave(42)}));
}

TEST_F(AbaDocumentosDestinadosTest, TheErrorCellsButtonShowsTheRowsWholeError)
{
    // The text contains a bare carriage return, which the memo must turn into a line break, and
    // double quotes but no single ones, so it can stand inside the SQL literal below.
    const QString erro = QStringLiteral("Não foi configurado uma \"Categoria de Entrada\"!\rVerifique em: Parâmetros");
    Executa(QStringLiteral("INSERT INTO korva_ven.item_multicte (id_item_multicte, protocolo_integracao, "
                           "cte_chave_acesso, cte_data_emissao, cte_log_erros) VALUES (51, 51, '%1', "
                           "TIMESTAMP '2026-03-10 08:00', '%2'), (52, 52, '%3', TIMESTAMP '2026-03-10 07:00', NULL)")
                .arg(Chave(51), erro, Chave(52)));
    ScriptedDialogs dialogos;
    auto& lista = AbreAba();
    lista.pgPrincipal->setCurrentWidget(lista.tsMultiCte);
    auto& aba = *lista.tsMultiCte;
    ASSERT_EQ(aba.Q_MultiCTE.RecordCount(), 2);
    // The query stands on its first record, so its key tells which of the two rows is which. With
    // rows 0 and 1 the other one is 1 - linha51.
    const int linha51 = aba.Q_MultiCTE.FieldByName("CTE_CHAVE_ACESSO")->AsString() == Chave(51) ? 0 : 1;
    ASSERT_TRUE(ClicaBotaoCelula(*aba.grd_MultiCTE, linha51, QStringLiteral("CTE_LOG_ERROS")));
    EXPECT_TRUE(aba.memoErro->isVisible());
    EXPECT_TRUE(aba.memoErro->isReadOnly());
    EXPECT_EQ(aba.memoErro->toPlainText(), QString(erro).replace(u'\r', u'\n'));
    // Hidden by hand, so that the second click starts from a closed memo.
    aba.memoErro->hide();
    // The button is on every row, the one without an error too.
    ASSERT_TRUE(ClicaBotaoCelula(*aba.grd_MultiCTE, 1 - linha51, QStringLiteral("CTE_LOG_ERROS")));
    EXPECT_TRUE(aba.memoErro->toPlainText().isEmpty());
    aba.memoErro->hide();
    // The error appears in a memo on the tab itself, not in a dialog.
    EXPECT_TRUE(dialogos->Shown().empty());
}

TEST_F(AbaDocumentosDestinadosTest, TheImportButtonShowsTheNoticeWhileTheRowImportsThenSearchesAgain)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    Executa("UPDATE korva.config_korva SET inicio_imposto_entrada_auto = DATE '2026-03-01'");
    // The account '31101' is created for company 1 before the parameters below refer to it by that
    // number.
    Executa("INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, "
            "possui_centro_custo) VALUES (900, 1, '31101', 'Fretes', 0)");
    Executa("UPDATE korva_ven.parametros SET multicte_categoria = 1, multicte_conta_contabil = '31101' "
            "WHERE codigo_empresa = 1");
    Executa("INSERT INTO korva_nfe.parametros (codigo_empresa) VALUES (1)");
    QByteArray cte = Amostra(kCteRodoviario);
    // The XML goes in as a parameter, as its own quotes could break a literal. The row starts with
    // 'erro antigo' so that the new error can be told apart from it.
    platform::db::Query linha(&Data_Base());
    linha.SQL().SetText(QStringLiteral("INSERT INTO korva_ven.item_multicte (id_item_multicte, protocolo_integracao, "
                                       "cte_chave_acesso, cte_data_emissao, cte_xml, cte_log_erros) VALUES (61, 61, "
                                       ":CHAVE, TIMESTAMP '2026-03-10 08:00', :XML, 'erro antigo')"));
    linha.ParamByName(QStringLiteral("CHAVE"))->SetAsString(Chave(61));
    linha.ParamByName(QStringLiteral("XML"))->SetAsString(QString::fromUtf8(cte));
    linha.ExecSQL();
    ScriptedDialogs dialogos;
    auto& lista = AbreAba();
    lista.pgPrincipal->setCurrentWidget(lista.tsMultiCte);
    auto& aba = *lista.tsMultiCte;
    ASSERT_EQ(aba.Q_MultiCTE.RecordCount(), 1);

    // Both values are filled in by the callback, because the notice is up only while the click is
    // still running.
    bool avisoVisivel = false;
    QPoint centroAviso;
    importador.gravacao = [&] {
        avisoVisivel = aba.pnlGerandoNota->isVisible();
        // The centre is converted to the list's coordinates, which allows it to be compared with
        // the centre of the form.
        centroAviso = aba.pnlGerandoNota->mapTo(&lista, aba.pnlGerandoNota->rect().center());
        // The save fails on purpose, to show that the notice still goes away and the search still
        // runs.
        throw platform::Exception(QStringLiteral("Multi CTe importado com inconsistências"));
    };
    aba.btnImportarMultiCTE->click();
    ASSERT_EQ(importador.gravadas.size(), 1);
    EXPECT_TRUE(avisoVisivel);
    // Two pixels of tolerance cover the rounding of halves when a centre is worked out.
    EXPECT_LE((centroAviso - lista.rect().center()).manhattanLength(), 2);
    EXPECT_EQ(aba.pnlGerandoNota->text(), QStringLiteral("Aguarde, criando nota!"));
    EXPECT_FALSE(aba.pnlGerandoNota->isVisible());
    // The search that follows shows the row's new error.
    EXPECT_EQ(aba.Q_MultiCTE.FieldByName("CTE_LOG_ERROS")->AsString(),
              QStringLiteral("Multi CTe importado com inconsistências"));
    // The failure is reported in the row alone; no message box is expected.
    EXPECT_TRUE(dialogos->Shown().empty());
}

namespace {

// The e-document manager as the list sees it: does what the test asks while it is "shown".
struct GerenciadorEDocTeste : GerenciadorEDoc {
    void gerenciarNFe(const QString&, int IdNotaFiscal) override
    {
        // Noted before the callback runs, so a call that ends in an exception is counted too.
        chamadas << IdNotaFiscal;
        // Calling an empty std::function would throw, so a test without a callback gets a manager
        // that only records.
        if (acao)
            acao();
    }
    QList<int> chamadas;
    std::function<void()> acao;
};

}  // namespace

TEST_F(AbaDocumentosDestinadosTest, EdocReopensTheListWithItsSearchSoTheManagersChangesShow)
{
    // The invoice number 71 and the id 9071 differ, which lets the test see that the manager
    // receives id_nota_fiscal.
    GravaNota(71, QStringLiteral("id_nota_fiscal"), QStringLiteral("9071"));
    GravaNota(72, QStringLiteral("id_nota_fiscal"), QStringLiteral("9072"));
    GerenciadorEDocTeste gerenciador;
    // The registry now points to a local object, so it is cleared further down, before the test
    // ends.
    RegistraGerenciadorEDoc(&gerenciador);
    ScriptedDialogs dialogos;
    auto& lista = AbreAba();
    lista.pgPrincipal->setCurrentWidget(lista.tsNotasEntrada);
    // The search narrows the list to invoice 71; invoice 72 is there to show up if the search is
    // lost on reopening.
    lista.ComboCampo->setCurrentIndex(0);
    lista.ComboOperador->setCurrentText(QStringLiteral("="));
    lista.Word_Search->setText(QStringLiteral("71"));
    lista.btnLocalizaClick();
    auto& q = lista.Q_Nota_Entrada;
    ASSERT_EQ(q.RecordCount(), 1);

    // The manager changes the invoice's situation; the list, still on its search, shows it.
    gerenciador.acao = [this] { Executa("UPDATE korva_mat.nota_entrada SET situacao = 'V' WHERE sequencial_nota_entrada = 71"); };
    lista.BtneDoc->click();
    EXPECT_EQ(gerenciador.chamadas, QList<int>{9071});
    // Still one row, so the list was reopened with its search and not in full.
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("SITUACAO")->AsString(), QStringLiteral("V"));

    // A failure in the manager leaves the list as it was.
    gerenciador.acao = [this] {
        // The database does change before the failure. The list must still show V at the end,
        // which proves that it was not reopened.
        Executa("UPDATE korva_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = 71");
        throw platform::Exception(QStringLiteral("Gerenciador fora do ar"));
    };
    QStringList erros;
    // An exception thrown behind the menu item ends up in the application's handler. It is
    // replaced for one call to collect the text, and the old one is kept to be put back.
    const auto tratador = std::exchange(platform::ui::Application::Instance().OnException,
                                        [&](QObject*, const std::exception& e) { erros << QString::fromUtf8(e.what()); });
    lista.eDoc1->trigger();
    // Put back before the checks, as the temporary handler refers to the local list of errors.
    platform::ui::Application::Instance().OnException = tratador;
    RegistraGerenciadorEDoc(nullptr);
    EXPECT_EQ(erros, QStringList{"Gerenciador fora do ar"});
    // The menu item reached the manager with the same invoice as the button did.
    EXPECT_EQ(gerenciador.chamadas, (QList<int>{9071, 9071}));
    EXPECT_EQ(q.FieldByName("SITUACAO")->AsString(), QStringLiteral("V"));
}
