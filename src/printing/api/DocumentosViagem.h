#pragma once

#include "platform/core/Exceptions.h"

// What the e-document form asks of the trip documents: the window on the
// CT-e it listed under key 16 of KORVA.CLAUSULA_IN, shown modally.
namespace korva::impressao {

class DocumentosViagem {
public:
    virtual ~DocumentosViagem() = default;
    virtual void ImprimeDocumentosViagem() = 0;
};

namespace registro {
inline DocumentosViagem* documentosViagem = nullptr;
}

inline void RegistraDocumentosViagem(DocumentosViagem* d) { registro::documentosViagem = d; }

inline DocumentosViagem& DocumentosViagemRegistrados()
{
    if (!registro::documentosViagem)
        throw platform::Exception(QStringLiteral("A impressão de documentos não está disponível nesta instalação."));
    return *registro::documentosViagem;
}

}  // namespace korva::impressao
