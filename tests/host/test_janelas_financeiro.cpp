// The host's "Identificação de Créditos" and trip-monitoring forms on the
// demo rows, loaded as on a new installation.
#include "src/frame/host_windows/JanelasFinanceiro.h"
#include "src/frame/host_windows/JanelasIdentificacaoCredito.h"

#include "platform/ui/data/DateEdit.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "src/integrations/trips/U_IntegracaoMonitoramentoViagens.h"
#include "src/settlement/U_Identificacao_Credito.h"
#include "tests/support/BancoDemo.h"
#include "tests/support/EscolhaNaPesquisa.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QLabel>

using platform::ui::testing::ScriptedDialogs;

namespace {

class JanelasFinanceiroTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        PGconn* conexao = korva::test::Connect();
        // Loaded once for all the tests, on a connection of its own. EXPECT rather than ASSERT
        // lets PQfinish run even when loading fails.
        EXPECT_TRUE(korva::test::CarregaBancoDemo(conexao));
        PQfinish(conexao);
    }
    void SetUp() override
    {
        conexao_ = korva::test::Connect();
        // The library is started before it receives the handle. The settings call comes last
        // because it goes through that handle, and it is repeated for each test since each has a
        // new session.
        frame::LibInit();
        Data_Base().SetHandle(conexao_);
        Data_Base().Execute(QStringLiteral("CALL korva.set_nls_parameters()"));
    }
    void TearDown() override
    {
        // The library lets go first; closing the connection before LibExit would leave it holding
        // a dead handle.
        frame::LibExit();
        PQfinish(conexao_);
    }
    PGconn* conexao_ = nullptr;
};

TEST_F(JanelasFinanceiroTest, IdentificacaoDeCreditosListaOsCreditosDaEmpresa)
{
    Data_Base().Execute(QStringLiteral("CALL pkg_korva.set_empresa(1)"));
    ScriptedDialogs dialogos;
    qint64 empresa = 0;
    // Starting at -1 keeps a query that never opened apart from one that opened and found no
    // credits.
    int creditos = -1;
    // The function runs while the form is open, so what is needed later is copied into locals
    // there. The company it reports should be the one set in the session above.
    dialogos->AnswerModal<TF_Identificacao_Credito>([&](TF_Identificacao_Credito& j) {
        empresa = j.CodigoEmpresa();
        // The demo's credits came in during the last days.
        j.DateEdit1->SetDate(j.DateEdit2->Date().addDays(-30));
        j.b_executaClick();
        creditos = j.Q_Identificao_Credito.Active() ? j.Q_Identificao_Credito.RecordCount() : -1;
        return platform::ui::mrCancel;
    });
    korva::janelas_hospedeiro::AbreIdentificacaoCreditos(nullptr, true);
    EXPECT_EQ(empresa, 1);
    EXPECT_GT(creditos, 0);
}

// The lookup offers the load lists of the companies that monitor their trips
// through this window; the window opens on the one chosen, with its vehicle.
TEST_F(JanelasFinanceiroTest, MonitoramentoNoRomaneioEscolhido)
{
    ScriptedDialogs dialogos;
    auto oferecidos = std::make_shared<QStringList>();
    // Both answers are queued before the call, because lookup and window open one after the other
    // inside it. This one first notes every row as number/code, such as 7350/T, then goes back and
    // stops on 7350, the row taken by mrOk.
    dialogos->AnswerModal<TF_PesquisaGlobal5>([oferecidos](TF_PesquisaGlobal5& p) {
        for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
            *oferecidos << p.Query.Fields(0)->AsString() + u'/' + p.Query.Fields(4)->AsString();
        p.Query.First();
        while (!p.Query.Eof() && p.Query.Fields(0)->AsInteger() != 7350)
            p.Query.Next();
        return platform::ui::mrOk;
    });
    QString romaneio, placa;
    dialogos->AnswerModal<TF_IntegracaoMonitoramentoViagens>([&](TF_IntegracaoMonitoramentoViagens& j) {
        romaneio = j.dbRomaneio->text();
        placa = j.dbPlaca->text();
        return platform::ui::mrCancel;
    });
    korva::janelas_hospedeiro::AbreMonitoramentoViagem(nullptr, true);
    EXPECT_TRUE(oferecidos->contains(QStringLiteral("7350/T"))) << oferecidos->join(u' ').toStdString();
    EXPECT_TRUE(oferecidos->contains(QStringLiteral("7351/P")));
    for (const QString& o : *oferecidos)
        EXPECT_FALSE(o.endsWith(QStringLiteral("/R"))) << o.toStdString();
    EXPECT_EQ(romaneio, QStringLiteral("7350"));
    EXPECT_EQ(placa, QStringLiteral("FRG-4B21"));

    // A cancelled lookup opens nothing.
    korva::test::EscolheNaPesquisa(dialogos, {});
    korva::janelas_hospedeiro::AbreMonitoramentoViagem(nullptr, true);
    EXPECT_EQ(dialogos->PendingAnswers(), 0);
}

}  // namespace
