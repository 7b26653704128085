#pragma once

#include "platform/core/Exceptions.h"

#include <QColor>
#include <QString>

class QTextEdit;

// Sending and cancelling a load list's trip on the layout-"R" monitoring
// service, as the e-document window uses it after transmitting or cancelling
// NF-e. The integrations subsystem owns the client; the frame registers it.
namespace korva::integracoes {

struct RetornoViagemSoap {
    QString XmlEnvio, XmlRetorno;
    int IdRetorno = -1;  // above 0: accepted
    QString Mensagem;
};

class ServicoViagemMonitoramentoSoap {
public:
    virtual ~ServicoViagemMonitoramentoSoap() = default;
    virtual RetornoViagemSoap EnviaViagemRavex(bool Grava, double SequencialRomaneio, double CodigoEmpresa) = 0;
    virtual RetornoViagemSoap CancelaViagemRavex(int ProtocoloEnvio, const QString& SequencialRomaneio,
                                                 const QString& Cnpj, bool Grava, double CodigoEmpresa) = 0;
    // One line in the caller's log: bold unless black, shown at once.
    virtual void AdicionaLogRavex(QTextEdit* Log, const QString& Texto, const QColor& Cor) = 0;
};

namespace registro {
inline ServicoViagemMonitoramentoSoap* viagemMonitoramentoSoap = nullptr;
}

inline void RegistraServicoViagemMonitoramentoSoap(ServicoViagemMonitoramentoSoap* servico)
{
    registro::viagemMonitoramentoSoap = servico;
}

// The service the frame registered; raises when none was.
inline ServicoViagemMonitoramentoSoap& ServicoViagemMonitoramentoSoapRegistrado()
{
    if (!registro::viagemMonitoramentoSoap)
        throw platform::Exception(
            QStringLiteral("O monitoramento de viagens não está disponível nesta instalação."));
    return *registro::viagemMonitoramentoSoap;
}

}  // namespace korva::integracoes
