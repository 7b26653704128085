/*
 * Runs an HTTP server on its own thread and answers each request from tables the test fills. A
 * request is recorded first, then matched against the sequences and then the fixed replies, with
 * 404 when neither has one. The test's calls and the server's handlers meet in Estado, whose mutex
 * covers both tables and the list of requests.
 */
#include "tests/support/GerenciadorFalso.h"

#include <httplib.h>

#include <thread>

namespace korva::test {

struct GerenciadorFalso::Estado {
    httplib::Server servidor;
    std::thread linha;
    mutable std::mutex mutex;
    std::map<std::string, RespostaRoteirizada> respostas;
    std::map<std::string, std::vector<RespostaRoteirizada>> sequencias;
    std::vector<PedidoRecebido> pedidos;
    int porta = 0;
    bool parado = false;
};

namespace {

// Taken from the raw target, so the text keeps its escapes: "/x?a=%20" gives "a=%20", and a target
// without "?" gives an empty text.
std::string ConsultaCrua(const std::string& alvo)
{
    const auto i = alvo.find('?');
    return i == std::string::npos ? std::string() : alvo.substr(i + 1);
}

}  // namespace

GerenciadorFalso::GerenciadorFalso() : estado_(std::make_unique<Estado>())
{
    Estado& e = *estado_;
    // Holds a reference to the state, which outlives the handlers because Para joins the server's
    // thread before the state is destroyed.
    const auto atende = [&e](const httplib::Request& pedido, httplib::Response& resposta, const std::string& corpo) {
        RespostaRoteirizada roteiro;
        bool achou = false;
        {
            std::lock_guard trava(e.mutex);
            const std::string consulta = ConsultaCrua(pedido.target);
            e.pedidos.push_back({pedido.method, pedido.path, consulta, corpo, pedido.get_header_value("Cookie")});
            // The key with the query is tried before the bare path. A request without a query
            // looks for "/x?" first and then falls back to "/x".
            auto seq = e.sequencias.find(pedido.path + "?" + consulta);
            if (seq == e.sequencias.end())
                seq = e.sequencias.find(pedido.path);
            auto it = e.respostas.find(pedido.path + "?" + consulta);
            if (it == e.respostas.end())
                it = e.respostas.find(pedido.path);
            // A sequence wins even when it matched by path alone and a fixed reply names the exact
            // query. An empty sequence falls through to the fixed replies.
            if (seq != e.sequencias.end() && !seq->second.empty()) {
                roteiro = seq->second.front();
                // The last reply is never erased: a script of A, B answers A, B, B and so on.
                if (seq->second.size() > 1)
                    seq->second.erase(seq->second.begin());
                achou = true;
            } else if (it != e.respostas.end()) {
                roteiro = it->second;
                achou = true;
            }
        }
        if (!achou) {
            resposta.status = 404;
            resposta.set_content("caminho não roteirizado", "text/plain; charset=utf-8");
            return;
        }
        // The delay runs after the lock is released, so a slow reply holds up neither other
        // requests nor the test's calls.
        if (roteiro.atraso.count() > 0)
            std::this_thread::sleep_for(roteiro.atraso);
        resposta.status = roteiro.status;
        resposta.set_content(roteiro.corpo, roteiro.tipoConteudo);
    };
    e.servidor.Get(".*", [atende](const httplib::Request& q, httplib::Response& r) { atende(q, r, q.body); });
    // Read as a stream: the library refuses URL-encoded forms above 8 KiB,
    // and a batch of 50 NF-e is far larger.
    e.servidor.Post(".*", [atende](const httplib::Request& q, httplib::Response& r, const httplib::ContentReader& leitor) {
        std::string corpo;
        leitor([&corpo](const char* dados, size_t n) {
            corpo.append(dados, n);
            return true;
        });
        atende(q, r, corpo);
    });
    // Binding comes before the thread starts, so the port is known when the constructor ends. The
    // wait below lets the first request, or an early Para, find the server already running.
    e.porta = e.servidor.bind_to_any_port("127.0.0.1");
    e.linha = std::thread([&e] { e.servidor.listen_after_bind(); });
    while (!e.servidor.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

GerenciadorFalso::~GerenciadorFalso() { Para(); }

void GerenciadorFalso::Para()
{
    // The destructor calls this again after a test's own Para; the flag makes the second call do
    // nothing.
    if (estado_->parado)
        return;
    estado_->parado = true;
    estado_->servidor.stop();
    if (estado_->linha.joinable())
        estado_->linha.join();
}

int GerenciadorFalso::Porta() const { return estado_->porta; }

void GerenciadorFalso::Responde(const std::string& caminho, RespostaRoteirizada resposta)
{
    std::lock_guard trava(estado_->mutex);
    estado_->respostas[caminho] = std::move(resposta);
}

void GerenciadorFalso::Responde(const std::string& caminho, const std::string& corpo)
{
    RespostaRoteirizada r;
    r.corpo = corpo;
    // The lock is left to the other overload: the mutex is not recursive, so taking it here too
    // would deadlock.
    Responde(caminho, std::move(r));
}

void GerenciadorFalso::RespondeEmSequencia(const std::string& caminho, const std::vector<std::string>& corpos)
{
    std::vector<RespostaRoteirizada> roteiros;
    for (const std::string& corpo : corpos) {
        RespostaRoteirizada r;
        r.corpo = corpo;
        roteiros.push_back(std::move(r));
    }
    std::lock_guard trava(estado_->mutex);
    estado_->sequencias[caminho] = std::move(roteiros);
}

std::vector<PedidoRecebido> GerenciadorFalso::Pedidos() const
{
    // Returns a copy made under the lock, so the test can walk it while requests still arrive.
    std::lock_guard trava(estado_->mutex);
    return estado_->pedidos;
}

void GerenciadorFalso::LimpaPedidos()
{
    std::lock_guard trava(estado_->mutex);
    estado_->pedidos.clear();
}

}  // namespace korva::test
