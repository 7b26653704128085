// A 500-item incoming invoice printed on the continuous pre-printed form:
// its queries, twenty sheets with carried totals, the printer's bytes and the
// printed mark. Runs against KORVA_BENCH_CONNINFO, or the cluster named by
// KORVA_PGHOST, KORVA_PGPORT and KORVA_PGUSER, in a scratch database copied
// from the test template (KORVA_TEMPLATE_DB, else the newest one).
#include "bench/support/SessaoBiblioteca.h"
#include "platform/dotmatrix/MemorySink.h"
#include "platform/dotmatrix/ScriptedPrintDialogs.h"
#include "platform/dotmatrix/TRDprint.h"
#include "src/printing/formularios_entrada/RotinasImpressaoNotaEntrada.h"

#include <benchmark/benchmark.h>

namespace {

using namespace platform::dotmatrix;

// Times the printing of one long incoming invoice with no printer attached. The session is seeded
// first, then a TRDprint is built with scripted dialogs and a sink factory that leads to memory,
// and each iteration prints invoice 1 through it. Item g of that invoice has quantity g at 1.25,
// so item 100 totals 125 with 15 of ICMS at 12%. Another 50,000 items, numbered from 1001, belong
// to invoices 1000 to 1009, so the query has to pick its 500 out of a much larger table.
const char kDados[] = R"SQL(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf) VALUES (6, 'Frigorífico Serra Azul', 'MT');
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao) VALUES (1, 'Compra de insumos');
INSERT INTO korva_fin.cidade (id_cidade, descricao, uf) VALUES (1, 'Cuiabá', 'MT');
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, logradouro, numero_endereco, municipio, uf)
VALUES (1, 1, 'Açougue Bom Preço', '12345678000195', 'Av. Brasil', '45', 'Cuiabá', 'MT');
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES (1, 'Açougue Bom Preço', 1);
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, cgc) VALUES (1, 'Transportes Sul', '11222333000181');
INSERT INTO korva_mat.material (codigo_material, nome, tipo_material)
    SELECT g, 'Material ' || to_char(g, 'FM0000'), 'M' FROM generate_series(1, 500) g;
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_cliente, sequencial_transportadora,
    nota_entrada, serie, especie, data_emissao, data_entrada, total_produtos, valor_total, sequencial_categoria_entrada,
    observacoes)
VALUES (1, 6, 1, 1, 4500, '1', 'NF', DATE '2024-07-01', DATE '2024-07-03', 0, 0, 1, repeat('Observação longa. ', 40));
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade_und,
    unidade_entrada, valor_unitario_item, valor_total, icms, base_calculo_icms, valor_icms_nfe)
    SELECT g, 1, g, g, 'UN', 1.25, 1.25 * g, 12, 1.25 * g, 0.15 * g FROM generate_series(1, 500) g;
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material)
    SELECT 1000 + g, 1000 + g % 10, 1 FROM generate_series(1, 50000) g;
ANALYZE;
)SQL";

void BM_NotaDeQuinhentosItensEmFormularioContinuo(benchmark::State& state)
{
    // Called before the loop, so loading the seed is not timed.
    korva::bench::SessaoBiblioteca("bench_formulario_entrada", kDados);
    auto dialogos = std::make_shared<ScriptedPrintDialogs>();
    // Declared before the printer and so destroyed after it, because the sinks made by the factory
    // hold a reference to it.
    MemorySink trabalhos;
    // The factory must hand over a sink the caller owns, while the jobs should land in the one
    // local object. It therefore returns a small forwarder that can be destroyed without touching
    // that object.
    TRDprint impressora(dialogos, [&](const Destino&) -> std::unique_ptr<PrintSink> {
        struct Repassa : PrintSink {
            explicit Repassa(MemorySink& m) : m_(m) {}
            void Send(const PrintJob& job) override { m_.Send(job); }
            MemorySink& m_;
        };
        return std::make_unique<Repassa>(trabalhos);
    });
    impressora.SetTag(1);
    int folhas = 0;
    for (auto _ : state) {
        korva::formularios_entrada::ImprimeNotaEntradaOstrelContinuo(nullptr, impressora, 1);
        // Overwritten in each iteration, so the counter shows the sheets of the last document, not
        // a sum over the run.
        folhas = impressora.Documento().PageCount();
    }
    state.counters["folhas"] = folhas;
}

BENCHMARK(BM_NotaDeQuinhentosItensEmFormularioContinuo)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return korva::bench::RodaBenchmarksBiblioteca(argc, argv, nullptr, nullptr); }
