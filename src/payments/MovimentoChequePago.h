#pragma once

#include "platform/core/Decimal.h"

#include <QString>

#include <optional>

// A paid cheque's bank movement as the cancellation and swap dialogs read it.
namespace korva::pagamento {

struct MovimentoChequePago {
    qint64 movimento = 0;
    qint64 contaCorrente = 0;
    QString documento;
    platform::Decimal valor;
    QString especie;
    bool conciliado = false;  // SITUACAO 'C' or a reconciliation date
};

std::optional<MovimentoChequePago> LeMovimentoChequePago(qint64 movimento);

}  // namespace korva::pagamento
