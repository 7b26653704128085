#pragma once

#include <cstdint>

namespace platform::db {

class Database;

// The session of `database` broke (the server ended it, the network
// dropped): every later call raises EConexaoPerdida without touching the
// connection, until a new handle is adopted or Open connects again.
bool SessaoPerdida(const Database& database);

// Grows with every session `database` adopts or opens, telling one
// session's loss from the next one's.
std::uint64_t NumeroDaSessao(const Database& database);

}  // namespace platform::db
