// The NF-e voiding dialog opening on a company with 10,000 accepted voidings:
// created, its list read and shown, closed at once.
// Runs against KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST,
// KORVA_PGPORT and KORVA_PGUSER, in a scratch database copied from the test
// template (KORVA_TEMPLATE_DB, else the newest one ./tarquel.sh test built).
#include "bench/support/SessaoBiblioteca.h"
#include "platform/ui/ScriptedDialogService.h"
#include "src/edocs/U_Inutilizacao_eDoc.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <benchmark/benchmark.h>

namespace {

platform::ui::ScriptedDialogService& Dialogos()
{
    static platform::ui::ScriptedDialogService dialogos;
    return dialogos;
}

void BM_AbreListaInutilizacoes(benchmark::State& state)
{
    korva::bench::SessaoBiblioteca("bench_inutilizacao", R"SQL(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade) VALUES
    (1, 'Frigorífico Serra Azul Ltda', '99.888.777/0001-66', 'SP', 'São Paulo');
INSERT INTO korva_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, data_criacao,
        usuario_criacao, motivo, codigo_empresa, numero_protocolo, indicador_operacao)
SELECT g, '1', g * 10, g * 10 + 2, TIMESTAMP '2024-01-01 00:00:00' + g * INTERVAL '1 minute', 'ANA',
       'Numeros pulados na emissao do lote ' || g, 1, '13524' || g, 1
  FROM generate_series(1, 10000) g;
ANALYZE;
)SQL");
    Data_Base().Execute(QStringLiteral("CALL pkg_korva.set_empresa(1)"));
    int linhas = 0;
    for (auto _ : state) {
        TF_Inutilizacao_eDoc dialogo;
        dialogo.Show();
        linhas = dialogo.Lista->rowCount();
        dialogo.Close();
    }
    state.counters["linhas"] = linhas;
}
BENCHMARK(BM_AbreListaInutilizacoes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, &Dialogos());
}
