/*
 * Does decimal arithmetic on a 128-bit whole number paired with a count of decimals. Text is
 * parsed into that pair; sums and comparisons first bring both sides to the larger count, while
 * products add the counts. Digits are dropped, with rounding, only in DivididoPor and EmCentavos.
 * The free functions at the end work on plain 64-bit integers.
 */
#include "src/bankfiles/remessa/ValorDecimal.h"

#include "platform/db/Field.h"
#include "src/foundation/core/EConvertError.h"

#include <algorithm>

namespace korva::remessa {

namespace {

__int128 Potencia10(int expoente)
{
    // Exponents up to 38 fit in the type; zero or less gives 1.
    __int128 resultado = 1;
    for (int i = 0; i < expoente; ++i)
        resultado *= 10;
    return resultado;
}

// Quotient rounded half away from zero.
__int128 DivideArredondando(__int128 dividendo, __int128 divisor)
{
    const bool negativo = (dividendo < 0) != (divisor < 0);
    const __int128 a = dividendo < 0 ? -dividendo : dividendo;
    const __int128 b = divisor < 0 ? -divisor : divisor;
    // Works on magnitudes and restores the sign last, so both signs round alike: 25 / 10 leaves 5,
    // doubled 10 reaches the divisor, giving 3, and -25 gives -3.
    __int128 q = a / b;
    if ((a % b) * 2 >= b)
        ++q;
    return negativo ? -q : q;
}

QString DigitosDe(unsigned long long valor) { return QString::number(valor); }

}  // namespace

ValorDecimal ValorDecimal::DeTexto(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return {};
    qsizetype i = 0;
    bool negativo = false;
    if (t[0] == u'-' || t[0] == u'+') {
        negativo = t[0] == u'-';
        ++i;
    }
    // "-0.25" ends as mantissa 25 with 2 decimals, negated on return.
    __int128 mantissa = 0;
    int casas = 0;
    bool digitos = false;
    bool ponto = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        // isDigit also accepts digits of other scripts, for which subtracting '0' would give a
        // wrong value.
        if (c.isDigit() && c.unicode() < 128) {
            mantissa = mantissa * 10 + (c.unicode() - u'0');
            digitos = true;
            if (ponto)
                ++casas;
        } else if (c == u'.' && !ponto) {
            ponto = true;
        } else {
            // Clearing the flag makes "12a" fail like "-" or ".", which have no digit at all.
            digitos = false;
            break;
        }
    }
    if (!digitos)
        throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(texto));
    return ValorDecimal(negativo ? -mantissa : mantissa, casas);
}

ValorDecimal ValorDecimal::DeCampo(const platform::db::Field& campo)
{
    return campo.IsNull() ? ValorDecimal() : DeTexto(campo.AsDecimalString());
}

// Here casas is how many decimals to add, not the target: 7 with 2 gives 700.
__int128 ValorDecimal::Escala(__int128 mantissa, int casas) { return mantissa * Potencia10(casas); }

ValorDecimal ValorDecimal::operator+(const ValorDecimal& outro) const
{
    const int casas = std::max(casas_, outro.casas_);
    return ValorDecimal(Escala(mantissa_, casas - casas_) + Escala(outro.mantissa_, casas - outro.casas_), casas);
}

ValorDecimal ValorDecimal::operator-(const ValorDecimal& outro) const
{
    return *this + ValorDecimal(-outro.mantissa_, outro.casas_);
}

ValorDecimal ValorDecimal::operator*(const ValorDecimal& outro) const
{
    // 1.50 * 0.3 is 150 * 3 = 450 with 3 decimals.
    return ValorDecimal(mantissa_ * outro.mantissa_, casas_ + outro.casas_);
}

ValorDecimal ValorDecimal::DivididoPor(std::int64_t divisor, int casas) const
{
    if (divisor == 0)
        throw EConvertError(QStringLiteral("Divisão por zero"));
    // mantissa / 10^casas_ / divisor, expressed with `casas` decimals.
    const __int128 numerador = casas >= casas_ ? Escala(mantissa_, casas - casas_) : mantissa_;
    // When decimals are dropped, their power of ten joins the divisor so rounding happens once:
    // 1.2345 / 2 to 2 decimals is 12345 / 200, giving 62, or 0.62.
    const __int128 denominador = casas >= casas_ ? __int128(divisor) : divisor * Potencia10(casas_ - casas);
    return ValorDecimal(DivideArredondando(numerador, denominador), casas);
}

int ValorDecimal::Compara(const ValorDecimal& outro) const
{
    const int casas = std::max(casas_, outro.casas_);
    const __int128 a = Escala(mantissa_, casas - casas_);
    const __int128 b = Escala(outro.mantissa_, casas - outro.casas_);
    return a < b ? -1 : (a > b ? 1 : 0);
}

std::int64_t ValorDecimal::EmCentavos() const
{
    // Up to two decimals only scaling is needed: 12.5 gives 1250. With more, 1.005 becomes 1005 /
    // 10, rounded to 101.
    if (casas_ <= 2)
        return static_cast<std::int64_t>(Escala(mantissa_, 2 - casas_));
    return static_cast<std::int64_t>(DivideArredondando(mantissa_, Potencia10(casas_ - 2)));
}

double ValorDecimal::ComoDouble() const
{
    return static_cast<double>(mantissa_) / static_cast<double>(Potencia10(casas_));
}

QString FormataCentavos(std::int64_t centavos, int largura)
{
    const bool negativo = centavos < 0;
    // Unsigned subtraction gives the magnitude even of the lowest 64-bit value, which has no
    // positive counterpart.
    const unsigned long long absoluto = negativo ? 0ULL - static_cast<unsigned long long>(centavos)
                                                 : static_cast<unsigned long long>(centavos);
    QString digitos = DigitosDe(absoluto);
    if (digitos.size() < largura)
        digitos.prepend(QString(largura - digitos.size(), u'0'));
    return negativo ? u'-' + digitos : digitos;
}

std::int64_t DivideArredondandoParaPar(std::int64_t dividendo, std::int64_t divisor)
{
    if (divisor == 0)
        throw EConvertError(QStringLiteral("Divisão por zero"));
    const bool negativo = (dividendo < 0) != (divisor < 0);
    const __int128 a = dividendo < 0 ? -__int128(dividendo) : __int128(dividendo);
    const __int128 b = divisor < 0 ? -__int128(divisor) : __int128(divisor);
    __int128 q = a / b;
    const __int128 resto2 = (a % b) * 2;
    // On an exact tie only an odd quotient moves up: 5 / 2 stays 2, while 7 / 2 becomes 4.
    if (resto2 > b || (resto2 == b && (q % 2) != 0))
        ++q;
    return static_cast<std::int64_t>(negativo ? -q : q);
}

}  // namespace korva::remessa
