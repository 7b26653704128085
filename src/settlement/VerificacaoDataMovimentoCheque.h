#pragma once

#include <QDate>

// A cheque is moved only on or after its last movement: while the date given
// is earlier, the user is asked for a valid one. True when the date (possibly
// changed in `data`) is acceptable; No ends with false.
namespace korva::liquidacao::credito {

bool VerificaDataMovimentoCheque(qint64 cheque, QDate& data, QObject* dono);

}  // namespace korva::liquidacao::credito
