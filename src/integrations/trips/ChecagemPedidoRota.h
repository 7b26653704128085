#pragma once

#include "src/integrations/trips/SessaoMonitoramento.h"

// The checks an order of a returned route passes before it is bound to the
// new romaneio; each writes its red line when it refuses.
namespace korva::integracoes::viagens {

// True: refused. No such order for the company: "Pedido não é da empresa corrente".
bool PedidoOutraEmpresa(const SessaoMonitoramento& sessao, double codigoEmpresa, double sequencialPedido);
// True: refused. The order is on an existing romaneio: "Pedido já está vinculado a um romaneio".
bool PedidoVinculadoRomaneio(const SessaoMonitoramento& sessao, double codigoEmpresa, double sequencialPedido);
// True: refused. The order is cancelled ('C' or 'R'): "Pedido cancelado".
bool PedidoCancelado(const SessaoMonitoramento& sessao, double codigoEmpresa, double sequencialPedido);

}  // namespace korva::integracoes::viagens
