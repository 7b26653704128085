#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// A stand-in for the cargo insurer's registration service (SOAP RPC,
// ISO-8859-1, operation averbaCTe20 at /index.soap) on 127.0.0.1, for the
// tests and the demo. It answers each CT-e by its number (nCT of the XML
// sent) as scripted, else with the default reply, and keeps every request.
namespace korva::demo {

struct RespostaSeguradora {
    enum class Tipo { Averbado, Teste, Erro, Texto, FalhaSoap };
    Tipo tipo = Tipo::Averbado;
    // The protocol number; empty: "PROT" + the CT-e's number.
    std::string protocolo;
    std::string data, hora;
    // Erro: ERRODETALHE/CODIGO and DESCCOMPLETA (code 001 carries the protocol too).
    std::string codigo, descricao;
    // Texto: the result text as it is; FalhaSoap: the fault string.
    std::string texto;
    // Elements the client does not know, put into the result element.
    std::string extra;
};

struct PedidoSeguradora {
    std::string acao;          // SOAPAction header
    std::string tipoConteudo;  // Content-Type header
    std::string corpo;         // as received
    // The parts, decoded to UTF-8.
    std::string usuario, senha, codatm, xmlCTe;
};

class SeguradoraFalsa {
public:
    explicit SeguradoraFalsa(int porta = 0);
    ~SeguradoraFalsa();
    SeguradoraFalsa(const SeguradoraFalsa&) = delete;
    SeguradoraFalsa& operator=(const SeguradoraFalsa&) = delete;

    int Porta() const;
    std::string Endereco() const;
    void Responde(const std::string& numeroCte, RespostaSeguradora resposta);
    void RespondePadrao(RespostaSeguradora resposta);
    std::vector<PedidoSeguradora> Pedidos() const;
    // The reply's inner XML for a CT-e number (what the SOAP result carries).
    static std::string Resultado(const RespostaSeguradora& resposta, const std::string& numeroCte);

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

// The demo's replies: AVERBADO with the given date and time, TESTE for CT-e
// number 988, ERRO 999 for 989.
void RespondeComoDemo(SeguradoraFalsa& seguradora, const std::string& data, const std::string& hora);

}  // namespace korva::demo
