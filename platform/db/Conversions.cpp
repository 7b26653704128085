/*
 * Moves values between the forms the database layer needs: whatever a caller hands in, one fixed
 * stored form for each field type, the C++ values and display text read back, and the text bound
 * to a statement. ToStored is the way in; the readers, ToServerText and Compare take what it
 * returned and trust its shape, so a raw value must pass through it first. Null travels as an
 * invalid QVariant, and the readers test for it before they look at the type. Text that cannot be
 * read as the wanted kind ends in Invalid, which throws EDatabaseError. Nothing here keeps state
 * between calls.
 */
#include "platform/db/Conversions.h"

#include "platform/core/Exceptions.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

namespace platform::db {

QString FieldTypeName(FieldType type)
{
    // There is no default case, so a compiler can warn when an enumerator is added without a name.
    // A value outside the enumeration falls to the null string below.
    switch (type) {
    case FieldType::Unknown: return QStringLiteral("Unknown");
    case FieldType::String: return QStringLiteral("String");
    case FieldType::Memo: return QStringLiteral("Memo");
    case FieldType::Integer: return QStringLiteral("Integer");
    case FieldType::LargeInt: return QStringLiteral("LargeInt");
    case FieldType::Float: return QStringLiteral("Float");
    case FieldType::BCD: return QStringLiteral("BCD");
    case FieldType::Boolean: return QStringLiteral("Boolean");
    case FieldType::Date: return QStringLiteral("Date");
    case FieldType::Time: return QStringLiteral("Time");
    case FieldType::DateTime: return QStringLiteral("DateTime");
    case FieldType::Blob: return QStringLiteral("Blob");
    }
    return {};
}

namespace convert {

namespace {

// What a value of each kind is called in the message of a refused text.
enum class Kind { Integer, Number, Boolean, DateTime };

// Being noreturn lets functions such as ParseBoolean and ToInteger end with a call to this instead
// of a return.
[[noreturn]] void Invalid(const QString& text, Kind kind)
{
    QString what;
    switch (kind) {
    case Kind::Integer: what = QStringLiteral("um número inteiro válido"); break;
    case Kind::Number: what = QStringLiteral("um número válido"); break;
    case Kind::Boolean: what = QStringLiteral("um valor lógico válido"); break;
    case Kind::DateTime: what = QStringLiteral("uma data válida"); break;
    }
    // The two-argument arg() fills both places in one pass, so a refused text that itself contains
    // "%2" is shown as typed.
    throw EDatabaseError(QStringLiteral("'%1' não é %2.").arg(text, what));
}

bool IsText(FieldType type) { return type == FieldType::String || type == FieldType::Memo; }
bool IsWhole(FieldType type) { return type == FieldType::Integer || type == FieldType::LargeInt; }
bool IsMoment(FieldType type)
{
    return type == FieldType::Date || type == FieldType::Time || type == FieldType::DateTime;
}

// Day zero of the number ToFloat gives for moments, so a time of day alone reads as a pure
// fraction: 06:00 is 0.25.
const QDate kTimeOnlyDate(1899, 12, 30);

// Narrower than QChar::isDigit, which also accepts digits of other scripts; PlainInteger subtracts
// '0' and depends on that.
bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Plain digits with an optional minus, short enough not to overflow: the common case.
std::optional<qint64> PlainInteger(const QString& text)
{
    const qsizetype n = text.size();
    // Serves both as the offset of the first digit and, at the end, as the sign flag.
    const qsizetype start = n > 0 && text.at(0) == u'-' ? 1 : 0;
    // Eighteen digits stay below the qint64 limit of about 9.2e18, so the loop needs no overflow
    // check. Empty text and a lone "-" leave here too. An empty result only means "not the simple
    // case"; ParseInteger then tries the slower way.
    if (n == start || n - start > 18)
        return std::nullopt;
    qint64 value = 0;
    for (qsizetype i = start; i < n; ++i) {
        const QChar c = text.at(i);
        if (!IsAsciiDigit(c))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return start ? -value : value;
}

// Whether decimal text already has the form NormalizeDecimal gives: an optional
// minus (never on zero), no superfluous leading zero, digits on both sides of
// an optional point.
bool IsCanonicalDecimal(const QString& t)
{
    const qsizetype n = t.size();
    qsizetype i = n > 0 && t.at(0) == u'-' ? 1 : 0;
    const bool negative = i == 1;
    const qsizetype intStart = i;
    // Gathered over both the whole and the decimal part, so that "-0.05" passes while "-0.00" is
    // turned down at the end.
    bool nonZero = false;
    for (; i < n && IsAsciiDigit(t.at(i)); ++i)
        nonZero = nonZero || t.at(i) != u'0';
    const qsizetype intLength = i - intStart;
    // "0" and "0.5" pass; ".5" has no whole digits and "007" has zeros to spare.
    if (intLength == 0 || (intLength > 1 && t.at(intStart) == u'0'))
        return false;
    if (i < n) {
        if (t.at(i++) != u'.')
            return false;
        const qsizetype fracStart = i;
        for (; i < n && IsAsciiDigit(t.at(i)); ++i)
            nonZero = nonZero || t.at(i) != u'0';
        // "5." stops with no decimals, and "1.5x" stops before the end of the text. Trailing zeros
        // are no obstacle: "1.50" counts as canonical.
        if (i == fracStart || i != n)
            return false;
    }
    return !negative || nonZero;
}

qint64 ParseInteger(const QString& text)
{
    // Takes most work off the general parser. What it declines, such as " 42 " or a number of 19
    // digits, is trimmed and read by toLongLong, which reports overflow through ok.
    if (const auto plain = PlainInteger(text))
        return *plain;
    const QString t = text.trimmed();
    bool ok = false;
    const qint64 value = t.toLongLong(&ok);
    if (!ok)
        Invalid(text, Kind::Integer);
    return value;
}

double ParseFloat(const QString& text)
{
    bool ok = false;
    const QString normalized = NormalizeDecimal(text, &ok);
    if (!ok)
        Invalid(text, Kind::Number);
    return normalized.toDouble();
}

bool ParseBoolean(const QString& text)
{
    // After trimming, the first letter alone decides, in either case: "true", "Yes" and "t" are
    // true, "No" is false. Any other first character, digits included, is refused. Blank text
    // counts as false here, but ToStored turns it into null before it would call this.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    const QChar c = t.at(0).toUpper();
    if (c == u'T' || c == u'Y')
        return true;
    if (c == u'F' || c == u'N')
        return false;
    Invalid(text, Kind::Boolean);
}

// Banker's rounding, like the original's Round.
qint64 RoundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, by default to nearest with ties to even: 2.5
    // gives 2 and 3.5 gives 4.
    return static_cast<qint64>(std::nearbyint(value));
}

// Moments are stored as wall-clock values (like the original's TDateTime),
// held with the UTC spec so that no time-zone lookup runs while rows are read.
QDateTime MomentOf(FieldType type, const QDateTime& dt)
{
    if (!dt.isValid())
        return {};
    // The part a type does not carry is pinned to a fixed value, midnight or kTimeOnlyDate;
    // otherwise two equal dates with different hidden times would not be equal in Compare. Date
    // and time are read from dt as it shows them, so 10:00 local is stored as 10:00 UTC, without
    // conversion.
    if (type == FieldType::Date)
        return QDateTime(dt.date(), QTime(0, 0), Qt::UTC);
    if (type == FieldType::Time)
        return QDateTime(kTimeOnlyDate, dt.time(), Qt::UTC);
    return QDateTime(dt.date(), dt.time(), Qt::UTC);
}

// The caller's form of a stored moment: local time with the same wall clock.
QDateTime LocalOf(const QVariant& stored)
{
    const QDateTime dt = stored.toDateTime();
    // The two-argument constructor yields local time. The clock reading is carried over, not the
    // instant: a stored 10:00 UTC comes back as 10:00 local. Calling toLocalTime() here would
    // shift it by the zone offset.
    return QDateTime(dt.date(), dt.time());
}

// Writes the digits from right to left with leading zeros (7 at width 2 gives "07") and moves the
// caller's pointer past them. The value must not be negative and must fit the width.
void PutDigits(char*& p, int value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        p[i] = char('0' + value % 10);
        value /= 10;
    }
    p += width;
}

// The first three are for display: day first, no milliseconds. The Iso forms put the year first
// and keep milliseconds wherever they include a time.
enum class MomentText { BrazilianDate, BrazilianDateTime, Time, IsoDate, IsoDateTime, IsoTime };

QString FormatMoment(const QDateTime& dt, MomentText form)
{
    // The longest form, IsoDateTime, takes 23 characters. No terminator is written, since the
    // length is passed explicitly when the string is built.
    char buffer[32];
    char* p = buffer;
    int y = 0, m = 0, d = 0;
    dt.date().getDate(&y, &m, &d);
    const QTime t = dt.time();
    // Captures p by reference, so the time is written right where the date part stopped.
    auto time = [&](bool millis) {
        PutDigits(p, t.hour(), 2);
        *p++ = ':';
        PutDigits(p, t.minute(), 2);
        *p++ = ':';
        PutDigits(p, t.second(), 2);
        if (millis) {
            *p++ = '.';
            PutDigits(p, t.msec(), 3);
        }
    };
    switch (form) {
    case MomentText::BrazilianDate:
    case MomentText::BrazilianDateTime:
        PutDigits(p, d, 2);
        *p++ = '/';
        PutDigits(p, m, 2);
        *p++ = '/';
        PutDigits(p, y, 4);
        if (form == MomentText::BrazilianDateTime) {
            *p++ = ' ';
            time(false);
        }
        break;
    case MomentText::Time:
        time(false);
        break;
    case MomentText::IsoDate:
    case MomentText::IsoDateTime:
        PutDigits(p, y, 4);
        *p++ = '-';
        PutDigits(p, m, 2);
        *p++ = '-';
        PutDigits(p, d, 2);
        if (form == MomentText::IsoDateTime) {
            *p++ = ' ';
            time(true);
        }
        break;
    case MomentText::IsoTime:
        time(true);
        break;
    }
    return QString::fromLatin1(buffer, int(p - buffer));
}

}  // namespace

QString FormatFloat(double value)
{
    // Plain decimals for the magnitudes money and quantities take ("100000",
    // never "1e+05"); the shortest form that reads back exactly.
    char buffer[400];
    const double magnitude = std::fabs(value);
    // Zero needs its own test because its magnitude lies below 1e-6. Outside the plain range the
    // general to_chars overload chooses the shorter notation, so 1e20 comes out as "1e+20". Both
    // calls write a point whatever the locale.
    const bool plain = value == 0 || (magnitude >= 1e-6 && magnitude < 1e16);
    const auto res = plain ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                           : std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, int(res.ptr - buffer));
}

namespace {

// "1.234,5" becomes "1234.5": one comma, thousands points only before it,
// each followed by exactly three digits. false, and t untouched, otherwise.
bool BrazilianNumber(QString& t)
{
    // Expects a comma in t, which NormalizeDecimal checks before calling. Different first and last
    // positions mean two commas; a point after the comma, as in "1,234.5", is refused as well.
    const qsizetype comma = t.indexOf(u',');
    if (comma != t.lastIndexOf(u',') || t.indexOf(u'.', comma) >= 0)
        return false;
    // Counts the characters since the last point. In "1.234,5" the point sets it to 0 and "234"
    // raises it to 3; in "12.34,5" it ends at 2 and the text is refused. Letters and signs are
    // counted too, but the scan in NormalizeDecimal turns them down later.
    qsizetype digitsSincePoint = -1;  // -1: no point seen yet
    for (qsizetype i = 0; i < comma; ++i) {
        const QChar c = t.at(i);
        if (c == u'.') {
            if (digitsSincePoint == 0 || (digitsSincePoint > 0 && digitsSincePoint != 3) || i == 0 || !IsAsciiDigit(t.at(i - 1)))
                return false;
            digitsSincePoint = 0;
        } else if (digitsSincePoint >= 0) {
            ++digitsSincePoint;
        }
    }
    // The loop judges a group only when the next point arrives, so the group just before the comma
    // is judged here.
    if (digitsSincePoint >= 0 && digitsSincePoint != 3)
        return false;
    // The points must go before the comma turns into one; in the other order the decimal point
    // would be removed with them.
    t.remove(u'.');
    t.replace(u',', u'.');
    return true;
}

}  // namespace

QString NormalizeDecimal(const QString& text, bool* ok)
{
    // Text in final form is returned as it is. Decimals keep their length, so "1.50" does not
    // shrink to "1.5".
    if (IsCanonicalDecimal(text)) {
        if (ok)
            *ok = true;
        return text;
    }
    QString t = text.trimmed();
    // A comma is the decimal separator of typed Brazilian numbers, whose
    // points then group the thousands ("1.234,5").
    if (t.contains(u',') && !BrazilianNumber(t)) {
        if (ok)
            *ok = false;
        return {};
    }
    if (t.startsWith(u'+'))
        t.remove(0, 1);
    bool valid = !t.isEmpty();
    // What has been seen so far decides what may follow: a single point, and not after the
    // exponent; an "e" only after a digit; a minus only at the start or right after the "e". So
    // "1e-5" passes, while "1-5" and "1e5.2" do not.
    bool digits = false, point = false, exponent = false;
    for (int i = 0; valid && i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c.isDigit())
            digits = true;
        else if (c == u'-' && (i == 0 || t.at(i - 1) == u'e' || t.at(i - 1) == u'E'))
            ;
        else if (c == u'.' && !point && !exponent)
            point = true;
        else if ((c == u'e' || c == u'E') && digits && !exponent)
            exponent = true;
        else
            valid = false;
    }
    // "-" and "." get through the scan character by character but hold no digit.
    valid = valid && digits;
    if (ok)
        *ok = valid;
    if (!valid)
        return {};
    if (exponent) {
        // Exponent forms are expanded through a double: they come from code, not from money.
        return FormatFloat(t.toDouble());
    }
    // Canonical text: no leading zeros beyond one, "-0" becomes "0".
    bool negative = t.startsWith(u'-');
    // The sign comes off first so that the zeros behind it can be stripped: "-007,50" arrives here
    // as "-007.50", becomes "7.50" and ends as "-7.50".
    if (negative)
        t.remove(0, 1);
    // Stops at the last zero before a point, so "00.5" becomes "0.5" and "000" becomes "0".
    while (t.size() > 1 && t.at(0) == u'0' && t.at(1) != u'.')
        t.remove(0, 1);
    // Puts digits on both sides of the point, or drops it: ".5" becomes "0.5" and "5." becomes
    // "5".
    if (t.startsWith(u'.'))
        t.prepend(u'0');
    if (t.endsWith(u'.'))
        t.chop(1);
    // The minus returns only if some digit is not zero, so "-0,00" gives "0.00" and zero has no
    // signed twin in stored text.
    bool zero = true;
    for (QChar c : t)
        if (c.isDigit() && c != u'0')
            zero = false;
    if (negative && !zero)
        t.prepend(u'-');
    return t;
}

QDateTime ParseDateTime(const QString& text, bool* ok)
{
    const QString t = text.trimmed();
    QDateTime result;
    static const char* const formats[] = {
        "dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy", "d/M/yyyy H:mm:ss", "d/M/yyyy",
        "yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd",
    };
    // The first format that fits wins. Those with slashes put the day before the month, so
    // "03/04/2024" is 3 April.
    for (const char* format : formats) {
        result = QDateTime::fromString(t, QLatin1String(format));
        if (result.isValid())
            break;
    }
    if (!result.isValid()) {
        // A bare time such as "14:30:00" gets the fixed date, 30/12/1899. Failure is reported
        // through ok and an invalid result, never thrown; the callers here raise the error
        // themselves.
        const QTime time = QTime::fromString(t, QStringLiteral("HH:mm:ss"));
        if (time.isValid())
            result = QDateTime(kTimeOnlyDate, time);
    }
    if (ok)
        *ok = result.isValid();
    return result;
}

bool IsStoredSlow(FieldType type, const QVariant& value)
{
    // True promises that ToStored would change nothing. Kinds not examined here, such as a double
    // for Float, get false, and ToStored then hands them back as they came.
    switch (value.typeId()) {
    case QMetaType::QString:
        // The cast reads the string in place without a copy, which is valid only because the case
        // label has settled what the variant holds.
        return type == FieldType::BCD && IsCanonicalDecimal(*static_cast<const QString*>(value.constData()));
    case QMetaType::QDateTime: {
        const QDateTime& moment = *static_cast<const QDateTime*>(value.constData());
        // A date must already be at midnight, since MomentOf would otherwise change it. Moments
        // for Time get false and go through ToStored.
        return moment.timeSpec() == Qt::UTC && moment.isValid()
            && (type == FieldType::DateTime || (type == FieldType::Date && moment.time() == QTime(0, 0)));
    }
    default:
        return false;
    }
}

QVariant ToStored(FieldType type, const QVariant& value)
{
    // A variant with a type but a null value becomes an invalid one as well, because the readers
    // test only isValid().
    if (!value.isValid() || value.isNull())
        return {};
    const auto id = value.metaType().id();
    switch (type) {
    case FieldType::Unknown:
        return value;
    case FieldType::String:
    case FieldType::Memo: {
        // Already text: kept as it is, without a copy through toString().
        if (id == QMetaType::QString)
            return static_cast<const QString*>(value.constData())->isEmpty() ? QVariant() : value;
        // Doubles go through FormatFloat to get plain decimals. Dates pass through the DateTime
        // stored form, so the text has the display shape and a midnight value shows no time.
        QString text;
        if (id == QMetaType::Double)
            text = FormatFloat(value.toDouble());
        else if (id == QMetaType::QDateTime || id == QMetaType::QDate)
            text = ToString(FieldType::DateTime, ToStored(FieldType::DateTime, value));
        else if (id == QMetaType::Bool)
            text = value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        else
            text = value.toString();
        // The empty string is NULL, as on the original database.
        if (text.isEmpty())
            return {};
        return text;
    }
    case FieldType::Integer:
    case FieldType::LargeInt:
        if (id == QMetaType::LongLong)
            return value;
        if (id == QMetaType::QString || id == QMetaType::QByteArray) {
            // Blank text means null here, not zero and not an error; the Float, BCD, Boolean and
            // date cases follow the same rule.
            if (value.toString().trimmed().isEmpty())
                return {};
            return ParseInteger(value.toString());
        }
        if (id == QMetaType::Double || id == QMetaType::Float)
            return RoundHalfEven(value.toDouble());
        // The cast matters: a plain int would make a variant of type Int, while the stored form is
        // LongLong.
        if (id == QMetaType::Bool)
            return qlonglong(value.toBool() ? 1 : 0);
        return value.toLongLong();
    case FieldType::Float:
        if (id == QMetaType::Double)
            return value;
        if (id == QMetaType::QString || id == QMetaType::QByteArray) {
            if (value.toString().trimmed().isEmpty())
                return {};
            return ParseFloat(value.toString());
        }
        if (id == QMetaType::Bool)
            return value.toBool() ? 1.0 : 0.0;
        return value.toDouble();
    case FieldType::BCD: {
        // A double enters through its shortest text, so 0.1 is stored as "0.1" and not as the long
        // binary expansion.
        if (id == QMetaType::Double || id == QMetaType::Float)
            return FormatFloat(value.toDouble());
        if (id == QMetaType::Bool)
            return QString(value.toBool() ? u'1' : u'0');
        const QString text = value.toString();
        if (text.trimmed().isEmpty())
            return {};
        bool ok = false;
        QString normalized = NormalizeDecimal(text, &ok);
        if (!ok)
            Invalid(text, Kind::Number);
        return normalized;
    }
    case FieldType::Boolean:
        if (id == QMetaType::Bool)
            return value;
        if (id == QMetaType::QString) {
            if (value.toString().trimmed().isEmpty())
                return {};
            return ParseBoolean(value.toString());
        }
        return value.toBool();
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::DateTime: {
        // Every input is first made a full moment, and MomentOf then cuts it to the type.
        // "05/03/2024 14:30" given to a Time field keeps only 14:30, on the fixed date.
        QDateTime dt;
        if (id == QMetaType::QDateTime)
            dt = value.toDateTime();
        else if (id == QMetaType::QDate)
            dt = QDateTime(value.toDate(), QTime(0, 0));
        else if (id == QMetaType::QTime)
            dt = QDateTime(kTimeOnlyDate, value.toTime());
        else {
            const QString text = value.toString();
            if (text.trimmed().isEmpty())
                return {};
            bool ok = false;
            dt = ParseDateTime(text, &ok);
            if (!ok)
                Invalid(text, Kind::DateTime);
        }
        // An invalid date object is stored as null, whereas unreadable text has already thrown
        // above.
        if (!dt.isValid())
            return {};
        return MomentOf(type, dt);
    }
    case FieldType::Blob:
        if (id == QMetaType::QByteArray)
            return value;
        // Text is kept as UTF-8 bytes, which ToString decodes the same way.
        return value.toString().toUtf8();
    }
    return value;
}

QString ToString(FieldType type, const QVariant& stored)
{
    if (!stored.isValid())
        return {};
    switch (type) {
    case FieldType::Float:
        return FormatFloat(stored.toDouble());
    case FieldType::Boolean:
        return stored.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Date:
        return FormatMoment(stored.toDateTime(), MomentText::BrazilianDate);
    case FieldType::Time:
        return FormatMoment(stored.toDateTime(), MomentText::Time);
    case FieldType::DateTime: {
        const QDateTime dt = stored.toDateTime();
        // Midnight is shown as the date alone; ParseDateTime reads that text back as midnight, so
        // dropping the time loses nothing.
        return FormatMoment(dt, dt.time() == QTime(0, 0) ? MomentText::BrazilianDate : MomentText::BrazilianDateTime);
    }
    case FieldType::Blob:
        return QString::fromUtf8(stored.toByteArray());
    default:
        return stored.toString();
    }
}

qint64 ToInteger(FieldType type, const QVariant& stored)
{
    if (!stored.isValid())
        return 0;
    if (IsWhole(type))
        return stored.toLongLong();
    if (type == FieldType::Float)
        return RoundHalfEven(stored.toDouble());
    // Decimals round to a whole number, ties to even: "2.5" gives 2. The same "2.5" in a text
    // field goes to ParseInteger instead and is refused.
    if (type == FieldType::BCD)
        return RoundHalfEven(stored.toString().toDouble());
    if (type == FieldType::Boolean)
        return stored.toBool() ? 1 : 0;
    if (IsText(type))
        return ParseInteger(stored.toString());
    // Moments, blobs and values of Unknown type arrive here and are refused, quoted in their
    // display form.
    Invalid(ToString(type, stored), Kind::Integer);
}

double ToFloat(FieldType type, const QVariant& stored)
{
    if (!stored.isValid())
        return 0.0;
    if (IsWhole(type))
        return double(stored.toLongLong());
    if (type == FieldType::Float)
        return stored.toDouble();
    if (type == FieldType::BCD)
        return stored.toString().toDouble();
    if (type == FieldType::Boolean)
        return stored.toBool() ? 1.0 : 0.0;
    if (IsText(type))
        return ParseFloat(stored.toString());
    if (IsMoment(type)) {
        // Days since 30/12/1899, the original's date-time number.
        const QDateTime dt = stored.toDateTime();
        // Example: 01/01/1900 06:00 is two days after the base date plus a quarter of a day, so
        // 2.25.
        const qint64 days = QDate(1899, 12, 30).daysTo(dt.date());
        return double(days) + dt.time().msecsSinceStartOfDay() / 86400000.0;
    }
    Invalid(ToString(type, stored), Kind::Number);
}

QDateTime ToDateTime(FieldType type, const QVariant& stored)
{
    if (!stored.isValid())
        return {};
    if (IsMoment(type))
        return LocalOf(stored);
    if (IsText(type)) {
        bool ok = false;
        QDateTime dt = ParseDateTime(stored.toString(), &ok);
        if (!ok)
            Invalid(stored.toString(), Kind::DateTime);
        // ParseDateTime already builds local time, so this needs no LocalOf.
        return dt;
    }
    Invalid(ToString(type, stored), Kind::DateTime);
}

bool ToBoolean(FieldType type, const QVariant& stored)
{
    if (!stored.isValid())
        return false;
    if (type == FieldType::Boolean)
        return stored.toBool();
    if (IsWhole(type))
        return stored.toLongLong() != 0;
    if (type == FieldType::Float || type == FieldType::BCD)
        return ToFloat(type, stored) != 0.0;
    // Text follows the first-letter rule of ParseBoolean, so a text "1" throws although an Integer
    // 1 is true.
    if (IsText(type))
        return ParseBoolean(stored.toString());
    Invalid(ToString(type, stored), Kind::Boolean);
}

QString ToDecimalString(FieldType type, const QVariant& stored)
{
    if (!stored.isValid())
        return {};
    // These are exact already and need no parsing: BCD was normalized by ToStored, and whole
    // numbers have no decimals.
    if (type == FieldType::BCD || IsWhole(type))
        return stored.toString();
    if (type == FieldType::Float)
        return FormatFloat(stored.toDouble());
    bool ok = false;
    // Text fields can still yield a number, so "1.234,5" gives "1234.5"; a Boolean's "True" or a
    // date's slashes fail the parse and throw.
    QString text = NormalizeDecimal(ToString(type, stored), &ok);
    if (!ok)
        Invalid(ToString(type, stored), Kind::Number);
    return text;
}

Decimal ToDecimal(FieldType type, const QVariant& stored)
{
    if (!stored.isValid())
        return {};
    if (IsWhole(type))
        return Decimal(stored.toLongLong());
    return Decimal::Parse(ToDecimalString(type, stored));
}

QVariant FromDecimal(FieldType type, const Decimal& value)
{
    // The result is input for ToStored, not a stored value: whole types get text here, which
    // ToStored parses into a LongLong. The rounding matches RoundHalfEven, so 2.5 gives 2.
    if (IsWhole(type))
        return value.Round(0, Rounding::HalfEven).ToString();
    if (type == FieldType::Float)
        return value.ToDouble();
    return value.ToString();
}

QVariant ToVariant(FieldType type, const QVariant& stored)
{
    if (!stored.isValid())
        return {};
    // Digits beyond a double's precision are lost here; ToDecimal and ToDecimalString keep them.
    if (type == FieldType::BCD)
        return stored.toString().toDouble();
    if (IsMoment(type))
        return LocalOf(stored);
    return stored;
}

QByteArray ToServerText(FieldType type, const QVariant& stored)
{
    if (!stored.isValid())
        return {};
    // Uses the year-first forms and a decimal point, independent of locale and of what ToString
    // displays. Numbers and dates are pure ASCII, so Latin-1 is enough; text goes out as UTF-8.
    switch (type) {
    case FieldType::Float:
        return FormatFloat(stored.toDouble()).toLatin1();
    case FieldType::Boolean:
        return stored.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
    case FieldType::Date:
        return FormatMoment(stored.toDateTime(), MomentText::IsoDate).toLatin1();
    case FieldType::Time:
        return FormatMoment(stored.toDateTime(), MomentText::IsoTime).toLatin1();
    case FieldType::DateTime:
        return FormatMoment(stored.toDateTime(), MomentText::IsoDateTime).toLatin1();
    case FieldType::Blob:
        return stored.toByteArray();
    case FieldType::Unknown:
        // ToStored passes Unknown values through untouched, so the kind the variant really holds
        // decides the format.
        if (stored.metaType().id() == QMetaType::Double)
            return FormatFloat(stored.toDouble()).toLatin1();
        if (stored.metaType().id() == QMetaType::QDateTime)
            return FormatMoment(stored.toDateTime(), MomentText::IsoDateTime).toLatin1();
        return stored.toString().toUtf8();
    default:
        return stored.toString().toUtf8();
    }
}

FieldType TypeOfVariant(const QVariant& value)
{
    // Several field types share a C++ type, so the answer is the general one: a string gives
    // String, never Memo, and a double gives Float, never BCD. An invalid variant gives Unknown.
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
        return FieldType::Integer;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        return FieldType::LargeInt;
    case QMetaType::Double:
    case QMetaType::Float:
        return FieldType::Float;
    case QMetaType::Bool:
        return FieldType::Boolean;
    case QMetaType::QDate:
        return FieldType::Date;
    case QMetaType::QTime:
        return FieldType::Time;
    case QMetaType::QDateTime:
        return FieldType::DateTime;
    case QMetaType::QByteArray:
        return FieldType::Blob;
    case QMetaType::QString:
        return FieldType::String;
    default:
        return FieldType::Unknown;
    }
}

int Compare(FieldType type, const QVariant& a, const QVariant& b, bool caseInsensitive)
{
    const bool nullA = !a.isValid(), nullB = !b.isValid();
    // Two nulls are equal and a null sorts before any value, which settles the order before the
    // type is looked at.
    if (nullA || nullB)
        return nullA == nullB ? 0 : (nullA ? -1 : 1);
    if (IsWhole(type)) {
        const qint64 x = a.toLongLong(), y = b.toLongLong();
        // Compared rather than subtracted, since the difference of two large values can overflow.
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (type == FieldType::BCD) {
        // Exact: amounts a double cannot tell apart still sort apart.
        const auto x = Decimal::TryParse(a.toString()), y = Decimal::TryParse(b.toString());
        if (x && y)
            return *x < *y ? -1 : (*x > *y ? 1 : 0);
    }
    // BCD gets this far only when one of the two texts could not be parsed as a Decimal. Booleans
    // compare as 0 and 1, so false comes first.
    if (type == FieldType::Float || type == FieldType::BCD || type == FieldType::Boolean) {
        const double x = ToFloat(type, a), y = ToFloat(type, b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (IsMoment(type)) {
        // Stored moments share the UTC spec, so this is plain clock order, with no zone or
        // daylight-saving effect.
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (type == FieldType::Blob) {
        const QByteArray x = a.toByteArray(), y = b.toByteArray();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // Compares by character code, not by language rules: "Z" sorts before "a" when case counts,
    // and "á" after "z".
    const int c = QString::compare(a.toString(), b.toString(),
                                   caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
    // compare() promises only a sign, so the result is brought to -1, 0 or 1 like the other
    // branches.
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace convert
}  // namespace platform::db
