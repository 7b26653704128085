#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

// What a write-off row must pass before it is stored: its four accounts
// (given by number) must be leaf accounts, active for the paying company or
// its head office; the net value follows the other values; with the ceiling
// on, an edit may not raise the net above what was read.
namespace korva::pagamento {

// Surcharge 1, surcharge 2, discount 1, discount 2.
using NumerosContas = std::array<QString, 4>;
using ChavesContas = std::array<std::optional<qint64>, 4>;

// The account keys of the numbers; an empty or 0 number is none, a number no
// allowed account has is none too. Raises RecusaBaixa for a parent or
// inactive account, in slot order. `empresaLocal` picks the accounts,
// `empresa` (the payment's) judges whether one is active.
ChavesContas ValidaContasLinha(const NumerosContas& numeros, qint64 empresaLocal, qint64 empresa);

// Raises RecusaBaixa when the ceiling is on, the row was read (not new) and
// the net rose above what was read.
void ValidaTetoLiquido(bool bloqueiaValorMaior, bool linhaLida, const platform::Decimal& liquido,
                       const platform::Decimal& liquidoLido);

// "#,###,###,##0.00" in the Brazilian form.
QString FormataValor(const platform::Decimal& valor);

// Dates a payment takes (write-off, base, reversal and pre-dated cheque
// dates) lie between 01/01/1900 and 31/12/2099; an empty date is not judged
// here.
inline const char* const kDataInvalida = "Data inválida! Informe uma data entre 01/01/1900 e 31/12/2099.";
bool DataForaDoIntervalo(const QDate& data);

// A write-off row's values as typed: gross, surcharges and discounts.
struct ValoresDigitados {
    platform::Decimal bruto, acrescimo1, acrescimo2, desconto1, desconto2;
};
// Raises RecusaBaixa naming the first negative value, in the order gross,
// surcharge 1, surcharge 2, discount 1, discount 2, then for a write-off
// date outside 1900-2099.
void ValidaEntradaLinha(const ValoresDigitados& valores, const QDate& data);

}  // namespace korva::pagamento
