#pragma once

// The demo manager's documents: what it was sent, what it answered, and the
// texts of its replies. Only the demo uses it.

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace korva::edoc_demo {

// One document the manager holds, in the manager's words.
struct Documento {
    std::string familia;   // nfe, nfce, cte, mdfe, nfse
    std::string chave;     // the 44-digit access key; an NFS-e: its idintegracao
    std::string numero, serie;
    std::string situacao = "AUTORIZADA";  // AUTORIZADA, CANCELADA, ENCERRADA, REJEITADA
    std::string cstat = "100";
    std::string motivo;
    std::string protocolo, dataAutorizacao;
    std::string protocoloCancelamento, dataCancelamento;
    std::string protocoloEncerramento, dataEncerramento;
    std::string handle;    // an NFS-e's handle at the manager
    std::string emitente, destinatario, valor;  // for the printout, when the text said
};

// The fields of a key=value text (TX2) by name without case, first value
// kept; "name_NNN" is also found as "name".
using CamposTx2 = std::map<std::string, std::string>;

// The documents of a TX2 text: each is a block opened by INCLUIR,
// incluirCTe, incluirenviMDFe or INCLUIRRPS, known by its key (id_3,
// ID_A03) or, a service invoice, by its idIntegracao.
std::vector<CamposTx2> DocumentosDoTexto(const std::string& texto);
// The trailing 44 digits of a key field ("CTe3524…"); empty when none.
std::string ChaveDoCampo(const std::string& valor);
// The value of a field: the first name that matches (case ignored).
std::string Campo(const CamposTx2& campos, std::initializer_list<const char*> nomes);

// "dd/mm/yyyy hh:mm:ss" of now plus dias.
std::string Data(int dias = 0);
// An access key with its check digit for the given 43 digits.
std::string ComDigito(const std::string& base43);

// Everything the manager keeps, guarded by its own lock.
class Acervo {
public:
    std::mutex& Trava() { return trava_; }

    // The document of the key; one the demo never saw is taken as authorised
    // (the demo's documents were authorised before the demo started).
    Documento& PorChave(const std::string& familia, const std::string& chave);
    Documento* Procura(const std::string& chave);
    void Remove(const std::string& chave) { documentos_.erase(chave); }
    // Takes in one document sent: authorised now, with a protocol.
    Documento& Recebe(const std::string& familia, const CamposTx2& campos, const std::string& lote);
    std::vector<const Documento*> DoLote(const std::string& lote) const;
    Documento* PorHandle(const std::string& handle);
    Documento* PorRps(const std::string& numero, const std::string& serie);

    std::string NovoProtocolo(const std::string& prefixo);
    long NovoNumero() { return ++numeros_; }

private:
    std::mutex trava_;
    std::map<std::string, Documento> documentos_;
    std::map<std::string, std::vector<std::string>> lotes_;
    long protocolos_ = 0;
    long numeros_ = 0;
};

// The reply line of a consult, in the manager's field order: protocol,
// key, status code (left out when semCodigo), reason, situation, e-mail
// sent and addresses, cancel date, authorisation date, number, series,
// cancel protocol; an MDF-e adds its closing date and protocol.
std::string LinhaConsulta(const Documento& d, bool semCodigo = false);

// The document's XML as the manager keeps it: the demo's own document file
// of the key when the folder holds one, else one the demo makes.
std::string XmlDoDocumento(const Documento& d, const std::string& pastaDocumentos);
// The issuer, the addressee (the taker of a CT-e) and the value the document's
// XML gives, where the text sent did not.
void CompletaDoXml(Documento& d, const std::string& xml);
// The XML of a cancellation event of the document.
std::string XmlCancelamento(const Documento& d);

}  // namespace korva::edoc_demo
