// Checking the typeable line of a boleto as it is printed (dots and blanks
// between the fields), one line after another on one core.
#include "src/foundation/core/DigitosVerificadores.h"
#include "src/foundation/core/Texto.h"

#include <benchmark/benchmark.h>

#include <QString>

namespace {

const QString kImpressa = QStringLiteral("34191.79001 01043.510047 91020.150008 1 12340000050000");

void BM_LinhaImpressaSomenteNumeros(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(korva::ValidaLinhaDigitavel(korva::SomenteNumeros(kImpressa)));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LinhaImpressaSomenteNumeros);

void BM_LinhaImpressa(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(korva::ValidaLinhaDigitavelImpressa(kImpressa));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LinhaImpressa);

}  // namespace

BENCHMARK_MAIN();
