// The integrations' clients, registered for the subsystems that reach them
// through the integrations' declared interfaces.
#include "src/integrations/ArmazenamentoXml.h"
#include "src/integrations/Reclassificacao.h"
#include "src/integrations/api/ServicoArmazenamentoXml.h"
#include "src/integrations/api/WebhookReclassificacao.h"

namespace {

namespace integracoes = korva::integracoes;

class WebhookDasIntegracoes : public integracoes::WebhookReclassificacao {
public:
    WebhookDasIntegracoes() { integracoes::RegistraWebhookReclassificacao(this); }
    ~WebhookDasIntegracoes() override
    {
        if (integracoes::registro::webhook == this)
            integracoes::RegistraWebhookReclassificacao(nullptr);
    }

    QString Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                 const QString& AJsonRetorno, const QString& ATipoReclassificacao) override
    {
        integracoes::TReclassificacao reclassificacao;
        return reclassificacao.Post_Reclassificacao(AId_Reclassificacao, AOperacao, AJsonRetorno, ATipoReclassificacao);
    }
};

class ArmazenamentoDasIntegracoes : public integracoes::ServicoArmazenamentoXml {
public:
    ArmazenamentoDasIntegracoes() { integracoes::RegistraServicoArmazenamentoXml(this); }
    ~ArmazenamentoDasIntegracoes() override
    {
        if (integracoes::registro::armazenamentoXml == this)
            integracoes::RegistraServicoArmazenamentoXml(nullptr);
    }

    std::unique_ptr<integracoes::IXRD> GetIXRD(bool UseWSDL, const QString& Addr) override
    {
        return integracoes::GetIXRD(UseWSDL, Addr);
    }
};

WebhookDasIntegracoes webhook;
ArmazenamentoDasIntegracoes armazenamento;

}  // namespace
