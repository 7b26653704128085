// The settlement list over 100,000 open titles: one month of a client's
// 2,000 titles (values at the base date, currencies stored, three totals),
// as "Cliente" with a month runs it. Runs against KORVA_BENCH_CONNINFO, or
// the cluster named by KORVA_PGHOST, KORVA_PGPORT and KORVA_PGUSER, in a
// scratch database cloned from KORVA_TEMPLATE_DB.
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "src/settlement/SelecaoTitulos.h"

#include <benchmark/benchmark.h>

namespace {

// One company, 50 clients, 100,000 open approved titles; client 1 has
// 2,000 of them due in March 2026, spread over the other months otherwise.
const char kDados[] = R"SQL(
INSERT INTO korva.config_korva (id, moeda_nacional, moeda_estrangeira1) VALUES (1, 1, 2);
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (1, 'Frigorífico Serra Azul Ltda', 1);
INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$'), (2, 'Dólar', 'US$');
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DM', 'Duplicata');
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc)
    SELECT g, 'Cliente ' || g || ' Comércio de Carnes', lpad(g::text, 14, '0') FROM generate_series(1, 50) g;
INSERT INTO korva_fin.titulo_receber
    (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local, codigo_cliente,
     sequencial_especie_titulo, codigo_indice, valor, multa, mora_diaria, data_emissao, data_vencimento,
     data_vencimento_original, situacao_aprovacao)
SELECT g, 'T' || g, 1, 1, 1 + g % 50, 1, CASE WHEN g % 10 = 0 THEN 2 ELSE 1 END, 100 + g % 900, 2, 0.05,
       DATE '2026-01-01', DATE '2026-03-01' + (g / 50) % 28 + CASE WHEN g % 50 = 0 THEN 0 ELSE 31 * (g % 11) END,
       DATE '2026-03-01', 'A'
  FROM generate_series(1, 100000) g;
ANALYZE;
)SQL";

void BM_MesDoCliente(benchmark::State& state)
{
    korva::bench::SessaoBiblioteca("bench_liquidacao", kDados);
    korva::liquidacao::FiltroLista filtro;
    filtro.blocos = {QStringLiteral("CLIENTE")};
    filtro.empresa = 1;
    filtro.local = 1;
    filtro.dataBase = QDate(2026, 3, 20);
    filtro.codigo = 1;
    filtro.mes = 3;
    int linhas = 0;
    for (auto _ : state) {
        auto lista = korva::liquidacao::SelecaoTitulos::AbreLista(filtro);
        linhas = lista->RecordCount();
        benchmark::DoNotOptimize(lista->FieldByName("VALOR_ABERTO_NACIONAL")->AsDecimal());
    }
    state.counters["linhas"] = linhas;
}

BENCHMARK(BM_MesDoCliente)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return korva::bench::RodaBenchmarksBiblioteca(argc, argv, nullptr, nullptr); }
