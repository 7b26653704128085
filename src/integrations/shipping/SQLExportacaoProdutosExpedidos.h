#pragma once

#include "src/records/sales/BancoPedidos.h"

#include <QString>

// Statements of the shipped-goods transfer, written for one side (this
// database or the central one through the link).
namespace korva::integracoes::expedicao {

using korva::registros::BancoPedidos;

// Customer name and company of order :pedido; the origin side leaves out
// invoiced orders (unless in cancellation), the destination side invoiced and
// cancelled ones.
QString SQLLocalizaPedido(const BancoPedidos& lado, bool destino, bool filtraFaturado);
// Descriptions and keys of the order's items of product code :codigo (0 all);
// the local destination side joins the items as an outer join.
QString SQLItensPedido(const BancoPedidos& lado, bool externa);
// Some item of order :pedido has a composite product (ROMANEIO_COMPOSICAO 1
// or a virtual composition of its material).
QString SQLTemComposto(const BancoPedidos& lado);
// Some item of order :pedido has a similar product (KORVA_VEN.GRUPO_PRODUTO).
QString SQLTemSimilar(const BancoPedidos& lado);
// The box list (Q_Pedido_Normal locally, Q_Pedido_DBLink through the link):
// boxes of order :sequencial_pedido whose item product has code
// :codigo_produto (0 all).
QString SQLListaCaixas(const BancoPedidos& lado);
// Items of order :pedido that take a box of product :produto: the product
// itself or a product whose composition lists it one or two levels down;
// restricted to item :item unless 0.
QString SQLItemDestino(const BancoPedidos& lado);

}  // namespace korva::integracoes::expedicao
