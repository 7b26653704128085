#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace teste_nota_entrada {

// A webhook API that answers every POST with the reply the test sets and
// keeps what it received.
class ServicoWebhook {
public:
    ServicoWebhook()
    {
        servidor_.Post(".*", [this](const httplib::Request& pedido, httplib::Response& resposta) {
            {
                // Requests arrive on server threads while the test reads. Adding to the three
                // lists under one lock keeps their indexes in step: entry 0 of each is the first
                // POST. A missing Authorization header is kept as an empty string.
                std::lock_guard trava(mutex_);
                caminhos_.push_back(pedido.path);
                corpos_.push_back(pedido.body);
                autorizacoes_.push_back(pedido.get_header_value("Authorization"));
            }
            resposta.status = status;
            resposta.set_content(corpo, "application/json");
        });
        porta_ = servidor_.bind_to_any_port("127.0.0.1");
        linha_ = std::thread([this] { servidor_.listen_after_bind(); });
        while (!servidor_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ServicoWebhook()
    {
        // Has to precede join, since listen_after_bind returns only once the server is stopped.
        servidor_.stop();
        linha_.join();
    }
    int Porta() const { return porta_; }
    std::vector<std::string> Corpos()
    {
        // Returns a copy taken under the lock, so the test can go through it while more requests
        // arrive.
        std::lock_guard trava(mutex_);
        return corpos_;
    }
    std::vector<std::string> Caminhos()
    {
        std::lock_guard trava(mutex_);
        return caminhos_;
    }
    std::vector<std::string> Autorizacoes()
    {
        std::lock_guard trava(mutex_);
        return autorizacoes_;
    }

    std::atomic<int> status{200};
    std::string corpo = R"({"status":"OK","message":"Recebido"})";

private:
    httplib::Server servidor_;
    std::thread linha_;
    int porta_ = 0;
    std::mutex mutex_;
    std::vector<std::string> corpos_, caminhos_, autorizacoes_;
};

}  // namespace teste_nota_entrada
