// The demo CT-e rows, loaded as on a new installation, open the CT-e and
// trip pages through the host's entries.
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/U_eDoc.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "src/foundation/forms/RotinasArquivos.h"
#include "src/frame/host_windows/JanelasEDoc.h"
#include "tests/edocs/GerenciadorDemo.h"
#include "tests/support/BancoDemo.h"
#include "tests/support/EscolhaNaPesquisa.h"
#include "tests/support/GerenciadorFalso.h"
#include "tests/platform/report/PdfText.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Loads the demo rows once, then drives the host's entries for the CT-e, romaneio and trip pages
// with scripted lookups and windows. The tests share those rows, while SetUp gives each one its
// own connection and SetUp's answers go to its own fake manager. Each test scripts its dialogs
// first, because the entry call runs the lookup and the window before it returns. Nothing here
// restores changed rows, so the sending test, which leaves CT-e 97001 authorised, comes last.
class DemoCTeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        PGconn* conexao = korva::test::Connect();
        // The false argument keeps the setting for the whole session, beyond this statement's
        // transaction. It belongs to this connection alone, so it comes before the load and SetUp
        // repeats it on its own connection.
        PQclear(PQexec(conexao, "SELECT set_config('korva.agora', '2026-12-18 10:00:00', false)"));
        // EXPECT rather than ASSERT: a failed load is reported but does not return early, so the
        // connection is still closed below.
        EXPECT_TRUE(korva::test::CarregaBancoDemo(conexao));
        PQfinish(conexao);
        korva::test::ExecSql("UPDATE korva_rh.funcionario SET username = 'POSTGRES' WHERE username = 'SUPERVISOR'");
    }

    void SetUp() override
    {
        // One path with two answers: the getconfig query gets the operation mode, the plain
        // request gets a date and time.
        manager_.Responde("/ManagerAPIWeb/nfe/modo?getconfig", "ModoOperacao=NORMAL\r\n");
        manager_.Responde("/ManagerAPIWeb/nfe/modo", "10/03/2027 10:00:00");
        manager_.Responde("/ManagerAPIWeb/cte/modo", "10/03/2027 10:00:00");
        // The port is known only once the fake manager exists, and the window builds its server
        // address from this row, so it is written before a page opens.
        korva::test::ExecSql("UPDATE korva_nfe.parametros SET xml_porta = '" + std::to_string(manager_.Porta()) + "'");
        conexao_ = korva::test::Connect();
        frame::LibInit();
        Data_Base().SetHandle(conexao_);
        Data_Base().Execute(QStringLiteral("CALL korva.set_nls_parameters()"));
        Data_Base().Execute(QStringLiteral("SELECT set_config('korva.agora', '2026-12-18 10:00:00', false)"));
    }
    void TearDown() override
    {
        // PQfinish frees the connection lent to Data_Base(), so the library is shut down while it
        // is still valid.
        frame::LibExit();
        PQfinish(conexao_);
    }

    // Walks the whole query in its own order and ends on the first row, so a caller loses the row
    // it was on.
    static QStringList Coluna(platform::db::Query& q, const char* campo)
    {
        QStringList valores;
        for (q.First(); !q.Eof(); q.Next())
            valores << q.FieldByName(QString::fromLatin1(campo))->AsString();
        q.First();
        return valores;
    }

    // Asks about the tab, not the page widget: a page behind the current one still counts as
    // visible. A page that is not in the control has index -1 and gives false.
    static bool Visivel(TF_eDoc& j, QWidget* pagina) { return j.PageControl1->isTabVisible(j.PageControl1->indexOf(pagina)); }

    korva::test::GerenciadorFalso manager_;
    PGconn* conexao_ = nullptr;
};

TEST_F(DemoCTeTest, PaginaCTeDoHospedeiroComOsCTeDaDemo)
{
    ScriptedDialogs dialogos;
    auto titulos = std::make_shared<QStringList>();
    // Seven ids are chosen but six rows are listed below. The shared list outlives the script and
    // receives the lookup's headings, checked after the window closes.
    korva::test::EscolheNaPesquisa(dialogos, {97001, 97002, 97003, 97004, 97005, 97006, 97007}, titulos);
    dialogos->AnswerModal<TF_eDoc>([](TF_eDoc& j) {
        EXPECT_TRUE(Visivel(j, j.TabSheetCTe));
        // 507 is open; 506 (manual, in processing) is listed unmarked.
        EXPECT_EQ(Coluna(j.Q_Cte, "NUMERO_DOCUMENTO"), (QStringList{"501", "502", "503", "504", "505", "506"}));
        EXPECT_EQ(Coluna(j.Q_Cte, "SEL"), (QStringList{"1", "1", "0", "0", "0", "0"}));
        EXPECT_EQ(Coluna(j.Q_Cte, "TIPO_CTE"),
                  (QStringList{"Normal", "Normal", "Normal", "Normal", "Complemento de Valores", "Normal"}));
        EXPECT_EQ(Coluna(j.Q_Cte, "SITUACAO_AVERBACAO"), (QStringList{"", "", "Aut", "Canc", "", ""}));
        // Five vehicles of sound capacity and states pass the pre-send check.
        EXPECT_TRUE(j.validarTagsCTe(QStringLiteral("501"), 97001));
        // Exporting the authorised 503 with the typed 501 names 501.
        for (j.Q_Cte.First(); !j.Q_Cte.Eof(); j.Q_Cte.Next()) {
            const int n = j.Q_Cte.FieldByName("NUMERO_DOCUMENTO")->AsInteger();
            j.Q_Cte.Edit();
            // Writes every row, not just the two wanted: the list itself marked 502, which would
            // otherwise stay in the selection.
            j.Q_Cte.FieldByName("SEL")->SetAsInteger(n == 501 || n == 503 ? 1 : 0);
            j.Q_Cte.Post();
        }
        platform::db::Query& selecao = j.selecionarCTe();
        selecao.First();
        // The refusal shows its message before aborting; the text is checked after the entry
        // returns.
        EXPECT_THROW(j.verificaSelecaoExportaXMLCTe(selecao), platform::EAbort);
        return mrCancel;
    });
    korva::janelas_hospedeiro::AbreGerenciadorCTe(nullptr, true);
    // The host's form offers the CT-e in the lookup, by their captions.
    EXPECT_EQ(titulos->mid(0, 5), (QStringList{QStringLiteral("ID"), QStringLiteral("Número"), QStringLiteral("Série"),
                                               QStringLiteral("Emissão"), QStringLiteral("Situação")}));
    // The lookup and the window do not count as texts, so the refusal is the only one. The size is
    // asserted before element 0 is read.
    ASSERT_EQ(dialogos->Texts().size(), 1);
    EXPECT_EQ(dialogos->Texts()[0], QStringLiteral("A(s) CTe(s) 501 selecionada(s) não podem ser exportadas! Somente é "
                                                   "permitido exportar XML de CTes Autorizadas ou Canceladas! "));
}

TEST_F(DemoCTeTest, RomaneioFaturadoComViagemMostraAViagem)
{
    ScriptedDialogs dialogos;
    korva::test::EscolheNaPesquisa(dialogos, {9701});
    dialogos->AnswerModal<TF_eDoc>([](TF_eDoc& j) {
        EXPECT_TRUE(Visivel(j, j.TabSheetRomaneio));
        EXPECT_TRUE(Visivel(j, j.TabSheetViagem));
        // The same CT-e that the trip entry lists in the next test, reached here from the romaneio
        // chosen in the lookup.
        EXPECT_EQ(Coluna(j.Q_Viagem, "NUMERO_DOCUMENTO"), QStringList{"509"});
        return mrCancel;
    });
    korva::janelas_hospedeiro::AbreGerenciadorRomaneio(nullptr, true);
}

TEST_F(DemoCTeTest, PaginaDaViagemDoHospedeiro)
{
    ScriptedDialogs dialogos;
    // Ids belong to each entry's own lookup: 97001 brings CT-e 501 on the CT-e page, but here it
    // is the trip holding 509.
    korva::test::EscolheNaPesquisa(dialogos, {97001});
    dialogos->AnswerModal<TF_eDoc>([](TF_eDoc& j) {
        EXPECT_TRUE(Visivel(j, j.TabSheetViagem));
        EXPECT_FALSE(Visivel(j, j.TabSheetCTe));
        EXPECT_EQ(Coluna(j.Q_Viagem, "NUMERO_DOCUMENTO"), QStringList{"509"});
        return mrCancel;
    });
    korva::janelas_hospedeiro::AbreGerenciadorViagem(nullptr, true);
    // A cancelled lookup opens nothing.
    ScriptedDialogs outros;
    // An empty choice stands for cancelling the lookup.
    korva::test::EscolheNaPesquisa(outros, {});
    korva::janelas_hospedeiro::AbreGerenciadorViagem(nullptr, true);
    // Shown counts forms as well as messages: the one entry is the lookup itself, and an opened
    // window would make two.
    EXPECT_EQ(outros->Shown().size(), 1u);
}

// Records the path of each file to be opened instead of starting a viewer, and answers that it
// opened.
class ShellGravado : public korva::ShellArquivos {
public:
    bool Abre(const QString& caminho) override
    {
        abertos << caminho;
        return true;
    }
    bool Imprime(const QString&) override { return false; }
    QStringList abertos;
};

// The closed CT-e in typing, sent from the host's page to the demo's own
// manager: authorised under the key it carries, its protocol and XML stored;
// its DACTE opens as a PDF of that key.
TEST_F(DemoCTeTest, CTeDigitadoEnviadoAoGerenciadorDaDemoEAutorizado)
{
    // Read before sending, so the final comparison proves that authorisation kept the key the CT-e
    // already had.
    const std::string chave =
        korva::test::QueryValue("SELECT chave_acesso FROM korva_fis.cte WHERE id_cte = 97001");
    ASSERT_EQ(chave.size(), 44u) << "the demo's CT-e 501 has no key";
    teste_edoc::GerenciadorDemo demo;
    ASSERT_TRUE(demo.Pronto());
    // Replaces the port SetUp wrote, so this window talks to the demo's manager instead of the
    // fake one.
    korva::test::ExecSql("UPDATE korva_nfe.parametros SET xml_porta = '" + std::to_string(demo.Porta()) + "'");
    ShellGravado shell;
    // Declared after the recorder, so it is destroyed first and never refers to a dead shell.
    korva::ShellScope escopo(shell);
    ScriptedDialogs dialogos;
    korva::test::EscolheNaPesquisa(dialogos, {97001});
    QString log;
    dialogos->AnswerModal<TF_eDoc>([&log](TF_eDoc& j) {
        j.btnEnvia->click();
        log = j.RichProgresso->toPlainText();
        // Now authorised, it is marked for the DACTE.
        j.Q_Cte.Close();
        // The query still holds the row as read before sending; reopening it brings the new
        // situation. Only one CT-e was chosen, so the current row is the right one to mark.
        j.Q_Cte.Open();
        j.Q_Cte.Edit();
        j.Q_Cte.FieldByName("SEL")->SetAsInteger(1);
        j.Q_Cte.Post();
        j.btnPreview->click();
        // Appended to the copy taken after sending, so those lines survive even if the preview
        // clears the log. Repeated lines do no harm, as the checks only look for contained text.
        log += j.RichProgresso->toPlainText();
        return mrCancel;
    });
    korva::janelas_hospedeiro::AbreGerenciadorCTe(nullptr, true);
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("EXCEPTION"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("CTe: 501"))) << log.toStdString();
    // Four facts in one string: situation, key, whether a protocol exists and whether the stored
    // XML contains the key. A null in any column makes the whole result null, so the comparison
    // fails then too.
    EXPECT_EQ(korva::test::QueryValue("SELECT situacao || '|' || chave_acesso || '|' || (numero_protocolo <> '') || '|' "
                                      "|| (position(chave_acesso IN arquivo_cte) > 0) FROM korva_fis.cte "
                                      "WHERE id_cte = 97001"),
              "A|" + chave + "|true|true");
    ASSERT_EQ(shell.abertos.size(), 1) << log.toStdString();
    EXPECT_TRUE(korva::test::PdfToText(shell.abertos[0]).contains(QStringLiteral("DACTE")));
}

}  // namespace
