#pragma once

#include "src/bankfiles/remessa/TrailersCnab240.h"

namespace korva::remessa::bradesco {

// Where the Bradesco CNAB 240 file carries each item's gross (the A, the J of
// a boleto, the O, the N) and the lot total of its trailers (24-41).
const RegrasLotesCnab240& RegrasLotes();

}  // namespace korva::remessa::bradesco
