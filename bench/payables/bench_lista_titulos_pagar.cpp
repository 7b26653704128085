// The titles-payable list over 100,000 titles, as the other windows open it:
// created unseen and opened on one key (CHAVE). The counter "calculos" is the
// number of net values the server computed for that open: one, the title's
// own. Listing every title (all status boxes) is measured for comparison.
// Runs against KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST,
// KORVA_PGPORT and KORVA_PGUSER, in a scratch database copied from the test
// template (KORVA_TEMPLATE_DB, else the newest one ./tarquel.sh test built).
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogService.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "src/payables/U_Titulo_Pagar.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <QApplication>

#include <cstdlib>
#include <string>

namespace {

using korva::bench::Connect;
using korva::bench::Run;

// Two companies, 2,000 suppliers, two species granted to the user and
// 100,000 titles over two years: open, past due and settled.
const char kDados[] = R"SQL(
INSERT INTO korva.config_korva (id, moeda_nacional) VALUES (1, 1);
INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$');
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES
    (1, 'Frigorífico Serra Azul Ltda', 1), (2, 'Frigorífico Vale Verde Ltda', 1);
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, situacao)
    SELECT g, 'Fornecedor ' || g, lpad(g::text, 14, '0'), 'A' FROM generate_series(1, 2000) g;
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
    (1, 'DUP', 'Duplicata'), (2, 'TIT', 'Título');
INSERT INTO korva_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (1, 'POSTGRES'), (2, 'POSTGRES');
INSERT INTO korva_rh.funcionario (username, visualizar_titulo_pagar, codigo_funcionario) VALUES ('POSTGRES', 1, 1);
INSERT INTO korva_fin.titulo_pagar
    (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
     sequencial_especie_titulo, codigo_indice, valor, multa, mora_diaria, data_emissao, data_vencimento,
     data_vencimento_original, data_baixa, valor_pago, origem, usuario_criacao, situacao_aprovacao, tipo_desconto)
SELECT g, g::text, 1 + g % 2, 1 + g % 2, 1 + g % 2000, 1 + g % 2, 1, (g % 5000) * 10.25, 5, 0.5,
       DATE '2026-12-31' - (g % 730) - 10, DATE '2026-12-31' - (g % 730) + 20, DATE '2026-12-31' - (g % 730) + 20,
       CASE WHEN g % 3 = 0 THEN DATE '2026-12-31' - (g % 730) END,
       CASE WHEN g % 3 = 0 THEN (g % 5000) * 10.25 ELSE 0 END, 'D', 'POSTGRES', 'N', 'P'
  FROM generate_series(1, 100000) g;
ANALYZE;
)SQL";

PGconn* Sessao()
{
    // Counts the calls of the PL/pgSQL net-value routine.
    return korva::bench::SessaoBiblioteca("bench_titulo_pagar", std::string(kDados)
        + ";\n" + std::string("SELECT set_config('korva.agora', '2026-12-31 10:00:00', false)")
        + ";\n" + std::string("SET track_functions = 'pl'"));
}

TF_Titulo_Pagar& Lista()
{
    Sessao();
    static TF_Titulo_Pagar* lista = platform::ui::CreateForm<TF_Titulo_Pagar>(nullptr);
    return *lista;
}

long long CalculosFeitos()
{
    Run(Sessao(), "SELECT pg_stat_force_next_flush()");
    Run(Sessao(), "SELECT 1");
    Run(Sessao(), "SELECT pg_stat_clear_snapshot()");
    const std::string calls = Run(Sessao(), "SELECT coalesce(sum(calls), 0) FROM pg_stat_user_functions "
                                            "WHERE schemaname = 'pkg_titulo_pagar' AND funcname = 'valor_atualizado'");
    return std::stoll(calls);
}

// The parameters a caller sets before it opens the list.
void Abre(TF_Titulo_Pagar& lista, qint64 chave, const char* status)
{
    auto& q = lista.Q_TituloPagar;
    q.Close();
    q.ParamByName("CHAVE")->SetAsInteger(chave);
    q.ParamByName("EMPRESA")->SetAsInteger(0);
    for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q.ParamByName(QLatin1String(nome))->SetAsString(QLatin1String(status));
    q.ParamByName("RETORNO_PAGFOR")->SetAsInteger(0);
    q.Open();
}

void BM_AbreNaChave(benchmark::State& state)
{
    TF_Titulo_Pagar& lista = Lista();
    qint64 chave = 1;
    for (auto _ : state)
        Abre(lista, chave = chave % 100000 + 7919, "S");
    const long long antes = CalculosFeitos();
    Abre(lista, 54321, "S");
    state.counters["linhas"] = lista.Q_TituloPagar.RecordCount();
    state.counters["calculos"] = double(CalculosFeitos() - antes);
}

void BM_AbreTodosOsTitulos(benchmark::State& state)
{
    TF_Titulo_Pagar& lista = Lista();
    for (auto _ : state)
        Abre(lista, 0, "S");
    const long long antes = CalculosFeitos();
    Abre(lista, 0, "S");
    state.counters["linhas"] = lista.Q_TituloPagar.RecordCount();
    state.counters["calculos"] = double(CalculosFeitos() - antes);
}

BENCHMARK(BM_AbreNaChave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbreTodosOsTitulos)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv)
{
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, nullptr, [] { delete &Lista(); });
}
