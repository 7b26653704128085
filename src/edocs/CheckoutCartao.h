#pragma once

#include <QString>

#include <functional>
#include <memory>

// The card checkout the NF-e send verifies and captures card sales through;
// its implementation belongs to the integrations (registered by the wiring).
namespace korva::edoc {

class CheckoutCartao {
public:
    virtual ~CheckoutCartao() = default;
    // "OK" or the reason it failed.
    virtual QString ConsultarPagamentoCheckoutOrderNumber(const QString& Pedido) = 0;
    virtual QString CapturarTransacao(const QString& Pedido) = 0;
};

using FabricaCheckoutCartao = std::function<std::unique_ptr<CheckoutCartao>()>;

}  // namespace korva::edoc
