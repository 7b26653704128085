// The lookup dialog over 100,000 suppliers: opening it, and searching as the
// user types a word and presses Enter (the query is rewritten and reopened,
// then the grid reads one screenful). Runs against KORVA_BENCH_CONNINFO, or
// the cluster named by KORVA_PGHOST, KORVA_PGPORT and KORVA_PGUSER, in a
// scratch database of its own.
#include "bench/support/BenchDatabase.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogService.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

namespace {

using korva::bench::Connect;
using korva::bench::Env;
using korva::bench::Run;
using korva::bench::ServerConnInfo;

// The quoted aliases are the captions that BM_Pesquisa selects its search field by, so the two
// must be spelled alike.
const QString kSelect = QStringLiteral(
    "SELECT codigo \"Código\", nome \"Razão Social\", cidade \"Cidade\", cnpj \"CNPJ\" FROM bench_fornecedor");

// The process id keeps simultaneous runs apart, and the static gives creation, connection and the
// final drop the same name.
const std::string& ScratchName()
{
    static const std::string name = "bench_lookup_" + std::to_string(getpid());
    return name;
}

// The first call creates and fills the database; later calls return the same connection. CREATE
// DATABASE has to be issued from another database, hence the short-lived connection to postgres.
// Callers only borrow the result: main closes it, and nothing may call this afterwards.
PGconn* Scratch()
{
    static PGconn* conn = [] {
        PGconn* admin = Connect("postgres");
        Run(admin, "CREATE DATABASE " + ScratchName());
        PQfinish(admin);
        PGconn* c = Connect(ScratchName());
        // City numbers repeat every 500 rows, so each city has 200 suppliers.
        Run(c, "CREATE TABLE bench_fornecedor AS SELECT g AS codigo, "
               "('Fornecedor ' || g || ' Ltda')::varchar(60) AS nome, "
               "('Cidade ' || (g % 500))::varchar(40) AS cidade, "
               "lpad(g::text, 14, '0')::varchar(18) AS cnpj, (g % 7 <> 0)::int::numeric(1) AS ativo "
               "FROM generate_series(1, 100000) AS g");
        Run(c, "ANALYZE bench_fornecedor");
        return c;
    }();
    return conn;
}

// The grid paints one screenful of the current rows.
void LeUmaTela(platform::ui::DBGrid& grid)
{
    auto* model = grid.Model();
    // Fewer rows than a screenful, or none at all, simply shortens the loop.
    const int linhas = std::min(30, model->rowCount());
    qsizetype caracteres = 0;
    for (int linha = 0; linha < linhas; ++linha)
        for (int coluna = 0; coluna < model->columnCount(); ++coluna)
            caracteres += model->data(model->index(linha, coluna)).toString().size();
    benchmark::DoNotOptimize(caracteres);
}

// Runs `body` with the lookup open on the 100,000 rows.
template <class Body>
void ComALookupAberta(Body body)
{
    platform::db::Database banco(QStringLiteral("Data_Base"));
    // The connection is only lent to banco. It is taken back after the inner block has destroyed
    // the form, because the next benchmark uses it again.
    banco.SetHandle(Scratch());
    {
        std::unique_ptr<TF_PesquisaGlobal5> lookup(platform::ui::CreateForm<TF_PesquisaGlobal5>());
        platform::ui::ScriptedDialogService dialogs;
        platform::ui::DialogServiceScope scope(dialogs);
        // The answer must be queued before Open, which runs the dialog modally: body executes
        // while it is showing, and mrCancel then closes it.
        dialogs.AnswerModal([&](platform::ui::Form&) {
            body(*lookup);
            return platform::ui::mrCancel;
        });
        lookup->Open(kSelect, 1, 2, 3, pgWordSearch, QString());
    }
    banco.SetHandle(nullptr);
}

void BM_AbreLookup(benchmark::State& state)
{
    platform::db::Database banco(QStringLiteral("Data_Base"));
    banco.SetHandle(Scratch());
    {
        std::unique_ptr<TF_PesquisaGlobal5> lookup(platform::ui::CreateForm<TF_PesquisaGlobal5>());
        platform::ui::ScriptedDialogService dialogs;
        platform::ui::DialogServiceScope scope(dialogs);
        // The form is created once and reopened in each iteration, so the time covers opening the
        // query and reading a screen, not building the form. An answer is queued ahead of every
        // Open.
        for (auto _ : state) {
            dialogs.AnswerModal([&lookup](platform::ui::Form&) {
                LeUmaTela(*lookup->DBGrid1);
                return platform::ui::mrCancel;
            });
            lookup->Open(kSelect, 1, 2, 3, pgWordSearch, QString());
        }
    }
    banco.SetHandle(nullptr);
}

// Typing a word and pressing Enter: argument 0 "Contendo" a rare word, 1
// "Contendo" a common one, 2 "Iniciado", 3 "=" on the code column.
void BM_Pesquisa(benchmark::State& state)
{
    struct Busca {
        const char* campo;
        const char* operador;
        const char* palavra;
    };
    // The words differ in how many names they fit. The digits 4567 occur in 20 supplier numbers
    // (4567, 14567 to 94567, and 45670 to 45679), 11,112 numbers begin with 1 and 1,111 begin with
    // 99. The last entry searches the city column, where number 42 has 200 rows.
    static const Busca buscas[] = {{"Razão Social", "Contendo", "4567"},
                                   {"Razão Social", "Contendo", "fornecedor 1"},
                                   {"Razão Social", "Iniciado", "fornecedor 99"},
                                   {"Cidade", "=", "cidade 42"}};
    const Busca& busca = buscas[state.range(0)];
    // The whole timing loop runs inside the modal answer, so opening the dialog and filling in the
    // fields stay outside the measurement.
    ComALookupAberta([&](TF_PesquisaGlobal5& lookup) {
        lookup.ComboBox1->setCurrentText(QString::fromUtf8(busca.campo));
        lookup.ComboBox2->setCurrentText(QString::fromUtf8(busca.operador));
        lookup.Word_Search->setText(QString::fromUtf8(busca.palavra));
        int linhas = 0;
        for (auto _ : state) {
            lookup.B_LocalizaClick();
            LeUmaTela(*lookup.DBGrid1);
            linhas = lookup.Query.RecordCount();
        }
        state.counters["linhas"] = linhas;
    });
}

BENCHMARK(BM_AbreLookup)->Unit(benchmark::kMillisecond);
// One run per entry of buscas. The argument indexes that array unchecked, so the range has to
// follow its size.
BENCHMARK(BM_Pesquisa)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Lets the benchmark run without a display, yet respects a platform already chosen. It must be
    // set before QApplication is constructed, which is when Qt reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // If a filter left out every benchmark, this call creates the database just to have it dropped
    // below.
    PQfinish(Scratch());
    PGconn* admin = Connect("postgres");
    // A database cannot be dropped from a connection to itself, so this goes through postgres;
    // FORCE ends any session still attached.
    Run(admin, "DROP DATABASE IF EXISTS " + ScratchName() + " WITH (FORCE)");
    PQfinish(admin);
    return 0;
}
