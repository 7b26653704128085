#pragma once

#include "platform/core/Exceptions.h"

class QObject;

// The window "Parâmetros de Impressão do Certificado / Guia" of the incoming
// invoice printing, as the e-document form opens it: shown modally once per
// selected invoice, reading the form's current row of Q_NFeSelecionada.
namespace korva::edoc {

class CertificadoInspecao {
public:
    virtual ~CertificadoInspecao() = default;
    virtual void ImprimeCertificado(QObject* Dono) = 0;
};

namespace registro {
inline CertificadoInspecao* certificado = nullptr;
}

inline void RegistraCertificadoInspecao(CertificadoInspecao* c) { registro::certificado = c; }

inline CertificadoInspecao& CertificadoInspecaoRegistrado()
{
    if (!registro::certificado)
        throw platform::Exception(
            QStringLiteral("A impressão de certificados e guias não está disponível nesta instalação."));
    return *registro::certificado;
}

}  // namespace korva::edoc
