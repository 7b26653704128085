/*
 * Keeps an in-memory store of demo fiscal documents and produces the texts that describe them.
 * DocumentosDoTexto splits a batch text into field maps, Recebe turns each map into an authorised
 * Documento and notes it under its batch, and the search methods find it again by key, batch,
 * handle or RPS. LinhaConsulta, XmlDoDocumento and XmlCancelamento then render a Documento as a
 * query line or XML. The store hands out references and pointers to its own entries, so a change
 * made through them is seen by later searches.
 */
#include "Acervo.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace korva::edoc_demo {

namespace {

std::string Minusculas(std::string s)
{
    // The unsigned char parameter matters: tolower isn't defined for negative values, which
    // accented bytes have where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// "xNome_97" is also "xnome".
std::string SemNumero(const std::string& nome)
{
    // Only a suffix made wholly of digits is cut: "id_a03" and a name ending in "_" come back
    // unchanged.
    const auto p = nome.rfind('_');
    if (p == std::string::npos || p + 1 >= nome.size())
        return nome;
    for (size_t i = p + 1; i < nome.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(nome[i])))
            return nome;
    return nome.substr(0, p);
}

// Service invoices are stored by integration id, the others by their key. The prefix keeps the two
// from meeting in the one map they share.
std::string ChaveDoAcervo(const std::string& familia, const std::string& chave)
{
    return familia == "nfse" ? "nfse:" + chave : chave;
}

// Enough for text between tags. Quotes stay as they are, so the result doesn't fit an attribute
// value.
std::string Escapa(const std::string& texto)
{
    std::string r;
    for (const char c : texto) {
        switch (c) {
        case '&': r += "&amp;"; break;
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        default: r += c;
        }
    }
    return r;
}

}  // namespace

std::string Data(int dias)
{
    // Shifts by whole days of 86400 seconds, negative for the past; Data(0) is now. The result is
    // local time.
    const std::time_t agora = std::time(nullptr) + std::time_t(dias) * 86400;
    std::tm t{};
    localtime_r(&agora, &t);
    char texto[32];
    std::strftime(texto, sizeof texto, "%d/%m/%Y %H:%M:%S", &t);
    return texto;
}

// Appends a modulo 11 check digit. Weights run 2 to 9 from the right and start over at 2. For
// "123" the sum is 3*2 + 2*3 + 1*4 = 16, the remainder 5 and the digit 11 - 5 = 6, giving "1236".
// Remainders 0 and 1 give 0, as 11 - resto would have two digits. The base must hold digits only.
std::string ComDigito(const std::string& base)
{
    int peso = 2, soma = 0;
    for (auto i = base.rbegin(); i != base.rend(); ++i) {
        soma += (*i - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return base + char('0' + (resto < 2 ? 0 : 11 - resto));
}

std::string ChaveDoCampo(const std::string& valor)
{
    std::string digitos;
    // Collects digits from the end and stops at the first other character, so a prefix such as
    // "NFe" falls away. Fewer than 44 digits give an empty string; more keep the last 44.
    for (auto i = valor.rbegin(); i != valor.rend() && std::isdigit(static_cast<unsigned char>(*i)); ++i)
        digitos.insert(digitos.begin(), *i);
    return digitos.size() >= 44 ? digitos.substr(digitos.size() - 44) : std::string();
}

// The order of nomes is the order of preference. A field that is present but empty is passed over,
// so the next name gets its chance.
std::string Campo(const CamposTx2& campos, std::initializer_list<const char*> nomes)
{
    for (const char* nome : nomes) {
        const auto achado = campos.find(Minusculas(nome));
        if (achado != campos.end() && !achado->second.empty())
            return achado->second;
    }
    return {};
}

std::vector<CamposTx2> DocumentosDoTexto(const std::string& texto)
{
    // The words that open a document's block (an NF-e or NFC-e, a CT-e, an
    // MDF-e with its batch, a service invoice's RPS); the groups inside it
    // open with other words.
    static const char* const kAberturas[] = {"incluir", "incluircte", "incluirenvimdfe", "incluirrps"};
    std::vector<CamposTx2> documentos;
    std::istringstream linhas(texto);
    std::string linha;
    while (std::getline(linhas, linha)) {
        // getline leaves the carriage return of a Windows line ending, which would spoil both the
        // comparison with the opening words and the value.
        if (!linha.empty() && linha.back() == '\r')
            linha.pop_back();
        const std::string minusculas = Minusculas(linha);
        if (std::find(std::begin(kAberturas), std::end(kAberturas), minusculas) != std::end(kAberturas)) {
            documentos.emplace_back();
            continue;
        }
        const auto igual = linha.find('=');
        // What comes before the first block (the batch's header) is no document's.
        if (igual == std::string::npos || documentos.empty())
            continue;
        // Lower-casing keeps the length, so the position of "=" holds for both strings. The name
        // comes from the lowered copy, the value from the original line, and later "=" signs stay
        // in the value.
        const std::string nome = minusculas.substr(0, igual);
        const std::string valor = linha.substr(igual + 1);
        // emplace doesn't overwrite, so the first value stays. With xnome_97=A followed by
        // xnome_202=B, the short name "xnome" keeps A, which Recebe uses as its last choice for
        // the issuer.
        documentos.back().emplace(nome, valor);
        documentos.back().emplace(SemNumero(nome), valor);
    }
    // A block with neither a key nor an integration id has nothing it could be stored under.
    documentos.erase(std::remove_if(documentos.begin(), documentos.end(),
                                    [](const CamposTx2& d) {
                                        return ChaveDoCampo(Campo(d, {"id_3", "id_a03"})).empty()
                                               && Campo(d, {"idintegracao"}).empty();
                                    }),
                     documentos.end());
    return documentos;
}

// Finds or creates. A document already known is returned untouched; a new one gets a protocol, a
// date and a reason, so it can be queried even if it was never sent through Recebe.
Documento& Acervo::PorChave(const std::string& familia, const std::string& chave)
{
    const std::string nome = ChaveDoAcervo(familia, chave);
    auto achado = documentos_.find(nome);
    if (achado != documentos_.end())
        return achado->second;
    Documento& d = documentos_[nome];
    d.familia = familia;
    d.chave = chave;
    // The key itself carries series and number. Going through stol drops the leading zeros: "001"
    // becomes "1" and "000000123" becomes "123". Keys of other lengths, such as integration ids,
    // leave both unset.
    if (chave.size() == 44) {
        d.serie = std::to_string(std::stol(chave.substr(22, 3)));
        d.numero = std::to_string(std::stol(chave.substr(25, 9)));
    }
    d.protocolo = NovoProtocolo("1");
    d.dataAutorizacao = Data(0);
    d.motivo = "Autorizado o uso (demonstração)";
    return d;
}

Documento* Acervo::Procura(const std::string& chave)
{
    // Tries the plain key, then the service invoice form, so the caller needn't know the family.
    // Gives null when neither exists.
    auto achado = documentos_.find(chave);
    if (achado == documentos_.end())
        achado = documentos_.find("nfse:" + chave);
    return achado == documentos_.end() ? nullptr : &achado->second;
}

Documento& Acervo::Recebe(const std::string& familia, const CamposTx2& campos, const std::string& lote)
{
    std::string chave = ChaveDoCampo(Campo(campos, {"id_3", "id_a03"}));
    if (familia == "nfse")
        chave = Campo(campos, {"idintegracao"});
    // Sending a known key again authorises it anew, with a fresh protocol and the cancellation
    // cleared. For a new document PorChave has already drawn a protocol, so the numbers increase
    // but have gaps.
    Documento& d = PorChave(familia, chave);
    d.situacao = "AUTORIZADA";
    d.cstat = "100";
    d.motivo = "Autorizado o uso (demonstração)";
    d.protocolo = NovoProtocolo("1");
    d.dataAutorizacao = Data(0);
    d.protocoloCancelamento.clear();
    d.dataCancelamento.clear();
    // Number and series are replaced only when the text brings them; otherwise those read from the
    // key remain. The names and the value below are overwritten even with an empty string, which
    // CompletaDoXml can fill later.
    const std::string numero = Campo(campos, {"nnf_b08", "nct", "nmdf", "numerorps"});
    if (!numero.empty())
        d.numero = numero;
    const std::string serie = Campo(campos, {"serie_b07", "serie", "serierps"});
    if (!serie.empty())
        d.serie = serie;
    d.emitente = Campo(campos, {"xnome_c03", "xnome_97", "razaosocialprestador", "xnome"});
    d.destinatario = Campo(campos, {"xnome_e04", "xnome_202", "razaosocialtomador"});
    d.valor = Campo(campos, {"vnf_w16", "vtprest_228", "vcarga", "valorservicos"});
    // Given once, so a service invoice that is sent again is still found under its first handle.
    if (familia == "nfse" && d.handle.empty())
        d.handle = std::to_string(NovoNumero());
    // Stores the map key rather than a pointer; DoLote looks it up again. A document sent twice in
    // one batch is listed twice.
    lotes_[lote].push_back(ChaveDoAcervo(familia, chave));
    return d;
}

std::vector<const Documento*> Acervo::DoLote(const std::string& lote) const
{
    // In the order received; an unknown batch gives an empty list. The pointers belong to the
    // store.
    std::vector<const Documento*> r;
    const auto achado = lotes_.find(lote);
    if (achado == lotes_.end())
        return r;
    for (const std::string& chave : achado->second) {
        const auto d = documentos_.find(chave);
        if (d != documentos_.end())
            r.push_back(&d->second);
    }
    return r;
}

Documento* Acervo::PorHandle(const std::string& handle)
{
    // Goes through the whole store, since the map is ordered for keys, not handles.
    for (auto& [chave, d] : documentos_)
        if (d.handle == handle)
            return &d;
    return nullptr;
}

Documento* Acervo::PorRps(const std::string& numero, const std::string& serie)
{
    // Compares text, so "1" doesn't find "01".
    for (auto& [chave, d] : documentos_)
        if (d.familia == "nfse" && d.numero == numero && d.serie == serie)
            return &d;
    return nullptr;
}

std::string Acervo::NovoProtocolo(const std::string& prefixo)
{
    std::string numero = std::to_string(++protocolos_);
    // Pads the counter to nine digits: 42 with prefix "1" gives "1", "352600" and "000000042"
    // joined together. The min keeps the subtraction from wrapping round once the counter has more
    // than nine digits.
    numero.insert(0, 9 - std::min<size_t>(numero.size(), 9), '0');
    return prefixo + "352600" + numero;
}

// Readers go by position, so empty fields keep their bars; two of them stand between the situation
// and the cancellation date. Without the code, every later field moves up by one. Nothing is
// escaped, so no value may contain a bar.
std::string LinhaConsulta(const Documento& d, bool semCodigo)
{
    std::string linha = d.protocolo + "|" + d.chave + "|";
    if (!semCodigo)
        linha += d.cstat + "|";
    linha += d.motivo + "|" + d.situacao + "|||" + d.dataCancelamento + "|" + d.dataAutorizacao + "|" + d.numero + "|"
             + d.serie + "|" + d.protocoloCancelamento + "|";
    if (d.familia == "mdfe")
        linha += d.dataEncerramento + "|" + d.protocoloEncerramento + "|";
    return linha;
}

std::string XmlDoDocumento(const Documento& d, const std::string& pastaDocumentos)
{
    // With an error code, a folder that is missing or can't be opened gives an empty loop instead
    // of an exception, and the XML is then built below. A file matches when its name starts with
    // the key, whatever follows before .xml.
    std::error_code erro;
    for (const auto& entrada : std::filesystem::directory_iterator(pastaDocumentos, erro)) {
        const std::string nome = entrada.path().filename().string();
        if (entrada.path().extension() == ".xml" && nome.rfind(d.chave, 0) == 0) {
            std::ifstream arquivo(entrada.path(), std::ios::binary);
            std::ostringstream texto;
            texto << arquivo.rdbuf();
            return texto.str();
        }
    }
    // One of the demo's own: the authorisation of the key, nothing more.
    const bool cte = d.familia == "cte";
    const bool mdfe = d.familia == "mdfe";
    // Any family other than cte and mdfe gets the NF-e names.
    const std::string ns = cte ? "cte" : mdfe ? "mdfe" : "nfe";
    const std::string raiz = cte ? "cteProc" : mdfe ? "mdfeProc" : "nfeProc";
    const std::string doc = cte ? "CTe" : mdfe ? "MDFe" : "NFe";
    const std::string inf = cte ? "infCte" : mdfe ? "infMDFe" : "infNFe";
    const std::string prot = cte ? "protCTe" : mdfe ? "protMDFe" : "protNFe";
    const std::string ch = cte ? "chCTe" : mdfe ? "chMDFe" : "chNFe";
    const std::string versao = mdfe ? "3.00" : "4.00";
    // Only the reason is escaped, being free text. The status is written as 100 whatever d.cstat
    // holds, because this is the authorisation, even for a document cancelled since.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + raiz + " xmlns=\"http://www.portalfiscal.inf.br/" + ns
           + "\" versao=\"" + versao + "\"><" + doc + "><" + inf + " Id=\"" + doc + d.chave + "\" versao=\"" + versao
           + "\"><ide><serie>" + d.serie + "</serie><n>" + d.numero + "</n></ide></" + inf + "></" + doc + "><" + prot
           + " versao=\"" + versao + "\"><infProt><tpAmb>2</tpAmb><" + ch + ">" + d.chave + "</" + ch + "><nProt>"
           + d.protocolo + "</nProt><cStat>100</cStat><xMotivo>" + Escapa(d.motivo) + "</xMotivo></infProt></" + prot
           + "></" + raiz + ">";
}

namespace {

// The text of the first <tag> inside the first of the groups, empty when none.
std::string TextoDaTag(const std::string& xml, std::initializer_list<const char*> grupos, const std::string& tag)
{
    for (const char* grupo : grupos) {
        // Looks for the name followed by ">" or by a space, so attributes are allowed but "emit"
        // doesn't match a longer name that begins the same way.
        const std::string abre = std::string("<") + grupo;
        size_t inicio = xml.find(abre + ">");
        if (inicio == std::string::npos)
            inicio = xml.find(abre + " ");
        if (inicio == std::string::npos)
            continue;
        const size_t fimGrupo = xml.find(std::string("</") + grupo + ">", inicio);
        const size_t t = xml.find("<" + tag + ">", inicio);
        // A tag beyond the group's end belongs to something else, so the next group is tried.
        if (t == std::string::npos || t > fimGrupo)
            continue;
        // Skips the tag name and its two brackets: 7 characters for "<xNome>". The text is
        // returned raw, with entities left undecoded.
        const size_t valor = t + tag.size() + 2;
        const size_t fim = xml.find("</" + tag + ">", valor);
        if (fim != std::string::npos)
            return xml.substr(valor, fim - valor);
    }
    return {};
}

}  // namespace

// Fills only what is empty, so fields that came with the document win over the XML. Each group
// list is tried in order: the recipient is sought in "dest" first and in "rem" last, and the value
// in the "ICMSTot" total before the "vPrest" one.
void CompletaDoXml(Documento& d, const std::string& xml)
{
    if (d.emitente.empty())
        d.emitente = TextoDaTag(xml, {"emit"}, "xNome");
    if (d.destinatario.empty())
        d.destinatario = TextoDaTag(xml, {"dest", "toma", "toma4", "rem"}, "xNome");
    if (d.valor.empty()) {
        d.valor = TextoDaTag(xml, {"ICMSTot"}, "vNF");
        if (d.valor.empty())
            d.valor = TextoDaTag(xml, {"vPrest"}, "vTPrest");
    }
}

// Expects protocoloCancelamento to be set already; Recebe clears it. Families other than cte and
// mdfe get the NF-e form.
std::string XmlCancelamento(const Documento& d)
{
    if (d.familia == "cte")
        return "<procEventoCTe versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/cte\"><eventoCTe><infEvento>"
               "<chCTe>" + d.chave + "</chCTe><tpEvento>110111</tpEvento></infEvento></eventoCTe><retEventoCTe>"
               "<infEvento><cStat>135</cStat><nProt>" + d.protocoloCancelamento
               + "</nProt></infEvento></retEventoCTe></procEventoCTe>";
    if (d.familia == "mdfe")
        return "<procCancMDFe versao=\"3.00\" xmlns=\"http://www.portalfiscal.inf.br/mdfe\"><chMDFe>" + d.chave
               + "</chMDFe><nProt>" + d.protocoloCancelamento + "</nProt></procCancMDFe>";
    return "<procCancNFe versao=\"1.00\"><chNFe>" + d.chave + "</chNFe><nProt>" + d.protocoloCancelamento
           + "</nProt></procCancNFe>";
}

}  // namespace korva::edoc_demo
