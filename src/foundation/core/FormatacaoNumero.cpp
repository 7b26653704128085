/*
 * Formats numbers through mask strings such as "#,##0.00;(0.00)" and converts between numbers and
 * plain text, with a comma for decimals. A mask is split into sections, one is picked by the
 * value's sign and read into a list of elements, the value is rounded to that mask's places, and
 * the elements are walked to write the text. Doubles are first rounded to 15 significant digits
 * and then take the same route as Decimal values. An empty mask gives the general notation
 * instead. The reading functions all rest on TryStrToFloat.
 */
#include "src/foundation/core/EConvertError.h"
#include "src/foundation/core/Formatacao.h"

#include <QStringList>

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace korva {

using platform::Decimal;
using platform::Rounding;

namespace {

// These two apply to the written text; inside a mask the roles are reversed, with '.' as the
// decimal point and ',' asking for thousands.
const QChar kSeparadorMilhar = u'.';
const QChar kSeparadorDecimal = u',';
// More decimals than a double can hold only add zeros.
constexpr int kMaximoCasas = 18;

enum class Tipo { Literal, DigitoInteiro, PontoDecimal, DigitoFracao, Expoente };

struct Elemento {
    Tipo tipo;
    QString texto;            // Literal; for Expoente the letter as written
    bool sinalSempre = false; // Expoente: "E+" writes "+" too
    int digitosExpoente = 0;
};

// One section of a format string, already read.
struct Mascara {
    std::vector<Elemento> elementos;
    bool milhar = false;
    bool cientifica = false;
    // For "#,##0.0#" the four counts are 4, 1, 2 and 1.
    int inteiros = 0;        // digit places before the decimal point
    int inteirosMinimos = 0; // places from the first "0" to the point
    int fracao = 0;          // digit places after the point
    int fracaoMinima = 0;    // places up to the last "0" after the point
};

// Splits at semicolons outside quotes, so '0.00;"a;b"' gives two sections. The quotes stay in the
// text because LeMascara needs them to tell literals from digit places. There is at least one
// section, even for an empty format.
QStringList SeparaSecoes(const QString& formato)
{
    QStringList secoes;
    QString atual;
    QChar aspa;
    for (const QChar c : formato) {
        if (!aspa.isNull()) {
            if (c == aspa)
                aspa = QChar();
        } else if (c == u'\'' || c == u'"') {
            aspa = c;
        } else if (c == u';') {
            secoes << atual;
            atual.clear();
            continue;
        }
        atual += c;
    }
    secoes << atual;
    return secoes;
}

// Reads the section in one pass. A character with no meaning at its position, such as a second
// point or a '#' after the exponent, becomes literal text.
Mascara LeMascara(const QString& secao)
{
    Mascara m;
    bool depoisDoPonto = false;
    int primeiroZero = -1;
    auto literal = [&m](const QString& texto) {
        if (!m.elementos.empty() && m.elementos.back().tipo == Tipo::Literal)
            m.elementos.back().texto += texto;
        else
            m.elementos.push_back({Tipo::Literal, texto});
    };
    for (qsizetype i = 0; i < secao.size(); ++i) {
        const QChar c = secao[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype fim = secao.indexOf(c, i + 1);
            // Without a closing quote the literal runs to the end of the section.
            const qsizetype ate = fim < 0 ? secao.size() : fim;
            literal(secao.mid(i + 1, ate - i - 1));
            i = ate;
        } else if ((c == u'0' || c == u'#') && !m.cientifica) {
            if (!depoisDoPonto) {
                // Only the first '0' is noted: each integer place to its right is mandatory, even
                // one written as '#'.
                if (c == u'0' && primeiroZero < 0)
                    primeiroZero = m.inteiros;
                ++m.inteiros;
                m.elementos.push_back({Tipo::DigitoInteiro, {}});
            } else {
                ++m.fracao;
                if (c == u'0')
                    m.fracaoMinima = m.fracao;
                m.elementos.push_back({Tipo::DigitoFracao, {}});
            }
        } else if (c == u'.' && !depoisDoPonto && !m.cientifica) {
            depoisDoPonto = true;
            m.elementos.push_back({Tipo::PontoDecimal, {}});
        } else if (c == u',') {
            // A comma writes nothing itself; it turns grouping on for the whole section, wherever
            // it stands outside quotes.
            m.milhar = true;
        } else if ((c == u'E' || c == u'e') && !m.cientifica && i + 1 < secao.size()
                   && (secao[i + 1] == u'+' || secao[i + 1] == u'-')) {
            Elemento expoente{Tipo::Expoente, QString(c)};
            expoente.sinalSempre = secao[i + 1] == u'+';
            i += 2;
            while (i < secao.size() && secao[i] == u'0') {
                if (expoente.digitosExpoente < 4)
                    ++expoente.digitosExpoente;
                ++i;
            }
            // The loop stopped one past the last zero; stepping back lets the for loop's own
            // increment land there.
            --i;
            m.elementos.push_back(expoente);
            m.cientifica = true;
        } else {
            literal(QString(c));
        }
    }
    m.inteirosMinimos = primeiroZero < 0 ? 0 : m.inteiros - primeiroZero;
    return m;
}

// A number as the masks read it: value = 0.digitos x 10^expoente, the digits
// without leading or trailing zeros; zero has no digits.
struct Digitos {
    std::string digitos;
    int expoente = 0;

    bool Zero() const { return digitos.empty(); }
};

Digitos DigitosDe(const Decimal& numero)
{
    Digitos d;
    if (numero.IsZero())
        return d;
    d.digitos = numero.MantissaDigits();
    // Taken before the trailing zeros go, or the scale would no longer match: mantissa "12340"
    // with scale 2 gives 5 - 2 = 3, and the digits then shrink to "1234", that is 0.1234 x 10^3 =
    // 123.4.
    d.expoente = int(d.digitos.size()) - numero.Scale();
    d.digitos.erase(d.digitos.find_last_not_of('0') + 1);
    return d;
}

// A double to so many significant digits, nearest.
Decimal DigitosSignificativos(double valor, int digitos)
{
    char buffer[64];
    // Scientific form puts one digit before the point, hence the precision of digitos - 1.
    const auto fim =
        std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::scientific, digitos - 1).ptr;
    return Decimal::Parse(QString::fromLatin1(buffer, fim - buffer));
}

// A double as the platform wrote it: 15 significant digits, nearest.
Decimal QuinzeDigitos(double valor) { return DigitosSignificativos(valor, 15); }

// Masks round half away from zero: to their decimal places, or to their
// significant digits when scientific.
Decimal Arredonda(const Mascara& m, const Decimal& numero)
{
    if (m.cientifica) {
        const int digitos = std::max(1, std::min(m.inteiros + m.fracao, kMaximoCasas));
        // Taking off the exponent turns a count of digits into a rounding position: 1234.5 under
        // "0.00E+00" keeps 3 digits, so it is rounded to 3 - 4 = -1 places, the tens, giving 1230.
        return numero.IsZero() ? numero : numero.Round(digitos - DigitosDe(numero).expoente, Rounding::HalfAwayFromZero);
    }
    return numero.Round(std::min(m.fracao, kMaximoCasas), Rounding::HalfAwayFromZero);
}

// Expects a value already rounded for this mask. It builds the integer and fraction digits as two
// strings, then places them among the literals. The sign goes before everything, so -5 under "R$
// 0.00" reads "-R$ 5,00".
QString Escreve(const Mascara& m, const Decimal& valor, bool sinal)
{
    Digitos numero = DigitosDe(valor);
    int expoenteSaida = 0;
    if (m.cientifica) {
        // Shifts the point to fill the mask's integer places: 1230 is 0.123 x 10^4, so one integer
        // place gives 1,23 and an exponent of 4 - 1 = 3.
        if (!numero.Zero())
            expoenteSaida = numero.expoente - m.inteiros;
        numero.expoente = m.inteiros;
    }
    const QString digitos = QString::fromLatin1(numero.digitos);
    const int e = numero.expoente;
    QString inteiro;
    QString fracao;
    if (!numero.Zero()) {
        if (e > 0) {
            // The padding puts back zeros that DigitosDe removed: "12" with e = 4 becomes "1200".
            inteiro = digitos.left(e).leftJustified(e, u'0');
            fracao = digitos.mid(e);
        } else {
            // 0.05 has digits "5" and e = -1, so the fraction is "05" and the integer part stays
            // empty.
            fracao = QString(-e, u'0') + digitos;
        }
    }
    const int minimos = m.cientifica ? m.inteiros : m.inteirosMinimos;
    if (inteiro.size() < minimos)
        inteiro = inteiro.rightJustified(minimos, u'0');
    if (fracao.size() < m.fracaoMinima)
        fracao = fracao.leftJustified(m.fracaoMinima, u'0');

    QString saida;
    if (sinal)
        saida += u'-';
    const int tamanhoInteiro = static_cast<int>(inteiro.size());
    // posicao counts from the right with the units at 1, so separators follow positions 4, 7 and
    // so on: 1.234.567.
    auto digitoInteiro = [&](int posicao) {
        saida += inteiro[tamanhoInteiro - posicao];
        if (m.milhar && posicao > 1 && (posicao - 1) % 3 == 0)
            saida += kSeparadorMilhar;
    };
    int posicao = m.inteiros;
    bool inteiroEscrito = false;
    // The first place takes every digit the mask has no place for.
    auto escreveExcedentes = [&](int ate) {
        // Under the mask "00", 12345 has positions 5 to 3 written here and 2 and 1 by the two
        // places, so a short mask loses no integer digit.
        for (int q = tamanhoInteiro; q > ate; --q)
            digitoInteiro(q);
        inteiroEscrito = true;
    };
    qsizetype proximaFracao = 0;
    for (const Elemento& el : m.elementos) {
        switch (el.tipo) {
        case Tipo::Literal:
            saida += el.texto;
            break;
        case Tipo::DigitoInteiro:
            if (!inteiroEscrito)
                escreveExcedentes(posicao);
            if (posicao <= tamanhoInteiro)
                digitoInteiro(posicao);
            --posicao;
            break;
        case Tipo::PontoDecimal:
            if (!inteiroEscrito)
                escreveExcedentes(0);
            // 5 under "0.##" is written "5", with no comma left hanging.
            if (!fracao.isEmpty())
                saida += kSeparadorDecimal;
            break;
        case Tipo::DigitoFracao:
            if (proximaFracao < fracao.size())
                saida += fracao[proximaFracao];
            ++proximaFracao;
            break;
        case Tipo::Expoente: {
            if (!inteiroEscrito)
                escreveExcedentes(0);
            saida += el.texto;
            if (expoenteSaida < 0)
                saida += u'-';
            else if (el.sinalSempre)
                saida += u'+';
            // The mask's zeros set a minimum width and do not cut: 123 under "E+00" is written
            // "E+123".
            saida += QString::number(std::abs(expoenteSaida)).rightJustified(el.digitosExpoente, u'0');
            break;
        }
        }
    }
    return saida;
}

QString NaoFinito(double valor)
{
    // Tested first because a NaN fails the comparison below and would come out as INF.
    if (std::isnan(valor))
        return QStringLiteral("NAN");
    return valor < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// Sections serve positive, negative and zero values, in that order; a missing or empty one falls
// back to the first.
QString FormataDecimal(const QString& formato, const Decimal& numero)
{
    const QStringList secoes = SeparaSecoes(formato);
    auto secao = [&secoes](int indice) {
        if (indice > 0 && (indice >= secoes.size() || secoes[indice].isEmpty()))
            indice = 0;
        return indice;
    };
    int escolhida = secao(numero.IsZero() ? 2 : numero.IsNegative() ? 1 : 0);
    Mascara mascara = LeMascara(secoes[escolhida]);
    const Decimal arredondado = Arredonda(mascara, numero);
    if (arredondado.IsZero() && !numero.IsZero()) {
        // A value that rounds to nothing is written as zero, without sign.
        escolhida = secao(2);
        mascara = LeMascara(secoes[escolhida]);
    }
    // The minus is added only when the first section serves a negative value: -5 gives "(5,00)"
    // under "0.00;(0.00)" but "-5,00" under "0.00".
    const bool sinal = arredondado.IsNegative() && escolhida == 0;
    return Escreve(mascara, arredondado, sinal);
}

QString GeralDecimal(const Decimal& valor)
{
    if (valor.IsZero())
        return QStringLiteral("0");
    QString saida = valor.IsNegative() ? QStringLiteral("-") : QString();
    const Digitos numero = DigitosDe(valor);
    const QString digitos = QString::fromLatin1(numero.digitos);
    const int e = numero.expoente;
    // 1e15 has e = 16 and becomes "1E15", while 0.00001 has e = -4 and stays "0,00001".
    if (e > 15 || e < -4) {
        saida += digitos[0];
        if (digitos.size() > 1)
            saida += kSeparadorDecimal + digitos.mid(1);
        return saida + u'E' + QString::number(e - 1);
    }
    if (e <= 0)
        return saida + u'0' + kSeparadorDecimal + QString(-e, u'0') + digitos;
    saida += digitos.left(e).leftJustified(e, u'0');
    if (digitos.size() > e)
        saida += kSeparadorDecimal + digitos.mid(e);
    return saida;
}

// Currency values carry four decimals.
Decimal QuatroCasas(const Decimal& valor) { return valor.Round(4, Rounding::HalfAwayFromZero); }

}  // namespace

QString FormatFloat(const QString& format, double value)
{
    if (!std::isfinite(value))
        return NaoFinito(value);
    if (format.isEmpty())
        return FloatToStr(value);
    // The 15 digits settle ties as they read in decimal: 1.005 is stored slightly below that, yet
    // gives "1,01" under "0.00".
    return FormataDecimal(format, QuinzeDigitos(value));
}

QString FormatFloat(const QString& format, const Decimal& value)
{
    if (format.isEmpty())
        return GeralDecimal(value);
    return FormataDecimal(format, value);
}

QString FormatCurr(const QString& format, double value)
{
    if (!std::isfinite(value))
        return NaoFinito(value);
    if (format.isEmpty())
        return CurrToStr(value);
    // Rounds twice, to four decimals and then to the mask: 0.00495 becomes 0.0050 and then "0,01"
    // under "0.00", where FormatFloat gives "0,00".
    return FormataDecimal(format, QuatroCasas(QuinzeDigitos(value)));
}

QString FormatCurr(const QString& format, const Decimal& value)
{
    if (format.isEmpty())
        return GeralDecimal(QuatroCasas(value));
    return FormataDecimal(format, QuatroCasas(value));
}

QString FloatToStr(double value)
{
    if (!std::isfinite(value))
        return NaoFinito(value);
    QString texto = GeralDecimal(QuinzeDigitos(value));
    // Fifteen digits round the largest doubles past the largest double, which
    // no double can hold: those are written with all their digits.
    double lido = 0;
    // The largest double, about 1.7976931348623157E308, becomes 1,79769313486232E308 at 15 digits,
    // which TryStrToFloat refuses as out of range. Smaller magnitudes skip the reading back.
    if (std::fabs(value) >= 1e308 && !TryStrToFloat(texto, lido))
        texto = GeralDecimal(DigitosSignificativos(value, std::numeric_limits<double>::max_digits10));
    return texto;
}

QString CurrToStr(double value)
{
    if (!std::isfinite(value))
        return NaoFinito(value);
    return GeralDecimal(QuatroCasas(QuinzeDigitos(value)));
}

// Checks the syntax while rewriting the text into the form std::from_chars reads, with '.' for the
// comma. Thousands separators are refused, so "1.234,5" fails. value is written only on success.
bool TryStrToFloat(const QString& text, double& value)
{
    const QString texto = text.trimmed();
    std::string c;
    qsizetype i = 0;
    auto digitos = [&]() {
        int quantos = 0;
        while (i < texto.size() && texto[i] >= u'0' && texto[i] <= u'9') {
            c += static_cast<char>(texto[i].unicode());
            ++i;
            ++quantos;
        }
        return quantos;
    };
    if (i < texto.size() && (texto[i] == u'+' || texto[i] == u'-')) {
        // std::from_chars takes no leading '+', so that sign is dropped; in the exponent it is
        // accepted and kept.
        if (texto[i] == u'-')
            c += '-';
        ++i;
    }
    int mantissa = digitos();
    if (i < texto.size() && texto[i] == kSeparadorDecimal) {
        c += '.';
        ++i;
        mantissa += digitos();
    }
    // Digits on one side of the comma are enough: ",5" and "5," pass, a lone "," does not.
    if (mantissa == 0)
        return false;
    if (i < texto.size() && (texto[i] == u'E' || texto[i] == u'e')) {
        c += 'e';
        ++i;
        if (i < texto.size() && (texto[i] == u'+' || texto[i] == u'-')) {
            c += static_cast<char>(texto[i].unicode());
            ++i;
        }
        if (digitos() == 0)
            return false;
    }
    if (i != texto.size())
        return false;
    double lido = 0;
    const auto [fim, erro] = std::from_chars(c.data(), c.data() + c.size(), lido);
    // Numbers outside the range of a double, such as "1E999", fail here.
    if (erro != std::errc() || fim != c.data() + c.size())
        return false;
    value = lido;
    return true;
}

double StrToFloat(const QString& text)
{
    double valor = 0;
    if (!TryStrToFloat(text, valor))
        throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(text));
    return valor;
}

// Gives padrao for whatever TryStrToFloat refuses, blank text included.
double StrToFloatDef(const QString& text, double padrao)
{
    double valor = 0;
    return TryStrToFloat(text, valor) ? valor : padrao;
}

}  // namespace korva
