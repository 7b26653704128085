#pragma once

#include <QString>

// The queries of an incoming invoice of a cattle purchase (kind "FE"): the
// invoice with its settlement, the farmer and the producer invoices.
namespace korva::edoc::nfetxt {

// As the "ES" header, with the settlement's columns, the farmer's CNPJ or
// CPF and the settlement's texts in infCpl.
QString SQLCabecalhoFaturamentoEntrada();
// Parameter :SEQUENCIAL_NOTA: one item per producer invoice of the purchase
// order and farmer.
QString SQLItensFaturamentoEntrada();
// Parameters :SEQUENCIAL_NOTA, :CODIGO_EMPRESA, :TPNF: the cattle parameters'
// ICMS group observation for their return operation nature (when it is the
// invoice's), the total of the producer invoices and the settlement's
// instalments, one row ("texto") per part.
QString SQLInformacaoExtraFaturamentoEntrada();

}  // namespace korva::edoc::nfetxt
