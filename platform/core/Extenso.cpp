/*
 * Writes whole numbers and money amounts in Portuguese words. An amount is first turned into whole
 * cents through its decimal text, then split into units and cents, which the number routine spells
 * separately before the currency words are added. That routine cuts a number into groups of three
 * digits and joins each group's words with its scale word. The word tables are indexed directly by
 * digit or group, so their order matters.
 */
#include "platform/core/Extenso.h"

#include "platform/core/Exceptions.h"

#include <QStringList>

#include <cmath>
#include <optional>
#include <vector>

namespace platform {

namespace {

const char* const kUnidades[] = {"",         "um",       "dois",      "três",      "quatro",
                                 "cinco",    "seis",     "sete",      "oito",      "nove",
                                 "dez",      "onze",     "doze",      "treze",     "quatorze",
                                 "quinze",   "dezesseis", "dezessete", "dezoito",  "dezenove"};
// Indexed by the tens digit; the first two stay empty because numbers below 20 come whole from
// kUnidades.
const char* const kDezenas[] = {"", "", "vinte", "trinta", "quarenta", "cinquenta",
                                "sessenta", "setenta", "oitenta", "noventa"};
// "cento" serves 101 to 199; exactly 100 is "cem", handled in Centenas.
const char* const kCentenas[] = {"",           "cento",      "duzentos", "trezentos",
                                 "quatrocentos", "quinhentos", "seiscentos", "setecentos",
                                 "oitocentos", "novecentos"};

// Entry i of the table below names 1000^i. Seven entries are enough: the largest qint64 has 19
// digits, so seven groups.
struct Escala {
    const char* singular;
    const char* plural;
};
// Thousands have no "um" in front and no plural.
const Escala kEscalas[] = {{"", ""},
                           {"mil", "mil"},
                           {"milhão", "milhões"},
                           {"bilhão", "bilhões"},
                           {"trilhão", "trilhões"},
                           {"quatrilhão", "quatrilhões"},
                           {"quintilhão", "quintilhões"}};

// Spells a group from 1 to 999: 342 is "trezentos e quarenta e dois", 115 is "cento e quinze".
// Zero gives an empty text, so callers deal with it first.
QString Centenas(int numero)
{
    if (numero == 100)
        return QStringLiteral("cem");
    QStringList partes;
    if (numero >= 100)
        partes << QString::fromUtf8(kCentenas[numero / 100]);
    const int resto = numero % 100;
    if (resto >= 20) {
        partes << QString::fromUtf8(kDezenas[resto / 10]);
        if (resto % 10)
            partes << QString::fromUtf8(kUnidades[resto % 10]);
    } else if (resto > 0) {
        partes << QString::fromUtf8(kUnidades[resto]);
    }
    return partes.join(QStringLiteral(" e "));
}

QString ComPalavra(const QString& numero, qint64 quantidade, const QString& singular, const QString& plural)
{
    // Zero takes the plural, as only 1 is singular.
    const QString& palavra = quantidade == 1 ? singular : plural;
    return palavra.isEmpty() ? numero : numero + u' ' + palavra;
}

}  // namespace

QString NumeroPorExtenso(qint64 numero)
{
    if (numero == 0)
        return QStringLiteral("zero");
    if (numero < 0)
        return QStringLiteral("menos ") + NumeroPorExtenso(-numero);
    std::vector<int> grupos;
    // Lowest group first: 1234567 becomes 567, 234, 1, so the index is also the scale.
    for (qint64 resto = numero; resto > 0; resto /= 1000)
        grupos.push_back(static_cast<int>(resto % 1000));
    QString texto;
    for (int i = static_cast<int>(grupos.size()) - 1; i >= 0; --i) {
        const int grupo = grupos[static_cast<size_t>(i)];
        // An empty group brings no scale word: 1000005 is "um milhão e cinco".
        if (grupo == 0)
            continue;
        QString parte;
        if (i == 1 && grupo == 1)
            parte = QString::fromUtf8(kEscalas[1].singular);
        else if (i == 0)
            parte = Centenas(grupo);
        else
            parte = Centenas(grupo) + u' '
                    + QString::fromUtf8(grupo == 1 ? kEscalas[i].singular : kEscalas[i].plural);
        if (!texto.isEmpty()) {
            // "e" before the last group when it is below a hundred or whole
            // hundreds: "mil e cem", "mil duzentos e dez", "um milhão e vinte mil".
            bool ultimo = true;
            // True only when all the lower groups are zero, meaning that this is the last group
            // spelled.
            for (int j = i - 1; j >= 0; --j)
                ultimo = ultimo && grupos[static_cast<size_t>(j)] == 0;
            texto += ultimo && (grupo < 100 || grupo % 100 == 0) ? QStringLiteral(" e ") : QStringLiteral(" ");
        }
        texto += parte;
    }
    return texto;
}

namespace {

// Whole cents of the value as it reads with 15 significant digits, halves
// rounded away from zero: the amount a "0.00" mask prints.
std::optional<qint64> CentavosDoValor(double valor)
{
    // Rounding to 15 digits first hides binary noise: 1.005, stored slightly below that, reads as
    // 1.00500000000000 and becomes 101 cents.
    const QString texto = QString::number(std::fabs(valor), 'e', 14);  // d.ddddddddddddddde±XX
    const int posicaoExpoente = texto.indexOf(u'e');
    QString digitos = texto.left(posicaoExpoente);
    digitos.remove(u'.');
    const qint64 mantissa = digitos.toLongLong();
    // The 15 digits hold 14 decimals, and cents take back two of them, hence 12. For 1.005 the
    // exponent is -12.
    const int expoenteCentavos = texto.mid(posicaoExpoente + 1).toInt() - 12;
    if (expoenteCentavos >= 0) {
        // The mantissa is below 10^15, so three more zeros still fit in a qint64; a fourth might
        // not. Values from 10^16 up are therefore refused.
        if (expoenteCentavos > 3)
            return std::nullopt;
        qint64 centavos = mantissa;
        for (int i = 0; i < expoenteCentavos; ++i)
            centavos *= 10;
        return centavos;
    }
    // Beyond 15 places the value is under a tenth of a cent, and the divisor would grow for
    // nothing.
    if (-expoenteCentavos > 15)
        return 0;
    qint64 divisor = 1;
    for (int i = 0; i < -expoenteCentavos; ++i)
        divisor *= 10;
    return mantissa / divisor + (2 * (mantissa % divisor) >= divisor ? 1 : 0);
}

}  // namespace

void TExtenso::SetMoeda(const QString& singular, const QString& plural)
{
    moedaSingular_ = singular;
    moedaPlural_ = plural;
}

void TExtenso::SetCentavos(const QString& singular, const QString& plural)
{
    centavoSingular_ = singular;
    centavoPlural_ = plural;
}

QString TExtenso::GetExtenso(double valor) const
{
    const std::optional<qint64> cents = CentavosDoValor(valor);
    if (!cents)
        throw platform::Exception(QStringLiteral("Valor grande demais para escrever por extenso: %1").arg(valor, 0, 'g', 17));
    const qint64 centavosTotal = *cents;
    // The sign is dropped when the value rounds to no cents, so -0.004 reads as zero without
    // "menos".
    const bool negativo = valor < 0 && centavosTotal > 0;
    const qint64 inteiro = centavosTotal / 100;
    const qint64 centavos = centavosTotal % 100;

    QString texto;
    if (inteiro > 0) {
        // Whole millions take "de" before the currency: "dois milhões de reais", but "dois milhões
        // e quinhentos mil reais".
        const bool milhoesRedondos = inteiro >= 1000000 && inteiro % 1000000 == 0;
        const QString& moeda = inteiro == 1 ? moedaSingular_ : moedaPlural_;
        texto = NumeroPorExtenso(inteiro);
        if (!moeda.isEmpty())
            texto += (milhoesRedondos ? QStringLiteral(" de ") : QStringLiteral(" ")) + moeda;
    }
    if (centavos > 0) {
        // Below one unit there is nothing to join, so 0.50 gives only the cents.
        if (!texto.isEmpty())
            texto += QStringLiteral(" e ");
        texto += ComPalavra(NumeroPorExtenso(centavos), centavos, centavoSingular_, centavoPlural_);
    }
    if (texto.isEmpty())
        return ComPalavra(NumeroPorExtenso(0), 0, moedaSingular_, moedaPlural_);
    return negativo ? QStringLiteral("menos ") + texto : texto;
}

}  // namespace platform
