#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The e-document manager as the tests answer it: an HTTP server on
// 127.0.0.1 (a port the system picks) that replies per path with the text
// the test scripted and keeps every request it received.
namespace korva::test {

struct PedidoRecebido {
    std::string metodo;
    std::string caminho;  // without the query
    std::string consulta;  // the raw query text after "?"
    std::string corpo;
    std::string cookie;
};

struct RespostaRoteirizada {
    std::string corpo;
    std::string tipoConteudo = "text/plain; charset=utf-8";
    int status = 200;
    std::chrono::milliseconds atraso{0};
};

class GerenciadorFalso {
public:
    GerenciadorFalso();
    ~GerenciadorFalso();
    GerenciadorFalso(const GerenciadorFalso&) = delete;
    GerenciadorFalso& operator=(const GerenciadorFalso&) = delete;

    int Porta() const;
    // The reply of a path ("/ManagerAPIWeb/nfe/status"); a path of the form
    // "/x?y" answers only that query. Unscripted paths answer 404.
    void Responde(const std::string& caminho, RespostaRoteirizada resposta);
    void Responde(const std::string& caminho, const std::string& corpo);
    // Replies given in turn to the requests of a path (matched like
    // Responde, before it); the last one keeps answering.
    void RespondeEmSequencia(const std::string& caminho, const std::vector<std::string>& corpos);
    std::vector<PedidoRecebido> Pedidos() const;
    void LimpaPedidos();
    // Stops answering: later requests find the port closed.
    void Para();

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

}  // namespace korva::test
