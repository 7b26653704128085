#pragma once

#include <QByteArray>

// The transport of the fuzz targets that drive a real client: every request
// is answered at once, with no network, by the reply the target made of its
// input. Linked in place of platform/net/HttpCliente.cpp, it defines the
// same functions and keeps the caller's reply cap as the real one does.
namespace fuzz {

void DefineResposta(long status, const QByteArray& corpo);
// Requests answered since the last DefineResposta.
int PedidosRespondidos();

}  // namespace fuzz
