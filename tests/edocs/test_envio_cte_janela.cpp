// Envia and Resolve of the CT-e page through the real window, headless.
#include "tests/edocs/EDocFixture.h"
#include "tests/edocs/FonteTX2CTeTeste.h"
#include "tests/edocs/LogVermelho.h"
#include "tests/support/SessaoConcorrente.h"

#include "platform/db/Query.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/ClausulaIn.h"

#include <algorithm>

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QUrl>

using platform::ui::testing::ScriptedDialogs;

namespace {

// Access key of CT-e 13. SetUp stores it on the row and the Resolve test repeats it in the
// manager's reply, so the reply can be matched to that row. Changing one place alone would make
// the reply name an unknown document.
const QString k13 = QStringLiteral("35240599888777000166570010000000131000000132");

// The window opened on its CT-e page over two rows: 11 in typing (D) and 13 in processing (P). A
// test scripts the manager's replies, ticks rows with Seleciona, clicks a button, then reads the
// outcome from the database, the coloured log, the message boxes and the list of requests the fake
// manager received.
class JanelaCTeTest : public teste_edoc::EDocFixture {
protected:
    void SetUp() override
    {
        EDocFixture::SetUp();
        // The truncate frees ids 11 and 13 and, through CASCADE, empties the tables that refer to
        // them. Only CT-e 13 takes its key from k13; the key of 11 is written out in full.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fis.cte CASCADE;
INSERT INTO korva_fis.cte (id_cte, numero_documento, serie, situacao, fechado, forma_emissao, codigo_empresa, chave_acesso)
VALUES (11, 11, 1, 'D', 1, 1, 1, '35240599888777000166570010000000111000000110'),
       (13, 13, 1, 'P', 1, 1, 1, '%1');
)SQL").arg(k13));
        manager_.Responde("/ManagerAPIWeb/cte/status",
                          "AMBIENTE=Homologação|MODOATUAL=Normal;SCAN=xxxxInativo|NORMAL=yyyyAtivo|[Estatística]");
        manager_.Responde("/ManagerAPIWeb/cte/modo?GetConfig=1", "ModoOperacao=NORMAL\r\nNumeroAutomatico=0\r\n");
        manager_.Responde("/ManagerAPIWeb/cte/descarta", "OK");
        manager_.Responde("/ManagerAPIWeb/cte/xml", "<cteProc>treze</cteProc>");
        janela_ = platform::ui::CreateForm<TF_eDoc>(nullptr);
        // The company's settings come through the NF-e page's invoice.
        janela_->Q_NFe.Close();
        // The parameter is set while the query is closed, and the query is open on invoice 501
        // before ConfigurarConexaoManager runs, because the connection settings are read through
        // it. Configuring first would find no company.
        janela_->Q_NFe.ParamByName("ID_NOTA_FISCAL")->SetAsInteger(501);
        janela_->Q_NFe.Open();
        janela_->ConfigurarConexaoManager(QVariant());
        janela_->PageControl1->setTabVisible(janela_->PageControl1->indexOf(janela_->TabSheetCTe), true);
        janela_->PageControl1->setCurrentWidget(janela_->TabSheetCTe);
        janela_->carregarModosCTe();
        // Index 0 is the mode in which Resolve is accepted; the test that moves the combo to index
        // 2 is refused.
        janela_->comboModo->setCurrentIndex(0);
    }
    void TearDown() override
    {
        // The window goes before the base fixture is taken apart, so it is not left alive on a
        // database and a manager that are being torn down.
        delete janela_;
        EDocFixture::TearDown();
    }

    // Both CT-e listed on the page; the given ones ticked in its grid.
    void Seleciona(std::initializer_list<int> ids)
    {
        // Both ids enter list 15 before Q_Cte opens, so the grid also holds the CT-e that is not
        // ticked. With {11}, row 11 gets SEL 1 and row 13 gets SEL 0.
        korva::LimpaClausulaIn(15);
        korva::InsereClausulaIn(15, 11);
        korva::InsereClausulaIn(15, 13);
        platform::db::Query& q = janela_->Q_Cte;
        q.Close();
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            q.Edit();
            q.FieldByName("SEL")->SetAsInteger(std::find(ids.begin(), ids.end(), q.FieldByName("ID_CTE")->AsInteger()) != ids.end());
            q.Post();
        }
        // The loop ends past the last row; the cursor goes back to the first so that the page
        // starts as a clerk would find it.
        q.First();
    }

    QString Situacao(int id) { return Valor(QStringLiteral("SELECT situacao FROM korva_fis.cte WHERE id_cte = %1").arg(id)); }

    int Pedidos(const std::string& caminho)
    {
        int n = 0;
        for (const auto& p : manager_.Pedidos())
            n += p.caminho == caminho;
        return n;
    }

    TF_eDoc* janela_ = nullptr;
};

TEST_F(JanelaCTeTest, EnviaRecusaSelecaoComCTeEmProcessamento)
{
    // CT-e 11 could be sent alone. Ticked together with 13, which is in processing, the whole
    // selection is refused: nothing is posted and 11 stays in D.
    Seleciona({11, 13});
    ScriptedDialogs dialogos;
    janela_->btnEnvia->click();
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Atenção! Somente é permitido enviar CTe fechado e em "
                                                           "Digitação!\rUtilize o botão resolver caso tenha CTe em "
                                                           "Processamento.")});
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/cte/envia"), 0);
    EXPECT_EQ(Situacao(11), QStringLiteral("D"));
}

TEST_F(JanelaCTeTest, EnviaPassaPelaValidacaoDasTagsEGeraOTexto)
{
    teste_edoc::FonteTX2CTeTeste fonte;
    // The window keeps a plain pointer to this local object and outlives it until TearDown, so the
    // pointer is set back to null before the test body ends.
    janela_->FonteCTe = &fonte;
    Seleciona({11});
    ScriptedDialogs dialogos;
    janela_->btnEnvia->click();
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
    // The real tag pre-check accepts the CT-e, so its text is built.
    const QString log = janela_->RichProgresso->toPlainText();
    EXPECT_FALSE(log.contains(QStringLiteral("ainda não está disponível"))) << log.toStdString();
    EXPECT_EQ(fonte.gerados, QList<int>{11});
    EXPECT_TRUE(janela_->btnEnvia->isEnabled());
    janela_->FonteCTe = nullptr;
}

TEST_F(JanelaCTeTest, EnviaComOTextoDoGeradorReal)
{
    manager_.Responde("/ManagerAPIWeb/cte/envia", "OK");
    Seleciona({11});
    ScriptedDialogs dialogos;
    janela_->btnEnvia->click();
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
    // The window's own builder wrote the CT-e's text, stored it and posted it.
    const QString texto = Valor(QStringLiteral("SELECT arquivo_tx2 FROM korva_fis.cte WHERE id_cte = 11"));
    EXPECT_TRUE(texto.contains(QStringLiteral("incluirCTe"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("nCT_12=11"))) << texto.toStdString();
    QStringList enviados;
    for (const auto& p : manager_.Pedidos())
        if (p.caminho == "/ManagerAPIWeb/cte/envia")
            enviados << QString::fromStdString(p.corpo);
    // An assertion that stops the test, since the next line reads element 0. The posted body is
    // percent-encoded and has to be decoded before the text is searched.
    ASSERT_EQ(enviados.size(), 1) << janela_->RichProgresso->toPlainText().toStdString();
    EXPECT_TRUE(QUrl::fromPercentEncoding(enviados[0].toUtf8()).contains(QStringLiteral("incluirCTe")));
}

// Two clerks send the same CT-e: the other's send holds the row while this
// one takes it; this one finds it in processing, writes nothing of its own
// (form, text) and posts nothing.
TEST_F(JanelaCTeTest, DoisEscriturariosEnviamOMesmoCTe)
{
    manager_.Responde("/ManagerAPIWeb/cte/envia", "OK");
    // Marker values: a form of 7 and a null text would both change if this send wrote anything of
    // its own. The expected "P|7|-" therefore holds the other clerk's P and the two untouched
    // markers.
    Executa("UPDATE korva_fis.cte SET forma_emissao = 7, arquivo_tx2 = NULL WHERE id_cte = 11");
    Seleciona({11});
    korva::test::SessaoConcorrente outro;
    // The update stays uncommitted, so the other session holds the row's lock. It commits once
    // this session's backend is seen waiting, which makes the order of the two sends certain
    // without a fixed sleep.
    outro.Executa("BEGIN; UPDATE korva_fis.cte SET situacao = 'P' WHERE id_cte = 11");
    outro.AoBloquear(korva::test::PidDe(Data_Base()), "COMMIT");
    ScriptedDialogs dialogos;
    janela_->btnEnvia->click();
    EXPECT_EQ(outro.Aguarda(), "");
    EXPECT_TRUE(outro.ViuBloqueio()) << "the send did not wait for the other clerk's row";
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/cte/envia"), 0);
    EXPECT_EQ(Valor("SELECT situacao || '|' || forma_emissao || '|' || coalesce(arquivo_tx2, '-') FROM korva_fis.cte "
                    "WHERE id_cte = 11"),
              QStringLiteral("P|7|-"));
    EXPECT_TRUE(teste_edoc::LinhasEmVermelho(*janela_->RichProgresso)
                    .contains(QStringLiteral("Atenção! O CTe 11 não está mais em digitação: outro usuário já o enviou.")))
        << janela_->RichProgresso->toPlainText().toStdString();
    EXPECT_TRUE(janela_->btnEnvia->isEnabled());
}

TEST_F(JanelaCTeTest, ResolveAutorizaEGravaOXml)
{
    // Fields are split by bars: protocol, key, code, message, state, then the dates and numbers.
    // The reply has no XML at its end, so the stored document is the one scripted for the xml path
    // in SetUp.
    manager_.Responde("/ManagerAPIWeb/cte/consulta",
                      "135240000088888|" + k13.toStdString() + "|100|Autorizado o uso do CT-e|AUTORIZADA|||"
                      "|10/05/2024 10:01:02|13|1||");
    Seleciona({13});
    ScriptedDialogs dialogos;
    janela_->btnResolve->click();
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
    EXPECT_EQ(Valor("SELECT situacao || '|' || numero_protocolo || '|' || arquivo_cte FROM korva_fis.cte WHERE id_cte = 13"),
              QStringLiteral("A|135240000088888|<cteProc>treze</cteProc>"));
    EXPECT_TRUE(janela_->RichProgresso->toPlainText().contains(
        QStringLiteral("CTe: 13 : Resultado: 100  Autorizado o uso do CT-e")));
    // The consult alone settled the CT-e, so no resolve request follows it.
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/cte/resolve"), 0);
}

TEST_F(JanelaCTeTest, ResolveForaDoNormalSoAvisa)
{
    Seleciona({13});
    janela_->comboModo->setCurrentIndex(2);
    ScriptedDialogs dialogos;
    janela_->btnResolve->click();
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!")});
    EXPECT_TRUE(manager_.Pedidos().empty() || Pedidos("/ManagerAPIWeb/cte/consulta") == 0);
    EXPECT_EQ(Situacao(13), QStringLiteral("P"));
}

TEST_F(JanelaCTeTest, FalhaNoEnvioTerminaEmVermelhoComOCTeMarcado)
{
    manager_.Responde("/ManagerAPIWeb/cte/envia", "EXCEPTION|EspdManException|Lote recusado");
    Seleciona({11});
    ScriptedDialogs dialogos;
    janela_->btnEnvia->click();
    const QTextBlock ultima = janela_->RichProgresso->document()->lastBlock();
    EXPECT_TRUE(ultima.text().contains(QStringLiteral("Lote recusado"))) << janela_->RichProgresso->toPlainText().toStdString();
    // The colour is read from the first fragment of the log's last line.
    EXPECT_EQ(ultima.begin().fragment().charFormat().foreground().color(), QColor(Qt::red));
    // The page read again with the CT-e ticked.
    EXPECT_TRUE(janela_->Q_Cte.Locate(QStringLiteral("ID_CTE"), 11));
    EXPECT_EQ(janela_->Q_Cte.FieldByName("SEL")->AsInteger(), 1);
}

TEST_F(JanelaCTeTest, RetornoDoCancelamentoGuardaAMensagemEEscreveEmVerde)
{
    const QString d = janela_->Cliente().Delimitador();
    janela_->justificativa = QStringLiteral("Valor errado");
    janela_->RichProgresso->clear();
    // A line is logged first so that the empty line before the green message shows in the text:
    // "antes", nothing, then the message.
    janela_->exibirLog(QStringLiteral("antes"), Qt::black);
    EXPECT_EQ(janela_->validaRetornoCancelamentoCTe(QStringLiteral("135240009") + d + "135" + d + "Cancelamento homologado", 11),
              QStringLiteral("135"));
    EXPECT_EQ(janela_->UltimaMensagemCancelamento, QStringLiteral("Cancelamento homologado"));
    // An empty line, then the message in green.
    EXPECT_EQ(janela_->RichProgresso->toPlainText(), QStringLiteral("antes\n\nCancelamento homologado"));
    const QTextBlock ultima = janela_->RichProgresso->document()->lastBlock();
    EXPECT_EQ(ultima.begin().fragment().charFormat().foreground().color(), QColor(Qt::darkGreen));
    EXPECT_EQ(Valor("SELECT situacao || '|' || justificativa_cancelamento FROM korva_fis.cte WHERE id_cte = 11"),
              QStringLiteral("C|Valor errado"));

    // A refusal raises its message, which the window still holds; nothing logged or written.
    janela_->RichProgresso->clear();
    // The refusal has an empty protocol and code 102. It raises, yet the message is stored before
    // that, so a caller that catches the exception can still show it. CT-e 13 keeps its P.
    EXPECT_THROW(janela_->validaRetornoCancelamentoCTe(d + "102" + d + "Rejeicao: prazo vencido", 13), std::exception);
    EXPECT_EQ(janela_->UltimaMensagemCancelamento, QStringLiteral("Rejeicao: prazo vencido"));
    EXPECT_TRUE(janela_->RichProgresso->toPlainText().isEmpty());
    EXPECT_EQ(Situacao(13), QStringLiteral("P"));
}

}  // namespace
