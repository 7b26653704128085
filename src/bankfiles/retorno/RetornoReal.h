#pragma once

#include "src/bankfiles/retorno/LeituraRetorno.h"

namespace korva::retorno {

// CNAB 240 return of bank 356: J-52 records are looked up too; "00" and "BD" accepted.
ResultadoLeitura LeRetornoReal(ContextoLeitura& contexto);

}  // namespace korva::retorno
