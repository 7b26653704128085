/*
 * Checks a file's trailers in one pass over its lines, choosing by the character at position 8. A
 * lot header resets the running count and sum, details add to them, and the lot trailer is
 * compared with both. The file trailer is compared with the number of lots and lines. Bank
 * differences lie in the layout passed in: where the sum stands and which function reads a
 * detail's amount. The two result flags start true and are only ever cleared.
 */
#include "src/bankfiles/remessa/LeituraTrailersCnab240.h"

#include <optional>

namespace korva::remessa {

namespace {

// A field of digits only, read as a whole number (1-based position).
std::optional<std::int64_t> Numero(const QByteArray& linha, int inicio, int largura)
{
    // A field at 18 of width 6 needs at least 23 bytes. Widths up to 18 digits fit the 64-bit
    // result; a wider field could overflow it.
    if (linha.size() < inicio - 1 + largura)
        return std::nullopt;
    std::int64_t valor = 0;
    for (int i = inicio - 1; i < inicio - 1 + largura; ++i) {
        const char c = linha[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        valor = valor * 10 + (c - '0');
    }
    return valor;
}

char Caractere(const QByteArray& linha, int posicao) { return linha.size() >= posicao ? linha[posicao - 1] : '\0'; }

// An amount that does not read as digits never matches a trailer.
std::int64_t Valor(const QByteArray& linha, int inicio, int largura)
{
    return Numero(linha, inicio, largura).value_or(-1);
}

std::int64_t ValorDetalheBrasil(const QByteArray& r)
{
    switch (Caractere(r, 14)) {
    case 'A':
        return Valor(r, 120, 15);
    case 'J':
        // J-52 (blank at 15) carries no amount.
        return Caractere(r, 15) == ' ' ? 0 : Valor(r, 153, 15);
    case 'O':
        return Valor(r, 108, 15);
    case 'N':
        return Valor(r, 96, 15);
    default:
        return 0;
    }
}

std::int64_t ValorDetalheHSBC(const QByteArray& r)
{
    switch (Caractere(r, 14)) {
    case 'A':
        return Valor(r, 122, 13);
    case 'J':
        return Valor(r, 102, 13);
    default:
        return 0;
    }
}

}  // namespace

ConferenciaTrailers ConfereTrailersCnab240(const QList<QByteArray>& linhas, const LeiauteTrailersCnab240& leiaute)
{
    ConferenciaTrailers conferencia;
    bool loteAberto = false;
    std::int64_t registrosLote = 0;
    std::int64_t somaLote = 0;
    std::int64_t lotes = 0;
    bool trailerArquivo = false;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QByteArray& linha = linhas[i];
        switch (Caractere(linha, 8)) {
        case '1':
            if (loteAberto)
                conferencia.ContagensConferem = false;
            loteAberto = true;
            // The header counts as the lot's first record. With three details the count reaches 4,
            // and the trailer, adding itself, must state 5.
            registrosLote = 1;
            somaLote = 0;
            ++lotes;
            break;
        case '3':
            if (!loteAberto)
                conferencia.ContagensConferem = false;
            ++registrosLote;
            somaLote += leiaute.ValorDoDetalhe ? leiaute.ValorDoDetalhe(linha) : 0;
            break;
        case '5':
            // An unreadable field gives an empty optional, which differs from every number, so it
            // fails the comparison as a wrong count does.
            if (!loteAberto || Numero(linha, 18, 6) != registrosLote + 1)
                conferencia.ContagensConferem = false;
            if (Numero(linha, leiaute.InicioSomaLote, leiaute.LarguraSomaLote) != somaLote)
                conferencia.SomasConferem = false;
            loteAberto = false;
            break;
        case '9':
            trailerArquivo = true;
            // The file trailer must be the last element of the list and counts itself. An empty
            // line after it would therefore fail the check.
            if (loteAberto || i != linhas.size() - 1 || Numero(linha, 18, 6) != lotes
                || Numero(linha, 24, 6) != std::int64_t(linhas.size()))
                conferencia.ContagensConferem = false;
            break;
        // Other record types are left out of the lot's count but still belong to the file's total
        // of lines.
        default:
            break;
        }
    }
    // An empty list ends here with the counts refused and the sums still marked as matching.
    if (!trailerArquivo)
        conferencia.ContagensConferem = false;
    return conferencia;
}

const LeiauteTrailersCnab240& TrailersBancoDoBrasil()
{
    // Built once and kept for the whole program, so the returned reference stays valid. The sum
    // fills positions 24 to 41; the other layout starts at 27 and ends at 41 too.
    static const LeiauteTrailersCnab240 leiaute{24, 18, ValorDetalheBrasil};
    return leiaute;
}

const LeiauteTrailersCnab240& TrailersHSBC()
{
    static const LeiauteTrailersCnab240 leiaute{27, 15, ValorDetalheHSBC};
    return leiaute;
}

}  // namespace korva::remessa
