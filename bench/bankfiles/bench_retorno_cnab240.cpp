// Reading a CNAB 240 return of 10,000 and of 100,000 lines (all but four paid
// details, every one matching an item) into the return window's result rows;
// BM_LeArquivoComoCat reads the 10,000-line file as `cat` does (read(2) into
// a buffer), the yardstick of the reading with the database (within 10x).
// Runs against KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST,
// KORVA_PGPORT and KORVA_PGUSER; works in a scratch database of its own.
#include "bench/bankfiles/ArquivoRetornoCnab240.h"
#include "bench/support/BenchDatabase.h"
#include "host/ReturnRows.h"
#include "host/host_api.h"
#include "platform/db/Database.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "src/bankfiles/retorno/ProcessarRetorno.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using korva::bench::Connect;
using korva::bench::Env;
using korva::bench::Run;
using korva::bench::ServerConnInfo;

// Times the processing of a CNAB 240 return against a scratch database, next to a bare read of the
// same file. Scratch builds the database on its first call and hands the same connection to later
// callers, while ArquivoDeRetorno writes a file per line count and remembers its path.
// BM_RetornoCNAB240 joins the two through Janela, which stands in for the window: it supplies the
// path and the lookup query and keeps the result rows. The connection has to stay open until main
// closes it and drops the database.
constexpr int kMaisLinhas = 100000;
// A file's lines besides its details: file and batch headers and trailers.
constexpr int kMoldura = 4;

// The process id keeps two runs on one server from choosing the same database. The name is lower
// case with underscores, so it can go into SQL unquoted.
const std::string& ScratchName()
{
    static const std::string name = "bench_retorno_" + std::to_string(getpid());
    return name;
}

// The project's own tables of the readers, with one item per detail.
PGconn* Scratch()
{
    // The static initialiser runs this lambda once, so the set-up is paid on the first call and
    // not on later ones. The database is created from a connection to "postgres", then a second
    // connection opens inside it.
    static PGconn* conn = [] {
        PGconn* admin = Connect("postgres");
        Run(admin, "CREATE DATABASE " + ScratchName());
        PQfinish(admin);
        PGconn* c = Connect(ScratchName());
        Run(c, "CREATE SCHEMA korva_fin");
        for (const char* tabela : {"item_pagamento_eletronico", "item_pagamento_transferencia",
                                   "titulo_pagar_modalidade", "ocorrencia_retorno"}) {
            const QString caminho = QStringLiteral(KORVA_FIN_SCHEMA_DIR "/%1.sql").arg(QLatin1String(tabela));
            QFile schema(caminho);
            if (!schema.open(QIODevice::ReadOnly)) {
                std::cerr << "cannot read " << caminho.toStdString() << '\n';
                std::exit(1);
            }
            Run(c, schema.readAll().toStdString());
        }
        // The three keys come from separate ranges: g runs from 1 to 99,996, the titles from
        // 500,001 and the modalities from 700,001, so a key looked up in the wrong column finds
        // nothing. The 10,000-line file also runs against all 99,996 items.
        Run(c, "INSERT INTO korva_fin.item_pagamento_eletronico"
               " (sequencial_item_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade)"
               " SELECT g, g + 500000, g + 700000 FROM generate_series(1, " + std::to_string(kMaisLinhas - kMoldura)
                   + ") AS g");
        // Gives the planner statistics for the rows just loaded, so that plans don't depend on
        // when autovacuum comes by.
        Run(c, "ANALYZE");
        return c;
    }();
    return conn;
}

// The file of so many lines, written once.
const QString& ArquivoDeRetorno(int linhas)
{
    static QTemporaryDir pasta;
    static std::map<int, QString> arquivos;
    // operator[] adds an empty path for a line count not seen before, and the reference lets the
    // code below fill that entry in place. The folder is static, so the files last until the
    // program exits.
    QString& caminho = arquivos[linhas];
    if (caminho.isEmpty()) {
        caminho = pasta.filePath(QStringLiteral("retorno%1.ret").arg(linhas));
        bench::retorno::EscreveArquivoCnab240(caminho, linhas - kMoldura);
    }
    return caminho;
}

// Answers the window's interface from plain members, with no widgets. What the processing sets
// (caption, button state, confirmation) is only stored, and callers read the outcome from
// Q_Retorno.
class Janela : public korva::host::TF_Processar_Retorno {
public:
    explicit Janela(platform::db::Database& banco)
    {
        // The columns must be defined before Open, which opens the table with them.
        DefineReturnRows(retorno_);
        retorno_.Open();
        localiza_.SetDatabase(&banco);
    }
    QString caminho;
    QString Edit2Text() const override { return caminho; }
    platform::db::DataSet& Q_Retorno() override { return retorno_; }
    QString Label8Caption() const override { return legenda_; }
    void SetLabel8Caption(const QString& caption) override { legenda_ = caption; }
    bool B_ProcessaEnabled() const override { return processa_; }
    void SetB_ProcessaEnabled(bool enabled) override { processa_ = enabled; }
    platform::db::Query& Q_LocalizaPagamento() override { return localiza_; }
    int ConfirmacaoAgendamento() const override { return confirmacao_; }
    void SetConfirmacaoAgendamento(int value) override { confirmacao_ = value; }

private:
    platform::db::MemTable retorno_;
    platform::db::Query localiza_;
    QString legenda_;
    bool processa_ = false;
    int confirmacao_ = 0;
};

void BM_LeArquivoComoCat(benchmark::State& state)
{
    // Asking for the path outside the loop keeps the writing of the file out of the timing.
    const QByteArray caminho = QFile::encodeName(ArquivoDeRetorno(int(state.range(0))));
    std::vector<char> buffer(128 * 1024);
    for (auto _ : state) {
        const int fd = ::open(caminho.constData(), O_RDONLY);
        qint64 total = 0;
        // read returns 0 at the end of the file and a negative value on error; either one ends the
        // loop.
        for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;)
            total += n;
        ::close(fd);
        benchmark::DoNotOptimize(total);
    }
}

void BM_RetornoCNAB240(benchmark::State& state)
{
    const int linhas = int(state.range(0));
    platform::db::Database banco(QStringLiteral("Data_Base"));
    banco.SetHandle(Scratch());
    Janela janela(banco);
    janela.caminho = ArquivoDeRetorno(linhas);
    korva::host::TF_Processar_Retorno* variavel = &janela;
    for (auto _ : state) {
        korva::retorno::ProcessarRetornoCNAB240(variavel);
        // The same janela serves every pass, so this also checks that a pass doesn't add to the
        // rows of the one before: 10,000 lines must give 9,996 rows each time, not 19,992 on the
        // second.
        if (janela.Q_Retorno().RecordCount() != linhas - kMoldura) {
            state.SkipWithError("not every detail matched");
            break;
        }
    }
    // Detaches the shared connection before banco is destroyed, since the next benchmark and main
    // still use it.
    banco.SetHandle(nullptr);
}

BENCHMARK(BM_LeArquivoComoCat)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RetornoCNAB240)->Arg(10000)->Arg(kMaisLinhas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The scratch connection is closed first, and the drop goes through "postgres" because a
    // database can't be dropped from a connection to itself. If no benchmark called Scratch, the
    // database is built here and dropped right after.
    PQfinish(Scratch());
    PGconn* admin = Connect("postgres");
    Run(admin, "DROP DATABASE IF EXISTS " + ScratchName() + " WITH (FORCE)");
    PQfinish(admin);
    return 0;
}
