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

// The frame registers the integrations' card client here; each window takes
// it when created (a test may hand its own afterwards).
namespace registro {
inline FabricaCheckoutCartao fabricaCheckout;
}

inline void RegistraFabricaCheckoutCartao(FabricaCheckoutCartao fabrica) { registro::fabricaCheckout = std::move(fabrica); }

inline const FabricaCheckoutCartao& FabricaCheckoutCartaoRegistrada() { return registro::fabricaCheckout; }

}  // namespace korva::edoc
