#pragma once

#include "src/bankfiles/retorno/LeituraRetorno.h"

namespace korva::retorno {

// CNAB 240 return of bank 033: segments A, I, J, N and O; a line is paid when
// any of its codes is "00".
ResultadoLeitura LeRetornoSantander(ContextoLeitura& contexto);

}  // namespace korva::retorno
