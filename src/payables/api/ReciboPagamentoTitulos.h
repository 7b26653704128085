#pragma once

#include "platform/core/Exceptions.h"

#include <QDate>
#include <QString>
#include <QVariant>

// The payment receipt of titles payable, printed for a caller that filled
// the key lists it reads (0: titles, 99: work rows, 12: transactions). The
// frame registers the titles subsystem's.
namespace korva::titulo_pagar {

struct PedidoRecibo {
    QVariant empresa;       // the header company
    QVariant firma;         // the firm named in the declaration
    QString leiaute;        // IMPRIME_RECIBO_PAGAR as configured
    QDate dataPagamento;    // layouts C and D
};

class ReciboPagamentoTitulos {
public:
    virtual ~ReciboPagamentoTitulos() = default;
    // Shows the receipt of the layout in the preview.
    virtual void Imprime(const PedidoRecibo& pedido) = 0;
};

namespace registro {
inline ReciboPagamentoTitulos* recibo = nullptr;
}

inline void RegistraReciboPagamentoTitulos(ReciboPagamentoTitulos* recibo) { registro::recibo = recibo; }

// The receipt the frame registered; raises when none was.
inline ReciboPagamentoTitulos& ReciboPagamentoTitulosRegistrado()
{
    if (!registro::recibo)
        throw platform::Exception(QStringLiteral("O recibo de pagamento não está disponível nesta instalação."));
    return *registro::recibo;
}

}  // namespace korva::titulo_pagar
