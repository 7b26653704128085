#pragma once

#include <QString>

// The queries of a loose outgoing invoice (kind "A"): every column already in
// its final NF-e text form. Its titles are those of SQLTitulosFaturamento.
namespace korva::edoc::nfetxt {

// The invoices in KORVA.CLAUSULA_IN key 1, by invoice number.
QString SQLCabecalhoAvulsa();
// Parameter :SEQUENCIAL_NOTA; the items in their order.
QString SQLItensAvulsa();
// Parameter :SEQUENCIAL_NOTA: the complemented outgoing invoice (TIPO "C"),
// then the incoming invoices of the cattle settlements it returns (TIPO "D").
QString SQLReferenciadasAvulsa();

}  // namespace korva::edoc::nfetxt
