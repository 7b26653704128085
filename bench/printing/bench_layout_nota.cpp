// A 50-item invoice read and laid out on its stored layout, as printing it
// on the pre-printed form does before the page goes out. Runs against
// KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST, KORVA_PGPORT and
// KORVA_PGUSER, in a scratch database cloned from KORVA_TEMPLATE_DB.
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "platform/report/Report.h"
#include "src/printing/layouts/ImpressaoLayoutNota.h"

#include <benchmark/benchmark.h>

namespace {

// The query in the benchmark asks for invoice 900, so that id has to stay the same here and in the
// loop. Item n has quantity n and total n * 10.5, so item 50 is worth 525.00.
const char kDados[] = R"SQL(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc) VALUES (1, 'Frigorífico Modelo Ltda', '11.222.333/0001-81');
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, numero_documento, serie,
                                   data_emissao, nome_destinatario, valor_total)
VALUES (900, 1, '1', 123, '1', '2024-03-05', 'Açougue São João Ltda', 1234.50);
INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, descricao, quantidade, valor_total)
SELECT n, 900, n, 'ITEM ' || n, n, n * 10.5 FROM generate_series(1, 50) n;
ANALYZE;
)SQL";

// The bands' pipeline and field names have to match what the report offers. By height, the
// header's 20 and fifty details of 5 add up to 270, within the 287 left between the top and bottom
// margins.
const char kModelo[] = R"(<report-template version="1">
 <page width="210" height="297" margin-left="5" margin-top="5" margin-right="5" margin-bottom="5"/>
 <band kind="page-header" height="20" pipeline="RBpp_NotaFiscal">
  <text left="0" top="0">NOTA</text>
  <field left="20" top="0" name="NUMERO_DOCUMENTO"/>
  <field left="60" top="0" name="DATA_EMISSAO" format="dd/mm/yyyy"/>
  <field left="100" top="0" name="NOME_DESTINATARIO"/>
  <box left="0" top="0" width="200" height="18"/>
 </band>
 <band kind="detail" height="5" pipeline="RBpp_ItemNota">
  <field left="0" top="0" name="DESCRICAO"/>
  <field left="100" top="0" width="40" height="5" align="right" name="VALOR_TOTAL" format="#,##0.00"/>
 </band>
</report-template>)";

void BM_NotaDeCinquentaItensEmLayout(benchmark::State& state)
{
    // The session comes first because the invoice is read from the database that it fills.
    korva::bench::SessaoBiblioteca("bench_layout_nota", kDados);
    // Parsed once before the loop, so the timing leaves out the reading of the template.
    const auto modelo = korva::impressao::LeModeloLayout(QByteArray(kModelo));
    int paginas = 0;
    for (auto _ : state) {
        // A new report each time repeats both the reading of the invoice and its layout; the page
        // count is taken only after Prepare.
        korva::impressao::NotaEmLayout nota(modelo, 900);
        nota.Relatorio().Prepare();
        paginas = nota.Relatorio().PageCount();
    }
    // Holds the last iteration's page count, a quick sign that the layout has changed.
    state.counters["paginas"] = paginas;
}

BENCHMARK(BM_NotaDeCinquentaItensEmLayout)->Unit(benchmark::kMillisecond);

}  // namespace

// The two null arguments mean that this run has no scripted dialogs and no closing step.
int main(int argc, char** argv) { return korva::bench::RodaBenchmarksBiblioteca(argc, argv, nullptr, nullptr); }
