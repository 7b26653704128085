#pragma once

#include <QByteArray>
#include <QList>

// Read-back of the trailers of bank 237's remittance files: the counts and
// sums they carry against the records actually in the file, so that a file
// whose trailer disagrees with its records is never sent.
namespace korva::remessa {

struct ConferenciaTrailers {
    bool ContagensConferem = true;
    bool TotaisConferem = true;
};

// CNAB 240: each batch trailer's record count (18-23) and value sum (24-41,
// the gross of each item: A, the J of a boleto, O, N), the file trailer's
// batch count (18-23) and record count (24-29).
ConferenciaTrailers ConfereTrailersBradescoCNAB240(const QList<QByteArray>& linhas);

// PagFor: the trailer's record count (2-7) and the sum of the payment
// amounts (205-219) of the details (8-24).
ConferenciaTrailers ConfereTrailerPagFor(const QList<QByteArray>& linhas);

}  // namespace korva::remessa
