#pragma once

#include <QString>

namespace korva::liquidacao::sql {

// The open titles payable of the supplier that is the client (the same
// entity), of a company and a currency (0 = any), not yet in list 99; each
// row with its open value at :DATA_BASE (in the title's own currency when no
// foreign currency is configured), SELECIONA 0 and the candidates' total.
QString TextoTitulosPagarAbertos();

}  // namespace korva::liquidacao::sql
