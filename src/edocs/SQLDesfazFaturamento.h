#pragma once

#include <QString>

// The statements of the billing undo of a load list's orders.
namespace korva::edoc::desfaz {

// The outgoing-invoice package's undo of one order: :seq_romaneio, :sequencial_pedido.
QString SQLDesfazerFaturamento();
// Q_VerificaControle: the retained ICMS-ST control rows of :P_NOTA_SAIDA.
QString SQLVerificaControle();
// Locks the order's NF-e on the load list until the undo ends.
QString SQLTravaNotasDoPedido();
// Read after the lock (a statement of its own, so it sees a send committed
// meanwhile): the number of the order's first NF-e in processing, or no row.
QString SQLNotaEmProcessamentoDoPedido();

}  // namespace korva::edoc::desfaz
