// The demo's authorised and cancelled NF-e through Reenvia Email and
// Exporta XML, the demo's settings pointed at a fake manager.
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/U_eDoc.h"
#include "tests/edocs/DemoFixture.h"
#include "tests/support/GerenciadorFalso.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Runs the e-doc window on the demo data by having a scripted handler press a button while
// gerenciarNFe holds the window open as a modal, then checks what the fake manager was asked, what
// the window logged or what landed on disk. The demo is loaded once for the suite. Before each
// test the manager's port in the parameters table is changed to that test's own fake, and only
// then is the window created. Manager replies, the handler and its answers must be in place before
// the action that uses them, because gerenciarNFe returns only after the handler has closed the
// modal.
class EmailExportacaoDemoTest : public teste_edoc::DemoFixture {
protected:
    static void SetUpTestSuite()
    {
        CarregaDemo("2026-03-10 10:00:00");
        korva::test::ExecSql("UPDATE korva_rh.funcionario SET username = 'POSTGRES' WHERE username = 'SUPERVISOR'");
    }

    void SetUp() override
    {
        manager_.Responde("/ManagerAPIWeb/nfe/modo?getconfig", "ModoOperacao=NORMAL\r\n");
        manager_.Responde("/ManagerAPIWeb/nfe/modo", "10/03/2027 10:00:00");
        korva::test::ExecSql("UPDATE korva_nfe.parametros SET xml_porta = '" + std::to_string(manager_.Porta()) + "'");
        DemoFixture::SetUp();
        Data_Base().Execute(QStringLiteral("CALL korva.set_nls_parameters()"));
        // The last argument, false, makes the setting last for the whole session instead of one
        // transaction, so later queries on this connection still see the demo's date.
        Data_Base().Execute(QStringLiteral("SELECT set_config('korva.agora', '2026-03-10 10:00:00', false)"));
        janela_ = CreateForm<TF_eDoc>(nullptr);
    }
    void TearDown() override
    {
        // The window goes first, while the fixture it was created under is still up.
        delete janela_;
        DemoFixture::TearDown();
    }

    int Pedidos(const std::string& caminho)
    {
        int n = 0;
        for (const auto& p : manager_.Pedidos())
            n += p.caminho == caminho;
        return n;
    }

    korva::test::GerenciadorFalso manager_;
    TF_eDoc* janela_ = nullptr;
};

TEST_F(EmailExportacaoDemoTest, NotaAutorizadaParaOsDoisEnderecos)
{
    manager_.Responde("/ManagerAPIWeb/nfe/email", "OK,Email enviado");
    ScriptedDialogs dialogos;
    QString log;
    dialogos->AnswerModal<TF_eDoc>([&](TF_eDoc& j) {
        // Answers are queued ahead of the click, in the order the questions come, because click()
        // runs the button's code before it returns.
        dialogos->Answer(mrYes);
        // The demo's company mails boletos too: that question comes next.
        dialogos->Answer(mrNo);
        j.btnReenvia->click();
        log = j.RichProgresso->toPlainText();
        return mrCancel;
    });
    janela_->gerenciarNFe(12700);
    // One note gives two requests and two log lines, one for each address.
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/email"), 2);
    EXPECT_EQ(log.count(QStringLiteral("Email enviado! Nota: 7270 ! Destinatário :Supermercados Araguaia Ltda")), 2)
        << log.toStdString();
}

TEST_F(EmailExportacaoDemoTest, NotaCanceladaExportada)
{
    QTemporaryDir pasta;
    manager_.Responde("/ManagerAPIWeb/nfe/xml", "<procEventoNFe/>");
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_eDoc>([&](TF_eDoc& j) {
        dialogos->Answer(mrYes);
        dialogos->AnswerFile(pasta.path());
        j.btnExporta->click();
        return mrCancel;
    });
    janela_->gerenciarNFe(12701);
    // The temporary folder starts empty, so the single file found is the exported one.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 1);
}

}  // namespace
