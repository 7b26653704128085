/*
 * Drives the dialog TF_Login_Confirmacao with scripted clicks and keys against a real database
 * role. A callback given to AnswerModal runs while ShowModal blocks; inside it the tests fill the
 * fields and press OK, Cancel or Enter, and dialogs collects the refusal messages. Returning
 * mrNone leaves the closing to the dialog itself, while mrCancel closes it from the callback. Once
 * ShowModal returns, the tests look at conectou, the modal result and the messages.
 */
#include "platform/db/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/U_Login_Confirmacao.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace platform::ui;

namespace {

// A login of its own with a password in mixed case; the shared connection
// is the administrator's.
class LoginConfirmacao : public ::testing::Test {
protected:
    // Runs once before the first test. The role name is stored in lower case, while the tests give
    // it in capitals and the server matches names exactly, so a login that passes shows that the
    // dialog converts the name.
    static void SetUpTestSuite()
    {
        // Roles belong to the whole cluster: create it once, reset its password always.
        korva::test::ExecSql(
            "DO $$ BEGIN"
            "  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'korva_teste_login') THEN"
            "    CREATE ROLE korva_teste_login LOGIN;"
            "  END IF;"
            "END $$;"
            "ALTER ROLE korva_teste_login LOGIN PASSWORD 'Abc123x';"
            "GRANT korva_user TO korva_teste_login;");
    }

    void SetUp() override
    {
        // The handler captures the fixture, so TearDown must remove it before this object is gone.
        // What it receives lands in erros, where a test can assert that nothing was thrown.
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << MessageOf(e); };
        banco.SetConnInfo(QString::fromStdString(korva::test::ConnInfo()));
        banco.Open();
        dialogo.reset(CreateForm<TF_Login_Confirmacao>(nullptr));
    }

    void TearDown() override
    {
        // The dialog goes first, while the connection is still open.
        dialogo.reset();
        banco.Close();
        Application::Instance().OnException = nullptr;
    }

    // Presses the button instead of calling a handler, so an attempt takes the same path as a
    // user's click. It belongs inside an AnswerModal callback, when the dialog is on screen.
    void Tenta(const QString& usuario, const QString& senha)
    {
        dialogo->Usuario->setText(usuario);
        dialogo->Senha->setText(senha);
        dialogo->B_OK->click();
    }

    platform::db::Database banco{QStringLiteral("Data_Base")};
    std::unique_ptr<TF_Login_Confirmacao> dialogo;
    QStringList erros;
    platform::ui::testing::ScriptedDialogs dialogs;
};

// The same text answers a wrong password, an unknown user and an empty password.
const QString kRecusa = QStringLiteral("Senha e usuário não combinam !");

TEST_F(LoginConfirmacao, SenhaErradaMantemODialogoAbertoEACertaPassa)
{
    QStringList depoisDeCadaErro;
    bool conectouDepoisDosErros = true;
    dialogs->AnswerModal([&](Form&) {
        // The last two differ from the real password in case only, so it must reach the server
        // exactly as typed.
        for (const char* senha : {"errada", "abc123x", "ABC123X"}) {
            Tenta(QStringLiteral("KORVA_TESTE_LOGIN"), QString::fromLatin1(senha));
            // After a refusal the window must still be open with the cursor back in the password
            // field; an attempt that fails this leaves the list one entry short.
            if (dialogo->IsShowingModal() && dialogo->Senha->hasFocus())
                depoisDeCadaErro << QStringLiteral("aberto");
        }
        // Taken before the right password is tried, because that attempt sets conectou.
        conectouDepoisDosErros = dialogo->conectou;
        Tenta(QStringLiteral("KORVA_TESTE_LOGIN"), QStringLiteral("Abc123x"));
        return mrNone;
    });
    const ModalResult resultado = dialogo->ShowModal();

    EXPECT_EQ(depoisDeCadaErro, (QStringList{"aberto", "aberto", "aberto"}));
    EXPECT_FALSE(conectouDepoisDosErros);
    EXPECT_EQ(dialogs->Texts(), (QStringList{kRecusa, kRecusa, kRecusa}));
    EXPECT_EQ(resultado, mrOk);
    EXPECT_TRUE(dialogo->conectou);
    EXPECT_EQ(dialogo->current_user, "KORVA_TESTE_LOGIN");
    EXPECT_TRUE(dialogo->Senha->text().isEmpty());  // the password does not stay behind
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

TEST_F(LoginConfirmacao, RecusaUsuarioInexistenteESenhaVazia)
{
    dialogs->AnswerModal([&](Form&) {
        Tenta(QStringLiteral("NINGUEM_EXISTE"), QStringLiteral("Abc123x"));
        Tenta(QStringLiteral("KORVA_TESTE_LOGIN"), QString());
        return mrCancel;
    });
    dialogo->ShowModal();
    EXPECT_EQ(dialogs->Texts(), (QStringList{kRecusa, kRecusa}));
    EXPECT_FALSE(dialogo->conectou);
}

TEST_F(LoginConfirmacao, CancelarOuFecharDeixaSemConexao)
{
    dialogs->AnswerModal([&](Form&) {
        dialogo->B_Cancela->click();
        return mrNone;
    });
    EXPECT_EQ(dialogo->ShowModal(), mrCancel);
    EXPECT_FALSE(dialogo->conectou);

    // The same dialog object is shown again, so it must also work after a cancelled run.
    dialogs->AnswerModal([&](Form&) {
        dialogo->close();  // the window's close box
        return mrNone;
    });
    dialogo->ShowModal();
    EXPECT_FALSE(dialogo->conectou);
}

TEST_F(LoginConfirmacao, UsuarioVemDaConexaoEEmMaiusculas)
{
    QString aoAbrir, digitado;
    dialogs->AnswerModal([&](Form&) {
        aoAbrir = dialogo->Usuario->text();
        dialogo->Usuario->clear();
        dialogo->Usuario->setFocus();
        // Sends key events one by one, as a user would; the capitals must be there while the
        // dialog is still open, before anything is confirmed.
        QTest::keyClicks(dialogo->Usuario, QStringLiteral("ana"));
        digitado = dialogo->Usuario->text();
        return mrCancel;
    });
    dialogo->ShowModal();
    EXPECT_EQ(aoAbrir, QString::fromStdString(korva::test::QueryValue("SELECT upper(session_user)")));
    EXPECT_EQ(digitado, "ANA");
}

TEST_F(LoginConfirmacao, EnterNaSenhaConfirma)
{
    dialogs->AnswerModal([&](Form&) {
        dialogo->Usuario->setText(QStringLiteral("KORVA_TESTE_LOGIN"));
        dialogo->Senha->setFocus();
        QTest::keyClicks(dialogo->Senha, QStringLiteral("Abc123x"));
        QTest::keyClick(dialogo->Senha, Qt::Key_Return);
        return mrNone;
    });
    dialogo->ShowModal();
    EXPECT_TRUE(dialogo->conectou);
}

TEST_F(LoginConfirmacao, PermissaoDeDevolucaoDoFuncionario)
{
    // Rows left by an earlier run go first. The value 1 grants the permission and 0 denies it;
    // SEM_LINHA gets no row, which denies it as well.
    korva::test::ExecSql("DELETE FROM korva_rh.funcionario WHERE username IN ('KORVA_TESTE_LOGIN', 'OUTRO');"
                         "INSERT INTO korva_rh.funcionario (username, permite_cliente_dev_romaneio) VALUES"
                         " ('KORVA_TESTE_LOGIN', 1), ('OUTRO', 0)");
    // The dialog is not shown in this test: the lookup goes by the text in Usuario at the time of
    // the call.
    dialogo->Usuario->setText(QStringLiteral("KORVA_TESTE_LOGIN"));
    EXPECT_TRUE(dialogo->permiteClienteDevRomaneio());
    dialogo->Usuario->setText(QStringLiteral("OUTRO"));
    EXPECT_FALSE(dialogo->permiteClienteDevRomaneio());
    dialogo->Usuario->setText(QStringLiteral("SEM_LINHA"));
    EXPECT_FALSE(dialogo->permiteClienteDevRomaneio());
}

}  // namespace
