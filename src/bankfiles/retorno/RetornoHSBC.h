#pragma once

#include "src/bankfiles/retorno/LeituraRetorno.h"

namespace korva::retorno {

// CNAB 240 return of bank 399: the header tells a consistency file from a
// confirmation of payments; batches of service type "50" hold transfers.
ResultadoLeitura LeRetornoHSBC(ContextoLeitura& contexto);

}  // namespace korva::retorno
