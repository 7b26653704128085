// Reading a CNAB 240 return of 10,000 paid details without the database:
// the file read and cut into lines (of bytes: it is not decoded), checked, and every detail turned
// into its result row, as the return window's reading does (both passes).
// BM_LeArquivoComoCat reads the same file as `cat` does (read(2) into a
// buffer); BM_CatDoArquivo runs `cat` itself on it, output to /dev/null, the
// yardstick of the goal (the reading within 3x of it).
#include "bench/bankfiles/ArquivoRetornoCnab240.h"
#include "src/bankfiles/retorno/ArquivoRetorno.h"
#include "src/bankfiles/retorno/Campos.h"
#include "src/bankfiles/retorno/LeituraRetorno.h"
#include "src/bankfiles/retorno/RetornoCNAB240.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <vector>

namespace {

using namespace korva::retorno;

constexpr int kDetalhes = 10000;

const QString& Arquivo()
{
    static QTemporaryDir pasta;
    static const QString caminho = [] {
        const QString c = pasta.filePath(QStringLiteral("retorno.ret"));
        bench::retorno::EscreveArquivoCnab240(c, kDetalhes);
        return c;
    }();
    return caminho;
}

// Every electronic item is there: its title and modality follow from the key.
class TodosOsItens : public LocalizadorItens {
public:
    std::optional<ItemPagamento> Eletronico(const QString&, QStringView chave) override
    {
        const qint64 n = NumeroDaChave(chave).value_or(0);
        return ItemPagamento{QVariant(n + 500000), QVariant(n + 700000)};
    }
    std::optional<QVariant> Transferencia(QStringView) override { return std::nullopt; }
    std::optional<QVariant> ModalidadePorRastreamento(const QString&) override { return std::nullopt; }
};

class SemPagamentos : public PagamentoDaModalidade {
public:
    QString NumeroPagamento(const QVariant&) override { return QStringLiteral("0"); }
};

void BM_LeArquivoComoCat(benchmark::State& state)
{
    const QByteArray caminho = QFile::encodeName(Arquivo());
    std::vector<char> buffer(128 * 1024);
    for (auto _ : state) {
        const int fd = ::open(caminho.constData(), O_RDONLY);
        qint64 total = 0;
        for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;)
            total += n;
        ::close(fd);
        benchmark::DoNotOptimize(total);
    }
}

void BM_CatDoArquivo(benchmark::State& state)
{
    const QByteArray caminho = QFile::encodeName(Arquivo());
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char cat[] = "cat";
    char* argv[] = {cat, const_cast<char*>(caminho.constData()), nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        int estado = 0;
        if (posix_spawnp(&pid, "cat", &acoes, nullptr, argv, environ) != 0 || waitpid(pid, &estado, 0) != pid ||
            !WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
            state.SkipWithError("cat did not run");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&acoes);
}

// The window's reading of the file's bytes (LeRetornoCNAB240), or of its
// decoded text (the same rows, for comparison).
template <ResultadoLeitura (*Leitor)(ContextoLeitura&)>
void Leitura(benchmark::State& state)
{
    const QString& caminho = Arquivo();
    SemPagamentos pagamentos;
    // As the window's reader: the row blocks of one pass serve the next.
    const auto reserva = std::make_shared<ReservaLinhas>();
    for (auto _ : state) {
        const ArquivoRetorno arquivo = ArquivoRetorno::Le(caminho);
        RecusaCaracteresDeControle(arquivo);
        ColetorDeChaves coletor;
        ContextoLeitura coleta{arquivo, coletor, pagamentos, 0, reserva};
        benchmark::DoNotOptimize(Leitor(coleta));
        TodosOsItens itens;
        ContextoLeitura leitura{arquivo, itens, pagamentos, 0, reserva};
        const ResultadoLeitura resultado = Leitor(leitura);
        if (resultado.linhas.size() != size_t(kDetalhes)) {
            state.SkipWithError("not every detail read");
            break;
        }
    }
}

void BM_LeituraCNAB240(benchmark::State& state) { Leitura<LeRetornoCNAB240>(state); }

void BM_LeituraCNAB240PeloTexto(benchmark::State& state) { Leitura<LeRetornoCNAB240PeloTexto>(state); }

long FaltasDePagina()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_minflt + uso.ru_majflt;
}

// The same reading as the window's first one: the memory freed by the last
// reading is handed back to the system first, so the file's bytes, its text
// and the rows are fresh pages, each faulted in on first touch (in the loop
// above the allocator hands the same pages back, already mapped). Wall time:
// the faults are the kernel's time.
void BM_LeituraCNAB240Fria(benchmark::State& state)
{
    const QString& caminho = Arquivo();
    SemPagamentos pagamentos;
    long faltas = 0, doArquivo = 0;
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);
        const long antes = FaltasDePagina();
        state.ResumeTiming();
        const auto reserva = std::make_shared<ReservaLinhas>();
        {
            const ArquivoRetorno arquivo = ArquivoRetorno::Le(caminho);
            doArquivo += FaltasDePagina() - antes;
            RecusaCaracteresDeControle(arquivo);
            ColetorDeChaves coletor;
            ContextoLeitura coleta{arquivo, coletor, pagamentos, 0, reserva};
            benchmark::DoNotOptimize(LeRetornoCNAB240(coleta));
            TodosOsItens itens;
            ContextoLeitura leitura{arquivo, itens, pagamentos, 0, reserva};
            const ResultadoLeitura resultado = LeRetornoCNAB240(leitura);
            faltas += FaltasDePagina() - antes;
            if (resultado.linhas.size() != size_t(kDetalhes)) {
                state.SkipWithError("not every detail read");
                break;
            }
        }
    }
    // Pages faulted in per reading, and by the file alone (its bytes, its
    // text and its lines).
    state.counters["faltas_por_leitura"] = benchmark::Counter(double(faltas), benchmark::Counter::kAvgIterations);
    state.counters["faltas_do_arquivo"] = benchmark::Counter(double(doArquivo), benchmark::Counter::kAvgIterations);
}

// The parts of the reading alone: the file read, decoded and cut into lines;
// the first pass (keys gathered); the second (every row built).
void BM_SoOArquivo(benchmark::State& state)
{
    const QString& caminho = Arquivo();
    for (auto _ : state)
        benchmark::DoNotOptimize(ArquivoRetorno::Le(caminho).Registros().size());
}

// The file read and cut into lines of bytes, as the byte reading takes it.
void BM_SoOsBytesDoArquivo(benchmark::State& state)
{
    const QString& caminho = Arquivo();
    for (auto _ : state)
        benchmark::DoNotOptimize(ArquivoRetorno::Le(caminho).RegistrosDeBytes().size());
}

void BM_SoAPrimeiraPassagem(benchmark::State& state)
{
    const ArquivoRetorno arquivo = ArquivoRetorno::Le(Arquivo());
    SemPagamentos pagamentos;
    const auto reserva = std::make_shared<ReservaLinhas>();
    for (auto _ : state) {
        ColetorDeChaves coletor;
        ContextoLeitura coleta{arquivo, coletor, pagamentos, 0, reserva};
        benchmark::DoNotOptimize(LeRetornoCNAB240(coleta));
    }
}

void BM_SoASegundaPassagem(benchmark::State& state)
{
    const ArquivoRetorno arquivo = ArquivoRetorno::Le(Arquivo());
    SemPagamentos pagamentos;
    const auto reserva = std::make_shared<ReservaLinhas>();
    for (auto _ : state) {
        TodosOsItens itens;
        ContextoLeitura leitura{arquivo, itens, pagamentos, 0, reserva};
        benchmark::DoNotOptimize(LeRetornoCNAB240(leitura).linhas.size());
    }
}

BENCHMARK(BM_LeArquivoComoCat)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SoOArquivo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SoOsBytesDoArquivo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SoAPrimeiraPassagem)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SoASegundaPassagem)->Unit(benchmark::kMicrosecond);
// Wall time: the child's work is no CPU time of this process.
BENCHMARK(BM_CatDoArquivo)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_LeituraCNAB240)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LeituraCNAB240PeloTexto)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LeituraCNAB240Fria)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
