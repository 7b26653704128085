#pragma once

#include "src/integrations/trips/OperacoesRoteirizador.h"
#include "src/integrations/trips/RegrasMonitoramentoViagens.h"

#include <functional>

// One button of the trip-monitoring window on the route planner's layout:
// the checks, the login, the release calls in order, and a failure turned
// into a line and a log row.
namespace korva::integracoes::viagens {

struct AcaoRoteirizador {
    EstadoValidacao estado;  // the status as read when the action started
    QString idRota;          // route id of the load list's first order
    QString idRotaPois;      // route id of the first point row (the confirmation's)
    QStringList pois;        // every point of interest of the load list
    std::function<bool()> autentica;
    // "Processa Retorno" and "Cancela Rota": the route return and the cancel.
    std::function<bool()> obterRotas;
    std::function<bool()> cancelarRota;
};

// Runs "Envia", "Resolve", "Cancela" (the confirmation is the window's),
// "Processa Retorno" or "Cancela Rota".
// Only a failure while writing the failure row leaves it.
void ExecutaAcaoRoteirizador(SessaoMonitoramento& sessao, BaseRoteirizador& base, const AcaoRoteirizador& acao);

}  // namespace korva::integracoes::viagens
