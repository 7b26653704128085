#pragma once

#include <QString>

// The statements of the returns-of-goods wizard.
namespace korva::devolucao {

// A grouped order's distribution: its main order and that order's invoices
// (first: the lowest invoice key), when the main order has titles receivable.
QString SQLPedidoAgrupado();
// The order's category and its OPERACAO (as OPERACAO_CATEGORIA).
QString SQLVerificaCategoria();
// One return line of the returned order's item (the server's package).
QString SQLAtualizaPedido();
// The reason's description (no row for an unknown code).
QString SQLDescricaoMotivo();
// The reasons the look-up offers.
QString SQLPesquisaMotivo();
// Other sales orders of the customer and representative with an open title,
// for the look-up and its check.
QString SQLPesquisaPedidoAbatimento();
QString SQLValidaPedido();
// The representative of the returned order.
QString SQLRepresentantePedido();
// The return's title payable.
QString SQLInsereDevolucaoPagar();

}  // namespace korva::devolucao
