#pragma once

#include "platform/core/Exceptions.h"

#include <QString>

#include <memory>
#include <vector>

// The outside XML storage service (SOAP interface IXRD) as the other
// subsystems ask it which NF-e documents addressed to the company it holds
// and in which situation. The integrations subsystem owns the client; the
// frame registers it.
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
    // Whether the service keeps the XML of a document (its own byte code);
    // raises as ConsultaNotasDestinadas does.
    virtual quint8 XmlArmazenado(const QString& grupo, const QString& chave) = 0;
};

class ServicoArmazenamentoXml {
public:
    virtual ~ServicoArmazenamentoXml() = default;
    // A client bound to Addr, or to the configured address when Addr is empty.
    virtual std::unique_ptr<IXRD> GetIXRD(bool UseWSDL, const QString& Addr) = 0;
};

namespace registro {
inline ServicoArmazenamentoXml* armazenamentoXml = nullptr;
}

inline void RegistraServicoArmazenamentoXml(ServicoArmazenamentoXml* servico) { registro::armazenamentoXml = servico; }

// The service the frame registered; raises when none was.
inline ServicoArmazenamentoXml& ServicoArmazenamentoXmlRegistrado()
{
    if (!registro::armazenamentoXml)
        throw platform::Exception(
            QStringLiteral("O serviço de armazenamento de XML não está disponível nesta instalação."));
    return *registro::armazenamentoXml;
}

}  // namespace korva::integracoes
