/*
 * Answers HTTP calls from memory: DefineResposta stores a status and a body, and each verb
 * function goes through Envia, which counts the request and builds its reply from them. The same
 * reply is given until the next DefineResposta, which also restarts the count.
 */
#include "fuzz/RespostaDaEntrada.h"

#include "platform/net/HttpCliente.h"

#include <string>

namespace {

long status_ = 200;
QByteArray corpo_;
int pedidos_ = 0;

}  // namespace

namespace fuzz {

void DefineResposta(long status, const QByteArray& corpo)
{
    status_ = status;
    corpo_ = corpo;
    pedidos_ = 0;
}

int PedidosRespondidos() { return pedidos_; }

}  // namespace fuzz

namespace platform::net {

RespostaHttp Envia(const QByteArray&, const PedidoHttp& Pedido)
{
    ++pedidos_;
    // A cap of zero means no limit. With a cap of 10, a body of 10 bytes passes and one of 11
    // raises, already counted.
    if (Pedido.tamanhoMaximoResposta > 0 && corpo_.size() > Pedido.tamanhoMaximoResposta) {
        ErroHttp erro("A resposta passa de " + std::to_string(Pedido.tamanhoMaximoResposta) + " bytes e foi recusada.",
                      false);
        erro.MarcaGrandeDemais();
        throw erro;
    }
    RespostaHttp resposta;
    resposta.status = status_;
    resposta.corpo = corpo_;
    resposta.tipoConteudo = "application/json; charset=utf-8";
    return resposta;
}

RespostaHttp Post(const PedidoHttp& Pedido) { return Envia("POST", Pedido); }
RespostaHttp Get(const PedidoHttp& Pedido) { return Envia("GET", Pedido); }
RespostaHttp Put(const PedidoHttp& Pedido) { return Envia("PUT", Pedido); }
RespostaHttp Delete(const PedidoHttp& Pedido) { return Envia("DELETE", Pedido); }
RespostaHttp Patch(const PedidoHttp& Pedido) { return Envia("PATCH", Pedido); }

}  // namespace platform::net
