// The server ends the host's session under its launcher. The next launch
// finds it dead and asks "Deseja conectar novamente?": Yes opens a new
// session and hands it to every loaded library (DBSync), whose windows then
// work on it; No closes the launcher, which ends the host, and the libraries
// are let go (LibExit) on the dead session without an error.
#include "host/HostConnection.h"
#include "host/LauncherWindow.h"
#include "host/LoadedLibrary.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

const QString kSenha = QStringLiteral("Segredo#Reconexao1");
const QString kPergunta = QStringLiteral("A conexão com o banco de dados foi perdida. Deseja conectar novamente?");

// Plays the clerk: the reconnect question gets `resposta`; any other box is
// read and answered no, ok or cancel; any other window a launch opens is
// noted by name and closed, so a modal launch returns.
class Balconista : public QObject {
public:
    explicit Balconista(QMessageBox::StandardButton resposta) : resposta_(resposta) { qApp->installEventFilter(this); }
    ~Balconista() override { qApp->removeEventFilter(this); }

    QStringList perguntas;  // the reconnect questions
    QStringList mensagens;  // every other box
    QStringList janelas;    // every other window, by name

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::Show || !objeto->isWidgetType())
            return false;
        auto* janela = static_cast<QWidget*>(objeto);
        if (!janela->isWindow() || janela->windowType() == Qt::Popup || janela->windowType() == Qt::ToolTip
            || qobject_cast<LauncherWindow*>(janela))
            return false;
        QPointer<QWidget> alvo(janela);
        if (auto* caixa = qobject_cast<QMessageBox*>(janela)) {
            const bool pergunta = caixa->text() == kPergunta;
            (pergunta ? perguntas : mensagens) << caixa->text();
            const QMessageBox::StandardButton resposta = pergunta ? resposta_ : QMessageBox::NoButton;
            QTimer::singleShot(0, caixa, [alvo, resposta] { Responde(alvo, resposta); });
            return false;
        }
        janelas << janela->objectName();
        QTimer::singleShot(0, janela, [alvo] {
            if (alvo)
                alvo->close();
        });
        return false;
    }

private:
    static void Responde(const QPointer<QWidget>& alvo, QMessageBox::StandardButton resposta)
    {
        auto* caixa = qobject_cast<QMessageBox*>(alvo.data());
        if (!caixa)
            return;
        for (QMessageBox::StandardButton botao : {resposta, QMessageBox::No, QMessageBox::Ok, QMessageBox::Cancel})
            if (QAbstractButton* b = botao == QMessageBox::NoButton ? nullptr : caixa->button(botao)) {
                b->click();
                return;
            }
        caixa->close();
    }

    QMessageBox::StandardButton resposta_;
};

class ReconexaoHospedeiro : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        korva::test::ExecSql(
            "DO $$ BEGIN"
            "  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'korva_teste_reconexao') THEN"
            "    CREATE ROLE korva_teste_reconexao LOGIN;"
            "  END IF;"
            "END $$;"
            "ALTER ROLE korva_teste_reconexao LOGIN PASSWORD '" + kSenha.toStdString() + "';"
            "GRANT korva_user TO korva_teste_reconexao;");
    }

    void SetUp() override
    {
        HostConnection::Settings login;
        login.host = QString::fromUtf8(qgetenv("KORVA_PGHOST"));
        login.port = QString::fromUtf8(qgetenv("KORVA_PGPORT"));
        login.database = QString::fromStdString(korva::test::DatabaseName());
        login.user = QStringLiteral("korva_teste_reconexao");
        login.password = kSenha;
        conexao_ = std::make_unique<HostConnection>(login);
        conexao_->Open();
        // As korva-host loads them: both libraries and the window plugin.
        bibliotecas_.push_back(
            std::make_unique<LoadedLibrary>(QStringLiteral(KORVA_LIBTARQUEL_2), korva::host::kIncomingInvoiceExports));
        bibliotecas_.push_back(
            std::make_unique<LoadedLibrary>(QStringLiteral(KORVA_LIBTARQUEL), korva::host::kFinancialExports));
        bibliotecas_.push_back(std::make_unique<LoadedLibrary>(QStringLiteral(KORVA_HOST_WINDOWS),
                                                               std::span<const korva::host::ExportInfo>()));
        for (auto& biblioteca : bibliotecas_) {
            platform::db::Transaction entrega = conexao_->BeginHandOver();
            biblioteca->DBSync(conexao_->Handle());
            entrega.Commit();
        }
        lancador_ = std::make_unique<LauncherWindow>(*conexao_, bibliotecas_);
        lancador_->show();
    }

    void TearDown() override
    {
        lancador_.reset();
        bibliotecas_.clear();  // LibExit, as the host ends
        conexao_.reset();
    }

    // The server ends the host's session and lets it go.
    int EncerraSessao()
    {
        const int pid = PQbackendPID(conexao_->Handle());
        const std::string alvo = std::to_string(pid);
        EXPECT_EQ(korva::test::QueryValue("SELECT pg_terminate_backend(" + alvo + ")"), "t");
        for (int i = 0; i < 500; ++i) {
            if (korva::test::QueryValue("SELECT count(*) FROM pg_stat_activity WHERE pid = " + alvo) == "0")
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return pid;
    }

    std::unique_ptr<HostConnection> conexao_;
    std::vector<std::unique_ptr<LoadedLibrary>> bibliotecas_;
    std::unique_ptr<LauncherWindow> lancador_;
};

TEST_F(ReconexaoHospedeiro, SimEntregaANovaSessaoATodasAsBibliotecas)
{
    const int antiga = EncerraSessao();
    Balconista balconista(QMessageBox::Yes);
    ASSERT_TRUE(lancador_->LaunchByName(QStringLiteral("Ex_F_Nota_Entrada_Novo")));
    EXPECT_EQ(balconista.perguntas, QStringList{kPergunta});
    ASSERT_FALSE(conexao_->Lost());
    EXPECT_NE(PQbackendPID(conexao_->Handle()), antiga);
    EXPECT_TRUE(lancador_->isVisible());
    // The parameter rows of each hand-over were read and deleted by its library.
    EXPECT_EQ(korva::test::QueryValue("SELECT count(*) FROM korva.korva_session"), "0");

    // A window of each library opens on the new session: none tells of a lost
    // connection or of any other failure.
    const struct {
        const char* rotina;
        const char* janela;
    } janelas[] = {
        {"Ex_F_Nota_Entrada_Novo", "F_Nota_Entrada_Novo"},    // libTarquel_2
        {"ex_pagamento_titulo", "F_Pagamento_Titulo_Novo"},   // libTarquel
        {"Ex_F_Liquidacao_Titulo", "F_Liquidacao_Titulo"},    // libTarquel
        {"F_Titulo_Receber_Novo", "F_Titulo_Receber_Novo"},   // the window plugin
    };
    for (const auto& j : janelas) {
        SCOPED_TRACE(j.rotina);
        balconista.janelas.clear();
        balconista.mensagens.clear();
        ASSERT_TRUE(lancador_->LaunchByName(QLatin1String(j.rotina)));
        EXPECT_TRUE(balconista.janelas.contains(QLatin1String(j.janela))) << balconista.janelas.join(u',').toStdString();
        EXPECT_FALSE(balconista.janelas.contains(QStringLiteral("F_Erro")));
        EXPECT_TRUE(balconista.mensagens.isEmpty()) << balconista.mensagens.join(u'\n').toStdString();
    }
    EXPECT_EQ(balconista.perguntas.size(), 1);
}

TEST_F(ReconexaoHospedeiro, NaoFechaOLancadorEEncerraOHospedeiro)
{
    EncerraSessao();
    Balconista balconista(QMessageBox::No);
    ASSERT_TRUE(lancador_->LaunchByName(QStringLiteral("Ex_F_Nota_Entrada_Novo")));
    EXPECT_EQ(balconista.perguntas, QStringList{kPergunta});
    // Nothing was opened on the dead session, nothing else was said.
    EXPECT_TRUE(balconista.janelas.isEmpty()) << balconista.janelas.join(u',').toStdString();
    EXPECT_TRUE(balconista.mensagens.isEmpty()) << balconista.mensagens.join(u'\n').toStdString();
    // The launcher is the host's last window: closed, the host's loop ends.
    EXPECT_FALSE(lancador_->isVisible());
    EXPECT_TRUE(conexao_->Lost());
    // The host ends: each library is let go on the dead session.
    lancador_.reset();
    EXPECT_NO_THROW(bibliotecas_.clear());
}

}  // namespace
