#pragma once

#include <QtGlobal>

// The card-paid order of an e-document as the e-document window treats it:
// its payment read at the checkout, and its pre-authorisation captured when
// it is authorised and the user confirms.
namespace korva::integracoes {

void CapturaPedidoCartao(qint64 sequencialPedido);

}  // namespace korva::integracoes
