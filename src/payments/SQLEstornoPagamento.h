#pragma once

#include <QString>

// Statements of the reversal, cheque cancellation and swap dialogs, the
// reversals tab and the offset detail.
namespace korva::pagamento {

// A bank history with its species' type and the flags the reversal checks
// (parameter codigo).
QString SQLHistoricoEstorno();
// The histories the reversal's look-up offers.
QString SQLPesquisaHistoricoEstorno();
// The species the reversal's look-up offers.
QString SQLPesquisaEspecieEstorno();
// TIPO of a movement species typed as text (parameter especie).
QString SQLTipoEspecieMovimento();
// The payment being reversed (parameters movimento, id_pagamento_titulo).
QString SQLPagamentoEstorno();
// Whether the movement is a cheque (parameter movimento).
QString SQLPagamentoPorCheque();
// A paid cheque's movement (parameter movimento).
QString SQLMovimentoCheque();
// The counter-movements of a period (DATA_INICIAL, DATA_FINAL, CODIGO_EMPRESA).
QString SQLEstornos();
// The reversed titles of one reversal (id_estorno_pagamento).
QString SQLTitulosEstornos();
// The titles payable an offset paid and the receivables it settled
// (id_transacao_pagamento).
QString SQLDetalheLiquidacao();
QString SQLTitulosCompensacao();

}  // namespace korva::pagamento
