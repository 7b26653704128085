// The titles-receivable list over 100,000 titles, 5,000 of them open: the
// default search ("Abertos") and one title by its key, each through the
// window's own search handler. Runs against KORVA_BENCH_CONNINFO, or the
// cluster named by KORVA_PGHOST, KORVA_PGPORT and KORVA_PGUSER, in a scratch
// database cloned from KORVA_TEMPLATE_DB.
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

// One company, 2,000 customers, 100,000 titles of which every twentieth is
// open (half of those past due), each with a receipt row when settled.
const char kDados[] = R"SQL(
INSERT INTO korva.config_korva (id, moeda_nacional) VALUES (1, 1);
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (1, 'Frigorífico Serra Azul Ltda', 1);
INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$');
INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1, 'Receitas', 'R');
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho)
    VALUES ('3101', 'Venda de carnes', 1, 1, 1);
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DM', 'Duplicata');
INSERT INTO korva_ven.entidade (id_entidade, ativa) SELECT g, 1 FROM generate_series(1, 2000) g;
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, id_entidade)
    SELECT g, 'Cliente ' || g || ' Comércio de Carnes', g FROM generate_series(1, 2000) g;
INSERT INTO korva_fin.titulo_receber
    (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local, codigo_cliente, codigo_empenho,
     sequencial_especie_titulo, codigo_indice, valor, multa, mora_diaria, valor_recebido, data_emissao,
     data_vencimento, data_vencimento_original, data_baixa, origem, manual, usuario_criacao)
SELECT g, 'T' || g, 1, 1, 1 + g % 2000, '3101', 1, 1, 100 + g % 900, 2, 0.05,
       CASE WHEN g % 20 = 0 THEN 0 ELSE 100 + g % 900 END,
       DATE '2026-12-31' - (g % 700) - 30, DATE '2026-12-31' - (g % 700) + 350, DATE '2026-12-31' - (g % 700) + 350,
       CASE WHEN g % 20 = 0 THEN NULL ELSE DATE '2026-12-31' - (g % 700) END, 'F', 0, 'SUPERVISOR'
  FROM generate_series(1, 100000) g;
INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, valor_liquido)
SELECT g, g, 100 + g % 900 FROM generate_series(1, 100000) g WHERE g % 20 <> 0;
ANALYZE;
)SQL";

// The extra statement fixes the session's clock at the date the test data counts from. Passing
// false to set_config keeps the value for the whole session and not just one transaction. Open
// title 400, for example, is due 350 - 400 = -50 days from 2026-12-31, on 2026-11-11, and so is
// past due; open title 20 is due 330 days ahead.
PGconn* Sessao()
{
    return korva::bench::SessaoBiblioteca("bench_titulos_receber", std::string(kDados) + ";\n" +
                                          std::string("SELECT set_config('korva.agora', '2026-12-31 10:00:00', false)"));
}

// The static pointer is set on the first call only, after the session exists, so both benchmarks
// work on one window and its creation is never inside a timed loop.
TF_Titulo_Receber_Novo& Lista()
{
    Sessao();
    static TF_Titulo_Receber_Novo* lista = platform::ui::CreateForm<TF_Titulo_Receber_Novo>(nullptr);
    return *lista;
}

// The library may call this function several times while it settles the iteration count, so the
// lines before the loop must bear repeating.
void BM_Abertos(benchmark::State& state)
{
    TF_Titulo_Receber_Novo& lista = Lista();
    // Every filter is set explicitly, so the result does not depend on how the window was left
    // before.
    lista.CheckBox1->setChecked(true);
    lista.CheckBox2->setChecked(false);
    lista.CheckBox3->setChecked(true);
    lista.Word_Search->clear();
    for (auto _ : state)
        lista.B_PesquisaClick();
    // Read after the loop, so it is the row count of the last search.
    state.counters["linhas"] = lista.Q_Titulo_Receber.RecordCount();
}

// Sets the query's parameters itself and passes by the check boxes and the search word.
void BM_UmaChave(benchmark::State& state)
{
    TF_Titulo_Receber_Novo& lista = Lista();
    auto& q = lista.Q_Titulo_Receber;
    for (auto _ : state) {
        // Closed first so that each iteration opens the query anew with the parameters given
        // below.
        q.Close();
        q.ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(0);
        // 54321 % 20 is 1, so this is a settled title with a receipt row, worth 100 + 54321 % 900
        // = 421.
        q.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(54321);
        // All three states are let in, so the title's state does not have to be known: this one is
        // settled, and its due date lies 71 days before the fixed clock.
        for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            q.ParamByName(QLatin1String(nome))->SetAsString(QStringLiteral("S"));
        q.Open();
    }
    state.counters["linhas"] = q.RecordCount();
}

// Both run on the same window, and each sets what it needs before it searches.
BENCHMARK(BM_Abertos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UmaChave)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Deletes the shared window. Lista() keeps the old pointer afterwards, so nothing may call it
    // again. If no benchmark ran, for instance because a filter matched none, the call first
    // creates the window and then deletes it.
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, nullptr, [] { delete &Lista(); });
}
