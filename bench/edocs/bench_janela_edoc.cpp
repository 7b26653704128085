// The NF-e page of the e-document window as "e&Doc" opens it: the window
// created, the invoice, the settings and the user's preference read, and its
// requests to the manager (certificate expiry, the manager's mode) answered
// by a manager on 127.0.0.1; shown and closed at once. The counter
// "pedidos" is the number of requests one opening makes.
// Runs against KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST,
// KORVA_PGPORT and KORVA_PGUSER, in a scratch database copied from the test
// template (KORVA_TEMPLATE_DB, else the newest one ./tarquel.sh test built).
#include "bench/edocs/BancadaEDoc.h"
#include "bench/support/SessaoBiblioteca.h"
#include "src/edocs/U_eDoc.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using korva::bench::edocs::Dialogos;
using korva::bench::edocs::Manager;

void Sessao()
{
    auto& m = Manager();
    korva::bench::edocs::RespondeModoNFe(m);
    const std::string dados = korva::bench::edocs::EmpresaNoManager(
                                  m, ", edoc_motivos_contingencia, impressoras_edoc, ativa_controle_epec, "
                                     "controle_epec_intervalo",
                                  ", 'A;B', 'A;B', 1, 5") + R"SQL(
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, permite_contigencia_fsda) VALUES (1, 1, 1);
INSERT INTO korva_rh.funcionario (username, codigo_funcionario, id_entidade) VALUES ('POSTGRES', 1, 10);
INSERT INTO korva.usuario_preferencias VALUES (1, 1, 'B', 10);
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
                                   numero_documento, serie, data_emissao, chave_acesso, origem, valor_total)
SELECT g, 0, 'A', 1, 1, '1', g, '1', DATE '2024-05-10',
       '352405998887770001665500100' || lpad(g::text, 8, '0') || '100000000', 'A', 100 + g
  FROM generate_series(1, 20000) g;
ANALYZE;
)SQL";
    korva::bench::SessaoBiblioteca("bench_edoc", dados);
}

void BM_AbrePaginaNFe(benchmark::State& state)
{
    Sessao();
    int id = 1;
    for (auto _ : state) {
        Manager().LimpaPedidos();
        Dialogos().AnswerModal([](platform::ui::Form&) { return platform::ui::mrCancel; });
        TF_eDoc* janela = platform::ui::CreateForm<TF_eDoc>(nullptr);
        benchmark::DoNotOptimize(janela->gerenciarNFe(id = id % 20000 + 1));
        delete janela;
    }
    state.counters["pedidos"] = double(Manager().Pedidos().size());
}
BENCHMARK(BM_AbrePaginaNFe)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, &Dialogos());
}
