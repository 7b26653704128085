#pragma once

#include "src/integrations/trips/OperacoesRavex.h"

// The layout-"X" calls' resources and id writes on the shared connection;
// each write is one transaction of its own, as the calls go one by one.
// Orders, their items and load lists are written through their gateways.
namespace korva::integracoes::viagens {

class BaseRavexBanco : public BaseRavex {
public:
    explicit BaseRavexBanco(const SessaoMonitoramento& sessao) : s_(sessao) {}

    std::optional<RecursoIntegracao> Recurso(const QString& nome) override;
    void GravaId(DestinoIdRavex destino, const QString& chave, const QString& id) override;
    void GravaLog(const RegistroLogViagem& registro) override;
    QDateTime AgoraServidor() override;

private:
    const SessaoMonitoramento& s_;
};

}  // namespace korva::integracoes::viagens
