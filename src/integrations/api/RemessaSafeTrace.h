#pragma once

#include "platform/core/Exceptions.h"

#include <QString>

class QTextEdit;
class QColor;

// The traceability remittance of a load list as the e-document window calls
// it after sending a load list's NF-e: the send and the line it writes to its
// own log before and after it. The integrations subsystem owns it; the frame
// registers the service.
namespace korva::integracoes {

class RemessaSafeTrace {
public:
    virtual ~RemessaSafeTrace() = default;
    // Raises the configuration's message, or "Falha no envio do XML. Erro: "
    // with the reason after the remittance was set pending and notified.
    // The load list comes before the company here, as the callers have it.
    virtual void EnviaRomaneioSafeTrace(QString& Mensagem, bool Grava, double SequencialRomaneio,
                                        double CodigoEmpresa) = 0;
    virtual void AdicionaLogSafeTrace(QTextEdit* Log, const QString& Texto, const QColor& Cor) = 0;
};

namespace registro {
inline RemessaSafeTrace* remessaSafeTrace = nullptr;
}

inline void RegistraRemessaSafeTrace(RemessaSafeTrace* remessa) { registro::remessaSafeTrace = remessa; }

// The remittance the frame registered; raises when none was.
inline RemessaSafeTrace& RemessaSafeTraceRegistrada()
{
    if (!registro::remessaSafeTrace)
        throw platform::Exception(
            QStringLiteral("A rastreabilidade Safe Trace não está disponível nesta instalação."));
    return *registro::remessaSafeTrace;
}

}  // namespace korva::integracoes
