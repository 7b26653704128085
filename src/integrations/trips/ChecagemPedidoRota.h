#pragma once

#include "src/integrations/trips/SessaoMonitoramento.h"

#include <QtGlobal>

#include <map>
#include <vector>

// The checks an order of a returned route passes before it is bound to the
// new romaneio; each writes its red line when it refuses.
namespace korva::integracoes::viagens {

// True: refused. No such order for the company: "Pedido não é da empresa corrente".
bool PedidoOutraEmpresa(const SessaoMonitoramento& sessao, double codigoEmpresa, double sequencialPedido);
// True: refused. The order is on an existing romaneio: "Pedido já está vinculado a um romaneio".
bool PedidoVinculadoRomaneio(const SessaoMonitoramento& sessao, double codigoEmpresa, double sequencialPedido);
// True: refused. The order is cancelled ('C' or 'R'): "Pedido cancelado".
bool PedidoCancelado(const SessaoMonitoramento& sessao, double codigoEmpresa, double sequencialPedido);

// What the three checks need of one order, read for a whole route at once.
struct SituacaoPedidoRota {
    bool daEmpresa = false;
    bool vinculado = false;
    bool cancelado = false;
};

// The orders' situations in one query; an order missing from the company
// comes back with daEmpresa false.
std::map<qint64, SituacaoPedidoRota> SituacaoPedidosRota(double codigoEmpresa, const std::vector<qint64>& pedidos);

// True: refused, by the first check that refuses, in the order above, with
// that check's red line.
bool PedidoRecusado(const SessaoMonitoramento& sessao, const SituacaoPedidoRota& situacao);

}  // namespace korva::integracoes::viagens
