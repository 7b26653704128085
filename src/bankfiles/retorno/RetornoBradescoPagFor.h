#pragma once

#include "src/bankfiles/retorno/LeituraRetorno.h"

namespace korva::retorno {

// Bradesco supplier-payment return in the 500-position PagFor layout: a
// confirmation of schedulings or of payments, as the header says.
ResultadoLeitura LeRetornoBradescoPagFor(ContextoLeitura& contexto);

}  // namespace korva::retorno
