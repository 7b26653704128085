#pragma once

#include <QString>

// The queries of an incoming return from a customer (kind "DS"): every
// column already in its final NF-e text form.
namespace korva::edoc::nfetxt {

// The invoices in KORVA.CLAUSULA_IN key 1, by invoice number; a Brazilian
// customer needs a registered postal code.
QString SQLCabecalhoDevolucaoSaida();
// Parameter :SEQUENCIAL_NOTA: the returned items, with their NF-e item's taxes.
QString SQLItensDevolucaoSaida();
// Parameter :SEQUENCIAL_NOTA: the customer's sale invoices returned (TIPO "D").
QString SQLReferenciadasDevolucaoSaida();
// Parameter :SEQUENCIAL_NOTA: [sequencial, nota, serie, codigo, nome] of the invoice.
QString SQLNotaSolicitadaDevolucaoSaida();

}  // namespace korva::edoc::nfetxt
