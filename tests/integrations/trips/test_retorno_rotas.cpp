// The route planner's routes brought in as load lists against a fake on
// 127.0.0.1 with the real database: one transaction per route, refused orders
// left out, held routes skipped, the pointer moved by whole runs; and the
// cancel of the route a load list holds.
#include "src/integrations/trips/RetornoRotasRoteirizador.h"
#include "tests/integrations/IntegracoesFixture.h"
#include "tests/integrations/ServidorFalso.h"
#include "tests/support/FalhaInjetada.h"

#include "platform/core/Exceptions.h"

#include <QDateTime>
#include <QMap>
#include <QStringList>

using namespace korva::integracoes::viagens;
using namespace teste_integracoes;

namespace {

// Start value of the pointer, in local time. Tests compare against it to tell whether a run moved
// the pointer.
const char* kPonteiro = "01/03/2024 06:30:00";

// Runs RetornoRotasRoteirizador on the real database with a fake planner that serves two good
// routes, R1 and R2. Each test spoils one reply, row or write and then looks at what was kept.
// sessao is declared before retorno because retorno is built from it.
class RetornoRotas : public IntegracoesFixture {
protected:
    RetornoRotas() : retorno(sessao) {}

    void SetUp() override
    {
        IntegracoesFixture::SetUp();
        // Several checks count or join whole tables without a filter, so rows left by another test
        // would change their results.
        Executa("TRUNCATE korva_ven.romaneio, korva_fro.equipamento, korva_ven.retorno_roteirizador_inconsis, "
                "korva_ven.retorno_roteirizador, korva_ven.retorno_roteirizador_pedido");
        Executa(QString("INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) "
                        "VALUES (4, 'ROTEIRIZADOR', '%1', 'usu', 'senha')")
                    .arg(QString::fromStdString(servidor.Url())));
        // The resources belong to API 4, the one set in sessao.idApi. The path of obterRotas ends
        // in a question mark because the time window is added as its query, while the others have
        // a placeholder for the route id.
        Executa(QString("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, "
                        "nome_recurso, stored_procedure, ponteiro_integracao) VALUES "
                        "(40, 4, 'obterRotas', '/rotas?', '%1'), (41, 4, 'obterItensRota', '/itens/:id_rota', NULL), "
                        "(42, 4, 'cancelarRota', '/rota/:roteiro_integracao_ravex', NULL), "
                        "(43, 4, 'cancelarPedido', '/pedidos/:roteiro_integracao_ravex', NULL)")
                    .arg(kPonteiro));
        Executa("INSERT INTO korva_ven.parametros (codigo_empresa, frete_padrao) VALUES (1, '1')");
        // Plates are stored without separators while the replies bring "ABC-1D23" and "XYZ 9K88",
        // so the lookup has to ignore the hyphen and the space. R1 then finds equipment 11 and R2
        // finds 12.
        Executa("INSERT INTO korva_fro.equipamento (id_equipamento, id_bem, placa, ativo_inativo) VALUES "
                "(11, 1, 'ABC1D23', 'A'), (12, 1, 'XYZ9K88', 'A')");
        // Orders 1, 2, 3 and 5 can be taken. Order 4 is cancelled and order 6 belongs to company
        // 2, which gives the refusals their two reasons.
        Executa("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao) VALUES "
                "(1, 1, 'A'), (2, 1, 'A'), (3, 1, 'A'), (4, 1, 'C'), (5, 1, 'A'), (6, 2, 'A')");

        sessao.layout = "P";
        sessao.idApi = 4;
        sessao.codigoEmpresa = 1;
        sessao.accessToken = "tok";
        sessao.exibirLog = [this](const QString& texto, CorLinha cor) {
            linhas << QString(cor == CorLinha::Vermelho ? "R:" : cor == CorLinha::Verde ? "G:" : "") + texto;
        };
        // One distance is a number and the other a string, and both forms must be read: 800 metres
        // and 12500 metres.
        rotas = R"({"success":true,"data":[
            {"id":"R1","distanciaAjustadaemMetros":800,"veiculo":{"Placa":"ABC-1D23"}},
            {"id":"R2","distanciaAjustadaemMetros":"12500","veiculo":{"Placa":"XYZ 9K88"}}]})";
        // Here success is the string "true", which counts like the boolean. Orders 1 and 3 have a
        // null loading order.
        itens["R1"] = R"({"success":"true","data":[
            {"id":"I1","pedido":{"numero":"1","ordemCarregamento":null}},
            {"pedido":{"numero":"2","ordemCarregamento":3}},
            {"pedido":{"numero":"3","ordemCarregamento":null}}]})";
        itens["R2"] = R"({"success":true,"data":[{"pedido":{"numero":"5","ordemCarregamento":1}}]})";
        // Replies are chosen by path prefix when the request arrives, so a test may still change
        // rotas, itens or the two fixed replies after SetUp. "/rotas?" and "/rota/" cannot be
        // confused, since they differ at the sixth character.
        servidor.responde = [this](const PedidoRecebido& p) {
            if (p.caminho.rfind("/rotas?", 0) == 0)
                return rotasResposta.first ? rotasResposta : ServidorFalso::Resposta{200, rotas};
            if (p.caminho.rfind("/itens/", 0) == 0)
                return ServidorFalso::Resposta{200, itens[QString::fromStdString(p.caminho.substr(7))]};
            if (p.caminho.rfind("/rota/", 0) == 0)
                return ServidorFalso::Resposta{200, R"({"success":true,"data":"rota cancelada"})"};
            if (p.caminho.rfind("/pedidos/", 0) == 0)
                return pedidosResposta;
            return ServidorFalso::Resposta{404, ""};
        };
    }

    // The run ended with a silent abort.
    void RodaAbortando()
    {
        EXPECT_THROW(retorno.obterRotas("obterRotas"), platform::EAbort);
    }
    QString Ponteiro() { return Valor("SELECT ponteiro_integracao FROM korva_mat.integracao_recurso WHERE id_integracao_recurso = 40"); }
    // With no load list the aggregate is null, which the tests read as an empty string.
    QString Rotas() { return Valor("SELECT string_agg(id_integracao_ravex, ',' ORDER BY id_integracao_ravex) FROM korva_ven.romaneio"); }
    QString Logs()
    {
        // Sorted by the row's id, so the identifiers appear in the order they were written.
        return Valor("SELECT string_agg(identificador, '|' ORDER BY id_integracao_log) FROM korva_mat.integracao_log");
    }
    QStringList Caminhos()
    {
        QStringList c;
        for (const PedidoRecebido& p : servidor.Recebidos())
            c << QString::fromStdString(p.metodo + " " + p.caminho);
        return c;
    }

    ServidorFalso servidor;
    SessaoMonitoramento sessao;
    RetornoRotasRoteirizador retorno;
    QStringList linhas;
    std::string rotas;
    QMap<QString, std::string> itens;
    ServidorFalso::Resposta rotasResposta{0, ""};
    ServidorFalso::Resposta pedidosResposta{200, R"({"success":true,"data":"pedidos cancelados"})"};
};

}  // namespace

TEST_F(RetornoRotas, RunCompletoCriaUmRomaneioPorRotaEMoveOPonteiro)
{
    EXPECT_TRUE(retorno.obterRotas("obterRotas"));

    // The pointer is local time and goes out in UTC, so the expected text is computed with the
    // machine's zone. Three hours behind UTC, 06:30 becomes 09:30:00.000Z.
    const QString inicio = QDateTime(QDate(2024, 3, 1), QTime(6, 30)).toUTC().toString("yyyy-MM-ddThh:mm:ss.zzz") + "Z";
    const QStringList caminhos = Caminhos();
    ASSERT_EQ(caminhos.size(), 3);
    // The colons of the time are escaped as %3A in the query. The end of the window is checked by
    // name alone.
    EXPECT_TRUE(caminhos[0].startsWith("GET /rotas?pDataInicial=" + QString(inicio).replace(":", "%3A") + "&pDataFinal="))
        << caminhos[0].toStdString();
    EXPECT_EQ(caminhos[1], "GET /itens/R1");
    EXPECT_EQ(caminhos[2], "GET /itens/R2");

    EXPECT_EQ(Rotas(), "R1,R2");
    // The 800 metres arrive as 0.8 kilometres. The cast to float8 drops the column's trailing
    // zeros, which would otherwise spoil the comparison.
    EXPECT_EQ(Valor("SELECT concat_ws('|', km_final::float8, km_inicial, codigo_veiculo, tipo_transporte, liberado, "
                    "codigo_modalidade_frete, frete, local_expedicao, codigo_empresa, usuario_visto IS NOT NULL, "
                    "data IS NOT NULL, id_retorno_roteirizador IS NOT NULL) FROM korva_ven.romaneio "
                    "WHERE id_integracao_ravex = 'R1'"),
              "0.8|0.000|11|PR|1|1|E|L|1|t|t|t");
    EXPECT_EQ(Valor("SELECT km_final::float8 || '|' || codigo_veiculo FROM korva_ven.romaneio WHERE id_integracao_ravex = 'R2'"),
              "12.5|12");
    // A null loading order keeps the previous one (0 for the first).
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_pedido || ':' || ordem_carregamento || ':' || placa, ',' "
                    "ORDER BY sequencial_pedido) FROM korva_ven.retorno_roteirizador_pedido"),
              "1:0:ABC-1D23,2:3:ABC-1D23,3:3:ABC-1D23,5:1:XYZ 9K88");
    // Taking an order means three things together: the link to an existing load list, the user and
    // the date. An order that lacked one would fall out of this list.
    EXPECT_EQ(Valor("SELECT string_agg(p.sequencial_pedido::text, ',' ORDER BY p.sequencial_pedido) FROM korva_ven.pedido p "
                    "JOIN korva_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio "
                    "WHERE p.usuario_inclusao_romaneio IS NOT NULL AND p.data_inclusao_romaneio IS NOT NULL"),
              "1,2,3,5");
    EXPECT_EQ(Valor("SELECT string_agg(nome_arquivo || situacao, ',') FROM korva_ven.retorno_roteirizador"),
              "Retorno Integração RAVEXF,Retorno Integração RAVEXF");
    // The last row closes the run, and its identifier names the last route handled.
    EXPECT_TRUE(Logs().endsWith("Roteirização id: R2 concluída... INCLUSÃO")) << Logs().toStdString();
    EXPECT_NE(Ponteiro(), kPonteiro);
    EXPECT_TRUE(linhas.contains("G:Roteirização id: R1 concluída..."));
    EXPECT_EQ(retorno.IdRota(), "R2");
}

TEST_F(RetornoRotas, PedidoRecusadoFicaForaSemDesfazerARotaEParaORun)
{
    // R1 now has one order that can be taken, one cancelled and one of another company.
    itens["R1"] = R"({"success":true,"data":[{"pedido":{"numero":"1","ordemCarregamento":1}},
        {"pedido":{"numero":"4","ordemCarregamento":2}},{"pedido":{"numero":"6","ordemCarregamento":3}}]})";

    EXPECT_TRUE(retorno.obterRotas("obterRotas"));

    EXPECT_TRUE(linhas.contains("R:Pedido cancelado"));
    EXPECT_TRUE(linhas.contains("R:Pedido não é da empresa corrente"));
    EXPECT_EQ(Rotas(), "R1");
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_pedido::text, ',') FROM korva_ven.retorno_roteirizador_pedido"), "1");
    // The accepted order is committed although its two neighbours were refused.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_ven.pedido WHERE sequencial_romaneio IS NOT NULL"), "1");
    // After a route with refusals the run ends before asking for the next one. No closing row is
    // written and the pointer stays, so the same window is read again.
    EXPECT_FALSE(Caminhos().contains("GET /itens/R2"));
    EXPECT_FALSE(Logs().contains("concluída")) << Logs().toStdString();
    EXPECT_EQ(Ponteiro(), kPonteiro);

    // The rerun skips the route the load list holds and goes on.
    linhas.clear();
    EXPECT_TRUE(retorno.obterRotas("obterRotas"));
    // The rerun reads both routes again. R1 is already held and is reported once as imported, R2
    // is brought in, and as nothing is refused this time the pointer moves. The refused orders of
    // R1 no longer hold it back.
    EXPECT_EQ(Rotas(), "R1,R2");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_ven.retorno_roteirizador"), "2");
    EXPECT_EQ(linhas.filter("já importada").size(), 1);
    EXPECT_NE(Ponteiro(), kPonteiro);
}

TEST_F(RetornoRotas, RotaSemPedidoAceitoNaoDeixaRomaneio)
{
    // The single order is cancelled, so nothing is left to load. The load list and its return
    // record must go too, or an empty list would hold the route and later runs would skip it.
    itens["R1"] = R"({"success":true,"data":[{"pedido":{"numero":"4","ordemCarregamento":1}}]})";
    EXPECT_TRUE(retorno.obterRotas("obterRotas"));
    EXPECT_EQ(Rotas(), "");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_ven.retorno_roteirizador"), "0");
    EXPECT_EQ(Ponteiro(), kPonteiro);
}

TEST_F(RetornoRotas, SemRotasGravaOResumoEMoveOPonteiro)
{
    // An empty list with success is a complete run, not a failure, so the pointer moves. No route
    // was handled, and the empty id leaves two spaces in the logged text.
    rotas = R"({"success":true,"data":[]})";
    EXPECT_TRUE(retorno.obterRotas("obterRotas"));
    EXPECT_TRUE(linhas.contains("Nenhuma Roteirização Disponível..."));
    EXPECT_EQ(Logs(), "Roteirização id:  concluída... INCLUSÃO");
    EXPECT_NE(Ponteiro(), kPonteiro);
}

TEST_F(RetornoRotas, FalhaAoGravarASegundaRotaGuardaAPrimeira)
{
    // The write of the load list for R2 fails in the database, after R1 has been committed in its
    // own transaction.
    korva::test::FalhaInjetada falha(Data_Base(), "korva_ven.romaneio", "NEW.id_integracao_ravex = 'R2'");
    RodaAbortando();
    EXPECT_EQ(Rotas(), "R1");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_ven.retorno_roteirizador"), "1");
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_pedido::text, ',' ORDER BY 1) FROM korva_ven.retorno_roteirizador_pedido"),
              "1,2,3");
    // Order 5 must stay free, otherwise a later run would refuse it as already on a load list.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_ven.pedido WHERE sequencial_pedido = 5 AND sequencial_romaneio IS NOT NULL"),
              "0");
    EXPECT_TRUE(linhas.contains("R:Atenção! Falha na Atualização de Rotas"));
    EXPECT_EQ(sessao.identificador, "Atualização de Rotas Pendente");
    EXPECT_EQ(sessao.jsonEnvio, "{}");
    // The pointer has to stay although R1 was saved: R2 is still missing, and the next run finds
    // it by reading the same window.
    EXPECT_EQ(Ponteiro(), kPonteiro);
}

TEST_F(RetornoRotas, PlacaSemVeiculoGuardaAInconsistenciaEAsRotasAnteriores)
{
    // The plate of R2 now matches no equipment.
    Executa("DELETE FROM korva_fro.equipamento WHERE id_equipamento = 12");
    RodaAbortando();
    EXPECT_EQ(Rotas(), "R1");
    // This row has to outlive the abort, since it records the plate to be registered.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_ven.retorno_roteirizador_inconsis"), "1");
    // The vehicle is looked up before the items are asked for, so the planner gets no request for
    // R2.
    EXPECT_FALSE(Caminhos().contains("GET /itens/R2"));
    EXPECT_EQ(Ponteiro(), kPonteiro);
}

TEST_F(RetornoRotas, RespostasRecusadasNaoGravamNada)
{
    struct Caso {
        const char* nome;
        // A status of 0 keeps the good route list, so that the fault lies in the items of R1.
        ServidorFalso::Resposta rotas;
        std::string itensR1;
        int status;
        const char* linha;
    };
    // Used where the route list is at fault, so that the items cannot be the reason for the abort.
    const std::string itensBons = R"({"success":true,"data":[{"pedido":{"numero":"1","ordemCarregamento":1}}]})";
    const Caso casos[] = {
        {"success falso", {200, R"({"success":false,"data":[]})"}, itensBons, 200, "R:Atenção! Falha na Atualização de Rotas"},
        {"erro do servidor", {500, "{}"}, itensBons, 0, "R:Atenção! Falha na Atualização de Rotas"},
        {"sem data", {200, R"({"success":true})"}, itensBons, 200, "R:Atenção! Falha na Atualização de Rotas"},
        {"não JSON", {200, "<html>"}, itensBons, 200, "R:Atenção! Falha na Atualização de Rotas"},
        {"rota sem veiculo", {200, R"({"success":true,"data":[{"id":"R1","distanciaAjustadaemMetros":1}]})"}, itensBons,
         200, "R:Atenção! Falha na Atualização de Rotas"},
        {"distância ilegível",
         {200, R"({"success":true,"data":[{"id":"R1","distanciaAjustadaemMetros":"x","veiculo":{"Placa":"ABC1D23"}}]})"},
         itensBons, 200, "R:Atenção! Falha na Atualização de Rotas"},
        {"item sem ordemCarregamento", {0, ""}, R"({"success":true,"data":[{"pedido":{"numero":"1"}}]})", 200,
         "R:Atenção! Falha na Atualização de Ítens Rotas - {\"success\":true,\"data\":[{\"pedido\":{\"numero\":\"1\"}}]}, "
         "verifique no console de integração"},
        {"itens recusados", {0, ""}, R"({"success":false})", 200,
         "R:Atenção! Falha na Atualização de Ítens Rotas - {\"success\":false}, verifique no console de integração"},
    };
    // All cases share one database and one session. This works because each must leave nothing
    // behind: if one saved R1, the following ones would skip the route instead of failing on it.
    for (const Caso& c : casos) {
        linhas.clear();
        rotasResposta = c.rotas;
        itens["R1"] = c.itensR1;
        RodaAbortando();
        // A faulty route list gives a fixed text, whereas faulty items are shown with the reply's
        // own body.
        EXPECT_TRUE(linhas.contains(c.linha)) << c.nome << ": " << linhas.join(" / ").toStdString();
        EXPECT_EQ(sessao.statusCode, c.status) << c.nome;
        EXPECT_EQ(sessao.identificador, "Atualização de Rotas Pendente") << c.nome;
        EXPECT_EQ(Rotas(), "") << c.nome;
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_ven.retorno_roteirizador"), "0") << c.nome;
        EXPECT_EQ(Logs(), "") << c.nome;
        EXPECT_EQ(Ponteiro(), kPonteiro) << c.nome;
    }
}

TEST_F(RetornoRotas, RecursoNaoCadastradoAbortaSemChamar)
{
    // Without the row for obterRotas there is no address to call, so the run aborts with 999
    // before any request.
    Executa("DELETE FROM korva_mat.integracao_recurso WHERE id_integracao_recurso = 40");
    RodaAbortando();
    EXPECT_TRUE(linhas.contains("R:Atenção, recurso login não parametrizado no Console de Integração"));
    EXPECT_EQ(sessao.identificador, "Autenticação Pendente");
    EXPECT_EQ(sessao.statusCode, 999);
    EXPECT_TRUE(servidor.Recebidos().empty());
}

TEST_F(RetornoRotas, CancelaARotaGuardadaNoRomaneio)
{
    // The route id has a space to show that it is escaped in the path, as R%2077.
    Executa("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, id_integracao_ravex) VALUES (501, 1, 'R 77')");
    sessao.sequencialRomaneio = 501;
    EXPECT_TRUE(retorno.cancelarRota("cancelarRota"));
    // The route is cancelled first and its orders after it.
    EXPECT_EQ(Caminhos(), QStringList({"PUT /rota/R%2077", "PUT /pedidos/R%2077"}));
    EXPECT_TRUE(linhas.contains("G:Roteirização Cancelada com sucesso..."));
    // The log rows stand the other way round from the requests: orders first, then the route.
    EXPECT_EQ(Logs().toStdString(), "pedidos cancelados INCLUSÃO|rota cancelada INCLUSÃO");
}

TEST_F(RetornoRotas, CancelamentoRecusadoAbortaSoComOsPassosFeitos)
{
    Executa("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, id_integracao_ravex) VALUES "
            "(501, 1, 'R77'), (502, 1, NULL)");
    sessao.sequencialRomaneio = 501;
    // The route's own cancel still succeeds; the reply about its orders is the one refused.
    pedidosResposta = {200, R"({"success":false})"};
    EXPECT_THROW(retorno.cancelarRota("cancelarRota"), platform::EAbort);
    EXPECT_TRUE(linhas.contains(
        "R:Atenção! Falha no Cancelamento da Roteirização - {\"success\":false}, verifique no console de integração"));
    EXPECT_EQ(sessao.identificador, "Cancelamento da Roteirização Pendente");
    // Even the accepted first step leaves no log row, because the rows are written after both
    // replies have been accepted.
    EXPECT_EQ(Logs(), "");

    // A load list from no route asks nothing of the planner.
    const size_t antes = servidor.Recebidos().size();
    sessao.sequencialRomaneio = 502;
    // Load list 502 has no route id, so the call aborts before any request and the count of
    // received ones stays the same.
    EXPECT_THROW(retorno.cancelarRota("cancelarRota"), platform::EAbort);
    EXPECT_EQ(servidor.Recebidos().size(), antes);
}

// The orders of a route are checked, written and logged together: the log
// rows keep the orders' order, and an order twice in the route is, the
// second time, already on the new load list.
TEST_F(RetornoRotas, PedidoRepetidoNaRotaERecusadoNaSegundaVez)
{
    // Order 1 comes first and third, the cancelled order 4 between them, and order 2 last, after
    // both refusals.
    itens["R1"] = R"({"success":true,"data":[{"pedido":{"numero":"1","ordemCarregamento":1}},
        {"pedido":{"numero":"4","ordemCarregamento":2}},{"pedido":{"numero":"1","ordemCarregamento":3}},
        {"pedido":{"numero":"2","ordemCarregamento":4}}]})";

    EXPECT_TRUE(retorno.obterRotas("obterRotas"));

    EXPECT_EQ(linhas.filter("R:").join("|"), "R:Pedido cancelado|R:Pedido já está vinculado a um romaneio");
    // The loading order is the planner's, so refused orders leave a gap: 1 and 4, not 1 and 2.
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_pedido || ':' || ordem_carregamento, ',' ORDER BY "
                    "id_retorno_roteirizador_pedido) FROM korva_ven.retorno_roteirizador_pedido"),
              "1:1,2:4");
    // One row per order in the reply's sequence 1, 4, 1, 2: done, pending, pending, done. There is
    // no closing row, because the refusals stopped the run.
    EXPECT_EQ(Logs().toStdString(), "Atualização de Ítens Rotas Concluído INCLUSÃO|Atualização de Ítens Rotas Pendente INCLUSÃO|"
                      "Atualização de Ítens Rotas Pendente INCLUSÃO|Atualização de Ítens Rotas Concluído INCLUSÃO");
}

TEST_F(RetornoRotas, FalhaAoGravarOsPedidosDaSegundaRotaNaoDeixaNadaDela)
{
    // Order 5 is the single order of R2, so its load list goes through before this write fails and
    // has to be undone with it.
    korva::test::FalhaInjetada falha(Data_Base(), "korva_ven.retorno_roteirizador_pedido", "NEW.sequencial_pedido = 5");
    RodaAbortando();
    EXPECT_EQ(Rotas(), "R1");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_ven.retorno_roteirizador"), "1");
    // The three linked orders are 1, 2 and 3, all from R1.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_ven.pedido WHERE sequencial_romaneio IS NOT NULL"), "3");
    // One log row for each order of R1. The closing row is missing, as it comes at the end of a
    // complete run.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.integracao_log"), "3");
    EXPECT_EQ(Ponteiro(), kPonteiro);
}

TEST_F(RetornoRotas, FalhaAoGravarOLogDosPedidosDaSegundaRotaNaoDeixaNadaDela)
{
    // The first route's items reply carries an id ("I1"), the second's none.
    korva::test::FalhaInjetada falha(Data_Base(), "korva_mat.integracao_log", "COALESCE(NEW.chave, '') = ''");
    // The log rows share the route's transaction, so failing to write them undoes the load list
    // and the order's link too.
    RodaAbortando();
    EXPECT_EQ(Rotas(), "R1");
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_pedido::text, ',' ORDER BY 1) FROM korva_ven.retorno_roteirizador_pedido"),
              "1,2,3");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_ven.pedido WHERE sequencial_pedido = 5 AND sequencial_romaneio IS NOT NULL"),
              "0");
    // These are the three rows of R1, committed with it before the failure.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.integracao_log"), "3");
}
