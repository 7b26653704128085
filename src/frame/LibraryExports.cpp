/*
 * Gives the host DBSync and LibExit with empty bodies, so calling them changes nothing.
 */
#include "src/frame/Export.h"

#include <libpq-fe.h>

KORVA_EXPORT void DBSync(void*, PGconn*, void*) {}
KORVA_EXPORT void LibExit() {}
