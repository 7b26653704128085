#pragma once

#include <QString>

// The extra information text of an outgoing invoice's NF-e text, one row
// ("texto") per part, in order; parameters :SEQUENCIAL_NOTA, :CODIGO_EMPRESA
// and :TPNF (the outgoing parts need "1").
namespace korva::edoc::nfetxt {

// "F" and "A": the public-bodies ICMS, the taxation lines, the ICMS groups' observations.
QString SQLInformacaoExtraSaida();
// "DE": the ICMS groups' observations.
QString SQLInformacaoExtraDevolucaoEntrada();
// "DS" (:TPNF "0", the incoming return's key): the ICMS groups' observations
// of the returned sale invoices.
QString SQLInformacaoExtraDevolucaoSaida();

}  // namespace korva::edoc::nfetxt
