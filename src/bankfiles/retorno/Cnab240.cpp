/*
 * Checks a CNAB 240 file before it is read and gives the readers their common look at a line:
 * type, segment, J-52 mark and occurrence codes. Templates hold the checks and the occurrence
 * copying once for decoded lines and raw bytes, and thin overloads pick the form. The check walks
 * the whole file, so a reader that runs it first can rely on 240 positions and a known type in
 * each line. Positions count from 1.
 */
#include "src/bankfiles/retorno/Cnab240.h"

#include "src/bankfiles/retorno/ArquivoRetorno.h"
#include "src/bankfiles/retorno/Campos.h"

namespace korva::retorno::cnab240 {

namespace {

// File and batch headers, optional batch records, details, batch and file trailers.
bool TipoConhecido(QChar tipo)
{
    switch (tipo.unicode()) {
    case u'0': case u'1': case u'2': case u'3': case u'4': case u'5': case u'9':
        return true;
    default:
        return false;
    }
}

template <class R>
void ConfereTamanho(const R& registro)
{
    if (const auto tamanho = registro.TamanhoForaDoLayout(kTamanhoRegistro))
        ErroNaLinha(registro, QStringLiteral("o registro tem %1 posições; o layout CNAB 240 tem %2.")
                                  .arg(*tamanho)
                                  .arg(kTamanhoRegistro));
}

// Problems of the header come back as a text, which the window shows as a warning, while a bad
// line later in the file raises through ErroNaLinha. The header's length is tested first, so that
// positions 1 to 8 exist when they are read.
template <class R>
std::optional<QString> ConfereLinhas(const std::vector<R>& linhas, const QString& banco)
{
    if (linhas.empty())
        return std::nullopt;
    const R& header = linhas.front();
    if (const auto tamanho = header.TamanhoForaDoLayout(kTamanhoRegistro))
        return QStringLiteral("Atenção! O arquivo não está no layout CNAB 240: o cabeçalho tem %1 posições.")
            .arg(*tamanho);
    if (header.Posicao(8) != kHeaderArquivo)
        return QStringLiteral("Atenção! O arquivo não começa com o cabeçalho de um arquivo CNAB 240.");
    const QString bancoDoArquivo = header.Bruto(1, 3);
    // The codes are compared as texts, leading zeros included: a `banco` of "33" refuses a header
    // that holds "033".
    if (!banco.isEmpty() && bancoDoArquivo != banco)
        return QStringLiteral("Atenção! O arquivo não é um retorno do banco %1: o cabeçalho é do banco %2.")
            .arg(banco, bancoDoArquivo);
    // The header goes through the loop too and passes, having been checked above.
    for (const R& registro : linhas) {
        ConfereTamanho(registro);
        if (!TipoConhecido(registro.Posicao(8)))
            ErroNaLinha(registro, QStringLiteral("tipo de registro \"%1\" (posição 8) desconhecido.")
                                      .arg(registro.Bruto(8, 1)));
    }
    return std::nullopt;
}

template <class R>
void EscreveOcorrenciasDe(const R& registro, LinhaResultado& linha)
{
    constexpr Coluna colunas[] = {Coluna::IR1, Coluna::IR2, Coluna::IR3, Coluna::IR4, Coluna::IR5};
    // The pairs follow one another from 231: n = 1 reads 231-232 and n = 5 reads 239-240, the end
    // of the line.
    for (int n = 1; n <= 5; ++n)
        linha.TextoSemCopia(colunas[n - 1], registro.Vista(231 + 2 * (n - 1), 2));  // the result keeps the line
}

}  // namespace

QChar Tipo(const Registro& registro) { return registro.Posicao(8); }

QChar Tipo(const RegistroDeBytes& registro) { return registro.Posicao(8); }

QChar LetraDoSegmento(const RegistroDeBytes& registro) { return registro.Posicao(14); }

bool EhJ52(const RegistroDeBytes& registro)
{
    // Segmento() "J" is the letter J at 14; Bruto(18, 2) "52" the two
    // characters as they stand.
    return registro.Posicao(14) == u'J' && registro.Posicao(15) == u' ' && registro.Posicao(18) == u'5' &&
           registro.Posicao(19) == u'2';
}

QString Segmento(const Registro& registro) { return registro.Campo(14, 1); }

QChar LetraDoSegmento(const Registro& registro) { return registro.Posicao(14); }

bool EhJ52(const Registro& registro)
{
    return Segmento(registro) == u'J' && registro.Posicao(15) == u' ' && registro.Bruto(18, 2) == QLatin1String("52");
}

QString Ocorrencia(const Registro& registro, int n) { return registro.Campo(231 + 2 * (n - 1), 2); }

bool AlgumaOcorrencia(const Registro& registro, const QString& codigo)
{
    // A code may stand in any of the five places, so they are tried in turn until one matches.
    for (int n = 1; n <= 5; ++n)
        if (Ocorrencia(registro, n) == codigo)
            return true;
    return false;
}

void EscreveOcorrencias(const Registro& registro, LinhaResultado& linha) { EscreveOcorrenciasDe(registro, linha); }

void EscreveOcorrencias(const RegistroDeBytes& registro, LinhaResultado& linha)
{
    EscreveOcorrenciasDe(registro, linha);
}

std::optional<QString> ConfereArquivo(const ArquivoRetorno& arquivo, const QString& banco)
{
    return ConfereLinhas(arquivo.Registros(), banco);
}

std::optional<QString> ConfereBytesDoArquivo(const ArquivoRetorno& arquivo, const QString& banco)
{
    return ConfereLinhas(arquivo.RegistrosDeBytes(), banco);
}

}  // namespace korva::retorno::cnab240
