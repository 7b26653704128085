#pragma once

#include "src/integrations/trips/SessaoMonitoramento.h"

#include "platform/net/HttpCliente.h"

// One request to the REST monitoring services (login, layouts "T", "X" and
// "P"): the reply is outside input, so its size and nesting are bounded
// before any call reads it.
namespace korva::integracoes::viagens {

// The largest reply taken, as the SOAP trip client's.
inline constexpr qint64 TamanhoMaximoRespostaMonitoramento = 16LL * 1024 * 1024;

// Sends the request with the reply cap (a longer reply raises
// platform::net::ErroHttp). A reply nested deeper than
// json::ProfundidadeMaxima is not read: its red line is shown and
// json::ErroRespostaProfunda raised, for the call's own failure handling.
platform::net::RespostaHttp EnviaMonitoramento(const SessaoMonitoramento& sessao, const QByteArray& metodo,
                                               platform::net::PedidoHttp pedido);

}  // namespace korva::integracoes::viagens
