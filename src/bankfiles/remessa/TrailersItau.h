#pragma once

#include "src/bankfiles/remessa/TrailersCnab240.h"

namespace korva::remessa::itau {

// Where the Itaú SISPAG file carries each item's share of a lot total and the
// lot totals of its trailers, by the lot's modality (positions 12-13 of the
// lot header).
const RegrasLotesCnab240& RegrasLotes();

}  // namespace korva::remessa::itau
