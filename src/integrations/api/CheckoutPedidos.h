#pragma once

#include "platform/core/Exceptions.h"

#include <QString>

// The card checkout as the e-document window uses it for the card-paid
// orders of the documents it issues. The integrations subsystem owns the
// client; the frame registers it.
namespace korva::integracoes {

class CheckoutPedidos {
public:
    virtual ~CheckoutPedidos() = default;
    // "OK" or what went wrong; never raise. AIdPedido is the order's key.
    virtual QString CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno) = 0;
    virtual QString ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno) = 0;
};

namespace registro {
inline CheckoutPedidos* checkout = nullptr;
}

inline void RegistraCheckoutPedidos(CheckoutPedidos* checkout) { registro::checkout = checkout; }

// The checkout the frame registered; raises when none was.
inline CheckoutPedidos& CheckoutPedidosRegistrado()
{
    if (!registro::checkout)
        throw platform::Exception(QStringLiteral("O checkout de cartão não está disponível nesta instalação."));
    return *registro::checkout;
}

}  // namespace korva::integracoes
