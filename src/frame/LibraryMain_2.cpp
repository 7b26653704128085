// Main unit of the incoming-invoice library: its load step and frame entry points.
#include "src/frame/Export.h"
#include "src/frame/LibraryFrame.h"

namespace {
__attribute__((constructor)) void LoadLibrary() { frame::LibInit(); }
}  // namespace

KORVA_EXPORT void DBSync(void* ignored1, PGconn* hostHandle, void* ignored2)
{
    frame::DBSync(ignored1, hostHandle, ignored2);
}

KORVA_EXPORT void LibExit() { frame::LibExit(); }
