/*
 * Checks the text routines: filtering digits, trimming, padding to a width, fixed-width numbers,
 * replacing, removing accents, and joining or splitting lines. Most tests call a routine directly
 * with literal input and output; the padding routines share one parameterised test fed by a table
 * of cases. The expected values also fix the edges, such as zero or negative sizes, empty text and
 * input that is already too long.
 */
#include "src/foundation/core/Texto.h"

#include "tests/foundation/ImprimeQString.h"

#include <gtest/gtest.h>

using namespace korva;

namespace {

// Decodes the UTF-8 bytes of a literal, so that an accented letter reaches the routine as one
// character.
QString T(const char* texto) { return QString::fromUtf8(texto); }

TEST(Texto, SomenteNumeros)
{
    EXPECT_EQ(SomenteNumeros("12.345.678/0001-90"), "12345678000190");
    EXPECT_EQ(SomenteNumeros("abc"), "");
    EXPECT_EQ(SomenteNumeros(""), "");
    EXPECT_EQ(SomenteNumeros(T("١٢3")), "3");  // only 0 to 9
    // The characters next to the digits, and texts of every length around
    // a block of four.
    EXPECT_EQ(SomenteNumeros("/0:9/"), "09");
    EXPECT_EQ(SomenteNumeros("9"), "9");
    EXPECT_EQ(SomenteNumeros("a1b2"), "12");
    EXPECT_EQ(SomenteNumeros("1a2b3"), "123");
    EXPECT_EQ(SomenteNumeros("x.y-z"), "");
}

TEST(Texto, RemoveEspacosTiraSoBrancos)
{
    EXPECT_EQ(RemoveEspacos("   abc  "), "abc");
    EXPECT_EQ(RemoveEspacosEsquerda("  a b  "), "a b  ");
    EXPECT_EQ(RemoveEspacosDireita("  a b  "), "  a b");
    // Only the blank is trimmed. This text starts with a tab and ends with a line feed, so
    // trimming stops at once and the blanks inside stay too.
    EXPECT_EQ(RemoveEspacos("\t abc \n"), "\t abc \n");
    EXPECT_EQ(RemoveEspacos("     "), "");
}

TEST(Texto, ReplicaEspacosReplicaTexto)
{
    EXPECT_EQ(Replica(u'*', 3), "***");
    EXPECT_EQ(Replica(u'*', 0), "");
    // A negative count gives empty text, just like zero, so callers may pass a computed
    // difference.
    EXPECT_EQ(Replica(u'*', -2), "");
    EXPECT_EQ(Espacos(4), "    ");
    EXPECT_EQ(Espacos(0), "");
    EXPECT_EQ(Espacos(-1), "");
    EXPECT_EQ(ReplicaTexto(" *", 3), " * * *");
    EXPECT_EQ(ReplicaTexto("abc", -1), "");
}

// One row of the width table. The routines have the same signature, so a function pointer lets a
// single test body run them all.
struct CasoLargura {
    QString (*rotina)(const QString&, int);
    // Carried beside the pointer only for the failure message, since a function pointer does not
    // print its name.
    const char* nome;
    const char* texto;
    int tamanho;
    const char* esperado;
};

class Larguras : public ::testing::TestWithParam<CasoLargura> {};

TEST_P(Larguras, PreencheECorta)
{
    const CasoLargura& c = GetParam();
    EXPECT_EQ(c.rotina(T(c.texto), c.tamanho), T(c.esperado)) << c.nome << "('" << c.texto << "', " << c.tamanho << ")";
}

// The padding is counted from the length before trimming, then added to the trimmed text. " 12 "
// at width 6 has length 4, so it gets two blanks and ends as "  12", shorter than the width. Text
// that is too long stays whole, except in the two routines ending in Corta, which keep its first
// characters after trimming. Centring pads only the left, with half the free space rounded down:
// "ABC" in 8 gets two blanks, and in 4 none.
INSTANTIATE_TEST_SUITE_P(
    Casos, Larguras,
    ::testing::Values(
        CasoLargura{EspacosEsquerda, "EspacosEsquerda", "12", 6, "    12"},
        CasoLargura{EspacosEsquerda, "EspacosEsquerda", "1234567", 6, "1234567"},
        CasoLargura{EspacosEsquerda, "EspacosEsquerda", " 12 ", 6, "  12"},
        CasoLargura{ZerosEsquerda, "ZerosEsquerda", " 12", 5, "0012"},
        CasoLargura{ZerosEsquerda, "ZerosEsquerda", "12", 5, "00012"},
        CasoLargura{ZerosEsquerda, "ZerosEsquerda", "123456", 5, "123456"},
        CasoLargura{EspacosDireita, "EspacosDireita", "ABCDEFG", 5, "ABCDEFG"},
        CasoLargura{EspacosDireita, "EspacosDireita", "AB", 5, "AB   "},
        CasoLargura{EspacosDireitaCorta, "EspacosDireitaCorta", "ABC", 5, "ABC  "},
        CasoLargura{EspacosDireitaCorta, "EspacosDireitaCorta", "ABCDEFG", 5, "ABCDE"},
        CasoLargura{EspacosDireitaCorta, "EspacosDireitaCorta", "", 3, "   "},
        CasoLargura{EspacosDireitaCorta, "EspacosDireitaCorta", " AB ", 5, "AB "},
        CasoLargura{EspacosEsquerdaCorta, "EspacosEsquerdaCorta", "12", 5, "   12"},
        CasoLargura{EspacosEsquerdaCorta, "EspacosEsquerdaCorta", " 12 ", 5, " 12"},
        CasoLargura{EspacosEsquerdaCorta, "EspacosEsquerdaCorta", "  ABCDEFG", 5, "ABCDE"},
        CasoLargura{EspacosEsquerdaCorta, "EspacosEsquerdaCorta", "ABC", -1, ""},
        CasoLargura{CentralizaTexto, "CentralizaTexto", "ABC", 8, "  ABC"},
        CasoLargura{CentralizaTexto, "CentralizaTexto", "ABCDEFGHIJ", 8, "ABCDEFGHIJ"},
        CasoLargura{CentralizaTexto, "CentralizaTexto", "ABC", 4, "ABC"}));

TEST(Texto, FormataNumero15)
{
    // The comma is dropped with the other signs, so the cents simply become the last two digits:
    // 1.234,56 gives 123456 with nine zeros before it.
    EXPECT_EQ(FormataNumero15("R$ 1.234,56"), "000000000123456");
    EXPECT_EQ(FormataNumero15("sem dígitos"), "000000000000000");
    EXPECT_EQ(FormataNumero15("00012"), "000000000000012");
    // Fifteen is a minimum width; a sixteenth digit is kept, not cut.
    EXPECT_EQ(FormataNumero15("1234567890123456"), "1234567890123456");
}

TEST(Texto, FormataNumero8Digitos)
{
    EXPECT_EQ(FormataNumero8Digitos("12-3"), "00000123");
    EXPECT_EQ(FormataNumero8Digitos("abc"), "00000000");
    EXPECT_EQ(FormataNumero8Digitos(""), "00000000");
    EXPECT_EQ(FormataNumero8Digitos("123456789"), "123456789");
    // Fifteen digits of which the first six are zeros: the nine others.
    EXPECT_EQ(FormataNumero8Digitos("000000123456789"), "123456789");
}

TEST(Texto, FormataNumeroCNPJ)
{
    // Dropping the x leaves 13 digits, 1234567800019. One zero is added on the left to reach 14,
    // which shifts every group by one place: 01.234.567/8000-19.
    QString cnpj = "123456780001x9";
    EXPECT_EQ(FormataNumeroCNPJ(cnpj), "01.234.567/8000-19");
    // The argument itself is rewritten as well as returned, which is why these calls pass a
    // variable and not a literal.
    EXPECT_EQ(cnpj, "01.234.567/8000-19");
    QString formatado = "11.222.333/0001-81";
    EXPECT_EQ(FormataNumeroCNPJ(formatado), "11.222.333/0001-81");
    QString vazio;
    EXPECT_EQ(FormataNumeroCNPJ(vazio), "00.000.000/0000-00");
}

TEST(Texto, SubstituiCaractereETexto)
{
    EXPECT_EQ(SubstituiCaractere("1.234.567", u'.', u','), "1,234,567");
    // Inserted text is not searched again. Each "a" becomes "aa" once, giving six letters, where a
    // repeated search would never end.
    EXPECT_EQ(SubstituiTexto("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(SubstituiTexto("abcabc", "bc", ""), "aa");
    // An empty search text changes nothing.
    EXPECT_EQ(SubstituiTexto("abc", "", "x"), "abc");
    // The two pairs are replaced one after the other, and the "aa" they form is left alone.
    EXPECT_EQ(SubstituiTexto("aaaa", "aa", "a"), "aa");
    EXPECT_EQ(SubstituiTexto("sem", "x", "y"), "sem");
}

TEST(Texto, RemoveTrecho)
{
    // Positions count from 1, so 2 and 3 remove "bcd".
    EXPECT_EQ(RemoveTrecho("abcdef", 2, 3), "aef");
    // A length beyond the end removes only what is there, while a start outside the text, 0 or 7
    // here, removes nothing.
    EXPECT_EQ(RemoveTrecho("abcdef", 5, 10), "abcd");
    EXPECT_EQ(RemoveTrecho("abcdef", 0, 2), "abcdef");
    EXPECT_EQ(RemoveTrecho("abcdef", 7, 1), "abcdef");
    EXPECT_EQ(RemoveTrecho("abcdef", 1, 0), "abcdef");
}

TEST(Texto, RemoveAcentosPelaTabela)
{
    // Each character gives exactly one, so the length never changes: Æ becomes a single A, and
    // symbols without a letter become one blank each.
    const std::pair<const char*, const char*> casos[] = {
        {"ÀÁÂÃÄÅÆ", "AAAAAAA"},
        {"àáâãäåæ", "aaaaaaa"},
        {"Çç¢", "Ccc"},
        {"ÈÉÊËèéêë", "EEEEeeee"},
        {"ÌÍÎÏ¡ìíîï", "IIIIIiiii"},
        {"ÐÑñ", "DNn"},
        {"ÒÓÔÕÖØòóôõöø§°º", "OOOOOOooooooooo"},
        {"ÙÚÛùúûµ", "UUUuuuu"},
        {"ÝŸýÿ¥", "YYyyy"},
        {"ßª¦²³", "baa23"},
        {"ŒœŠŽžƒ", "RSSZzf"},
        {"\"'£¤©¬±¶¼½¾¿Þþ÷”†‡", "                  "},
        {"Üüð", "Üüð"},
        {"Ação Três", "Acao Tres"},
        {"", ""},
    };
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(RemoveAcentos(T(texto)), T(esperado)) << texto;
}

TEST(Texto, RetiraCaracteresInvalidos)
{
    // The ç is removed along with the punctuation, but ã is kept. Blanks stay, including the one
    // left at the end.
    EXPECT_EQ(RetiraCaracteresInvalidos(T("Não: Ação? <x>! ç")), T("Não Aão x "));
}

TEST(Texto, JuntaLinhas)
{
    // Each line is trimmed before being joined with one blank, and the final line break adds
    // nothing.
    EXPECT_EQ(JuntaLinhas("  linha 1  \r\n\tlinha 2\nlinha 3\r"), "linha 1 linha 2 linha 3");
    EXPECT_EQ(JuntaLinhas(""), "");
    // The empty line still takes part in the join, hence two blanks.
    EXPECT_EQ(JuntaLinhas("a\n\nb"), "a  b");
}

TEST(Texto, SeparaTexto)
{
    EXPECT_EQ(SeparaTexto("a|b||c", "|"), QStringList({"a", "b", "", "c"}));
    // Every character of the second argument is a separator on its own; they do not form one
    // longer separator.
    EXPECT_EQ(SeparaTexto("a;b,c", ";,"), QStringList({"a", "b", "c"}));
    // Line breaks are dropped, not treated as separators, so "b" and the "|" on the next line
    // belong together.
    EXPECT_EQ(SeparaTexto("a|b\r\n|c\n", "|"), QStringList({"a", "b", "c"}));
    // A separator at the end opens one more, empty item, whereas text with nothing left after
    // dropping line breaks gives an empty list.
    EXPECT_EQ(SeparaTexto("a|", "|"), QStringList({"a", ""}));
    EXPECT_EQ(SeparaTexto("", "|"), QStringList());
    EXPECT_EQ(SeparaTexto("\r\n", "|"), QStringList());
    EXPECT_EQ(SeparaTexto("abc", "|"), QStringList({"abc"}));
}

}  // namespace
