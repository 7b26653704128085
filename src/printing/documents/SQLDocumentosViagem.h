#pragma once

#include <QString>

namespace korva::impressao::sqlviagem {

// The documents of the CT-e listed under key 16 of KORVA.CLAUSULA_IN: one
// row per contract (subcontracted trip), declaration model, freight letter
// and fuel supply, ordered by ID_CTE and TIPO.
QString DocumentosDosCtes();

}  // namespace korva::impressao::sqlviagem
