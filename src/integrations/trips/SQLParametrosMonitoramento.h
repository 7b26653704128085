#pragma once

#include "src/integrations/trips/RegrasMonitoramentoViagens.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the trip-monitoring window reads when it opens and before an action:
// the company's provider and API keys, and the load list's status, route
// ids and points of interest.
namespace korva::integracoes::viagens {

struct ParametrosMonitoramento {
    QString layout;  // LAYOUT_INTEGRACAO
    std::optional<double> idApiPathfind;
    std::optional<double> idApiTrafegus;
    std::optional<double> codigoPgrPadrao;
    std::optional<double> idApiRavex;
};

// The company's row; an absent row reads as no provider.
ParametrosMonitoramento LeParametrosMonitoramento(double codigoEmpresa);

// The API every call of the layout uses: "P" route planner, "T" and "X"
// monitoring services; 0 for any other layout or an empty key.
double EscolheIdApi(const ParametrosMonitoramento& parametros);

// The checks' input for one action on the load list, read when it starts.
EstadoValidacao LeEstadoValidacao(const ParametrosMonitoramento& parametros, double codigoEmpresa,
                                  double sequencialRomaneio, const QString& acao);

// The route of the load list's first order ("0" without one: the release,
// consult and revert URLs), and the loading confirmation's route (that of
// the first point row) with every point of interest of its orders.
struct RotaRomaneio {
    QString idRota;
    QString idRotaPois;
    QStringList pois;
};
RotaRomaneio LeRotaRomaneio(double codigoEmpresa, double sequencialRomaneio);

}  // namespace korva::integracoes::viagens
