#pragma once

#include "platform/core/Exceptions.h"

#include <QString>

class QObject;

// The window "Parâmetros de Impressão do Certificado / Guia" of the incoming
// invoice printing, as the e-document form opens it: shown modally once per
// selected invoice, reading the form's current row of Q_NFeSelecionada.
namespace korva::edoc {

// The selected document the dialog is opened for (the form's current row).
struct DocumentoCertificado {
    qint64 sequencialNota = 0;   // the outgoing invoice's key (SEQUENCIAL_NOTA)
    qint64 numeroDocumento = 0;  // its number
    qint64 codigoEmpresa = 0;
    QString nomeEmpresa;         // the company's legal name
    QString cidade;              // the company's city, " - ", its state
};

class CertificadoInspecao {
public:
    virtual ~CertificadoInspecao() = default;
    virtual void ImprimeCertificado(QObject* Dono, const DocumentoCertificado& Documento) = 0;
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
