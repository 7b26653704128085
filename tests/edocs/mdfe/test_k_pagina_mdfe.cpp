// The MDF-e page through the real window against the fake manager: the list
// under key 16, marks and selection, the status and the mode switch; and the
// helpers around romaneios and trips (the MDF-e tab, the open-manifest test,
// the billing-date check, the chosen printer).
#include "tests/edocs/mdfe/PaginaMDFeFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/ClausulaIn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

#include <functional>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Each test has a fresh window, created after the base SetUp and deleted before the base TearDown,
// so it never outlives what the base fixture provides. Expectations on the page run inside the
// modal answer, while the window is shown.
class PaginaMDFeTest : public teste_mdfe::PaginaMDFeFixture {
protected:
    void SetUp() override
    {
        PaginaMDFeFixture::SetUp();
        janela_ = CreateForm<TF_eDoc>(nullptr);
    }
    void TearDown() override
    {
        delete janela_;
        PaginaMDFeFixture::TearDown();
    }

    // gerenciarMDFe with `dentro` run while the window is shown.
    void AbreMDFe(ScriptedDialogs& dialogos, std::function<void(TF_eDoc&)> dentro)
    {
        // The answer is queued first and runs inside gerenciarMDFe, so locals that a test captures
        // by reference are still alive. If the window never opens, dentro never runs and its
        // expectations pass unnoticed; tests that depend on the opening set a flag and check it
        // afterwards.
        dialogos->AnswerModal<TF_eDoc>([dentro](TF_eDoc& j) {
            dentro(j);
            return mrCancel;
        });
        janela_->gerenciarMDFe();
    }

    // Goes through the live query, so rows hidden by a filter are left out. It ends on the first
    // row, so a Locate made before the call is lost and must be repeated.
    static QList<int> Coluna(platform::db::Query& q, const char* campo)
    {
        QList<int> valores;
        for (q.First(); !q.Eof(); q.Next())
            valores << int(q.FieldByName(QLatin1String(campo))->AsInteger());
        q.First();
        return valores;
    }

    // Compares the path alone; the query string is kept apart in consulta. Requests add up until
    // LimpaPedidos, so clear them before the step to be counted.
    int Pedidos(const std::string& caminho)
    {
        int n = 0;
        for (const auto& p : manager_.Pedidos())
            n += p.caminho == caminho;
        return n;
    }

    // Qt asks for tab visibility by index, so the page widget is first turned into its position.
    bool AbaVisivel(QWidget* aba) { return janela_->PageControl1->isTabVisible(janela_->PageControl1->indexOf(aba)); }

    TF_eDoc* janela_ = nullptr;
};

TEST_F(PaginaMDFeTest, ListaSoOsFechadosDaChave16TodosMarcados)
{
    // The ids go in out of order, so the ascending list expected below shows that the page sorts
    // them itself.
    ListaNaChave16({16, 14, 11, 15, 13, 12});
    ScriptedDialogs dialogos;
    bool mostrada = false;
    AbreMDFe(dialogos, [&](TF_eDoc& j) {
        mostrada = true;
        // 16's load is still open: not listed though under key 16.
        EXPECT_EQ(Coluna(j.Q_MDFe, "ID_MDFE"), (QList<int>{11, 12, 13, 14, 15}));
        // This constructor means five values of 1, not the pair 5 and 1.
        EXPECT_EQ(Coluna(j.Q_MDFe, "SEL"), QList<int>(5, 1));
        EXPECT_TRUE(j.abaMDFeAtiva());
        for (QWidget* aba : {j.TabSheetNFe, j.TabSheetCTe, j.TabSheetNFSe, j.TabSheetRomaneio, j.TabSheetOrdemCompra,
                             j.TabSheetViagem, j.TabSheetDFe})
            EXPECT_FALSE(AbaVisivel(aba));
        EXPECT_EQ(j.LblDanfeDacte->text(), QStringLiteral("DAMDFE"));
        EXPECT_TRUE(j.btnEncerra->isVisible());
        EXPECT_TRUE(j.btnExporta->isVisible());
        EXPECT_FALSE(j.btnInutiliza->isVisible());
        EXPECT_FALSE(j.btnDocumentos->isVisible());
        EXPECT_FALSE(j.BtnCertificados->isVisible());
        EXPECT_FALSE(j.Pnl_Impressao->isVisible());
        EXPECT_FALSE(j.btnObservacoesRomaneio->isVisible());
        EXPECT_EQ(j.comboModo->count(), 2);
        EXPECT_EQ(j.comboModo->itemText(1), QStringLiteral("Contingência"));
        // Fields are read from the current row, and Coluna left the query on 11, so the row has to
        // be located first.
        j.Q_MDFe.Locate(QStringLiteral("ID_MDFE"), 13);
        EXPECT_EQ(j.Q_MDFe.FieldByName(QStringLiteral("DESCRICAO_SITUACAO"))->AsString(), QStringLiteral("Autorizado"));
        EXPECT_EQ(j.Q_MDFe.FieldByName(QStringLiteral("ESPECIE"))->AsString(), QStringLiteral("MDF"));
        EXPECT_EQ(j.Q_MDFe.FieldByName(QStringLiteral("TOTAL_QUANTIDADE_DOC"))->AsInteger(), 1);
        // Values show two decimals and document counts show none.
        EXPECT_EQ(j.Q_MDFe.FieldByName(QStringLiteral("TOTAL_VALOR_MERCADORIA_TRANSP"))->DisplayFormat,
                  QStringLiteral("#,0.00"));
        EXPECT_EQ(j.Q_MDFe.FieldByName(QStringLiteral("TOTAL_QUANTIDADE_DOC"))->DisplayFormat, QStringLiteral("#,0"));
    });
    EXPECT_TRUE(mostrada);
    // The connection is the manifests' issuer's: the certificate of the MDF-e family.
    bool certificado = false;
    // Other requests use the same path, so the query string must tell them apart: one single
    // request has to carry both the expiry question and the issuer's CNPJ.
    for (const auto& p : manager_.Pedidos())
        certificado = certificado || (p.caminho == "/ManagerAPIWeb/mdfe/modo"
                                      && p.consulta.find("GETVENCIMENTOCERTIFICADO") != std::string::npos
                                      && p.consulta.find("CNPJ=99888777000166") != std::string::npos);
    EXPECT_TRUE(certificado);
}

// The clerk clears a manifest's Sel box on the grid itself.
TEST_F(PaginaMDFeTest, CaixaSelDaGradeDesmarcadaPeloUsuario)
{
    ListaNaChave16({11, 12});
    ScriptedDialogs dialogos;
    AbreMDFe(dialogos, [&](TF_eDoc& j) {
        QAbstractItemModel* modelo = j.GridMDFe->model();
        // Row 0 is manifest 11, since the list is in id order, and column 0 is the Sel box.
        const QModelIndex sel11 = modelo->index(0, 0);
        ASSERT_TRUE(modelo->flags(sel11).testFlag(Qt::ItemIsUserCheckable));
        // Setting the check state through the model reaches the data set at once: SEL reads 0 for
        // 11, while 12 keeps its 1.
        EXPECT_TRUE(modelo->setData(sel11, Qt::Unchecked, Qt::CheckStateRole));
        EXPECT_EQ(Coluna(j.Q_MDFe, "SEL"), (QList<int>{0, 1}));
    });
}

TEST_F(PaginaMDFeTest, SemManifestoFechadoAvisaENaoAbre)
{
    ListaNaChave16({16});
    ScriptedDialogs dialogos;
    // No modal answer is scripted: showing the window would fail the test.
    janela_->gerenciarMDFe();
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado")});
    // The empty list is found before the manager is contacted, so not even a configuration request
    // goes out.
    EXPECT_TRUE(manager_.Pedidos().empty());
}

TEST_F(PaginaMDFeTest, SemConfiguracaoDoGerenciadorAJanelaAbreAssimMesmo)
{
    // With no host the configuration fails, which must cost the user a message but not the list.
    Executa(QStringLiteral("UPDATE korva_nfe.parametros SET xml_host = NULL WHERE codigo_empresa = 1"));
    ListaNaChave16({11, 12});
    ScriptedDialogs dialogos;
    bool mostrada = false;
    AbreMDFe(dialogos, [&](TF_eDoc& j) {
        mostrada = true;
        EXPECT_EQ(j.Q_MDFe.RecordCount(), 2);
    });
    EXPECT_TRUE(mostrada);
    // Stops here when no text was shown, because the next check reads the first one by index.
    ASSERT_FALSE(dialogos->Texts().isEmpty());
    EXPECT_TRUE(dialogos->Texts()[0].startsWith(QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc.")))
        << dialogos->Texts()[0].toStdString();
    // Without a host there is nowhere to send to, so the fake must have seen nothing.
    EXPECT_TRUE(manager_.Pedidos().empty());
}

TEST_F(PaginaMDFeTest, SelecaoSoLevaAsLinhasMarcadasQueAGradeMostra)
{
    ListaNaChave16({11, 12, 13, 14, 15});
    ScriptedDialogs dialogos;
    AbreMDFe(dialogos, [&](TF_eDoc& j) {
        // The user clears 12 and filters the authorised one out of sight.
        j.Q_MDFe.Locate(QStringLiteral("ID_MDFE"), 12);
        // A field can be set only between Edit and Post, and Post is what stores the mark in the
        // row.
        j.Q_MDFe.Edit();
        j.Q_MDFe.FieldByName(QStringLiteral("SEL"))->SetAsInteger(0);
        j.Q_MDFe.Post();
        // Manifest 13 is the authorised one. It keeps SEL = 1 but leaves the grid, so of 11 to 15
        // only 11, 14 and 15 remain: 12 falls for its mark and 13 for the filter.
        j.Q_MDFe.SetFilter(QStringLiteral("SITUACAO_MDFE <> 'A'"));
        j.Q_MDFe.SetFiltered(true);
        platform::db::Query& selecao = j.selecionarMDFe();
        EXPECT_EQ(Coluna(selecao, "ID_MDFE"), (QList<int>{11, 14, 15}));
        EXPECT_EQ(selecao.FieldByName(QStringLiteral("ID_MDFE"))->AsInteger(), 11);
        // Lifting the filter and moving the grid's row must leave the selection usable, which the
        // reads below rely on.
        j.Q_MDFe.SetFiltered(false);
        j.Q_MDFe.First();
        // The selection keeps what the actions read.
        selecao.Locate(QStringLiteral("ID_MDFE"), 14);
        EXPECT_EQ(selecao.FieldByName(QStringLiteral("DATA_HORA_EVENTO"))->AsString(), QStringLiteral("2024-05-08T08:05:00"));
        EXPECT_EQ(selecao.FieldByName(QStringLiteral("NUMERO_PROTOCOLO"))->AsString(), QStringLiteral("935240000000014"));
    });
}

TEST_F(PaginaMDFeTest, BotoesDeMarcacaoDaPagina)
{
    ListaNaChave16({11, 12, 13});
    ScriptedDialogs dialogos;
    AbreMDFe(dialogos, [&](TF_eDoc& j) {
        // Three steps build on each other: clearing gives 0, 0, 0; marking 12 by hand gives 0, 1,
        // 0; inverting gives 1, 0, 1. A mixed state is needed before the inversion, since from all
        // or none it would look like one of the other two buttons.
        j.b_DesmarcarTodos->click();
        EXPECT_EQ(Coluna(j.Q_MDFe, "SEL"), QList<int>(3, 0));
        j.Q_MDFe.Locate(QStringLiteral("ID_MDFE"), 12);
        j.Q_MDFe.Edit();
        j.Q_MDFe.FieldByName(QStringLiteral("SEL"))->SetAsInteger(1);
        j.Q_MDFe.Post();
        j.b_InverterSelecao->click();
        EXPECT_EQ(Coluna(j.Q_MDFe, "SEL"), (QList<int>{1, 0, 1}));
        j.b_SelecionarTodos->click();
        EXPECT_EQ(Coluna(j.Q_MDFe, "SEL"), QList<int>(3, 1));
        EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
    });
}

TEST_F(PaginaMDFeTest, RemarcaASelecaoDepoisDeUmaAcao)
{
    ListaNaChave16({11, 12, 13});
    ScriptedDialogs dialogos;
    AbreMDFe(dialogos, [&](TF_eDoc& j) {
        // Begins with every mark cleared, so the selection taken below holds 13 alone.
        j.marcarMDFe(0);
        j.Q_MDFe.Locate(QStringLiteral("ID_MDFE"), 13);
        j.Q_MDFe.Edit();
        j.Q_MDFe.FieldByName(QStringLiteral("SEL"))->SetAsInteger(1);
        j.Q_MDFe.Post();
        platform::db::Query& selecao = j.selecionarMDFe();
        // An action changed the situation meanwhile: the list shows it again.
        Executa(QStringLiteral("UPDATE korva_fis.mdfe SET situacao_mdfe = 'E' WHERE id_mdfe = 13"));
        // The mark on 13 is removed again, so the 1 found at the end can only have come from the
        // saved selection.
        j.Q_MDFe.Edit();
        j.Q_MDFe.FieldByName(QStringLiteral("SEL"))->SetAsInteger(0);
        j.Q_MDFe.Post();
        // Does two things at once: it reads the list again from the database, which brings the new
        // situation E, and then puts back the marks of the manifests in the selection. Without the
        // second part a reload would lose what the user had chosen.
        j.marcarMDFeSelecionados(selecao);
        j.Q_MDFe.Locate(QStringLiteral("ID_MDFE"), 13);
        EXPECT_EQ(j.Q_MDFe.FieldByName(QStringLiteral("SEL"))->AsInteger(), 1);
        EXPECT_EQ(j.Q_MDFe.FieldByName(QStringLiteral("SITUACAO_MDFE"))->AsString(), QStringLiteral("E"));
    });
}

TEST_F(PaginaMDFeTest, StatusDoServicoMDFe)
{
    ListaNaChave16({11});
    ScriptedDialogs dialogos;
    AbreMDFe(dialogos, [&](TF_eDoc& j) {
        struct Caso {
            const char* modo;
            int posicao;
        };
        // "NORMAL" in capitals selects Contingência and shows the reason box (kept so).
        for (const Caso& c : {Caso{"Normal", 0}, Caso{"NORMAL", 1}, Caso{"Contingência", 1}}) {
            SCOPED_TRACE(c.modo);
            // The reply is replaced in each round, and the earlier requests are dropped so that
            // the count of 1 belongs to this round.
            manager_.Responde("/ManagerAPIWeb/mdfe/status", Status(c.modo));
            manager_.LimpaPedidos();
            // Called by hand in place of waiting for the timer: it enables Atualiza again. Each
            // status query switches the button off and starts the timer, and click() on a disabled
            // button does nothing, so without this call the second round would ask nothing.
            j.TimerAtualizaStatusTimer();
            j.btnAtualizaStatus->click();
            EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/status"), 1);
            EXPECT_EQ(j.comboModo->currentIndex(), c.posicao);
            EXPECT_EQ(j.GroupBoxMotivoContingencia->isVisible(), c.posicao == 1);
            EXPECT_EQ(j.lblAmbiente->text(), QStringLiteral("Homologação"));
            EXPECT_EQ(j.lblSefaz->text(), QStringLiteral("Serviço em Operação"));
            EXPECT_FALSE(j.btnAtualizaStatus->isEnabled());
            EXPECT_TRUE(j.TimerAtualizaStatus.isActive());
        }
        // Atualiza still off (its timer has not run out): nothing is asked.
        manager_.LimpaPedidos();
        j.consultarStatusServicoMDFe();
        EXPECT_TRUE(manager_.Pedidos().empty());

        // An expired certificate: the warning panel, Atualiza stays off.
        manager_.Responde("/ManagerAPIWeb/mdfe/status", "ERRO|Certificado vencido em 01/05/2024 - renove o certificado");
        // Enabled again first; otherwise the query would return early, as just shown, and the
        // reply about the certificate would never be read.
        j.TimerAtualizaStatusTimer();
        j.consultarStatusServicoMDFe();
        EXPECT_TRUE(j.pnlStatusComunicacaoManager->isVisible());
        EXPECT_FALSE(j.btnAtualizaStatus->isEnabled());

        // An EXCEPTION reply reaches the asker with its text.
        manager_.Responde("/ManagerAPIWeb/mdfe/status", "EXCEPTION|EManager|Serviço indisponível");
        j.TimerAtualizaStatusTimer();
        // A try block is used because the text is checked as well as the type. The reply's second
        // and third parts reach the message joined by a space, without the word EXCEPTION.
        try {
            j.consultarStatusServicoMDFe();
            ADD_FAILURE() << "no error";
        } catch (const platform::Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("EManager Serviço indisponível"));
        }
    });
}

TEST_F(PaginaMDFeTest, TrocaDeModoNaAbaMDFe)
{
    // Must be set before the window opens. It matters in the last part of the test, where the
    // switch to contingency has to work all the same.
    Executa(QStringLiteral("UPDATE korva_ven.parametros SET permite_contigencia_fsda = 0 WHERE codigo_empresa = 1"));
    ListaNaChave16({11});
    ScriptedDialogs dialogos;
    AbreMDFe(dialogos, [&](TF_eDoc& j) {
        // These replies are tied to path and query together, so each mode gets its own answer.
        manager_.Responde("/ManagerAPIWeb/mdfe/modo?Modo=NORMAL", "OK|Modo alterado para Normal");
        manager_.Responde("/ManagerAPIWeb/mdfe/modo?Modo=CONTINGENCIA", "OK|Modo alterado para Contingencia");
        j.comboModo->setCurrentIndex(1);
        // Opening the page has already produced requests, so both records are emptied to leave
        // only what alterarModoFacade does.
        dialogos->ClearShown();
        manager_.LimpaPedidos();
        j.alterarModoFacade();
        ASSERT_EQ(manager_.Pedidos().size(), 1u);
        // The list shows Contingência with its accent, but the manager is sent the plain capital
        // form.
        EXPECT_EQ(manager_.Pedidos()[0].consulta, "Modo=CONTINGENCIA");
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Modo de Emissão alterado com sucesso para Contingência "
                                                                "\rInforme o Motivo da Contingência.")});
        EXPECT_TRUE(j.GroupBoxMotivoContingencia->isVisible());
        // The progress box keeps the steps in order and the manager's own wording, with the accent
        // missing as in the reply.
        EXPECT_TRUE(j.RichProgresso->toPlainText().contains(QStringLiteral("Modo alterado para Contingencia")));
        EXPECT_TRUE(j.RichProgresso->toPlainText().startsWith(
            QStringLiteral("Solicitando alteração de modo ...\nrecuperando retorno ...")))
            << j.RichProgresso->toPlainText().toStdString();

        // The way back: the message no longer asks for a reason, and the reason box is hidden
        // again.
        j.comboModo->setCurrentIndex(0);
        dialogos->ClearShown();
        j.alterarModoFacade();
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Modo de Emissão alterado com sucesso para Normal")});
        EXPECT_FALSE(j.GroupBoxMotivoContingencia->isVisible());

        // Refused: the error box, then the status read again; nothing passed on.
        manager_.Responde("/ManagerAPIWeb/mdfe/modo?Modo=CONTINGENCIA", "EXCEPTION|EManager|Modo não permitido");
        manager_.Responde("/ManagerAPIWeb/mdfe/status", Status("Normal"));
        j.comboModo->setCurrentIndex(1);
        // The refusal is followed by a status query, which asks nothing while Atualiza is off, so
        // the button is enabled beforehand.
        j.TimerAtualizaStatusTimer();
        dialogos->ClearShown();
        manager_.LimpaPedidos();
        j.alterarModoFacade();
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em "
                                                                "vermelho no campo Progresso!\rEManager Modo não "
                                                                "permitido")});
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/status"), 1);
        // The user had picked entry 1, but the status read after the refusal says Normal, so the
        // list returns to entry 0 and the reason box goes with it.
        EXPECT_EQ(j.comboModo->currentIndex(), 0);
        EXPECT_FALSE(j.GroupBoxMotivoContingencia->isVisible());

        // A company without FS-DA still switches its manifests to contingency.
        EXPECT_FALSE(j.ListaModoDesenhada());
        manager_.Responde("/ManagerAPIWeb/mdfe/modo?Modo=CONTINGENCIA", "OK|Modo alterado para Contingencia");
        EXPECT_FALSE(j.vPermiteContigenciaFSDA);
        j.comboModo->setCurrentIndex(1);
        dialogos->ClearShown();
        manager_.LimpaPedidos();
        // Queued before the call, as comboModoCloseUp puts its question before it switches
        // anything.
        dialogos->Answer(mrYes);
        j.comboModoCloseUp();
        EXPECT_EQ(dialogos->Texts().first(), QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"));
        EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("Modo de Emissão alterado com sucesso para Contingência "
                                                           "\rInforme o Motivo da Contingência."));
        // Even with the question in between, only one request goes out: the mode change itself.
        ASSERT_EQ(manager_.Pedidos().size(), 1u);
        EXPECT_EQ(manager_.Pedidos()[0].consulta, "Modo=CONTINGENCIA");
    });
}

}  // namespace
