// The layout-"X" billed trip of 200 deliveries x 5 invoices x 20 items sent
// to a fake service on 127.0.0.1: one request per record, ids kept in memory.
#include "src/integrations/trips/OperacoesRavex.h"
#include "tests/integrations/ServidorFalso.h"

#include <benchmark/benchmark.h>

using namespace korva::integracoes::viagens;

namespace {

// Answers the resource lookups from memory and counts the ids instead of storing them, so the
// figure holds the building and sending of requests with no database time.
class BaseMemoria : public BaseRavex {
public:
    explicit BaseMemoria(std::string url) : url_(std::move(url)) {}
    std::optional<RecursoIntegracao> Recurso(const QString& nome) override
    {
        RecursoIntegracao r;
        r.usuario = "u";
        r.senha = "s";
        r.nomeRecurso = nome.toUpper();
        // Each resource gets its own path below the fake service's address, with the name as the
        // caller wrote it; only nomeRecurso is put in upper case.
        r.url = QString::fromStdString(url_) + "/" + nome;
        return r;
    }
    void GravaId(DestinoIdRavex, const QString&, const QString&) override { ++gravados; }
    void GravaLog(const RegistroLogViagem&) override {}
    QDateTime AgoraServidor() override { return QDateTime::currentDateTime(); }
    int gravados = 0;

private:
    std::string url_;
};

void ViagemRavex(benchmark::State& state)
{
    teste_integracoes::ServidorFalso servidor;
    // The same successful reply is given whatever the path, so each record sent comes back with id
    // "1".
    servidor.responde = [](const teste_integracoes::PedidoRecebido&) {
        return teste_integracoes::ServidorFalso::Resposta{200, R"({"success":true,"data":"1"})"};
    };
    SessaoMonitoramento sessao;
    sessao.sequencialRomaneio = 910;
    BaseMemoria base(servidor.Url());
    OperacoesRavex ops(sessao, base);
    // The same 20 items are passed with each of the 1,000 invoices, 20,000 items in the whole
    // trip.
    std::vector<ItemNotaFonteRavex> itens(20);
    for (size_t i = 0; i < itens.size(); ++i) {
        itens[i].idItemNota = qint64(i + 1);
        itens[i].valorUnitario = "10,5";
        itens[i].quantidade = "2";
    }
    for (auto _ : state) {
        ViagemFonteRavex v;
        v.identificador = "910";
        ops.EnviarViagemFaturada(v);
        for (int e = 0; e < 200; ++e) {
            EntregaFonteRavex entrega;
            entrega.sequencialPedido = e + 1;
            ops.EnviarEntrega(v, entrega);
            for (int n = 0; n < 5; ++n) {
                NotaFonteRavex nota;
                // Gives distinct invoice ids from 1 to 1000: delivery e = 1 with n = 2 becomes 8.
                nota.idNotaFiscal = e * 5 + n + 1;
                ops.EnviarNotaFiscal(nota, itens);
            }
        }
    }
    // Counts the GravaId calls. With a single iteration this is the figure for one trip; more
    // iterations would add up here.
    state.counters["ids"] = base.gravados;
}
BENCHMARK(ViagemRavex)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
