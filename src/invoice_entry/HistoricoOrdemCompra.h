#pragma once

#include <QString>
#include <QVariant>

// The purchase-order history of an invoice's item: the order items of the
// material on the orders the invoice delivers, and the invoices that
// delivered each order.
namespace korva::nota_entrada {

// Order items of :CODIGO_MATERIAL on the orders of :SEQUENCIAL_NOTA_ENTRADA.
QString SQLItensOrdemCompra();
// One row per invoice that delivered the order (:ANO_ORDEM_COMPRA,
// :NUMERO_ORDEM_COMPRA) and per item of it with :CODIGO_MATERIAL, newest
// document first.
QString SQLNotasDaOrdem();
// The material is on an item of an order the invoice delivers (the
// "Histórico OC" button is shown).
bool MaterialNasOrdensDaNota(const QVariant& nota, const QVariant& material);

}  // namespace korva::nota_entrada
