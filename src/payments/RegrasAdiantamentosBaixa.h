#pragma once

#include "platform/core/Decimal.h"

#include <QString>

#include <optional>

// The value rules of the advances applied in a write-off.
namespace korva::pagamento::adiantamentos {

// What a newly added advance pays: its open value, at most what is still
// open on the titles; never below 0 (an advance beyond the open rest is
// added at 0).
platform::Decimal ValorDoAdiantamento(const platform::Decimal& abertoAdiantamento, const platform::Decimal& restante);

// What is still open on the titles: their net less the advances applied.
platform::Decimal RestanteDosTitulos(const platform::Decimal& totalLiquido, const platform::Decimal& totalAdiantamentos);

// A typed value rounded to cents, halves to even.
platform::Decimal EmCentavos(const platform::Decimal& valor);

// The refusal of a typed value below zero or above the advance's open value
// (both in cents); empty when accepted.
std::optional<QString> RecusaValorAdiantamento(const platform::Decimal& valor, const platform::Decimal& abertoAdiantamento);

}  // namespace korva::pagamento::adiantamentos
