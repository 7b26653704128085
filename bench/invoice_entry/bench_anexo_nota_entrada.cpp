// Saving and opening a 20 MB attachment of an incoming invoice: the content
// read from disk into its row, then read back, written to the temporary
// folder and handed to the desktop (a double here). Runs against
// KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST, KORVA_PGPORT
// and KORVA_PGUSER, in a scratch database cloned from KORVA_TEMPLATE_DB.
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/RotinasArquivos.h"
#include "src/frame/LibraryFrame.h"
#include "src/invoice_entry/AnexosNotaEntrada.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <cstdlib>

#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <string>

namespace {

using korva::bench::Connect;
using korva::bench::CreateFromTemplate;
using korva::bench::Env;
using korva::bench::Run;

constexpr qint64 kTamanho = 20 * 1024 * 1024;

PGconn* Sessao()
{
    return korva::bench::SessaoBiblioteca("bench_anexo_nota", std::string("INSERT INTO korva_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, descricao, "
               "nome_arquivo) VALUES (1, 1, 'Laudo', 'laudo.pdf')"));
}

// Incompressible content, as a scanned PDF is.
QString ArquivoDe20MB(const QTemporaryDir& pasta)
{
    const QString caminho = pasta.filePath(QStringLiteral("laudo.pdf"));
    QByteArray conteudo(kTamanho, Qt::Uninitialized);
    QRandomGenerator gerador(42);
    gerador.fillRange(reinterpret_cast<quint32*>(conteudo.data()), kTamanho / 4);
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != kTamanho)
        return {};
    return caminho;
}

struct ShellNulo : korva::ShellArquivos {
    bool Abre(const QString&) override { return true; }
    bool Imprime(const QString&) override { return true; }
};

void BM_GravaAnexoDe20MB(benchmark::State& state)
{
    Sessao();
    QTemporaryDir pasta;
    const QString caminho = ArquivoDe20MB(pasta);
    if (caminho.isEmpty())
        state.SkipWithError("could not write the file");
    for (auto _ : state)
        korva::nota_entrada::GravaConteudoAnexo(1, caminho);
    state.SetBytesProcessed(state.iterations() * kTamanho);
}

void BM_AbreAnexoDe20MB(benchmark::State& state)
{
    Sessao();
    ShellNulo shell;
    korva::ShellScope escopo(shell);
    for (auto _ : state)
        korva::nota_entrada::AbreAnexo(u'N', 1);
    state.SetBytesProcessed(state.iterations() * kTamanho);
}

BENCHMARK(BM_GravaAnexoDe20MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbreAnexoDe20MB)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv);
}
