#pragma once

#include <QDate>

namespace korva {

// The due-date factor of a boleto bar code (FEBRABAN): days from 1997-10-07
// to the due date, kept to four digits: once it reaches 10000 (2025-02-22)
// it starts again at 1000 and so every 9000 days. An invalid date (no due
// date) gives 0; a date before the base date gives 0 too.
int FatorVencimento(const QDate& Vencimento);

}  // namespace korva
