#pragma once

#include "src/bankfiles/retorno/LeituraRetorno.h"

namespace korva::retorno {

// Return of bank 409 in the bank's own layout: type-"1" lines and type-"2"
// lines whose payment kind places the fields; a status says whether the line
// may be settled.
ResultadoLeitura LeRetornoUnibanco(ContextoLeitura& contexto);

}  // namespace korva::retorno
