#pragma once

#include <QString>

#include <optional>

// The invoice-number confirmation before invoices print on pre-printed paper.
namespace korva::impressao {

// Why the typed number is refused, or nothing when it is the expected one. A
// text that is no number raises the conversion error.
std::optional<QString> RecusaNumeroNota(const QString& digitado, double esperado);

}  // namespace korva::impressao
