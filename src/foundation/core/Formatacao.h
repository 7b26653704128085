#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// Number and date formatting as the original platform did it, always with the
// Brazilian conventions ("." thousands, "," decimals, dd/mm/yyyy, Portuguese
// month and day names) whatever the machine's locale.
namespace korva {

// Format strings: "0" digit or zero, "#" digit if any, "." decimal point, ","
// (anywhere) turns thousands grouping on, "E+"/"E-" scientific, quoted text
// literal, ";" separates the sections for positive, negative and zero values.
// The value is written with 15 significant digits and that decimal text is
// rounded half away from zero, so FormatFloat("0.00", 2.675) gives "2,68".
QString FormatFloat(const QString& format, double value);
// Currency values carry four decimals: the value is taken at four places first.
QString FormatCurr(const QString& format, double value);
// The same for exact values: every digit of the value counts, no 15-digit cut.
QString FormatFloat(const QString& format, const platform::Decimal& value);
QString FormatCurr(const QString& format, const platform::Decimal& value);

// Shortest text with up to 15 significant digits ("1234,5", "1E20").
QString FloatToStr(double value);
QString CurrToStr(double value);

// "," is the decimal separator; no thousands separators; blanks around the
// number are allowed. StrToFloat raises EConvertError on anything else.
double StrToFloat(const QString& text);
double StrToFloatDef(const QString& text, double padrao);
bool TryStrToFloat(const QString& text, double& value);

// Specifiers (any case): d dd ddd dddd ddddd dddddd, m mm mmm mmmm (minutes
// right after an hour), yy yyyy, h hh, n nn, s ss, z zzz, t tt, c, am/pm a/p
// ampm, "/" and ":" separators, quoted literals. An invalid moment is the
// platform's day zero, 30/12/1899 00:00.
QString FormatDateTime(const QString& format, const QDateTime& moment);
QString FormatDateTime(const QString& format, const QDate& date);

// "dd/mm/yyyy".
QString DateToStr(const QDate& date);
// Day/month[/year]; a two-digit year falls between 50 years before the
// current one and 49 after.
// StrToDate raises EConvertError when the text is no date.
QDate StrToDate(const QString& text);
QDate StrToDateDef(const QString& text, const QDate& padrao);

}  // namespace korva
