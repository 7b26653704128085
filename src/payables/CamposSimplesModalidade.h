#pragma once

#include "src/payables/LinhaColunas.h"

// Rules of single fields of a modality row, run when their edits are left.
namespace korva::titulo_pagar {

// A payee with a name is a company ("F").
void TipoPessoaDoFavorecido(LinhaColunas& linha);

// The DOC/TED kind of the old Bradesco DOC page keeps "C" or "D"; anything
// else becomes "C".
void TipoDocTed(LinhaColunas& linha);

}  // namespace korva::titulo_pagar
