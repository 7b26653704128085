// The demo manager's CT-e and NFS-e paths: every CT-e sent is authorised
// (its processed XML made here, carrying its number for the demo insurer),
// settled, discarded and cancelled; every RPS sent is authorised by the
// municipality and can be consulted by handle, integration id or number,
// resolved, discarded, e-mailed and cancelled. Nothing is signed or sent on.
#include "RotasCTeNFSe.h"

#include <atomic>
#include <cctype>
#include <ctime>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace korva::demo {

namespace {

std::string Agora()
{
    const std::time_t agora = std::time(nullptr);
    std::tm t{};
    localtime_r(&agora, &t);
    char texto[32];
    std::strftime(texto, sizeof texto, "%d/%m/%Y %H:%M:%S", &t);
    return texto;
}

std::string Minusculas(std::string s)
{
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The value of "nome=" at a line's start, the name compared without case
// (the manager's tag names come as the tag queries spell them).
bool Tag(const std::string& linha, const std::string& nome, std::string& valor)
{
    if (linha.size() <= nome.size() || linha[nome.size()] != '=' || Minusculas(linha.substr(0, nome.size())) != nome)
        return false;
    valor = linha.substr(nome.size() + 1);
    return true;
}

std::vector<std::string> Linhas(const std::string& texto)
{
    std::vector<std::string> linhas;
    std::istringstream fluxo(texto);
    std::string linha;
    while (std::getline(fluxo, linha)) {
        if (!linha.empty() && linha.back() == '\r')
            linha.pop_back();
        linhas.push_back(linha);
    }
    return linhas;
}

// The form field of a body read as a stream (the library refuses URL-encoded
// forms above 8 KiB).
std::string CampoDoFormulario(const std::string& corpo, const std::string& nome)
{
    httplib::Params campos;
    httplib::detail::parse_query_text(corpo, campos);
    const auto campo = campos.find(nome);
    return campo == campos.end() ? std::string() : campo->second;
}

std::string CorpoInteiro(const httplib::ContentReader& leitor)
{
    std::string corpo;
    leitor([&corpo](const char* dados, size_t n) {
        corpo.append(dados, n);
        return true;
    });
    return corpo;
}

// The filter of a consult, taken from the raw target: the parser keeps only
// what comes before a second "=", and the filters are "chave=…", "lote=…",
// "handle=…", "idintegracao=…" or "cnpj=…+and+nrps=…+and+serie=…".
std::string Filtro(const httplib::Request& q)
{
    const auto onde = q.target.find("Filtro=");
    if (onde == std::string::npos)
        return {};
    const auto fim = q.target.find('&', onde);
    return httplib::detail::decode_url(q.target.substr(onde + 7, fim == std::string::npos ? std::string::npos
                                                                                          : fim - onde - 7),
                                       true);
}

std::string Depois(const std::string& texto, const std::string& marca)
{
    const auto onde = texto.find(marca);
    if (onde == std::string::npos)
        return {};
    const auto inicio = onde + marca.size();
    const auto fim = texto.find(' ', inicio);
    return texto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
}

struct CTe {
    std::string chave, numero, serie;
    std::string protocolo, autorizacao;
    std::string protocoloCancelamento, cancelamento;
};

struct NFSe {
    std::string handle, id, numero, serie;
    std::string protocolo, autorizacao;
    std::string protocoloCancelamento, cancelamento;
};

struct Estado {
    std::mutex mutex;
    std::map<std::string, CTe> ctes;                             // by key
    std::map<std::string, std::vector<std::string>> lotesCTe;  // batch → keys
    std::map<std::string, NFSe> nfses;                           // by handle
    std::atomic<long> sequencia{1000};
};

std::string XmlCTe(const CTe& c)
{
    return "<cteProc versao=\"3.00\" xmlns=\"http://www.portalfiscal.inf.br/cte\"><CTe><infCte Id=\"CTe" + c.chave
           + "\"><ide><serie>" + c.serie + "</serie><nCT>" + c.numero + "</nCT></ide></infCte></CTe><protCTe><infProt>"
           + "<chCTe>" + c.chave + "</chCTe><nProt>" + c.protocolo + "</nProt><xMotivo>Autorizado o uso do CT-e "
           + "(demonstração)</xMotivo></infProt></protCTe></cteProc>";
}

// A CT-e consult line: nprotenvio|chave|cstat|motivo|situacao|envemail|
// emailtomador|dtCancelamento|dtAutorizacao|numero|serie|nprotcanc[|xml].
std::string LinhaCTe(const CTe& c, bool comXml)
{
    const bool cancelado = !c.protocoloCancelamento.empty();
    std::string linha = c.protocolo + "|" + c.chave + "|" + (cancelado ? "135" : "100") + "|"
                        + (cancelado ? "Evento registrado e vinculado a CT-e (demonstração)"
                                     : "Autorizado o uso do CT-e (demonstração)")
                        + "|" + (cancelado ? "CANCELADA" : "AUTORIZADA") + "|||" + c.cancelamento + "|" + c.autorizacao
                        + "|" + c.numero + "|" + c.serie + "|" + c.protocoloCancelamento;
    if (comXml)
        linha += "|<![CDATA[" + XmlCTe(c) + "]]>";
    return linha + "\r\n";
}

// An NFS-e consult line, read as the other families' lines:
// nprotocolo|idintegracao|cstat|motivo|situacao|envemail|email|dtCancelamento|
// dtAutorizacao|nrps|serie|nprotcanc.
std::string LinhaNFSe(const NFSe& n)
{
    const bool cancelada = !n.protocoloCancelamento.empty();
    return n.protocolo + "|" + n.id + "|100|"
           + (cancelada ? "NFS-e cancelada pela prefeitura (demonstração)"
                        : "RPS convertido em NFS-e pela prefeitura (demonstração)")
           + "|" + (cancelada ? "CANCELADA" : "AUTORIZADA") + "|||" + n.cancelamento + "|" + n.autorizacao + "|"
           + n.numero + "|" + n.serie + "|" + n.protocoloCancelamento + "\r\n";
}

void Texto(httplib::Response& r, const std::string& corpo) { r.set_content(corpo, "text/plain; charset=utf-8"); }

}  // namespace

void RegistraRotasCTeNFSe(httplib::Server& servidor)
{
    auto estado = std::make_shared<Estado>();

    // ---- CT-e ------------------------------------------------------------
    servidor.Post("/ManagerAPIWeb/cte/envia", [estado](const httplib::Request&, httplib::Response& r,
                                                       const httplib::ContentReader& leitor) {
        const std::string arquivo = CampoDoFormulario(CorpoInteiro(leitor), "arquivo");
        std::lock_guard trava(estado->mutex);
        std::string lote = "0", valor;
        CTe atual;
        const std::string agora = Agora();
        const auto fecha = [&] {
            if (atual.chave.empty())
                return;
            atual.protocolo = "151" + std::to_string(estado->sequencia++) + atual.chave.substr(atual.chave.size() - 8);
            atual.autorizacao = agora;
            estado->ctes[atual.chave] = atual;
            estado->lotesCTe[lote].push_back(atual.chave);
            atual = CTe();
        };
        for (const std::string& linha : Linhas(arquivo)) {
            if (Tag(linha, "idlote", valor))
                lote = valor;
            else if (Minusculas(linha) == "incluircte")
                fecha();
            else if (Tag(linha, "id_3", valor) && valor.rfind("CTe", 0) == 0)
                atual.chave = valor.substr(3);
            else if (Tag(linha, "nct_12", valor))
                atual.numero = valor;
            else if (Tag(linha, "serie_11", valor))
                atual.serie = valor;
        }
        fecha();
        Texto(r, "OK");
    });
    servidor.Get("/ManagerAPIWeb/cte/consulta", [estado](const httplib::Request& q, httplib::Response& r) {
        std::lock_guard trava(estado->mutex);
        const std::string filtro = Filtro(q), campos = q.get_param_value("Campos");
        std::string corpo;
        if (filtro.rfind("lote=", 0) == 0) {
            for (const std::string& chave : estado->lotesCTe[filtro.substr(5)])
                corpo += LinhaCTe(estado->ctes[chave], true);
        } else if (filtro.rfind("chave=", 0) == 0) {
            const auto cte = estado->ctes.find(filtro.substr(6));
            if (cte == estado->ctes.end())
                corpo.clear();  // the manager does not know it
            else if (campos == "xmlctecancelamento")
                corpo = "xmlcancel<procEventoCTe versao=\"3.00\"><eventoCTe><infEvento><chCTe>" + cte->second.chave
                        + "</chCTe><tpEvento>110111</tpEvento><nCT>" + cte->second.numero
                        + "</nCT></infEvento></eventoCTe><retEventoCTe><infEvento><nProt>"
                        + cte->second.protocoloCancelamento + "</nProt></infEvento></retEventoCTe></procEventoCTe>";
            else
                corpo = LinhaCTe(cte->second, false);
        }
        Texto(r, corpo);
    });
    servidor.Get("/ManagerAPIWeb/cte/xml", [estado](const httplib::Request& q, httplib::Response& r) {
        std::lock_guard trava(estado->mutex);
        std::string chave = q.get_param_value("ChaveNota");
        if (chave.empty())
            chave = q.get_param_value("chavenota");
        const auto cte = estado->ctes.find(chave);
        if (cte == estado->ctes.end())
            return Texto(r, "EXCEPTION|EspdManCTeNaoEncontrado|CT-e " + chave + " não foi encontrado (demonstração)");
        r.set_content(XmlCTe(cte->second), "application/xml; charset=utf-8");
    });
    servidor.Post(R"(/ManagerAPIWeb/cte/(resolve|descarta))", [estado](const httplib::Request& q, httplib::Response& r) {
        std::lock_guard trava(estado->mutex);
        if (q.matches[1] == "descarta")
            estado->ctes.erase(q.get_param_value("chaveNota"));
        Texto(r, "OK");
    });
    servidor.Post("/ManagerAPIWeb/cte/cancela", [estado](const httplib::Request& q, httplib::Response& r) {
        std::lock_guard trava(estado->mutex);
        const std::string chave = q.get_param_value("ChaveNota");
        const std::string protocolo = "1352400" + std::to_string(estado->sequencia++);
        if (const auto cte = estado->ctes.find(chave); cte != estado->ctes.end()) {
            cte->second.protocoloCancelamento = protocolo;
            cte->second.cancelamento = Agora();
        }
        Texto(r, protocolo + "|135|Cancelamento do CT-e homologado (demonstração)");
    });

    // ---- NFS-e -----------------------------------------------------------
    servidor.Post("/ManagerAPIWeb/nfse/envia", [estado](const httplib::Request&, httplib::Response& r,
                                                        const httplib::ContentReader& leitor) {
        const std::string arquivo = CampoDoFormulario(CorpoInteiro(leitor), "arquivo");
        std::lock_guard trava(estado->mutex);
        std::string resposta, valor;
        NFSe atual;
        const std::string agora = Agora();
        const auto fecha = [&] {
            if (atual.id.empty())
                return;
            atual.handle = std::to_string(estado->sequencia++);
            atual.protocolo = "NFSE" + atual.handle;
            atual.autorizacao = agora;
            estado->nfses[atual.handle] = atual;
            resposta += atual.handle + "|" + atual.id + "|RPS " + atual.numero + " recebido (demonstração)\r\n";
            atual = NFSe();
        };
        for (const std::string& linha : Linhas(arquivo)) {
            const std::string l = Minusculas(linha);
            if (l == "incluirrps") {
                fecha();
                atual = NFSe();
            } else if (Tag(linha, "idintegracao", valor))
                atual.id = valor;
            else if (Tag(linha, "numerorps", valor) || Tag(linha, "numerort", valor))
                atual.numero = valor;
            else if (Tag(linha, "serierps", valor) || Tag(linha, "codigoseriert", valor))
                atual.serie = valor;
        }
        fecha();
        Texto(r, resposta);
    });
    servidor.Get("/ManagerAPIWeb/nfse/consulta", [estado](const httplib::Request& q, httplib::Response& r) {
        std::lock_guard trava(estado->mutex);
        const std::string filtro = Filtro(q);
        const bool soHandle = q.get_param_value("Campos") == "handle";
        const NFSe* achada = nullptr;
        if (filtro.rfind("handle=", 0) == 0) {
            const auto n = estado->nfses.find(filtro.substr(7));
            achada = n == estado->nfses.end() ? nullptr : &n->second;
        } else {
            // "idintegracao=…" or "cnpj=… and nrps=… and serie=…" (the "+" read as blanks).
            const std::string id = Depois(filtro, "idintegracao="), numero = Depois(filtro, "nrps="),
                              serie = Depois(filtro, "serie=");
            for (const auto& [handle, n] : estado->nfses)
                if ((!id.empty() && n.id == id) || (!numero.empty() && n.numero == numero && n.serie == serie))
                    achada = &n;
        }
        if (!achada)
            return Texto(r, "Nenhum registro encontrado (demonstração)");
        Texto(r, soHandle ? achada->handle : LinhaNFSe(*achada));
    });
    servidor.Post(R"(/ManagerAPIWeb/nfse/(resolve|descarta))", [estado](const httplib::Request& q,
                                                                       httplib::Response& r) {
        std::lock_guard trava(estado->mutex);
        if (q.matches[1] == "descarta")
            estado->nfses.erase(q.get_param_value("handle"));
        Texto(r, "OK");
    });
    servidor.Post("/ManagerAPIWeb/nfse/email", [](const httplib::Request& q, httplib::Response& r) {
        Texto(r, "OK,Email enviado para " + q.get_param_value("EmailTomador") + " (demonstração)");
    });
    servidor.Post("/ManagerAPIWeb/nfse/cancela", [estado](const httplib::Request& q, httplib::Response& r) {
        std::lock_guard trava(estado->mutex);
        const std::string protocolo = "1352400" + std::to_string(estado->sequencia++);
        for (auto& [handle, n] : estado->nfses)
            if (n.id == q.get_param_value("IDIntegracao")) {
                n.protocoloCancelamento = protocolo;
                n.cancelamento = Agora();
            }
        Texto(r, protocolo + "|135|Cancelamento de NFS-e homologado (demonstração)");
    });
}

}  // namespace korva::demo
