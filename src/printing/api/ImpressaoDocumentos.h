#pragma once

#include "platform/core/Exceptions.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// What the e-document form asks of the template documents: print (or
// preview) a model with parameter values, without showing its window.
namespace korva::impressao {

using ParametrosDocumento = QList<QPair<QString, QVariant>>;

class ImpressaoDocumentos {
public:
    virtual ~ImpressaoDocumentos() = default;
    virtual void ImprimeDocumentoSemTela(double IdModelo, const ParametrosDocumento& Parametros) = 0;
    virtual void VisualizaDocumentoSemTela(double IdModelo, const ParametrosDocumento& Parametros) = 0;
};

namespace registro {
inline ImpressaoDocumentos* impressaoDocumentos = nullptr;
}

inline void RegistraImpressaoDocumentos(ImpressaoDocumentos* i) { registro::impressaoDocumentos = i; }

inline ImpressaoDocumentos& ImpressaoDocumentosRegistrada()
{
    if (!registro::impressaoDocumentos)
        throw platform::Exception(QStringLiteral("A impressão de documentos não está disponível nesta instalação."));
    return *registro::impressaoDocumentos;
}

}  // namespace korva::impressao
