#pragma once

#include "src/integrations/trips/OperacoesRavex.h"

#include <optional>
#include <vector>

// The reads that feed the layout-"X" calls: an order with its client, items
// and weights; the load list's vehicle, billed trip, deliveries, invoices and
// invoice items; the orders listed for sending. Numbers come as display
// texts with a decimal comma, as the calls expect them.
namespace korva::integracoes::viagens {

struct PedidoLidoRavex {
    PedidoFonteRavex fonte;
    QString idPedidoRavex;  // the order's own service id
};

struct ItemPedidoLidoRavex {
    ItemPedidoFonteRavex fonte;
    QString idItemRavex;
};

// The order with its client (the delivery client when set), the client's type
// and delivery place; none when the order, its client or the type is missing.
std::optional<PedidoLidoRavex> LePedidoRavex(double codigoEmpresa, qint64 sequencialPedido);
// Gross weight of each product of the order, by product code ("10.50").
std::vector<QString> LePesosPedidoRavex(double codigoEmpresa, qint64 sequencialPedido);
std::vector<ItemPedidoLidoRavex> LeItensPedidoRavex(double codigoEmpresa, qint64 sequencialPedido);
// The equipment with its fleet type and owner; none when one is missing.
std::optional<VeiculoFonteRavex> LeVeiculoRavex(qint64 codigoEquipamento);
// The load list's vehicle.
qint64 LeVeiculoRomaneioRavex(double codigoEmpresa, double sequencialRomaneio);
// Company 0: any company. A cancelled, transshipped or returned load list
// gives an empty identifier and monitoring id 0.
ViagemFonteRavex LeViagemFaturadaRavex(double sequencialRomaneio, double codigoEmpresa);
std::vector<EntregaFonteRavex> LeEntregasRavex(double sequencialRomaneio, double codigoEmpresa);
std::vector<NotaFonteRavex> LeNotasFiscaisRavex(double sequencialRomaneio, double codigoEmpresa);
std::vector<ItemNotaFonteRavex> LeItensNotaFiscalRavex(qint64 idNotaFiscal, double sequencialRomaneio,
                                                       double codigoEmpresa);
// The orders of list 1 of korva.clausula_in, by number.
std::vector<qint64> LePedidosListadosRavex();
// The order's integration row set to "E", or inserted "F"/"E"/"API".
void MarcaPedidoIntegradoRavex(qint64 sequencialPedido);

// "12.5000" as the system shows it: "12,5".
QString TextoExibicao(const QString& textoServidor);

}  // namespace korva::integracoes::viagens
