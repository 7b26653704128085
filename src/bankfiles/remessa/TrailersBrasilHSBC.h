#pragma once

#include "src/bankfiles/remessa/TrailersCnab240.h"

namespace korva::remessa {

// Where the CNAB 240 files of bank 001 and of bank 399 carry each item's
// share of a lot total and the lot total of their trailers.
const RegrasLotesCnab240& RegrasLotesBancoDoBrasil();
const RegrasLotesCnab240& RegrasLotesHSBC();

}  // namespace korva::remessa
