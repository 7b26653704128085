#pragma once

#include "src/bankfiles/remessa/TrailersCnab240.h"

namespace korva::remessa {

// The Bradesco PagFor trailer read back against the file's records: its
// record count (2-7) and the sum of the payment amounts (205-219) of the
// details (8-24). A file without its trailer is left to the trailer test.
ConferenciaTrailers ConfereTrailerPagFor(const QList<QByteArray>& linhas);

}  // namespace korva::remessa
