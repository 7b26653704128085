#pragma once

#include "platform/core/Exceptions.h"

#include <QString>

// What the e-document window asks of document printing for invoices on
// pre-printed forms: the job's page size, the confirmation of the first
// number, and one invoice printed on its category's layout.
namespace korva::impressao {

class ImpressaoNotaFormulario {
public:
    virtual ~ImpressaoNotaFormulario() = default;
    // A paper form of largura x altura centimetres made the next job's page.
    virtual void SetCustomForm(const QString& nome, int larguraCm, int alturaCm) = 0;
    // "Formulário de Confirmação": true only when the user typed numeroNota.
    virtual bool ConfirmaNumeroNota(double numeroNota) = 0;
    // On the queue `impressora` (empty: the printer of the layouts).
    virtual void ImprimeNota(qint64 idNotaFiscal, const QString& impressora) = 0;
};

namespace registro {
inline ImpressaoNotaFormulario* impressaoNotaFormulario = nullptr;
}

inline void RegistraImpressaoNotaFormulario(ImpressaoNotaFormulario* i) { registro::impressaoNotaFormulario = i; }

inline ImpressaoNotaFormulario& ImpressaoNotaFormularioRegistrada()
{
    if (!registro::impressaoNotaFormulario)
        throw platform::Exception(
            QStringLiteral("A impressão de notas em formulário não está disponível nesta instalação."));
    return *registro::impressaoNotaFormulario;
}

}  // namespace korva::impressao
