// 200,000 titles payable, four per invoice: reading one invoice's titles by
// its key with and without the index on titulo_pagar (sequencial_nota_entrada)
// (the label shows the plan the server chose), and the title checks of a
// 10,000-title remittance run read one title per statement or all titles in
// one statement, as the run reads them. Runs in a scratch database copied from
// the test template (KORVA_TEMPLATE_DB, else the newest one ./tarquel.sh test
// built) on KORVA_BENCH_CONNINFO or the cluster of KORVA_PGHOST, KORVA_PGPORT
// and KORVA_PGUSER.
#include "bench/support/BenchDatabase.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using korva::bench::Connect;
using korva::bench::Run;

constexpr int kTitulos = 200000;
constexpr int kNotas = kTitulos / 4;
constexpr int kItensRemessa = 10000;

const std::string& Nome()
{
    static const std::string nome = "bench_titulos_nota_" + std::to_string(getpid());
    return nome;
}

PGconn* Conexao()
{
    static PGconn* conexao = [] {
        korva::bench::CreateFromTemplate(Nome());
        PGconn* c = Connect(Nome());
        Run(c, "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa,"
               " codigo_fornecedor, valor, data_emissao, data_vencimento, data_baixa, sequencial_nota_entrada)"
               " SELECT g, g::text, 1, 1 + g % 2000, 100 + g % 997, DATE '2026-01-01' + g % 300,"
               " DATE '2026-02-01' + g % 300, CASE WHEN g % 50 = 0 THEN DATE '2026-03-01' END, 1 + g % "
                   + std::to_string(kNotas) + " FROM generate_series(1, " + std::to_string(kTitulos) + ") g");
        Run(c, "ANALYZE korva_fin.titulo_pagar");
        return c;
    }();
    return conexao;
}

std::string Valor(PGconn* c, const char* sql, const std::string& parametro)
{
    const char* valores[] = {parametro.c_str()};
    PGresult* r = PQexecParams(c, sql, 1, nullptr, valores, nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        PQclear(r);
        std::abort();
    }
    std::string primeira = PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
    PQclear(r);
    return primeira;
}

const char kTitulosDaNota[] = "SELECT t.sequencial_titulo_pagar, t.numero_titulo, t.valor, t.data_vencimento"
                              "  FROM korva_fin.titulo_pagar t WHERE t.sequencial_nota_entrada = $1"
                              " ORDER BY t.data_vencimento";

// Range 1: with the index; 0: without it (dropped for the run, made again after).
void BM_TitulosDaNota(benchmark::State& state)
{
    PGconn* c = Conexao();
    const bool indice = state.range(0) == 1;
    if (!indice)
        Run(c, "DROP INDEX IF EXISTS korva_fin.titulo_pagar_nota_entrada");
    Run(c, "ANALYZE korva_fin.titulo_pagar");
    // Whether the server's plan reads the index or scans the table.
    const std::string explica = std::string("EXPLAIN ") + kTitulosDaNota;
    const char* valores[] = {"1234"};
    PGresult* r = PQexecParams(c, explica.c_str(), 1, nullptr, valores, nullptr, nullptr, 0);
    std::string plano;
    for (int i = 0; i < PQntuples(r); ++i)
        plano += PQgetvalue(r, i, 0);
    PQclear(r);
    int nota = 0;
    for (auto _ : state) {
        nota = (nota + 7919) % kNotas + 1;
        benchmark::DoNotOptimize(Valor(c, kTitulosDaNota, std::to_string(nota)));
    }
    state.SetLabel(plano.find("Index") != std::string::npos ? "index scan" : "table scan");
    if (!indice)
        Run(c, "CREATE INDEX IF NOT EXISTS titulo_pagar_nota_entrada ON korva_fin.titulo_pagar"
               " (sequencial_nota_entrada)");
}

// One statement per title, as the run read them before.
void BM_ChecagemTitulosUmPorUm(benchmark::State& state)
{
    PGconn* c = Conexao();
    for (auto _ : state) {
        int liquidados = 0;
        for (int titulo = 1; titulo <= kItensRemessa; ++titulo)
            liquidados += !Valor(c, "SELECT sequencial_titulo_pagar, codigo_fornecedor FROM korva_fin.titulo_pagar"
                                    " WHERE sequencial_titulo_pagar = $1 AND data_baixa IS NOT NULL",
                                 std::to_string(titulo))
                               .empty();
        benchmark::DoNotOptimize(liquidados);
    }
    state.counters["titulos"] = kItensRemessa;
}

// Every title of the run in one statement, as the run reads them now.
void BM_ChecagemTitulosDeUmaVez(benchmark::State& state)
{
    PGconn* c = Conexao();
    std::string chaves = "{";
    for (int titulo = 1; titulo <= kItensRemessa; ++titulo)
        chaves += (titulo > 1 ? "," : "") + std::to_string(titulo);
    chaves += "}";
    for (auto _ : state) {
        const char* valores[] = {chaves.c_str()};
        PGresult* r = PQexecParams(c,
                                   "SELECT sequencial_titulo_pagar, codigo_fornecedor FROM korva_fin.titulo_pagar"
                                   " WHERE sequencial_titulo_pagar = ANY (CAST($1 AS numeric[]))"
                                   "   AND data_baixa IS NOT NULL",
                                   1, nullptr, valores, nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK)
            std::abort();
        benchmark::DoNotOptimize(PQntuples(r));
        PQclear(r);
    }
    state.counters["titulos"] = kItensRemessa;
}

BENCHMARK(BM_TitulosDaNota)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChecagemTitulosUmPorUm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChecagemTitulosDeUmaVez)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PQfinish(Conexao());
    PGconn* admin = Connect("postgres");
    Run(admin, "DROP DATABASE IF EXISTS " + Nome() + " WITH (FORCE)");
    PQfinish(admin);
    return 0;
}
