#pragma once

#include "src/integrations/trips/OperacoesTrafegus.h"
#include "src/integrations/trips/RegrasMonitoramentoViagens.h"

#include <functional>

// One button of the trip-monitoring window on layout T: the checks, the
// login, the ordered calls, and a failure turned into a line and a log row.
namespace korva::integracoes::viagens {

struct AcaoTrafegus {
    EstadoValidacao estado;  // the status as read when the action started
    RomaneioTrafegus romaneio;
    bool possuiEntregador = false;
    std::function<QString()> documentoViagem;          // built just before the insert
    std::function<RomaneioTrafegus()> releRomaneio;    // after the insert stored the trip code
    std::function<bool()> autentica;
};

// Runs "Envia", "Resolve" or "Cancela" (the confirmation is the window's).
// Only a failure while writing the failure row leaves it.
void ExecutaAcaoTrafegus(SessaoMonitoramento& sessao, OperacoesTrafegus& operacoes, BaseTrafegus& base,
                         const AcaoTrafegus& acao);

}  // namespace korva::integracoes::viagens
