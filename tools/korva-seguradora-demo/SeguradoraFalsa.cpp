#include "tools/korva-seguradora-demo/SeguradoraFalsa.h"

#include <httplib.h>

#include <chrono>
#include <thread>

namespace korva::demo {

namespace {

std::string Latin1ParaUtf8(const std::string& s)
{
    std::string saida;
    for (unsigned char c : s) {
        if (c < 0x80)
            saida.push_back(char(c));
        else {
            saida.push_back(char(0xC0 | (c >> 6)));
            saida.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return saida;
}

std::string Utf8ParaLatin1(const std::string& s)
{
    std::string saida;
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = s[i];
        if (c < 0x80)
            saida.push_back(char(c));
        else if ((c & 0xE0) == 0xC0 && i + 1 < s.size()) {
            const unsigned ponto = ((c & 0x1F) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
            saida += ponto <= 0xFF ? std::string(1, char(ponto)) : "&#" + std::to_string(ponto) + ";";
            ++i;
        } else
            saida.push_back('?');
    }
    return saida;
}

void Utf8De(unsigned ponto, std::string& saida)
{
    if (ponto < 0x80)
        saida.push_back(char(ponto));
    else if (ponto < 0x800) {
        saida.push_back(char(0xC0 | (ponto >> 6)));
        saida.push_back(char(0x80 | (ponto & 0x3F)));
    } else {
        saida.push_back(char(0xE0 | (ponto >> 12)));
        saida.push_back(char(0x80 | ((ponto >> 6) & 0x3F)));
        saida.push_back(char(0x80 | (ponto & 0x3F)));
    }
}

std::string Desescapa(const std::string& s)
{
    std::string saida;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '&') {
            saida.push_back(s[i]);
            continue;
        }
        const size_t fim = s.find(';', i);
        if (fim == std::string::npos) {
            saida.push_back(s[i]);
            continue;
        }
        const std::string nome = s.substr(i + 1, fim - i - 1);
        if (nome == "lt")
            saida.push_back('<');
        else if (nome == "gt")
            saida.push_back('>');
        else if (nome == "amp")
            saida.push_back('&');
        else if (nome == "quot")
            saida.push_back('"');
        else if (nome == "apos")
            saida.push_back('\'');
        else if (!nome.empty() && nome[0] == '#')
            Utf8De(unsigned(std::stoul(nome.substr(1))), saida);
        i = fim;
    }
    return saida;
}

std::string Escapa(const std::string& s)
{
    std::string saida;
    for (char c : s) {
        switch (c) {
        case '&': saida += "&amp;"; break;
        case '<': saida += "&lt;"; break;
        case '>': saida += "&gt;"; break;
        default: saida.push_back(c);
        }
    }
    return saida;
}

// The text of the first element <nome ...>…</nome>.
std::string Elemento(const std::string& xml, const std::string& nome)
{
    size_t inicio = xml.find("<" + nome);
    while (inicio != std::string::npos) {
        const char depois = inicio + nome.size() + 1 < xml.size() ? xml[inicio + nome.size() + 1] : '\0';
        if (depois == '>' || depois == ' ')
            break;
        inicio = xml.find("<" + nome, inicio + 1);
    }
    if (inicio == std::string::npos)
        return {};
    const size_t abre = xml.find('>', inicio);
    const size_t fecha = xml.find("</" + nome + ">", abre);
    if (abre == std::string::npos || fecha == std::string::npos)
        return {};
    return xml.substr(abre + 1, fecha - abre - 1);
}

std::string Protocolo(const RespostaSeguradora& r, const std::string& numeroCte)
{
    return "<PROTOCOLO><DATA>" + r.data + "</DATA><HORA>" + r.hora + "</HORA><PROTOCOLONUMERO>"
           + (r.protocolo.empty() ? "PROT" + numeroCte : r.protocolo) + "</PROTOCOLONUMERO></PROTOCOLO>";
}

}  // namespace

struct SeguradoraFalsa::Estado {
    httplib::Server servidor;
    std::thread linha;
    int porta = 0;
    mutable std::mutex mutex;
    std::map<std::string, RespostaSeguradora> porNumero;
    RespostaSeguradora padrao;
    std::vector<PedidoSeguradora> pedidos;
};

std::string SeguradoraFalsa::Resultado(const RespostaSeguradora& r, const std::string& numeroCte)
{
    const std::string documento = "<NUMDOC>" + numeroCte + "</NUMDOC><SERIEDOC>1</SERIEDOC><FILIALDOC>0001</FILIALDOC>"
                                  "<CNPJEMISSOR>99888777000166</CNPJEMISSOR>";
    switch (r.tipo) {
    case RespostaSeguradora::Tipo::Averbado:
        return "<RETORNO><AVERBADO>" + documento + Protocolo(r, numeroCte) + r.extra + "</AVERBADO></RETORNO>";
    case RespostaSeguradora::Tipo::Teste:
        return "<RETORNO><TESTE>" + documento + Protocolo(r, numeroCte) + r.extra + "</TESTE></RETORNO>";
    case RespostaSeguradora::Tipo::Erro:
        return "<RETORNO><ERRO>" + documento + "<ERRODETALHE><CODIGO>" + r.codigo + "</CODIGO><VALORENVIADO>1</VALORENVIADO>"
               + "<VALORESPERADO>2</VALORESPERADO><LIMITE>3</LIMITE><DESCCOMPLETA>" + r.descricao + "</DESCCOMPLETA>"
               + (r.codigo == "001" ? Protocolo(r, numeroCte) : std::string()) + "</ERRODETALHE>" + r.extra
               + "</ERRO></RETORNO>";
    case RespostaSeguradora::Tipo::Texto:
    case RespostaSeguradora::Tipo::FalhaSoap:
        return r.texto;
    }
    return {};
}

SeguradoraFalsa::SeguradoraFalsa(int porta) : estado_(std::make_unique<Estado>())
{
    Estado& e = *estado_;
    e.servidor.Post("/index.soap", [&e](const httplib::Request& q, httplib::Response& r) {
        PedidoSeguradora pedido;
        pedido.acao = q.get_header_value("SOAPAction");
        pedido.tipoConteudo = q.get_header_value("Content-Type");
        pedido.corpo = q.body;
        const std::string corpo = Latin1ParaUtf8(q.body);
        pedido.usuario = Desescapa(Elemento(corpo, "usuario"));
        pedido.senha = Desescapa(Elemento(corpo, "senha"));
        pedido.codatm = Desescapa(Elemento(corpo, "codatm"));
        pedido.xmlCTe = Desescapa(Elemento(corpo, "xmlCTe"));
        const std::string numero = Elemento(pedido.xmlCTe, "nCT");
        RespostaSeguradora resposta;
        {
            std::lock_guard trava(e.mutex);
            e.pedidos.push_back(pedido);
            const auto achada = e.porNumero.find(numero);
            resposta = achada != e.porNumero.end() ? achada->second : e.padrao;
        }
        const std::string cabeca = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><SOAP-ENV:Envelope "
                                   "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>";
        const std::string pe = "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
        if (resposta.tipo == RespostaSeguradora::Tipo::FalhaSoap) {
            r.status = 500;
            r.set_content(Utf8ParaLatin1(cabeca + "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>"
                                         + Escapa(resposta.texto) + "</faultstring></SOAP-ENV:Fault>" + pe),
                          "text/xml; charset=ISO-8859-1");
            return;
        }
        r.set_content(Utf8ParaLatin1(cabeca + "<NS1:averbaCTe20Response xmlns:NS1=\"urn:ATMWebSvr\"><return>"
                                     + Escapa(Resultado(resposta, numero)) + "</return></NS1:averbaCTe20Response>" + pe),
                      "text/xml; charset=ISO-8859-1");
    });
    e.porta = porta == 0 ? e.servidor.bind_to_any_port("127.0.0.1") : (e.servidor.bind_to_port("127.0.0.1", porta) ? porta : -1);
    if (e.porta <= 0)
        return;
    e.linha = std::thread([&e] { e.servidor.listen_after_bind(); });
    while (!e.servidor.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

SeguradoraFalsa::~SeguradoraFalsa()
{
    estado_->servidor.stop();
    if (estado_->linha.joinable())
        estado_->linha.join();
}

int SeguradoraFalsa::Porta() const { return estado_->porta; }

std::string SeguradoraFalsa::Endereco() const { return "http://127.0.0.1:" + std::to_string(estado_->porta); }

void SeguradoraFalsa::Responde(const std::string& numeroCte, RespostaSeguradora resposta)
{
    std::lock_guard trava(estado_->mutex);
    estado_->porNumero[numeroCte] = std::move(resposta);
}

void SeguradoraFalsa::RespondePadrao(RespostaSeguradora resposta)
{
    std::lock_guard trava(estado_->mutex);
    estado_->padrao = std::move(resposta);
}

std::vector<PedidoSeguradora> SeguradoraFalsa::Pedidos() const
{
    std::lock_guard trava(estado_->mutex);
    return estado_->pedidos;
}

void RespondeComoDemo(SeguradoraFalsa& seguradora, const std::string& data, const std::string& hora)
{
    RespostaSeguradora averbado;
    averbado.data = data;
    averbado.hora = hora;
    seguradora.RespondePadrao(averbado);
    RespostaSeguradora teste = averbado;
    teste.tipo = RespostaSeguradora::Tipo::Teste;
    seguradora.Responde("988", teste);
    RespostaSeguradora erro;
    erro.tipo = RespostaSeguradora::Tipo::Erro;
    erro.codigo = "999";
    erro.descricao = "Valor da mercadoria acima do limite da apólice";
    seguradora.Responde("989", erro);
}

}  // namespace korva::demo
