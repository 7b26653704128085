#pragma once

#include "src/settlement/CancelamentoLiquidacao.h"

#include <functional>

// The cash register's part of an integral cancellation, on the cash core:
// one '-' line per title (all with the account's last number + 1 printed and
// SEQUENCIAL 0), or the authentication dialog in cancellation mode.
namespace korva::liquidacao::cancelamento {

class CaixaCancelamento : public CaixaDoCancelamento {
public:
    // empresaLocal: printed first on every line. autentica: authenticates
    // the transaction's titles (none: the authentication window, ownerless).
    CaixaCancelamento(qint64 empresaLocal, std::function<void(qint64)> autentica = {});

    void Autentica(qint64 transacao) override;
    void EscreveEstornos(qint64 transacao) override;

private:
    qint64 empresaLocal_ = 0;
    std::function<void(qint64)> autentica_;
};

}  // namespace korva::liquidacao::cancelamento
