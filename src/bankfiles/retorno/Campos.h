#pragma once

#include "platform/core/Decimal.h"
#include "src/bankfiles/retorno/Registro.h"
#include "src/foundation/core/EConvertError.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <cstring>
#include <optional>

// Turning the fixed-width fields of a return line into values. Whatever the
// line cannot give raises ErroArquivoRetorno naming the line and positions,
// so that a bad file is refused before anything reaches the host window.
namespace korva::retorno {

class ArquivoRetorno;

class ErroArquivoRetorno : public EConvertError {
public:
    using EConvertError::EConvertError;
};

[[noreturn]] void ErroNaLinha(const Registro& registro, const QString& detalhe);
[[noreturn]] void ErroNaLinha(const RegistroDeBytes& registro, const QString& detalhe);

// Refuses a line holding a control character: no field of any layout has
// one, and a zero byte would cut the keys looked up on the server.
void RecusaCaracteresDeControle(const Registro& registro);
// The same for every line of the file, in order; a file without any is not
// looked at again line by line.
void RecusaCaracteresDeControle(const ArquivoRetorno& arquivo);

// Amounts are whole cents (two implied decimals in every layout), never
// negative, and come back with two decimals ("1234.05").

// Amount field of digits with two implied decimals; blanks or other
// characters raise.
platform::Decimal ValorDoCampo(const Registro& registro, int inicio, int tamanho);
platform::Decimal ValorDoCampo(const RegistroDeBytes& registro, int inicio, int tamanho);
// Amount given as an integer part and a two-digit cents part.
platform::Decimal ValorDoCampo(const Registro& registro, int inicioInteiro, int tamanhoInteiro, int inicioCentavos);
// As ValorDoCampo, but a blank field is 0.00.
platform::Decimal ValorOuZero(const Registro& registro, int inicio, int tamanho);

// The whole number a text of 1 to 18 digits spells; none for anything else.
// Inline: every amount and code of a line comes here, and an optional
// returned from a call was put together through the stack (a stalled load).
inline std::optional<qint64> ValorDosDigitos(QStringView texto)
{
    if (texto.isEmpty() || texto.size() > 18)
        return std::nullopt;
    // Checked and added up in one pass.
    qint64 valor = 0;
    for (const QChar c : texto) {
        const unsigned digito = unsigned(c.unicode()) - unsigned(u'0');
        if (digito > 9)
            return std::nullopt;
        valor = valor * 10 + digito;
    }
    return valor;
}
// The same over a field's bytes.
inline std::optional<qint64> ValorDosDigitos(QLatin1StringView texto)
{
    if (texto.isEmpty() || texto.size() > 18)
        return std::nullopt;
    qint64 valor = 0;
    for (const char c : texto) {
        const unsigned digito = unsigned(static_cast<unsigned char>(c)) - unsigned('0');
        if (digito > 9)
            return std::nullopt;
        valor = valor * 10 + digito;
    }
    return valor;
}
// Digits without leading zeros; of zeros only, the last one stays.
inline QStringView DigitosSignificativos(QStringView digitos)
{
    const char16_t* p = digitos.utf16();
    qsizetype n = digitos.size();
    // Four zeros at a time while more than four characters are left: a
    // 20-position key is mostly leading zeros.
    constexpr quint64 kQuatroZeros = 0x0030003000300030ull;
    for (quint64 quatro; n > 4; p += 4, n -= 4) {
        std::memcpy(&quatro, p, sizeof quatro);
        if (quatro != kQuatroZeros)
            break;
    }
    while (n > 1 && *p == u'0')
        ++p, --n;
    return QStringView(p, n);
}

inline QLatin1StringView DigitosSignificativos(QLatin1StringView digitos)
{
    const char* p = digitos.data();
    qsizetype n = digitos.size();
    constexpr quint64 kOitoZeros = 0x3030303030303030ull;
    for (quint64 oito; n > 8; p += 8, n -= 8) {
        std::memcpy(&oito, p, sizeof oito);
        if (oito != kOitoZeros)
            break;
    }
    while (n > 1 && *p == '0')
        ++p, --n;
    return QLatin1StringView(p, n);
}

// Text of a number column: the digits without leading zeros ("0" for zeros),
// empty for a blank field; anything else raises.
QString NumeroDoCampo(const Registro& registro, int inicio, int tamanho);
QString NumeroDoCampo(const RegistroDeBytes& registro, int inicio, int tamanho);
// Raises that the number field holds something else than digits.
[[noreturn]] void RecusaNumero(const Registro& registro, int inicio, int tamanho);
[[noreturn]] void RecusaNumero(const RegistroDeBytes& registro, int inicio, int tamanho);
// The same as NumeroDoCampo, as a view of the line. Inline, as the amounts:
// every line has several; the refusal stays apart.
inline QStringView VistaNumerica(const Registro& registro, int inicio, int tamanho)
{
    const QStringView campo = registro.Vista(inicio, tamanho);
    if (campo.isEmpty())
        return {};
    for (const QChar c : campo)
        if (unsigned(c.unicode()) - unsigned(u'0') > 9)
            RecusaNumero(registro, inicio, tamanho);
    return DigitosSignificativos(campo);
}

inline QLatin1StringView VistaNumerica(const RegistroDeBytes& registro, int inicio, int tamanho)
{
    const QLatin1StringView campo = registro.Vista(inicio, tamanho);
    if (campo.isEmpty())
        return {};
    for (const char c : campo)
        if (unsigned(static_cast<unsigned char>(c)) - unsigned('0') > 9)
            RecusaNumero(registro, inicio, tamanho);
    return DigitosSignificativos(campo);
}

// A one-digit field read as a number; raises when it is no digit.
int DigitoDoCampo(const Registro& registro, int posicao);

// A matching number read as a number: the digits without leading zeros; none
// when the text (already trimmed) is empty or holds anything but digits.
std::optional<QString> ChaveNumerica(QStringView texto);

// The digits of the text in their order (SomenteNumeros), without copying a
// text that holds nothing else.
QString SoOsDigitos(const QString& texto);
// The same as a view: of `texto` when it holds nothing else, else of `guarda`,
// which receives the digits.
QStringView SoOsDigitos(QStringView texto, QString& guarda);

// Digits of an untrusted number text without leading zeros ("0" for none).
QString SemZerosEsquerda(QStringView digitos);

enum class FormatoData {
    DDMMAAAA,
    AAAAMMDD,
    DDMMAA,        // two-digit year in the window of 50 years back to 49 ahead
    AAMMDD,        // the same window
    DDMMAA_2000,   // two-digit year of the 2000s
};

// The date a field holds; none when it is not a valid date (zeros included).
std::optional<QDate> LeData(QStringView texto, FormatoData formato);
std::optional<QDate> LeData(QLatin1StringView texto, FormatoData formato);
// A due date: invalid when the field holds no valid date.
QDate DataOuVazia(const Registro& registro, int inicio, FormatoData formato);
QDate DataOuVazia(const RegistroDeBytes& registro, int inicio, FormatoData formato);
// A date the row needs (payment date of an accepted line); raises when invalid.
QDate DataObrigatoria(const Registro& registro, int inicio, FormatoData formato);
QDate DataObrigatoria(const RegistroDeBytes& registro, int inicio, FormatoData formato);

// Number of characters a date of this format takes.
int TamanhoData(FormatoData formato);

}  // namespace korva::retorno
