// The route planner's return of 50 routes of 40 orders each from a fake on
// 127.0.0.1: 50 load lists and 2,000 bound orders in one run.
#include "bench/support/SessaoBiblioteca.h"
#include "src/integrations/trips/RetornoRotasRoteirizador.h"
#include "tests/integrations/ServidorFalso.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace korva::integracoes::viagens;

// The seed SQL below repeats these sizes as literals, 50 vehicles and 2,000 orders (50 x 40), so a
// change here must be made there too.
constexpr int kRotas = 50;
constexpr int kPedidos = 40;

// PQexec accepts several statements separated by semicolons, which lets the callers pass a whole
// reset in one string. The result belongs to the caller and has to be freed with PQclear.
void Executa(PGconn* conexao, const std::string& sql)
{
    PGresult* r = PQexec(conexao, sql.c_str());
    PQclear(r);
}

void BM_Retorno50Rotas40Pedidos(benchmark::State& state)
{
    PGconn* conexao = korva::bench::SessaoBiblioteca(
        "bench_retorno_rotas",
        "INSERT INTO korva_ven.parametros (codigo_empresa, frete_padrao) VALUES (1, '1');"
        "INSERT INTO korva_fro.equipamento (id_equipamento, id_bem, placa, ativo_inativo) "
        "  SELECT g, 1, 'PLC' || g, 'A' FROM generate_series(1, 50) g;"
        "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao) "
        "  SELECT g, 1, 'A' FROM generate_series(1, 2000) g;");

    // Route r names plate PLCr, the same text the seed gives vehicle r, so each route can be
    // matched to a vehicle of its own.
    std::string rotas = R"({"success":true,"data":[)";
    for (int r = 1; r <= kRotas; ++r)
        rotas += (r > 1 ? "," : "") + std::string(R"({"id":"R)") + std::to_string(r)
                 + R"(","distanciaAjustadaemMetros":12345,"veiculo":{"Placa":"PLC)" + std::to_string(r) + R"("}})";
    rotas += "]}";
    teste_integracoes::ServidorFalso servidor;
    // The handler holds rotas by reference. The string is declared before the server, so it is
    // destroyed after it.
    servidor.responde = [&rotas](const teste_integracoes::PedidoRecebido& p) {
        if (p.caminho.rfind("/rotas?", 0) == 0)
            return teste_integracoes::ServidorFalso::Resposta{200, rotas};
        // A path that does not start with "/rotas?" is read as an items request: "/itens/R7" loses
        // its first 8 characters and gives route 7.
        const int rota = std::stoi(p.caminho.substr(std::string("/itens/R").size()));
        std::string itens = R"({"success":true,"data":[)";
        // Order numbers run on from route to route without overlap: route 1 lists 1 to 40, route 2
        // lists 41 to 80 and route 50 ends at 2000, the last seeded order.
        for (int i = 1; i <= kPedidos; ++i)
            itens += (i > 1 ? "," : "") + std::string(R"({"pedido":{"numero":")")
                     + std::to_string((rota - 1) * kPedidos + i) + R"(","ordemCarregamento":)" + std::to_string(i) + "}}";
        return teste_integracoes::ServidorFalso::Resposta{200, itens + "]}"};
    };
    // Written only now because the url column needs the running server's address. The two paths
    // must agree with the handler above, and API id 4 with sessao.idApi below.
    Executa(conexao, "DELETE FROM korva_mat.integracao_recurso; DELETE FROM korva_mat.integracao_api;"
                     "INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES (4, 'R', '"
                         + servidor.Url() + "', 'u', 's');"
                     "INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
                     "stored_procedure) VALUES (40, 4, 'obterRotas', '/rotas?'), (41, 4, 'obterItensRota', '/itens/:id_rota')");

    SessaoMonitoramento sessao;
    sessao.layout = "P";
    sessao.idApi = 4;
    sessao.codigoEmpresa = 1;
    for (auto _ : state) {
        // The reset is kept out of the measured time.
        state.PauseTiming();
        // Puts the database back to its state before a run: no load lists, return records or logs,
        // the orders unbound, and the pointer at the same moment. Otherwise later iterations would
        // meet the orders already bound by the first and measure different work.
        Executa(conexao, "TRUNCATE korva_ven.romaneio, korva_ven.retorno_roteirizador, "
                         "korva_ven.retorno_roteirizador_pedido, korva_mat.integracao_log;"
                         "UPDATE korva_ven.pedido SET sequencial_romaneio = NULL;"
                         "UPDATE korva_mat.integracao_recurso SET ponteiro_integracao = '01/03/2024 06:30:00'");
        state.ResumeTiming();
        // A new object for each run, so nothing it holds in memory carries over to the next.
        RetornoRotasRoteirizador retorno(sessao);
        if (!retorno.obterRotas(QStringLiteral("obterRotas")))
            state.SkipWithError("the run did not end");
    }
}

BENCHMARK(BM_Retorno50Rotas40Pedidos)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return korva::bench::RodaBenchmarksBiblioteca(argc, argv); }
