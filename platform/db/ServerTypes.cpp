/*
 * Converts the server's text results to the client's field types. FieldTypeOf chooses a column's
 * type from its oid and modifier; with that type, FromText parses a cell into its stored value,
 * and AsText makes display text straight from the server's bytes where the two forms agree. AsText
 * returns no value when it has no direct form, leaving the conversion to the caller, and a null
 * QString for a null or an empty text.
 */
#include "platform/db/ServerTypes.h"

#include "platform/db/Conversions.h"
#include "platform/db/TextBlocks.h"

#include <charconv>
#include <cstdint>
#include <cstring>

namespace platform::db::server {

namespace {

// Type oids of the built-in types (pg_type.dat).
enum : Oid {
    kBool = 16, kBytea = 17, kChar = 18, kName = 19, kInt8 = 20, kInt2 = 21, kInt4 = 23,
    kText = 25, kOid = 26, kJson = 114, kXml = 142, kFloat4 = 700, kFloat8 = 701, kUnknown = 705,
    kBpchar = 1042, kVarchar = 1043, kDate = 1082, kTime = 1083, kTimestamp = 1114,
    kTimestamptz = 1184, kNumeric = 1700, kJsonb = 3802,
};

// Reads at most count digits and leaves p on the first character not taken; with no digit it gives
// 0 and p does not move.
int Digits(const char*& p, const char* end, int count)
{
    int value = 0;
    for (int i = 0; i < count && p < end && *p >= '0' && *p <= '9'; ++i, ++p)
        value = value * 10 + (*p - '0');
    return value;
}

// "HH:MM:SS[.ffffff]"
QTime ParseTime(const char*& p, const char* end)
{
    const int h = Digits(p, end, 2);
    if (p < end && *p == ':') ++p;
    const int m = Digits(p, end, 2);
    if (p < end && *p == ':') ++p;
    const int s = Digits(p, end, 2);
    int ms = 0;
    if (p < end && *p == '.') {
        ++p;
        // Digits weigh 100, 10 and 1 milliseconds, then the scale reaches 0: ".25" gives 250 and
        // ".123456" gives 123, cut and not rounded.
        int scale = 100;
        while (p < end && *p >= '0' && *p <= '9') {
            ms += (*p - '0') * scale;
            scale /= 10;
            ++p;
        }
    }
    return QTime(h, m, s, ms);
}

// "YYYY-MM-DD"
QDate ParseDate(const char*& p, const char* end)
{
    const char* start = p;
    // The year takes as many digits as there are, since PostgreSQL dates can go past 9999.
    while (p < end && *p >= '0' && *p <= '9')
        ++p;
    int year = 0;
    std::from_chars(start, p, year);
    if (p < end && *p == '-') ++p;
    const int month = Digits(p, end, 2);
    if (p < end && *p == '-') ++p;
    const int day = Digits(p, end, 2);
    return QDate(year, month, day);
}

QVariant ParseMoment(FieldType type, const char* text, int length)
{
    const char* p = text;
    const char* end = text + length;
    // Wall-clock values with the UTC spec: the stored form of Conversions.h.
    if (type == FieldType::Time)
        return QDateTime(QDate(1899, 12, 30), ParseTime(p, end), Qt::UTC);
    // For "infinity" no digit is read, so year, month and day are 0 and the date is invalid.
    const QDate date = ParseDate(p, end);
    if (!date.isValid())
        return {};  // infinity and dates before Christ have no client form
    QTime time(0, 0);
    if (p < end && (*p == ' ' || *p == 'T')) {
        ++p;
        time = ParseTime(p, end);
    }
    if (p < end && (*p == '+' || *p == '-')) {
        // timestamptz: shown in the client's local time
        const int sign = *p == '-' ? -1 : 1;
        ++p;
        const int oh = Digits(p, end, 2);
        int om = 0, os = 0;
        if (p < end && *p == ':') { ++p; om = Digits(p, end, 2); }
        if (p < end && *p == ':') { ++p; os = Digits(p, end, 2); }
        QDateTime utc(date, time, Qt::UTC);
        // The offset is subtracted to reach UTC: "10:00:00-03" adds 3 hours and gives 13:00, while
        // "+05:30" takes off 19800 seconds.
        utc = utc.addSecs(-sign * (oh * 3600 + om * 60 + os));
        const QDateTime local = utc.toLocalTime();
        // The local clock reading is relabelled as UTC, not converted, so later reads give the
        // same digits.
        return QDateTime(local.date(), local.time(), Qt::UTC);
    }
    return QDateTime(date, time, Qt::UTC);
}

}  // namespace

// Takes ownership: PQclear runs through the returned pointer, so the caller must not call it as
// well.
ResultPtr Adopt(PGresult* result)
{
    return ResultPtr(result, &PQclear);
}

FieldType FieldTypeOf(Oid type, int typmod, int* size)
{
    *size = 0;
    switch (type) {
    case kBool: return FieldType::Boolean;
    case kBytea: return FieldType::Blob;
    case kInt2:
    case kInt4:
    case kOid: return FieldType::Integer;
    case kInt8: return FieldType::LargeInt;
    case kFloat4:
    case kFloat8: return FieldType::Float;
    case kNumeric:
        // The modifier is -1 without a declared precision, otherwise (precision << 16 | scale) +
        // 4. numeric(15,2) arrives as 983046: less 4, the high half gives 15 and the low half 2,
        // so it is BCD.
        if (typmod >= 4) {
            const int precision = ((typmod - 4) >> 16) & 0xffff;
            const int scale = (typmod - 4) & 0xffff;
            // Whole numbers of up to 9 digits fit 32 bits and up to 18 fit 64; numeric(19,0) stays
            // BCD.
            if (scale == 0 && precision <= 9)
                return FieldType::Integer;
            if (scale == 0 && precision <= 18)
                return FieldType::LargeInt;
        }
        return FieldType::BCD;
    case kDate: return FieldType::Date;
    case kTime: return FieldType::Time;
    case kTimestamp:
    case kTimestamptz: return FieldType::DateTime;
    case kBpchar:
    case kVarchar:
        // varchar(50) arrives as 54. Without a declared length, size stays 0.
        if (typmod >= 4)
            *size = typmod - 4;
        return FieldType::String;
    case kChar:
        *size = 1;
        return FieldType::String;
    case kJson:
    case kJsonb:
    case kXml: return FieldType::Memo;
    case kName:
    case kText:
    case kUnknown:
    // A type not listed is kept as the server's text.
    default: return FieldType::String;
    }
}

QVariant FromText(FieldType type, const char* text, int length)
{
    switch (type) {
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Unknown:
        return QString::fromUtf8(text, length);
    case FieldType::Integer:
    case FieldType::LargeInt: {
        qlonglong value = 0;
        std::from_chars(text, text + length, value);
        return value;
    }
    case FieldType::Float: {
        double value = 0;
        const auto res = std::from_chars(text, text + length, value);
        if (res.ec != std::errc())
            return QString::fromLatin1(text, length).toDouble();  // NaN, Infinity
        return value;
    }
    case FieldType::BCD:
        // Kept as text, so that no digit is lost to a double.
        return QString::fromLatin1(text, length);
    case FieldType::Boolean:
        return length > 0 && text[0] == 't';
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::DateTime:
        return ParseMoment(type, text, length);
    case FieldType::Blob: {
        size_t size = 0;
        // Takes no length and relies on the zero that libpq puts after each value. The buffer it
        // allocates is copied, then freed with PQfreemem.
        unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &size);
        QByteArray data(reinterpret_cast<const char*>(bytes), int(size));
        PQfreemem(bytes);
        return data;
    }
    }
    return {};
}

}  // namespace platform::db::server

namespace platform::db::server {

namespace {

bool AllDigits(const char* text, int from, int to)
{
    for (int i = from; i < to; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

// The bytes as characters when none is above 0x7F, which is most of what a
// list reads (numbers, dates, plain names); false, with out left as garbage,
// when one is.
bool WidenAscii(const char* text, int length, char16_t* out)
{
    using Bytes = unsigned char __attribute__((vector_size(8)));
    using Chars = std::uint16_t __attribute__((vector_size(16)));
    // Collects the bits of all the blocks, so one test at the end replaces one per block. Copies
    // go through memcpy because neither text nor out need be aligned.
    Bytes seen{};
    int i = 0;
    for (; i + 8 <= length; i += 8) {
        Bytes bytes;
        std::memcpy(&bytes, text + i, sizeof bytes);
        seen |= bytes;
        const Chars chars = __builtin_convertvector(bytes, Chars);
        std::memcpy(out + i, &chars, sizeof chars);
    }
    unsigned char rest = 0;
    // The last length % 8 bytes: 3 of them for a length of 11.
    for (; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        rest |= c;
        out[i] = c;
    }
    std::uint64_t all;
    std::memcpy(&all, &seen, sizeof all);
    // A set high bit marks a byte of a multi-byte UTF-8 character: "ã" is C3 A3, so it fails the
    // test.
    return ((all & 0x8080808080808080ULL) | (rest & 0x80)) == 0;
}

// "YYYY-MM-DD" and "YYYY-MM-DD HH:MM:SS" as "DD/MM/YYYY[ HH:MM:SS]"; the time
// is left out at midnight. None for any other form.
std::optional<QString> BrazilianMoment(const char* text, int length, TextBlocks& blocks)
{
    const bool plainDate = length == 10;
    const bool plainMoment = length == 19 && text[10] == ' ' && text[13] == ':' && text[16] == ':'
                             && AllDigits(text, 11, 13) && AllDigits(text, 14, 16) && AllDigits(text, 17, 19);
    // The length tests come first, so no index here goes past the text. Fractions and time zone
    // offsets change the length and are refused.
    if ((!plainDate && !plainMoment) || text[4] != '-' || text[7] != '-' || !AllDigits(text, 0, 4)
        || !AllDigits(text, 5, 7) || !AllDigits(text, 8, 10))
        return std::nullopt;
    const bool withTime = plainMoment && std::memcmp(text + 11, "00:00:00", 8) != 0;
    char16_t* out = blocks.Room(19);
    const auto c = [text](int i) { return char16_t(text[i]); };  // digits checked above
    // "2024-03-05 14:07:00" becomes "05/03/2024 14:07:00".
    out[0] = c(8), out[1] = c(9), out[2] = u'/', out[3] = c(5), out[4] = c(6), out[5] = u'/';
    out[6] = c(0), out[7] = c(1), out[8] = c(2), out[9] = c(3);
    if (!withTime)
        return blocks.Take(10);
    out[10] = u' ';
    for (int i = 11; i < 19; ++i)
        out[i] = c(i);
    return blocks.Take(19);
}

}  // namespace

std::optional<QString> AsText(FieldType type, const char* text, int length, bool isNull, TextBlocks& blocks)
{
    if (isNull)
        return QString();
    switch (type) {
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Unknown: {
        if (length == 0)
            return QString();
        // Take is called only when the bytes were plain; otherwise what was written is ignored and
        // the text is decoded as UTF-8.
        if (WidenAscii(text, length, blocks.Room(length)))
            return blocks.Take(length);
        return QString::fromUtf8(text, length);
    }
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::BCD:
        // The result needs no check, as the server writes numbers in ASCII.
        WidenAscii(text, length, blocks.Room(length));
        return blocks.Take(length);
    case FieldType::Boolean:
        return length > 0 && text[0] == 't' ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Float:
        // The server's shortest digits are the client's, but for the exponent
        // form, which the client writes out in full, and NaN or [-]Infinity
        // (the only forms that end in a letter).
        if (length > 0 && (std::memchr(text, 'e', length) || text[length - 1] == 'N' || text[length - 1] == 'y'))
            return std::nullopt;
        WidenAscii(text, length, blocks.Room(length));
        return blocks.Take(length);
    case FieldType::Date:
    case FieldType::DateTime:
        return BrazilianMoment(text, length, blocks);
    // Times and blobs have no direct form here.
    default:
        return std::nullopt;
    }
}

}  // namespace platform::db::server
