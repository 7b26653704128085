#include "src/foundation/core/DigitosVerificadores.h"

#include "src/foundation/core/EConvertError.h"
#include "src/foundation/core/Texto.h"

#include <array>
#include <cstdint>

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

// The three field digits of a line of 47 digits (checked by the caller):
// fields 1-9, 11-20 and 22-31, each followed by its digit.
bool CamposConferem(const char16_t* linha)
{
    // Weight 2 doubles the digit; a two-digit product counts as its digits' sum.
    static constexpr int kDobro[] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
    const struct { int inicio, tamanho; } campos[] = {{1, 9}, {11, 10}, {22, 10}};
    for (const auto& campo : campos) {
        const char16_t* digito = linha + campo.inicio - 1 + campo.tamanho;
        int soma = 0;
        bool dobra = true;
        for (const char16_t* d = digito - 1; d >= linha + campo.inicio - 1; --d, dobra = !dobra)
            soma += dobra ? kDobro[*d - u'0'] : *d - u'0';
        const int resto = soma % 10;
        if ((resto == 0 ? 0 : 10 - resto) != *digito - u'0')
            return false;
    }
    return true;
}

}  // namespace

bool ValidaLinhaDigitavel(QStringView Linha)
{
    ExigeDigitos(Linha);
    return Linha.size() == kTamanhoLinhaDigitavel && CamposConferem(Linha.utf16());
}

namespace {

// What each of the 47 digits of a line is to the three field checks: a
// digit of field 0-2 (weight 1 or 2) or the check digit of one, or nothing.
struct PapelDigito {
    std::uint8_t campo;  // 0-2; 3: in no field check
    std::uint8_t peso;   // 1 or 2 for a field digit, 0 for a check digit
};

constexpr std::array<PapelDigito, kTamanhoLinhaDigitavel> PapeisDosDigitos()
{
    std::array<PapelDigito, kTamanhoLinhaDigitavel> papeis{};
    for (auto& papel : papeis)
        papel = {3, 0};
    // Fields 1-9, 11-20 and 22-31 (1-based); the digit after each checks it;
    // weights 2 and 1 alternate from the field's last digit.
    const int inicios[] = {1, 11, 22};
    const int tamanhos[] = {9, 10, 10};
    for (int c = 0; c < 3; ++c) {
        const int ultimo = inicios[c] + tamanhos[c] - 1;
        for (int posicao = inicios[c]; posicao <= ultimo; ++posicao)
            papeis[posicao - 1] = {std::uint8_t(c), std::uint8_t((ultimo - posicao) % 2 == 0 ? 2 : 1)};
        papeis[ultimo] = {std::uint8_t(c), 0};
    }
    return papeis;
}

}  // namespace

// One pass over the printed text: separators skipped, the three field sums
// and check digits taken as the digits go by.
bool ValidaLinhaDigitavelImpressa(QStringView Linha)
{
    static constexpr std::array<PapelDigito, kTamanhoLinhaDigitavel> kPapeis = PapeisDosDigitos();
    // A doubled digit counts as the sum of its product's digits.
    static constexpr std::uint8_t kDobro[] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
    int somas[4] = {0, 0, 0, 0};
    int digitos[4] = {0, 0, 0, 0};
    int quantos = 0;
    const char16_t* const fim = Linha.utf16() + Linha.size();
    for (const char16_t* p = Linha.utf16(); p != fim; ++p) {
        const unsigned d = unsigned(*p) - u'0';
        if (d > 9)
            continue;
        if (quantos == kTamanhoLinhaDigitavel)
            return false;
        const PapelDigito papel = kPapeis[quantos++];
        if (papel.peso == 2)
            somas[papel.campo] += kDobro[d];
        else if (papel.peso == 1)
            somas[papel.campo] += int(d);
        else
            digitos[papel.campo] = int(d);
    }
    if (quantos != kTamanhoLinhaDigitavel)
        return false;
    for (int c = 0; c < 3; ++c) {
        const int resto = somas[c] % 10;
        if ((resto == 0 ? 0 : 10 - resto) != digitos[c])
            return false;
    }
    return true;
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
