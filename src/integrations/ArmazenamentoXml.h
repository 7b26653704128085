#pragma once

#include <QString>

#include <memory>
#include <vector>

// Client of the outside XML storage service (SOAP interface IXRD, RPC
// encoded, namespace "urn:U_XRD-IXRD"): which NF-e documents addressed to
// the company it holds and in which situation.
namespace korva::integracoes {

// One NF-e known to the service; the callers read chave and situacao.
struct NFeStruct {
    QString chave;
    QString situacao;
    QString serie;
    QString dtautorizacao;
    QString dtemissao;
    QString dtcancelamento;
    QString docdestinatario;
    QString nomedestinatario;
    QString cnpj;
    int nnf = 0;
    int codnf = 0;
    QString xmldestinatario;
    int eventos = 0;
    QString email;
};

class IXRD {
public:
    virtual ~IXRD() = default;
    // Raises platform::Exception with the transport's text, the HTTP status
    // or the SOAP fault when no list came back.
    virtual std::vector<NFeStruct> ConsultaNotasDestinadas(const QString& grupo, const QString& cnpj,
                                                           const QString& datainicial, const QString& datafinal,
                                                           int limit, const QString& customwhere) = 0;
};

// Key of QSettings("Marvessa", "preferencias") with the service's SOAP address.
inline constexpr const char* kChaveEnderecoArmazenamentoXml = "ArmazenamentoXml/EnderecoSoap";
// Limit of one call; the caller's window waits for it.
inline constexpr int kTempoLimiteArmazenamentoMs = 20000;

// The configured SOAP address; empty when none is set.
QString EnderecoArmazenamentoXml();

// Binds a client to Addr, or to the configured address when Addr is empty.
// Only the SOAP address is supported (UseWSDL must be false): the system's
// callers never bind through the service description.
std::unique_ptr<IXRD> GetIXRD(bool UseWSDL = false, const QString& Addr = {});

}  // namespace korva::integracoes
