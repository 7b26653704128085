/*
 * Pins down the exact decimal arithmetic that money relies on: reading and writing text,
 * comparing, calculating, rounding, and converting to cents and doubles. Most checks compare
 * ToString() with a literal, because equality ignores the scale and would not notice lost or added
 * zeros. Values whose significant digits do not fit in 38 must throw and never come back altered.
 * Two parameterised suites cover text forms and rounding modes; the remaining tests stand alone.
 */
#include "platform/core/Decimal.h"

#include "platform/core/Exceptions.h"
#include "tests/foundation/ImprimeQString.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using platform::Decimal;
using platform::Rounding;

namespace {

Decimal D(const char* text) { return Decimal::Parse(QString::fromLatin1(text)); }

TEST(Decimal, TenTimesOneTenthIsExactlyOne)
{
    // A default-constructed Decimal is zero, so it can start a sum.
    Decimal soma;
    double somaBinaria = 0;
    for (int i = 0; i < 10; ++i) {
        soma += D("0.1");
        somaBinaria += 0.1;
    }
    EXPECT_EQ(soma, Decimal(1));
    // Round only removes decimals and never pads: the sum has one decimal, so asking for two still
    // gives "1.0".
    EXPECT_EQ(soma.Round(2, Rounding::HalfEven).ToString(), QStringLiteral("1.0"));
    EXPECT_EQ(soma.ToCents(), 100);
    // What a double gives instead, and why it may not carry money.
    EXPECT_NE(somaBinaria, 1.0);
}

struct CasoTexto {
    const char* texto;
    const char* canonico;
};

class LeituraDeTexto : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(LeituraDeTexto, ReadsPointTextExactly)
{
    EXPECT_EQ(D(GetParam().texto).ToString(), QString::fromLatin1(GetParam().canonico)) << GetParam().texto;
}

// The canonical text keeps trailing zeros, since they carry the scale, but drops leading zeros, a
// plus sign and the sign of a zero. Exponents are written out. The value -1.5e-40 has 41 decimals
// yet only two significant digits, so it fits.
INSTANTIATE_TEST_SUITE_P(
    Formas, LeituraDeTexto,
    ::testing::Values(CasoTexto{"0", "0"}, CasoTexto{"7", "7"}, CasoTexto{"+7", "7"}, CasoTexto{"-0.25", "-0.25"},
                      CasoTexto{"1234.50", "1234.50"}, CasoTexto{".5", "0.5"}, CasoTexto{"5.", "5"},
                      CasoTexto{"-0.00", "0.00"}, CasoTexto{"  12.3 ", "12.3"}, CasoTexto{"007.10", "7.10"},
                      CasoTexto{"0.00825", "0.00825"}, CasoTexto{"1e-3", "0.001"}, CasoTexto{"1.5E+3", "1500"},
                      CasoTexto{"999999999999999.99", "999999999999999.99"},
                      CasoTexto{"-1.5e-40", "-0.00000000000000000000000000000000000000015"},
                      CasoTexto{"12345678901234567890.123456", "12345678901234567890.123456"}));

TEST(Decimal, RefusesTextThatIsNoNumber)
{
    for (const char* texto : {"", " ", "-", ".", "1,5", "1.2.3", "12a", "e5", "1e", "R$ 1", "1 000"})
        EXPECT_THROW(D(texto), platform::EConvertError) << texto;
    // For text that is no number TryParse returns an empty optional where Parse throws. Too many
    // digits is a different case, and there TryParse throws as well.
    EXPECT_FALSE(Decimal::TryParse(u"abc").has_value());
    // Beyond 38 digits nothing is exact any more.
    EXPECT_THROW(D("123456789012345678901234567890123456789"), platform::Exception);
}

// Outside text (an invoice's vNF, a bar-code field) may carry any number of
// digits: what does not fit is refused with a message naming it, never read
// as another number. 3 x 10^38 used to wrap the 128 bits into a negative.
TEST(Decimal, RefusesNumbersOfMoreThan38DigitsNamingThem)
{
    const std::string noveTrintaEOito(38, '9');
    const std::string uns(200, '1');
    // The list includes 2^128, which would wrap to 0 in 128 bits, and 10^38, the first integer
    // with 39 digits. The 38 nines followed by ".5" show that digits on both sides of the point
    // count together.
    for (const std::string& texto :
         {std::string("300000000000000000000000000000000000000"), std::string("-300000000000000000000000000000000000000"),
          std::string("340282366920938463463374607431768211456"), noveTrintaEOito + "9", "1" + std::string(38, '0'),
          noveTrintaEOito + ".5", std::string("1e100001"), uns}) {
        const QString q = QString::fromStdString(texto);
        // The first pass goes through Parse and the second through TryParse; both must throw the
        // same kind of error.
        for (int tentativa = 0; tentativa < 2; ++tentativa) {
            try {
                tentativa == 0 ? (void)Decimal::Parse(q) : (void)Decimal::TryParse(q);
                ADD_FAILURE() << "accepted " << texto;
            } catch (const platform::EConvertError& erro) {
                const QString mensagem = erro.Message();
                EXPECT_TRUE(mensagem.contains(QStringLiteral("38 dígitos"))) << mensagem.toStdString();
                // The message has to quote at least the first 30 characters of the text, so the
                // 200-digit case may be shortened.
                EXPECT_TRUE(mensagem.contains(q.left(30))) << mensagem.toStdString();
            }
        }
    }
    // The largest that fits, and leading zeros that take no room.
    EXPECT_EQ(D(noveTrintaEOito.c_str()).ToString(), QString::fromStdString(noveTrintaEOito));
    // The zero before the point takes up none of the 38 digits.
    EXPECT_EQ(D(("-0." + noveTrintaEOito).c_str()).ToString(), QString::fromStdString("-0." + noveTrintaEOito));
    EXPECT_EQ(D((std::string(60, '0') + "12.5").c_str()).ToString(), QStringLiteral("12.5"));
}

TEST(Decimal, ComparesIndependentlyOfScale)
{
    EXPECT_EQ(D("10.50"), D("10.5"));
    EXPECT_EQ(D("0.000"), Decimal());
    EXPECT_LT(D("10.49"), D("10.5"));
    EXPECT_GT(D("-1"), D("-1.01"));
    EXPECT_LT(D("-100"), D("0.01"));
    // Bringing these two to a common scale would take 10^58, far beyond 128 bits, so the
    // comparison must get its answer without overflowing.
    EXPECT_GT(D("1e30"), D("0.0000000000000000000000000001"));
    EXPECT_LT(D("-1e30"), D("-0.0000000000000000000000000001"));
    // Amounts a double cannot tell apart.
    EXPECT_LT(D("9999999999999999.98"), D("9999999999999999.99"));
    // As doubles, these two literals are the same number.
    EXPECT_NE(D("0.30000000000000001"), D("0.3"));
}

TEST(Decimal, AddsSubtractsAndMultipliesExactly)
{
    // A sum takes the larger scale of its operands: two and three decimals give three.
    EXPECT_EQ((D("1234.56") + D("0.004")).ToString(), QStringLiteral("1234.564"));
    EXPECT_EQ((D("10") - D("10.01")).ToString(), QStringLiteral("-0.01"));
    // A product adds the scales, 1 + 5 = 6 decimals, and is not rounded.
    EXPECT_EQ((D("2.5") * D("0.00825")).ToString(), QStringLiteral("0.020625"));
    EXPECT_EQ((D("1.234567") * D("1000")).ToString(), QStringLiteral("1234.567000"));
    EXPECT_EQ((-D("3.10")).ToString(), QStringLiteral("-3.10"));
    EXPECT_EQ(D("1000000000000000") * D("1000000000000000"), D("1e30"));
    // The result is 41 digits long when written out but has a single significant one, so it is
    // kept. The product below needs 41 significant digits and throws.
    EXPECT_EQ((D("1e20") * D("1e20")).ToString(), QStringLiteral("1") + QString(40, u'0'));
    EXPECT_THROW(D("12345678901234567890.5") * D("12345678901234567890.5"), platform::Exception);
    // 1e37 takes 38 digits before the point, and the added tenth would need a 39th.
    EXPECT_THROW(D("1e37") + D("0.1"), platform::Exception);
}

// One rounding case: the value, the decimals to keep, the mode and the exact text expected.
struct CasoArredondamento {
    const char* valor;
    int casas;
    Rounding modo;
    const char* esperado;
};

class Arredondamento : public ::testing::TestWithParam<CasoArredondamento> {};

TEST_P(Arredondamento, CutsTheDecimalsAsAsked)
{
    const auto& c = GetParam();
    EXPECT_EQ(D(c.valor).Round(c.casas, c.modo).ToString(), QString::fromLatin1(c.esperado))
        << c.valor << " a " << c.casas << " casas";
}

constexpr auto Par = Rounding::HalfEven;
constexpr auto LongeDoZero = Rounding::HalfAwayFromZero;
constexpr auto Corta = Rounding::Truncate;

// Only an exact tie depends on the mode: 0.125 goes to 0.12 under half to even, while 0.1251 lies
// past the tie and gives 0.13. With -2 places 1250 is 12.5 hundreds, a tie that goes to the even
// 12, hence 1200. A negative value that rounds to zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Modos, Arredondamento,
    ::testing::Values(
        // Half to even: the tie goes to the even neighbour.
        CasoArredondamento{"2.675", 2, Par, "2.68"}, CasoArredondamento{"2.665", 2, Par, "2.66"},
        CasoArredondamento{"0.125", 2, Par, "0.12"}, CasoArredondamento{"0.1251", 2, Par, "0.13"},
        CasoArredondamento{"-0.125", 2, Par, "-0.12"}, CasoArredondamento{"-0.135", 2, Par, "-0.14"},
        CasoArredondamento{"2.5", 0, Par, "2"}, CasoArredondamento{"3.5", 0, Par, "4"},
        // Half away from zero: SQL ROUND on numeric and "0.00" masks.
        CasoArredondamento{"2.665", 2, LongeDoZero, "2.67"}, CasoArredondamento{"0.125", 2, LongeDoZero, "0.13"},
        CasoArredondamento{"-0.125", 2, LongeDoZero, "-0.13"}, CasoArredondamento{"0.1249", 2, LongeDoZero, "0.12"},
        CasoArredondamento{"9.995", 2, LongeDoZero, "10.00"}, CasoArredondamento{"-0.004", 2, LongeDoZero, "0.00"},
        // Truncation toward zero.
        CasoArredondamento{"2.679", 2, Corta, "2.67"}, CasoArredondamento{"-2.679", 2, Corta, "-2.67"},
        // Fewer decimals than asked for stay as they are; negative places round to tens.
        CasoArredondamento{"1.5", 4, Par, "1.5"}, CasoArredondamento{"1250", -2, Par, "1200"},
        CasoArredondamento{"1350", -2, LongeDoZero, "1400"},
        CasoArredondamento{"0.00000000000000000000000000000000000000001", 2, LongeDoZero, "0.00"}));

TEST(Decimal, DividesToAScaleWithTheGivenRounding)
{
    EXPECT_EQ(D("10").Divide(D("3"), 2, Par).ToString(), QStringLiteral("3.33"));
    EXPECT_EQ(D("-20").Divide(D("3"), 2, LongeDoZero).ToString(), QStringLiteral("-6.67"));
    EXPECT_EQ(D("20").Divide(D("-3"), 2, Corta).ToString(), QStringLiteral("-6.66"));
    EXPECT_EQ(D("0.125").Divide(D("1"), 2, Par).ToString(), QStringLiteral("0.12"));
    // 35 / 10 is 3.5 and goes to the even 4, while 25 / 10 is 2.5 and goes to the even 2.
    EXPECT_EQ(D("35").Divide(D("10"), 0, Par).ToString(), QStringLiteral("4"));
    EXPECT_EQ(D("-35").Divide(D("10"), 0, Par).ToString(), QStringLiteral("-4"));
    EXPECT_EQ(D("25").Divide(D("10"), 0, Par).ToString(), QStringLiteral("2"));
    // Unlike Round, Divide pads to the scale asked for: 2500 / 100 comes back with all six
    // decimals.
    EXPECT_EQ((D("1000.00") * D("2.5")).Divide(100, 6, LongeDoZero).ToString(), QStringLiteral("25.000000"));
    EXPECT_EQ(D("0.125").Divide(D("1"), 2, LongeDoZero).ToString(), QStringLiteral("0.13"));
    EXPECT_EQ(D("1").Divide(D("0.00825"), 4, Par).ToString(), QStringLiteral("121.2121"));
    // A quotient too small for the scale becomes zero, still with two decimals, and is not an
    // error.
    EXPECT_EQ(D("5").Divide(D("1e40"), 2, LongeDoZero).ToString(), QStringLiteral("0.00"));
    // Dividing by zero throws EConvertError, the same type that unreadable text raises.
    EXPECT_THROW(D("1").Divide(Decimal(), 2, Par), platform::EConvertError);
}

TEST(Decimal, GivesWholeCentsOnce)
{
    const struct {
        const char* texto;
        std::int64_t centavos;
    } casos[] = {
        {"1250.75", 125075}, {"0.1", 10},      {"7", 700},   {"2.675", 268},           {"-2.675", -268},
        {"0.005", 1},        {"0.0049", 0},    {"1.015", 102}, {" 3.50 ", 350},
        {"99999999999.99", 9999999999999},     {"0.333", 33},
    };
    // Without a mode ToCents rounds half away from zero, so 1.015, which is 101.5 cents, gives 102
    // and -2.675 gives -268.
    for (const auto& caso : casos)
        EXPECT_EQ(D(caso.texto).ToCents(), caso.centavos) << caso.texto;
    // Rounding once at the end matters: 0.333 x 3 = 0.999 gives 100 cents, while rounding each
    // part first would give 3 x 33 = 99.
    EXPECT_EQ((D("0.333") * 3).ToCents(), 100);
    EXPECT_EQ(D("1234.5").ToCents(), 123450);
    EXPECT_EQ(D("0.125").ToCents(), 13);
    EXPECT_EQ(D("0.125").ToCents(Rounding::HalfEven), 12);
    EXPECT_EQ(D("-0.125").ToCents(), -13);
    EXPECT_EQ(Decimal(7).ToCents(), 700);
    EXPECT_EQ(Decimal::FromCents(-5).ToString(), QStringLiteral("-0.05"));
    // The second argument is the number of decimals: 12345 with 3 of them is 12.345.
    EXPECT_EQ(Decimal::FromUnscaled(12345, 3).ToString(), QStringLiteral("12.345"));
    // The value itself fits a Decimal, but 10^32 cents does not fit in 64 bits.
    EXPECT_THROW(D("1e30").ToCents(), platform::Exception);
}

TEST(Decimal, TakesDoublesOnlyThroughTheirShortestText)
{
    EXPECT_EQ(Decimal::FromDouble(0.1).ToString(), QStringLiteral("0.1"));
    EXPECT_EQ(Decimal::FromDouble(2.675).ToString(), QStringLiteral("2.675"));
    EXPECT_EQ(Decimal::FromDouble(-1234.5).ToString(), QStringLiteral("-1234.5"));
    EXPECT_EQ(Decimal::FromDouble(1e20).ToString(), QStringLiteral("100000000000000000000"));
    // The binary sum is a different double from 0.3, and its shortest text that reads back the
    // same shows the error. FromDouble keeps it instead of tidying it away.
    EXPECT_EQ(Decimal::FromDouble(0.1 + 0.2).ToString(), QStringLiteral("0.30000000000000004"));
    // NaN and infinity have no decimal form, so they throw instead of becoming zero.
    EXPECT_THROW(Decimal::FromDouble(std::nan("")), platform::EConvertError);
    EXPECT_THROW(Decimal::FromDouble(std::numeric_limits<double>::infinity()), platform::EConvertError);
}

TEST(Decimal, GivesTheNearestDouble)
{
    EXPECT_EQ(D("0.1").ToDouble(), 0.1);
    EXPECT_EQ(D("-1234.56").ToDouble(), -1234.56);
    EXPECT_EQ(D("0.00825").ToDouble(), 0.00825);
    // A scale of 300 is no obstacle here, as the number has just one significant digit.
    EXPECT_EQ(D("1e-300").ToDouble(), 1e-300);
    EXPECT_EQ(Decimal().ToDouble(), 0.0);
}

TEST(Decimal, NormalizesAndReportsItsSign)
{
    EXPECT_EQ(D("10.500").Normalized().ToString(), QStringLiteral("10.5"));
    EXPECT_EQ(D("0.000").Normalized().ToString(), QStringLiteral("0"));
    // Normalizing drops the trailing zero, 12.30 to 12.3, and the mantissa digits come without
    // sign or point.
    EXPECT_EQ(D("-12.30").Normalized().MantissaDigits(), "123");
    EXPECT_EQ(D("-12.30").Sign(), -1);
    EXPECT_TRUE(D("0.00").IsZero());
    EXPECT_EQ(D("-3.5").Abs(), D("3.5"));
}

}  // namespace
