// The demo manifests open the MDF-e page through the host's window plugin,
// and the demo child romaneio shows its master's manifest beside it.
#include "src/frame/host_windows/JanelasEDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/U_eDoc.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "tests/edocs/mdfe/ObjetosTextoMDFe.h"
#include "tests/support/EscolhaNaPesquisa.h"
#include "tests/support/GerenciadorFalso.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTabWidget>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// The demo scripts are loaded once for the suite, while each test gets its own database connection
// and its own fake manager. A row changed by one test therefore stays changed for the next.
class DemoMDFeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The backslash makes the underscore literal in LIKE, so only tables whose names begin
        // with db_ keep their rows. CASCADE lets the loop empty the tables in whatever order
        // pg_tables returns them.
        korva::test::ExecSql(R"SQL(DO $$
DECLARE t record;
BEGIN
    FOR t IN SELECT schemaname, tablename FROM pg_tables
              WHERE schemaname LIKE 'korva%' AND tablename NOT LIKE 'db\_%' LOOP
        EXECUTE format('TRUNCATE %I.%I CASCADE', t.schemaname, t.tablename);
    END LOOP;
END
$$)SQL");
        teste_mdfe::GaranteObjetosDoTextoMDFe();
        PGconn* conexao = korva::test::Connect();
        // The false argument keeps the setting for the whole session, not just one transaction. It
        // belongs to this connection alone, so all scripts run on it and SetUp has to set the
        // clock again on its own.
        PQclear(PQexec(conexao, "SELECT set_config('korva.agora', '2026-03-10 10:00:00', false)"));
        const QDir demo(QStringLiteral(KORVA_FIXTURES_DIR "/../../db/demo"));
        // The scripts run in file name order, so one that needs rows from another must sort after
        // it.
        for (const QString& nome : demo.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            QFile arquivo(demo.filePath(nome));
            ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
            // PQexec runs every statement in the file but returns only the last result, or the
            // error that stopped it. A script must therefore end in a command that returns no rows
            // to give PGRES_COMMAND_OK.
            PGresult* resultado = PQexec(conexao, arquivo.readAll().constData());
            EXPECT_EQ(PQresultStatus(resultado), PGRES_COMMAND_OK) << nome.toStdString() << PQerrorMessage(conexao);
            PQclear(resultado);
        }
        PQfinish(conexao);
        korva::test::ExecSql("UPDATE korva_rh.funcionario SET username = 'POSTGRES' WHERE username = 'SUPERVISOR'");
    }

    void SetUp() override
    {
        manager_.Responde("/ManagerAPIWeb/nfe/modo?getconfig", "ModoOperacao=NORMAL\r\n");
        // The reply is a date one year past the clock set below.
        manager_.Responde("/ManagerAPIWeb/nfe/modo", "10/03/2027 10:00:00");
        manager_.Responde("/ManagerAPIWeb/mdfe/modo?getconfig", "ModoOperacao=NORMAL\r\n");
        manager_.Responde("/ManagerAPIWeb/mdfe/modo", "10/03/2027 10:00:00");
        // The fake's port is known only at run time, and without a WHERE every company's row
        // points to it.
        korva::test::ExecSql("UPDATE korva_nfe.parametros SET xml_porta = '" + std::to_string(manager_.Porta()) + "'");
        conexao_ = korva::test::Connect();
        frame::LibInit();
        Data_Base().SetHandle(conexao_);
        Data_Base().Execute(QStringLiteral("CALL korva.set_nls_parameters()"));
        Data_Base().Execute(QStringLiteral("SELECT set_config('korva.agora', '2026-03-10 10:00:00', false)"));
    }
    void TearDown() override
    {
        // The library closes before the connection, because Data_Base() still holds that handle.
        frame::LibExit();
        PQfinish(conexao_);
    }

    // Reads through the live query, so a filter on it would count, and leaves it at the end.
    static QList<int> Ids(platform::db::Query& q)
    {
        QList<int> ids;
        for (q.First(); !q.Eof(); q.Next())
            ids << int(q.FieldByName(QStringLiteral("ID_MDFE"))->AsInteger());
        return ids;
    }

    korva::test::GerenciadorFalso manager_;
    PGconn* conexao_ = nullptr;
};

TEST_F(DemoMDFeTest, PaginaMDFePelaJanelaDoHospedeiro)
{
    ScriptedDialogs dialogos;
    korva::test::EscolheNaPesquisa(dialogos, {11951, 11952, 11953, 11954, 11955, 11956});
    bool mostrada = false;
    dialogos->AnswerModal<TF_eDoc>([&](TF_eDoc& j) {
        mostrada = true;
        // D, P, A, E and C; 11956's load is still open.
        EXPECT_EQ(Ids(j.Q_MDFe), (QList<int>{11951, 11952, 11953, 11954, 11955}));
        EXPECT_TRUE(j.abaMDFeAtiva());
        // Nothing was marked by hand, so a count of 5 means the listed manifests arrive already
        // marked.
        EXPECT_EQ(j.selecionarMDFe().RecordCount(), 5);
        return mrCancel;
    });
    korva::janelas_hospedeiro::AbreGerenciadorMDFe(nullptr, true);
    EXPECT_TRUE(mostrada);
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();

    // A cancelled lookup opens nothing.
    mostrada = false;
    korva::test::EscolheNaPesquisa(dialogos, {});
    korva::janelas_hospedeiro::AbreGerenciadorMDFe(nullptr, true);
    EXPECT_FALSE(mostrada);
}

TEST_F(DemoMDFeTest, RomaneioFilhoMostraOManifestoDoMestre)
{
    ScriptedDialogs dialogos;
    korva::test::EscolheNaPesquisa(dialogos, {11951});
    bool mostrada = false;
    dialogos->AnswerModal<TF_eDoc>([&](TF_eDoc& j) {
        mostrada = true;
        // The window opens on the romaneio page, and the manifest's tab is only visible beside it.
        EXPECT_EQ(j.PageControl1->currentWidget(), j.TabSheetRomaneio);
        EXPECT_TRUE(j.PageControl1->isTabVisible(j.PageControl1->indexOf(j.TabSheetMDFe)));
        // 11951 is a romaneio here, not the manifest of the same number in the test above.
        EXPECT_EQ(Ids(j.Q_MDFe), QList<int>{11953});
        return mrCancel;
    });
    korva::janelas_hospedeiro::AbreGerenciadorRomaneio(nullptr, true);
    EXPECT_TRUE(mostrada);
}

}  // namespace
