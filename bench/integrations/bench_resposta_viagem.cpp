// A 1 MB reply of the trip-monitoring service read by a layout-T call: the
// request to a fake service on 127.0.0.1, the reply's size and nesting
// bounds, and the lookup of the member the call wants, found after every
// other member was walked.
#include "src/integrations/trips/OperacoesTrafegus.h"
#include "src/integrations/trips/RegrasMonitoramentoViagens.h"
#include "src/foundation/core/JsonResposta.h"
#include "tests/integrations/ServidorFalso.h"

#include <benchmark/benchmark.h>

using namespace korva::integracoes::viagens;

namespace {

// About 1 MB: 8,000 vehicles as members of one object, the code last.
std::string RespostaDeUmMega()
{
    std::string texto = R"({"veiculos":{)";
    for (int i = 0; i < 8000; ++i) {
        if (i)
            texto += ',';
        texto += "\"v" + std::to_string(i) + R"(":{"placa":"ABC)" + std::to_string(1000 + i % 9000)
                 + R"(","tipo":"TRUCK","eixos":[{"n":3},{"carga":12.5}],"dono":{"nome":"Transportes Exemplo Ltda","doc":null}})";
    }
    texto += R"(},"codigo":"77"})";
    return texto;
}

class Base : public BaseTrafegus {
public:
    explicit Base(std::string url) : url_(std::move(url)) {}
    std::optional<RecursoIntegracao> Recurso(const QString& nome) override
    {
        RecursoIntegracao r;
        r.usuario = "u";
        r.senha = "s";
        r.nomeRecurso = nome.toUpper();
        r.url = QString::fromStdString(url_) + "/" + nome + "/";
        return r;
    }
    void GravaCodigoMotorista(const QString&, const QString&) override {}
    void GravaStatusRomaneio(int) override {}
    void GravaCodigoVeiculo(const QString&, const QString& codigo) override { gravado = codigo; }
    void GravaViagemInserida(const QString&) override {}
    void GravaLog(const RegistroLogViagem&) override {}
    QString gravado;

private:
    std::string url_;
};

void LeituraDaResposta(benchmark::State& state)
{
    const QString resposta = QString::fromStdString(RespostaDeUmMega());
    for (auto _ : state) {
        korva::json::ConfereProfundidade(resposta.toStdString());
        benchmark::DoNotOptimize(getCamposJsonString(resposta, QStringLiteral("codigo")));
    }
    state.counters["bytes"] = double(resposta.size());
}
BENCHMARK(LeituraDaResposta)->Unit(benchmark::kMillisecond);

// One object of 100,000 names (1 MB): the library's ordered parser compares
// each new name with every earlier one (about 11 s here).
void ObjetoDeCemMilNomes(benchmark::State& state)
{
    std::string texto = "{";
    for (int i = 0; i < 100000; ++i)
        texto += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    texto += "}";
    for (auto _ : state)
        benchmark::DoNotOptimize(korva::json::Analisa<nlohmann::ordered_json>(texto));
    state.counters["bytes"] = double(texto.size());
}
BENCHMARK(ObjetoDeCemMilNomes)->Unit(benchmark::kMillisecond);

void BuscaDeVeiculoComRespostaDeUmMega(benchmark::State& state)
{
    teste_integracoes::ServidorFalso servidor;
    const std::string resposta = RespostaDeUmMega();
    servidor.responde = [&](const teste_integracoes::PedidoRecebido&) {
        return teste_integracoes::ServidorFalso::Resposta{200, resposta};
    };
    SessaoMonitoramento sessao;
    Base base(servidor.Url());
    OperacoesTrafegus operacoes(sessao, base, "123");
    RomaneioTrafegus romaneio;
    romaneio.placa = "ABC1234";
    for (auto _ : state)
        benchmark::DoNotOptimize(operacoes.BuscarVeiculo(romaneio));
    if (base.gravado != "77")
        state.SkipWithError("the code was not found");
    state.counters["bytes"] = double(resposta.size());
}
BENCHMARK(BuscaDeVeiculoComRespostaDeUmMega)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
