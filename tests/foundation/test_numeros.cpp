/*
 * Checks the number, text and date helpers of the korva namespace through direct calls with fixed
 * inputs and no window or database. Rounding runs from a table through a value-parameterized
 * suite; the other helpers get short lists of calls. In the cases where text cannot be parsed, the
 * fallback passed is a value the text itself would not suggest, so a returned fallback cannot pass
 * for a parsed number.
 */
#include "src/foundation/core/EConvertError.h"
#include "src/foundation/core/Numeros.h"

#include "tests/foundation/ImprimeQString.h"

#include <gtest/gtest.h>

using namespace korva;

namespace {

struct CasoArredonda {
    int casas;
    double valor;
    double esperado;
};

class ArredondaTabela : public ::testing::TestWithParam<CasoArredonda> {};

TEST_P(ArredondaTabela, MetadeParaOPar)
{
    const auto& c = GetParam();
    // Compared with EXPECT_EQ and not a tolerance: the result must be the very double that the
    // literal in the table compiles to. With 2 places, 0.125 becomes 12.5 hundredths, the even
    // neighbour is 12, and the answer must equal 0.12.
    EXPECT_EQ(Arredonda(static_cast<std::uint8_t>(c.casas), c.valor), c.esperado) << c.casas << " casas de " << c.valor;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ArredondaTabela,
    ::testing::Values(
        // Exact halves (representable in binary) go to the even neighbour.
        CasoArredonda{0, 0.5, 0}, CasoArredonda{0, 1.5, 2}, CasoArredonda{0, 2.5, 2},
        CasoArredonda{0, -2.5, -2}, CasoArredonda{0, -3.5, -4}, CasoArredonda{2, 0.125, 0.12},
        CasoArredonda{2, 0.375, 0.38}, CasoArredonda{1, 0.25, 0.2}, CasoArredonda{2, 0.625, 0.62},
        // Not halves: the nearest.
        CasoArredonda{2, 1.004, 1.0}, CasoArredonda{2, 1.006, 1.01}, CasoArredonda{0, 1234.56, 1235},
        CasoArredonda{2, 112.2727, 112.27}, CasoArredonda{3, -0.0005001, -0.001},
        // Decimal "halves" that a double holds a little below or above: the
        // binary value decides, as on the original platform.
        CasoArredonda{2, 2.675, 2.67}, CasoArredonda{2, 1.005, 1.0}, CasoArredonda{2, 0.135, 0.14},
        CasoArredonda{2, 1.115, 1.11},
        // Whole values and zero places.
        CasoArredonda{2, 10, 10}, CasoArredonda{0, 0, 0}, CasoArredonda{4, 1.23456789, 1.2346}));

TEST(TextoParaValor, ValoresDigitados)
{
    EXPECT_DOUBLE_EQ(TextoParaValor("1.234,56", 0), 1234.56);
    EXPECT_DOUBLE_EQ(TextoParaValor("1234,56", 0), 1234.56);
    EXPECT_DOUBLE_EQ(TextoParaValor("12", 0), 12);
    EXPECT_DOUBLE_EQ(TextoParaValor("-3,5", 0), -3.5);
    // "." only ever separates thousands.
    EXPECT_DOUBLE_EQ(TextoParaValor("1.5", 0), 15);
    EXPECT_DOUBLE_EQ(TextoParaValor("", -1), -1);
    // Text that is no number returns the second argument unchanged, and so does a text with two
    // decimal commas, such as 1,2,3 below.
    EXPECT_DOUBLE_EQ(TextoParaValor("abc", 7), 7);
    EXPECT_DOUBLE_EQ(TextoParaValor("1,2,3", 9), 9);
}

TEST(CodigoDigitado, SoNumerosInteiros)
{
    // The last good case is 2^53 + 1, which no double can hold: a conversion that went through
    // double would return 9007199254740992. A zero fraction as in 12.0 is accepted, any other
    // fraction gives an empty optional.
    const struct {
        const char* texto;
        std::optional<qint64> esperado;
    } casos[] = {{"0077", 77},  {" 12 ", 12},           {"12.0", 12},           {"9007199254740993", 9007199254740993},
                 {"", {}},      {"12.5", {}},           {"12a", {}},            {"1,5", {}}};
    for (const auto& c : casos)
        EXPECT_EQ(CodigoDigitado(QString::fromLatin1(c.texto)), c.esperado) << c.texto;
}

TEST(Nvl, PadraoSoParaNulo)
{
    EXPECT_EQ(Nvl(QVariant(), 5), QVariant(5));
    // A QVariant that has a type but no value counts as null too. Zero and the empty string are
    // values and must come back as they are.
    EXPECT_EQ(Nvl(QVariant(QMetaType::fromType<double>()), 5), QVariant(5));
    EXPECT_EQ(Nvl(0, 5), QVariant(0));
    EXPECT_EQ(Nvl(QString("x"), 5), QVariant("x"));
    EXPECT_EQ(Nvl(QString(""), 5), QVariant(""));
}

TEST(EscolheValor, ConverteACondicao)
{
    EXPECT_EQ(EscolheValor(true, "s", "n"), QVariant("s"));
    EXPECT_EQ(EscolheValor(false, "s", "n"), QVariant("n"));
    EXPECT_EQ(EscolheValor(1, "s", "n"), QVariant("s"));
    EXPECT_EQ(EscolheValor(0, "s", "n"), QVariant("n"));
    EXPECT_EQ(EscolheValor(-2.5, "s", "n"), QVariant("s"));
    EXPECT_EQ(EscolheValor("True", "s", "n"), QVariant("s"));
    EXPECT_EQ(EscolheValor("false", "s", "n"), QVariant("n"));
    EXPECT_EQ(EscolheValor("0", "s", "n"), QVariant("n"));
    // Text is read with a decimal comma, so this is 2.5, and being other than zero it chooses the
    // first value.
    EXPECT_EQ(EscolheValor("2,5", "s", "n"), QVariant("s"));
}

TEST(EscolheValor, CondicaoQueNaoConverteLevantaErro)
{
    // A null condition is an error and does not count as false, so callers must settle nulls
    // first, for instance with Nvl.
    EXPECT_THROW(EscolheValor(QVariant(), "s", "n"), EConvertError);
    EXPECT_THROW(EscolheValor("talvez", "s", "n"), EConvertError);
    EXPECT_THROW(EscolheValor(QDate(2024, 1, 1), "s", "n"), EConvertError);
}

TEST(DecodificaDataHora, SeteCampos)
{
    TPartesDataHora partes;
    // The seven parts all differ, so two swapped fields would show.
    DecodificaDataHora(partes, QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 999)));
    EXPECT_EQ(partes.Ano, 2024);
    EXPECT_EQ(partes.Mes, 2);
    EXPECT_EQ(partes.Dia, 29);
    EXPECT_EQ(partes.Hora, 23);
    EXPECT_EQ(partes.Minuto, 59);
    EXPECT_EQ(partes.Segundo, 58);
    EXPECT_EQ(partes.Milissegundo, 999);
}

TEST(NomeMes, DozeMeses)
{
    const char* nomes[] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho",
                           "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    for (int mes = 1; mes <= 12; ++mes) {
        EXPECT_EQ(RetornaNomeMes(mes), QString::fromUtf8(nomes[mes - 1]));
        EXPECT_EQ(NomeMes(mes), QString::fromUtf8(nomes[mes - 1]));
    }
    // Months outside 1 to 12 give an empty string and no error.
    EXPECT_EQ(NomeMes(0), "");
    EXPECT_EQ(NomeMes(13), "");
}

}  // namespace
