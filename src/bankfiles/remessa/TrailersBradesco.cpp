#include "src/bankfiles/remessa/TrailersBradesco.h"

#include <optional>

namespace korva::remessa {

namespace {

// A field of digits only; none for anything else (a broken field never agrees).
std::optional<qint64> Numero(const QByteArray& linha, int inicio, int quantidade)
{
    if (linha.size() < inicio - 1 + quantidade)
        return std::nullopt;
    qint64 valor = 0;
    for (int i = inicio - 1; i < inicio - 1 + quantidade; ++i) {
        const char c = linha[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        valor = valor * 10 + (c - '0');
    }
    return valor;
}

char Caractere(const QByteArray& linha, int posicao) { return linha.size() >= posicao ? linha[posicao - 1] : '\0'; }

bool Igual(const std::optional<qint64>& valor, qint64 esperado) { return valor && *valor == esperado; }

// The gross of an item, read from the record that opens it in a batch of
// the given modality (-1 when the field holds no number); none for the
// records that follow it.
std::optional<qint64> ValorDoDetalhe(const QByteArray& linha, const QByteArray& modalidade, bool& jDoBoleto)
{
    switch (Caractere(linha, 14)) {
    case 'A':
        return Numero(linha, 120, 15).value_or(-1);
    case 'J':
        if (modalidade != "30" && modalidade != "31")
            return std::nullopt;  // PIX: the item's A already carries it
        jDoBoleto = !jDoBoleto;   // J and J-52 alternate
        return jDoBoleto ? std::optional<qint64>(Numero(linha, 153, 15).value_or(-1)) : std::nullopt;
    case 'O':
        return Numero(linha, 108, 15).value_or(-1);
    case 'N':
        return Numero(linha, 96, 15).value_or(-1);
    default:
        return std::nullopt;
    }
}

}  // namespace

ConferenciaTrailers ConfereTrailersBradescoCNAB240(const QList<QByteArray>& linhas)
{
    ConferenciaTrailers conferencia;
    qint64 lotes = 0;
    qint64 registrosLote = 0;
    qint64 somaLote = 0;
    QByteArray modalidade;
    bool jDoBoleto = false;
    for (const QByteArray& linha : linhas) {
        switch (Caractere(linha, 8)) {
        case '1':
            registrosLote = 1;
            somaLote = 0;
            modalidade = linha.mid(11, 2);
            jDoBoleto = false;
            break;
        case '3':
            ++registrosLote;
            if (const auto valor = ValorDoDetalhe(linha, modalidade, jDoBoleto)) {
                if (*valor < 0)
                    conferencia.TotaisConferem = false;
                else
                    somaLote += *valor;
            }
            break;
        case '5':
            ++registrosLote;
            ++lotes;
            if (!Igual(Numero(linha, 18, 6), registrosLote))
                conferencia.ContagensConferem = false;
            if (!Igual(Numero(linha, 24, 18), somaLote))
                conferencia.TotaisConferem = false;
            registrosLote = 0;
            break;
        case '9':
            if (!Igual(Numero(linha, 18, 6), lotes) || !Igual(Numero(linha, 24, 6), linhas.size()))
                conferencia.ContagensConferem = false;
            break;
        default:
            break;
        }
    }
    return conferencia;
}

ConferenciaTrailers ConfereTrailerPagFor(const QList<QByteArray>& linhas)
{
    ConferenciaTrailers conferencia;
    if (linhas.isEmpty())
        return conferencia;
    qint64 soma = 0;
    for (const QByteArray& linha : linhas) {
        if (Caractere(linha, 1) != '1')
            continue;
        if (const auto valor = Numero(linha, 205, 15))
            soma += *valor;
        else
            conferencia.TotaisConferem = false;
    }
    const QByteArray& trailer = linhas.last();
    if (Caractere(trailer, 1) != '9')
        return conferencia;  // the trailer test reports it
    if (!Igual(Numero(trailer, 2, 6), linhas.size()))
        conferencia.ContagensConferem = false;
    if (!Igual(Numero(trailer, 8, 17), soma))
        conferencia.TotaisConferem = false;
    return conferencia;
}

}  // namespace korva::remessa
