/*
 * Checks the Portuguese wording of amounts and whole numbers. A table of value and text pairs runs
 * through one parameterized test, which sets each value on a fresh TExtenso and compares its text.
 * Separate tests cover asking for the text in a single call, replacing the currency words, and the
 * free function that writes a number with no currency. Each test builds its own object, so
 * currency words set in one don't reach another.
 */
#include "platform/core/Extenso.h"

#include "tests/foundation/ImprimeQString.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// One row of the table: an amount and the exact wording expected for it. The text is UTF-8, since
// words such as "três" and "milhão" carry accents.
struct CasoExtenso {
    double valor;
    const char* esperado;
};

class ExtensoEmReais : public ::testing::TestWithParam<CasoExtenso> {};

TEST_P(ExtensoEmReais, EscreveOValor)
{
    TExtenso extenso;
    extenso.SetValue(GetParam().valor);
    // The literal is decoded explicitly as UTF-8 to match its accents. The amount is streamed so
    // that a failing row is told by its value, not just by its index in the table.
    EXPECT_EQ(extenso.Text(), QString::fromUtf8(GetParam().esperado)) << GetParam().valor;
}

// The rows sit where the wording changes. "e" joins the last group when it is below 100 or an
// exact hundred (1001 "mil e um", 1200 "mil e duzentos") and is dropped otherwise (1234 "mil
// duzentos e trinta e quatro"). "de" comes before the currency only after whole millions or
// billions: 1000000 takes it, 1000001 doesn't. Near the end, 2.675 gives 68 cents although its
// double lies slightly below 2.675, and 0.004 rounds down to "zero reais".
INSTANTIATE_TEST_SUITE_P(
    DeZeroAosMilhoes, ExtensoEmReais,
    ::testing::Values(CasoExtenso{0, "zero reais"},
                      CasoExtenso{0.01, "um centavo"},
                      CasoExtenso{0.02, "dois centavos"},
                      CasoExtenso{0.10, "dez centavos"},
                      CasoExtenso{0.99, "noventa e nove centavos"},
                      CasoExtenso{1, "um real"},
                      CasoExtenso{1.01, "um real e um centavo"},
                      CasoExtenso{2, "dois reais"},
                      CasoExtenso{3, "três reais"},
                      CasoExtenso{11, "onze reais"},
                      CasoExtenso{14, "quatorze reais"},
                      CasoExtenso{16, "dezesseis reais"},
                      CasoExtenso{19, "dezenove reais"},
                      CasoExtenso{20, "vinte reais"},
                      CasoExtenso{21.5, "vinte e um reais e cinquenta centavos"},
                      CasoExtenso{100, "cem reais"},
                      CasoExtenso{101, "cento e um reais"},
                      CasoExtenso{110, "cento e dez reais"},
                      CasoExtenso{123.45, "cento e vinte e três reais e quarenta e cinco centavos"},
                      CasoExtenso{200, "duzentos reais"},
                      CasoExtenso{999.99, "novecentos e noventa e nove reais e noventa e nove centavos"},
                      CasoExtenso{1000, "mil reais"},
                      CasoExtenso{1001, "mil e um reais"},
                      CasoExtenso{1100, "mil e cem reais"},
                      CasoExtenso{1200, "mil e duzentos reais"},
                      CasoExtenso{1234.56, "mil duzentos e trinta e quatro reais e cinquenta e seis centavos"},
                      CasoExtenso{2000, "dois mil reais"},
                      CasoExtenso{10000, "dez mil reais"},
                      CasoExtenso{21000, "vinte e um mil reais"},
                      CasoExtenso{100000, "cem mil reais"},
                      CasoExtenso{101000, "cento e um mil reais"},
                      CasoExtenso{999999.99, "novecentos e noventa e nove mil novecentos e noventa e nove reais e "
                                             "noventa e nove centavos"},
                      CasoExtenso{1000000, "um milhão de reais"},
                      CasoExtenso{1000000.50, "um milhão de reais e cinquenta centavos"},
                      CasoExtenso{1000001, "um milhão e um reais"},
                      CasoExtenso{1001000, "um milhão e mil reais"},
                      CasoExtenso{1200000, "um milhão e duzentos mil reais"},
                      CasoExtenso{1234567.89, "um milhão duzentos e trinta e quatro mil quinhentos e sessenta e sete "
                                              "reais e oitenta e nove centavos"},
                      CasoExtenso{2000000, "dois milhões de reais"},
                      CasoExtenso{3500000, "três milhões e quinhentos mil reais"},
                      CasoExtenso{1000000000, "um bilhão de reais"},
                      CasoExtenso{2000000000, "dois bilhões de reais"},
                      // Cents are taken from the decimal text of the value.
                      CasoExtenso{0.1 + 0.2, "trinta centavos"},
                      CasoExtenso{2.675, "dois reais e sessenta e oito centavos"},
                      CasoExtenso{0.004, "zero reais"},
                      CasoExtenso{-5, "menos cinco reais"}));

TEST(Extenso, GetExtensoIgualAoTextoDoValor)
{
    TExtenso extenso;
    extenso.SetValue(42);
    EXPECT_EQ(extenso.GetExtenso(42), extenso.Text());
    // The literal is needed besides the comparison above, which would also pass if both routes
    // gave the same wrong text.
    EXPECT_EQ(extenso.GetExtenso(42), "quarenta e dois reais");
}

TEST(Extenso, SemPalavrasDeMoedaEscreveNumeros)
{
    TExtenso extenso;
    extenso.SetMoeda("", "");
    extenso.SetCentavos("", "");
    EXPECT_EQ(extenso.GetExtenso(15), "quinze");
    EXPECT_EQ(extenso.GetExtenso(2024), "dois mil e vinte e quatro");
    // The linking "de" goes away together with the currency word: the table above expects "um
    // milhão de reais" for this same value.
    EXPECT_EQ(extenso.GetExtenso(1000000), "um milhão");
    EXPECT_EQ(extenso.GetExtenso(0), "zero");
}

TEST(Extenso, OutrasPalavrasDeMoeda)
{
    TExtenso extenso;
    // Singular first, then plural. The amount picks the form for units and cents separately: 1.01
    // takes "dólar" and "cent", while 2000000.02 takes both plurals and keeps "de" even though
    // cents follow.
    extenso.SetMoeda("dólar", "dólares");
    extenso.SetCentavos("cent", "cents");
    EXPECT_EQ(extenso.GetExtenso(1.01), "um dólar e um cent");
    EXPECT_EQ(extenso.GetExtenso(2000000.02), "dois milhões de dólares e dois cents");
}

TEST(NumeroPorExtenso, NumerosInteiros)
{
    EXPECT_EQ(NumeroPorExtenso(0), "zero");
    EXPECT_EQ(NumeroPorExtenso(1), "um");
    EXPECT_EQ(NumeroPorExtenso(1000100), "um milhão e cem");
    // The groups of zeros between the trillion and the final 1 are skipped without leaving a word.
    // The value is beyond 32 bits, so a narrower parameter would lose the trillion.
    EXPECT_EQ(NumeroPorExtenso(1000000000001), "um trilhão e um");
    EXPECT_EQ(NumeroPorExtenso(-12), "menos doze");
}

}  // namespace
