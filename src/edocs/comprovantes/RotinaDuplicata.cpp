#include "src/edocs/comprovantes/RotinaDuplicata.h"

#include "platform/core/Exceptions.h"

#include <dlfcn.h>

namespace korva::edoc::documentos {

namespace {

using RotinaDuplicata = void (*)(void**);

// The module this code lives in (the library, or a test program), not loaded again.
void* ModuloProprio()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&ModuloProprio), &info) == 0 || !info.dli_fname)
        return nullptr;
    return dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
}

}  // namespace

void ExecutaRotinaDuplicata(const QString& Nome, void** Janela)
{
    const QByteArray nome = Nome.trimmed().toLatin1();
    void* modulo = nome.isEmpty() ? nullptr : ModuloProprio();
    void* simbolo = modulo ? dlsym(modulo, nome.constData()) : nullptr;
    if (modulo)
        dlclose(modulo);
    if (!simbolo)
        throw platform::Exception(kFalhaRotinaDuplicata);
    reinterpret_cast<RotinaDuplicata>(simbolo)(Janela);
}

}  // namespace korva::edoc::documentos
