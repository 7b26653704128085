// The trip-monitoring window on the real database against a fake route
// planner: it opens on the company's API, "Envia" confirms and asks the
// release, "Cancela" asks first, a refused state sends nothing, and its
// lines go to the e-document window's log while that one shows.
#include "src/integrations/trips/U_IntegracaoMonitoramentoViagens.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/api/FormularioEDoc.h"
#include "src/integrations/api/MonitoramentoViagens.h"
#include "tests/integrations/IntegracoesFixture.h"
#include "tests/integrations/ServidorFalso.h"

#include <QLabel>

#include <atomic>
#include <QPushButton>

using namespace korva::integracoes::viagens;
using namespace teste_integracoes;
using platform::ui::testing::ScriptedDialogs;

namespace {

// A fake e-document window that reports itself as existing and showing, which makes the monitoring
// window send its lines here. The members not needed for that do nothing or return empty values.
class EDocVisivel : public korva::edoc::FormularioEDoc {
public:
    bool Existe() const override { return true; }
    bool Showing() const override { return true; }
    bool TabSheetNFeVisivel() const override { return false; }
    bool TabSheetNFSeVisivel() const override { return false; }
    // Keeps colour and text in one string, the colour in hexadecimal: 16711680 is stored as
    // "ff0000:" followed by the line.
    void exibirLog(const QString& texto, unsigned int cor) override { linhas << QString::number(cor, 16) + ":" + texto; }
    void imprimeCartaFrete(bool) override {}
    void previewAbastecimentoViagem(bool) override {}
    korva::edoc::ConsultaImpressaoEDoc Q_NotaFiscal() const override { return {}; }
    korva::edoc::ConsultaImpressaoEDoc Q_ItemNota() const override { return {}; }
    QStringList linhas;
};

// Seeds layout 'P' with API 4 pointing at the fake server, one load list with two orders, and a
// window that has its keys set but has not been through FormShow.
class JanelaMonitoramento : public IntegracoesFixture {
protected:
    void SetUp() override
    {
        IntegracoesFixture::SetUp();
        Executa("TRUNCATE korva_ven.romaneio, korva_fro.equipamento");
        // The layout decides which column names the API: 'P' reads id_api_carga_pathfind, while
        // the tests for 'T' and 'X' fill id_api_carga_trafegus and id_api_ravex.
        Executa("INSERT INTO korva_ven.parametros (codigo_empresa, layout_integracao, id_api_carga_pathfind) "
                "VALUES (1, 'P', 4)");
        Executa(QString("INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, dominio, usuario, senha, "
                        "token) VALUES (4, 'ROTEIRIZADOR', '%1', 'op', 'usu', 'uuid', 'tok')")
                    .arg(QString::fromStdString(servidor.Url())));
        // The token was stamped a minute ago: still valid, no login request.
        platform::Clock::Pin(QDateTime(QDate(2026, 3, 10), QTime(10, 0, 0)));
        // The login resource's ponteiro_integracao holds the token's time as day/month/year text,
        // to be compared with the pinned clock.
        Executa("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
                "stored_procedure, ponteiro_integracao) VALUES (40, 4, 'Authenticate', '/login', "
                "'10/03/2026 09:59:00')");
        const std::pair<int, const char*> recursos[] = {{41, "confirmarCarregamento"},
                                                        {42, "consultarliberacaoViagem"},
                                                        {43, "reverterliberacaoViagem"}};
        // The name fills both the resource's name and its path, so 42 gets
        // '/consultarliberacaoViagem/:idRoute'. confirmarCarregamento gets no :idRoute, because
        // its routes travel in the body.
        for (const auto& [id, nome] : recursos)
            Executa(QString("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, "
                            "nome_recurso, stored_procedure) VALUES (%1, 4, '%2', '/%2%3')")
                        .arg(id)
                        .arg(nome, QString(nome) == "confirmarCarregamento" ? "" : "/:idRoute"));
        // The plate is stored with a space, and the window is expected to show it without one.
        Executa("INSERT INTO korva_fro.equipamento (id_equipamento, id_bem, placa) VALUES (12, 1, 'ABC 1D23')");
        // The employee code 3 and the entity 88 differ, so a test can tell which of the two the
        // window shows.
        Executa("INSERT INTO korva_rh.funcionario (codigo_funcionario, id_entidade, nome) VALUES (3, 88, 'JOAO')");
        Executa("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, codigo_motorista) "
                "VALUES (501, 1, 12, 3)");
        // Both orders share route R-7 and have their own points, so they must be confirmed
        // together as one route with two points.
        Executa("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, "
                "rota_monitoramento_id, rota_monitoramento_poi) VALUES (1100, 1, 501, 'R-7', 'P1'), "
                "(1200, 1, 501, 'R-7', 'P2')");
        // FormShow is left to each test, so that a test can still change parameters and rows
        // before the window reads them.
        janela = std::make_unique<TF_IntegracaoMonitoramentoViagens>();
        janela->vCodigoEmpresa = 1;
        janela->vSequencialRomaneio = 501;
    }
    void TearDown() override
    {
        // A test may have registered an e-document window that was local to its body and is gone
        // by now, so the registration is cleared before anything else is torn down.
        korva::edoc::RegistraFormularioEDoc(nullptr);
        janela.reset();
        IntegracoesFixture::TearDown();
    }
    // A null status reads as '0', the not-sent state. There is no WHERE, so it is meant for tests
    // with a single load list.
    QString Status() { return Valor("SELECT COALESCE(status_monitoramento, '0') FROM korva_ven.romaneio"); }

    ServidorFalso servidor;
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> janela;
};

}  // namespace

TEST_F(JanelaMonitoramento, AbreNaApiDoLayoutEComOsDadosDoRomaneio)
{
    janela->FormShow();
    EXPECT_EQ(janela->vIdApi, 4);
    EXPECT_EQ(janela->dbRomaneio->text(), "501");
    EXPECT_EQ(janela->dbCodTransportador->text(), "3");  // the employee code on the planner's layout
    EXPECT_EQ(janela->dbTransportador->text(), "JOAO");
    EXPECT_EQ(janela->dbPlaca->text(), "ABC1D23");
}

// Sending makes two requests in a fixed order: the confirmation with all points of the route, then
// the release query for that route. Answers 200 and 202 leave the load list at status 2.
TEST_F(JanelaMonitoramento, EnviaConfirmaELiberaComOsBotoesParados)
{
    // The GUI thread waits on the call: its buttons are read as they stand.
    std::atomic<bool> algumBotaoAtivo{false};
    // Runs while the click is still being handled, which is the only moment the disabled buttons
    // can be observed. The flag is atomic because the GUI thread is not the one writing it.
    servidor.responde = [&](const PedidoRecebido& p) {
        if (janela->btn_Envia->isEnabled() || janela->btnCorrige->isEnabled() || janela->btnCancela->isEnabled())
            algumBotaoAtivo = true;
        return ServidorFalso::Resposta{p.caminho == "/confirmarCarregamento" ? 200 : 202, "{}"};
    };
    janela->FormShow();
    janela->btn_Envia->click();
    const auto recebidos = servidor.Recebidos();
    ASSERT_EQ(recebidos.size(), 2u) << janela->TextoMemo().toStdString();
    EXPECT_EQ(recebidos[0].corpo, R"([{"idRoute":"R-7","pois":["P1","P2"]}])");
    // The :idRoute in the resource's path has been replaced by the orders' route.
    EXPECT_EQ(recebidos[1].caminho, "/consultarliberacaoViagem/R-7");
    EXPECT_EQ(Status(), "2");
    EXPECT_FALSE(algumBotaoAtivo);
    EXPECT_TRUE(janela->btn_Envia->isEnabled());
    // One log row for each request.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.integracao_log"), "2");
}

TEST_F(JanelaMonitoramento, ApiEmHttpForaDaMaquinaNaoRecebeLoginNemToken)
{
    // With the token removed as well, going on would require a login, so the check covers
    // credentials and token alike.
    Executa("UPDATE korva_mat.integracao_api SET url = 'http://roteirizador.exemplo.com.br', token = NULL");
    janela->FormShow();
    for (QPushButton* botao : {janela->btn_Envia, janela->btnCorrige, janela->btnProcessaRetorno})
        botao->click();
    EXPECT_TRUE(servidor.Recebidos().empty());
    // Each of the three buttons writes the same line. Lines are joined by a line break, so the
    // last one of the repeated text is cut off.
    EXPECT_EQ(janela->TextoMemo(),
              QStringLiteral("O endereço da API ROTEIRIZADOR (URL do cadastro de integração API) usa http:// e levaria "
                             "usuário, senha ou token sem criptografia. Informe um endereço https://.\n").repeated(3).chopped(1));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.integracao_log"), "0");
    EXPECT_EQ(Status(), "0");
    EXPECT_TRUE(janela->btn_Envia->isEnabled());
}

// The same button is pressed twice, first answered No and then Yes. Only the second press reaches
// the service, whose REVERTED answer brings the status from 3 back to 0.
TEST_F(JanelaMonitoramento, CancelaPerguntaENaoFazNadaNoNao)
{
    Executa("UPDATE korva_ven.romaneio SET status_monitoramento = '3'");
    servidor.responde = [](const PedidoRecebido&) { return ServidorFalso::Resposta{200, R"({"status":"REVERTED"})"}; };
    janela->FormShow();
    ScriptedDialogs dialogos;
    // The answer has to be queued before the click, since the question is asked and answered
    // inside it.
    dialogos->Answer(platform::ui::mrNo);
    janela->btnCancela->click();
    EXPECT_TRUE(servidor.Recebidos().empty());
    dialogos->Answer(platform::ui::mrYes);
    janela->btnCancela->click();
    // The texts accumulate over both presses, which shows that the refused one did ask.
    EXPECT_EQ(dialogos->Texts(), QStringList({"Atenção! Confirma o cancelamento?!", "Atenção! Confirma o cancelamento?!"}));
    EXPECT_EQ(servidor.Recebidos().size(), 1u);
    EXPECT_EQ(Status(), "0");
}

TEST_F(JanelaMonitoramento, LinhasVaoAoLogDoEDocVisivelEMemoFicaVazio)
{
    EDocVisivel edoc;
    korva::edoc::RegistraFormularioEDoc(&edoc);
    // An order without a route id stops the sending with a warning before any request, which gives
    // one known line to follow to the log.
    Executa("UPDATE korva_ven.pedido SET rota_monitoramento_id = NULL WHERE sequencial_pedido = 1200");
    janela->FormShow();
    janela->btn_EnviaClick();
    // The space at the end belongs to the message, so the comparison needs it.
    EXPECT_EQ(edoc.linhas, QStringList({"ff0000:Atenção, pedido 1200 não possui id de monitoramento informado "}));
    EXPECT_TRUE(janela->TextoMemo().isEmpty());
    EXPECT_TRUE(servidor.Recebidos().empty());
    EXPECT_FALSE(janela->vViagemFaturada());
}

// Layout 'R' has no API for this window, so vIdApi stays 0. Sending then finds no login resource
// and ends with that message, even though API 4 is still registered.
TEST_F(JanelaMonitoramento, LayoutSemProvedorTerminaNoLogin)
{
    Executa("UPDATE korva_ven.parametros SET layout_integracao = 'R'");
    janela->FormShow();
    EXPECT_EQ(janela->vIdApi, 0);
    janela->btn_EnviaClick();
    EXPECT_TRUE(janela->TextoMemo().contains("Atenção, recurso login não parametrizado no Console de Integração"))
        << janela->TextoMemo().toStdString();
    EXPECT_TRUE(servidor.Recebidos().empty());
}

TEST_F(JanelaMonitoramento, MonitoramentoRecusaEstadosSemPedidoNemLog)
{
    // Layout 'T' is the one that checks the status in this way; it takes its API from its own
    // column.
    Executa("UPDATE korva_ven.parametros SET layout_integracao = 'T', id_api_carga_trafegus = 4, codigo_pgr_padrao = 1");
    const std::tuple<const char*, const char*, QString> casos[] = {
        {"1", "Envia", "Atenção Viagem Agendada, utilize a opção resolve!"},
        {"2", "Envia", "Atenção Viagem Enviada!"},
        {"3", "Envia", "Atenção Viagem Cancelada"},
        {"0", "Resolve", "Atenção, viagem não enviada, utilize o botão Envia"},
    };
    for (const auto& [status, botao, linha] : casos) {
        Executa(QString("UPDATE korva_ven.romaneio SET status_monitoramento = '%1'").arg(status));
        // A new window for each case, because its memo must hold exactly the one line of that
        // case.
        TF_IntegracaoMonitoramentoViagens j;
        j.vCodigoEmpresa = 1;
        j.vSequencialRomaneio = 501;
        j.FormShow();
        EXPECT_EQ(j.vIdApi, 4);
        if (QString(botao) == "Envia")
            j.btn_EnviaClick();
        else
            j.btnCorrigeClick();
        EXPECT_EQ(j.TextoMemo(), linha) << status << botao;
    }
    EXPECT_TRUE(servidor.Recebidos().empty());
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.integracao_log"), "0");
}

// The e-document window's road: the registered service creates the window
// unshown, and the outcome is read back through the declared interface.
TEST_F(JanelaMonitoramento, EntradaDoEDocLeResultadoEMemo)
{
    // Layout 'T' with status 1 is refused without a request, so the outcome read back is a known
    // text.
    Executa("UPDATE korva_ven.parametros SET layout_integracao = 'T', id_api_carga_trafegus = 4, codigo_pgr_padrao = 1");
    Executa("UPDATE korva_ven.romaneio SET status_monitoramento = '1'");
    // Held through the interface alone, so the test can use nothing but what the e-document window
    // has at hand: the setters, FormShow, the send handler and the two results.
    std::unique_ptr<korva::integracoes::JanelaMonitoramentoViagens> j =
        korva::integracoes::ServicoMonitoramentoViagensRegistrado().CriaJanela();
    j->SetCodigoEmpresa(1);
    j->SetSequencialRomaneio(501);
    j->FormShow();
    j->btn_EnviaClick();
    EXPECT_FALSE(j->vViagemFaturada());
    EXPECT_EQ(j->memoRetorno(), "Atenção Viagem Agendada, utilize a opção resolve!");
    EXPECT_TRUE(servidor.Recebidos().empty());
}

TEST_F(JanelaMonitoramento, BotoesOcultosExistemComSeusTextos)
{
    const std::pair<QPushButton*, const char*> ocultos[] = {{janela->btnEnviaCarga, "Envia Carga"},
                                                            {janela->btnProcessaRetorno, "Processa Retorno"},
                                                            {janela->btnCancelaRota, "Cancelar Rotas"},
                                                            {janela->btnEnviaPedidos, "Envia Pedidos"},
                                                            {janela->Button1, "Button1"}};
    // Children of a window that is not shown are never visible, so without this the checks below
    // would pass for any button. btn_Envia being visible afterwards confirms that they mean
    // something.
    janela->show();
    for (const auto& [botao, texto] : ocultos) {
        // Fatal, because the next line goes through the pointer.
        ASSERT_NE(botao, nullptr) << texto;
        EXPECT_EQ(botao->text(), QString::fromUtf8(texto));
        EXPECT_FALSE(botao->isVisible()) << texto;
    }
    EXPECT_TRUE(janela->btn_Envia->isVisible());
    // Button1 has no handler: a press sends nothing and writes nothing.
    janela->FormShow();
    janela->Button1->click();
    EXPECT_TRUE(servidor.Recebidos().empty());
    EXPECT_TRUE(janela->TextoMemo().isEmpty());
}

// The planner's routes are fetched first and then the items of each; the route becomes a new load
// list that holds its id, and the listed orders are attached to it.
TEST_F(JanelaMonitoramento, ProcessaRetornoTrazARotaComoRomaneioComOsBotoesParados)
{
    // Stored with a hyphen, while the planner sends XYZ9K88: the vehicle has to be found in spite
    // of the different punctuation.
    Executa("INSERT INTO korva_fro.equipamento (id_equipamento, id_bem, placa, ativo_inativo) VALUES (13, 1, 'XYZ-9K88', 'A')");
    Executa("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao) VALUES (2100, 1, 'A'), (2200, 1, 'A')");
    Executa("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
            "stored_procedure, ponteiro_integracao) VALUES (44, 4, 'obterRotas', '/rotas?', '01/03/2026 06:30:00'), "
            "(45, 4, 'obterItensRota', '/itens/:id_rota', NULL)");
    std::atomic<bool> algumBotaoAtivo{false};
    servidor.responde = [&](const PedidoRecebido& p) {
        for (QPushButton* b : {janela->btn_Envia, janela->btnProcessaRetorno, janela->btnCancelaRota})
            if (b->isEnabled())
                algumBotaoAtivo = true;
        // Tells the two requests apart by how the path starts, since the route query continues
        // with parameters after the question mark.
        if (p.caminho.rfind("/rotas?", 0) == 0)
            return ServidorFalso::Resposta{
                200, R"({"success":true,"data":[{"id":"RT-1","distanciaAjustadaemMetros":800,"veiculo":{"Placa":"XYZ9K88"}}]})"};
        // The two raw strings are joined by the compiler into one JSON text.
        return ServidorFalso::Resposta{200, R"({"success":true,"data":[{"pedido":{"numero":"2100","ordemCarregamento":2}},)"
                                            R"({"pedido":{"numero":"2200","ordemCarregamento":null}}]})"};
    };
    janela->FormShow();
    janela->btnProcessaRetorno->click();
    ASSERT_EQ(servidor.Recebidos().size(), 2u) << janela->TextoMemo().toStdString();
    EXPECT_EQ(servidor.Recebidos()[1].caminho, "/itens/RT-1");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_ven.pedido P JOIN korva_ven.romaneio R "
                    "ON R.sequencial_romaneio = P.sequencial_romaneio WHERE R.id_integracao_ravex = 'RT-1'"),
              "2");
    // Order 2200 came with a null loading order and must still be stored with 2. string_agg skips
    // nulls, so a null left in the table would give "2" instead of "2,2".
    EXPECT_EQ(Valor("SELECT string_agg(ordem_carregamento::text, ',' ORDER BY sequencial_pedido) "
                    "FROM korva_ven.retorno_roteirizador_pedido"),
              "2,2");
    EXPECT_FALSE(algumBotaoAtivo);
    EXPECT_TRUE(janela->btnProcessaRetorno->isEnabled());
    EXPECT_TRUE(janela->TextoMemo().contains("Roteirização id: RT-1 concluída..."));
}

TEST_F(JanelaMonitoramento, CancelarRotasUsaARotaGuardadaNoRomaneio)
{
    // The route id kept on the load list fills :roteiro_integracao_ravex in both paths below: the
    // route is cancelled first, then its orders.
    Executa("UPDATE korva_ven.romaneio SET id_integracao_ravex = 'RT-55'");
    Executa("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
            "stored_procedure) VALUES (46, 4, 'cancelarRota', '/rota/:roteiro_integracao_ravex/cancela'), "
            "(47, 4, 'cancelarPedido', '/pedidos/:roteiro_integracao_ravex/cancela')");
    servidor.responde = [](const PedidoRecebido&) {
        return ServidorFalso::Resposta{200, R"({"success":true,"data":"ok"})"};
    };
    janela->FormShow();
    janela->btnCancelaRota->click();
    const auto recebidos = servidor.Recebidos();
    ASSERT_EQ(recebidos.size(), 2u) << janela->TextoMemo().toStdString();
    EXPECT_EQ(recebidos[0].caminho, "/rota/RT-55/cancela");
    EXPECT_EQ(recebidos[1].caminho, "/pedidos/RT-55/cancela");
    EXPECT_TRUE(janela->TextoMemo().contains("Roteirização Cancelada com sucesso..."));
}

namespace {

// The layout-"X" operations seen from the window: which were called.
class ChamadasGravadas : public ChamadasRavex {
public:
    // Records the operation's name and reports success, so the window carries on to its next step
    // and the list shows the order of the calls.
    bool Chama(const QString& operacao, const QString&, qint64) override
    {
        feitas << operacao;
        return true;
    }
    qint64 IdMonitoramentoViagem() override { return 0; }
    std::vector<EntregaRavex> Entregas() override { return {}; }
    std::vector<NotaFiscalRavex> NotasFiscais() override { return {}; }
    std::vector<ItemNotaRavex> ItensNotaFiscal(qint64) override { return {}; }
    std::vector<qint64> PedidosListados() override { return {}; }
    PedidoRavex Pedido(qint64) override { return {}; }
    std::vector<ItemPedidoRavex> ItensPedido(qint64) override { return {}; }
    void MarcaPedidoIntegrado(qint64) override {}
    // Reports the vehicle and its type as already known to the service, which is why btnEnviaCarga
    // adds no operation in the test below.
    VeiculoRavex Veiculo() override { return {true, QString(), true}; }
    bool TransportadoraLocalizada() override { return false; }
    QStringList feitas;
};

}  // namespace

TEST_F(JanelaMonitoramento, LayoutXChamaAsOperacoesDoServicoDepoisDoLogin)
{
    // The other layout's API column is emptied, so API 4 can only be reached through id_api_ravex.
    Executa("UPDATE korva_ven.parametros SET layout_integracao = 'X', id_api_carga_pathfind = NULL, id_api_ravex = 4");
    auto chamadas = std::make_shared<ChamadasGravadas>();
    // Set before FormShow and the clicks, so that the operations go to the recorder. The test
    // keeps its own shared pointer to read the list afterwards.
    janela->chamadasRavex = chamadas;
    janela->FormShow();
    janela->btn_Envia->click();
    // The trip is looked up by its identifier first and sent after that.
    EXPECT_EQ(chamadas->feitas, QStringList({"localizarViagemFaturadaIdentificador", "enviarViagemFaturada"}))
        << janela->TextoMemo().toStdString();
    janela->btnEnviaCarga->click();
    EXPECT_EQ(chamadas->feitas.size(), 2);  // vehicle and its type already on the service
    ScriptedDialogs dialogos;
    // Cancelling asks for confirmation in this layout too, so the answer must be ready before the
    // click.
    dialogos->Answer(platform::ui::mrYes);
    janela->btnCancela->click();
    EXPECT_EQ(chamadas->feitas.last(), "cancelarViagemFaturada");
    EXPECT_TRUE(servidor.Recebidos().empty());  // the token was still valid
}
