#pragma once

#include <QByteArray>

// The installation's application code for the layout-T monitoring service,
// sent in the "X-App-Trafegus" header of every request.
namespace korva::integracoes::viagens {

// `Trafegus/CodigoAplicacao` of the installation's preferences ('' when unset).
QByteArray CodigoAplicacaoTrafegus();

}  // namespace korva::integracoes::viagens
