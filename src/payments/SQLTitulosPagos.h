#pragma once

#include <QString>

// Statements of the "Títulos Pagos" tab and of the cancellation of a payment.
namespace korva::pagamento {

// Q_Cheque: the payments of a period (bank movements, single invoice
// payments, transaction payments, offsets), ordered by date; the tab sums
// them itself. With `chave` every row carries the title key CHAVE (a bank
// movement then lists once per title).
// Parameters: empresa, local, utiliza_empresa_local_cc, data_inicial, data_final.
QString SQLCheque(bool chave);
// Q_Titulo: the titles a bank movement paid (parameters movimento, usuario).
QString SQLTitulo();
// Q_Pagamento_Fatura: the titles of a payment without movement (parameters
// id_pagamento_fatura, tipo, usuario): a transaction key for 'T' and 'CD'.
QString SQLPagamentoFatura();
// Q_ChequeMovimento: the customer cheques of a transaction payment (parameter id_pagamento_fatura).
QString SQLChequeMovimento();
// Q_Soma_Liquido: count and net sum of a movement's payments and reversals (parameter movimento_bancario).
QString SQLSomaLiquido();

}  // namespace korva::pagamento
