#pragma once

#include "platform/core/Exceptions.h"

#include <QString>
#include <QVariant>

// A title payable shown for reading only, as the payment window's
// "&Detalhes" shows it. The frame registers the titles subsystem's.
namespace korva::titulo_pagar {

class ConsultaTituloPagar {
public:
    virtual ~ConsultaTituloPagar() = default;
    // Opens the titles list unseen on the title of the company for the
    // user, and shows the title's detail modally with nothing to save.
    virtual void MostraTitulo(const QVariant& codigoEmpresa, const QVariant& sequencialTitulo,
                              const QString& usuario) = 0;
};

namespace registro {
inline ConsultaTituloPagar* consulta = nullptr;
}

inline void RegistraConsultaTituloPagar(ConsultaTituloPagar* consulta) { registro::consulta = consulta; }

// The consultation the frame registered; raises when none was.
inline ConsultaTituloPagar& ConsultaTituloPagarRegistrada()
{
    if (!registro::consulta)
        throw platform::Exception(QStringLiteral("A consulta de títulos a pagar não está disponível nesta instalação."));
    return *registro::consulta;
}

}  // namespace korva::titulo_pagar
