#pragma once

#include <QString>
#include <QStringView>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace platform {

// How a value loses decimals.
enum class Rounding {
    HalfEven,          // a tie goes to the even neighbour (banker's rounding)
    HalfAwayFromZero,  // a tie goes away from zero (SQL ROUND on numeric, "0.00" masks)
    Truncate,          // toward zero
};

// An exact decimal number: a whole mantissa of up to 38 digits and a decimal
// scale (value = mantissa / 10^scale). Money, quantities and rates are held
// in it so that sums and comparisons are exact (0.1 ten times is 1.0) and an
// amount becomes cents only once. A binary double enters only through
// FromDouble and leaves only through ToDouble.
//
// A result that needs more than 38 digits raises platform::Exception; a text
// that is no number raises EConvertError.
class Decimal {
public:
    constexpr Decimal() = default;
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    constexpr Decimal(T value) : mantissa_(value)
    {
    }
    Decimal(double) = delete;  // FromDouble says where a binary value comes in
    Decimal(float) = delete;

    static constexpr Decimal FromCents(std::int64_t cents) { return Decimal(cents, 2); }
    // Mantissa / 10^scale: FromUnscaled(12345, 3) is 12.345.
    static Decimal FromUnscaled(std::int64_t mantissa, int scale) { return Decimal(mantissa, scale); }
    // Point text: "1234.5", "-0.25", "+7", ".5", "1e-3"; blanks around it are
    // allowed. Raises EConvertError on anything else (an empty text included).
    // A number of more than 38 digits raises EConvertError in both.
    static Decimal Parse(QStringView text);
    static std::optional<Decimal> TryParse(QStringView text);
    // The shortest decimal text that reads back as the same double
    // (FromDouble(0.1) is 0.1); raises EConvertError for NaN and infinities.
    static Decimal FromDouble(double value);

    Decimal operator-() const { return Decimal(-mantissa_, scale_); }
    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const { return *this + -other; }
    Decimal operator*(const Decimal& other) const;
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    // The quotient with `scale` decimals, cut by `mode`; a zero divisor raises
    // EConvertError.
    Decimal Divide(const Decimal& divisor, int scale, Rounding mode) const;
    // The value with at most `places` decimals (a negative count rounds to
    // tens, hundreds...); a value with fewer keeps them.
    Decimal Round(int places, Rounding mode) const;

    // Scale-independent: 10.50 == 10.5.
    bool operator==(const Decimal& other) const { return Compare(other) == 0; }
    std::strong_ordering operator<=>(const Decimal& other) const { return Compare(other) <=> 0; }

    bool IsZero() const { return mantissa_ == 0; }
    bool IsNegative() const { return mantissa_ < 0; }
    int Sign() const { return mantissa_ < 0 ? -1 : (mantissa_ > 0 ? 1 : 0); }
    Decimal Abs() const { return mantissa_ < 0 ? -*this : *this; }
    int Scale() const { return scale_; }
    // The same value without trailing zeros in the decimals (10.50 -> 10.5, 0.00 -> 0).
    Decimal Normalized() const;

    // Whole cents; raises when they do not fit 64 bits.
    std::int64_t ToCents(Rounding mode = Rounding::HalfAwayFromZero) const;
    // Point text with the scale's decimals ("-1234.50", "0.00"); never an
    // exponent, never "-0".
    QString ToString() const;
    // The double nearest the value.
    double ToDouble() const;
    // Digits of the mantissa's magnitude ("12345" for -123.45, "0" for zero).
    std::string MantissaDigits() const;

private:
    constexpr Decimal(__int128 mantissa, int scale) : mantissa_(mantissa), scale_(scale) {}
    int Compare(const Decimal& other) const;

    __int128 mantissa_ = 0;
    int scale_ = 0;
};

// For test failure messages.
void PrintTo(const Decimal& value, std::ostream* out);

}  // namespace platform
