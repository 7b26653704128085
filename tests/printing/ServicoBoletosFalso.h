/*
 * Runs a small HTTP server on the loopback interface in a thread of its own, so that client code
 * can be tested over a real connection. Each GET or POST is recorded and then passed to the test's
 * handler, whose answer goes back to the client. One mutex guards the record and the handler call,
 * because requests arrive on server threads while the test reads from its own.
 */
#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace korva::test {

// What the fake boleto service received.
struct PedidoBoleto {
    std::string metodo, caminho, corpo;
    std::map<std::string, std::string> cabecalhos;
};

// The boleto web service on 127.0.0.1: each request is answered by the
// test's handler (status, body, content type) and kept.
class ServicoBoletosFalso {
public:
    struct Resposta {
        int status = 200;
        std::string corpo = "{}";
        std::string tipo = "application/json";
    };
    // Runs with mutex_ held, so calls never overlap, but a handler that calls Recebidos() would
    // deadlock. Set it before the first request is sent.
    std::function<Resposta(const PedidoBoleto&)> responde = [](const PedidoBoleto&) { return Resposta{}; };

    ServicoBoletosFalso()
    {
        auto trata = [this](const httplib::Request& pedido, httplib::Response& resposta) {
            PedidoBoleto recebido{pedido.method, pedido.target, pedido.body, {}};
            for (const char* nome : {"Content-Type", "Authorization", "cnpj-sh", "token-sh", "cnpj-cedente"})
                recebido.cabecalhos[nome] = pedido.get_header_value(nome);
            Resposta r;
            {
                std::lock_guard trava(mutex_);
                recebidos_.push_back(recebido);
                r = responde(recebido);
            }
            resposta.status = r.status;
            if (!r.corpo.empty())
                resposta.set_content(r.corpo, r.tipo);
        };
        servidor_.Get(".*", trata);
        servidor_.Post(".*", trata);
        // Binding before the thread starts makes the port known to Url() and lets the system pick
        // a free one. The wait below keeps the constructor from returning before the server runs.
        porta_ = servidor_.bind_to_any_port("127.0.0.1");
        linha_ = std::thread([this] { servidor_.listen_after_bind(); });
        while (!servidor_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // stop() makes the listening call return; without the join, destroying a running thread would
    // end the program.
    ~ServicoBoletosFalso()
    {
        servidor_.stop();
        linha_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(porta_); }
    std::vector<PedidoBoleto> Recebidos()
    {
        std::lock_guard trava(mutex_);
        return recebidos_;
    }

private:
    httplib::Server servidor_;
    std::thread linha_;
    int porta_ = 0;
    std::mutex mutex_;
    std::vector<PedidoBoleto> recebidos_;
};

}  // namespace korva::test
