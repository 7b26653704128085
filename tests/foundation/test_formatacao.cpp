/*
 * Pins the text that the number, currency and date routines write and read: a comma for decimals,
 * a dot for thousands, day before month. Two parameterised suites run tables of format and
 * expected text; the number table runs twice, through the double overload and through
 * platform::Decimal, so both paths must agree. Plain tests cover round trips, refused input and
 * settings shared by the whole process. The tests that change the locale or pin the clock undo it
 * in their last statements, because later tests run in the same process.
 */
#include "src/foundation/core/EConvertError.h"
#include "src/foundation/core/Formatacao.h"

#include "platform/core/Clock.h"

#include "tests/foundation/ImprimeQString.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>
#include <cmath>
#include <limits>

using namespace korva;

namespace {

// One row of the number table. The pointers refer to string literals, which live for the whole
// run, so rows can be copied freely.
struct CasoNumero {
    const char* formato;
    double valor;
    // May be empty on purpose: "#.##" has no obligatory digit, so 0 writes nothing at all.
    const char* esperado;
};

class FormatFloatTabela : public ::testing::TestWithParam<CasoNumero> {};

TEST_P(FormatFloatTabela, EscreveComoAPlataforma)
{
    const CasoNumero& caso = GetParam();
    EXPECT_EQ(FormatFloat(QString::fromUtf8(caso.formato), caso.valor), QString::fromUtf8(caso.esperado))
        << "formato " << caso.formato << " valor " << caso.valor;
}

// The exact value of the same number gives the same text.
TEST_P(FormatFloatTabela, OValorExatoEscreveOMesmoTexto)
{
    const CasoNumero& caso = GetParam();
    // FromDouble has to carry the short decimal text of the double, not its binary expansion. The
    // double 2.675 is really 2.67499999..., which would round to 2,67 where the table wants 2,68.
    EXPECT_EQ(FormatFloat(QString::fromUtf8(caso.formato), platform::Decimal::FromDouble(caso.valor)),
              QString::fromUtf8(caso.esperado))
        << "formato " << caso.formato << " valor " << caso.valor;
}

// Some rows decide between rules. With "#,##0.00;;Zero", -5 finds an empty negative section and
// falls back to the first one with a minus sign, while 0.001 rounds to zero there and so takes the
// third. "000-000" pads 12345 to six digits, 012345, and the dash stays between the third and
// fourth. "00.0E+0" keeps two integer digits, so 1234.5 becomes 12.345 x 10^2 and is written
// 12,3E+2.
INSTANTIATE_TEST_SUITE_P(
    Casos, FormatFloatTabela,
    ::testing::Values(
        // Thousands and decimals with Brazilian separators.
        CasoNumero{"#,##0.00", 1234.5, "1.234,50"},
        CasoNumero{"#,##0.00", -1234.5, "-1.234,50"},
        CasoNumero{"#,##0.00", 0, "0,00"},
        CasoNumero{"#,##0.00", 1234567.891, "1.234.567,89"},
        CasoNumero{",0.00", 1234567.891, "1.234.567,89"},
        CasoNumero{",0.00", 999.999, "1.000,00"},
        CasoNumero{"###,###,##0.00", 12.3, "12,30"},
        CasoNumero{"#,###,###,##0.00", 1e9, "1.000.000.000,00"},
        CasoNumero{"0.00", 0.5, "0,50"},
        CasoNumero{"0", 0.5, "1"},
        CasoNumero{"0", -0.5, "-1"},
        CasoNumero{"0", 1234, "1234"},
        CasoNumero{"00000", 42, "00042"},
        CasoNumero{"00000", 1234567, "1234567"},
        CasoNumero{"000000000000000", 123, "000000000000123"},
        // Optional digits.
        CasoNumero{"#.##", 1234, "1234"},
        CasoNumero{"#.##", 0.5, ",5"},
        CasoNumero{"#.##", 0, ""},
        CasoNumero{"0.##", 1.5, "1,5"},
        CasoNumero{"0.##", 2, "2"},
        CasoNumero{"#.00########", 1.5, "1,50"},
        CasoNumero{"#.00########", 1.123456789, "1,123456789"},
        CasoNumero{"#00000", 7, "00007"},
        // Half away from zero on the decimal text of the value.
        CasoNumero{"0.00", 2.675, "2,68"},
        CasoNumero{"0.00", 1.005, "1,01"},
        CasoNumero{"0.00", -2.675, "-2,68"},
        CasoNumero{"0.00", 0.125, "0,13"},
        CasoNumero{"0.0", 0.05, "0,1"},
        CasoNumero{"0.00", 9.995, "10,00"},
        // A value that rounds to zero has no sign.
        CasoNumero{"0.00", -0.001, "0,00"},
        // Sections.
        CasoNumero{"#,##0.00;(#,##0.00)", -1234, "(1.234,00)"},
        CasoNumero{"#,##0.00;(#,##0.00)", 1234, "1.234,00"},
        CasoNumero{"#,##0.00;;Zero", 0, "Zero"},
        CasoNumero{"#,##0.00;;Zero", -5, "-5,00"},
        CasoNumero{"#,##0.00;;Zero", 0.001, "Zero"},
        CasoNumero{"#,0.00;-#,0.00", -1234.5, "-1.234,50"},
        CasoNumero{" ,0.00;- ,0.00", -3, "- 3,00"},
        CasoNumero{" ,0.00;- ,0.00", 3, " 3,00"},
        // Literals.
        CasoNumero{"R$#,0.00", 1234.5, "R$1.234,50"},
        CasoNumero{"\"R$ \"#,##0.00", -5, "-R$ 5,00"},
        CasoNumero{"'Total: '0.0' kg'", 2.25, "Total: 2,3 kg"},
        CasoNumero{"000-000", 12345, "012-345"},
        CasoNumero{"'#'0", 5, "#5"},
        // Scientific.
        CasoNumero{"0.000E+00", 1234, "1,234E+03"},
        CasoNumero{"0.000E+00", 0.5, "5,000E-01"},
        CasoNumero{"0.000E+00", 0, "0,000E+00"},
        CasoNumero{"#.###E-0", 1234, "1,234E3"},
        CasoNumero{"#.###E-0", 0.5, "5E-1"},
        CasoNumero{"#.###E-0", 0, "0E0"},
        CasoNumero{"00.0E+0", 1234.5, "12,3E+2"}));

TEST(FormatFloat, FormatoVazioEscreveComoFloatToStr)
{
    // An empty format gives the general form: no thousands separator and no padding of decimals.
    EXPECT_EQ(FormatFloat("", 1234.5), "1234,5");
}

TEST(FormatFloat, ValoresNaoFinitos)
{
    // Non-finite values bypass the format, so neither digits nor a decimal comma appear; only the
    // sign of infinity is kept.
    EXPECT_EQ(FormatFloat("0.00", std::numeric_limits<double>::quiet_NaN()), "NAN");
    EXPECT_EQ(FormatFloat("0.00", std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(FormatFloat("0.00", -std::numeric_limits<double>::infinity()), "-INF");
}

// The machine's locale (C library and Qt default) never changes the output.
TEST(FormatFloat, IndependeDoLocaleDaMaquina)
{
    const QLocale antes;
    // A null locale name only queries. The result is copied into a std::string because later
    // setlocale calls may overwrite the buffer behind the returned pointer.
    const std::string cAntes = std::setlocale(LC_ALL, nullptr);
    for (const char* nome : {"en_US.UTF-8", "de_DE.UTF-8", "pt_BR.UTF-8", "C"}) {
        // If a locale is not installed, setlocale returns null and changes nothing, so that pass
        // repeats under the locale already in force instead of failing.
        std::setlocale(LC_ALL, nome);
        for (const QLocale& qt : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany),
                                  QLocale(QLocale::Portuguese, QLocale::Brazil)}) {
            QLocale::setDefault(qt);
            EXPECT_EQ(FormatFloat("#,##0.00", 1234.5), "1.234,50") << nome;
            EXPECT_EQ(FloatToStr(1234.5), "1234,5") << nome;
            // Reading is checked too: a parser that followed the C locale would stop at the comma
            // under "C" and return 1234.
            EXPECT_DOUBLE_EQ(StrToFloat("1234,5"), 1234.5) << nome;
        }
    }
    std::setlocale(LC_ALL, cAntes.c_str());
    QLocale::setDefault(antes);
}

// The value is rounded to four decimals before the format is applied. 1.234567 becomes 1.2346, so
// five places show 1,23460; formatting it directly would give 1,23457.
TEST(FormatCurr, TomaOValorEmQuatroCasas)
{
    EXPECT_EQ(FormatCurr("#,##0.00", 1234.5), "1.234,50");
    EXPECT_EQ(FormatCurr("0.00000", 1.234567), "1,23460");
    EXPECT_EQ(CurrToStr(1.234567), "1,2346");

    // Parsing from text keeps the value from ever passing through a double.
    const auto d = [](const char* texto) { return platform::Decimal::Parse(QString::fromLatin1(texto)); };
    EXPECT_EQ(FormatCurr("#,##0.00", d("1234.5")), "1.234,50");
    EXPECT_EQ(FormatCurr("0.00000", d("1.234567")), "1,23460");
    EXPECT_EQ(FormatCurr("", d("1.234567")), "1,2346");
}

TEST(FormatFloat, ValorExatoNaoPerdeDigitos)
{
    const auto d = [](const char* texto) { return platform::Decimal::Parse(QString::fromLatin1(texto)); };
    // Seventeen digits, which a double would cut to fifteen.
    EXPECT_EQ(FormatFloat("#,##0.00", d("12345678901234567.89")), "12.345.678.901.234.567,89");
    EXPECT_EQ(FormatFloat("0.00", d("0.125")), "0,13");
    EXPECT_EQ(FormatFloat("0.00", d("-0.004")), "0,00");
    // The general form drops the trailing zero that the Decimal was parsed with.
    EXPECT_EQ(FormatFloat("", d("1234.50")), "1234,5");
    EXPECT_EQ(FormatFloat("0.000E+00", d("1234")), "1,234E+03");
}

TEST(FloatToStr, EscritaGeralDeQuinzeDigitos)
{
    // The rows sit on both sides of each switch to exponent form: 0.00001 is still written out and
    // 0.000001 is not; fifteen integer digits are written out and 1e15, with sixteen, is not. 0.1
    // + 0.2 is 0.30000000000000004 as a double, and the cut to fifteen digits gives 0,3.
    const std::pair<double, const char*> casos[] = {
        {0, "0"},           {1, "1"},          {-1.5, "-1,5"},        {1234.5, "1234,5"},
        {0.1, "0,1"},       {1.0 / 3, "0,333333333333333"},           {0.00001, "0,00001"},
        {0.000001, "1E-6"}, {1e15, "1E15"},    {123456789012345.0, "123456789012345"},
        {1.5e20, "1,5E20"}, {0.1 + 0.2, "0,3"},
    };
    for (const auto& [valor, esperado] : casos)
        EXPECT_EQ(FloatToStr(valor), QString::fromUtf8(esperado)) << valor;
}

// What FloatToStr writes StrToFloat reads back, to fifteen digits, up to the
// ends of the double's range.
TEST(FloatToStr, StrToFloatLeOQueFoiEscrito)
{
    using limites = std::numeric_limits<double>;
    for (const double valor : {limites::max(), -limites::max(), limites::max() * (1 - 1e-15), limites::min(),
                               limites::denorm_min(), -limites::denorm_min(), 1.7976931348623149e308, 1e308,
                               123456.789, -0.000123})
    {
        const QString texto = FloatToStr(valor);
        double lido = 0;
        // ASSERT rather than EXPECT: without a successful read, the comparison below would say
        // nothing about precision.
        ASSERT_TRUE(TryStrToFloat(texto, lido)) << texto.toStdString();
        // The tolerance is relative to the value. For denorm_min the product underflows to 0, so
        // that value must come back exactly.
        EXPECT_LE(std::fabs(lido - valor), std::fabs(valor) * 1e-14) << texto.toStdString();
    }
    // Fifteen digits round the largest double up to 1.79769313486232E308, beyond the range. The
    // reader must bring it back to the maximum instead of refusing it or returning infinity.
    EXPECT_EQ(StrToFloat(FloatToStr(limites::max())), limites::max());
}

TEST(StrToFloat, LeComVirgulaDecimal)
{
    // Surrounding blanks are ignored, and digits may be missing on one side of the comma, but not
    // on both.
    const std::pair<const char*, double> casos[] = {
        {"0", 0}, {"1234,5", 1234.5}, {"-1,25", -1.25}, {"+3", 3}, {",5", 0.5}, {"5,", 5},
        {"  12,5  ", 12.5}, {"1E3", 1000}, {"1,5e-2", 0.015},
    };
    for (const auto& [texto, esperado] : casos)
        EXPECT_DOUBLE_EQ(StrToFloat(QString::fromUtf8(texto)), esperado) << texto;
}

TEST(StrToFloat, RecusaOQueNaoENumero)
{
    // A dot is refused both as thousands separator and as decimal mark, so text from FormatFloat
    // with thousands cannot be read back by StrToFloat.
    for (const char* texto : {"", " ", "abc", "1.234,5", "1.5", "12a", "1,2,3", ",", "-", "1E", "1E+"}) {
        EXPECT_THROW(StrToFloat(QString::fromUtf8(texto)), EConvertError) << texto;
        // The Def variant turns the same refusals into the caller's default.
        EXPECT_DOUBLE_EQ(StrToFloatDef(QString::fromUtf8(texto), -7), -7) << texto;
    }
}

struct CasoData {
    const char* formato;
    const char* esperado;
};

class FormatDateTimeTabela : public ::testing::TestWithParam<CasoData> {};

// Day, month, minute and second have one digit, so padded and unpadded codes differ; hour 14 tells
// the two clocks apart, and 45 ms tells "z" from "zzz".
TEST_P(FormatDateTimeTabela, EscreveComoAPlataforma)
{
    // A Tuesday afternoon.
    const QDateTime momento(QDate(2024, 3, 5), QTime(14, 7, 9, 45));
    EXPECT_EQ(FormatDateTime(QString::fromUtf8(GetParam().formato), momento), QString::fromUtf8(GetParam().esperado))
        << GetParam().formato;
}

// "mm" depends on its place: after an hour code it means minutes, so "hh:mm" gives 14:07, while in
// "dd/mm/yyyy" it is the month, 03. An am/pm marker later in the format also changes the hour
// before it, so the whole format must be known before "h" is written. The marker keeps the case it
// has in the format.
INSTANTIATE_TEST_SUITE_P(
    Casos, FormatDateTimeTabela,
    ::testing::Values(CasoData{"dd/mm/yyyy", "05/03/2024"},
                      CasoData{"d/m/yy", "5/3/24"},
                      CasoData{"DDMMYYYY", "05032024"},
                      CasoData{"YYYY", "2024"},
                      CasoData{"yyyymmdd", "20240305"},
                      CasoData{"hh:nn:ss", "14:07:09"},
                      CasoData{"hh:mm", "14:07"},
                      CasoData{"h:m:s", "14:7:9"},
                      CasoData{"hh:nn:ss.zzz", "14:07:09.045"},
                      CasoData{"z", "45"},
                      CasoData{"ddd dddd", "ter terça-feira"},
                      CasoData{"mmm mmmm", "mar março"},
                      CasoData{"ddddd", "05/03/2024"},
                      CasoData{"dddddd", "terça-feira, 5 de março de 2024"},
                      CasoData{"c", "05/03/2024 14:07:09"},
                      CasoData{"t tt", "14:07 14:07:09"},
                      CasoData{"h:nn am/pm", "2:07 pm"},
                      CasoData{"hh:nn AM/PM", "02:07 PM"},
                      CasoData{"h a/p", "2 p"},
                      CasoData{"h ampm", "2 PM"},
                      CasoData{"'Dia' dd 'de' mmmm", "Dia 05 de março"},
                      CasoData{"\"hh\" hh", "hh 14"},
                      CasoData{"dd-mm-yyyy", "05-03-2024"}));

TEST(FormatDateTime, MeiaNoiteEMeioDiaNoRelogioDeDozeHoras)
{
    // Hour 0 must not be written as "0 am": both midnight and noon show 12, and only the marker
    // differs.
    EXPECT_EQ(FormatDateTime("h am/pm", QDateTime(QDate(2024, 1, 1), QTime(0, 30))), "12 am");
    EXPECT_EQ(FormatDateTime("h am/pm", QDateTime(QDate(2024, 1, 1), QTime(12, 30))), "12 pm");
}

TEST(FormatDateTime, DataSemHoraEDataInvalida)
{
    // Given a bare date, "c" leaves out the time.
    EXPECT_EQ(FormatDateTime("c", QDate(2024, 12, 31)), "31/12/2024");
    // An invalid QDateTime is written as day zero of this date format, at midnight, and raises
    // nothing.
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", QDateTime()), "30/12/1899 00:00");
}

TEST(DateToStr, DiaMesAno)
{
    EXPECT_EQ(DateToStr(QDate(2024, 2, 29)), "29/02/2024");
    // The year is padded to four digits.
    EXPECT_EQ(DateToStr(QDate(1, 1, 1)), "01/01/0001");
}

TEST(StrToDate, LeDiaMesAno)
{
    // Pinned before any parsing, because a missing year and the century of a two-digit year both
    // come from the current date.
    platform::Clock::Pin(QDateTime(QDate(2025, 6, 10), QTime(9, 0)));
    EXPECT_EQ(StrToDate("29/02/2024"), QDate(2024, 2, 29));
    EXPECT_EQ(StrToDate(" 1/2/2024 "), QDate(2024, 2, 1));
    EXPECT_EQ(StrToDate("01/02"), QDate(2025, 2, 1));
    // Two-digit years: 1975 to 2074 around 2025.
    EXPECT_EQ(StrToDate("01/02/24"), QDate(2024, 2, 1));
    EXPECT_EQ(StrToDate("01/02/74"), QDate(2074, 2, 1));
    EXPECT_EQ(StrToDate("01/02/75"), QDate(1975, 2, 1));
    platform::Clock::Unpin();
}

TEST(StrToDate, RecusaOQueNaoEData)
{
    // The refusals cover days outside the calendar, a month of 13, year-first order, letters, a
    // trailing time and a fourth part.
    for (const char* texto : {"", "31/02/2024", "2024-02-01", "01/13/2024", "aa/bb/cccc", "01/02/2024 10:00", "1/2/3/4"}) {
        EXPECT_THROW(StrToDate(QString::fromUtf8(texto)), EConvertError) << texto;
        EXPECT_EQ(StrToDateDef(QString::fromUtf8(texto), QDate(2000, 1, 1)), QDate(2000, 1, 1)) << texto;
    }
}

}  // namespace
