#pragma once

#include "platform/core/Exceptions.h"

#include <QString>

#include <memory>

// The trip-monitoring window as the e-document window uses it after issuing
// a load list's documents: created unshown, given the company and load list,
// opened, "Envia" run, then its outcome read. The integrations subsystem
// owns the window; the frame registers the service.
namespace korva::integracoes {

class JanelaMonitoramentoViagens {
public:
    virtual ~JanelaMonitoramentoViagens() = default;
    virtual void SetCodigoEmpresa(double vCodigoEmpresa) = 0;
    virtual void SetSequencialRomaneio(double vSequencialRomaneio) = 0;
    // "Faturamento" also loads the load list on the "X" layout.
    virtual void SetForm(const QString& vForm) = 0;
    virtual void FormShow() = 0;
    // Only a failure while writing a failure row of the log leaves it.
    virtual void btn_EnviaClick() = 0;
    // The layout-T trip was inserted.
    virtual bool vViagemFaturada() const = 0;
    // The progress text; empty while the e-document window shows (its log had the lines).
    virtual QString memoRetorno() const = 0;
};

class ServicoMonitoramentoViagens {
public:
    virtual ~ServicoMonitoramentoViagens() = default;
    virtual std::unique_ptr<JanelaMonitoramentoViagens> CriaJanela() = 0;
};

namespace registro {
inline ServicoMonitoramentoViagens* monitoramentoViagens = nullptr;
}

inline void RegistraServicoMonitoramentoViagens(ServicoMonitoramentoViagens* servico)
{
    registro::monitoramentoViagens = servico;
}

// The service the frame registered; raises when none was.
inline ServicoMonitoramentoViagens& ServicoMonitoramentoViagensRegistrado()
{
    if (!registro::monitoramentoViagens)
        throw platform::Exception(
            QStringLiteral("O monitoramento de viagens não está disponível nesta instalação."));
    return *registro::monitoramentoViagens;
}

}  // namespace korva::integracoes
