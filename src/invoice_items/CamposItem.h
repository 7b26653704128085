#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

// Reading and writing the item record's amounts in the item rules: a
// missing or null column reads as 0; divisions keep ten places, halves to
// even, where the rules leave a value unrounded.
namespace korva::itens_entrada::campos {

inline platform::Decimal Dec(const platform::db::DataSet& d, const char* campo)
{
    const auto* f = d.FindField(QLatin1String(campo));
    return !f || f->IsNull() ? platform::Decimal() : f->AsDecimal();
}

inline int Int(const platform::db::DataSet& d, const char* campo)
{
    const auto* f = d.FindField(QLatin1String(campo));
    return f ? f->AsInteger() : 0;
}

inline void Grava(const platform::db::DataSet& d, const char* campo, const platform::Decimal& valor)
{
    d.FieldByName(QLatin1String(campo))->SetAsDecimal(valor);
}

inline platform::Decimal Div(const platform::Decimal& a, const platform::Decimal& b)
{
    return a.Divide(b, 10, platform::Rounding::HalfEven);
}

inline const platform::Decimal kCem{100};

}  // namespace korva::itens_entrada::campos
