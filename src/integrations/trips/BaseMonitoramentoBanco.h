#pragma once

#include "src/integrations/trips/OperacoesRoteirizador.h"
#include "src/integrations/trips/OperacoesTrafegus.h"

// The monitoring calls' resources and writes on the shared connection; each
// write is one transaction of its own, as the calls go one by one.
namespace korva::integracoes::viagens {

class BaseMonitoramentoBanco : public BaseTrafegus, public BaseRoteirizador {
public:
    explicit BaseMonitoramentoBanco(const SessaoMonitoramento& sessao) : s_(sessao) {}

    std::optional<RecursoIntegracao> Recurso(const QString& nome) override;
    void GravaCodigoMotorista(const QString& idEntidade, const QString& codigo) override;
    void GravaStatusRomaneio(int status) override;
    void GravaCodigoVeiculo(const QString& codigoVeiculo, const QString& codigo) override;
    void GravaViagemInserida(const QString& codigoViagem) override;
    void GravaLog(const RegistroLogViagem& registro) override;

private:
    const SessaoMonitoramento& s_;
};

}  // namespace korva::integracoes::viagens
