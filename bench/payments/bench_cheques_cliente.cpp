// The customer cheque print list: filled from 100,000 cheque movements (of
// which 5,000 are unnumbered), and a run of 500 cheques: the numbers on the
// list and on the movements with their payees, and the faces placed on the
// dot-matrix job, in one transaction.
#include "bench/support/SessaoBiblioteca.h"
#include "platform/dotmatrix/ScriptedPrintDialogs.h"
#include "src/payments/cheques/ListaChequesCliente.h"
#include "src/payments/cheques/RegrasChequeCliente.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace korva::pagamento::cheques;

// Measures filling the cheque list and, separately, numbering and rendering a batch from it. Both
// benchmarks start from the same seeded session and work on account key 7, which the seed, Lista
// and Numera must share. In the batch benchmark the list is filled with the clock paused, Numera
// hands the chosen cheques to a callback that places and renders them, and their keys are then
// taken off the list, again outside the measured time. In the seed, every twentieth movement has
// '-' as its document, which gives the 5,000 unnumbered ones.
const char kDados[] = R"SQL(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cidade) VALUES (1, 'Frigorífico Serra Azul Ltda', 'Campo Grande');
INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (341, 'Banco Pampa');
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (70, 341, '0070');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta)
VALUES (7, 70, 1, '700');
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa, data,
    codigo_especie_movimento, documento, valor, nominal)
SELECT g, 7, 1, DATE '2024-03-05', 'CHE', CASE WHEN g % 20 = 0 THEN '-' ELSE g::text END, 100 + g % 900,
       'Fornecedor ' || g
  FROM generate_series(1, 100000) g;
ANALYZE;
)SQL";

void Sessao() { korva::bench::SessaoBiblioteca("bench_cheques_cliente", kDados); }

void BM_PreencheLista100Mil(benchmark::State& state)
{
    Sessao();
    ListaChequesCliente lista(1);
    size_t linhas = 0;
    for (auto _ : state) {
        lista.Preenche();
        linhas = lista.Lista(7).size();
    }
    state.counters["cheques"] = static_cast<double>(linhas);
}

void BM_Execucao500(benchmark::State& state)
{
    Sessao();
    ListaChequesCliente lista(2);
    LayoutChequeBanco layout;
    // The positions must fit the 20 lines and 80 columns set here; the lowest line used is 9 and
    // the rightmost starting column is 70.
    layout.quantidadeLinhas = 20, layout.largura = 80, layout.quantidadeCheques = 3;
    layout.linhaValor = 2, layout.colunaValor = 60, layout.linhaExtenso1 = 4, layout.colunaExtenso1 = 10;
    layout.linhaExtenso2 = 5, layout.colunaExtenso2 = 3, layout.linhaNominal = 7, layout.colunaNominal = 6;
    layout.linhaData = 9, layout.colunaData = 30, layout.linhaAno = 9, layout.colunaAno = 70;
    size_t cheques = 0;
    for (auto _ : state) {
        state.PauseTiming();
        lista.Preenche();
        state.ResumeTiming();
        // A new printer is made in each pass with the clock running, so page setup and opening are
        // part of the figure. The scripted dialogs stand in for a person at the print dialog.
        platform::dotmatrix::TRDprint impressora(std::make_shared<platform::dotmatrix::ScriptedPrintDialogs>());
        AjustaPagina(impressora, layout, true);
        impressora.Abrir();
        // Both ends of the number range count: 1000001 to 1000500 is 500 numbers, and each pass
        // asks for the same range. The callback runs inside Numera, so placing and rendering the
        // faces is timed together with the numbering.
        const auto numerados = lista.Numera(7, 1000001, 1000500, true, [&](const std::vector<ChequeLista>& c) {
            std::vector<FaceCheque> faces;
            for (const ChequeLista& cheque : c)
                faces.push_back({cheque.valor, cheque.nominal, cheque.data, false});
            ColocaFaces(impressora, layout, QStringLiteral("Campo Grande"), faces);
            // Keeps the rendered job from being dropped as an unused result.
            benchmark::DoNotOptimize(impressora.Render());
        });
        cheques = numerados.size();
        state.PauseTiming();
        // The keys are copied out of the numbered cheques because TiraDaLista takes movement keys,
        // not list rows.
        std::vector<qint64> chaves;
        for (const ChequeLista& c : numerados)
            chaves.push_back(c.sequencialMovimento);
        lista.TiraDaLista(chaves);
        state.ResumeTiming();
    }
    state.counters["cheques"] = static_cast<double>(cheques);
}

BENCHMARK(BM_PreencheLista100Mil)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Execucao500)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return korva::bench::RodaBenchmarksBiblioteca(argc, argv); }
