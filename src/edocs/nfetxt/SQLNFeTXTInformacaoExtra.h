#pragma once

#include <QString>

// The extra information text of an outgoing invoice's NF-e text, one row
// ("texto") per part, in order; parameters :SEQUENCIAL_NOTA, :CODIGO_EMPRESA
// and :TPNF (the outgoing parts need "1").
namespace korva::edoc::nfetxt {

QString SQLInformacaoExtraSaida();

}  // namespace korva::edoc::nfetxt
