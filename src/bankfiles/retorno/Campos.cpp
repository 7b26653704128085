/*
 * Reads dates, amounts and numbers from fixed positions of a line, over decoded text or over the
 * raw bytes alike. Templates shared by both line types do most of the work, and the public
 * overloads at namespace level forward to them, so the two forms follow the same rules. A field's
 * view is checked and converted first; the raw field is fetched only to word a refusal. Refusals
 * end in one function that puts the line number before the detail and throws ErroArquivoRetorno.
 * Nothing is kept between calls, but dates with a windowed two-digit year depend on the current
 * date.
 */
#include "src/bankfiles/retorno/Campos.h"

#include "platform/core/Clock.h"
#include "src/bankfiles/retorno/ArquivoRetorno.h"
#include "src/foundation/core/Texto.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace korva::retorno {

namespace {

// False for an empty text, so callers that must tell "no digits" from "only digits" need no test
// of their own.
bool SoDigitos(QStringView texto)
{
    if (texto.isEmpty())
        return false;
    const char16_t* c = texto.utf16();
    const qsizetype tamanho = texto.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    // Eight characters at a time (a matching number has 20): a character
    // less '0' is at most 9 exactly when it is a digit.
    const __m128i zeroAscii = _mm_set1_epi16(u'0');
    const __m128i nove = _mm_set1_epi16(9);
    const __m128i zero = _mm_setzero_si128();
    for (; i + 8 <= tamanho; i += 8) {
        const __m128i oito = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + i));
        // The subtraction wraps: '/' (0x2F) less '0' becomes 0xFFFF, which stays above 9, so one
        // unsigned comparison catches characters on both sides of the digits.
        const __m128i acima = _mm_subs_epu16(_mm_sub_epi16(oito, zeroAscii), nove);
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(acima, zero)) != 0xFFFF)
            return false;
    }
#endif
    // Takes what the blocks of eight left over (4 of 20 characters), or the whole text where SSE2
    // is not available.
    for (; i < tamanho; ++i)
        if (unsigned(c[i]) - unsigned(u'0') > 9)
            return false;
    return true;
}

// Both ends are inclusive: a start of 82 and a length of 15 give "posições 82 a 96".
QString Posicoes(int inicio, int tamanho)
{
    return tamanho == 1 ? QStringLiteral("posição %1").arg(inicio)
                        : QStringLiteral("posições %1 a %2").arg(inicio).arg(inicio + tamanho - 1);
}

template <class R>
qint64 Digitos(const R& registro, int inicio, int tamanho, const char* oQue)
{
    // An amount has at most 15 digits in every layout; 18 still fit.
    const auto valor = ValorDosDigitos(registro.Vista(inicio, tamanho));
    // ErroNaLinha does not return, so the value below is always present. The three texts go into a
    // single arg call: a field holding "%3" is then quoted as it stands and not taken for a
    // placeholder.
    if (!valor)
        ErroNaLinha(registro, QStringLiteral("%1 \"%2\" (%3) não é numérico.")
                                  .arg(QLatin1String(oQue), registro.Bruto(inicio, tamanho), Posicoes(inicio, tamanho)));
    return *valor;
}

// The Julian day of a Gregorian date of year 1 or later; none when the month
// or the day is out of range. Worked out here: building a QDate from its
// parts costs a dated field several times the rest of its reading.
std::optional<qint64> DiaJuliano(int ano, int mes, int dia)
{
    static constexpr int kDiasDoMes[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mes < 1 || mes > 12 || dia < 1)
        return std::nullopt;
    const bool bissexto = (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
    // February gains its 29th day through the bool added as 0 or 1: 2000 is a leap year, 1900 is
    // not.
    if (dia > kDiasDoMes[mes - 1] + (mes == 2 && bissexto))
        return std::nullopt;
    // Days from 1 March of year 0, in 400-year cycles (the year begins in
    // March, so a leap day falls at its end).
    const qint64 a = ano - (mes <= 2);
    const qint64 ciclo = a / 400;  // a >= 0 here
    const qint64 anoDoCiclo = a - ciclo * 400;
    const qint64 diaDoAno = (153 * (mes + (mes > 2 ? -3 : 9)) + 2) / 5 + dia - 1;
    const qint64 diaDoCiclo = anoDoCiclo * 365 + anoDoCiclo / 4 - anoDoCiclo / 100 + diaDoAno;
    // 1 March of year 0 is Julian day 1721120.
    return ciclo * 146097 + diaDoCiclo + 1721120;
}

// Places two digits in the century that puts the year from 50 back to 49 ahead of the current one.
// With 2025 as the current year, 74 gives 2074, while 75 first gives 2075, beyond the window, and
// becomes 1975. The same field can therefore read differently in another year.
int AnoNaJanela(int doisDigitos)
{
    const int atual = platform::Clock::Today().year();
    int ano = atual / 100 * 100 + doisDigitos;
    if (ano < atual - 50)
        ano += 100;
    else if (ano > atual + 49)
        ano -= 100;
    return ano;
}

}  // namespace

namespace {

[[noreturn]] void ErroNaLinhaDeNumero(int numero, const QString& detalhe)
{
    // The detail is inserted last, since it may quote the file: a "%1" or "%2" inside it is not
    // replaced by a later arg.
    throw ErroArquivoRetorno(QStringLiteral("Arquivo de retorno, linha %1: %2").arg(numero).arg(detalhe));
}

template <class R>
[[noreturn]] void RecusaNumeroDe(const R& registro, int inicio, int tamanho)
{
    ErroNaLinha(registro, QStringLiteral("Número \"%1\" (%2) não é numérico.")
                              .arg(registro.Bruto(inicio, tamanho), Posicoes(inicio, tamanho)));
}

// Declared ahead because DataObrigatoriaDe calls it before its definition further down.
template <class V>
std::optional<QDate> LeDataDe(V texto, FormatoData formato);

template <class R>
QDate DataObrigatoriaDe(const R& registro, int inicio, FormatoData formato)
{
    const int tamanho = TamanhoData(formato);
    const auto data = LeDataDe(registro.Vista(inicio, tamanho), formato);
    if (!data)
        ErroNaLinha(registro, QStringLiteral("Data \"%1\" (%2) inválida.")
                                  .arg(registro.Bruto(inicio, tamanho), Posicoes(inicio, tamanho)));
    return *data;
}

}  // namespace

void ErroNaLinha(const Registro& registro, const QString& detalhe) { ErroNaLinhaDeNumero(registro.Numero(), detalhe); }

void ErroNaLinha(const RegistroDeBytes& registro, const QString& detalhe)
{
    ErroNaLinhaDeNumero(registro.Numero(), detalhe);
}

namespace {

// Whether any character is a control one (below U+0020 or U+007F..U+009F).
// Eight characters at a time where the machine allows it: the compiler
// leaves the plain loop scalar at this optimisation level.
bool TemCaractereDeControle(QStringView texto)
{
    const char16_t* c = texto.utf16();
    const qsizetype tamanho = texto.size();
    qsizetype i = 0;
    bool algum = false;
#if defined(__SSE2__)
    const __m128i abaixo = _mm_set1_epi16(0x1F);
    const __m128i inicioFaixa = _mm_set1_epi16(0x7F);
    const __m128i larguraFaixa = _mm_set1_epi16(0x20);
    const __m128i zero = _mm_setzero_si128();
    __m128i achados = zero;
    for (; i + 8 <= tamanho; i += 8) {
        const __m128i oito = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + i));
        // Unsigned saturating subtraction is zero exactly where the lane is at most the bound.
        const __m128i menor = _mm_cmpeq_epi16(_mm_subs_epu16(oito, abaixo), zero);
        // U+007F to U+009F become 0 to 0x20 after the subtraction; anything below U+007F wraps to
        // a large value and falls outside.
        const __m128i naFaixa = _mm_cmpeq_epi16(_mm_subs_epu16(_mm_sub_epi16(oito, inicioFaixa), larguraFaixa), zero);
        achados = _mm_or_si128(achados, _mm_or_si128(menor, naFaixa));
    }
    // One marked lane is enough here, unlike in SoDigitos, where all eight must match.
    algum = _mm_movemask_epi8(achados) != 0;
#endif
    for (; i < tamanho; ++i)
        algum |= (c[i] < 0x20) | (char16_t(c[i] - 0x7F) <= 0x20);
    return algum;
}

}  // namespace

void RecusaCaracteresDeControle(const Registro& registro)
{
    const QStringView texto = registro.Texto();
    // Only a line holding one is searched for its position.
    if (!TemCaractereDeControle(texto))
        return;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        // Must accept the same range as TemCaractereDeControle; a character known only to that
        // test would let the line through without raising.
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            ErroNaLinha(registro, QStringLiteral("caractere de controle (código %1) na posição %2.")
                                      .arg(int(c))
                                      .arg(i + 1));
    }
}

void RecusaCaracteresDeControle(const ArquivoRetorno& arquivo)
{
    // Returning here also spares decoding the file, which Registros() would set off.
    if (!arquivo.TemCaractereDeControle())
        return;
    for (const Registro& registro : arquivo.Registros())
        RecusaCaracteresDeControle(registro);
}

platform::Decimal ValorDoCampo(const Registro& registro, int inicio, int tamanho)
{
    // The digits are already cents: "000000000123405" gives 1234.05.
    return platform::Decimal::FromCents(Digitos(registro, inicio, tamanho, "Valor"));
}

platform::Decimal ValorDoCampo(const RegistroDeBytes& registro, int inicio, int tamanho)
{
    return platform::Decimal::FromCents(Digitos(registro, inicio, tamanho, "Valor"));
}

// The integer part is read first, so it is the one named when both are bad. It may have at most 16
// digits for the product by 100 to stay within 64 bits.
platform::Decimal ValorDoCampo(const Registro& registro, int inicioInteiro, int tamanhoInteiro, int inicioCentavos)
{
    const qint64 inteiro = Digitos(registro, inicioInteiro, tamanhoInteiro, "Valor");
    return platform::Decimal::FromCents(inteiro * 100 + Digitos(registro, inicioCentavos, 2, "Valor"));
}

platform::Decimal ValorOuZero(const Registro& registro, int inicio, int tamanho)
{
    if (registro.Vista(inicio, tamanho).isEmpty())
        return platform::Decimal::FromCents(0);
    return ValorDoCampo(registro, inicio, tamanho);
}

void RecusaNumero(const Registro& registro, int inicio, int tamanho) { RecusaNumeroDe(registro, inicio, tamanho); }

void RecusaNumero(const RegistroDeBytes& registro, int inicio, int tamanho) { RecusaNumeroDe(registro, inicio, tamanho); }

QString NumeroDoCampo(const Registro& registro, int inicio, int tamanho)
{
    return TextoDoCampo(VistaNumerica(registro, inicio, tamanho));
}

QString NumeroDoCampo(const RegistroDeBytes& registro, int inicio, int tamanho)
{
    // Digits only (or nothing): the same text as over the decoded line.
    const QLatin1StringView digitos = VistaNumerica(registro, inicio, tamanho);
    char16_t largos[18];
    // A null view means a blank field and stays null, as in the overload over text. Up to 18
    // digits are widened on the stack, which suffices for ASCII digits; a longer number goes
    // through a temporary QString that lives until TextoDoCampo returns.
    if (digitos.isNull() || digitos.size() > qsizetype(std::size(largos)))
        return TextoDoCampo(digitos.isNull() ? QStringView() : QStringView(QString(digitos)));
    for (qsizetype i = 0; i < digitos.size(); ++i)
        largos[i] = char16_t(digitos.data()[i]);
    return TextoDoCampo(QStringView(largos, digitos.size()));
}

int DigitoDoCampo(const Registro& registro, int posicao)
{
    const QChar c = registro.Posicao(posicao);
    // A null character falls below '0' and is refused too, quoted as an empty text.
    if (c < u'0' || c > u'9')
        ErroNaLinha(registro, QStringLiteral("\"%1\" (posição %2) não é um dígito.")
                                  .arg(c.isNull() ? QString() : QString(c))
                                  .arg(posicao));
    return c.unicode() - u'0';
}

// "000123" gives "123" and "000" gives "0", so numbers padded to different widths compare equal;
// "12A" and an empty text give none.
std::optional<QString> ChaveNumerica(QStringView texto)
{
    if (!SoDigitos(texto))
        return std::nullopt;
    return SemZerosEsquerda(texto);
}

QString SoOsDigitos(const QString& texto)
{
    return SoDigitos(texto) ? texto : SomenteNumeros(texto);
}

QStringView SoOsDigitos(QStringView texto, QString& guarda)
{
    if (texto.isEmpty() || SoDigitos(texto))
        return texto;
    // The returned view points into `guarda`, which must outlive it unchanged. When the text is
    // returned as it came, `guarda` is not touched.
    guarda = SomenteNumeros(texto.toString());
    return guarda;
}

QString SemZerosEsquerda(QStringView digitos)
{
    return digitos.isEmpty() ? QStringLiteral("0") : TextoDoCampo(DigitosSignificativos(digitos));
}

int TamanhoData(FormatoData formato)
{
    return (formato == FormatoData::DDMMAAAA || formato == FormatoData::AAAAMMDD) ? 8 : 6;
}

namespace {

// Serves both character widths. The length must match the format exactly, which also keeps the
// digits within the array of eight.
template <class V>
std::optional<QDate> LeDataDe(V texto, FormatoData formato)
{
    const int tamanho = TamanhoData(formato);
    if (texto.size() != tamanho)
        return std::nullopt;
    // Checked and taken as digits in one pass.
    int digitos[8];
    for (int i = 0; i < tamanho; ++i) {
        const unsigned digito = unsigned(texto[i].unicode()) - unsigned(u'0');
        if (digito > 9)
            return std::nullopt;
        digitos[i] = int(digito);
    }
    auto dois = [&](int i) { return digitos[i] * 10 + digitos[i + 1]; };
    int dia = 0, mes = 0, ano = 0;
    switch (formato) {
    case FormatoData::DDMMAAAA:
        dia = dois(0), mes = dois(2), ano = dois(4) * 100 + dois(6);
        break;
    case FormatoData::AAAAMMDD:
        ano = dois(0) * 100 + dois(2), mes = dois(4), dia = dois(6);
        break;
    case FormatoData::DDMMAA:
        dia = dois(0), mes = dois(2), ano = AnoNaJanela(dois(4));
        break;
    case FormatoData::AAMMDD:
        ano = AnoNaJanela(dois(0)), mes = dois(2), dia = dois(4);
        break;
    case FormatoData::DDMMAA_2000:
        dia = dois(0), mes = dois(2), ano = 2000 + dois(4);
        break;
    }
    // DiaJuliano needs a year of 1 or later, or its divisions would round the wrong way. Eight
    // zeros stop here; six zeros get a year from the window or 2000 and are refused for month 0.
    if (ano < 1)
        return std::nullopt;
    const auto juliano = DiaJuliano(ano, mes, dia);
    if (!juliano)
        return std::nullopt;
    return QDate::fromJulianDay(*juliano);
}

}  // namespace

std::optional<QDate> LeData(QStringView texto, FormatoData formato) { return LeDataDe(texto, formato); }

std::optional<QDate> LeData(QLatin1StringView texto, FormatoData formato) { return LeDataDe(texto, formato); }

QDate DataOuVazia(const Registro& registro, int inicio, FormatoData formato)
{
    // A field without a valid date becomes a null QDate and raises nothing; callers tell it by
    // isValid().
    return LeData(registro.Vista(inicio, TamanhoData(formato)), formato).value_or(QDate());
}

QDate DataOuVazia(const RegistroDeBytes& registro, int inicio, FormatoData formato)
{
    return LeData(registro.Vista(inicio, TamanhoData(formato)), formato).value_or(QDate());
}

QDate DataObrigatoria(const Registro& registro, int inicio, FormatoData formato)
{
    return DataObrigatoriaDe(registro, inicio, formato);
}

QDate DataObrigatoria(const RegistroDeBytes& registro, int inicio, FormatoData formato)
{
    return DataObrigatoriaDe(registro, inicio, formato);
}

}  // namespace korva::retorno
