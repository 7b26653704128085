#pragma once

#include "src/bankfiles/retorno/LeituraRetorno.h"

namespace korva::retorno {

// CNAB 240 return of bank 341: each line tells whether the file confirms
// payments (a "00" among its codes) or schedulings ("BD").
ResultadoLeitura LeRetornoItau(ContextoLeitura& contexto);

}  // namespace korva::retorno
