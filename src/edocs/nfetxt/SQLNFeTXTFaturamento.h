#pragma once

#include <QString>

// The queries of an outgoing invoice of a billing (kind "F"): every column
// already in its final NF-e text form.
namespace korva::edoc::nfetxt {

// The invoices in KORVA.CLAUSULA_IN key 1, by invoice number. In production
// an invoice whose order category makes documents without fiscal validity
// is not read; a Brazilian recipient needs a registered postal code.
QString SQLCabecalhoFaturamento();
// Parameter :SEQUENCIAL_NOTA.
QString SQLItensFaturamento();
// Parameters :NFAT and :SEQUENCIAL_NOTA: one row per title shown.
QString SQLTitulosFaturamento();
// Parameter :SEQUENCIAL_NOTA: [sequencial, nota, serie, codigo, nome] of an
// outgoing invoice; the party is the customer, else the supplier of a return.
QString SQLNotaSolicitadaSaida();

}  // namespace korva::edoc::nfetxt
