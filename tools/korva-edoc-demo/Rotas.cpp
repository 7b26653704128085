/*
 * Plays the manager's HTTP interface for the demo. RegistraRotas binds paths under /ManagerAPIWeb/
 * and /demo/ to handlers, which read a query string or a posted form, work on the documents in the
 * context's Acervo and answer mostly with fields split by "|". Sends put documents in, and later
 * queries, cancels, closings and prints reach them by key, batch, handle or RPS. Handlers that
 * touch the Acervo hold its lock for as long as they use a reference or pointer into it.
 * RecusaForcada has a separate lock and must run ahead of the routes for a forced refusal to
 * replace their reply.
 */
#include "Rotas.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace korva::edoc_demo {

namespace {

std::string Minusculas(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

void Texto(httplib::Response& r, const std::string& corpo) { r.set_content(corpo, "text/plain; charset=utf-8"); }

// Gathers the body that httplib hands over in pieces. Returning true from the callback asks for
// the next piece; false would stop the reading.
std::string Corpo(const httplib::ContentReader& leitor)
{
    std::string corpo;
    leitor([&corpo](const char* dados, size_t n) {
        corpo.append(dados, n);
        return true;
    });
    return corpo;
}

// The text a send posted: the form's "arquivo", or (the point of sale's
// SAT) the whole body URL-encoded.
std::string TextoEnviado(const std::string& corpo, bool& sat)
{
    // The form is split before it is decoded. A SAT body has its "=" and "&" encoded, so no
    // "arquivo" field turns up, and that absence is what sets sat.
    const auto campos = Formulario(corpo);
    const auto arquivo = campos.find("arquivo");
    sat = arquivo == campos.end();
    return sat ? DecodificaUrl(corpo) : arquivo->second;
}

// Finds the value of the first "name=value" line, without regard to the case of the name in the
// text. The nome passed in must itself be lower case, since only the line is folded. A space
// before the "=" prevents a match, and a missing field gives an empty string, just as an empty
// value does.
std::string LinhaDeCampo(const std::string& texto, const std::string& nome)
{
    std::istringstream linhas(texto);
    std::string linha;
    while (std::getline(linhas, linha)) {
        // getline cuts at the line feed only, so a text with CRLF line ends would otherwise leave
        // a carriage return at the end of the value.
        if (!linha.empty() && linha.back() == '\r')
            linha.pop_back();
        if (Minusculas(linha.substr(0, nome.size() + 1)) == nome + "=")
            return linha.substr(nome.size() + 1);
    }
    return {};
}

// "chave=K and situacao=AUTORIZADA": the pairs by lower-case name.
std::map<std::string, std::string> Filtro(const httplib::Request& q)
{
    std::map<std::string, std::string> pares;
    std::string resto = Parametro(q, "Filtro");
    while (!resto.empty()) {
        // The separator is searched in a lower-case copy so that " AND " splits too. Folding works
        // byte for byte, so the position found also fits the original text, from which values are
        // taken with their case kept.
        const std::string minus = Minusculas(resto);
        const auto e = minus.find(" and ");
        const std::string par = e == std::string::npos ? resto : resto.substr(0, e);
        resto = e == std::string::npos ? std::string() : resto.substr(e + 5);
        const auto igual = par.find('=');
        // A piece without "=" is dropped. If a name comes twice, the later value replaces the
        // earlier one, unlike Formulario, which keeps the first.
        if (igual != std::string::npos)
            pares[Minusculas(par.substr(0, igual))] = par.substr(igual + 1);
    }
    return pares;
}

std::string NomeDoDocumento(const std::string& familia)
{
    if (familia == "cte")
        return "CT-e";
    if (familia == "mdfe")
        return "MDF-e";
    if (familia == "nfce")
        return "NFC-e";
    if (familia == "nfse")
        return "NFS-e";
    return "NF-e";
}

// A key of the SAT: "CFe" and 44 digits of model 59.
std::string ChaveSat(Acervo& a, const std::string& numero)
{
    std::string n = numero;
    // Pads to six digits, so "42" becomes "000042"; of a longer number the last six digits are
    // used below.
    n.insert(0, 6 - std::min<size_t>(n.size(), 6), '0');
    // The pieces must come to the 43 digits ComDigito expects: 2 + 2 + 2 + 14 + 2 + 9 + 6 + 6.
    // Year and month are cut from "dd/mm/yyyy", so 05/03/2025 gives "25" and "03".
    std::string base = "51" + Data(0).substr(8, 2) + Data(0).substr(3, 2) + "11222333000181" + "59" + "900004019"
                       + n.substr(n.size() - 6) + "123456";
    (void)a;
    return ComDigito(base);
}

// The SAT's coupons by their integration id.
std::map<std::string, std::string>& CuponsSat()
{
    static std::map<std::string, std::string> cupons;
    return cupons;
}

}  // namespace

// Decodes form encoding: "+" becomes a space and "%41" becomes "A". A percent sign without two hex
// digits after it, as in "100%" or "%4", is copied as it stands instead of failing.
std::string DecodificaUrl(const std::string& texto)
{
    std::string r;
    r.reserve(texto.size());
    for (size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == '+') {
            r += ' ';
        } else if (c == '%' && i + 2 < texto.size() && std::isxdigit(static_cast<unsigned char>(texto[i + 1]))
                   && std::isxdigit(static_cast<unsigned char>(texto[i + 2]))) {
            r += char(std::stoi(texto.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            r += c;
        }
    }
    return r;
}

// Reads the parameter from the raw request target, so that its name can be matched without case.
// The first match wins and its value is decoded here. The result is empty both when the parameter
// is absent and when it has no value, so callers can't tell the two apart.
std::string Parametro(const httplib::Request& q, const std::string& nome)
{
    const auto interrogacao = q.target.find('?');
    if (interrogacao == std::string::npos)
        return {};
    const std::string consulta = q.target.substr(interrogacao + 1);
    const std::string procurado = Minusculas(nome) + "=";
    size_t inicio = 0;
    // The test allows inicio to equal the size, which happens after a trailing "&"; substr then
    // gives an empty part and the loop ends.
    while (inicio <= consulta.size()) {
        const auto fim = consulta.find('&', inicio);
        const std::string parte = consulta.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
        if (Minusculas(parte.substr(0, procurado.size())) == procurado)
            return DecodificaUrl(parte.substr(procurado.size()));
        if (fim == std::string::npos)
            break;
        inicio = fim + 1;
    }
    return {};
}

std::map<std::string, std::string> Formulario(const std::string& corpo)
{
    std::map<std::string, std::string> campos;
    size_t inicio = 0;
    while (inicio < corpo.size()) {
        const auto fim = corpo.find('&', inicio);
        // Pairs are cut apart before decoding, so encoded separators inside a value survive:
        // "arquivo=a%3D1%26b" yields the one field "arquivo" with "a=1&b".
        const std::string parte = corpo.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
        const auto igual = parte.find('=');
        if (igual != std::string::npos)
            campos.emplace(Minusculas(DecodificaUrl(parte.substr(0, igual))), DecodificaUrl(parte.substr(igual + 1)));
        if (fim == std::string::npos)
            break;
        inicio = fim + 1;
    }
    return campos;
}

// Answers a path that has been set to refuse. Handled ends the request with the refusal text;
// Unhandled lets it go on to its route.
httplib::Server::HandlerResponse RecusaForcada(Contexto& c, const httplib::Request& q, httplib::Response& r)
{
    const std::string prefixo = "/ManagerAPIWeb/";
    if (q.path.rfind(prefixo, 0) != 0)
        return httplib::Server::HandlerResponse::Unhandled;
    std::lock_guard trava(c.travaRecusas);
    // The map is keyed by what follows the prefix, for example "cte/envia", so the caminho given
    // to /demo/recusa must be written the same way, without a leading slash.
    const auto recusa = c.recusas.find(q.path.substr(prefixo.size()));
    if (recusa == c.recusas.end())
        return httplib::Server::HandlerResponse::Unhandled;
    Texto(r, "EXCEPTION|EDemo|" + recusa->second);
    return httplib::Server::HandlerResponse::Handled;
}

// The handlers keep a reference to c, not a copy, so the context must outlive the server. Handlers
// may run at the same time on httplib's worker threads, hence the locks.
void RegistraRotas(httplib::Server& servidor, Contexto& c)
{
    using httplib::Request;
    using httplib::Response;
    using httplib::ContentReader;

    // The demo's control: /demo/recusa?caminho=cte/envia&mensagem=… makes that
    // path refuse with the message; without a message it answers again.
    servidor.Get("/demo/recusa", [&c](const Request& q, Response& r) {
        std::lock_guard trava(c.travaRecusas);
        const std::string caminho = Parametro(q, "caminho");
        const std::string mensagem = Parametro(q, "mensagem");
        if (mensagem.empty())
            c.recusas.erase(caminho);
        else
            c.recusas[caminho] = mensagem;
        Texto(r, "OK");
    });

    // Sends: every document is authorised at once.
    servidor.Post(R"(/ManagerAPIWeb/(cte|mdfe|nfce|nfse)/envia)",
                  [&c](const Request& q, Response& r, const ContentReader& leitor) {
        const std::string familia = q.matches[1];
        bool sat = false;
        // The body is read before the lock is taken, so a slow upload does not hold up the other
        // handlers. The posting handlers below keep this order.
        const std::string texto = TextoEnviado(Corpo(leitor), sat);
        std::lock_guard trava(c.acervo.Trava());
        // A SAT coupon: number and key are made here, and the document is filed under "nfce" by
        // its bare key. The id is remembered for consultaoffline; sending the same id again points
        // it at the newer coupon.
        if (sat) {
            const std::string id = LinhaDeCampo(texto, "idintegracao");
            const std::string numero = std::to_string(c.acervo.NovoNumero());
            const std::string chave = ChaveSat(c.acervo, numero);
            Documento& d = c.acervo.PorChave("nfce", chave);
            d.numero = numero;
            d.serie = "900004019";
            CuponsSat()[id] = chave;
            return Texto(r, d.protocolo + "|CFe" + chave + "|06000|Emitido com sucesso + conteudo notas (demonstração)");
        }
        // The batch id comes from "idlote", then "numlote", then a fresh number. That last one
        // comes from the same counter as the SAT's coupon numbers.
        std::string lote = LinhaDeCampo(texto, "idlote");
        if (lote.empty())
            lote = LinhaDeCampo(texto, "numlote");
        if (lote.empty())
            lote = std::to_string(c.acervo.NovoNumero());
        std::string resposta;
        for (const CamposTx2& campos : DocumentosDoTexto(texto)) {
            const Documento& d = c.acervo.Recebe(familia, campos, lote);
            if (familia == "mdfe")
                resposta += lote + "|" + d.chave + "|Lote recebido com sucesso (demonstração)\r\n";
            else if (familia == "nfse")
                resposta += d.handle + "|" + d.chave + "|RPS recebido (demonstração)\r\n";
        }
        // Only MDF-e and NFS-e build up a line per document. A CT-e or NFC-e send therefore
        // answers "OK", as does a text in which no document was found.
        Texto(r, resposta.empty() ? "OK" : resposta);
    });

    // Queries: a batch, a key, a handle, an integration id or an RPS.
    servidor.Get(R"(/ManagerAPIWeb/(cte|mdfe|nfce|nfse)/consulta)", [&c](const Request& q, Response& r) {
        const std::string familia = q.matches[1];
        const std::string campos = Minusculas(Parametro(q, "Campos"));
        const auto filtro = Filtro(q);
        // Looks a filter up by its lower-case name. Absent and empty both come back as an empty
        // string, so the chain below passes over either.
        const auto valor = [&filtro](const char* nome) {
            const auto v = filtro.find(nome);
            return v == filtro.end() ? std::string() : v->second;
        };
        std::lock_guard trava(c.acervo.Trava());
        std::vector<const Documento*> achados;
        // The first filter that has a value decides, in this order; a query giving both lote and
        // chave goes by the batch. PorChave returns a reference, so a query by key has a result
        // even for a key not seen before, while the other filters can end with none.
        if (!valor("lote").empty()) {
            achados = c.acervo.DoLote(valor("lote"));
        } else if (!valor("chave").empty()) {
            achados.push_back(&c.acervo.PorChave(familia, valor("chave")));
        } else if (!valor("handle").empty()) {
            if (const Documento* d = c.acervo.PorHandle(valor("handle")))
                achados.push_back(d);
        } else if (!valor("nrps").empty()) {
            if (const Documento* d = c.acervo.PorRps(valor("nrps"), valor("serie")))
                achados.push_back(d);
        } else if (!valor("idintegracao").empty()) {
            // An NFS-e is held under its idintegracao as its key, so the plain key search serves
            // here.
            if (Documento* d = c.acervo.Procura(valor("idintegracao")))
                achados.push_back(d);
        }
        if (achados.empty())
            return Texto(r, "Nenhum registro encontrado");
        // A request for exactly one of the fields below gets that content alone, taken from the
        // first document found, even if a batch holds more.
        const Documento& primeiro = *achados.front();
        if (campos == "handle")
            return Texto(r, primeiro.handle);
        if (campos == "xml" || campos == "xmldestinatario")
            return Texto(r, XmlDoDocumento(primeiro, c.pastaDocumentos));
        if (campos == "xmlcancdestinatario")
            return Texto(r, "xmlcancd=" + XmlCancelamento(primeiro));
        if (campos == "xmlctecancelamento")
            return Texto(r, "xmlcanc =" + XmlCancelamento(primeiro));
        // The MDF-e's lot query asks for no status code and has none (its
        // reader puts the empty field back); the NFS-e's line keeps the field.
        const bool semCodigo = familia == "mdfe" && campos.find("cstat") == std::string::npos;
        // Reached when the XML is one field among several: Campos "xmldestinatario" alone was
        // answered above, while "situacao,xmldestinatario" comes here and has the XML appended to
        // each document's line.
        const bool comXml = campos.find("xmlcteautorizado") != std::string::npos
                            || campos.find("xmldestinatario") != std::string::npos;
        std::string corpo;
        for (const Documento* d : achados) {
            corpo += LinhaConsulta(*d, semCodigo);
            if (comXml)
                corpo += (familia == "cte" ? "[XMLCTE] " : "") + XmlDoDocumento(*d, c.pastaDocumentos);
            corpo += "\r\n";
        }
        Texto(r, corpo);
    });

    // The SAT's query of a coupon by its integration id.
    servidor.Get("/ManagerAPIWeb/nfce/consultaoffline", [&c](const Request& q, Response& r) {
        const std::string filtro = Parametro(q, "filtro");
        // Takes what follows the first "=", so "idintegracao=77" gives "77"; without an "=" the
        // whole text is the id. The filter's name is not checked.
        const std::string id = filtro.substr(filtro.find('=') == std::string::npos ? 0 : filtro.find('=') + 1);
        std::lock_guard trava(c.acervo.Trava());
        const auto cupom = CuponsSat().find(id);
        if (cupom == CuponsSat().end())
            return Texto(r, "Nenhum registro foi encontrado");
        const Documento& d = c.acervo.PorChave("nfce", cupom->second);
        const std::string data = d.dataAutorizacao;  // dd/mm/yyyy hh:mm:ss
        // Rearranges the date by fixed positions: "05/03/2025 14:07:09" becomes "2025-03-05" and,
        // on the next line, "140709". A change to the format Data writes would break both.
        const std::string dia = data.substr(6, 4) + "-" + data.substr(3, 2) + "-" + data.substr(0, 2);
        const std::string hora = data.substr(11, 2) + data.substr(14, 2) + data.substr(17, 2);
        const std::string stat = d.situacao == "CANCELADA" ? "07000" : "06000";
        Texto(r, "CFe" + d.chave + "|" + id + "|" + stat + "|" + d.protocolo + "|" + dia + "|" + hora + "|" + d.numero
                     + "|" + d.valor + "||" + (stat == "06000" ? "Emitido com sucesso (demonstração)"
                                                             : "Cancelado (demonstração)"));
    });

    // Resolving a document in processing: it is authorised.
    servidor.Post(R"(/ManagerAPIWeb/(cte|mdfe|nfce|nfse)/resolve)",
                  [&c](const Request& q, Response& r, const ContentReader& leitor) {
        const std::string familia = q.matches[1];
        const auto campos = Formulario(Corpo(leitor));
        if (familia == "nfse")
            return Texto(r, "OK");
        const auto chave = campos.find("chavenota");
        std::lock_guard trava(c.acervo.Trava());
        Texto(r, LinhaConsulta(c.acervo.PorChave(familia, chave == campos.end() ? std::string() : chave->second)));
    });
    servidor.Post(R"(/ManagerAPIWeb/(cte|mdfe|nfce|nfse)/descarta)",
                  [&c](const Request&, Response& r, const ContentReader& leitor) {
        const auto campos = Formulario(Corpo(leitor));
        std::lock_guard trava(c.acervo.Trava());
        // Both names are tried, and a look-up that finds nothing is skipped. The reply is "OK"
        // whether or not a document was marked.
        for (const char* nome : {"chavenota", "handle"})
            if (const auto v = campos.find(nome); v != campos.end())
                if (Documento* d = nome == std::string("handle") ? c.acervo.PorHandle(v->second)
                                                                  : c.acervo.Procura(v->second)) {
                    d->situacao = "DESCARTADA";
                    d->motivo = "Documento descartado (demonstração)";
                }
        Texto(r, "OK");
    });

    // Cancels: every one is accepted (the NF-e's is main.cpp's).
    servidor.Post(R"(/ManagerAPIWeb/(cte|mdfe|nfce|nfse)/cancela)",
                  [&c](const Request& q, Response& r, const ContentReader& leitor) {
        const std::string familia = q.matches[1];
        const std::string corpo = Corpo(leitor);
        auto campos = Formulario(corpo);
        // The SAT posts its form URL-encoded as one text.
        if (campos.find("chavenota") == campos.end())
            campos = Formulario(DecodificaUrl(corpo));
        std::lock_guard trava(c.acervo.Trava());
        std::string chave = campos.count("chavenota") ? campos["chavenota"] : std::string();
        const bool sat = chave.rfind("CFe", 0) == 0;
        // The send filed the coupon without its "CFe" prefix, so the key must lose it here to
        // reach the same document. The flag stays set to choose the SAT's reply below.
        if (sat)
            chave = chave.substr(3);
        Documento& d = familia == "nfse" ? c.acervo.PorChave("nfse", campos["idintegracao"])
                                         : c.acervo.PorChave(familia, chave);
        // Changes the held document itself, so later queries and prints show the cancellation.
        d.situacao = "CANCELADA";
        d.cstat = "135";
        d.protocoloCancelamento = c.acervo.NovoProtocolo("1");
        d.dataCancelamento = Data(0);
        d.motivo = "Cancelamento homologado (demonstração)";
        if (sat)
            return Texto(r, d.protocoloCancelamento + "|07000|Cancelamento efetuado (demonstração)");
        Texto(r, d.protocoloCancelamento + "|135|Evento registrado e vinculado a " + NomeDoDocumento(familia)
                     + " (demonstração)");
    });

    // The MDF-e events: closing and a further driver.
    servidor.Post(R"(/ManagerAPIWeb/mdfe/(encerra|inccond))",
                  [&c](const Request& q, Response& r, const ContentReader& leitor) {
        auto campos = Formulario(Corpo(leitor));
        std::lock_guard trava(c.acervo.Trava());
        Documento& d = c.acervo.PorChave("mdfe", campos["chavenota"]);
        const std::string protocolo = c.acervo.NovoProtocolo("9");
        // Only "encerra" changes the document. "inccond" uses up a protocol number and reports it,
        // but leaves the MDF-e as it was.
        if (q.matches[1] == "encerra") {
            d.situacao = "ENCERRADA";
            d.protocoloEncerramento = protocolo;
            d.dataEncerramento = Data(0);
            return Texto(r, protocolo + "|135|Encerramento homologado (demonstração)");
        }
        Texto(r, protocolo + "|135|Evento registrado e vinculado a MDF-e (demonstração)");
    });

    // The authorised XML by key (the NF-e's is main.cpp's).
    servidor.Get(R"(/ManagerAPIWeb/(cte|mdfe)/xml)", [&c](const Request& q, Response& r) {
        std::lock_guard trava(c.acervo.Trava());
        const Documento& d = c.acervo.PorChave(q.matches[1], Parametro(q, "ChaveNota"));
        r.set_content(XmlDoDocumento(d, c.pastaDocumentos), "application/xml; charset=utf-8");
    });

    // Prints: the PDF's address, or the manager's own printer.
    servidor.Get(R"(/ManagerAPIWeb/(nfe|nfce|cte|mdfe|nfse)/imprime)", [&c](const Request& q, Response& r) {
        const std::string familia = q.matches[1];
        std::string chave = Parametro(q, "ChaveNota");
        if (chave.rfind("CFe", 0) == 0)
            chave = chave.substr(3);
        std::lock_guard trava(c.acervo.Trava());
        // An NFS-e may be asked for by RPS number and series instead of key. If no such RPS is
        // held, the number itself serves as the key, and number and series are then filled in, so
        // that the printout has them.
        if (familia == "nfse" && chave.empty())
            if (const Documento* d = c.acervo.PorRps(Parametro(q, "NumRPS"), Parametro(q, "SerieRPS")))
                chave = d->chave;
        if (chave.empty())
            chave = Parametro(q, "NumRPS");
        Documento& d = c.acervo.PorChave(familia, chave);
        if (familia == "nfse" && d.numero.empty())
            d.numero = Parametro(q, "NumRPS"), d.serie = Parametro(q, "SerieRPS");
        // The address returned leads back to this server's /demo/pdf route, which finds the
        // document again by the family and key in the path.
        if (Parametro(q, "url") == "1" || Minusculas(Parametro(q, "ModoImpressao")) == "pdf")
            return Texto(r, "http://127.0.0.1:" + std::to_string(c.porta) + "/demo/pdf/" + familia + "/" + d.chave
                                + ".pdf");
        const std::string impressora = Parametro(q, "Impressora");
        Texto(r, "OK|Documento enviado para a impressora " + (impressora.empty() ? "padrão" : impressora)
                     + " (demonstração)");
    });
    servidor.Post("/ManagerAPIWeb/printmanager", [](const Request&, Response& r, const ContentReader& leitor) {
        // The content is not used, but the handler has to take it off the connection, where unread
        // bytes could be mistaken for the next request. The e-mail and voiding handlers do the
        // same.
        Corpo(leitor);
        Texto(r, "OK|Documento enviado ao gerenciador de impressão (demonstração)");
    });
    // The printouts themselves, drawn by the demo.
    servidor.Get(R"(/demo/pdf/(\w+)/(\w+)\.pdf)", [&c](const Request& q, Response& r) {
        // Works on a copy so that the lock is free while the PDF is drawn; held throughout, it
        // would stall the other handlers. What CompletaDoXml fills in stays in the copy and does
        // not reach the held document.
        Documento copia;
        {
            std::lock_guard trava(c.acervo.Trava());
            copia = c.acervo.PorChave(q.matches[1], q.matches[2]);
        }
        CompletaDoXml(copia, XmlDoDocumento(copia, c.pastaDocumentos));
        const QByteArray pdf = c.imprime(copia);
        r.set_content(pdf.toStdString(), "application/pdf");
    });

    // E-mail: every message goes.
    servidor.Post(R"(/ManagerAPIWeb/(nfe|nfce|cte|mdfe|nfse)/email)",
                  [](const Request&, Response& r, const ContentReader& leitor) {
        Corpo(leitor);
        Texto(r, "OK,E-mail enviado (demonstração)");
    });

    // Voiding a number range: accepted with a protocol.
    servidor.Post(R"(/ManagerAPIWeb/(nfe|nfce|cte|nfse)/inutiliza)",
                  [&c](const Request& q, Response& r, const ContentReader& leitor) {
        // The range is not recorded; each call just gets a new protocol.
        Corpo(leitor);
        std::lock_guard trava(c.acervo.Trava());
        const std::string protocolo = c.acervo.NovoProtocolo("1");
        // The NF-e's reply has its message after a comma; the CT-e's and the NFC-e's after the code.
        const bool virgula = q.matches[1] == "nfe" || q.matches[1] == "nfse";
        Texto(r, protocolo + "|102|" + (virgula ? "," : "") + "Inutilizacao de numero homologado (demonstração)");
    });

    // The XML export of service invoices: the address of a file the demo makes.
    servidor.Post("/ManagerAPIWeb/nfse/exportaxml", [&c](const Request&, Response& r, const ContentReader& leitor) {
        // The posted text is decoded as a whole before it is split, as with the SAT's cancel.
        // Without "ninicial" the address ends in "nfse-0.xml".
        const auto campos = Formulario(DecodificaUrl(Corpo(leitor)));
        const auto numero = campos.find("ninicial");
        Texto(r, "http://127.0.0.1:" + std::to_string(c.porta) + "/demo/arquivo/nfse-"
                     + (numero == campos.end() ? std::string("0") : numero->second) + ".xml");
    });
    // Builds the file from the number in its own name, so nothing has to be stored and no lock is
    // needed. The \w+ pattern admits only letters, digits and underscores, so the number can go
    // into the XML unescaped.
    servidor.Get(R"(/demo/arquivo/nfse-(\w+)\.xml)", [](const Request& q, Response& r) {
        r.set_content("<?xml version=\"1.0\" encoding=\"UTF-8\"?><CompNfse><Nfse><InfNfse><Numero>" + q.matches[1].str()
                          + "</Numero><OutrasInformacoes>Exportada pelo gerenciador de demonstração</OutrasInformacoes>"
                            "</InfNfse></Nfse></CompNfse>",
                      "application/xml; charset=utf-8");
    });
}

}  // namespace korva::edoc_demo
