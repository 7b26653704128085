#pragma once

#include <QByteArray>
#include <QList>

#include <cstdint>

// Reading back the lot and file trailers of a written CNAB 240 file: what
// they state against the records actually in the file.
namespace korva::remessa {

struct LeiauteTrailersCnab240 {
    // Where the lot trailer carries the sum of its lot (1-based).
    int InicioSomaLote = 24;
    int LarguraSomaLote = 18;
    // Cents a detail record adds to its lot's sum; 0 for one that adds none.
    std::int64_t (*ValorDoDetalhe)(const QByteArray& registro) = nullptr;
};

struct ConferenciaTrailers {
    // Every lot trailer counts its lot's records, and the file trailer the
    // lots and the records of the file.
    bool ContagensConferem = true;
    // Every lot trailer sums its lot's details.
    bool SomasConferem = true;
};

ConferenciaTrailers ConfereTrailersCnab240(const QList<QByteArray>& linhas, const LeiauteTrailersCnab240& leiaute);

// The trailers of bank 001 and of bank 399.
const LeiauteTrailersCnab240& TrailersBancoDoBrasil();
const LeiauteTrailersCnab240& TrailersHSBC();

}  // namespace korva::remessa
