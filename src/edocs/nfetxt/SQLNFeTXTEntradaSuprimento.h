#pragma once

#include <QString>

// The header and item queries of an incoming invoice the company issues
// itself (kind "ES"): every column already in its final NF-e text form.
namespace korva::edoc::nfetxt {

// The invoices in KORVA.CLAUSULA_IN key 1, by invoice number; an invoice whose
// company or party postal code is not registered with a city yields no row.
QString SQLCabecalhoEntradaSuprimento();
// Parameter :SEQUENCIAL_NOTA.
QString SQLItensEntradaSuprimento();
// Parameter :SEQUENCIAL_NOTA: [sequencial, nota, serie, codigo, nome] of the invoice.
QString SQLNotaSolicitadaEntrada();

}  // namespace korva::edoc::nfetxt
