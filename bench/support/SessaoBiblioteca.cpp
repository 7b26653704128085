/*
 * Keeps one scratch database and one connection for the whole process, held in function-local
 * statics that the two public functions share. The first SessaoBiblioteca call creates them from
 * inside a running benchmark, and RodaBenchmarksBiblioteca tears them down after the last one. The
 * library works on the very connection the benchmarks receive.
 */
#include "bench/support/SessaoBiblioteca.h"

#include "bench/support/BenchDatabase.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogService.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>

#include <cstdlib>

namespace korva::bench {

namespace {

std::string& NomeBanco()
{
    static std::string nome;
    return nome;
}

PGconn*& Conexao()
{
    static PGconn* conexao = nullptr;
    return conexao;
}

}  // namespace

PGconn* SessaoBiblioteca(const std::string& prefixo, const std::string& dados)
{
    if (!Conexao()) {
        // The process id keeps two programs running at once from claiming the same name.
        NomeBanco() = prefixo + "_" + std::to_string(getpid());
        CreateFromTemplate(NomeBanco());
        PGconn* c = Connect(NomeBanco());
        Run(c, dados);
        frame::LibInit();
        Data_Base().SetHandle(c);
        // Set last, since this pointer is what marks the session as ready.
        Conexao() = c;
    }
    return Conexao();
}

int RodaBenchmarksBiblioteca(int argc, char** argv, platform::ui::DialogService* dialogos,
                             const std::function<void()>& antesDeFechar)
{
    // The final 0 keeps a platform already chosen in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    platform::ui::ScriptedDialogService semPessoas;
    platform::ui::DialogServiceScope escopo(dialogos ? *dialogos : semPessoas);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (antesDeFechar)
        antesDeFechar();
    if (Conexao()) {
        // The library lets go of the handle before PQfinish frees it. The drop then goes through
        // another database, because PostgreSQL refuses to drop the one a session is connected to.
        Data_Base().SetHandle(nullptr);
        frame::LibExit();
        PQfinish(Conexao());
        Conexao() = nullptr;
        PGconn* admin = Connect("postgres");
        Run(admin, "DROP DATABASE IF EXISTS " + NomeBanco() + " WITH (FORCE)");
        PQfinish(admin);
    }
    return 0;
}

}  // namespace korva::bench
