#pragma once

#include "src/integrations/shipping/traceability/DadosSafeTrace.h"

#include <QString>

// The traceability data of a load list's orders, read on the shared
// connection from sales, production and cattle tables.
namespace korva::integracoes::rastreabilidade {

// The message of one order (0: every eligible order of the load list); any
// failure raises "Erro na geração dos dados de Integração Safe Trace: " and
// its reason.
romaneio GeraDadosSafeTrace(double SequencialPedido, double SequencialRomaneio);

// Fills the object (its orders replaced); raises the plain reason.
void CarregaDadosSafeTrace(romaneio& objeto, double SequencialPedido, double SequencialRomaneio);

// The schema prefix of the unit reached through the link: the registered
// foreign server's name in lower case and "_"; a name that is no registered
// server raises.
QString PrefixoDoLink(const QString& DBLink);

}  // namespace korva::integracoes::rastreabilidade
