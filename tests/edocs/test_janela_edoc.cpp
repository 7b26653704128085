// TF_eDoc driven headless against the fake manager: the entry routines, the
// status and mode controls, the certificate notice, the EPEC alert, the
// selection and the printing preference.
#include "src/printing/api/DocumentosViagem.h"
#include "src/printing/api/ImpressaoDocumentos.h"
#include "tests/support/EscolhaNaPesquisa.h"
#include "tests/edocs/EDocFixture.h"
#include "tests/edocs/ServicoBoletosWebTeste.h"

#include "src/frame/host_windows/JanelasEDoc.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/FormatacaoBanco.h"
#include "src/edocs/api/FormularioEDoc.h"
#include "src/edocs/api/GerenciadorDocumentos.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/forms/RotinasArquivos.h"
#include "src/invoice_entry/GerenciadorEDoc.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/edocs/PdfTeste.h"
#include "tests/support/ShellGravado.h"
#include "platform/report/Report.h"
#include "src/edocs/comprovantes/SaidaRelatorio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <variant>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;
using korva::edoc::TNFe;
using teste_edoc::EDocFixture;

namespace {

// Keeps what the window sends to the preview or the printer: whether it was
// the preview and every text of every page.
class SaidaGravada : public korva::edoc::comprovantes::SaidaRelatorio {
public:
    // Stands in for the real output while a test points SaidaConferencia at an instance. Each call
    // appends one entry to `visualizacoes`, so its size counts the sends since the object was
    // made, while `textos` and `paginas` describe the latest report only.
    void Envia(platform::report::Report& r, bool visualiza, QObject*) override
    {
        visualizacoes.push_back(visualiza);
        // Without this a second send would leave the first report's texts in the list, and a
        // `contains` check could pass on text that was not in the latest one.
        textos.clear();
        paginas = r.PageCount();
        // An item's content is a variant and get_if gives null for anything but a TextItem, so
        // lines and other drawings are skipped. Texts of all pages land in one list in layout
        // order, with no page mark.
        for (int i = 0; i < r.PageCount(); ++i)
            for (const auto& item : r.LaidOut(i).items)
                if (const auto* t = std::get_if<platform::report::TextItem>(&item.content))
                    textos << t->text;
    }
    std::vector<bool> visualizacoes;
    QStringList textos;
    int paginas = 0;
};

// Base of the window tests. A fresh TF_eDoc is built for each test on top of the database and fake
// manager of EDocFixture. Tests work it in two ways: AbreNFe runs the real entry routine and
// checks the window while it is modal, and Prepara loads the data and calls the methods directly
// with the window unshown.
class JanelaEDocTest : public EDocFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes up before the window and TearDown goes in reverse order, so the
        // form is created and destroyed while the fixture's database and manager are still there.
        EDocFixture::SetUp();
        janela_ = CreateForm<TF_eDoc>(nullptr);
    }
    void TearDown() override
    {
        // The form was created with a null parent, so nothing else deletes it.
        delete janela_;
        EDocFixture::TearDown();
    }

    // gerenciarNFe(id) with the window checked by `dentro` while it is shown.
    TNFe AbreNFe(ScriptedDialogs& dialogos, int id, std::function<void(TF_eDoc&)> dentro)
    {
        // The answer is queued before the entry routine is called, since that call blocks in the
        // modal window until the callback returns mrCancel. A fatal ASSERT inside `dentro` leaves
        // only that callback: the window still closes and the test goes on after AbreNFe, with the
        // failure recorded.
        dialogos->AnswerModal<TF_eDoc>([dentro](TF_eDoc& j) {
            dentro(j);
            return mrCancel;
        });
        // The returned TNFe is what the entry routine hands its callers after the window has
        // closed, which is why some tests check it apart from the controls.
        return janela_->gerenciarNFe(id);
    }

    // The window on NF-e 502 with its settings read, without showing it.
    void Prepara()
    {
        // The parameter must be set before Open, and the query opened before the connection is
        // configured, the order in which each user of this helper gets its row and settings. Tests
        // that need another page replace that page's query afterwards.
        janela_->Q_NFe.ParamByName("ID_NOTA_FISCAL")->SetAsInteger(502);
        janela_->Q_NFe.Open();
        janela_->ConfigurarConexaoManager(QVariant());
    }

    // NF-e 504 as the imported supplier's invoice 3001 (entry 7002, key NFE-3001).
    void SemeiaNotaImportada()
    {
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_mat.nota_entrada CASCADE;
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, especie, importada,
                                    chave_acesso_nfe)
VALUES (7002, 1, 3001, 'nfe', 1, 'NFE-3001');
UPDATE korva_nfe.nota_fiscal SET sequencial_nota = 7002 WHERE id_nota_fiscal = 504;
)SQL"));
    }

    // Counts requests whose path equals `caminho` exactly. The query string is kept apart in
    // `consulta`, so the argument must carry no "?" part. The count runs since the last
    // LimpaPedidos, so clear first when only one click is of interest.
    int Pedidos(const std::string& caminho)
    {
        int n = 0;
        for (const auto& p : manager_.Pedidos())
            n += p.caminho == caminho;
        return n;
    }

    // Owned by the fixture: made in SetUp, deleted in TearDown. Outputs lent to it, such as
    // SaidaConferencia, belong to the test and must be taken back before they go out of scope.
    TF_eDoc* janela_ = nullptr;
};

// An authorised invoice of the company opened with the manager answering: one visible page, mode
// list on its first position, no failure panel and no dialog. The labels check how stored values
// are joined, for instance protocol and date as "135240000012345 - 09/05/2024 15:30:00".
TEST_F(JanelaEDocTest, PaginaNFeComOManagerNoModoNormal)
{
    ScriptedDialogs dialogos;
    const TNFe nfe = AbreNFe(dialogos, 502, [this](TF_eDoc& j) {
        EXPECT_FALSE(j.ListaModoDesenhada());
        EXPECT_TRUE(j.PageControl1->isTabVisible(j.PageControl1->indexOf(j.TabSheetNFe)));
        for (QWidget* p : {j.TabSheetCTe, j.TabSheetRomaneio, j.TabSheetOrdemCompra, j.TabSheetDFe})
            EXPECT_FALSE(j.PageControl1->isTabVisible(j.PageControl1->indexOf(p)));
        EXPECT_TRUE(j.Panel1->isVisible());
        EXPECT_FALSE(j.Pnl_Impressao->isVisible());
        EXPECT_FALSE(j.Panel4->isVisible());
        EXPECT_EQ(j.comboModo->currentIndex(), 0);
        EXPECT_FALSE(j.GroupBoxMotivoContingencia->isVisible());
        EXPECT_FALSE(j.pnlStatusComunicacaoManager->isVisible());
        EXPECT_FALSE(j.FSemControle);
        EXPECT_EQ(j.DBText4->text(), QStringLiteral("35240599888777000166550010000010021000010020"));
        EXPECT_EQ(j.lblProtocolo->text(), QStringLiteral("135240000012345 - 09/05/2024 15:30:00"));
        // The first open boleto (the paid one is skipped).
        EXPECT_EQ(j.lblLinhaDigitavel->text(), QStringLiteral("34191.09008 00000.000000 00000.000000 2 99990000250000"));
        EXPECT_FALSE(j.GroupBoxCancelamento->isVisible());
        EXPECT_EQ(j.ComboBoxMotivoContingencia->count(), 2);
        // -1 is Qt's index for no selection: both reasons are loaded but none is preselected, so
        // the user has to pick one.
        EXPECT_EQ(j.ComboBoxMotivoContingencia->currentIndex(), -1);
        EXPECT_EQ(j.Cliente().ServerURL(), QStringLiteral("http://127.0.0.1:%1").arg(manager_.Porta()));
        EXPECT_EQ(j.Q_NFe.FieldByName("VALOR_TOTAL")->DisplayFormat, QStringLiteral("#,0.00"));
    });
    EXPECT_EQ(nfe.id_nota, 502);
    EXPECT_EQ(nfe.situacao, QStringLiteral("A"));
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
    // The exact count matters: opening asks the certificate's expiry and the configuration, in
    // this order, and does not ask for the status. An extra request on opening would fail here.
    const auto pedidos = manager_.Pedidos();
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].consulta, "GETVENCIMENTOCERTIFICADO&Grupo=grupo1&CNPJ=99888777000166");
    EXPECT_EQ(pedidos[1].consulta, "getconfig");
    EXPECT_EQ(pedidos[1].cookie, "ManagerAPIWeb=cnpj=99888777000166&grupo=grupo1&usuario=admin&senha=segredo;");
}

// The same window object is opened twice with different data in between. The second opening shows
// other buttons, which proves that the company's parameters and the invoice's situation are read
// on each opening and not kept from the first.
TEST_F(JanelaEDocTest, BotoesPorPaginaESituacao)
{
    Executa("UPDATE korva_ven.parametros SET utiliza_monitoramento_viagem = 1 WHERE codigo_empresa = 1");
    ScriptedDialogs dialogos;
    AbreNFe(dialogos, 502, [](TF_eDoc& j) {
        EXPECT_TRUE(j.BtnCertificados->isVisible());  // own sale, authorised
        EXPECT_TRUE(j.btnDocumentos->isVisible());
        EXPECT_FALSE(j.btnTermoCompromisso->isVisible());
        EXPECT_TRUE(j.btnComprovantes->isVisible());
        EXPECT_TRUE(j.btnMonitoramento->isVisible());
        EXPECT_TRUE(j.utilizaSistemaMonitoramento);
    });
    // Cancelling brings up the cancellation box, whose label is built from the two columns set
    // here: protocol 135240000099999 and 2024-05-10 09:00:00 give "135240000099999 - 10/05/2024
    // 09:00:00".
    Executa("UPDATE korva_nfe.nota_fiscal SET situacao = 'C', protocolo_cancelamento = '135240000099999', "
            "data_cancelamento = TIMESTAMP '2024-05-10 09:00:00' WHERE id_nota_fiscal = 502");
    Executa("UPDATE korva_ven.parametros SET utiliza_monitoramento_viagem = 0 WHERE codigo_empresa = 1");
    AbreNFe(dialogos, 502, [](TF_eDoc& j) {
        EXPECT_FALSE(j.BtnCertificados->isVisible());
        EXPECT_TRUE(j.GroupBoxCancelamento->isVisible());
        EXPECT_EQ(j.lblProtocoloCancelamento->text(), QStringLiteral("135240000099999 - 10/05/2024 09:00:00"));
        EXPECT_FALSE(j.btnMonitoramento->isVisible());
    });
}

// Imprime on the manager's printer: the invoice's key asked, the success message.
TEST_F(JanelaEDocTest, ImprimeNaImpressoraDoManager)
{
    manager_.Responde("/ManagerAPIWeb/nfe/imprime", "OK");
    ScriptedDialogs dialogos;
    AbreNFe(dialogos, 502, [this, &dialogos](TF_eDoc& j) {
        // Boxes and requests of the opening are dropped, so the exact comparisons below see only
        // what the click caused.
        dialogos->ClearShown();
        manager_.LimpaPedidos();
        j.btnImprime->click();
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Documentos impressos na impressora padrão!")});
        std::vector<std::string> consultas;
        for (const auto& p : manager_.Pedidos())
            if (p.caminho == "/ManagerAPIWeb/nfe/imprime")
                consultas.push_back(p.consulta);
        ASSERT_EQ(consultas.size(), 1u);
        // rfind with position 0 tests for a prefix. What follows "Impressora=" is left open, as
        // the printer's name is not the point of the test.
        EXPECT_EQ(consultas[0].rfind("ChaveNota=35240599888777000166550010000010021000010020&Impressora=", 0), 0u);
        // Checked after the click has returned: the button has to be usable again once printing
        // ends.
        EXPECT_TRUE(j.btnImprime->isEnabled());
    });
}

// PDF printing whose manager answers an address of another scheme: a red
// line, nothing printed, no success message.
TEST_F(JanelaEDocTest, ImprimePdfComEnderecoDeOutroEsquemaNaoImprime)
{
    // `escopo` is declared after `shell` and so is destroyed first; the recorder outlives the
    // scope that refers to it. The scope covers the whole window session and the check after it.
    korva::test::ShellGravado shell;
    korva::ShellScope escopo(shell);
    Executa("UPDATE korva_ven.parametros SET imprime_documento_pdf = 1 WHERE codigo_empresa = 1");
    // The reply is well formed as an address but its scheme is file and not http. The window must
    // treat it as a failed document: the log gets a line for invoice 1002, and the closing box is
    // the one for nothing printed.
    manager_.Responde("/ManagerAPIWeb/nfe/imprime", "file:///etc/passwd");
    ScriptedDialogs dialogos;
    AbreNFe(dialogos, 502, [&dialogos](TF_eDoc& j) {
        dialogos->ClearShown();
        j.RichProgresso->clear();
        j.btnImprime->click();
        // Compared as a whole, including the two blanks after "Documentos", so an edit to that
        // text in the window has to be made here as well.
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Os Documentos  não serão impressos pois não se "
                                                                "encontram Autorizados, Cancelados ou Denegados!")});
        EXPECT_TRUE(j.RichProgresso->toPlainText().contains(QStringLiteral("NF-e 1002: ")));
    });
    // Checked on the shell and not only on the messages: this is what proves the file address did
    // not get as far as the printer.
    EXPECT_TRUE(shell.impressos.isEmpty());
}

// The preview of a cancelled invoice whose company prints no cancelled stamp
// is refused; nothing is asked of the manager for it.
TEST_F(JanelaEDocTest, PreviewDeCanceladaSemTarjaRecusa)
{
    // Only the situation is changed; the company's stamp setting stays as the fixture left it.
    Executa("UPDATE korva_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 502");
    ScriptedDialogs dialogos;
    AbreNFe(dialogos, 502, [this, &dialogos](TF_eDoc& j) {
        dialogos->ClearShown();
        manager_.LimpaPedidos();
        j.btnPreview->click();
        EXPECT_EQ(dialogos->Texts(),
                  QStringList{QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!")});
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/imprime"), 0);
        EXPECT_TRUE(j.btnPreview->isEnabled());
    });
}

// The conference copy of what the manager cannot show: headed by the last
// selected invoice's situation, refused for a cancelled one without stamp.
TEST_F(JanelaEDocTest, PreviewDaConferenciaPelaSituacao)
{
    // Each row is one pairing of situation and stamp setting with the heading expected. Situation
    // D ignores the setting, while C prints with 1 and is refused with 0. The heading is laid out
    // as three separate texts, and for a cancelled invoice the middle one is a single blank.
    const struct {
        const char* situacao;
        int tarja;
        QStringList cabecalho;  // empty: refused
    } casos[] = {
        {"D", 0, {QStringLiteral("Documento"), QStringLiteral("para"), QStringLiteral("Conferência")}},
        {"C", 1, {QStringLiteral("Documento"), QStringLiteral(" "), QStringLiteral("Cancelado")}},
        {"C", 0, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + std::to_string(c.tarja));
        // Both columns are written in every round, so no case inherits the situation or the
        // setting of the one before.
        Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = '%1' WHERE id_nota_fiscal = 502; "
                               "UPDATE korva_ven.parametros SET nfe_tarja_cancelada = %2 WHERE codigo_empresa = 1")
                    .arg(QString::fromUtf8(c.situacao))
                    .arg(c.tarja));
        // The recorder lives for one round. Its address is therefore taken back from the window at
        // the end of the loop body; otherwise the window would keep a pointer to a destroyed
        // object.
        SaidaGravada saida;
        janela_->SaidaConferencia = &saida;
        ScriptedDialogs dialogos;
        AbreNFe(dialogos, 502, [this, &dialogos, &c, &saida](TF_eDoc& j) {
            dialogos->ClearShown();
            manager_.LimpaPedidos();
            j.btnPreview->click();
            // Holds for all three cases: the conference copy is built by the window itself, so the
            // manager receives no print request, whether the copy is shown or refused.
            EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/imprime"), 0);
            EXPECT_TRUE(j.btnPreview->isEnabled());
            if (c.cabecalho.isEmpty()) {
                EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral(
                                                 "ATENÇÃO! Somente é permitido visualizar uma nota que não esteja "
                                                 "cancelada!")});
                EXPECT_TRUE(saida.visualizacoes.empty());
                // Leaves the callback only. The wrapper still returns mrCancel and the output is
                // still reset below.
                return;
            }
            EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
            // A braced vector of one element: exactly one report was sent, and it was a preview. A
            // second send or a trip to the printer would both fail the comparison.
            ASSERT_EQ(saida.visualizacoes, std::vector<bool>{true});
            EXPECT_EQ(saida.paginas, 1);
            for (const QString& linha : c.cabecalho)
                EXPECT_TRUE(saida.textos.contains(linha)) << linha.toStdString();
            EXPECT_TRUE(saida.textos.contains(QStringLiteral("1002")));
            // True on both sides or false on both: the stamp text appears for C and must be absent
            // for D. The std::string is needed because comparing two char pointers would compare
            // addresses.
            EXPECT_EQ(saida.textos.contains(QStringLiteral("Cancelado")), c.situacao == std::string("C"));
        });
        janela_->SaidaConferencia = nullptr;
    }
}

// Imprime on the manager's printer of a cancelled invoice with the stamp:
// its copy headed "Cancelado" goes to the printer, counted as printed.
TEST_F(JanelaEDocTest, ImprimeCanceladaComTarjaNaImpressora)
{
    // With the stamp allowed, the window lays out the copy itself: one send with `visualiza` false
    // and no print request to the manager, yet the user gets the same success text as for a
    // document the manager printed.
    Executa("UPDATE korva_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 502; "
            "UPDATE korva_ven.parametros SET nfe_tarja_cancelada = 1 WHERE codigo_empresa = 1");
    SaidaGravada saida;
    janela_->SaidaConferencia = &saida;
    ScriptedDialogs dialogos;
    AbreNFe(dialogos, 502, [this, &dialogos, &saida](TF_eDoc& j) {
        dialogos->ClearShown();
        manager_.LimpaPedidos();
        j.btnImprime->click();
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Documentos impressos na impressora padrão!")});
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/imprime"), 0);
        ASSERT_EQ(saida.visualizacoes, std::vector<bool>{false});
        EXPECT_TRUE(saida.textos.contains(QStringLiteral("Cancelado")));
        // Rules out the other heading: a cancelled invoice's copy must not also be marked as a
        // conference copy.
        EXPECT_FALSE(saida.textos.contains(QStringLiteral("Conferência")));
    });
    janela_->SaidaConferencia = nullptr;
}

// The NFS-e page: Imprime sends the NFS-e printer request with the company's
// city; Preview of one the manager cannot show previews its own copy.
TEST_F(JanelaEDocTest, PaginaNFSeImprimeEVisualiza)
{
    // Two NFS-e for the two routes: 502 is authorised with a key and goes to the manager, 501 has
    // no such document and is drawn locally. The item gives 501 something to print: 2 at 50 make
    // the 100 that is later looked for as "100,00".
    Executa("UPDATE korva_nfe.nota_fiscal SET especie = 'NFSE' WHERE id_nota_fiscal IN (501, 502); "
            "INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, "
            "quantidade, valor_unitario, valor_total) VALUES (91, 501, 1, 'S01', 'Abate terceirizado', 2, 50, 100)");
    manager_.Responde("/ManagerAPIWeb/nfse/imprime", "OK");
    Prepara();
    // The window is not opened through an entry routine here, so the test itself leaves the NFS-e
    // page as the single visible one before using the shared Imprime and Preview buttons.
    for (int i = 0; i < janela_->PageControl1->count(); ++i)
        janela_->PageControl1->setTabVisible(i, janela_->PageControl1->widget(i) == janela_->TabSheetNFSe);
    SaidaGravada saida;
    janela_->SaidaConferencia = &saida;
    ScriptedDialogs dialogos;

    // The page's own query is replaced by a constant row with just the two columns given here. The
    // zero is the receivable's number, so there is none attached to the invoice.
    janela_->Q_NFSe.SQL().SetText(QStringLiteral("SELECT 502 AS id_nota_fiscal, 0 AS sequencial_titulo_receber"));
    janela_->Q_NFSe.Open();
    manager_.LimpaPedidos();
    janela_->btnImprime->click();
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Documentos impressos na impressora padrão!")});
    std::vector<std::string> consultas;
    for (const auto& p : manager_.Pedidos())
        if (p.caminho == "/ManagerAPIWeb/nfse/imprime")
            consultas.push_back(p.consulta);
    ASSERT_EQ(consultas.size(), 1u);
    // The city comes first and its value is not checked; the rest, from the RPS number to the key,
    // is checked as one piece and so in that order.
    EXPECT_EQ(consultas[0].rfind("NomeCidade=", 0), 0u) << consultas[0];
    EXPECT_NE(consultas[0].find("&NumRPS=1002&SerieRPS=1&ChaveNota=35240599888777000166550010000010021000010020"
                                "&Impressora="),
              std::string::npos)
        << consultas[0];

    // The query is closed before its text is replaced, and the next Open then runs the new
    // statement and brings invoice 501 in place of 502.
    janela_->Q_NFSe.Close();
    janela_->Q_NFSe.SQL().SetText(QStringLiteral("SELECT 501 AS id_nota_fiscal, 0 AS sequencial_titulo_receber"));
    janela_->Q_NFSe.Open();
    dialogos->ClearShown();
    manager_.LimpaPedidos();
    janela_->RichProgresso->clear();
    janela_->btnPreview->click();
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfse/imprime"), 0);
    // No log lines on the NFS-e preview.
    EXPECT_TRUE(janela_->RichProgresso->toPlainText().isEmpty()) << janela_->RichProgresso->toPlainText().toStdString();
    // The earlier print of 502 went through the manager, so the recorder is still empty until this
    // preview; one entry in total is the proof of both.
    ASSERT_EQ(saida.visualizacoes, std::vector<bool>{true});
    for (const char* texto : {"NFS-e", "1001", "Documento para Conferência", "TOMADOR DO SERVIÇO", "Mercado Central",
                              "S01", "Abate terceirizado", "100,00"})
        EXPECT_TRUE(saida.textos.contains(QString::fromUtf8(texto))) << texto;

    // Cancelled (the conference row's situation) and no stamp: refused.
    Executa("UPDATE korva_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 501");
    dialogos->ClearShown();
    janela_->btnPreview->click();
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!")});
    // Still the single preview from before: the refusal came ahead of any output.
    EXPECT_EQ(saida.visualizacoes.size(), 1u);
    janela_->SaidaConferencia = nullptr;
}

// Preview on the NF-e page of an authorised invoice: its PDF fetched, the
// steps logged and the "Danfe" file opened; no conference copy.
TEST_F(JanelaEDocTest, PreviewDaPaginaNFeAbreOPdf)
{
    korva::test::ShellGravado shell;
    korva::ShellScope escopo(shell);
    QTemporaryDir fontes;
    // The print request is answered in two steps: the request for this key in PDF mode returns an
    // address on the fake manager itself, and the second reply serves the PDF at that address.
    // Window, download and file opening thus run with no outside server.
    manager_.Responde("/ManagerAPIWeb/nfe/imprime?ChaveNota=35240599888777000166550010000010021000010020&url=1"
                      "&ModoImpressao=PDF",
                      "http://127.0.0.1:" + std::to_string(manager_.Porta()) + "/pdf/danfe.pdf");
    manager_.Responde("/pdf/danfe.pdf", {teste_edoc::Pdf(fontes.path(), QStringLiteral("DANFE1002")), "application/pdf"});
    SaidaGravada saida;
    janela_->SaidaConferencia = &saida;
    ScriptedDialogs dialogos;
    AbreNFe(dialogos, 502, [&dialogos, &shell](TF_eDoc& j) {
        dialogos->ClearShown();
        j.RichProgresso->clear();
        j.btnPreview->click();
        // Fatal on purpose, as the next lines index the first entry.
        ASSERT_EQ(shell.abertos.size(), 1);
        EXPECT_TRUE(QFileInfo(shell.abertos[0]).fileName().startsWith(QStringLiteral("Danfe")));
        // The window writes a real file and hands it to the shell. The recorder opens nothing, so
        // the test removes the file itself.
        QFile::remove(shell.abertos[0]);
        const QString log = j.RichProgresso->toPlainText();
        // The three steps are matched as the window writes them, spelling included, so a change of
        // wording there has to be made here too.
        for (const char* linha : {"Buscando documentos eletrônicos...", "Realizando download da NF-e 1002 ...",
                                  "Donwload realizado com sucesso, abrindo arquivo ..."})
            EXPECT_TRUE(log.contains(QString::fromUtf8(linha))) << linha;
        EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
        EXPECT_TRUE(j.btnPreview->isEnabled());
    });
    // An authorised invoice is shown from the manager's PDF; the local copy must not be produced
    // as well.
    EXPECT_TRUE(saida.visualizacoes.empty());
    janela_->SaidaConferencia = nullptr;
}

// The boleto printing reads the open window through its declared form.
TEST_F(JanelaEDocTest, FormularioLidoPelaImpressaoDeBoletos)
{
    // The printing side sees the window through this registered object. It exists as soon as the
    // form has been created, before anything is shown, while Showing holds only during the modal
    // session; callers have to tell the two apart.
    auto& formulario = korva::edoc::FormularioEDocRegistrado();
    EXPECT_TRUE(formulario.Existe());
    EXPECT_FALSE(formulario.Showing());
    ScriptedDialogs dialogos;
    AbreNFe(dialogos, 502, [&formulario, &dialogos](TF_eDoc& j) {
        EXPECT_EQ(F_eDoc, &j);
        EXPECT_TRUE(formulario.Showing());
        EXPECT_TRUE(formulario.TabSheetNFeVisivel());
        EXPECT_FALSE(formulario.TabSheetNFSeVisivel());
        formulario.exibirLog(QStringLiteral("boleto gerado"), korva::edoc::kCorLogVerde);
        // endsWith and not equality, because the opening may already have logged lines; the new
        // one has to be the last.
        EXPECT_TRUE(j.RichProgresso->toPlainText().endsWith(QStringLiteral("boleto gerado")));
        // The fuel orders reach the window: nothing selected, nothing to print.
        dialogos->ClearShown();
        formulario.previewAbastecimentoViagem(false);
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Não foi Encontrado Dados para a Impressão!")});
    });
}

TEST_F(JanelaEDocTest, LogPretoNormalDemaisEmNegrito)
{
    // An empty text still adds a paragraph, which is why the plain text has two line breaks
    // between "passo" and "falha".
    janela_->exibirLog(QStringLiteral("passo"), Qt::black);
    janela_->exibirLog(QString(), Qt::black);
    janela_->exibirLog(QStringLiteral("falha"), Qt::red);
    EXPECT_EQ(janela_->RichProgresso->toPlainText(), QStringLiteral("passo\n\nfalha"));
    QTextCursor cursor(janela_->RichProgresso->document()->lastBlock());
    // QTextCursor reports the format of the character before its position, so the cursor goes to
    // the end of the block to read the line's last character.
    cursor.movePosition(QTextCursor::EndOfBlock);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(Qt::red));
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    QTextCursor primeira(janela_->RichProgresso->document()->firstBlock());
    primeira.movePosition(QTextCursor::EndOfBlock);
    EXPECT_NE(primeira.charFormat().fontWeight(), QFont::Bold);
}

// Covers how the CT-e page reads the status reply and how a change of mode runs. For CT-e the list
// positions used are 0 Normal, 1 FS-DA, 2 SVC-RS and 3 SVC-SP.
TEST_F(JanelaEDocTest, StatusEModoDoCTe)
{
    Prepara();
    janela_->carregarModosCTe();
    janela_->PageControl1->setCurrentWidget(janela_->TabSheetCTe);
    // Builds a reply in the manager's layout, with only the MODOATUAL word varying: "SVCSP" gives
    // "AMBIENTE=Homologação|MODOATUAL=SVCSP;SCAN=...".
    const auto status = [](const char* modo) {
        return std::string("AMBIENTE=Homologação|MODOATUAL=") + modo
               + ";SCAN=xxxxInativo|NORMAL=yyyyAtivo|[Estatística]";
    };
    // `antes` is the position set before the reading and `depois` the one expected after it.
    // Starting from a different position shows whether the reply moved the list: "NORMAL" leaves
    // it on 3, and "Normal" takes it from 3 to 0.
    struct Caso {
        const char* modo;
        int antes, depois;
    };
    // Only the word as written moves the list; NORMAL in capitals does not.
    const Caso casos[] = {{"SVCSP", 0, 3}, {"NORMAL", 3, 3}, {"Normal", 3, 0}, {"FSDA", 0, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        manager_.Responde("/ManagerAPIWeb/cte/status", status(c.modo));
        janela_->comboModo->setCurrentIndex(c.antes);
        // A status reading leaves the refresh button off until its timer fires. The tick is called
        // by hand so that the loop can read again at once without waiting.
        janela_->TimerAtualizaStatusTimer();
        janela_->atualizarStatusFacade();
        EXPECT_EQ(janela_->comboModo->currentIndex(), c.depois);
        // isVisibleTo answers whether the box would show if the window did. Plain isVisible would
        // be false throughout, since this window has not been shown. The reason box goes with
        // position 1, FS-DA.
        EXPECT_EQ(janela_->GroupBoxMotivoContingencia->isVisibleTo(janela_), c.depois == 1);
        EXPECT_EQ(janela_->lblAmbiente->text(), QStringLiteral("Homologação"));
    }

    // The first reply serves the change itself, the second the status reading that follows it and
    // has to confirm the same mode, or the list would move away again.
    manager_.Responde("/ManagerAPIWeb/cte/modo?Modo=SVCRS", "OK|Modo alterado");
    manager_.Responde("/ManagerAPIWeb/cte/status", status("SVCRS"));
    manager_.LimpaPedidos();
    ScriptedDialogs dialogos;
    // Changing the index in code does not emit `activated`, so the change is started by calling
    // alterarModoFacade directly.
    janela_->comboModo->setCurrentIndex(2);
    janela_->TimerAtualizaStatusTimer();
    janela_->alterarModoFacade();
    const auto pedidos = manager_.Pedidos();
    ASSERT_EQ(pedidos.size(), 2u);  // the change, then the status (position is not FS-DA)
    EXPECT_EQ(pedidos[0].consulta, "Modo=SVCRS");
    EXPECT_EQ(pedidos[1].caminho, "/ManagerAPIWeb/cte/status");
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Modo de Emissão alterado com sucesso para SVC-RS")});
    // The form of issue is taken from the list's position: after the status has confirmed SVC-RS
    // the list is still on 2, which maps to code 7.
    EXPECT_EQ(janela_->retornaFormaEmissaoCTe().codigo, 7);
}

// The situation changes in the database while the window is open. The result must carry the new
// one with its description, which shows that the entry routine reads it again after the window
// closes.
TEST_F(JanelaEDocTest, ResultadoSegueASituacaoDepoisDeFechar)
{
    ScriptedDialogs dialogos;
    const TNFe nfe = AbreNFe(dialogos, 501, [this](TF_eDoc&) {
        Executa("UPDATE korva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 501");
    });
    EXPECT_EQ(nfe.situacao, QStringLiteral("A"));
    EXPECT_EQ(nfe.descricao_situacao, QStringLiteral("AUTORIZADA"));
}

// An invoice issued by someone else and one that does not exist end alike: an empty result, the
// same message once per call and no request. No modal answer is queued, because the window is not
// expected to open.
TEST_F(JanelaEDocTest, SemNFeDaEmpresaONaoEncontrada)
{
    ScriptedDialogs dialogos;
    EXPECT_EQ(janela_->gerenciarNFe(504).situacao, QString());  // issued by a supplier
    EXPECT_EQ(janela_->gerenciarNFe(999).situacao, QString());
    EXPECT_EQ(dialogos->Texts(), QStringList(2, QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado")));
    EXPECT_TRUE(manager_.Pedidos().empty());
}

// Invoice 503 belongs to a company that does not issue NF-e. The window then shows the
// form-printing panel in place of the e-doc one, and the certificate panel stays hidden.
TEST_F(JanelaEDocTest, EmpresaSemNFeMostraOFormulario)
{
    ScriptedDialogs dialogos;
    AbreNFe(dialogos, 503, [](TF_eDoc& j) {
        EXPECT_TRUE(j.Pnl_Impressao->isVisible());
        EXPECT_FALSE(j.Panel1->isVisible());
        EXPECT_FALSE(j.pnlVerificaCertificado->isVisible());
        EXPECT_FALSE(j.BtnCancelaFormulario->isEnabled());
    });
    // Never configured: the mode reading of the show fails in the transport.
    EXPECT_TRUE(manager_.Pedidos().empty());
}

TEST_F(JanelaEDocTest, HostAusenteSoEssaMensagemEOAnteriorMantido)
{
    // With host and port null the configuration stops before any connection. The box joins a fixed
    // introduction and the error with "\r", the separator used in the window's messages.
    Executa("UPDATE korva_nfe.parametros SET xml_host = NULL, xml_porta = NULL WHERE codigo_empresa = 1");
    ScriptedDialogs dialogos;
    AbreNFe(dialogos, 502, [](TF_eDoc& j) {
        EXPECT_FALSE(j.Cliente().Configurado());
        EXPECT_TRUE(j.FSemControle);
    });
    ASSERT_FALSE(dialogos->Shown().empty());
    // Compares the first box shown, with its text and caption; the request list below proves that
    // nothing was sent without a host.
    EXPECT_EQ(dialogos->Shown()[0].text,
              QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r"
                             "Atenção! Host não configurado!"));
    EXPECT_EQ(dialogos->Shown()[0].caption, QStringLiteral("Gerenciador e-Doc"));
    EXPECT_TRUE(manager_.Pedidos().empty());
}

// The manager is stopped before the window opens, so the failure is met on the way in. The window
// must open all the same, with the failure panel in place of the progress and e-doc boxes.
TEST_F(JanelaEDocTest, ManagerParadoPainelDeFalhaEAcoesDesligadas)
{
    manager_.Para();
    ScriptedDialogs dialogos;
    AbreNFe(dialogos, 502, [](TF_eDoc& j) {
        EXPECT_TRUE(j.FSemControle);
        EXPECT_TRUE(j.pnlStatusComunicacaoManager->isVisible());
        EXPECT_FALSE(j.GroupBoxProgresso->isVisible());
        EXPECT_FALSE(j.GroupBoxEdoc->isVisible());
        const QString texto = j.MemoMensagemFalhaComunicacao->toPlainText();
        EXPECT_TRUE(texto.contains(QStringLiteral(
            "Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo. [")));
        // Two groups on purpose: these act through the manager and have to be off, while the loop
        // after it lists those that must remain usable with the manager down.
        for (QPushButton* b : {j.btnEnvia, j.btnResolve, j.btnCancela, j.btnImprime, j.btnPreview, j.btnReenvia,
                               j.btnExporta, j.btnInutiliza, j.btnEncerra, j.btnAtualizaStatus})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        for (QPushButton* b : {j.btnObservacoesCompraGado, j.btnObservacoesRomaneio, j.btnDocumentos,
                               j.btnTermoCompromisso, j.btnComprovantes})
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    });
    // The certificate's request failed too: its box, and the window opened all the same.
    ASSERT_EQ(dialogos->Texts().size(), 1);
    EXPECT_TRUE(dialogos->Texts()[0].startsWith(
        QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\r")));
}

// The limit lies between 99 and 100 characters. Up to 99 the text is bold, size 12, centred and
// pushed down by two line breaks; from 100 on it is plain, size 8 and left-aligned.
TEST_F(JanelaEDocTest, AvisoDeFalhaCurtoCentralizadoLongoAEsquerda)
{
    janela_->exibirFalhaComunicacao(true, QString(99, QLatin1Char('a')));
    EXPECT_TRUE(janela_->MemoMensagemFalhaComunicacao->font().bold());
    EXPECT_EQ(janela_->MemoMensagemFalhaComunicacao->font().pointSize(), 12);
    EXPECT_EQ(janela_->MemoMensagemFalhaComunicacao->toPlainText(), QStringLiteral("\n\n") + QString(99, QLatin1Char('a')));
    EXPECT_EQ(janela_->MemoMensagemFalhaComunicacao->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    janela_->exibirFalhaComunicacao(true, QString(100, QLatin1Char('a')));
    EXPECT_FALSE(janela_->MemoMensagemFalhaComunicacao->font().bold());
    EXPECT_EQ(janela_->MemoMensagemFalhaComunicacao->font().pointSize(), 8);
    EXPECT_EQ(janela_->MemoMensagemFalhaComunicacao->document()->defaultTextOption().alignment(), Qt::AlignLeft);
    // Ending the failure has to undo both effects: the actions come back on and the e-doc box is
    // shown again.
    janela_->exibirFalhaComunicacao(false, QString());
    EXPECT_TRUE(janela_->btnEnvia->isEnabled());
    EXPECT_TRUE(janela_->GroupBoxEdoc->isVisibleTo(janela_));
}

TEST_F(JanelaEDocTest, StatusFSEscolheFSDAComOMotivo)
{
    // The mode word "FS" selects position 1, FS-DA, as "FSDA" does on the CT-e page. In the SCAN
    // and NORMAL parts the four leading characters are dropped: "xxxxDesativado" becomes
    // "Desativado" in the label.
    manager_.Responde("/ManagerAPIWeb/nfe/status",
                      "AMBIENTE=Produção|MODOATUAL=FS;SCAN=xxxxDesativado|NORMAL=yyyyAtivo|[Estatística]");
    ScriptedDialogs dialogos;
    AbreNFe(dialogos, 502, [this](TF_eDoc& j) {
        manager_.LimpaPedidos();
        j.btnAtualizaStatus->click();
        EXPECT_EQ(j.comboModo->currentIndex(), 1);
        EXPECT_TRUE(j.GroupBoxMotivoContingencia->isVisible());
        EXPECT_EQ(j.lblAmbiente->text(), QStringLiteral("Produção"));
        EXPECT_EQ(j.lblScan->text(), QStringLiteral("Desativado"));
        EXPECT_EQ(j.lblSefaz->text(), QStringLiteral("Ativo"));
        EXPECT_EQ(j.comboModo->itemText(2), QStringLiteral("SVC-AN"));
        // After one reading the button stays off while the timer runs, which limits how often the
        // manager is asked.
        EXPECT_FALSE(j.btnAtualizaStatus->isEnabled());
        EXPECT_TRUE(j.TimerAtualizaStatus.isActive());
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/status"), 1);
        // FS-DA chosen: Atualiza does nothing more.
        j.TimerAtualizaStatusTimer();
        // The button is enabled again first, so the missing second request below is due to the
        // chosen mode and not to a disabled button.
        EXPECT_TRUE(j.btnAtualizaStatus->isEnabled());
        j.btnAtualizaStatus->click();
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/status"), 1);
    });
}

TEST_F(JanelaEDocTest, StatusComCertificadoVencidoOuExcecao)
{
    // The panel keeps the part from "Certificado" up to the dash, with its trailing blank, behind
    // "Atenção! ". The result is well under 100 characters, so it takes the short layout with two
    // leading line breaks.
    manager_.Responde("/ManagerAPIWeb/nfe/status", "Falha: Certificado vencido em 01/05/2024 00:00:00 - renove o certificado");
    ScriptedDialogs dialogos;
    AbreNFe(dialogos, 502, [this](TF_eDoc& j) {
        j.btnAtualizaStatus->click();
        EXPECT_TRUE(j.pnlStatusComunicacaoManager->isVisible());
        EXPECT_EQ(j.MemoMensagemFalhaComunicacao->toPlainText(),
                  QStringLiteral("\n\nAtenção! Certificado vencido em 01/05/2024 00:00:00 "));
        EXPECT_FALSE(j.btnAtualizaStatus->isEnabled());
        EXPECT_FALSE(j.GroupBoxEdoc->isVisible());

        // An exception reply has three parts split by "|". The last two, class and message, are
        // joined with a blank in the log: "EAuth Senha inválida".
        manager_.Responde("/ManagerAPIWeb/nfe/status", "EXCEPTION|EAuth|Senha inválida");
        j.TimerAtualizaStatusTimer();
        j.btnAtualizaStatus->click();
        EXPECT_TRUE(j.RichProgresso->toPlainText().contains(QStringLiteral("EAuth Senha inválida")));
    });
}

TEST_F(JanelaEDocTest, PaisNaoConsultaStatusECadaLinhaDoLogEmCaixa)
{
    // The country is set before the opening. With this code the status button sends nothing, and
    // log lines that carry text are also shown in a box.
    Executa("UPDATE korva.config_korva SET codigo_pais_empresa = 5860");
    ScriptedDialogs dialogos;
    AbreNFe(dialogos, 502, [this, &dialogos](TF_eDoc& j) {
        manager_.LimpaPedidos();
        j.btnAtualizaStatus->click();
        EXPECT_TRUE(manager_.Pedidos().empty());
        dialogos->ClearShown();
        // One text line and one blank line are logged but just one box appears: the blank one is a
        // spacer and must not interrupt the user.
        j.exibirLog(QStringLiteral("falhou"), Qt::red);
        j.exibirLog(QString(), Qt::black);
        EXPECT_EQ(dialogos->Texts(),
                  QStringList{QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o "
                                             "erro retornado.\rfalhou")});
    });
}

// For NFS-e the status is not asked. The labels get fixed values, with "-" for both services, and
// the mode list is locked on its first position.
TEST_F(JanelaEDocTest, NFSeSemPedido)
{
    janela_->consultarStatusServicoNFSe();
    EXPECT_EQ(janela_->lblAmbiente->text(), QStringLiteral("Produção"));
    EXPECT_EQ(janela_->comboModo->currentIndex(), 0);
    EXPECT_FALSE(janela_->comboModo->isEnabled());
    EXPECT_EQ(janela_->lblSefaz->text(), QStringLiteral("-"));
    EXPECT_EQ(janela_->lblScan->text(), QStringLiteral("-"));
    EXPECT_TRUE(manager_.Pedidos().empty());
}

TEST_F(JanelaEDocTest, FSDADesabilitadoRecusadoSemPedido)
{
    Executa("UPDATE korva_ven.parametros SET permite_contigencia_fsda = 0 WHERE codigo_empresa = 1");
    ScriptedDialogs dialogos;
    AbreNFe(dialogos, 502, [this, &dialogos](TF_eDoc& j) {
        EXPECT_FALSE(j.vPermiteContigenciaFSDA);
        EXPECT_TRUE(j.ListaModoDesenhada());
        // Loaded twice on purpose: the text must still read "FS-DA (Desabilitado)" with the suffix
        // once, so filling the list again cannot pile it up.
        j.carregarModosEmissao();
        j.carregarModosEmissao();
        EXPECT_EQ(j.comboModo->itemText(1), QStringLiteral("FS-DA (Desabilitado)"));
        manager_.LimpaPedidos();
        dialogos->ClearShown();
        j.comboModo->setCurrentIndex(1);
        // Qt emits `activated` for a choice by the user and not for setCurrentIndex, so the test
        // sends it itself to run the window's handler. The refusal puts the list back on 0 and
        // sends nothing.
        emit j.comboModo->activated(1);
        EXPECT_EQ(j.comboModo->currentIndex(), 0);
        EXPECT_EQ(dialogos->Texts(),
                  QStringList{QStringLiteral("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais.")});
        EXPECT_TRUE(manager_.Pedidos().empty());
    });
}

// A null setting counts as allowed, but a company with no sales parameters row, such as 77, is not
// allowed. Null and a missing row must therefore stay separate cases in permiteContingenciaFSDA.
TEST_F(JanelaEDocTest, EmpresaSemParametrosDeVendaNaoPermiteFSDA)
{
    EXPECT_TRUE(janela_->permiteContingenciaFSDA(1));
    Executa("UPDATE korva_ven.parametros SET permite_contigencia_fsda = NULL WHERE codigo_empresa = 1");
    EXPECT_TRUE(janela_->permiteContingenciaFSDA(1));
    EXPECT_FALSE(janela_->permiteContingenciaFSDA(77));
}

TEST_F(JanelaEDocTest, TrocaDeModoPedidaSoComSim)
{
    // Three replies for three outcomes: EPEC accepted, SVC-AN refused, and a status that says
    // Normal and is read after the refusal.
    manager_.Responde("/ManagerAPIWeb/nfe/modo?Modo=EPEC", "OK|Modo alterado para EPEC ");
    manager_.Responde("/ManagerAPIWeb/nfe/modo?Modo=SVCAN", "EXCEPTION|EModo|Modo indisponível");
    manager_.Responde("/ManagerAPIWeb/nfe/status",
                      "AMBIENTE=Produção|MODOATUAL=Normal;SCAN=xxxxDesativado|NORMAL=yyyyAtivo|[Estatística]");
    ScriptedDialogs dialogos;
    AbreNFe(dialogos, 502, [this, &dialogos](TF_eDoc& j) {
        j.carregarModosEmissao();
        manager_.LimpaPedidos();
        dialogos->ClearShown();
        dialogos->Answer(mrNo);
        j.comboModo->setCurrentIndex(3);
        emit j.comboModo->activated(3);
        // Answering No sends nothing but leaves the list on the position the user picked; it is
        // not put back.
        EXPECT_TRUE(manager_.Pedidos().empty());
        EXPECT_EQ(j.comboModo->currentIndex(), 3);

        dialogos->Answer(mrYes);
        emit j.comboModo->activated(3);
        // Just the change is requested: EPEC is not followed by a status reading. A status saying
        // Normal would have moved the list away from the mode just chosen.
        ASSERT_EQ(manager_.Pedidos().size(), 1u);
        EXPECT_EQ(manager_.Pedidos()[0].consulta, "Modo=EPEC");
        EXPECT_TRUE(j.GroupBoxMotivoContingencia->isVisible());
        EXPECT_TRUE(j.RichProgresso->toPlainText().contains(QStringLiteral("Modo alterado para EPEC")));
        EXPECT_EQ(dialogos->Texts().last(),
                  QStringLiteral("Modo de Emissão alterado com sucesso para Contingência EPEC\rInforme o Motivo da "
                                 "Contingência."));

        // Refused: the box, then the status puts the list back on Normal.
        dialogos->Answer(mrYes);
        j.comboModo->setCurrentIndex(2);
        emit j.comboModo->activated(2);
        EXPECT_TRUE(dialogos->Texts().last().startsWith(
            QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\rEModo "
                           "Modo indisponível")));
        EXPECT_EQ(j.comboModo->currentIndex(), 0);
    });
}

// The fixture's day is 10/05/2024 and whole days are counted. From there to 28/06 are 21 days of
// May and 28 of June, 49 in all, which still warns; 29/06 makes 50 and gives no notice. The hour
// does not matter: 23:00 of the same day is today, and 23:59:59 of the day before has expired.
TEST_F(JanelaEDocTest, AvisoDoCertificadoPorDias)
{
    struct Caso {
        const char* vencimento;
        QString aviso;
        bool vermelho;
    };
    const Caso casos[] = {
        {"28/06/2024 08:00:00", QStringLiteral("Faltam 49 Dia(s) para vencer o Certificado Digital!"), true},
        {"29/06/2024 08:00:00", QString(), false},
        {"10/05/2024 23:00:00", QStringLiteral("O Certificado Digital Vence Hoje!"), true},
        {"09/05/2024 23:59:59", QStringLiteral("O Certificado Digital expirou!"), true},
        {"", QStringLiteral("Data de Validade do Certificado não encontrada!"), false},
    };
    Prepara();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.vencimento);
        manager_.Responde("/ManagerAPIWeb/nfe/modo", c.vencimento);
        // The style and date are cleared before each round, since the red of one case would
        // otherwise still be there when the next expects none.
        janela_->lblInfoDataCertificado->setStyleSheet(QString());
        janela_->lblInfoDataCertificado->clear();
        janela_->VerificaVencimentoCertificado(QStringLiteral("nfe"));
        EXPECT_EQ(janela_->lblInfoCertificado->text(), c.aviso);
        EXPECT_EQ(janela_->lblInfoDataCertificado->styleSheet().contains(QStringLiteral("red")), c.vermelho);
    }
    // NFS-e carries the city; a reply the database cannot read is an error box.
    manager_.LimpaPedidos();
    manager_.Responde("/ManagerAPIWeb/nfse/modo", "amanhã");
    ScriptedDialogs dialogos;
    janela_->VerificaVencimentoCertificado(QStringLiteral("nfse"));
    // The city is form-encoded as UTF-8, so "São Paulo" becomes "S%C3%A3o+Paulo", and it stands
    // ahead of the group and the company's number.
    EXPECT_EQ(manager_.Pedidos().at(0).consulta,
              "GETVENCIMENTOCERTIFICADO&nomecidade=S%C3%A3o+Paulo&Grupo=grupo1&CNPJ=99888777000166");
    ASSERT_EQ(dialogos->Texts().size(), 1);
    EXPECT_TRUE(dialogos->Texts()[0].startsWith(QStringLiteral("Não foi possível localizar o certificado digital.")));
}

// Covers the control of invoices issued in EPEC contingency and still pending: the periodic check
// and the alert with their count.
TEST_F(JanelaEDocTest, ControleEpecEAlertaDePendentes)
{
    // Only 601, 602 and 603 count. Each of the others breaks one condition: 604 has model 65 in
    // place of 55 in its key, 605 is already authorised, 606 has form of issue 1 and 607 belongs
    // to company 2. Hence the 3 in the alert.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, chave_acesso) VALUES
    (601, 0, 'P', 4, 1, '35240599888777000166550010000060011000060010'),
    (602, 0, 'P', 4, 1, '35240599888777000166550010000060021000060020'),
    (603, 0, 'P', 4, 1, '35240599888777000166550010000060031000060030'),
    (604, 0, 'P', 4, 1, '35240599888777000166650010000060041000060040'),
    (605, 0, 'A', 4, 1, '35240599888777000166550010000060051000060050'),
    (606, 0, 'P', 1, 1, '35240599888777000166550010000060061000060060'),
    (607, 0, 'P', 4, 2, '55240555444333000122550010000060071000060070');
)SQL"));
    ScriptedDialogs dialogos;
    AbreNFe(dialogos, 502, [](TF_eDoc& j) {
        EXPECT_TRUE(j.TimerStandBy.isActive());
        // The interval is in milliseconds: 300000 are five minutes.
        EXPECT_EQ(j.TimerStandBy.interval(), 300000);
        EXPECT_TRUE(j.pnlAlerta->isVisible());
        EXPECT_TRUE(j.pnlAlerta->isEnabled());
        EXPECT_EQ(j.lblTextoDocumentosPendentes->text(),
                  QStringLiteral("Documentos em Contingência não Autorizados: 3 (Transmitir)"));
    });
    // EPEC chosen: the alert is left alone; back in Normal a tick hides it.
    Executa("UPDATE korva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal IN (601, 602, 603)");
    janela_->carregarModosEmissao();
    // The alert is turned on by hand so that each tick has something to change: with EPEC chosen
    // it must stay although no invoice is pending any more, and in Normal it must go.
    janela_->pnlAlerta->setVisible(true);
    janela_->comboModo->setCurrentIndex(3);
    janela_->TimerStandByTimer();
    EXPECT_TRUE(janela_->pnlAlerta->isVisibleTo(janela_));
    janela_->comboModo->setCurrentIndex(0);
    janela_->TimerStandByTimer();
    EXPECT_FALSE(janela_->pnlAlerta->isVisibleTo(janela_));
    EXPECT_FALSE(janela_->pnlAlerta->isEnabled());
}

TEST_F(JanelaEDocTest, ControleEpecSemIntervaloOuDesligado)
{
    Prepara();
    Executa("UPDATE korva_nfe.parametros SET controle_epec_intervalo = 0 WHERE codigo_empresa = 1");
    // The window works from the row it has already read, so the query is closed and opened again
    // to bring in the new interval.
    janela_->Q_Parametros.Close();
    janela_->Q_Parametros.Open();
    // Started by hand so that the stop can be seen. An interval of 0 must leave no timer running,
    // and the call ends in EAbort after its message.
    janela_->TimerStandBy.start();
    {
        ScriptedDialogs dialogos;
        EXPECT_THROW(janela_->HabilitarControleContingenciaEPEC(true), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Intervalo para o Controle de Contingência EPEC não "
                                                                "configurado nos Parametros da NFe. Por favor Verique!")});
    }
    EXPECT_FALSE(janela_->TimerStandBy.isActive());
    // Now the interval is valid but the control is off: no message and no exception, and the timer
    // simply does not start.
    Executa("UPDATE korva_nfe.parametros SET ativa_controle_epec = 0, controle_epec_intervalo = 5");
    janela_->Q_Parametros.Close();
    janela_->Q_Parametros.Open();
    janela_->HabilitarControleContingenciaEPEC(true);
    EXPECT_FALSE(janela_->TimerStandBy.isActive());
}

// Base for the load-list page. The entry routine takes no argument: it finds the load lists in the
// IN-clause table under key 14, so each test has to fill that key first.
class RomaneioTest : public JanelaEDocTest {
protected:
    // `n` invoices of load list 70 (all typed, so all start selected).
    void NotasDoRomaneio(int n)
    {
        // generate_series makes n invoices: for 51 they are 1001 to 1051 with numbers 5001 to
        // 5051, each tied to load list 70. Both "%1" markers are filled by the one arg call.
        Executa(QStringLiteral(R"SQL(
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, numero_documento)
SELECT 1000 + g, 0, 'D', 1, 1, 5000 + g FROM generate_series(1, %1) g;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio, id_nota_fiscal)
SELECT 2000 + g, 1, 70, 1000 + g FROM generate_series(1, %1) g;
)SQL")
                    .arg(n));
        // The key is emptied before 70 goes in, so leftovers cannot add load lists to the test.
        korva::LimpaClausulaIn(14);
        korva::InsereClausulaIn(14, 70.0);
    }
    // Adds up the 0 or 1 of SEL over all rows. It walks the query itself and leaves it at the end,
    // so a caller that needs a given row must position the query again.
    static int Marcadas(platform::db::Query& q)
    {
        int n = 0;
        for (q.First(); !q.Eof(); q.Next())
            n += q.FieldByName("SEL")->AsInteger();
        return n;
    }
};

// The limit from above: 51 rows make the window ask. Yes marks the first 50 and leaves the last
// one unmarked, No marks all 51. Everything is unmarked first, as the rows start selected and the
// result would otherwise prove nothing.
TEST_F(RomaneioTest, CinquentaEUmaPerguntaECinquentaNao)
{
    NotasDoRomaneio(51);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_eDoc>([&dialogos](TF_eDoc& j) {
        EXPECT_TRUE(j.Panel4->isVisible());
        EXPECT_TRUE(j.btnTermoCompromisso->isVisible());
        j.b_DesmarcarTodos->click();
        EXPECT_EQ(Marcadas(j.Q_Romaneio), 0);
        dialogos->ClearShown();
        dialogos->Answer(mrYes);
        j.b_SelecionarTodos->click();
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?")});
        EXPECT_EQ(Marcadas(j.Q_Romaneio), 50);
        // Marcadas has left the query at its end, so the 51st row is sought explicitly.
        j.Q_Romaneio.Last();
        EXPECT_EQ(j.Q_Romaneio.FieldByName("SEL")->AsInteger(), 0);
        dialogos->Answer(mrNo);
        j.b_SelecionarTodos->click();
        EXPECT_EQ(Marcadas(j.Q_Romaneio), 51);
        // Inverting keeps unsaved marks: 51 marked become none.
        j.b_InverterSelecao->click();
        EXPECT_EQ(Marcadas(j.Q_Romaneio), 0);
        return mrCancel;
    });
    janela_->gerenciarRomaneio();
    // The entry routine empties key 14 when it is done, so the next opening starts without this
    // selection.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva.clausula_in WHERE chave = 14"), QStringLiteral("0"));
}

// The limit from below: exactly 50 rows are marked with no question.
TEST_F(RomaneioTest, CinquentaSemPergunta)
{
    NotasDoRomaneio(50);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_eDoc>([&dialogos](TF_eDoc& j) {
        dialogos->ClearShown();
        j.b_SelecionarTodos->click();
        EXPECT_TRUE(dialogos->Texts().isEmpty());
        EXPECT_EQ(Marcadas(j.Q_Romaneio), 50);
        return mrCancel;
    });
    janela_->gerenciarRomaneio();
}

// The romaneio export is the romaneio page's only: hidden until that page shows it.
TEST_F(RomaneioTest, ExportarRomaneioSoNaPaginaDoRomaneio)
{
    NotasDoRomaneio(2);
    // isHidden tells that the button itself was hidden. isVisible would be false anyway, because
    // the window is not shown yet.
    EXPECT_TRUE(janela_->btnExportaRomaneio->isHidden());
    EXPECT_EQ(janela_->btnExportaRomaneio->toolTip(), QStringLiteral("Exportar para Excel"));
    ScriptedDialogs dialogos;
    // Starts false and is set inside the window, so the check after it also fails if the window
    // did not open at all.
    bool mostrado = false;
    dialogos->AnswerModal<TF_eDoc>([&mostrado](TF_eDoc& j) {
        mostrado = j.btnExportaRomaneio->isVisible();
        return mrCancel;
    });
    janela_->gerenciarRomaneio();
    EXPECT_TRUE(mostrado);
}

// With key 14 empty the routine returns without window or message. No modal answer is queued for
// that reason.
TEST_F(RomaneioTest, SemRomaneioNaoAbreNemAvisa)
{
    korva::LimpaClausulaIn(14);
    ScriptedDialogs dialogos;
    janela_->gerenciarRomaneio();
    EXPECT_TRUE(dialogos->Shown().empty());
}

TEST_F(RomaneioTest, TermoCompromissoSemModeloAvisa)
{
    NotasDoRomaneio(2);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_eDoc>([&dialogos](TF_eDoc& j) {
        dialogos->ClearShown();
        // Without a configured template the click ends in the message alone; the selection of
        // invoices plays no part.
        j.btnTermoCompromissoClick();
        EXPECT_EQ(dialogos->Texts(),
                  QStringList{QStringLiteral("É necessário parametrizar o documento referente ao Termo de Compromisso nos "
                                             "Parâmetros Comerciais aba Faturamento. Verifique!")});
        return mrCancel;
    });
    janela_->gerenciarRomaneio();
}

TEST_F(RomaneioTest, PelaJanelaDoHospedeiroComOsRomaneiosDigitados)
{
    NotasDoRomaneio(3);
    // The key is emptied again so that the rows seen in the window can only come from the load
    // lists chosen in the lookup.
    korva::LimpaClausulaIn(14);
    ScriptedDialogs dialogos;
    // Shared ownership lets the lookup's handler and this function both hold the list of column
    // titles, which is filled later, while the window runs.
    auto titulos = std::make_shared<QStringList>();
    korva::test::EscolheNaPesquisa(dialogos, {70, 71}, titulos);
    dialogos->AnswerModal<TF_eDoc>([](TF_eDoc& j) {
        // Load list 71 has no invoices and adds nothing: the three rows are all from 70.
        EXPECT_EQ(j.Q_Romaneio.RecordCount(), 3);
        EXPECT_EQ(j.PageControl1->currentWidget(), j.TabSheetRomaneio);
        return mrCancel;
    });
    korva::janelas_hospedeiro::AbreGerenciadorRomaneio(nullptr, true);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva.clausula_in WHERE chave = 14"), QStringLiteral("0"));
    EXPECT_EQ(titulos->mid(0, 2), (QStringList{QStringLiteral("Romaneio"), QStringLiteral("Data")}));

    // A cancelled lookup opens nothing.
    korva::test::EscolheNaPesquisa(dialogos, {});
    korva::janelas_hospedeiro::AbreGerenciadorRomaneio(nullptr, true);
    // The lookup used up its answer and no e-doc window came to ask for another.
    EXPECT_EQ(dialogos->PendingAnswers(), 0);
}

TEST_F(JanelaEDocTest, OrdemDeCompraPelaJanelaDoHospedeiro)
{
    // Ties both invoices to purchase order 7901 through entry 7001, and the order through its
    // settlement and slaughter lot 11 to appraisal 5. That appraisal has situation F and a closing
    // date, and both are needed for it to count as closed.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_mat.nota_entrada_ordem_compra_gado VALUES (1, 7001, 7901);
UPDATE korva_nfe.nota_fiscal SET sequencial_nota = 7001 WHERE id_nota_fiscal IN (501, 502);
INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado) VALUES (1, 7901);
INSERT INTO korva_pec.lote_abate VALUES (11, DATE '2024-05-02');
INSERT INTO korva_pec.acerto_lote VALUES (1, 11);
INSERT INTO korva_pcp.sigsif_apuracao_abate VALUES (5, DATE '2024-05-02', 'F', TIMESTAMP '2024-05-03 08:00:00');
INSERT INTO korva_pcp.sigsif_apuracao_abate_lote VALUES (5, 11);
)SQL"));
    ScriptedDialogs dialogos;
    korva::test::EscolheNaPesquisa(dialogos, {7901});
    dialogos->AnswerModal<TF_eDoc>([](TF_eDoc& j) {
        EXPECT_EQ(j.Q_OrdemCompra.RecordCount(), 2);
        EXPECT_TRUE(j.Panel4->isVisible());
        EXPECT_TRUE(j.V_ValidaSigSifApuracaoFechamentoAbate);
        // The typed document starts selected, the authorised one not.
        int marcadas = 0;
        // 501 is the typed document and 502 the authorised one, so the sum of SEL is 1 out of 2.
        for (j.Q_OrdemCompra.First(); !j.Q_OrdemCompra.Eof(); j.Q_OrdemCompra.Next())
            marcadas += j.Q_OrdemCompra.FieldByName("SEL")->AsInteger();
        EXPECT_EQ(marcadas, 1);
        return mrCancel;
    });
    korva::janelas_hospedeiro::AbreGerenciadorOrdemCompra(nullptr, true);
    EXPECT_FALSE(janela_->V_ValidaSigSifApuracaoFechamentoAbate);

    // An open appraisal (situation A) does not count.
    Executa("UPDATE korva_pcp.sigsif_apuracao_abate SET situacao = 'A'");
    EXPECT_FALSE(janela_->possuiApuracaoSigSifFechada(7901));
    // The other half of the rule: situation F without a closing date does not count either. Both
    // checks call the method directly, with no window.
    Executa("UPDATE korva_pcp.sigsif_apuracao_abate SET situacao = 'F', fechamento_data = NULL");
    EXPECT_FALSE(janela_->possuiApuracaoSigSifFechada(7901));

    // An order without invoices is not offered by the host's lookup; the
    // page itself says so for an order it is handed.
    auto ordens = std::make_shared<QStringList>();
    // Reads the lookup's rows and then cancels it, so no e-doc window opens and no second answer
    // is needed.
    dialogos->AnswerModal<TF_PesquisaGlobal5>([ordens](TF_PesquisaGlobal5& p) {
        for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
            *ordens << p.Query.Fields(0)->AsString();
        return mrCancel;
    });
    korva::janelas_hospedeiro::AbreGerenciadorOrdemCompra(nullptr, true);
    EXPECT_EQ(*ordens, QStringList{QStringLiteral("7901")});
    janela_->gerenciarOrdemCompra(7999);
    EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"));
}

// NF-e 502 as the company's own settlement invoice (FE) of purchase order
// 7901, whose ICMS collection guide is still there: opened on its own, the
// window refuses its cancellation; without the company's guide setting, or
// for a sale, it does not.
TEST_F(JanelaEDocTest, EntradaDeAcertoComGuiaDeRecolhimentoNaoCancela)
{
    // Sets up every link the refusal depends on: origin FE, entry 7002 in settlement 2, that
    // settlement on order 7901, the company setting at 1 and a guide for the order. The cases
    // below then take away one link at a time.
    Executa(QStringLiteral(R"SQL(
TRUNCATE korva_pec.parametro_ordem_compra_gado, korva_pec.ordem_compra_guia_rec_icms, korva_pec.acerto_nota_fiscal CASCADE;
UPDATE korva_nfe.nota_fiscal SET origem = 'FE', tipo_documento = '0', sequencial_nota = 7002 WHERE id_nota_fiscal = 502;
INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado) VALUES (2, 7901);
INSERT INTO korva_pec.acerto_nota_fiscal VALUES (2, 7002);
INSERT INTO korva_pec.parametro_ordem_compra_gado (codigo_empresa, informar_guia_recolhimento) VALUES (1, 1);
INSERT INTO korva_pec.ordem_compra_guia_rec_icms VALUES (7901, '0001/2024');
)SQL"));
    const QString guia = QStringLiteral(
        "Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) Guia(s) de "
        "Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento ICMS Antes de prosseguir com o "
        "cancelamento.");
    // Not refused: the confirmation is asked, and answered No.
    const QStringList pergunta{QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?")};
    // Opens the invoice, notes the flag and presses Cancela, then returns both so that one
    // comparison covers them. Capturing by reference works because the modal session ends before
    // AbreNFe returns.
    const auto existeGuia = [&](bool recusa) {
        ScriptedDialogs dialogos;
        bool existe = false;
        QStringList avisos;
        AbreNFe(dialogos, 502, [&](TF_eDoc& j) {
            existe = j.V_ExistGuiaRecolhimento;
            dialogos->ClearShown();
            // The No is queued only where a question is expected. In the refused case nothing is
            // asked, and the answer would be left over unused.
            if (!recusa)
                dialogos->Answer(mrNo);
            j.btnCancela->click();
            avisos = dialogos->Texts();
        });
        // The flag must not outlive the session, or the next invoice opened in this window would
        // be refused for the guide of this one.
        EXPECT_FALSE(janela_->V_ExistGuiaRecolhimento);
        return std::pair{existe, avisos};
    };
    EXPECT_EQ(existeGuia(true), (std::pair{true, QStringList{guia}}));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/cancela"), 0);

    // A null setting switches the rule off, even though the guide is still there.
    Executa("UPDATE korva_pec.parametro_ordem_compra_gado SET informar_guia_recolhimento = NULL");
    EXPECT_EQ(existeGuia(false), (std::pair{false, pergunta}));
    // The setting is restored before the origin is changed, so this case tests the origin alone.
    Executa("UPDATE korva_pec.parametro_ordem_compra_gado SET informar_guia_recolhimento = 1;"
            "UPDATE korva_nfe.nota_fiscal SET origem = 'A' WHERE id_nota_fiscal = 502");
    EXPECT_EQ(existeGuia(false), (std::pair{false, pergunta}));
}

// A coupon's document model: its code, or nothing for a coupon without one
// or that does not exist.
TEST_F(JanelaEDocTest, ModeloDoCupom)
{
    // Two coupons lead through their model row to its code, 71 to "65" and 72 to "55". Coupon 73
    // has a null model and 79 has no row; both give an empty string.
    Executa(QStringLiteral(R"SQL(
TRUNCATE korva_pdv.cupom, korva_pdv.modelo_documento_efd CASCADE;
INSERT INTO korva_pdv.modelo_documento_efd VALUES (1, '65'), (2, '55');
INSERT INTO korva_pdv.cupom (id_cupom, codigo_empresa, id_modelo_documento_efd) VALUES (71, 1, 1), (72, 1, 2), (73, 1, NULL);
)SQL"));
    EXPECT_EQ(janela_->retornaModeloCupom(71), QStringLiteral("65"));
    EXPECT_EQ(janela_->retornaModeloCupom(72), QStringLiteral("55"));
    EXPECT_EQ(janela_->retornaModeloCupom(73), QString());
    EXPECT_EQ(janela_->retornaModeloCupom(79), QString());
}

TEST_F(RomaneioTest, TermoDeDoisRomaneiosUmPorLinha)
{
    NotasDoRomaneio(2);
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa) VALUES (1100, 0, 'D', 1, 1);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio, id_nota_fiscal)
VALUES (2100, 1, 71, 1100);
UPDATE korva_ven.parametros SET id_documento_termo_compromisso = 33 WHERE codigo_empresa = 1;
)SQL"));
    korva::InsereClausulaIn(14, 71.0);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_eDoc>([](TF_eDoc& j) {
        // Two invoices of load list 70 and one of 71 give two lines: each load list appears once
        // however many of its invoices are marked.
        EXPECT_EQ(j.RomaneiosDoTermo(), QStringLiteral("70\r\n71"));
        {
            // The term's model is printed without its window, one load list a line.
            struct DocumentosGravados : korva::impressao::ImpressaoDocumentos {
                QStringList chamadas;
                QPushButton* botao = nullptr;
                // Set to false only if the call really finds the button off, so the check below
                // also fails when the printing is not reached.
                bool botaoLigado = true;
                void ImprimeDocumentoSemTela(double id, const korva::impressao::ParametrosDocumento& p) override
                {
                    // Notes the template and its first parameter as "id|name=value", which makes
                    // the whole call comparable as one text.
                    chamadas << QStringLiteral("%1|%2=%3").arg(id).arg(p.value(0).first, p.value(0).second.toString());
                    botaoLigado = botao->isEnabled();
                }
                void VisualizaDocumentoSemTela(double, const korva::impressao::ParametrosDocumento&) override {}
            } documentos;
            documentos.botao = j.btnTermoCompromisso;
            // Registers a local object by its address. It is unregistered before the block ends,
            // so the registry does not keep a pointer to something destroyed.
            korva::impressao::RegistraImpressaoDocumentos(&documentos);
            j.btnTermoCompromissoClick();
            korva::impressao::RegistraImpressaoDocumentos(nullptr);
            EXPECT_EQ(documentos.chamadas, QStringList{QStringLiteral("33|SEQUENCIAL_ROMANEIO=70\r\n71")});
            // Off while it prints, back afterwards.
            EXPECT_FALSE(documentos.botaoLigado);
            EXPECT_TRUE(j.btnTermoCompromisso->isEnabled());
        }
        // Only the marked invoices count.
        j.Q_Romaneio.Locate(QStringLiteral("ID_NOTA_FISCAL"), 1100.0);
        j.Q_Romaneio.Edit();
        j.Q_Romaneio.FieldByName("SEL")->SetAsInteger(0);
        j.Q_Romaneio.Post();
        EXPECT_EQ(j.RomaneiosDoTermo(), QStringLiteral("70"));
        // No template documents in the installation: said, nothing printed.
        EXPECT_THROW(j.btnTermoCompromissoClick(), platform::Exception);
        return mrCancel;
    });
    janela_->gerenciarRomaneio();
}

// The whole body is encoded as one text and not field by field: the "=" signs become %3D and the
// line ends %0D%0A, while "@" stays as it is. Each line, the last included, ends in CR LF.
TEST_F(JanelaEDocTest, EmailDaNFeCodificadoComoUmTexto)
{
    manager_.Responde("/ManagerAPIWeb/nfe/email", "EMAIL ENVIADO");
    Prepara();
    EXPECT_EQ(janela_->enviarEmailNFeNFCe(QStringLiteral("a@b.com"), QStringLiteral("3524"), true),
              QStringLiteral("EMAIL ENVIADO"));
    ASSERT_EQ(manager_.Pedidos().size(), 1u);
    EXPECT_EQ(manager_.Pedidos()[0].corpo, "EmailDestinatario%3Da@b.com%0D%0AChaveNota%3D3524%0D%0A");
}

// The masks are the database's own. For dates a comma in the mask comes out as a dot, so "HH24,MI"
// gives "08.30"; for numbers the comma is kept, so 1234.5 gives "1234,50", with no padding in
// front. A dot in the number mask stays a dot, as in "0.250".
TEST_F(JanelaEDocTest, DatasENumerosFormatadosPeloBanco)
{
    EXPECT_EQ(korva::edoc::formatarDataBanco(QStringLiteral("10/05/2024 08:30:15"), QStringLiteral("YYYY-MM-DD")),
              QStringLiteral("2024-05-10"));
    EXPECT_EQ(korva::edoc::formatarDataBanco(QStringLiteral("10/05/2024 08:30:15"), QStringLiteral("HH24,MI")),
              QStringLiteral("08.30"));
    EXPECT_EQ(korva::edoc::formatarNumeroBanco(QStringLiteral("999990,00"), 1234.5), QStringLiteral("1234,50"));
    EXPECT_EQ(korva::edoc::formatarNumeroBanco(QStringLiteral("FM999990.000"), 0.25), QStringLiteral("0.250"));
}

// Covers the user's printing preference: read when the window opens, written when it closes. The
// user is entity 10, whose single row holds the tick and the printer.
class PreferenciasTest : public JanelaEDocTest {};

TEST_F(PreferenciasTest, ImpressoraGuardadaEscolhidaEDesmarcadaAoFechar)
{
    Executa("INSERT INTO korva.usuario_preferencias VALUES (7, 1, 'B', 10)");
    ScriptedDialogs dialogos;
    AbreNFe(dialogos, 502, [](TF_eDoc& j) {
        EXPECT_TRUE(j.CheckUtilizaImpressaoEdoc->isChecked());
        ASSERT_EQ(j.ComboBoxImpressoras->count(), 2);
        EXPECT_EQ(j.ComboBoxImpressoras->itemText(0), QStringLiteral("A"));
        EXPECT_EQ(j.ComboBoxImpressoras->itemText(1), QStringLiteral("B"));
        EXPECT_EQ(j.ComboBoxImpressoras->currentText(), QStringLiteral("B"));
        // Unticking hides the list, and on closing the row is stored with 0 and no printer.
        j.CheckUtilizaImpressaoEdoc->click();
        EXPECT_FALSE(j.ComboBoxImpressoras->isVisible());
    });
    // coalesce is needed because joining a null printer would make the whole text null and hide
    // the tick's value.
    EXPECT_EQ(Valor("SELECT utiliza_impressao_edoc || '/' || coalesce(impressora, '') FROM korva.usuario_preferencias "
                    "WHERE id_entidade = 10"),
              QStringLiteral("0/"));
}

TEST_F(PreferenciasTest, PrimeiraEscolhaCriaALinha)
{
    ScriptedDialogs dialogos;
    AbreNFe(dialogos, 502, [](TF_eDoc& j) {
        EXPECT_FALSE(j.CheckUtilizaImpressaoEdoc->isChecked());
        EXPECT_FALSE(j.ComboBoxImpressoras->isVisible());
        j.CheckUtilizaImpressaoEdoc->click();
        // The first tick picks the first printer by itself, so a ticked preference has a printer
        // even if the user does not touch the list.
        EXPECT_EQ(j.ComboBoxImpressoras->currentText(), QStringLiteral("A"));
        j.ComboBoxImpressoras->setCurrentIndex(1);
    });
    // One text checks three things at once: one row was created, it is ticked, and its printer is
    // B.
    EXPECT_EQ(Valor("SELECT count(*) || ':' || max(utiliza_impressao_edoc) || '/' || max(impressora) "
                    "FROM korva.usuario_preferencias WHERE id_entidade = 10"),
              QStringLiteral("1:1/B"));
}

// Two windows of one user, neither finding a row: the one closed last decides,
// with no error and still one row.
TEST_F(PreferenciasTest, SegundaJanelaDoUsuarioGravaSobreAPrimeira)
{
    ScriptedDialogs dialogos;
    AbreNFe(dialogos, 502, [this](TF_eDoc& j) {
        j.CheckUtilizaImpressaoEdoc->click();
        j.ComboBoxImpressoras->setCurrentIndex(1);
        // Plays the other window: its row appears after this one has looked and found none.
        // Closing must then write over that row instead of adding a second for the same user.
        Executa("INSERT INTO korva.usuario_preferencias VALUES (8, 0, NULL, 10)");
    });
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u'|').toStdString();
    EXPECT_EQ(Valor("SELECT count(*) || ':' || max(utiliza_impressao_edoc) || '/' || max(impressora) "
                    "FROM korva.usuario_preferencias WHERE id_entidade = 10"),
              QStringLiteral("1:1/B"));
}

TEST_F(PreferenciasTest, FalhaAoGravarDeixaALinhaComoEstava)
{
    Executa("INSERT INTO korva.usuario_preferencias VALUES (7, 1, 'B', 10)");
    // The failure is injected after the row is in place, so it meets the window's write on closing
    // and not the test's own insert. The object lives to the end of the test.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva.usuario_preferencias"));
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_eDoc>([](TF_eDoc& j) {
        j.CheckUtilizaImpressaoEdoc->click();
        return mrCancel;
    });
    janela_->gerenciarNFe(502);
    ASSERT_FALSE(dialogos->Texts().isEmpty());
    EXPECT_TRUE(dialogos->Texts().last().startsWith(
        QStringLiteral("Não foi possível gravar as preferências de impressão do usuário.\r")));
    // The unticked state was lost with the error, and the old row is whole: neither the tick nor
    // the printer was changed.
    EXPECT_EQ(Valor("SELECT utiliza_impressao_edoc || '/' || impressora FROM korva.usuario_preferencias"),
              QStringLiteral("1/B"));
}

// Goes through the registered entry of the invoice list and not the form's method. That route sets
// the identifier which lets imported invoices in, and afterwards no window is left to take a log
// line, so exibirLog returns false.
TEST_F(JanelaEDocTest, EntradaDaListaDeNotasPeloRegistro)
{
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_eDoc>([](TF_eDoc& j) {
        EXPECT_EQ(j.vIdentificador, QStringLiteral("Ex_F_Nota_Entrada_Novo"));
        EXPECT_EQ(j.Q_NFe.FieldByName("ID_NOTA_FISCAL")->AsInteger(), 502);
        return mrCancel;
    });
    EXPECT_TRUE(korva::nota_entrada::AbreGerenciadorEDoc(QVariant(502)));
    EXPECT_FALSE(korva::edoc::GerenciadorDocumentosRegistrado().exibirLog(QStringLiteral("x"), korva::edoc::CorLog::Preta));
}

TEST_F(JanelaEDocTest, NotaImportadaDaListaDeEntradaMostraSoODocumento)
{
    SemeiaNotaImportada();
    // The identifier has to be set before the opening: it is what makes a supplier's invoice
    // acceptable.
    janela_->vIdentificador = QStringLiteral("Ex_F_Nota_Entrada_Novo");
    ScriptedDialogs dialogos;
    AbreNFe(dialogos, 504, [](TF_eDoc& j) {
        const int dfe = j.PageControl1->indexOf(j.TabSheetDFe);
        EXPECT_TRUE(j.PageControl1->isTabVisible(dfe));
        EXPECT_FALSE(j.PageControl1->isTabVisible(j.PageControl1->indexOf(j.TabSheetNFe)));
        // The destined-documents page serves here under the NF-e title, blanks included. The
        // buttons that print, preview and export stay, and those for issuing and cancelling go.
        EXPECT_EQ(j.PageControl1->tabText(dfe), QStringLiteral(" NFe "));
        EXPECT_EQ(j.LblDanfeDacte->text(), QStringLiteral("DANFE"));
        EXPECT_FALSE(j.GroupBoxEdoc->isVisible());
        EXPECT_FALSE(j.comboModo->isEnabled());
        for (QPushButton* b : {j.btnImprime, j.btnPreview, j.btnExporta})
            EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
        for (QPushButton* b : {j.btnEnvia, j.btnCancela, j.btnResolve, j.btnInutiliza, j.btnDocumentos})
            EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
        // Actions common to several pages work on whatever query this returns, here the destined
        // notes and not Q_NFe.
        EXPECT_EQ(j.retornaQueryDocumento(), &j.Q_NotasDestinadas);
        EXPECT_EQ(j.DBText18->text(), QStringLiteral("NFE-3001"));
    });
    // From any other caller the supplier's NF-e is not the company's to manage.
    janela_->vIdentificador.clear();
    janela_->gerenciarNFe(504);
    EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"));
}

// Imprime of an imported invoice: the manager prints it by its key; a refused
// preview is a red line and nothing is opened.
TEST_F(JanelaEDocTest, NotaImportadaImpressaPeloManager)
{
    SemeiaNotaImportada();
    manager_.Responde("/ManagerAPIWeb/nfe/imprime", "OK");
    janela_->vIdentificador = QStringLiteral("Ex_F_Nota_Entrada_Novo");
    ScriptedDialogs dialogos;
    AbreNFe(dialogos, 504, [this, &dialogos](TF_eDoc& j) {
        dialogos->ClearShown();
        manager_.LimpaPedidos();
        j.btnImprime->click();
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Documento impresso na impressora padrão!")});
        ASSERT_EQ(Pedidos("/ManagerAPIWeb/nfe/imprime"), 1);
        EXPECT_EQ(manager_.Pedidos().back().consulta.rfind("ChaveNota=NFE-3001&Impressora=", 0), 0u);
        EXPECT_TRUE(j.RichProgresso->toPlainText().contains(QStringLiteral("Realizando download da NF-e 3001 ...")));
        // The same path now answers with an exception, so the preview fails at the manager. The
        // text goes to the log alone and no box is shown.
        manager_.Responde("/ManagerAPIWeb/nfe/imprime", "EXCEPTION|E|Nota não encontrada");
        dialogos->ClearShown();
        j.btnPreview->click();
        EXPECT_TRUE(dialogos->Texts().isEmpty());
        EXPECT_TRUE(j.RichProgresso->toPlainText().contains(QStringLiteral("Nota não encontrada")));
    });
    janela_->vIdentificador.clear();
}

// The XML export of an imported invoice: not stored yet, saved, cancelled.
TEST_F(JanelaEDocTest, NotaImportadaExportaOXmlGuardado)
{
    SemeiaNotaImportada();
    QTemporaryDir pasta;
    const QString destino = QDir(pasta.path()).filePath(QStringLiteral("nota.xml"));
    janela_->vIdentificador = QStringLiteral("Ex_F_Nota_Entrada_Novo");
    ScriptedDialogs dialogos;
    AbreNFe(dialogos, 504, [this, &dialogos, &destino](TF_eDoc& j) {
        // The XML table has no row for the key yet, so the method stops at its message before
        // asking for a file name; no file answer is queued for this call.
        j.exportaXmlImportada();
        EXPECT_EQ(j.RichProgresso->toPlainText(), QStringLiteral("Documento eletrônico ainda não disponibilizado pela Sefaz..."));
        Executa("INSERT INTO korva_fis.mde_xmlnfe (id_mde_xmlnfe, chave, arquivo_xml, arquivo_zip_nome) "
                "VALUES (1, 'NFE-3001', '<nfeProc>ção</nfeProc>', '3001-nfe')");
        // An empty name is what a cancelled file dialog returns. The log has been cleared of the
        // earlier message and no file is written.
        dialogos->AnswerFile(QString());
        j.exportaXmlImportada();
        EXPECT_TRUE(j.RichProgresso->toPlainText().isEmpty());
        EXPECT_FALSE(QFile::exists(destino));
        dialogos->AnswerFile(destino);
        j.exportaXmlImportada();
        EXPECT_EQ(j.RichProgresso->toPlainText(), QStringLiteral("Documento eletrônico salvo na pasta selecionada..."));
        QFile f(destino);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The accented letters in the stored XML are there to check that the file is written as
        // UTF-8.
        EXPECT_EQ(QString::fromUtf8(f.readAll()), QStringLiteral("<nfeProc>ção</nfeProc>"));
    });
    janela_->vIdentificador.clear();
}

TEST_F(JanelaEDocTest, ChaveCopiadaPeloMenu)
{
    ScriptedDialogs dialogos;
    AbreNFe(dialogos, 502, [](TF_eDoc& j) {
        j.CopiarChaveAcesso1->trigger();
        EXPECT_EQ(platform::ui::Dialogs().ClipboardText(), QStringLiteral("35240599888777000166550010000010021000010020"));
    });
}

TEST_F(JanelaEDocTest, NumeracaoAutomaticaDoManager)
{
    // The reply has one setting per line, and for CT-e the value of NumeroAutomatico is returned.
    // For NFS-e the answer is an empty string with no request made.
    manager_.Responde("/ManagerAPIWeb/cte/modo?GetConfig=1", "ModoOperacao=NORMAL\r\nNumeroAutomatico=1\r\n");
    Prepara();
    EXPECT_EQ(janela_->consultarConfiguracaoManager(QStringLiteral("CTE")), QStringLiteral("1"));
    manager_.LimpaPedidos();
    EXPECT_EQ(janela_->consultarConfiguracaoManager(QStringLiteral("NFSE")), QString());
    EXPECT_TRUE(manager_.Pedidos().empty());
}

}  // namespace

// "Documentos" on the CT-e page: the marked CT-e under key 16, then the trip
// documents window.
TEST_F(JanelaEDocTest, DocumentosDaPaginaDoCTeListaOsMarcados)
{
    Prepara();
    // Leaves the given page as the only visible one, since the window is not opened through an
    // entry routine here.
    const auto mostraSo = [this](QWidget* pagina) {
        for (int i = 0; i < janela_->PageControl1->count(); ++i)
            janela_->PageControl1->setTabVisible(i, janela_->PageControl1->widget(i) == pagina);
    };
    // Three constant rows with 501 and 503 marked and 502 not, enough to show that the marks
    // decide and not the row under the cursor.
    janela_->Q_Cte.SQL().SetText(QStringLiteral(
        "SELECT * FROM (VALUES (1, 501::numeric), (0, 502), (1, 503)) AS T(SEL, ID_CTE) ORDER BY ID_CTE"));
    janela_->Q_Cte.Open();
    // Reads key 16 at the moment the trip documents would be printed, so it proves that the
    // selection was stored before the call. The ordered string_agg gives a fixed text to compare.
    struct ViagemGravada : korva::impressao::DocumentosViagem {
        QStringList chaves;
        void ImprimeDocumentosViagem() override
        {
            chaves << korva::sql::Valor(QStringLiteral("SELECT string_agg(numero::text, ',' ORDER BY numero)"
                                                       " FROM korva.clausula_in WHERE chave = 16"))
                          .toString();
        }
    } viagem;
    korva::impressao::RegistraDocumentosViagem(&viagem);
    const teste_edoc::ServicoBoletosWebTeste boletos;
    korva::InsereClausulaIn(16, 999.0);  // an older selection is gone
    mostraSo(janela_->TabSheetCTe);
    janela_->btnDocumentosClick();
    // Taken back before `viagem` goes out of scope, as the registry holds its address.
    korva::impressao::RegistraDocumentosViagem(nullptr);
    EXPECT_EQ(viagem.chaves, QStringList{QStringLiteral("501,503")});
}
