#include "platform/core/Decimal.h"

#include "platform/core/Exceptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ostream>

namespace platform {

namespace {

using Int = __int128;
using UInt = unsigned __int128;

constexpr int kMaxDigits = 38;
// An exponent beyond this is no number anyone writes (doubles end near 10^±340).
constexpr int kMaxExponent = 100000;

constexpr UInt Power10(int exponent)
{
    UInt result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

constexpr UInt kLimit = Power10(kMaxDigits);  // mantissas stay below it

[[noreturn]] void Overflow()
{
    throw Exception(QStringLiteral("Valor numérico fora da capacidade do tipo decimal"));
}

UInt Magnitude(Int value) { return value < 0 ? UInt(0) - UInt(value) : UInt(value); }

Int Checked(Int value)
{
    if (Magnitude(value) >= kLimit)
        Overflow();
    return value;
}

// value x 10^exponent, or none when it reaches 38 digits.
std::optional<Int> TryScaleUp(Int value, int exponent)
{
    if (value == 0 || exponent == 0)
        return value;
    if (exponent >= kMaxDigits)
        return std::nullopt;
    const UInt magnitude = Magnitude(value);
    const UInt factor = Power10(exponent);
    if (magnitude >= kLimit / factor)
        return std::nullopt;
    const Int scaled = Int(magnitude * factor);
    return value < 0 ? -scaled : scaled;
}

Int ScaleUp(Int value, int exponent)
{
    const auto scaled = TryScaleUp(value, exponent);
    if (!scaled)
        Overflow();
    return *scaled;
}

// numerator / denominator (both magnitudes, denominator > 0) cut by `mode`.
UInt DivideMagnitudes(UInt numerator, UInt denominator, Rounding mode)
{
    UInt quotient = numerator / denominator;
    const UInt remainder = numerator % denominator;
    if (remainder == 0 || mode == Rounding::Truncate)
        return quotient;
    const UInt rest = denominator - remainder;  // compared with the remainder: no doubling to wrap
    if (remainder > rest || (remainder == rest && (mode == Rounding::HalfAwayFromZero || quotient % 2 == 1)))
        ++quotient;
    return quotient;
}

Int Divide(Int numerator, UInt denominator, Rounding mode)
{
    const Int quotient = Int(DivideMagnitudes(Magnitude(numerator), denominator, mode));
    return numerator < 0 ? -quotient : quotient;
}

std::string DigitsOf(UInt value)
{
    char buffer[48];
    char* p = buffer + sizeof buffer;
    do {
        *--p = char('0' + int(value % 10));
        value /= 10;
    } while (value != 0);
    return std::string(p, buffer + sizeof buffer);
}

[[noreturn]] void NotANumber(QStringView text)
{
    throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(text));
}

// Outside text (an invoice's amount, a bar code) that is a number too long
// for the type: refused, naming the text (cut short when it is long).
[[noreturn]] void TooManyDigits(QStringView text)
{
    const QStringView t = text.trimmed();
    const QString shown = t.size() > 60 ? t.left(60).toString() + QStringLiteral("…") : t.toString();
    throw EConvertError(
        QStringLiteral("'%1' não cabe em um valor numérico: são aceitos no máximo 38 dígitos").arg(shown));
}

}  // namespace

std::optional<Decimal> Decimal::TryParse(QStringView text)
{
    const QStringView t = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    bool negative = false;
    if (i < n && (t[i] == u'-' || t[i] == u'+'))
        negative = t[i++] == u'-';
    Int mantissa = 0;
    int scale = 0;
    int digits = 0;
    bool point = false;
    for (; i < n; ++i) {
        const char16_t c = t[i].unicode();
        if (c >= u'0' && c <= u'9') {
            ++digits;
            if (mantissa == 0 && c == u'0') {
                // Leading zeros take no room in the mantissa.
            } else {
                // Checked before the multiply: a 39th digit would wrap the 128 bits.
                if (Magnitude(mantissa) >= kLimit / 10)
                    TooManyDigits(text);
                mantissa = mantissa * 10 + (c - u'0');
            }
            if (point)
                ++scale;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (t[i] == u'-' || t[i] == u'+'))
            negativeExponent = t[i++] == u'-';
        const qsizetype start = i;
        int exponent = 0;
        for (; i < n && t[i] >= u'0' && t[i] <= u'9'; ++i) {
            exponent = exponent * 10 + (t[i].unicode() - u'0');
            if (exponent > kMaxExponent)
                TooManyDigits(text);
        }
        if (i == start)
            return std::nullopt;
        scale += negativeExponent ? exponent : -exponent;
    }
    if (i != n)
        return std::nullopt;
    return Decimal(negative ? -mantissa : mantissa, scale);
}

Decimal Decimal::Parse(QStringView text)
{
    const auto value = TryParse(text);
    if (!value)
        NotANumber(text);
    return *value;
}

Decimal Decimal::FromDouble(double value)
{
    if (!std::isfinite(value))
        throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(value));
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return Parse(QString::fromLatin1(buffer, int(result.ptr - buffer)));
}

Decimal Decimal::operator+(const Decimal& other) const
{
    if (scale_ == other.scale_)
        return Decimal(Checked(mantissa_ + other.mantissa_), scale_);
    const int scale = std::max(scale_, other.scale_);
    return Decimal(Checked(ScaleUp(mantissa_, scale - scale_) + ScaleUp(other.mantissa_, scale - other.scale_)),
                   scale);
}

Decimal Decimal::operator*(const Decimal& other) const
{
    Int product = 0;
    if (__builtin_mul_overflow(mantissa_, other.mantissa_, &product))
        Overflow();
    return Decimal(Checked(product), scale_ + other.scale_);
}

Decimal Decimal::Divide(const Decimal& divisor, int scale, Rounding mode) const
{
    if (divisor.IsZero())
        throw EConvertError(QStringLiteral("Divisão por zero"));
    // (a / 10^sa) / (b / 10^sb) = a x 10^(sb - sa) / b, taken with `scale` decimals.
    const int shift = scale + divisor.scale_ - scale_;
    Int numerator = mantissa_;
    UInt denominator = Magnitude(divisor.mantissa_);
    if (shift >= 0) {
        numerator = ScaleUp(numerator, shift);
    } else {
        for (int i = shift; i < 0; ++i) {
            // Past this the denominator exceeds twice any mantissa: the quotient rounds to nothing.
            if (denominator > ~UInt(0) / 10)
                return Decimal(Int(0), scale);
            denominator *= 10;
        }
    }
    const Int quotient = platform::Divide(numerator, denominator, mode);
    return Decimal(divisor.mantissa_ < 0 ? -quotient : quotient, scale);
}

Decimal Decimal::Round(int places, Rounding mode) const
{
    if (places >= scale_)
        return *this;
    const int dropped = scale_ - places;
    // A mantissa has fewer than 38 digits, far less than half of 10^39.
    if (dropped > kMaxDigits)
        return Decimal(Int(0), places);
    return Decimal(platform::Divide(mantissa_, Power10(dropped), mode), places);
}

Decimal Decimal::Normalized() const
{
    if (mantissa_ == 0)
        return Decimal();
    Decimal result = *this;
    while (result.scale_ > 0 && result.mantissa_ % 10 == 0) {
        result.mantissa_ /= 10;
        --result.scale_;
    }
    return result;
}

int Decimal::Compare(const Decimal& other) const
{
    if (Sign() != other.Sign())
        return Sign() < other.Sign() ? -1 : 1;
    Int a = mantissa_;
    Int b = other.mantissa_;
    if (scale_ != other.scale_) {
        // Brought to the larger scale; a value that cannot be is the larger in magnitude.
        const bool scaleThis = scale_ < other.scale_;
        const auto aligned = TryScaleUp(scaleThis ? a : b, std::abs(scale_ - other.scale_));
        if (!aligned) {
            const int largerMagnitude = scaleThis ? 1 : -1;
            return Sign() < 0 ? -largerMagnitude : largerMagnitude;
        }
        (scaleThis ? a : b) = *aligned;
    }
    return a < b ? -1 : (a > b ? 1 : 0);
}

std::int64_t Decimal::ToCents(Rounding mode) const
{
    const Decimal rounded = Round(2, mode);
    const Int cents = ScaleUp(rounded.mantissa_, 2 - rounded.scale_);
    if (cents > INT64_MAX || cents < INT64_MIN)
        Overflow();
    return std::int64_t(cents);
}

std::string Decimal::MantissaDigits() const { return DigitsOf(Magnitude(mantissa_)); }

QString Decimal::ToString() const
{
    if (scale_ >= 0 && scale_ <= kMaxDigits) {
        // The common case, written right to left without allocating: return
        // files turn thousands of amounts into text.
        char buffer[kMaxDigits + 4];
        char* p = buffer + sizeof buffer;
        UInt rest = Magnitude(mantissa_);
        for (int i = 0; i < scale_; ++i, rest /= 10)
            *--p = char('0' + int(rest % 10));
        if (scale_ > 0)
            *--p = '.';
        do {
            *--p = char('0' + int(rest % 10));
            rest /= 10;
        } while (rest != 0);
        if (mantissa_ < 0)
            *--p = '-';
        return QString::fromLatin1(p, buffer + sizeof buffer - p);
    }
    std::string digits = MantissaDigits();
    if (scale_ < 0) {
        if (mantissa_ != 0)
            digits.append(size_t(-scale_), '0');
    } else {
        digits.insert(0, size_t(scale_) + 1 - digits.size(), '0');
        digits.insert(digits.size() - size_t(scale_), 1, '.');
    }
    if (mantissa_ < 0)
        digits.insert(0, 1, '-');
    return QString::fromLatin1(digits.data(), qsizetype(digits.size()));
}

double Decimal::ToDouble() const
{
    // Through text, so that the double is the one nearest the exact value (no
    // decimal point in it, so the locale plays no part).
    const std::string text = (mantissa_ < 0 ? "-" : "") + MantissaDigits() + 'e' + std::to_string(-scale_);
    return std::strtod(text.c_str(), nullptr);
}

void PrintTo(const Decimal& value, std::ostream* out) { *out << value.ToString().toStdString(); }

}  // namespace platform
