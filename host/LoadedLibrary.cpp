/*
 * Binds a shared library's entry points by name at run time. The constructor either obtains a
 * handle or throws, and every lookup goes through Symbol on that handle. A name the library does
 * not export is left out of the lists, but a missing DBSync is an error.
 */
#include "host/LoadedLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

LoadedLibrary::LoadedLibrary(QString path, std::span<const korva::host::ExportInfo> knownExports)
    : path_(std::move(path)), known_(knownExports)
{
    // RTLD_NOW makes an unresolved function fail here, where it can be reported, and not at its
    // first call.
    handle_ = dlopen(path_.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_)
        throw std::runtime_error(QStringLiteral("Não foi possível carregar %1 (%2).")
                                     .arg(path_, QString::fromLocal8Bit(dlerror()))
                                     .toStdString());
}

LoadedLibrary::~LoadedLibrary()
{
    if (!handle_)
        return;
    // LibExit is code inside the library, so it has to run before dlclose unmaps it.
    if (auto libExit = reinterpret_cast<korva::host::LibExitFn>(Symbol("LibExit")))
        libExit();
    dlclose(handle_);
}

void* LoadedLibrary::Symbol(const char* name) const { return dlsym(handle_, name); }

std::vector<korva::host::ExportInfo> LoadedLibrary::AvailableExports() const
{
    std::vector<korva::host::ExportInfo> found;
    for (const auto& info : known_)
        if (Symbol(info.name))
            found.push_back(info);
    return found;
}

std::vector<korva::host::HostWindow> LoadedLibrary::Windows() const
{
    auto list = reinterpret_cast<korva::host::HostWindowsFn>(Symbol(korva::host::kHostWindowsSymbol));
    if (!list)
        return {};
    size_t count = 0;
    const korva::host::HostWindow* windows = list(&count);
    return {windows, windows + count};
}

void LoadedLibrary::DBSync(PGconn* conn)
{
    auto dbSync = reinterpret_cast<korva::host::DBSyncFn>(Symbol("DBSync"));
    if (!dbSync)
        throw std::runtime_error(QStringLiteral("%1 não exporta DBSync.").arg(path_).toStdString());
    dbSync(nullptr, conn, nullptr);
}
