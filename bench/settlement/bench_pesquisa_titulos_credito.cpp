// The title lookup of a credit identification over 100,000 titles of 2,000
// clients (roots shared by tens, every tenth title assigned by another
// client), filtered by one client's root and assignor network. Runs against
// KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST, KORVA_PGPORT and
// KORVA_PGUSER, in a scratch database cloned from KORVA_TEMPLATE_DB.
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/settlement/SQLIdentificacaoTitulo.h"

#include <benchmark/benchmark.h>

namespace {

const char kDados[] = R"SQL(
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc_matriz)
    SELECT g, 'Cliente ' || g, lpad((g % 200)::text, 8, '0') FROM generate_series(1, 2000) g;
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_cliente, codigo_cedente,
                                      codigo_empresa, valor, data_emissao, data_vencimento, situacao_aprovacao,
                                      data_baixa)
    SELECT g, 'T' || g, 1 + g % 2000, CASE WHEN g % 10 = 0 THEN 1 + (g / 10) % 2000 END, 1, 100 + g % 900,
           DATE '2026-01-01' + g % 300, DATE '2026-02-01' + g % 300, CASE WHEN g % 50 = 0 THEN 'P' END,
           CASE WHEN g % 3 = 0 THEN DATE '2026-03-01' END
      FROM generate_series(1, 100000) g;
ANALYZE;
)SQL";

void BM_PesquisaTitulosDaRede(benchmark::State& state)
{
    korva::bench::SessaoBiblioteca("bench_pesquisa_titulos_credito", kDados);
    std::size_t linhas = 0;
    for (auto _ : state) {
        platform::db::Query q;
        q.SetDatabase(&korva::BancoCompartilhado());
        q.SQL().SetText(korva::liquidacao::credito::sql::TextoPesquisaTitulosCredito());
        q.ParamByName(QStringLiteral("cliente"))->SetValue(qint64(77));
        q.ParamByName(QStringLiteral("WordSearch"))->SetValue(QStringLiteral("%"));
        q.Open();
        linhas = static_cast<std::size_t>(q.RecordCount());
        benchmark::DoNotOptimize(linhas);
    }
    state.counters["linhas"] = static_cast<double>(linhas);
}

BENCHMARK(BM_PesquisaTitulosDaRede)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return korva::bench::RodaBenchmarksBiblioteca(argc, argv, nullptr, nullptr); }
