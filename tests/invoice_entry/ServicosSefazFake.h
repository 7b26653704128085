#pragma once

// Fake e-document manager and XML storage services on 127.0.0.1 for the
// access key's check: they answer as the services do, with what the test sets.
#include <httplib.h>

#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace teste_nota_entrada {

// Answers every POST with the body the test sets and keeps what it received.
class ServicoFalso {
public:
    ServicoFalso()
    {
        servidor_.Post(".*", [this](const httplib::Request& pedido, httplib::Response& resposta) {
            std::lock_guard trava(mutex_);
            pedidos.push_back(pedido);
            resposta.set_content(corpo, "text/xml");
        });
        porta_ = servidor_.bind_to_any_port("127.0.0.1");
        linha_ = std::thread([this] { servidor_.listen_after_bind(); });
        while (!servidor_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ServicoFalso()
    {
        servidor_.stop();
        linha_.join();
    }
    int Porta() const { return porta_; }
    size_t Chamadas()
    {
        std::lock_guard trava(mutex_);
        return pedidos.size();
    }

    std::string corpo;
    std::vector<httplib::Request> pedidos;

private:
    httplib::Server servidor_;
    std::thread linha_;
    std::mutex mutex_;
    int porta_ = 0;
};

inline std::string RespostaArmazenamento(const std::vector<std::pair<std::string, std::string>>& notas)
{
    std::string itens;
    for (const auto& [chave, situacao] : notas)
        itens += "<item xsi:type=\"NS2:NFeStruct\"><chave xsi:type=\"xsd:string\">" + chave
                 + "</chave><situacao xsi:type=\"xsd:string\">" + situacao + "</situacao><nnf xsi:type=\"xsd:int\">7</nnf></item>";
    return R"(<?xml version="1.0"?><SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/" )"
           R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:NS2="urn:U_XRD"><SOAP-ENV:Body>)"
           R"(<NS1:ConsultaNotasDestinadasResponse xmlns:NS1="urn:U_XRD-IXRD"><return xsi:type="NS2:NFeStructArray">)"
           + itens + "</return></NS1:ConsultaNotasDestinadasResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

}  // namespace teste_nota_entrada
