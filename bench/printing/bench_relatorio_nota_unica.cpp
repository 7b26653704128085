// The single-invoice report of a 1,000-item incoming invoice as the list's
// "Visualiza" shows it: the report made on the list's row, its materials
// read with their average cost, every page laid out and the first one drawn
// as the preview draws it. Runs against KORVA_BENCH_CONNINFO, or the cluster
// named by KORVA_PGHOST, KORVA_PGPORT and KORVA_PGUSER, in a scratch
// database copied from the test template.
#include "bench/support/SessaoBiblioteca.h"
#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/printing/formularios_entrada/RelatoriosNotaEntrada.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

namespace {

const char kDados[] = R"SQL(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf) VALUES (6, 'Frigorífico Serra Azul', 'MT');
INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) VALUES (1, 'Central', 6);
INSERT INTO korva_mat.material (codigo_material, nome, tipo_material)
    SELECT g, 'Material de embalagem ' || to_char(g, 'FM0000'), 'M' FROM generate_series(1, 1000) g;
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
    data_emissao, data_entrada, total_produtos, valor_total)
VALUES (1, 6, 4500, '1', 'NF', DATE '2024-07-01', DATE '2024-07-03', 0, 0);
-- The invoice's items, and earlier entries of the same materials for their average cost.
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
    codigo_almoxarifado, quantidade_und, quantidade, unidade_entrada, valor_unitario_item, valor_unitario, valor_total)
    SELECT g, 1, g, 1, g, g, 'UN', 1.25, 1.25, 1.25 * g FROM generate_series(1, 1000) g;
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_entrada)
    SELECT 1 + g, 6, 100 + g, '1', 'NF', DATE '2024-01-01' + g FROM generate_series(1, 20) g;
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade,
    valor_unitario)
    SELECT 10000 + g, 2 + g % 20, 1 + g % 1000, 10, 1 + (g % 7) FROM generate_series(1, 40000) g;
UPDATE korva_mat.nota_entrada SET total_produtos = 625625, valor_total = 625625 WHERE sequencial_nota_entrada = 1;
ANALYZE;
)SQL";

void BM_RelatorioDeMilItensNaPrevia(benchmark::State& state)
{
    korva::bench::SessaoBiblioteca("bench_relatorio_nota_unica", kDados);
    // The list's row of the invoice.
    platform::db::Query nota(&korva::BancoCompartilhado());
    nota.SQL().SetText(QStringLiteral("SELECT N.*, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA FROM KORVA_MAT.NOTA_ENTRADA N"
                                      " JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA"
                                      " WHERE N.SEQUENCIAL_NOTA_ENTRADA = 1"));
    nota.Open();
    int paginas = 0;
    for (auto _ : state) {
        TF_Relatorio_Nota_Entrada_Unica relatorio(nota);
        relatorio.FEmpresaDestinoID = QStringLiteral("6");
        paginas = relatorio.PageCount();
        QImage primeira(827, 1169, QImage::Format_RGB32);
        QPainter pintor(&primeira);
        relatorio.PaintPage(0, pintor, QRectF(0, 0, 827, 1169));
    }
    state.counters["paginas"] = paginas;
}

BENCHMARK(BM_RelatorioDeMilItensNaPrevia)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return korva::bench::RodaBenchmarksBiblioteca(argc, argv, nullptr, nullptr); }
