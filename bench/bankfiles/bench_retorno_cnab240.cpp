// Reading a CNAB 240 return of 100,000 lines (99,996 paid details, every one
// matching an item) into the return window's result rows.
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
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

using korva::bench::Connect;
using korva::bench::Env;
using korva::bench::Run;
using korva::bench::ServerConnInfo;

constexpr int kLinhas = 100000;
constexpr int kDetalhes = kLinhas - 4;

const std::string& ScratchName()
{
    static const std::string name = "bench_retorno_" + std::to_string(getpid());
    return name;
}

// The project's own tables of the readers, with one item per detail.
PGconn* Scratch()
{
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
        Run(c, "INSERT INTO korva_fin.item_pagamento_eletronico"
               " (sequencial_item_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade)"
               " SELECT g, g + 500000, g + 700000 FROM generate_series(1, " + std::to_string(kDetalhes) + ") AS g");
        Run(c, "ANALYZE");
        return c;
    }();
    return conn;
}

QString ArquivoDeRetorno(const QTemporaryDir& pasta)
{
    const QString caminho = pasta.filePath(QStringLiteral("retorno.ret"));
    bench::retorno::EscreveArquivoCnab240(caminho, kDetalhes);
    return caminho;
}

class Janela : public korva::host::TF_Processar_Retorno {
public:
    explicit Janela(platform::db::Database& banco)
    {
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

void BM_RetornoCNAB240(benchmark::State& state)
{
    platform::db::Database banco(QStringLiteral("Data_Base"));
    banco.SetHandle(Scratch());
    QTemporaryDir pasta;
    Janela janela(banco);
    janela.caminho = ArquivoDeRetorno(pasta);
    korva::host::TF_Processar_Retorno* variavel = &janela;
    for (auto _ : state) {
        korva::retorno::ProcessarRetornoCNAB240(variavel);
        if (janela.Q_Retorno().RecordCount() != kDetalhes) {
            state.SkipWithError("not every detail matched");
            break;
        }
    }
    banco.SetHandle(nullptr);
}

BENCHMARK(BM_RetornoCNAB240)->Unit(benchmark::kMillisecond);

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
