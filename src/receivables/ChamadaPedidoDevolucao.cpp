#include "src/receivables/ChamadaPedidoDevolucao.h"

#include "platform/core/Exceptions.h"

namespace korva::devolucao {

double AbrePedidoDevolucao(const ChamadaPedido& /*chamada*/)
{
    throw platform::Exception(QStringLiteral("Digitação do pedido de devolução indisponível."));
}

}  // namespace korva::devolucao
