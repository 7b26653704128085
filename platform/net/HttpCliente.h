#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <stdexcept>

// Synchronous HTTP requests with a bounded time-out (the caller's thread
// waits, as the windows that use it expect).
namespace platform::net {

// The request could not be made or got no reply (refused connection, name
// not found, time-out...). The text is libcurl's description.
class ErroHttp : public std::runtime_error {
public:
    ErroHttp(const std::string& texto, bool conexaoRecusada)
        : std::runtime_error(texto), conexaoRecusada_(conexaoRecusada)
    {
    }
    bool ConexaoRecusada() const { return conexaoRecusada_; }
    bool RespostaGrandeDemais() const { return grandeDemais_; }
    void MarcaGrandeDemais() { grandeDemais_ = true; }
    // The time limit passed before the reply came (or the connection was made).
    bool TempoEsgotado() const { return tempoEsgotado_; }
    void MarcaTempoEsgotado() { tempoEsgotado_ = true; }

private:
    bool conexaoRecusada_;
    bool grandeDemais_ = false;
    bool tempoEsgotado_ = false;
};

struct PedidoHttp {
    QString url;
    QByteArray corpo;
    QList<QPair<QByteArray, QByteArray>> cabecalhos;
    // Basic authentication when usuario is not empty.
    QString usuario;
    QString senha;
    // Connection and whole-request limit.
    int tempoLimiteMs = 30000;
    bool seguirRedirecionamentos = false;
    // Largest reply body taken; a longer one is cut off and raises
    // ErroHttp (RespostaGrandeDemais). 0: no cap.
    qint64 tamanhoMaximoResposta = 0;
};

struct RespostaHttp {
    long status = 0;
    QByteArray corpo;
    // The reply's Content-Type, as sent (empty when none).
    QByteArray tipoConteudo;
};

// Sends a POST and returns the reply of any HTTP status; HTTPS verifies the
// server's certificate. Raises ErroHttp when no reply arrived.
RespostaHttp Post(const PedidoHttp& Pedido);
// The same for a GET (the body is not sent).
RespostaHttp Get(const PedidoHttp& Pedido);
// PUT, DELETE and PATCH send the body.
RespostaHttp Put(const PedidoHttp& Pedido);
RespostaHttp Delete(const PedidoHttp& Pedido);
RespostaHttp Patch(const PedidoHttp& Pedido);
// Any method ("GET", "POST", ...); the body goes with every one when not
// empty, a GET's included (some APIs read it).
RespostaHttp Envia(const QByteArray& Metodo, const PedidoHttp& Pedido);

}  // namespace platform::net
