#pragma once

#include <QString>

#include <memory>

// The cargo-insurance registration client: a CT-e (or its cancellation) is
// registered (averbado) with the insurer through the service's SOAP
// operation averbaCTe20 (RPC style, ISO-8859-1, namespace "urn:ATMWebSvr"),
// with the credentials of the insurer row of the CT-e.
namespace korva::edoc {

enum class TTipoRetorno { trAverbado, trErroAverbacao, trTeste, trNaoUtilizaWebService, trNaoPossuiSeguradora };

// The request data of one CT-e.
struct TEnvioAverbacao {
    bool utilizaWebService = false;
    QString usuario;
    QString senha;
    QString codAtm;
    QString xmlCte;
    QString xmlCteCancel;
    // 1 web service in use, 0 not in use, -1 no insurer row.
    int retorno = -1;
};

// One reply of the insurer.
struct TXMLAverbacao {
    QString XML;
    QString NumDoc, SerieDoc, FilialDoc, CNPJEmissor;
    QString DataAverbacao, HoraAverbacao, ProtocoloAverbacao;
    QString CodigoErro, ValorEnviado, ValorEsperado, Limite, DescCompletaErro;
    TTipoRetorno tipoRetorno = TTipoRetorno::trNaoPossuiSeguradora;
};

// The service as the system calls it (its other operations are never called).
class ATMWebSvrPortType {
public:
    virtual ~ATMWebSvrPortType() = default;
    virtual QString averbaCTe20(const QString& usuario, const QString& senha, const QString& codatm,
                                const QString& xmlCTe) = 0;
};

// The transport of the calls.
struct THTTPRIO {
    QString url;
    int tempoLimiteMs = 30000;
    // The reply is cut off, and the call fails, beyond this.
    qint64 tamanhoMaximoResposta = 2 * 1024 * 1024;
};

// The service's host (scheme, host and port, e.g. "https://host:443"): the
// installation setting AverbacaoSeguro/Endereco; empty when unset.
QString EnderecoServicoAverbacao();
// Endpoint "/index.soap" or description "/index.soap?wsdl/averbaCTeRequest" on that host.
QString EnderecoATMWebSvr(bool UseWSDL);

// With an empty Addr the configured endpoint; raises when none is configured.
// The description (UseWSDL) is not read: the system always calls the endpoint.
std::unique_ptr<ATMWebSvrPortType> GetATMWebSvrPortType(bool UseWSDL = false, const QString& Addr = QString(),
                                                        std::shared_ptr<THTTPRIO> HTTPRIO = nullptr);

TEnvioAverbacao RetornaDadosAverbacao(qint64 id_cte);
// Raises on a reply that is not well-formed XML (a DOCTYPE refused) or has no result element.
TXMLAverbacao LerRetornoAverbacao(const QString& resposta);
// Operacao 0 registers, 1 registers the cancellation. Transport, SOAP and
// reading failures raise; the insurer's password never appears in their text.
TXMLAverbacao EnviaAverbacaoCTe(int Operacao, qint64 id_cte);

}  // namespace korva::edoc
