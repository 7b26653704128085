#pragma once

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <optional>

// Reads the lot and file trailers of a CNAB 240 file back against the records
// actually in the file: a lot trailer's record count (positions 18-23) and its
// totals, the file trailer's lot count (18-23) and record count (24-29).
// What a layout puts where is told by its rules. A file that ends before its
// trailers is left to the check of the last record.
namespace korva::remessa {

// A field of a record: its 1-based first position and its width.
struct CampoCnab240 {
    int Inicio = 0;
    int Tamanho = 0;
};

class RegrasLotesCnab240 {
public:
    virtual ~RegrasLotesCnab240() = default;
    // The cents the Indice-th detail record (from 0) of the lot that
    // HeaderLote opens adds to the lot's total: 0 for a record that carries
    // no share of it, none when the field cannot be read as a number.
    virtual std::optional<std::int64_t> ValorDoDetalhe(const QByteArray& headerLote, int indice,
                                                       const QByteArray& detalhe) const = 0;
    // Every field of that lot's trailer that carries the lot total.
    virtual QList<CampoCnab240> CamposDoTotal(const QByteArray& headerLote) const = 0;
};

// What a read-back of trailers found (this one's and PagFor's).
struct ConferenciaTrailers {
    // Every count agrees and, in CNAB 240, the records stand in the frame's
    // order (file header, lots of header, details and trailer, file trailer).
    bool QuantidadesConferem = true;
    bool TotaisConferem = true;
};

ConferenciaTrailers ConfereTrailersCnab240(const QList<QByteArray>& linhas, const RegrasLotesCnab240& regras);

// A field of a line read as a whole number of digits only; none otherwise.
std::optional<std::int64_t> NumeroDoCampo(const QByteArray& linha, int inicio, int tamanho);

}  // namespace korva::remessa
