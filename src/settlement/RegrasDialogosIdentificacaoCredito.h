#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

// The checks of the cheque dialog of a credit identification before it
// saves: every positive surcharge or discount has its account, and the
// credit date is not earlier than the cheque's last movement. The amounts
// themselves follow the settlement's title dialog rules
// (RegrasLiquidacaoTituloModifica).
namespace korva::liquidacao::credito {

struct ValorEConta {
    platform::Decimal valor;
    QString conta;  // the ledger account number typed
};

// In the order surcharge 1, surcharge 2, discount 1, discount 2: the message
// of the first positive amount without an account; a negative one needs none.
std::optional<QString> ContaFaltando(const std::array<ValorEConta, 4>& pares);

// A cheque without earlier movements, or one last moved on or before the
// row's date, passes.
bool DataMovimentoChequeAceita(const QDate& dataLinha, const std::optional<QDate>& ultimaMovimentacao);

// The suggestion of the net entry: none while the open value is not above
// 0; otherwise as the settlement's title dialog suggests it.
struct SugestaoValor {
    QString rotulo, valor;
};
SugestaoValor SugestaoDoDialogo(const platform::Decimal& liquido, const platform::Decimal& aberto);

// The question asked while the row's date is earlier than the last movement.
QString PerguntaDataMovimentoCheque(const QDate& ultimaMovimentacao, const QDate& dataCredito);

}  // namespace korva::liquidacao::credito
