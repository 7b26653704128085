/*
 * Counts the days from a fixed base date and folds the count into four digits.
 */
#include "src/foundation/core/FatorVencimento.h"

namespace korva {

namespace {
constexpr int kPrimeiroFator = 1000;
constexpr int kFatoresPorCiclo = 9000;
}  // namespace

int FatorVencimento(const QDate& Vencimento)
{
    if (!Vencimento.isValid())
        return 0;
    const qint64 dias = QDate(1997, 10, 7).daysTo(Vencimento);
    if (dias < 0)
        return 0;
    if (dias < kPrimeiroFator)
        return static_cast<int>(dias);
    // 9999 days stay 9999; 10000 give (9000 % 9000) + 1000 = 1000, so a folded factor never drops
    // below 1000.
    return static_cast<int>((dias - kPrimeiroFator) % kFatoresPorCiclo + kPrimeiroFator);
}

}  // namespace korva
