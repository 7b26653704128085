// The CT-e page of the e-document window opened on 2,000 CT-e: the window
// created, the list under key 15 read with its insurance column and shown in
// the grid (the rows a screen shows drawn), the settings read and the
// certificate request answered by a manager on 127.0.0.1; closed at once.
// The table holds 20,000 CT-e. Runs against KORVA_BENCH_CONNINFO, or the
// cluster named by KORVA_PGHOST, KORVA_PGPORT and KORVA_PGUSER, in a scratch
// database copied from the test template.
#include "bench/edocs/BancadaEDoc.h"
#include "bench/support/SessaoBiblioteca.h"
#include "platform/ui/data/DBGrid.h"
#include "src/edocs/U_eDoc.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using korva::bench::edocs::Dialogos;
using korva::bench::edocs::Manager;

void Sessao()
{
    auto& m = Manager();
    korva::bench::edocs::RespondeModoNFe(m);
    m.Responde("/ManagerAPIWeb/cte/modo", "10/05/2030 10:00:00");
    const std::string dados =
        korva::bench::edocs::EmpresaNoManager(m, ", edoc_motivos_contingencia", ", 'A;B'") + R"SQL(
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, permite_contigencia_fsda) VALUES (1, 1, 1);
INSERT INTO korva_rh.funcionario (username, codigo_funcionario, id_entidade) VALUES ('POSTGRES', 1, 10);
INSERT INTO korva_fis.categoria_cte (id_categoria_cte, descricao, documento_emitido_fora_sistema, documento_manual)
VALUES (1, 'Normal', 0, 0), (2, 'Manual', 0, 1);
INSERT INTO korva_fis.cte (id_cte, numero_documento, serie, especie, data_emissao, valor_prestacao_servico_total,
                           valor_total_carga, situacao, codigo_empresa, id_categoria_cte, tipo_cte, forma_emissao,
                           fechado)
SELECT g, g, 1, 'CTe', DATE '2024-05-10', 100 + g, 1000 + g, (ARRAY['D', 'P', 'A', 'C'])[g % 4 + 1], 1, 1 + g % 2,
       g % 2, 1, 1
  FROM generate_series(1, 20000) g;
INSERT INTO korva_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, situacao_averbacao, numero_averbacao)
SELECT g, g, 4, 'A', 'AV' || g FROM generate_series(1, 20000, 2) g;
ANALYZE;
)SQL";
    korva::bench::SessaoBiblioteca("bench_cte", dados);
    korva::LimpaClausulaIn(15);
    Data_Base().Execute(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) "
                                       "SELECT 15, g FROM generate_series(5001, 7000) g"));
}

void BM_AbrePaginaCTe(benchmark::State& state)
{
    Sessao();
    int linhas = 0;
    for (auto _ : state) {
        Dialogos().AnswerModal([&linhas](platform::ui::Form& f) {
            auto& j = static_cast<TF_eDoc&>(f);
            QAbstractItemModel* modelo = j.GridCTe->model();
            linhas = modelo->rowCount();
            for (int r = 0; r < 30 && r < linhas; ++r)
                for (int c = 0; c < modelo->columnCount(); ++c)
                    benchmark::DoNotOptimize(modelo->data(modelo->index(r, c)));
            return platform::ui::mrCancel;
        });
        TF_eDoc* janela = platform::ui::CreateForm<TF_eDoc>(nullptr);
        janela->gerenciarCTe();
        delete janela;
    }
    state.counters["linhas"] = linhas;
}
BENCHMARK(BM_AbrePaginaCTe)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, &Dialogos());
}
