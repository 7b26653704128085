/*
 * Cuts fields out of one line and measures it against its layout, for decoded text and for
 * Windows-1252 bytes alike. The two line classes share the measuring templates, which read through
 * the Unidade overloads, and both send trimmed fields through TextoDoCampo. That function hands
 * out ready-made strings for short codes from a table built on first use.
 */
#include "src/bankfiles/retorno/Registro.h"

#include "src/bankfiles/retorno/ArquivoRetorno.h"

#include <algorithm>
#include <array>

namespace korva::retorno {

namespace {

char16_t Unidade(QStringView linha, qsizetype i) { return linha.utf16()[i]; }
// Without the unsigned cast a byte such as 0xE7 could be sign-extended to 0xFFE7 where char is
// signed. Neither overload checks the index.
char16_t Unidade(QLatin1StringView linha, qsizetype i) { return static_cast<unsigned char>(linha.data()[i]); }

// Length without the blanks at the end, and the length past a layout, over
// the characters or the bytes of a line alike.
template <class V>
int SemBrancosFinais(V linha)
{
    int tamanho = int(linha.size());
    while (tamanho > 0 && Unidade(linha, tamanho - 1) == u' ')
        --tamanho;
    return tamanho;
}

// With a layout of 240: a line of 243 whose last non-blank is at 242 gives 242, and one with only
// blanks after 240 gives none. A line of 200 gives 200 if it ends in a blank and none if it ends
// in "5". An empty line gives none.
template <class V>
std::optional<int> ForaDoLayout(V linha, int tamanho)
{
    const int n = int(linha.size());
    if (n > tamanho) {
        // Only what lies past the record is looked at: anything but blanks
        // there makes the line longer than its layout.
        int fim = n;
        while (fim > tamanho && Unidade(linha, fim - 1) == u' ')
            --fim;
        return fim > tamanho ? std::optional<int>(fim) : std::nullopt;
    }
    // Stripping takes every blank at the end: a shorter line still ending in
    // one was written at its full length, in a shorter layout.
    if (n < tamanho && n > 0 && Unidade(linha, n - 1) == u' ')
        return n;
    return std::nullopt;
}

constexpr int kSimbolos = 36;  // 0-9, A-Z

// Digits give 0 to 9 and capitals 10 to 35. Anything else, lower case included, gives -1, which
// must be tested before it is used as an index.
int Simbolo(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'Z')
        return 10 + (u - u'A');
    return -1;
}

QChar DoSimbolo(int simbolo) { return QChar(simbolo < 10 ? u'0' + simbolo : u'A' + (simbolo - 10)); }

// Every one- and two-symbol text and every three-digit number, made once.
struct TextosCurtos {
    std::array<QString, kSimbolos> um;
    std::array<QString, kSimbolos * kSimbolos> dois;
    std::array<QString, 1000> tresDigitos;

    TextosCurtos()
    {
        for (int a = 0; a < kSimbolos; ++a) {
            um[size_t(a)] = QString(DoSimbolo(a));
            for (int b = 0; b < kSimbolos; ++b) {
                const QChar par[] = {DoSimbolo(a), DoSimbolo(b)};
                // Row a, column b: "BD" is 11 * 36 + 13 = 409. Compartilhado must use the same
                // formula.
                dois[size_t(a * kSimbolos + b)] = QString(par, 2);
            }
        }
        for (int n = 0; n < 1000; ++n)
            tresDigitos[size_t(n)] = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
    }
};

const TextosCurtos& Curtos()
{
    // Built on the first call, which the language makes thread-safe, and only read afterwards.
    static const TextosCurtos textos;
    return textos;
}

// Null means the field is not in the table and must be copied. The pointers stay valid because the
// table is static.
const QString* Compartilhado(QStringView campo)
{
    switch (campo.size()) {
    case 1: {
        const int a = Simbolo(campo[0]);
        return a < 0 ? nullptr : &Curtos().um[size_t(a)];
    }
    case 2: {
        const int a = Simbolo(campo[0]), b = Simbolo(campo[1]);
        return a < 0 || b < 0 ? nullptr : &Curtos().dois[size_t(a * kSimbolos + b)];
    }
    case 3: {
        const int a = Simbolo(campo[0]), b = Simbolo(campo[1]), c = Simbolo(campo[2]);
        // Three-symbol fields are shared only when all are digits: "237" is entry 237, "23A" is
        // copied.
        if (a < 0 || a > 9 || b < 0 || b > 9 || c < 0 || c > 9)
            return nullptr;
        return &Curtos().tresDigitos[size_t(a * 100 + b * 10 + c)];
    }
    default:
        return nullptr;
    }
}

}  // namespace

// The returned QString shares its data with the table entry; a caller that changes its copy
// detaches it and leaves the table intact.
QString TextoDoCampo(QStringView campo)
{
    if (const QString* compartilhado = Compartilhado(campo))
        return *compartilhado;
    return campo.toString();
}

QString Registro::Campo(int inicio, int tamanho) const { return TextoDoCampo(Vista(inicio, tamanho)); }

// Keeps the blanks and always fills the width: positions 4 to 6 of a 5-character line give two
// characters and one blank. A start below 1 or a width of zero or less gives a null string.
QString Registro::Bruto(int inicio, int tamanho) const
{
    if (inicio < 1 || tamanho <= 0)
        return {};
    QString campo = inicio > texto_.size() ? QString() : texto_.mid(inicio - 1, tamanho).toString();
    return campo.leftJustified(tamanho, u' ');
}

int Registro::TamanhoSemBrancosFinais() const { return SemBrancosFinais(texto_); }

std::optional<int> Registro::TamanhoForaDoLayout(int tamanho) const { return ForaDoLayout(texto_, tamanho); }

QString RegistroDeBytes::Bruto(int inicio, int tamanho) const
{
    if (inicio < 1 || tamanho <= 0)
        return {};
    QString campo = inicio > bytes_.size() ? QString() : DecodificaWindows1252(bytes_.mid(inicio - 1, tamanho));
    return campo.leftJustified(tamanho, u' ');
}

QString RegistroDeBytes::Campo(int inicio, int tamanho) const
{
    const QLatin1StringView campo = Vista(inicio, tamanho);
    // A null view means an invalid position or width or a start past the end; a field of blanks is
    // empty but not null. The result is then a null string, as from Registro::Campo.
    if (campo.isNull())
        return TextoDoCampo(QStringView());
    return TextoDoCampo(DecodificaWindows1252(campo));
}

QChar RegistroDeBytes::CaractereAlto(unsigned char byte) { return CaractereWindows1252(byte); }

int RegistroDeBytes::TamanhoSemBrancosFinais() const { return SemBrancosFinais(bytes_); }

std::optional<int> RegistroDeBytes::TamanhoForaDoLayout(int tamanho) const { return ForaDoLayout(bytes_, tamanho); }

}  // namespace korva::retorno
