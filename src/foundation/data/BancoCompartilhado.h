#pragma once

#include "platform/db/Database.h"

namespace korva {

// The library's shared connection ("Data_Base"), on which the routines run
// their statements. Raises when the library has none.
platform::db::Database& BancoCompartilhado();

// Opens Conexao as a second session where the shared connection is
// connected (same server, database and login): what it writes commits on
// its own, whatever the shared connection later commits or rolls back.
void AbreConexaoPropria(platform::db::Database& Conexao);

}  // namespace korva
