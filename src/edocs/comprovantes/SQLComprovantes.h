#pragma once

#include <QString>

// The statements of the delivery receipts and the stub list. The selected
// invoices stand under key 1 of korva.clausula_in, the stub list's under 13.
namespace korva::edoc::comprovantes::sql {

// One row per receipt page and copy (VIA 1 and 2) of every selected invoice
// (:linhas item lines a page; the page count divides by 13).
QString ComprovanteQuebra();
// The item lines :inicio to :fim of the invoice :id_nota_fiscal.
QString Comprovante();
// The receivable titles of the invoice :id_nota_fiscal.
QString ComprovanteTitulos();
// Item count, volumes, weight and value of the invoice :id_nota_fiscal, with its customer.
QString ComprovanteTotal();
// Lots of the sales orders under key 13, for companies that print them.
QString ComprovanteRastreabilidade();
// IMPRIME_RECIBO_PGTO_ENTREGA of the company :codigo_empresa.
QString ParametrosVendas();
// The NF-e under key 13 the user may see, by load list, date and number.
QString Canhotos();
// GERA_DOC_SEM_VALIDADE_FISCAL of the invoice's order category.
QString GeraDocSemValidadeFiscal();

// The stubs of the outgoing NF-e of the load lists under key 14, with the
// stub list's columns.
QString RelatorioRomaneios();
// Returns with option 'C' of the invoice :id_nota_fiscal whose voucher is unused.
QString Voucher();

}  // namespace korva::edoc::comprovantes::sql
