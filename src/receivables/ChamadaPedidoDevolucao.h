#pragma once

#include <QtGlobal>

class QObject;
namespace korva::host {
class TF_DevolucaoMercadoria;
}

namespace korva::devolucao {

// What the new-order step of the returns wizard hands the return order typing
// window (TF_DevolucaoDigitacaoPedido): the returned order
// (`contexto->sequencial_pedido`), whose order dataset it opens after list 0
// of KORVA.CLAUSULA_IN was emptied, and into which it inserts a new order.
// Shown modally with `owner` as owner and released.
struct ChamadaPedido {
    QObject* owner = nullptr;
    korva::host::TF_DevolucaoMercadoria* contexto = nullptr;
};

// Opens the order typing window; returns the key of the new sales order (0:
// none was made, or the window deleted it on closing). Its failures go on.
double AbrePedidoDevolucao(const ChamadaPedido& chamada);

// The return details' "&Pedido": that order in the typing window, every
// control off but "Sair" (an order missing or cancelled: nothing opens).
void AbrePedidoDevolucaoSomenteLeitura(QObject* owner, qint64 sequencialPedido);

}  // namespace korva::devolucao
