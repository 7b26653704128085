// The MDF-e page's buttons through the real window: the send with the real
// MDF-e text, the resolve, the XML export and the e-mail resend, against the
// fake manager.
#include "tests/edocs/MDFeFixture.h"

#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/U_eDoc.h"
#include "src/foundation/data/ClausulaIn.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QLabel>
#include <QTextEdit>
#include <QTimer>
#include <QUrlQuery>

#include <functional>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// The tests append the manifest's key to these paths. The manager's reply holds the values in the
// order of Campos, split by "|", so a change in the list means changing the replies below as well.
const std::string kLote = "/ManagerAPIWeb/mdfe/consulta?Campos=nprotenvio,chave,motivo,situacao,envemail,email,"
                          "dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,dtEncerramento,nprotenc,nlote&Filtro=chave=";
// Differs from the batch query by having cstat after the key and no nlote at the end, so the two
// replies cannot be swapped.
const std::string kPorChave = "/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,"
                              "email,dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,dtencerramento,nprotenc&Filtro=chave=";
const std::string kXml = "/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=xml&Visao=TspdMDFe&Filtro=chave=";

// Every test works on manifest 701 through one window: SetUp prepares the replies and the list
// under key 16, NaPagina opens the page, and the test then checks the log, the requests that
// reached manager_ and the row in the database.
class AcoesMDFeTest : public teste_edoc::MDFeFixture {
protected:
    // The replies and the list are in place before the form is created, so whatever it asks on
    // creation or opening is already answered.
    void SetUp() override
    {
        MDFeFixture::SetUp();
        manager_.Responde("/ManagerAPIWeb/mdfe/modo?getconfig", "ModoOperacao=NORMAL\r\n");
        manager_.Responde("/ManagerAPIWeb/mdfe/modo?GetConfig=1", "ModoOperacao=NORMAL\r\nNumeroAutomatico=0\r\n");
        // The certificate's expiry date.
        manager_.Responde("/ManagerAPIWeb/mdfe/modo", "31/12/2099 10:00:00");
        manager_.Responde("/ManagerAPIWeb/mdfe/status",
                          "[Status]\r\nAMBIENTE=Homologação|MODOATUAL=Normal|SCAN=0 - Desativado|NORMAL=1 - Serviço "
                          "em Operação|[Estatística]\r\nEnviados=0");
        manager_.Responde(kXml + kChave701, "<mdfeProc>701</mdfeProc>");
        // Emptied first, so that ids left by an earlier test do not join 701 on the page.
        korva::LimpaClausulaIn(16);
        korva::InsereClausulaIn(16, 701.0);
        janela_ = CreateForm<TF_eDoc>(nullptr);
    }
    // The window was created without a parent, so it is deleted here, and before the base fixture
    // goes down, the reverse of SetUp.
    void TearDown() override
    {
        delete janela_;
        MDFeFixture::TearDown();
    }

    // The page opened as the host opens it; dentro runs while it is shown.
    void NaPagina(ScriptedDialogs& dialogos, std::function<void(TF_eDoc&)> dentro)
    {
        // The answer has to be registered before gerenciarMDFe, which returns only when the page
        // is closed. The mrCancel closes it once dentro has run, so the callers' lambdas may
        // capture locals by reference and the lines after NaPagina see the finished result.
        dialogos->AnswerModal<TF_eDoc>([dentro](TF_eDoc& j) {
            dentro(j);
            return mrCancel;
        });
        janela_->gerenciarMDFe();
    }

    // Read from the database, not from the window, so it shows what was really stored.
    QString Situacao() { return Valor(QStringLiteral("SELECT situacao_mdfe FROM korva_fis.mdfe WHERE id_mdfe = 701")); }

    // Compares the path without its query string: every request to "/mdfe/consulta" counts
    // together, whatever its Campos. The count runs from the start of the test or from the last
    // LimpaPedidos.
    int Pedidos(const std::string& caminho)
    {
        int n = 0;
        for (const auto& p : manager_.Pedidos())
            n += p.caminho == caminho;
        return n;
    }

    TF_eDoc* janela_ = nullptr;
};

// In the order of kLote: protocol, key, reason and status, three empty fields (envemail, email,
// dtCancelamento), the authorisation time, number 701, series 1, three more empty fields, and
// batch 77, the same number the send replies give.
const std::string kAutorizada = std::string("135240000701|") + "35241299888777000166580010000007011000007010" +
                                "|Autorizado o uso do MDF-e|AUTORIZADA||||10/12/2024 10:01:02|701|1||||77";

TEST_F(AcoesMDFeTest, EnviaOTextoDoGeradorEAutoriza)
{
    manager_.Responde("/ManagerAPIWeb/mdfe/envia", std::string("77|") + kChave701 + "|Lote recebido|\r\n");
    manager_.Responde(kLote + kChave701, kAutorizada);
    ScriptedDialogs dialogos;
    QString arquivo;
    NaPagina(dialogos, [&](TF_eDoc& j) {
        j.btnEnvia->click();
        EXPECT_TRUE(j.RichProgresso->toPlainText().contains(QStringLiteral("Autorizado o uso do MDF-e")))
            << j.RichProgresso->toPlainText().toStdString();
    });
    // The text travels as a form field in the request body; it must be fully decoded, or the line
    // breaks compared below would still be percent codes.
    for (const auto& p : manager_.Pedidos())
        if (p.caminho == "/ManagerAPIWeb/mdfe/envia")
            arquivo = QUrlQuery(QString::fromStdString(p.corpo)).queryItemValue(QStringLiteral("arquivo"), QUrl::FullyDecoded);
    // The builder's own text went out and was stored on the manifest.
    const QString guardado = Valor(QStringLiteral("SELECT arquivo_tx2 FROM korva_fis.mdfe WHERE id_mdfe = 701"));
    EXPECT_NE(guardado, QStringLiteral("anterior"));
    EXPECT_TRUE(arquivo.startsWith(QStringLiteral("Formato=tx2\r\nincluirenviMDFe\r\nidLote=")))
        << arquivo.toStdString();
    // The same id is looked for in the posted text and in the stored one, so both must carry the
    // key of 701.
    const QString id = QStringLiteral("id_3=MDFe") + QLatin1String(kChave701);
    EXPECT_TRUE(arquivo.contains(id)) << arquivo.toStdString();
    EXPECT_TRUE(guardado.contains(id)) << guardado.toStdString();
    EXPECT_EQ(Situacao(), QStringLiteral("A"));
    // A successful send reports to the log alone; no dialog may appear.
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
}

// The MDF-e page's buttons run in the window's frame: a second click while
// the send runs (the log lets it through) posts nothing more, the buttons
// are off meanwhile, and an uncontrolled process is refused.
TEST_F(AcoesMDFeTest, SegundoCliqueDuranteOEnvioEProcessoSemControle)
{
    manager_.Responde("/ManagerAPIWeb/mdfe/envia", std::string("77|") + kChave701 + "|Lote recebido|\r\n");
    manager_.Responde(kLote + kChave701, kAutorizada);
    ScriptedDialogs dialogos;
    bool desligado = true;
    NaPagina(dialogos, [&](TF_eDoc& j) {
        // Queued before the click, as the click returns only when the send is over; the timer
        // fires while the send lets events through.
        QTimer::singleShot(0, &j, [&] {
            desligado = !j.btnEnvia->isEnabled() && !j.btnResolve->isEnabled();
            // A click on a disabled button does nothing, so the handler is also called directly:
            // that gets past the button and must be stopped by the handler itself.
            j.btnEnvia->click();
            j.btnEnviaClick();
        });
        j.btnEnvia->click();
        // The buttons are back as soon as the click returns.
        EXPECT_TRUE(j.btnEnvia->isEnabled());
    });
    EXPECT_TRUE(desligado);
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/envia"), 1);
    EXPECT_EQ(Situacao(), QStringLiteral("A"));

    // Back to typed, with requests and dialogs cleared, so that only the missing control can stop
    // the second part and the counts start from zero.
    Executa(QStringLiteral("UPDATE korva_fis.mdfe SET situacao_mdfe = 'D' WHERE id_mdfe = 701"));
    manager_.LimpaPedidos();
    dialogos->ClearShown();
    NaPagina(dialogos, [&](TF_eDoc& j) {
        j.FSemControle = true;
        j.btnEnvia->click();
        j.btnResolve->click();
    });
    // One refusal a button, in the order of the clicks. The status stays D, as nothing was sent.
    EXPECT_EQ(dialogos->Texts(),
              (QStringList{QStringLiteral("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem "
                                          "Controle."),
                           QStringLiteral("Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem "
                                          "Controle.")}));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/envia"), 0);
    EXPECT_EQ(Situacao(), QStringLiteral("D"));
}

TEST_F(AcoesMDFeTest, ResolveConsultaPelaChave)
{
    Executa(QStringLiteral("UPDATE korva_fis.mdfe SET situacao_mdfe = 'P' WHERE id_mdfe = 701"));
    // In the order of kPorChave: cstat 100 stands between the key and the reason, and the three
    // fields after series 1 are empty.
    manager_.Responde(kPorChave + kChave701, std::string("135240000701|") + kChave701 +
                                                 "|100|Autorizado o uso do MDF-e|AUTORIZADA||||10/12/2024 10:01:02|701|1|||");
    ScriptedDialogs dialogos;
    NaPagina(dialogos, [&](TF_eDoc& j) { j.btnResolve->click(); });
    EXPECT_EQ(Situacao(), QStringLiteral("A"));
    // Already authorised at the manager: nothing to resolve there.
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/resolve"), 0);
    // Counts every query to this path during the test, not just the one by key, so a query added
    // on opening the page or in the resolve changes the number.
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/consulta"), 2);
}

TEST_F(AcoesMDFeTest, ExportaOXmlNaPastaEscolhida)
{
    Executa(QStringLiteral("UPDATE korva_fis.mdfe SET situacao_mdfe = 'A' WHERE id_mdfe = 701"));
    manager_.Responde("/ManagerAPIWeb/mdfe/xml", "<mdfeProc>701</mdfeProc>");
    QTemporaryDir pasta;
    ScriptedDialogs dialogos;
    NaPagina(dialogos, [&](TF_eDoc& j) {
        // No: nothing asked of the manager.
        dialogos->Answer(mrNo);
        j.btnExporta->click();
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/xml"), 0);
        dialogos->Answer(mrYes);
        dialogos->AnswerFile(pasta.path());
        j.btnExporta->click();
        EXPECT_TRUE(j.RichProgresso->toPlainText().endsWith(QStringLiteral("Xml gerado com Sucesso no caminho: ") +
                                                            pasta.path()))
            << j.RichProgresso->toPlainText().toStdString();
    });
    QFile xml(QDir(pasta.path()).filePath(QLatin1String(kChave701) + QStringLiteral(".xml")));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    // The manager's reply has no line end; the export adds the CR LF, and the file takes the key
    // as its name.
    EXPECT_EQ(xml.readAll(), QByteArray("<mdfeProc>701</mdfeProc>\r\n"));
    // One request over both clicks, so the refused one sent nothing.
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/xml"), 1);
}

TEST_F(AcoesMDFeTest, ExportacaoEEmailRecusadosEmDigitacao)
{
    ScriptedDialogs dialogos;
    NaPagina(dialogos, [&](TF_eDoc& j) {
        // The requests made while the page opened are dropped, leaving those of the two clicks.
        manager_.LimpaPedidos();
        j.btnExporta->click();
        j.btnReenvia->click();
    });
    // ASSERT, since the lines below index both messages.
    ASSERT_EQ(dialogos->Texts().size(), 2) << dialogos->Texts().join('|').toStdString();
    EXPECT_TRUE(dialogos->Texts()[0].contains(QStringLiteral("não podem ser exportados!")));
    EXPECT_TRUE(dialogos->Texts()[1].contains(QStringLiteral("não é permitido envio de email!")));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/xml") + Pedidos("/ManagerAPIWeb/mdfe/email"), 0);
}

TEST_F(AcoesMDFeTest, ReenviaOEmailAoEmitente)
{
    // All other addresses are deleted, so the recipient in the log can only come from this row of
    // entity 30, the manifest's issuer.
    Executa(QStringLiteral(R"SQL(
UPDATE korva_fis.mdfe SET situacao_mdfe = 'A', emitente_id_entidade = 30 WHERE id_mdfe = 701;
DELETE FROM korva_ven.entidade_email;
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (1, 30, 'FA', 'emitente@frig.com');
)SQL"));
    manager_.Responde("/ManagerAPIWeb/mdfe/email", "OK,Email enviado");
    ScriptedDialogs dialogos;
    NaPagina(dialogos, [&](TF_eDoc& j) {
        dialogos->Answer(mrYes);
        j.btnReenvia->click();
        EXPECT_TRUE(j.RichProgresso->toPlainText().contains(
            QStringLiteral("Email enviado! MDFe: 701 ! Destinatário :emitente@frig.com")))
            << j.RichProgresso->toPlainText().toStdString();
    });
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/email"), 1);
}

TEST_F(AcoesMDFeTest, PreviewPedeODamdfeDosAutorizados)
{
    ScriptedDialogs dialogos;
    NaPagina(dialogos, [&](TF_eDoc& j) {
        // Typed in normal mode: nothing to print, nothing asked.
        dialogos->ClearShown();
        j.btnPreview->click();
        // ASSERT returns from this lambda alone, not from the test, and needs it to return void.
        ASSERT_EQ(dialogos->Texts().size(), 1);
        EXPECT_TRUE(dialogos->Texts()[0].contains(QStringLiteral("701"))) << dialogos->Texts()[0].toStdString();
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/imprime"), 0);
        // Authorised: its DAMDFE is asked; the manager's error goes to the log.
        Executa(QStringLiteral("UPDATE korva_fis.mdfe SET situacao_mdfe = 'A' WHERE id_mdfe = 701"));
        manager_.Responde("/ManagerAPIWeb/mdfe/imprime", "EXCEPTION|EManager|DAMDFE indisponível");
        j.btnPreview->click();
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/imprime"), 1);
        EXPECT_TRUE(j.RichProgresso->toPlainText().contains(QStringLiteral("DAMDFE indisponível")))
            << j.RichProgresso->toPlainText().toStdString();
        // A failed print must leave the page usable.
        EXPECT_TRUE(j.btnEnvia->isEnabled());
    });
}

TEST_F(AcoesMDFeTest, VoltarAAbaConsultaOStatusDoServico)
{
    ScriptedDialogs dialogos;
    NaPagina(dialogos, [&](TF_eDoc& j) {
        QTabWidget* abas = j.PageControl1;
        // The tab is made visible and selected first, because going to the tab that is already
        // current would signal no change. The requests are cleared after that, so the single
        // status query belongs to the return.
        abas->setTabVisible(abas->indexOf(j.TabSheetCTe), true);
        abas->setCurrentWidget(j.TabSheetCTe);
        manager_.LimpaPedidos();
        abas->setCurrentWidget(j.TabSheetMDFe);
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/status"), 1);
        // From the NORMAL entry of the reply set in SetUp, "1 - Serviço em Operação", without its
        // leading number.
        EXPECT_EQ(j.lblSefaz->text(), QStringLiteral("Serviço em Operação"));
        EXPECT_EQ(j.LblDanfeDacte->text(), QStringLiteral("DAMDFE"));
    });
}

// Imprime on the MDF-e page: typed in normal mode, none printed and the
// warning with its number; authorised, the manager prints it; the manager's
// refusal is shown and the buttons come back.
TEST_F(AcoesMDFeTest, ImprimeDaPaginaMDFe)
{
    ScriptedDialogs dialogos;
    NaPagina(dialogos, [&](TF_eDoc& j) {
        dialogos->ClearShown();
        manager_.LimpaPedidos();
        j.btnImprime->click();
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Os Documentos 701 não serão impressos pois não se "
                                                                "encontram Autorizados, Cancelados ou Denegados!")});
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/imprime"), 0);

        Executa(QStringLiteral("UPDATE korva_fis.mdfe SET situacao_mdfe = 'A' WHERE id_mdfe = 701"));
        manager_.Responde("/ManagerAPIWeb/mdfe/imprime", "OK");
        dialogos->ClearShown();
        j.btnImprime->click();
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Documentos impressos na impressora padrão!")});
        std::vector<std::string> consultas;
        for (const auto& p : manager_.Pedidos())
            if (p.caminho == "/ManagerAPIWeb/mdfe/imprime")
                consultas.push_back(p.consulta);
        // Comparing the whole list checks two things: a single request went out, and its query has
        // this key, an empty printer name and one copy.
        EXPECT_EQ(consultas, std::vector<std::string>{std::string("ChaveNota=") + kChave701
                                                      + "&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0"});

        // Takes the place of the "OK" given for the same path above.
        manager_.Responde("/ManagerAPIWeb/mdfe/imprime", "EXCEPTION|EManager|Impressora desligada");
        dialogos->ClearShown();
        j.btnImprime->click();
        const QString mostrado = dialogos->Texts().join(QLatin1Char('|'));
        EXPECT_TRUE(mostrado.contains(QStringLiteral("Impressora desligada"))) << mostrado.toStdString();
        // The error must not be followed by the success message.
        EXPECT_FALSE(mostrado.contains(QStringLiteral("Documentos impressos")));
        EXPECT_TRUE(j.btnImprime->isEnabled());
    });
}

}  // namespace
