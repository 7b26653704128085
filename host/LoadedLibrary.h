#pragma once

#include "host/host_api.h"

#include <QString>

#include <span>
#include <vector>

// One library (or the host's window plugin) loaded with dlopen: attached to
// the host's session by DBSync, released by LibExit before it is unloaded.
class LoadedLibrary {
public:
    LoadedLibrary(QString path, std::span<const korva::host::ExportInfo> knownExports);
    ~LoadedLibrary();
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    const QString& path() const { return path_; }
    void* Symbol(const char* name) const;
    // The known entry points this build of the library actually exports.
    std::vector<korva::host::ExportInfo> AvailableExports() const;
    // The windows a window plugin lists (none for a library).
    std::vector<korva::host::HostWindow> Windows() const;

    void DBSync(PGconn* conn);

private:
    QString path_;
    void* handle_ = nullptr;
    std::span<const korva::host::ExportInfo> known_;
};
