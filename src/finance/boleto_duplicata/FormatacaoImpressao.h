#pragma once

#include "platform/core/Decimal.h"

#include <QString>

namespace platform::db {
class Field;
}

// How the boleto and duplicate printers write values on the forms.
namespace korva {

// A field as the original platform's AsString gave it: numbers with the
// decimal comma ("12,5"), dates "dd/mm/yyyy", texts unchanged, null empty.
QString TextoCampo(const platform::db::Field& campo);

// "1.234,56": thousands separators and two decimals.
QString ComoNumero(const platform::Decimal& valor);
// "R$ 1.234,56", negative "-R$ 1.234,56".
QString ComoMoeda(const platform::Decimal& valor);
// "1.234": thousands separators, no decimals.
QString ComoInteiro(const platform::Decimal& valor);

// The digits of Texto as a number written with 14 digits and arranged
// "99.999.999/9999-99"; Texto is replaced by the result too. A text without
// any digit is no number: EConvertError.
QString FormataCNPJ(QString& Texto);
// The same with 11 digits arranged "999.999.999-99".
QString FormataCPF(QString& Texto);

}  // namespace korva
