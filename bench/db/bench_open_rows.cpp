// Opening 100,000 rows of 8 columns through Query, against the libpq fetch alone.
// Runs against KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST,
// KORVA_PGPORT and KORVA_PGUSER; works in a scratch database of its own.
#include "bench/support/BenchDatabase.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

using korva::bench::Connect;
using korva::bench::Env;
using korva::bench::Run;
using korva::bench::ServerConnInfo;

// Runs one ordered select of 100,000 rows in three ways: libpq alone, Query opened and counted,
// and Query with every field read as text. The three share the connection and table that Scratch
// makes on first use, so the first two differ by what Query adds, and the last two by the cost of
// walking the rows and converting values. main closes that connection and drops the database after
// the runs.
const char kSelect[] = "SELECT id, codigo, nome, valor, data, ativo, obs, qtde FROM bench_rows ORDER BY id";

// The process id in the name lets runs on the same server work side by side.
const std::string& ScratchName()
{
    static const std::string name = "bench_db_" + std::to_string(getpid());
    return name;
}

PGconn* Scratch()
{
    static PGconn* conn = [] {
        PGconn* admin = Connect("postgres");
        Run(admin, "CREATE DATABASE " + ScratchName());
        PQfinish(admin);
        PGconn* c = Connect(ScratchName());
        // Values follow from g, so every run reads the same data: row 1000 has codigo 0, valor
        // 1250.00 and ativo true. No column holds a null, so null handling isn't measured.
        Run(c, "CREATE TABLE bench_rows AS SELECT g::int8 AS id, (g % 1000)::int4 AS codigo, "
               "'Fornecedor ' || g AS nome, (g * 1.25)::numeric(14,2) AS valor, "
               "TIMESTAMP '2026-01-01' + g * INTERVAL '1 minute' AS data, g % 2 = 0 AS ativo, "
               "repeat('x', 20) AS obs, g / 3.0::float8 AS qtde FROM generate_series(1, 100000) AS g");
        Run(c, "ANALYZE bench_rows");
        return c;
    }();
    return conn;
}

// PQexec returns only once the whole result is in client memory, so the time covers the query, the
// transfer and libpq's own storage. PQclear frees the result on each pass; without it memory would
// grow with every iteration.
void BM_LibpqFetch(benchmark::State& state)
{
    PGconn* conn = Scratch();
    for (auto _ : state) {
        PGresult* r = PQexec(conn, kSelect);
        benchmark::DoNotOptimize(PQntuples(r));
        PQclear(r);
    }
}

// Close belongs to the timed loop, so each pass opens the query anew and the cost of releasing the
// rows is counted too.
void BM_QueryOpen(benchmark::State& state)
{
    platform::db::Database db;
    db.SetHandle(Scratch());
    platform::db::Query q(&db);
    q.SQL().Add(kSelect);
    for (auto _ : state) {
        q.Open();
        benchmark::DoNotOptimize(q.RecordCount());
        q.Close();
    }
    db.SetHandle(nullptr);
}

void BM_QueryOpenReadAll(benchmark::State& state)
{
    platform::db::Database db;
    db.SetHandle(Scratch());
    platform::db::Query q(&db);
    q.SQL().Add(kSelect);
    for (auto _ : state) {
        q.Open();
        // The field pointers are gathered again after each Open and before the rows are walked, so
        // the inner loop makes no lookup by index.
        std::vector<platform::db::Field*> fields;
        for (int i = 0; i < q.FieldCount(); ++i)
            fields.push_back(q.Fields(i));
        // Adding up the lengths makes each of the 800,000 conversions (100,000 rows by 8 columns)
        // count towards a result the compiler must keep.
        qsizetype chars = 0;
        for (q.First(); !q.Eof(); q.Next())
            for (auto* f : fields)
                chars += f->AsString().size();
        benchmark::DoNotOptimize(chars);
        q.Close();
    }
    // Lets go of the shared connection before db is destroyed; main closes it later.
    db.SetHandle(nullptr);
}

BENCHMARK(BM_LibpqFetch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryOpenReadAll)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PQfinish(Scratch());
    PGconn* admin = Connect("postgres");
    Run(admin, "DROP DATABASE IF EXISTS " + ScratchName() + " WITH (FORCE)");
    PQfinish(admin);
    return 0;
}
