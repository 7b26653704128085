// Checking and converting what the user types or the reader sends into a
// boleto or bill entry: runs on every exit of the edit, so it must stay far
// below what a person can notice. No database.
#include "src/payables/CodigoBarraArrecadacao.h"
#include "src/payables/CodigoBarraBoleto.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korva::titulo_pagar;

const QString kLinha = QStringLiteral("23791234546789012345767890123457110000000012345");
const QString kContaLinha = QStringLiteral("858500000010234512342021701151234569789012345675");
const QString kConta = QStringLiteral("85850000001234512342027011512345678901234567");

void ValidaLinhaDigitavelBoleto(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(VerificaTextoBoleto(kLinha, LeiauteBoleto::LinhaDigitavel));
}
BENCHMARK(ValidaLinhaDigitavelBoleto);

void ConverteEValidaCodigoBarraBoleto(benchmark::State& state)
{
    for (auto _ : state) {
        const QString codigo = ConverteLinhaDigitavelCodigoBarra(kLinha);
        benchmark::DoNotOptimize(VerificaTextoBoleto(codigo, LeiauteBoleto::CodigoBarra));
    }
}
BENCHMARK(ConverteEValidaCodigoBarraBoleto);

void AnalisaCodigoBarraConta(benchmark::State& state)
{
    const QDate emissao(2026, 12, 1);
    for (auto _ : state) {
        TCodBarFEBRABAN registro;
        benchmark::DoNotOptimize(ValidaCodigoBarra(kConta, emissao, registro));
    }
}
BENCHMARK(AnalisaCodigoBarraConta);

void BlocosDaLinhaDaConta(benchmark::State& state)
{
    const std::array<QString, 4> blocos = {kContaLinha.mid(0, 12), kContaLinha.mid(12, 12), kContaLinha.mid(24, 12),
                                           kContaLinha.mid(36, 12)};
    for (auto _ : state)
        benchmark::DoNotOptimize(VerificaBlocoLinha(blocos, 3));
}
BENCHMARK(BlocosDaLinhaDaConta);

}  // namespace

BENCHMARK_MAIN();
