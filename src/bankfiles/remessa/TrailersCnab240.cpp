/*
 * Walks the lines once with a single index, through file header, lots and file trailer, and
 * compares the counts and sums it gathers with those written in the trailers. The layout's rules
 * supply each detail's share and the total fields. A mismatch clears a flag and the walk goes on
 * where it can, so one result may report both kinds of error. NumeroDoCampo is the strict reader
 * that the rules and the comparisons share.
 */
#include "src/bankfiles/remessa/TrailersCnab240.h"

namespace korva::remessa {

namespace {

// The record type at position 8; 0 for a line too short to have one.
char TipoRegistro(const QByteArray& linha) { return linha.size() >= 8 ? linha[7] : '\0'; }

// A field that cannot be read counts as different.
bool NumeroIgual(const QByteArray& linha, int inicio, int tamanho, std::int64_t esperado)
{
    const auto valor = NumeroDoCampo(linha, inicio, tamanho);
    return valor && *valor == esperado;
}

}  // namespace

std::optional<std::int64_t> NumeroDoCampo(const QByteArray& linha, int inicio, int tamanho)
{
    // Eighteen digits always fit in 64 bits, so the loop needs no overflow test. The line must
    // reach the field's last position: start 18 with width 6 needs 23 characters.
    if (inicio < 1 || tamanho <= 0 || tamanho > 18 || linha.size() < inicio - 1 + tamanho)
        return std::nullopt;
    std::int64_t valor = 0;
    for (int i = inicio - 1; i < inicio - 1 + tamanho; ++i) {
        const char c = linha[i];
        // One blank or sign rejects the whole field; no partial number is returned.
        if (c < '0' || c > '9')
            return std::nullopt;
        valor = valor * 10 + (c - '0');
    }
    return valor;
}

ConferenciaTrailers ConfereTrailersCnab240(const QList<QByteArray>& linhas, const RegrasLotesCnab240& regras)
{
    ConferenciaTrailers conferencia;
    const qsizetype total = linhas.size();
    qsizetype i = 0;
    // Without a file header the walk still starts at the first line, so the lots are checked all
    // the same.
    if (i < total && TipoRegistro(linhas[i]) == '0')
        ++i;
    else
        conferencia.QuantidadesConferem = false;

    std::int64_t lotes = 0;
    while (i < total && TipoRegistro(linhas[i]) == '1') {
        const QByteArray& header = linhas[i++];
        ++lotes;
        // Starts at 1 for the lot header, and the trailer is added below: two details make 4.
        std::int64_t registros = 1;
        std::int64_t soma = 0;
        bool somaLida = true;
        int indice = 0;
        while (i < total && TipoRegistro(linhas[i]) == '3') {
            // The index advances for every detail, also for those that add 0, because some rules
            // find the amount by its place in the lot.
            const auto valor = regras.ValorDoDetalhe(header, indice++, linhas[i++]);
            if (valor)
                soma += *valor;
            else
                somaLida = false;
            ++registros;
        }
        // A file that ends here is the trailer check's to report.
        if (i >= total)
            return conferencia;
        if (TipoRegistro(linhas[i]) != '5') {
            conferencia.QuantidadesConferem = false;
            break;
        }
        const QByteArray& trailer = linhas[i++];
        ++registros;
        if (!NumeroIgual(trailer, 18, 6, registros))
            conferencia.QuantidadesConferem = false;
        // Rules that return no field leave the lot's sum unchecked, even if a detail could not be
        // read.
        for (const auto& campo : regras.CamposDoTotal(header)) {
            if (!somaLida || !NumeroIgual(trailer, campo.Inicio, campo.Tamanho, soma))
                conferencia.TotaisConferem = false;
        }
    }

    // The first test also protects last(), which must not be called on an empty list.
    if (i >= total || TipoRegistro(linhas.last()) != '9')
        return conferencia;
    // A final trailer exists but the walk stopped before it, so records stand outside the frame.
    if (i != total - 1) {
        conferencia.QuantidadesConferem = false;
        return conferencia;
    }
    const QByteArray& trailerArquivo = linhas[i];
    // The record count covers every line: one lot with two details gives 1 lot and 1 + 4 + 1 = 6
    // records.
    if (!NumeroIgual(trailerArquivo, 18, 6, lotes) || !NumeroIgual(trailerArquivo, 24, 6, total))
        conferencia.QuantidadesConferem = false;
    return conferencia;
}

}  // namespace korva::remessa
