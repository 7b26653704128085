// The demo rows open the manager window's pages: loaded as on a new
// installation, with the demo's settings pointed at a fake manager.
#include "platform/core/Clock.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/GeradorTX2NFe.h"
#include "src/edocs/U_eDoc.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/forms/OrdemFiltroGrade.h"
#include "src/frame/host_windows/JanelasEDoc.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "src/invoice_entry/GerenciadorEDoc.h"
#include "src/printing/U_eDocImpressaoDocumentos.h"
#include "tests/support/BancoDemo.h"
#include "tests/support/GerenciadorFalso.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/EscolhaNaPesquisa.h"
#include "tests/edocs/TabelasEsquema.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Loads the demo database once and opens the manager window on its rows, with a fake manager
// answering the requests a real one would get. Each test gets its own fake, connection and window,
// and the fake's port is written to the settings before the window exists. The page tests queue
// what to do with the modal window first and then call the method that opens it; the database is
// read after it closes. Other tests skip the window and compare generated NF-e text with the
// expected groups or the published layout, or list a trip's documents.
class EDocDemoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        PGconn* conexao = korva::test::Connect();
        PQclear(PQexec(conexao, "SELECT set_config('korva.agora', '2026-03-10 10:00:00', false)"));
        EXPECT_TRUE(korva::test::CarregaBancoDemo(conexao));
        PQfinish(conexao);
        // The test runs as the demo's supervisor would.
        korva::test::ExecSql("UPDATE korva_rh.funcionario SET username = 'POSTGRES' WHERE username = 'SUPERVISOR'");
    }

    void SetUp() override
    {
        // Two separate replies: the path with the query returns the configuration, and the bare
        // path returns a date and time. Tests that send add the replies they need.
        manager_.Responde("/ManagerAPIWeb/nfe/modo?getconfig", "ModoOperacao=NORMAL\r\n");
        manager_.Responde("/ManagerAPIWeb/nfe/modo", "10/03/2027 10:00:00");
        // Written again for each test because each has its own fake manager and so its own port.
        // The demo's stored port would lead elsewhere.
        korva::test::ExecSql("UPDATE korva_nfe.parametros SET xml_porta = '" + std::to_string(manager_.Porta()) + "'");
        conexao_ = korva::test::Connect();
        frame::LibInit();
        Data_Base().SetHandle(conexao_);
        Data_Base().Execute(QStringLiteral("CALL korva.set_nls_parameters()"));
        Data_Base().Execute(QStringLiteral("SELECT set_config('korva.agora', '2026-03-10 10:00:00', false)"));
        // Created last, once the connection, the clock and the manager's port are in place;
        // TearDown takes things down in the opposite order.
        janela_ = CreateForm<TF_eDoc>(nullptr);
    }
    void TearDown() override
    {
        delete janela_;
        frame::LibExit();
        PQfinish(conexao_);
    }

    korva::test::GerenciadorFalso manager_;
    PGconn* conexao_ = nullptr;
    TF_eDoc* janela_ = nullptr;
};

TEST_F(EDocDemoTest, NFeEmCadaSituacaoEAPendenteEpec)
{
    // Each invoice gets a new window and a new script of dialogs, so nothing carries over from one
    // status to the next. The trace names the id in a failure.
    for (int id : {8801, 8802, 8803, 8804}) {
        SCOPED_TRACE(id);
        ScriptedDialogs dialogos;
        TF_eDoc* janela = CreateForm<TF_eDoc>(nullptr);
        // The answer is queued before the page is opened, because gerenciarNFe does not return
        // until the modal window closes. Returning mrCancel closes it.
        dialogos->AnswerModal<TF_eDoc>([id](TF_eDoc& j) {
            EXPECT_TRUE(j.Panel1->isVisible());
            EXPECT_FALSE(j.pnlStatusComunicacaoManager->isVisible());
            // 8802 and the EPEC dialog's 12201.
            EXPECT_EQ(j.lblTextoDocumentosPendentes->text(),
                      QStringLiteral("Documentos em Contingência não Autorizados: 2 (Transmitir)"));
            EXPECT_TRUE(j.pnlAlerta->isVisible());
            // Of the four invoices, only 8804 shows the cancellation group.
            EXPECT_EQ(j.GroupBoxCancelamento->isVisible(), id == 8804);
            EXPECT_TRUE(j.CheckUtilizaImpressaoEdoc->isChecked());
            EXPECT_EQ(j.ComboBoxImpressoras->currentText(), QStringLiteral("B"));
            return mrCancel;
        });
        janela->gerenciarNFe(id);
        delete janela;
    }
}

TEST_F(EDocDemoTest, EmpresaSemNFeEORomaneioDeCinquentaEUma)
{
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_eDoc>([](TF_eDoc& j) {
        EXPECT_TRUE(j.Pnl_Impressao->isVisible());
        return mrCancel;
    });
    janela_->gerenciarNFe(8805);

    korva::LimpaClausulaIn(14);
    korva::InsereClausulaIn(14, 7701.0);
    // The load list gets a window of its own, as janela_ has already served for the single
    // invoice.
    TF_eDoc* romaneio = CreateForm<TF_eDoc>(nullptr);
    dialogos->AnswerModal<TF_eDoc>([&dialogos](TF_eDoc& j) {
        // One row more than the 50 the question offers to select, so selecting all has to ask. The
        // yes queued below must be in place before the click.
        EXPECT_EQ(j.Q_Romaneio.RecordCount(), 51);
        EXPECT_EQ(j.Q_Romaneio.FieldByName("QTDE_REENTREGA")->AsInteger(), 2);
        dialogos->Answer(mrYes);
        j.b_SelecionarTodos->click();
        // The first 50 marked hold both re-delivery orders.
        j.selecionarNFe();
        EXPECT_EQ(j.V_QtdeReentradaSelecionado, 2);
        return mrCancel;
    });
    romaneio->gerenciarRomaneio();
    delete romaneio;
    // The same script served both windows, so the question is looked for among all the texts
    // shown, not expected to be the only one.
    EXPECT_TRUE(dialogos->Texts().contains(QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?")));
}

TEST_F(EDocDemoTest, EDocDaNotaDeEntradaEAOrdemDeCompra)
{
    // The NF-e is looked up from incoming invoice 8 and must be 8803. Otherwise the demo rows have
    // changed and the page checks would be about another document.
    const QString idNota = QString::fromStdString(
        korva::test::QueryValue("SELECT id_nota_fiscal FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 8"));
    ASSERT_EQ(idNota, QStringLiteral("8803"));
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_eDoc>([](TF_eDoc& j) {
        EXPECT_EQ(j.Q_NFe.FieldByName("SITUACAO")->AsString(), QStringLiteral("A"));
        return mrCancel;
    });
    // Opens the page through the incoming invoice's own entry point, given only the NF-e's id, and
    // not through this test's window.
    EXPECT_TRUE(korva::nota_entrada::AbreGerenciadorEDoc(QVariant(idNota.toInt())));

    dialogos->AnswerModal<TF_eDoc>([](TF_eDoc& j) {
        EXPECT_EQ(j.Q_OrdemCompra.RecordCount(), 1);
        return mrCancel;
    });
    janela_->gerenciarOrdemCompra(7901);
}

// Each page shows one button captioned "Observações", its own: the purchase
// order's on its page, the load list's on the load-list page.
TEST_F(EDocDemoTest, UmBotaoObservacoesPorPagina)
{
    // Searches by caption and visibility instead of naming a button, so one left showing from
    // another page would appear in the list as well. It has to run while the window is open, since
    // no child of a closed window is visible.
    const auto observacoes = [](TF_eDoc& j) {
        QStringList visiveis;
        for (const QPushButton* b : j.findChildren<QPushButton*>())
            if (b->isVisible() && b->text() == QStringLiteral("Observações"))
                visiveis << b->objectName();
        return visiveis;
    };
    ScriptedDialogs dialogos;
    QStringList naOrdem, noRomaneio;
    dialogos->AnswerModal<TF_eDoc>([&](TF_eDoc& j) {
        naOrdem = observacoes(j);
        return mrCancel;
    });
    janela_->gerenciarOrdemCompra(7901);
    // Compared as a whole list: no button, a second one or the wrong one all fail.
    EXPECT_EQ(naOrdem, QStringList{QStringLiteral("btnObservacoesCompraGado")});

    korva::LimpaClausulaIn(14);
    korva::InsereClausulaIn(14, 7701.0);
    TF_eDoc* romaneio = CreateForm<TF_eDoc>(nullptr);
    dialogos->AnswerModal<TF_eDoc>([&](TF_eDoc& j) {
        noRomaneio = observacoes(j);
        return mrCancel;
    });
    romaneio->gerenciarRomaneio();
    delete romaneio;
    EXPECT_EQ(noRomaneio, QStringList{QStringLiteral("btnObservacoesRomaneio")});
}

}  // namespace

namespace {

TEST_F(EDocDemoTest, NFeProntasParaEnviar)
{
    korva::edoc::GeradorTX2NFe gerador(Data_Base(), {});
    korva::edoc::TNFe nota;
    nota.id_nota = 8810;
    gerador.gerarTX2NFe(nota);
    // Joined into one text so that parts of lines can be searched and counted, such as "nDup_Y08="
    // with any value after it. The prefix in "INCLUIRPARTE=DI" keeps it from matching
    // "INCLUIRPARTE=ADI".
    const QString texto = nota.NFe.join(QLatin1Char('\n'));
    for (const char* parte : {"CST_N12=00", "CST_N12=51", "CSOSN_N12a=900", "INCLUIRPARTE=Nref", "INCLUIRPARTE=DI",
                              "INCLUIRPARTE=detExport", "INCLUIRPARTE=ExportInd", "UFSaidaPais_ZA02=MT",
                              "INCLUIRPARTE=AUTXML"})
        EXPECT_TRUE(texto.contains(QLatin1String(parte))) << parte;
    EXPECT_EQ(texto.count(QLatin1String("INCLUIRPARTE=ADI")), 2);
    EXPECT_EQ(texto.count(QLatin1String("INCLUIRPARTE=LA18")), 2);
    EXPECT_EQ(texto.count(QLatin1String("nDup_Y08=")), 2);

    // The same record is given another id and generated again. From here the list itself is
    // searched, so the whole line has to match.
    nota.id_nota = 8811;
    gerador.gerarTX2NFe(nota);
    EXPECT_TRUE(nota.NFe.contains(QStringLiteral("TBAND_YA06=06")));
    nota.id_nota = 8812;
    gerador.gerarTX2NFe(nota);
    EXPECT_TRUE(nota.NFe.contains(QStringLiteral("CPF_C02a=52998224725")));
    EXPECT_TRUE(nota.NFe.contains(QStringLiteral("serie_B07=920")));
}

// The demo's NF-e ready to send miss nothing the published layout makes
// mandatory.
TEST_F(EDocDemoTest, NFeProntasSegundoOEsquema)
{
    using namespace teste_edoc::esquema;
    const QString motivo = MotivoParaPular(PastaPadroes(), ArquivosNFe());
    if (!motivo.isEmpty())
        GTEST_SKIP() << motivo.toStdString();
    Esquema esquema;
    QString erro;
    ASSERT_TRUE(esquema.Carrega(PastaPadroes(), ArquivosNFe(), &erro)) << erro.toStdString();
    korva::edoc::GeradorTX2NFe gerador(Data_Base(), {});
    // A new record for each invoice, so fields filled for one cannot hide a gap in the next.
    for (int id : {8810, 8811, 8812}) {
        SCOPED_TRACE(id);
        korva::edoc::TNFe nota;
        nota.id_nota = id;
        gerador.gerarTX2NFe(nota);
        const QStringList faltas = Confere(esquema, TabelaNFe(), LeTX2(nota.NFe));
        EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(EDocDemoTest, EnviaNaPaginaDaNFe)
{
    manager_.Responde("/ManagerAPIWeb/nfe/modo?GetConfig=1", "NumeroAutomatico=0\r\n");
    manager_.Responde("/ManagerAPIWeb/nfe/envia", "OK");
    // Read from the database so that the fake's reply carries the key of the invoice being sent.
    const std::string chave =
        korva::test::QueryValue("SELECT chave_acesso FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 8810");
    // One line with fields separated by bars, among them the key, status 100 with its message, the
    // date and the number. The XML comes last inside CDATA, and the wrapper must be gone from what
    // is stored.
    manager_.Responde("/ManagerAPIWeb/nfe/consulta", "151240000000001|" + chave
                                                         + "|100|Autorizado o uso da NF-e|AUTORIZADA||||10/03/2026 "
                                                           "10:00:05|7001|1||<![CDATA[<nfeProc>demo</nfeProc>]]>");
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_eDoc>([](TF_eDoc& j) {
        j.btnEnvia->click();
        EXPECT_TRUE(j.RichProgresso->toPlainText().contains(QStringLiteral("NFe: 7001 : Autorizado o uso da NF-e")))
            << j.RichProgresso->toPlainText().toStdString();
        return mrCancel;
    });
    janela_->gerenciarNFe(8810);
    // Status and file are read as one value: "A" followed by the XML. If no file were stored as
    // null, the whole value would be null and the check would fail.
    EXPECT_EQ(korva::test::QueryValue("SELECT situacao || arquivo_nfe FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 8810"),
              "A<nfeProc>demo</nfeProc>");
}

// Load list 16001 as a clerk meets it in the host: its five typed invoices
// ticked, filtered to Supermercados Araguaia's three and ordered by number
// from the highest, then sent: those three are authorised, in that order;
// the two hidden stay typed.
TEST_F(EDocDemoTest, RomaneioFiltradoEOrdenadoEnviaAsTresDoCliente)
{
    manager_.Responde("/ManagerAPIWeb/nfe/modo?GetConfig=1", "NumeroAutomatico=0\r\n");
    manager_.Responde("/ManagerAPIWeb/nfe/envia", "OK");
    std::string linhas;
    // All five invoices get an authorised reply, the two hidden ones included. If those stay
    // typed, it is because they were not sent, not because the manager had no answer for them.
    for (int id = 16001; id <= 16005; ++id) {
        const std::string chave = korva::test::QueryValue(
            "SELECT chave_acesso FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = " + std::to_string(id));
        linhas += "1512400000" + std::to_string(id) + "|" + chave + "|100|Autorizado o uso da NF-e|AUTORIZADA||||"
                  "10/03/2026 10:00:05|" + std::to_string(id) + "|1||\r\n";
    }
    manager_.Responde("/ManagerAPIWeb/nfe/consulta", linhas);
    // The query's lines end without XML here, unlike in the single-invoice test, and the file is
    // served from this path instead.
    manager_.Responde("/ManagerAPIWeb/nfe/xml", "<nfeProc>demo</nfeProc>");
    ScriptedDialogs dialogos;
    // The call below names no load list: 16001 comes from the search, so its choice is scripted
    // ahead of the answer for the page.
    korva::test::EscolheNaPesquisa(dialogos, {16001});
    dialogos->AnswerModal<TF_eDoc>([](TF_eDoc& j) {
        EXPECT_EQ(j.Q_Romaneio.RecordCount(), 5);
        j.OrdemRomaneio->Filtra(QStringLiteral("DESTINATARIO"), QStringLiteral("Supermercados Araguaia Ltda"));
        // The true asks for descending order. With the filter in place this leaves 16004, 16003
        // and 16001, the order the log must show.
        j.OrdemRomaneio->Ordena(QStringLiteral("NUMERO_DOCUMENTO"), true);
        j.btnEnvia->click();
        const QString log = j.RichProgresso->toPlainText();
        // indexOf gives -1 for a missing line. Requiring a to be at least 0 and the three
        // positions to rise therefore also proves that all of them are there.
        const qsizetype a = log.indexOf(QStringLiteral("NFe 16004 adicionado ao lote.")),
                        b = log.indexOf(QStringLiteral("NFe 16003 adicionado ao lote.")),
                        c = log.indexOf(QStringLiteral("NFe 16001 adicionado ao lote."));
        EXPECT_TRUE(a >= 0 && a < b && b < c) << log.toStdString();
        return mrCancel;
    });
    korva::janelas_hospedeiro::AbreGerenciadorRomaneio(nullptr, true);
    EXPECT_EQ(korva::test::QueryValue("SELECT string_agg(numero_documento || situacao, ',' ORDER BY numero_documento) "
                                      "FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 16001 AND 16005"),
              "16001A,16002D,16003A,16004A,16005D");
}

}  // namespace

// The demo trip's CT-e 77 has all four kinds of trip documents, the models
// visible to the supervisor's document group.
TEST_F(EDocDemoTest, CTeDaViagemComContratoDeclaracaoCartaEAbastecimento)
{
    // Puts the connected user in group 1; the conflict clause lets the insert pass when the row
    // already exists.
    korva::test::ExecSql("INSERT INTO korva.grupo_documento_usuario VALUES (1, current_user) ON CONFLICT DO NOTHING");
    // LeDocumentos takes no argument: the id reaches it through list 16, which is emptied first so
    // that nothing left there adds documents.
    korva::LimpaClausulaIn(16);
    korva::InsereClausulaIn(16, 739001.0);
    // The window is never shown; its list is filled by the direct call and read from the field.
    TF_eDocImpressaoDocumentos janela;
    janela.LeDocumentos();
    QStringList tipos;
    for (const auto& d : janela.Lista)
        tipos << d.tipo + u'|' + d.numeroDocumento;
    // The order is part of the check: the types come sorted, AB before CA, CO and DE, each with
    // number 77.
    EXPECT_EQ(tipos, (QStringList{"AB|77", "CA|77", "CO|77", "DE|77"}));
}
