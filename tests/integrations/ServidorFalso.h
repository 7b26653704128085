/*
 * Runs a real HTTP server on its own thread inside the test program, so that client code can be
 * tested over a socket. Each request is copied into a record, stored and passed to a replaceable
 * handler, whose status and body go back as the reply. The server threads and the test share the
 * list of requests, which a mutex guards. The constructor returns once the server is running, and
 * the destructor stops it before joining the thread.
 */
#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace teste_integracoes {

// What the fake service received.
struct PedidoRecebido {
    std::string metodo, caminho, corpo, autorizacao;
    httplib::Headers cabecalhos;
};

// An outside service on 127.0.0.1 that answers every request with the
// handler's reply (status 200 and "{}" by default) and keeps the requests.
class ServidorFalso {
public:
    using Resposta = std::pair<int, std::string>;
    // Assign it before the first request goes out, because the server threads read it.
    std::function<Resposta(const PedidoRecebido&)> responde = [](const PedidoRecebido&) { return Resposta{200, "{}"}; };

    ServidorFalso()
    {
        auto trata = [this](const httplib::Request& pedido, httplib::Response& resposta) {
            // The target is the raw request target, so caminho keeps its query string.
            PedidoRecebido recebido{pedido.method, pedido.target, pedido.body, pedido.get_header_value("Authorization"),
                                    pedido.headers};
            Resposta r;
            {
                // The lock also covers the handler, so replies are made one at a time. A handler
                // that called Recebidos() would block on this same mutex.
                std::lock_guard trava(mutex_);
                recebidos_.push_back(recebido);
                r = responde(recebido);
            }
            resposta.status = r.first;
            // An empty body is sent without a content type, as for a bare 204.
            if (!r.second.empty())
                resposta.set_content(r.second, "application/json");
        };
        servidor_.Get(".*", trata);
        servidor_.Post(".*", trata);
        servidor_.Put(".*", trata);
        servidor_.Delete(".*", trata);
        servidor_.Patch(".*", trata);
        // The system picks a free port, so several servers can run side by side.
        porta_ = servidor_.bind_to_any_port("127.0.0.1");
        linha_ = std::thread([this] { servidor_.listen_after_bind(); });
        while (!servidor_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ServidorFalso()
    {
        servidor_.stop();
        linha_.join();
    }
    int Porta() const { return porta_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(porta_); }
    std::vector<PedidoRecebido> Recebidos()
    {
        std::lock_guard trava(mutex_);
        return recebidos_;
    }

    // A port on which a service listened a moment ago and listens no more.
    static int PortaFechada()
    {
        ServidorFalso fechado;
        return fechado.Porta();
    }

private:
    httplib::Server servidor_;
    std::thread linha_;
    int porta_ = 0;
    std::mutex mutex_;
    std::vector<PedidoRecebido> recebidos_;
};

}  // namespace teste_integracoes
