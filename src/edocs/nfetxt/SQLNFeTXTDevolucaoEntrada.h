#pragma once

#include <QString>

// The queries of an outgoing return of purchased goods (kind "DE"): every
// column already in its final NF-e text form.
namespace korva::edoc::nfetxt {

// The invoices in KORVA.CLAUSULA_IN key 1, by invoice number; the supplier's
// postal code must be registered with a city.
QString SQLCabecalhoDevolucaoEntrada();
// Parameter :SEQUENCIAL_NOTA.
QString SQLItensDevolucaoEntrada();
// Parameter :SEQUENCIAL_NOTA: the incoming invoices returned (TIPO "D").
QString SQLReferenciadasDevolucaoEntrada();

}  // namespace korva::edoc::nfetxt
