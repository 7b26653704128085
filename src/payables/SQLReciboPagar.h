#pragma once

#include <QString>

// The statements of the payment receipts. They read the titles of the
// session's list 0 (korva.clausula_in); in transaction mode ('S') also the
// transaction rows of list 99 and the payment transactions of list 12.
namespace korva::titulo_pagar {

// One row per payee, company, settled state and (mode 'S') title;
// parameters :data (null: today) and :LISTA_VALOR_LIQUIDADO ('N' or 'S').
QString SQLRecibo();

// A payee's payments and invoice offsets on a date (layouts C and D);
// parameters :CODIGO_FORNECEDOR and :Data.
QString SQLPagamentosDoDia();

// What a payee was paid (VALOR_PAGO), and the payment lines (TIPO,
// DOCUMENTO, DATA, VALOR) in date order; parameters :codigo_fornecedor and
// :lista_valor_liquidado.
QString SQLValorPago();
QString SQLFormasPagamento();

// Layout A: one row per title, with what its receipt prints.
QString SQLReciboLayoutA();

// A company's header block (parameter :CODIGO_EMPRESA).
QString SQLEmpresaRecibo();

}  // namespace korva::titulo_pagar
