#pragma once

#include "platform/core/Exceptions.h"

#include <QString>

// The webhook of reclassifications as the incoming-invoice register reports
// to it. The integrations subsystem owns the client; the frame registers it.
namespace korva::integracoes {

// The integration the registry (KORVA_MAT.INTEGRACAO_API) names, and its resource.
inline constexpr const char* kApiWebhooks = "MarvessaWebhooks";
inline constexpr const char* kRecursoReclassificacao = "Reclassificacao";

class WebhookReclassificacao {
public:
    virtual ~WebhookReclassificacao() = default;
    // Sends the reclassification of document AId_Reclassificacao of kind
    // ATipoReclassificacao for the operation letter AOperacao; "OK" when the
    // API accepted it or there was nothing to report, otherwise what went wrong.
    virtual QString Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                         const QString& AJsonRetorno, const QString& ATipoReclassificacao) = 0;
};

namespace registro {
inline WebhookReclassificacao* webhook = nullptr;
}

inline void RegistraWebhookReclassificacao(WebhookReclassificacao* webhook) { registro::webhook = webhook; }

// The webhook the frame registered; raises when none was.
inline WebhookReclassificacao& WebhookReclassificacaoRegistrado()
{
    if (!registro::webhook)
        throw platform::Exception(QStringLiteral("O webhook de reclassificação não está disponível nesta instalação."));
    return *registro::webhook;
}

}  // namespace korva::integracoes
