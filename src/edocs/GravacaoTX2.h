#pragma once

#include "src/edocs/TiposEDoc.h"

namespace platform::db {
class Database;
}

// Stores a built text on its document's row (ARQUIVO_TX2), joined lines.
// Storing never fails the document: an error is swallowed, and inside an
// open transaction the write runs under a savepoint of its own so that the
// failure does not spoil the caller's transaction.
namespace korva::edoc {

void gravarTx2CTe(platform::db::Database& Banco, const TCTe& CTe);
// The NF-e and NFS-e rows (korva_nfe.nota_fiscal).
void gravarTx2NFe(platform::db::Database& Banco, const TNFe& NFe);

}  // namespace korva::edoc
