#pragma once

#include "src/bankfiles/retorno/LeituraRetorno.h"

namespace korva::retorno {

// Return of bank 422 in the bank's 400-position layout: a payment form
// letter places the fields; listed occurrence codes mark refusals.
ResultadoLeitura LeRetornoSafra(ContextoLeitura& contexto);

}  // namespace korva::retorno
