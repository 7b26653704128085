#include "src/foundation/core/DigitosVerificadores.h"

#include "src/foundation/core/EConvertError.h"
#include "src/foundation/core/Texto.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace korva {

namespace {

constexpr int kTamanhoCodigoBarras = 44;
constexpr int kTamanhoLinhaDigitavel = 47;
constexpr int kPosicaoDigitoGeral = 5;

bool EhDigito(QChar c) { return c >= u'0' && c <= u'9'; }

int Digito(QChar c)
{
    if (!EhDigito(c))
        throw EConvertError(QStringLiteral("'%1' não é um dígito válido").arg(c));
    return c.unicode() - u'0';
}

void ExigeDigitos(QStringView texto)
{
    for (const QChar c : texto)
        Digito(c);
}

// Digits 0-9 weighted 2, 3, ..., pesoMaximo from the right and again from 2.
int SomaPonderada(QStringView digitos, int pesoMaximo)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        soma += Digito(digitos[i]) * peso;
        peso = peso >= pesoMaximo ? 2 : peso + 1;
    }
    return soma;
}

// Weights 2 and 1 alternately from the right; a two-digit product counts as
// the sum of its digits.
int SomaModulo10(QStringView digitos)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const int produto = Digito(digitos[i]) * peso;
        soma += produto / 10 + produto % 10;
        peso = peso == 2 ? 1 : 2;
    }
    return soma;
}
}  // namespace

int CalculaDVCodigoBarras(QStringView CodigoBarras)
{
    // The trimmed text cut or zero-filled to 44, non-digits as 0, without
    // position 5: weights 2..9 from the right.
    const QStringView codigo = CodigoBarras.trimmed();
    int soma = 0;
    int peso = 2;
    for (int posicao = kTamanhoCodigoBarras; posicao >= 1; --posicao) {
        if (posicao == kPosicaoDigitoGeral)
            continue;
        const QChar c = posicao <= codigo.size() ? codigo[posicao - 1] : QChar(u'0');
        soma += (EhDigito(c) ? c.unicode() - u'0' : 0) * peso;
        peso = peso >= 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return resto == 0 || resto == 1 || resto == 10 ? 1 : 11 - resto;
}

bool ValidaCodigoBarras(QStringView CodigoBarras)
{
    ExigeDigitos(CodigoBarras);
    if (CodigoBarras.size() != kTamanhoCodigoBarras)
        return false;
    return Digito(CodigoBarras[kPosicaoDigitoGeral - 1]) == CalculaDVCodigoBarras(CodigoBarras);
}

namespace {

[[noreturn]] void RecusaDigito(QChar c)
{
    throw EConvertError(QStringLiteral("'%1' não é um dígito válido").arg(c));
}

// Whether every one of the n characters is a digit, eight at a time (the
// last eight overlapping the block before): a lane less '0' is above 9, as
// an unsigned number, for anything else.
bool SoDigitos(const char16_t* texto, qsizetype n)
{
    if (n < 8) {
        bool todos = true;
        for (qsizetype i = 0; i < n; ++i)
            todos = todos && unsigned(texto[i]) - u'0' <= 9;
        return todos;
    }
    using Oito = std::uint16_t __attribute__((vector_size(16)));
    const Oito zeros = Oito{} + std::uint16_t(u'0');
    const Oito noves = Oito{} + std::uint16_t(9);
    Oito fora{};
    const auto confere = [&](qsizetype i) {
        Oito v;
        std::memcpy(&v, texto + i, sizeof v);
        fora |= Oito((v - zeros) > noves);
    };
    for (qsizetype i = 0; i + 8 <= n; i += 8)
        confere(i);
    confere(n - 8);
    std::uint64_t metades[2];
    std::memcpy(metades, &fora, sizeof metades);
    return (metades[0] | metades[1]) == 0;
}

// What digit d adds to its field's sum at weight 2 or 1: a doubled digit
// counts as the sum of its product's digits (2d - 9 from 5 on).
template <int Peso>
constexpr int Parcela(unsigned d)
{
    if constexpr (Peso == 2)
        return int(2 * d) - (d >= 5 ? 9 : 0);
    else
        return int(d);
}

// The modulo-10 check of one field of a line already known to be 47 digits:
// the field at 1-based Inicio, Tamanho long, then its check digit. Weights 2
// and 1 alternate from the field's last digit; the positions are constants,
// so the sum is written out with no loop.
template <int Inicio, int Tamanho, std::size_t... I>
bool CampoConfere(const char16_t* linha, std::index_sequence<I...>)
{
    const int soma = (Parcela<(Tamanho - 1 - int(I)) % 2 == 0 ? 2 : 1>(unsigned(linha[Inicio - 1 + I]) - u'0') + ...);
    const int resto = soma % 10;
    return (resto == 0 ? 0 : 10 - resto) == int(linha[Inicio - 1 + Tamanho] - u'0');
}

template <int Inicio, int Tamanho>
bool CampoConfere(const char16_t* linha)
{
    return CampoConfere<Inicio, Tamanho>(linha, std::make_index_sequence<Tamanho>{});
}

// Fields 1-9, 11-20 and 22-31 of 47 digits, each followed by its digit.
bool CamposConferem(const char16_t* linha)
{
    return CampoConfere<1, 9>(linha) && CampoConfere<11, 10>(linha) && CampoConfere<22, 10>(linha);
}

}  // namespace

bool ValidaLinhaDigitavel(QStringView Linha)
{
    // Every character must be a digit, also past the 47th; the refusal names
    // the first that is not one.
    const char16_t* const linha = Linha.utf16();
    const qsizetype tamanho = Linha.size();
    if (!SoDigitos(linha, tamanho))
        for (qsizetype i = 0; i < tamanho; ++i)
            if (unsigned(linha[i]) - u'0' > 9)
                RecusaDigito(QChar(linha[i]));
    return tamanho == kTamanhoLinhaDigitavel && CamposConferem(linha);
}

// One pass over the printed text: separators skipped, the digits gathered on
// the stack, then the three field checks.
bool ValidaLinhaDigitavelImpressa(QStringView Linha)
{
    char16_t digitos[kTamanhoLinhaDigitavel];
    int quantos = 0;
    const char16_t* const fim = Linha.utf16() + Linha.size();
    for (const char16_t* p = Linha.utf16(); p != fim; ++p) {
        if (unsigned(*p) - u'0' > 9)
            continue;
        if (quantos == kTamanhoLinhaDigitavel)
            return false;
        digitos[quantos++] = *p;
    }
    return quantos == kTamanhoLinhaDigitavel && CamposConferem(digitos);
}

QString DigitoContaBradesco(const QString& Numero)
{
    static const int pesos[] = {2, 7, 6, 5, 4, 3, 2};
    const QString numero = Numero.rightJustified(7, u'0');
    int soma = 0;
    for (int i = 0; i < 7; ++i)
        soma += Digito(numero[i]) * pesos[i];
    const int resto = soma % 11;
    return resto <= 1 ? QStringLiteral("0") : QString::number(11 - resto);
}

QString Modulo11(const QString& Texto, int PesoMaximo, bool RetornaResto)
{
    const int resto = SomaPonderada(Texto, PesoMaximo) % 11;
    if (RetornaResto)
        return QString::number(resto);
    return resto > 1 ? QString::number(11 - resto) : QStringLiteral("0");
}

namespace {

// The last two digits are Modulo11 of what precedes each, with the weights
// growing up to pesoMaximo.
bool ConfereDoisDigitos(const QString& Documento, int tamanho, int pesoMaximo1, int pesoMaximo2)
{
    const QString digitos = SomenteNumeros(Documento);
    if (digitos.size() != tamanho || digitos.size() != Documento.size() - Documento.count(u'.')
            - Documento.count(u'-') - Documento.count(u'/'))
        return false;
    return Modulo11(digitos.left(tamanho - 2), pesoMaximo1, false) == digitos.mid(tamanho - 2, 1)
        && Modulo11(digitos.left(tamanho - 1), pesoMaximo2, false) == digitos.mid(tamanho - 1, 1);
}

}  // namespace

bool ValidaCPF(const QString& CPF)
{
    return ConfereDoisDigitos(CPF.trimmed(), 11, 10, 11);
}

bool ValidaCNPJ(const QString& CNPJ)
{
    return ConfereDoisDigitos(CNPJ.trimmed(), 14, 9, 9);
}

int CalculaDigitoModulo(const QString& Numero, int Modulo)
{
    if (Modulo != 10 && Modulo != 11)
        return 0;
    const QString digitos = SomenteNumeros(Numero);
    const int soma = Modulo == 10 ? SomaModulo10(digitos) : SomaPonderada(digitos, 9);
    if (soma < 1)
        return 0;
    const int resto = soma % Modulo;
    if (resto == 0)
        return 0;
    if (Modulo == 10)
        return 10 - resto;
    return resto == 1 ? 0 : 11 - resto;
}

}  // namespace korva
