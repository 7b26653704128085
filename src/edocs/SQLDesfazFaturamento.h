#pragma once

#include <QString>

// The statements of the billing undo of a load list's orders.
namespace korva::edoc::desfaz {

// The outgoing-invoice package's undo of one order: :seq_romaneio, :sequencial_pedido.
QString SQLDesfazerFaturamento();
// Q_VerificaControle: the retained ICMS-ST control rows of :P_NOTA_SAIDA.
QString SQLVerificaControle();

}  // namespace korva::edoc::desfaz
