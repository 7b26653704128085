/*
 * Builds the lost-connection error from one fixed user text and SQLSTATE 08006 (connection
 * failure), keeping the caller's detail out of the message.
 */
#include "platform/core/ConexaoPerdida.h"

namespace platform {

QString EConexaoPerdida::Mensagem()
{
    return QStringLiteral("A conexão com o banco de dados foi perdida. O que não foi gravado até aqui não foi salvo: "
                          "feche as janelas e conecte-se novamente.");
}

EConexaoPerdida::EConexaoPerdida(const QString& detalhe)
    : EDatabaseError(Mensagem(), QStringLiteral("08006")), detalhe_(detalhe)
{
}

}  // namespace platform
