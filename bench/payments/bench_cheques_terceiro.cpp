// Paying with received cheques: a cheque found by its number, bank, agency
// and account among 100,000 open cheques, the search the cheque dialog runs
// when the cheque number is left (the miss also asks whether it was chosen).
#include "bench/support/SessaoBiblioteca.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/payments/SQLChequesTerceiro.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korva::pagamento::cheques_terceiro;

const char kDados[] = R"SQL(
INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, codigo_empresa, codigo_empresa_local, codigo_cliente, codigo_banco,
                                  codigo_agencia, conta, numero_cheque, valor, data_vencimento, codigo_barra)
SELECT 1000 + g, 1, 1, 600 + g % 500, 1 + g % 7, lpad((g % 900)::text, 4, '0'), lpad(g::text, 6, '0'),
       lpad(g::text, 6, '0'), 10 + g % 1000, DATE '2024-06-01' + (g % 365), lpad(g::text, 30, '0')
  FROM generate_series(1, 100000) g;
ANALYZE korva_fin.cheque_pre;
)SQL";

bool Procura(int g, bool escolhido)
{
    const QString numero = QStringLiteral("%1").arg(g, 6, 10, QLatin1Char('0'));
    return !korva::sql::Abre(sql::TextoProcuraCheque(escolhido),
                             {{"numero", numero},
                              {"banco", 1 + g % 7},
                              {"agencia", QStringLiteral("%1").arg(g % 900, 4, 10, QLatin1Char('0'))},
                              {"conta", numero},
                              {"CODIGO_EMPRESA", 1},
                              {"CODIGO_EMPRESA_LOCAL", 1}})
                ->Eof();
}

void BM_ChequePeloNumeroEntre100Mil(benchmark::State& state)
{
    korva::bench::SessaoBiblioteca("bench_cheques_terceiro", kDados);
    int g = 54321;
    for (auto _ : state) {
        if (!Procura(g, false))
            state.SkipWithError("cheque não achado");
        g = 1 + (g * 7919) % 100000;
    }
}

void BM_ChequeInexistenteEntre100Mil(benchmark::State& state)
{
    korva::bench::SessaoBiblioteca("bench_cheques_terceiro", kDados);
    for (auto _ : state) {
        // A miss runs both searches: not found, then not among the chosen.
        const bool achado = Procura(999999, false) || Procura(999999, true);
        benchmark::DoNotOptimize(achado);
    }
}

BENCHMARK(BM_ChequePeloNumeroEntre100Mil)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChequeInexistenteEntre100Mil)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return korva::bench::RodaBenchmarksBiblioteca(argc, argv); }
