// The grid's dataset model on 100,000 rows: attaching it to an open dataset,
// and the data() a view asks for a screenful of rows at several positions,
// on a memory table and on a query. The query runs against
// KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST, KORVA_PGPORT
// and KORVA_PGUSER (database postgres; it only reads generate_series).
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/ui/data/DataSetTableModel.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>

#include <libpq-fe.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using platform::db::FieldType;

// The query's generate_series spells out the same 100000, so the two have to change together.
constexpr int kRows = 100000;
constexpr int kScreenRows = 40;

// 100,000 rows of 8 columns, made once.
platform::db::MemTable& Table()
{
    // The static initializer builds the table on the first call, and every benchmark then shares
    // that one instance and its cursor. A benchmark that moves the cursor should put it back.
    static const std::unique_ptr<platform::db::MemTable> table = [] {
        auto t = std::make_unique<platform::db::MemTable>();
        t->AddField("ID", FieldType::Integer);
        t->AddField("CODIGO", FieldType::Integer);
        t->AddField("NOME", FieldType::String, 40);
        t->AddField("VALOR", FieldType::BCD);
        t->AddField("DATA", FieldType::DateTime);
        t->AddField("ATIVO", FieldType::String, 1);
        t->AddField("OBS", FieldType::String, 20);
        t->AddField("QTDE", FieldType::Float);
        t->Open();
        const QDateTime start(QDate(2026, 1, 1), QTime(0, 0));
        t->DisableControls();
        for (int i = 1; i <= kRows; ++i) {
            t->Append();
            // Values follow from the row number: row 1001 gets CODIGO 1, VALOR 1251.25 and a DATA
            // of 16:41 on the first day, 1001 minutes after midnight.
            t->Fields(0)->SetAsInteger(i);
            t->Fields(1)->SetAsInteger(i % 1000);
            t->Fields(2)->SetAsString(QStringLiteral("Fornecedor %1").arg(i));
            t->Fields(3)->SetAsString(QString::number(i * 1.25, 'f', 2));
            t->Fields(4)->SetAsDateTime(start.addSecs(60 * i));
            t->Fields(5)->SetAsString(i % 2 ? QStringLiteral("S") : QStringLiteral("N"));
            t->Fields(6)->SetAsString(QStringLiteral("xxxxxxxxxxxxxxxxxxxx"));
            t->Fields(7)->SetAsFloat(i / 3.0);
            t->Post();
        }
        t->EnableControls();
        // Appending leaves the cursor at the end, so it goes back to the first row before anyone
        // uses the table.
        t->First();
        return t;
    }();
    return *table;
}

std::string Env(const char* name, const char* fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

// A query of 100,000 rows of 8 columns on an adopted connection; nullptr without a server.
platform::db::Query* BigQuery()
{
    // Declared before the query that points to it. Statics are destroyed in reverse order, so the
    // query goes first.
    static platform::db::Database database(QStringLiteral("Data_Base_Bench"));
    // The lambda runs once and its result is kept even when null: without a server, later
    // benchmarks skip at once instead of trying to connect again.
    static const std::unique_ptr<platform::db::Query> query = []() -> std::unique_ptr<platform::db::Query> {
        std::string conninfo = Env("KORVA_BENCH_CONNINFO", "");
        if (conninfo.empty())
            conninfo = "host='" + Env("KORVA_PGHOST", "/work/main/var/run") + "' port=" + Env("KORVA_PGPORT", "54329") +
                       " user='" + Env("KORVA_PGUSER", "postgres") + "' dbname=postgres";
        PGconn* conn = PQconnectdb(conninfo.c_str());
        if (PQstatus(conn) != CONNECTION_OK) {
            // libpq hands back a connection object even when connecting fails, and it still has to
            // be freed.
            PQfinish(conn);
            return nullptr;
        }
        database.SetHandle(conn);
        auto q = std::make_unique<platform::db::Query>(&database);
        // The cast in the last column binds tighter than the division, so qtde is computed as
        // float8 and not as numeric. The SQL is only set here; opening is left to the benchmarks,
        // one of which measures it.
        q->SQL() << QStringLiteral("SELECT g::int8 AS id, (g % 1000)::int4 AS codigo, 'Fornecedor ' || g AS nome,")
                 << QStringLiteral("(g * 1.25)::numeric(14,2) AS valor, TIMESTAMP '2026-01-01' + g * INTERVAL '1 minute' AS data,")
                 << QStringLiteral("CASE WHEN g % 2 = 0 THEN 'S' ELSE 'N' END AS ativo, repeat('x', 20) AS obs,")
                 << QStringLiteral("g / 3.0::float8 AS qtde FROM generate_series(1, 100000) AS g");
        return q;
    }();
    return query.get();
}

// Asks for three roles per cell, so 40 rows of 8 columns make 960 data() calls. The caller keeps
// first + kScreenRows within the row count, or the last indexes would point past the data.
void ReadScreenful(const platform::ui::DataSetTableModel& model, int first)
{
    const int columns = model.columnCount();
    for (int row = first; row < first + kScreenRows; ++row)
        for (int column = 0; column < columns; ++column) {
            const QModelIndex index = model.index(row, column);
            // DoNotOptimize stops the compiler from discarding values nobody reads.
            benchmark::DoNotOptimize(model.data(index, Qt::DisplayRole));
            benchmark::DoNotOptimize(model.data(index, Qt::TextAlignmentRole));
            benchmark::DoNotOptimize(model.data(index, Qt::CheckStateRole));
        }
}

// Open (fetch included), attach the model and paint the first screenful.
void BM_QueryOpenAttachFirstScreen(benchmark::State& state)
{
    platform::db::Query* query = BigQuery();
    if (!query) {
        state.SkipWithError("no database server");
        return;
    }
    // Outlives each pass's model, which is detached before it is destroyed.
    platform::db::DataSource source(query);
    for (auto _ : state) {
        // Every pass starts from a closed query, whatever the previous pass or benchmark left, so
        // that Open has the rows to fetch again.
        query->Close();
        query->Open();
        platform::ui::DataSetTableModel model;
        model.SetDataSource(&source);
        benchmark::DoNotOptimize(model.rowCount());
        ReadScreenful(model, 0);
        // Detaching falls inside the loop and so counts in the figure.
        model.SetDataSource(nullptr);
    }
}
BENCHMARK(BM_QueryOpenAttachFirstScreen)->Unit(benchmark::kMillisecond);

void BM_QueryScreenfulAt(benchmark::State& state)
{
    platform::db::Query* query = BigQuery();
    if (!query) {
        state.SkipWithError("no database server");
        return;
    }
    // Opening and attaching happen before the loop; only the cell reads are timed.
    query->Open();
    platform::db::DataSource source(query);
    platform::ui::DataSetTableModel model;
    model.SetDataSource(&source);
    for (auto _ : state)
        ReadScreenful(model, int(state.range(0)));
    // Cells per pass, not calls: 40 rows by 8 columns give 320. Dividing the time of a pass by it
    // gives the cost of one cell with its three roles.
    state.counters["cells"] = kScreenRows * model.columnCount();
}
// The arguments are the first row read: top, middle and end. The last is 99,960, so the screenful
// stops at index 99,999, the final row. Similar times at all three mean that access does not slow
// down with position.
BENCHMARK(BM_QueryScreenfulAt)->Arg(0)->Arg(50000)->Arg(kRows - kScreenRows)->Unit(benchmark::kMicrosecond);

// The counterpart of the query's open benchmark without fetch or painting: only attaching,
// counting rows and detaching are timed.
void BM_MemTableAttachModel(benchmark::State& state)
{
    platform::db::DataSource source(&Table());
    for (auto _ : state) {
        platform::ui::DataSetTableModel model;
        model.SetDataSource(&source);
        benchmark::DoNotOptimize(model.rowCount());
        model.SetDataSource(nullptr);
    }
}
BENCHMARK(BM_MemTableAttachModel)->Unit(benchmark::kMicrosecond);

// What a view asks for each visible cell when it paints.
void BM_MemTableScreenfulAt(benchmark::State& state)
{
    // The same reads as on the query, so the difference between the two figures comes from the
    // dataset underneath.
    platform::db::DataSource source(&Table());
    platform::ui::DataSetTableModel model;
    model.SetDataSource(&source);
    for (auto _ : state)
        ReadScreenful(model, int(state.range(0)));
    state.counters["cells"] = kScreenRows * model.columnCount();
}
BENCHMARK(BM_MemTableScreenfulAt)->Arg(0)->Arg(50000)->Arg(kRows - kScreenRows)->Unit(benchmark::kMicrosecond);

// A scroll of the dataset: the model follows without a reset.
void BM_ScrollFollowed(benchmark::State& state)
{
    platform::db::DataSource source(&Table());
    platform::ui::DataSetTableModel model;
    // The model is never read here; it is attached so that each cursor move has a model to notify.
    model.SetDataSource(&source);
    platform::db::MemTable& table = Table();
    for (auto _ : state) {
        // From row 1, 99 moves reach row 99,001 and the next runs past the end, so about one pass
        // in a hundred also pays for the jump back to the start.
        table.MoveBy(1000);
        if (table.Eof())
            table.First();
    }
    // Puts the shared cursor back, so that a repeated run starts from row 1 too.
    table.First();
}
BENCHMARK(BM_ScrollFollowed)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // Has to precede QApplication, which picks its platform plugin on construction. The 0 leaves a
    // value already set untouched.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Builds the 100,000 rows up front, before any benchmark starts.
    Table();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
