#pragma once

#include "src/integrations/trips/SessaoMonitoramento.h"

#include <QString>

// The route planner's vehicle by plate.
namespace korva::integracoes::viagens {

// The active vehicle whose plate matches once hyphens and blanks are removed
// from both. Without one, the inconsistency "Veículo não cadastrado." is kept
// on a connection of its own (it stays when the route is undone), the red line
// is written and the call ends with a silent abort.
qint64 RetornaCodigoEquipamento(const SessaoMonitoramento& sessao, const QString& placa, double codigoEmpresa,
                                double sequencialRomaneio);

}  // namespace korva::integracoes::viagens
