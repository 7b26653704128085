/*
 * Adds up the amounts of the type 1 lines and compares the sum and the number of lines with the
 * last line, provided that is a type 9 trailer.
 */
#include "src/bankfiles/remessa/TrailersPagFor.h"

namespace korva::remessa {

namespace {

char TipoRegistro(const QByteArray& linha) { return linha.isEmpty() ? '\0' : linha[0]; }

}  // namespace

ConferenciaTrailers ConfereTrailerPagFor(const QList<QByteArray>& linhas)
{
    ConferenciaTrailers conferencia;
    // An empty list reports no error, and last() below needs at least one line.
    if (linhas.isEmpty())
        return conferencia;
    std::int64_t soma = 0;
    for (const QByteArray& linha : linhas) {
        if (TipoRegistro(linha) != '1')
            continue;
        // An unreadable amount clears the flag at once, so it is reported even when the trailer is
        // absent.
        if (const auto valor = NumeroDoCampo(linha, 205, 15))
            soma += *valor;
        else
            conferencia.TotaisConferem = false;
    }
    const QByteArray& trailer = linhas.last();
    if (TipoRegistro(trailer) != '9')
        return conferencia;
    // An empty optional is unequal to any number, so an unreadable field fails as well. Header and
    // trailer count too: three details make 5.
    if (NumeroDoCampo(trailer, 2, 6) != std::int64_t(linhas.size()))
        conferencia.QuantidadesConferem = false;
    if (NumeroDoCampo(trailer, 8, 17) != soma)
        conferencia.TotaisConferem = false;
    return conferencia;
}

}  // namespace korva::remessa
