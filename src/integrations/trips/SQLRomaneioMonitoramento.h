#pragma once

#include "src/integrations/trips/OperacoesTrafegus.h"

#include <QString>

// The load list as the trip-monitoring window shows and sends it: its
// first order's row with vehicle, driver and carrier.
namespace korva::integracoes::viagens {

struct RomaneioMonitoramento {
    bool encontrado = false;
    QString sequencialRomaneio;
    QString codigoMotorista;
    QString nomeMotorista;
    RomaneioTrafegus trafegus;
};

// Empty (encontrado false) when the load list has no order or no vehicle.
RomaneioMonitoramento LeRomaneioMonitoramento(double codigoEmpresa, double sequencialRomaneio);

}  // namespace korva::integracoes::viagens

namespace korva::integracoes::viagens {

// The carrier, the first delivery assistant and the vehicle's description
// of the load list; possuiEntregador false when it has neither assistant.
struct AjudanteRomaneio {
    bool possuiEntregador = false;
    QString razaoSocial;
    QString idEntidadeEntregador;
    QString cpfEntregador;
    QString nomeEntregador;
    QString veiculoDescricao;
};
AjudanteRomaneio LeAjudanteRomaneio(double codigoEmpresa, double sequencialRomaneio);

}  // namespace korva::integracoes::viagens
