/*
 * Sends one request with the reply's size capped and checks the reply's nesting before handing it
 * back, whatever its status.
 */
#include "src/integrations/trips/RespostaMonitoramento.h"

#include "src/foundation/core/JsonResposta.h"

namespace korva::integracoes::viagens {

platform::net::RespostaHttp EnviaMonitoramento(const SessaoMonitoramento& sessao, const QByteArray& metodo,
                                               platform::net::PedidoHttp pedido)
{
    pedido.tamanhoMaximoResposta = TamanhoMaximoRespostaMonitoramento;
    platform::net::RespostaHttp resposta = platform::net::Envia(metodo, pedido);
    try {
        json::ConfereProfundidade({resposta.corpo.constData(), size_t(resposta.corpo.size())});
    } catch (const json::ErroRespostaProfunda& erro) {
        // The red line names the cause; the rethrow keeps the caller from parsing the body.
        sessao.Linha(erro.Message(), CorLinha::Vermelho);
        throw;
    }
    return resposta;
}

}  // namespace korva::integracoes::viagens
