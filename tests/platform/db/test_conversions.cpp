/*
 * Pins down how field values are converted between typed text, their stored form and the text sent
 * to the server. ToStored turns the input into the stored value of a field type or throws
 * EDatabaseError, and the other conversions read a stored value back in the form asked for.
 * Decimal columns are stored as text, so digits that a double can't hold survive reading, writing
 * and comparing. The tests call plain functions, with no database or shared state.
 */
#include "platform/core/Exceptions.h"
#include "platform/db/Conversions.h"

#include <gtest/gtest.h>

#include <limits>
#include <tuple>

using platform::EDatabaseError;
using platform::db::FieldType;
namespace convert = platform::db::convert;

TEST(Conversions, DecimalTextIsKeptExact)
{
    // The text is brought to one form without changing its value: leading zeros, a plus sign and a
    // bare final point go, a missing zero before the point is added, exponents are written out,
    // and a negative zero loses its sign. Trailing decimals are kept, so "4,40" becomes "4.40" and
    // not "4.4".
    const std::pair<const char*, const char*> cases[] = {
        {"4,40", "4.40"}, {"007", "7"}, {"-0.00", "0.00"}, {".5", "0.5"}, {"+12.", "12"},
        {"12345678901234567.89", "12345678901234567.89"}, {"1e3", "1000"},
        // Text already in this form comes back unchanged.
        {"1.50", "1.50"}, {"-12.5", "-12.5"}, {"0", "0"}, {"0.05", "0.05"}, {"-0", "0"}, {"00", "0"},
        {" 3.5 ", "3.5"}, {"-.5", "-0.5"}, {"-0.01", "-0.01"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(convert::ToStored(FieldType::BCD, QString(in)).toString(), out) << in;
    // A double is taken by its short decimal text, not by its full binary expansion, which for 0.1
    // would run to dozens of digits.
    EXPECT_EQ(convert::ToStored(FieldType::BCD, 0.1).toString(), "0.1");
    EXPECT_THROW(convert::ToStored(FieldType::Float, QString("abc")), EDatabaseError);
}

// A typed Brazilian amount: comma for the decimals, points for the thousands.
TEST(Conversions, BrazilianThousandsPointsAreTakenWithTheDecimalComma)
{
    // Points are dropped only when a comma marks the decimals, and only if they split the whole
    // part into groups of three: "1.234,56" becomes 1234.56, while "1.23,5" is refused below.
    const std::pair<const char*, const char*> taken[] = {
        {"1.234,5", "1234.5"}, {"1.234,56", "1234.56"}, {"-12.345.678,90", "-12345678.90"}, {"1234,5", "1234.5"},
        {"50000,00", "50000.00"}, {"1.000", "1.000"},  // no comma: a point is the decimal point of code
    };
    for (const auto& [in, out] : taken)
        EXPECT_EQ(convert::ToStored(FieldType::BCD, QString(in)).toString(), out) << in;
    EXPECT_DOUBLE_EQ(convert::ToStored(FieldType::Float, QString("1.234,5")).toDouble(), 1234.5);
    // 1234.5 and 1234.50 are equal here: Decimal compares by value, not by the number of decimals
    // written.
    EXPECT_EQ(convert::ToDecimal(FieldType::String, QString("1.234,5")), platform::Decimal::Parse(u"1234.50"));

    // Misplaced points or commas are refused, never read as another number.
    for (const char* bad : {"1.23,5", "12.3456,7", ".123,4", "1..234,5", "1,234.5", "1,2,3", "1.234,5.6", "1.234.,5"})
        EXPECT_THROW(convert::ToStored(FieldType::BCD, QString(bad)), EDatabaseError) << bad;
}

// Refused texts are told in Portuguese, naming what was typed.
TEST(Conversions, RefusedTextsHaveAPortugueseMessage)
{
    // Each row holds the field type, the typed text and the full message. The type chooses the
    // wording: Integer speaks of a "número inteiro", BCD and Float just of a "número". 31/02/2026
    // has the right shape but is refused, since February has no such day.
    const std::tuple<FieldType, const char*, const char*> cases[] = {
        {FieldType::BCD, "12a", "'12a' não é um número válido."},
        {FieldType::Float, "abc", "'abc' não é um número válido."},
        {FieldType::Integer, "x1", "'x1' não é um número inteiro válido."},
        {FieldType::Date, "31/02/2026", "'31/02/2026' não é uma data válida."},
        {FieldType::Boolean, "X", "'X' não é um valor lógico válido."},
    };
    for (const auto& c : cases) {
        try {
            convert::ToStored(std::get<0>(c), QString::fromUtf8(std::get<1>(c)));
            ADD_FAILURE() << std::get<1>(c);
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(std::get<2>(c)));
        }
    }
}

TEST(Conversions, WholeNumbersFromText)
{
    // The range reaches down to the smallest qint64, whose absolute value doesn't fit in a qint64,
    // so negating a parsed positive number would overflow on it.
    const std::pair<const char*, qint64> cases[] = {
        {"42", 42}, {"007", 7}, {"-0", 0}, {"-15", -15}, {" 42 ", 42}, {"+5", 5},
        {"123456789012345678", 123456789012345678LL}, {"-9223372036854775808", std::numeric_limits<qint64>::min()},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(convert::ToStored(FieldType::LargeInt, QString(in)).toLongLong(), out) << in;
    // 9223372036854775808 is one above the largest qint64 and is refused instead of wrapping
    // round. "1.5" is refused as text, although a double with a fraction is rounded, as the next
    // test shows.
    for (const char* bad : {"-", "12a", "1.5", "9223372036854775808", "--1"})
        EXPECT_THROW(convert::ToStored(FieldType::LargeInt, QString(bad)), EDatabaseError) << bad;
}

TEST(Conversions, WholeNumbersRoundHalfToEven)
{
    // A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where rounding halves up
    // would give 3 and 4. These values are exact in binary, so they are true ties.
    EXPECT_EQ(convert::ToInteger(FieldType::Float, 2.5), 2);
    EXPECT_EQ(convert::ToInteger(FieldType::Float, 3.5), 4);
    EXPECT_EQ(convert::ToInteger(FieldType::BCD, QString("-2.5")), -2);
    EXPECT_EQ(convert::ToStored(FieldType::Integer, 2.5).toLongLong(), 2);
}

TEST(Conversions, MomentsReadAndWriteInTheOriginalsFormats)
{
    // The 7 milliseconds tell the two text forms apart: the text for display drops them, while the
    // text for the server keeps them as .007.
    const QDateTime noon(QDate(2026, 1, 31), QTime(12, 5, 9, 7));
    const QVariant stored = convert::ToStored(FieldType::DateTime, noon);
    EXPECT_EQ(convert::ToString(FieldType::DateTime, stored), "31/01/2026 12:05:09");
    EXPECT_EQ(convert::ToServerText(FieldType::DateTime, stored), "2026-01-31 12:05:09.007");
    EXPECT_EQ(convert::ToDateTime(FieldType::DateTime, stored), noon);
    EXPECT_EQ(convert::ToString(FieldType::Date, convert::ToStored(FieldType::Date, noon)), "31/01/2026");
    // The day comes first, so this is 5 March. A moment at midnight is shown as the date alone.
    EXPECT_EQ(convert::ToString(FieldType::DateTime, convert::ToStored(FieldType::DateTime, QString("05/03/2026"))),
              "05/03/2026");
    EXPECT_EQ(convert::ToDateTime(FieldType::DateTime, convert::ToStored(FieldType::DateTime, QString("2026-03-05 08:00:00"))),
              QDateTime(QDate(2026, 3, 5), QTime(8, 0)));
    // The number counts days from 30/12/1899: the 31st is day 1, and 18:00 is three quarters of a
    // day, giving 1.75.
    EXPECT_DOUBLE_EQ(convert::ToFloat(FieldType::DateTime, convert::ToStored(FieldType::DateTime, QString("31/12/1899 18:00:00"))), 1.75);
    EXPECT_THROW(convert::ToStored(FieldType::DateTime, QString("31/02/2026")), EDatabaseError);
}

TEST(Conversions, EmptyTextIsNull)
{
    // Empty or blank text is stored as an invalid QVariant, which stands for NULL. Reading that
    // back gives "" or 0.0, so these results alone don't tell NULL from an empty or zero value.
    EXPECT_FALSE(convert::ToStored(FieldType::String, QString("")).isValid());
    EXPECT_FALSE(convert::ToStored(FieldType::Integer, QString(" ")).isValid());
    EXPECT_EQ(convert::ToString(FieldType::String, QVariant()), "");
    EXPECT_EQ(convert::ToFloat(FieldType::Float, QVariant()), 0.0);
}

TEST(Conversions, FloatsReadAsPlainDecimals)
{
    // Values are written out in full, without an exponent, as far as 1e15 and down to 0.000001 in
    // this table; 1e20 is already past the point where the exponent form takes over.
    const struct {
        double value;
        const char* text;
    } cases[] = {{100000, "100000"}, {1234.5, "1234.5"}, {0.1, "0.1"},           {-2.75, "-2.75"},
                 {0, "0"},           {1e15, "1000000000000000"}, {0.000001, "0.000001"}, {1e20, "1e+20"}};
    for (const auto& c : cases)
        EXPECT_EQ(platform::db::convert::FormatFloat(c.value), QString::fromLatin1(c.text)) << c.text;
}

TEST(Conversions, ExactValuesOfEveryNumberType)
{
    using platform::Decimal;
    // Nineteen digits, more than a double can carry: passing through one at some step would change
    // the last ones.
    const auto bcd = convert::ToStored(FieldType::BCD, QString("12345678901234567.89"));
    EXPECT_EQ(convert::ToDecimal(FieldType::BCD, bcd).ToString(), "12345678901234567.89");
    EXPECT_EQ(convert::ToDecimal(FieldType::Float, 0.1).ToString(), "0.1");
    EXPECT_EQ(convert::ToDecimal(FieldType::LargeInt, qlonglong(-42)), Decimal(-42));
    EXPECT_EQ(convert::ToDecimal(FieldType::String, QString("4,40")).ToString(), "4.40");
    // NULL reads as zero, in contrast to text that isn't a number, which throws.
    EXPECT_TRUE(convert::ToDecimal(FieldType::BCD, QVariant()).IsZero());
    EXPECT_THROW(convert::ToDecimal(FieldType::String, QString("abc")), EDatabaseError);

    // Written back: whole numbers rounded half to even, floats as the nearest double.
    EXPECT_EQ(convert::ToStored(FieldType::Integer, convert::FromDecimal(FieldType::Integer, Decimal::Parse(u"2.5"))),
              QVariant(qlonglong(2)));
    EXPECT_EQ(convert::ToStored(FieldType::Float, convert::FromDecimal(FieldType::Float, Decimal::Parse(u"0.1"))),
              QVariant(0.1));
    // The trailing zero survives the round trip, because a BCD value is stored as text with its
    // decimals as given.
    EXPECT_EQ(convert::ToStored(FieldType::BCD, convert::FromDecimal(FieldType::BCD, Decimal::Parse(u"-0.50"))),
              QVariant(QString("-0.50")));
}

TEST(Conversions, DecimalColumnsCompareExactly)
{
    // Seventeen digits: the nearest doubles of these two are the same.
    const QVariant a = QString("9999999999999999.98"), b = QString("9999999999999999.99");
    // Only the sign of the result counts: negative when the first value is the smaller one.
    EXPECT_LT(convert::Compare(FieldType::BCD, a, b, false), 0);
    EXPECT_GT(convert::Compare(FieldType::BCD, b, a, false), 0);
    // Compared as numbers: as plain text, "10.50" and "10.5" would differ.
    EXPECT_EQ(convert::Compare(FieldType::BCD, QString("10.50"), QString("10.5"), false), 0);
    // NULL sorts before a value.
    EXPECT_LT(convert::Compare(FieldType::BCD, QVariant(), a, false), 0);
}
