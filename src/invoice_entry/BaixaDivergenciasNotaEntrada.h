#pragma once

#include "src/invoice_entry/GravacaoNotaEntrada.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace platform::db {
class Query;
}

// The write-off of an incoming invoice's divergences ("&Baixar Divergências"):
// directly, with a justification that closes the invoice, or through the
// approval workflow when the company's parameters ask for it.
namespace korva::nota_entrada {

// What the write-off asks of the detail window.
class TelaBaixaDivergencias {
public:
    virtual ~TelaBaixaDivergencias() = default;
    virtual platform::db::Query& Cabecalho() = 0;
    // The base save (with the commit hook), the header left in edit state.
    virtual void GravaCabecalho() = 0;
    // The login confirmation: the confirmed user name, nullopt when not confirmed.
    virtual std::optional<QString> ConfirmaLogin() = 0;
    // The justification dialog: the text typed, nullopt when cancelled.
    virtual std::optional<QString> PedeJustificativa() = 0;
    // The workflow panel and lock.
    virtual void VerificaWorkflow() = 0;
    virtual void AtivaDesativaTela(bool Habilita) = 0;
};

// FORMA_BAIXAR_DIVERGENCIA of the company (0: direct write-off).
int FormaBaixarDivergencia(const QVariant& CodigoEmpresa);

class TBaixaDivergencias {
public:
    TBaixaDivergencias(TelaBaixaDivergencias& Tela, TWebhookReclassificacao& Webhook);

    // "&Baixar Divergências".
    void Baixar();
    // The workflow request of a write-off: obligatory divergences refuse,
    // warnings ask for a justification and open a pending request.
    void VerificaAdvertencia();
    // Obligatory divergences refuse the direct write-off.
    void VerificaAdvertenciaObrigatoria();

private:
    QVariant Chave();
    bool PossuiDivergencia(const QString& Tipo);
    void ConfirmaUsuario(const QVariant& CodigoEmpresa);
    void GravaSeEmEdicao();

    TelaBaixaDivergencias& tela_;
    TWebhookReclassificacao& webhook_;
};

}  // namespace korva::nota_entrada
