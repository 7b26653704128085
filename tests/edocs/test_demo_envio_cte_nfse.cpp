// A clerk's day on the demo rows against the demo manager (korva-edoc-demo,
// started as the host starts it) and the demo insurer: the typed CT-e sent
// from the CT-e page is authorised with its protocol and XML and its cargo
// registered; the typed NFS-e sent from the NFS-e page is authorised with its
// protocol; the authorised CT-e is cancelled with the cancel protocol and its
// insurance cancelled too.
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/U_eDoc.h"
#include "src/edocs/U_eDocCancelamento.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "src/frame/host_windows/JanelasEDoc.h"
#include "tests/support/BancoDemo.h"
#include "tests/support/TestDatabase.h"
#include "tools/korva-seguradora-demo/SeguradoraFalsa.h"

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QThread>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// The demo database is loaded once for the suite, while googletest builds a fresh fixture, and so
// a fresh demo manager process, per test. Row changes therefore outlive a test. The two tests stay
// apart by working on different documents, 97501 and 128001.
class DemoEnvioCTeNFSeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        PGconn* conexao = korva::test::Connect();
        EXPECT_TRUE(korva::test::CarregaBancoDemo(conexao));
        PQfinish(conexao);
        korva::test::ExecSql("UPDATE korva_rh.funcionario SET username = 'POSTGRES' WHERE username = 'SUPERVISOR'");
    }

    void SetUp() override
    {
        // Listening on port 0 makes the system pick an unused port. The number is read before
        // close(), and the port has to be released so that the child process can bind it.
        QTcpServer livre;
        ASSERT_TRUE(livre.listen(QHostAddress::LocalHost, 0));
        const quint16 porta = livre.serverPort();
        livre.close();
        demo_.start(QStringLiteral(KORVA_EDOC_DEMO), {QStringLiteral("--port"), QString::number(porta)});
        ASSERT_TRUE(demo_.waitForStarted());
        // waitForStarted only proves that the process was launched, not that it accepts
        // connections, so the port is probed. With up to 100 tries of at most 100 ms plus a 50 ms
        // pause, the wait ends after about 15 seconds.
        bool ouvindo = false;
        for (int i = 0; i < 100 && !ouvindo; ++i) {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, porta);
            ouvindo = s.waitForConnected(100);
            if (!ouvindo)
                QThread::msleep(50);
        }
        ASSERT_TRUE(ouvindo);
        // The port differs on each run, so it has to be stored before a page sends anything.
        korva::test::ExecSql("UPDATE korva_nfe.parametros SET xml_porta = '" + std::to_string(porta) + "'");
        // Qt applies setPath only to QSettings objects created afterwards, so this must come
        // before the insurer's address is written below.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, preferencias_.path());
        korva::demo::RespondeComoDemo(seguradora_, "18/12/2026", "10:30:00");
        // The temporary QSettings is destroyed at the end of this statement, which writes the
        // address out before a page can need it.
        QSettings(QStringLiteral("Marvessa"), QStringLiteral("preferencias"))
            .setValue(QStringLiteral("AverbacaoSeguro/Endereco"), QString::fromStdString(seguradora_.Endereco()));
        conexao_ = korva::test::Connect();
        frame::LibInit();
        Data_Base().SetHandle(conexao_);
        Data_Base().Execute(QStringLiteral("CALL korva.set_nls_parameters()"));
    }
    void TearDown() override
    {
        // Runs before PQfinish because Data_Base() was handed this same connection, which the
        // fixture owns and closes.
        frame::LibExit();
        PQfinish(conexao_);
        demo_.kill();
        // Waits for the killed process to end, so that the QProcess member is not destroyed while
        // it is still running.
        demo_.waitForFinished();
    }

    static QString Valor(const char* sql) { return QString::fromStdString(korva::test::QueryValue(sql)); }

    QProcess demo_;
    QTemporaryDir preferencias_;
    korva::demo::SeguradoraFalsa seguradora_;
    PGconn* conexao_ = nullptr;
};

// Sending and cancelling share one test because the second half needs the authorised row and
// registered cargo left by the first.
TEST_F(DemoEnvioCTeNFSeTest, CTeEnviadoAutorizaAverbaECancela)
{
    QString log;
    {
        ScriptedDialogs dialogos;
        // The answers are queued before the page is opened, since the call that opens it returns
        // only after the dialogs have been dealt with.
        dialogos->AnswerInput(QStringLiteral("97501"));
        dialogos->AnswerModal<TF_eDoc>([&log](TF_eDoc& j) {
            // Typed and closed: ticked as the page opens.
            EXPECT_EQ(j.Q_Cte.FieldByName("SEL")->AsInteger(), 1);
            j.btnEnvia->click();
            // click() runs the handler synchronously, so the progress text is complete here. It is
            // copied out while the form still exists.
            log = j.RichProgresso->toPlainText();
            return mrCancel;
        });
        korva::janelas_hospedeiro::AbreGerenciadorCTe(nullptr, true);
        EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join('\n').toStdString();
    }
    // The checks are joined into one string, with booleans printed as true or false. A NULL in any
    // part makes the whole result NULL, so a missing protocol or XML also fails the comparison.
    EXPECT_EQ(Valor("SELECT situacao || '|' || (numero_protocolo LIKE '151%') || '|' || (data_autorizacao IS NOT NULL) "
                    "|| '|' || (arquivo_cte LIKE '<cteProc%<nCT>97501</nCT>%</cteProc>') FROM korva_fis.cte "
                    "WHERE id_cte = 97501"),
              QStringLiteral("A|true|true|true"));
    EXPECT_TRUE(log.contains(QStringLiteral("CTe 97501 adicionado ao lote."))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("CTe: 97501 : Resultado: 100  Autorizado o uso do CT-e (demonstração)")))
        << log.toStdString();
    // The cargo registered right after, with the demo insurer's protocol.
    EXPECT_EQ(Valor("SELECT situacao_averbacao || '|' || numero_averbacao FROM korva_fis.cte_seguro WHERE id_cte = 97501"),
              QStringLiteral("A|PROT97501"));
    EXPECT_TRUE(log.contains(QStringLiteral("Averbação Seguro. CTe 97501 Averbado com Sucesso! Protocolo Averbação: "
                                            "PROT97501")))
        << log.toStdString();

    // The clerk cancels it the same day.
    {
        ScriptedDialogs dialogos;
        dialogos->AnswerInput(QStringLiteral("97501"));
        dialogos->AnswerModal<TF_eDoc>([&dialogos, &log](TF_eDoc& j) {
            // The row is ticked by hand through the dataset, and Post() stores the mark before the
            // cancel button acts on it.
            j.Q_Cte.Edit();
            j.Q_Cte.FieldByName("SEL")->SetAsInteger(1);
            j.Q_Cte.Post();
            // Both replies are queued before the click, because btnCancela does not return until
            // its prompts are answered.
            dialogos->Answer(mrYes);
            dialogos->AnswerModal<TF_eDocCancelamento>([](TF_eDocCancelamento& d) {
                // The text has 39 characters, above the 15 that a CT-e cancellation event requires
                // as a minimum.
                d.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Frete lançado em duplicidade no sistema"));
                d.btnOKClick();
                return mrNone;
            });
            j.btnCancela->click();
            // Replaces the log of the sending step, so the failure messages below show the
            // cancellation.
            log = j.RichProgresso->toPlainText();
            return mrCancel;
        });
        korva::janelas_hospedeiro::AbreGerenciadorCTe(nullptr, true);
    }
    EXPECT_EQ(Valor("SELECT situacao || '|' || (numero_protocolo_cancelamento LIKE '1352400%') || '|' "
                    "|| (xml_cancelamento LIKE '<procEventoCTe%</procEventoCTe>') FROM korva_fis.cte WHERE id_cte = 97501"),
              QStringLiteral("C|true|true"))
        << log.toStdString();
    // The insurance has its own status in cte_seguro, which must also go from A to C; the CT-e row
    // alone would not show it.
    EXPECT_EQ(Valor("SELECT situacao_averbacao FROM korva_fis.cte_seguro WHERE id_cte = 97501"), QStringLiteral("C"))
        << log.toStdString();
}

TEST_F(DemoEnvioCTeNFSeTest, NFSeEnviadaAutorizaComProtocolo)
{
    QString log;
    ScriptedDialogs dialogos;
    // The prompt takes the row id, 128001, whereas the progress log names the note by its number,
    // 5001.
    dialogos->AnswerInput(QStringLiteral("128001"));
    dialogos->AnswerModal<TF_eDoc>([&log](TF_eDoc& j) {
        // The row must already be ticked when the page opens, as this test never sets SEL itself.
        EXPECT_EQ(j.Q_NFSe.FieldByName("SEL")->AsInteger(), 1);
        j.btnEnvia->click();
        log = j.RichProgresso->toPlainText();
        return mrCancel;
    });
    korva::janelas_hospedeiro::AbreGerenciadorNFSe(nullptr, true);
    EXPECT_EQ(Valor("SELECT situacao || '|' || (protocolo LIKE 'NFSE%') FROM korva_nfe.nota_fiscal "
                    "WHERE id_nota_fiscal = 128001"),
              QStringLiteral("A|true"))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("NFSe 5001 adicionada ao lote."))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("RPS convertido em NFS-e pela prefeitura (demonstração)"))) << log.toStdString();
}

}  // namespace
