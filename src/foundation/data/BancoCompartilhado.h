#pragma once

#include "platform/db/Database.h"

namespace korva {

// The library's shared connection ("Data_Base"), on which the routines run
// their statements. Raises when the library has none.
platform::db::Database& BancoCompartilhado();

}  // namespace korva
