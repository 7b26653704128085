#pragma once

#include <libpq-fe.h>

#include <functional>
#include <string>

namespace platform::ui {
class DialogService;
}

// What the benchmarks that drive the library's windows share: one scratch
// database per program, copied from the test template and filled once, with
// the library started on it; and the program's main.
namespace korva::bench {

// The scratch database "<prefixo>_<pid>", made and filled with `dados` at the
// first call, the library started on it; the same connection afterwards.
PGconn* SessaoBiblioteca(const std::string& prefixo, const std::string& dados);

// Runs the benchmarks under an offscreen application with `dialogos` (a
// scripted service when null) answering every dialog, then runs
// `antesDeFechar` (windows the benchmarks kept), stops the library and drops
// the scratch database.
int RodaBenchmarksBiblioteca(int argc, char** argv, platform::ui::DialogService* dialogos = nullptr,
                             const std::function<void()>& antesDeFechar = {});

}  // namespace korva::bench
