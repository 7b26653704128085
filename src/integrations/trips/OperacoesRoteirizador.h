#pragma once

#include "src/integrations/trips/GravacaoLogViagem.h"
#include "src/integrations/trips/SQLMonitoramentoViagens.h"
#include "src/integrations/trips/SessaoMonitoramento.h"

#include <QStringList>

#include <optional>

// The release of a load list at the route planner: confirm the loading,
// ask for the release, consult it, revert it. Bearer authentication.
namespace korva::integracoes::viagens {

class BaseRoteirizador {
public:
    virtual ~BaseRoteirizador() = default;
    virtual std::optional<RecursoIntegracao> Recurso(const QString& nome) = 0;
    virtual void GravaStatusRomaneio(int status) = 0;
    virtual void GravaLog(const RegistroLogViagem& registro) = 0;
};

// A planner resource as the calls need it: with login and under its own
// name at the API. Otherwise its red line, the pending identifier, and abort.
RecursoIntegracao ConfereRecursoRoteirizador(SessaoMonitoramento& sessao, const std::optional<RecursoIntegracao>& r,
                                             const QString& nome);

class OperacoesRoteirizador {
public:
    OperacoesRoteirizador(SessaoMonitoramento& sessao, BaseRoteirizador& base) : s_(sessao), base_(base) {}

    // The route of the load list's first order, and its points of interest.
    bool ConfirmarCarregamento(const QString& recursoNome, const QString& idRota, const QStringList& pois);
    bool LiberarViagem(const QString& recursoNome, const QString& idRota);
    bool ConsultarLiberacaoViagem(const QString& recursoNome, const QString& idRota);
    bool ReverterLiberacaoViagem(const QString& recursoNome, const QString& idRota);

private:
    struct Resposta {
        int status = 0;
        QString corpo;
    };
    RecursoIntegracao RecursoOuAborta(const QString& nome, const QString& nomeLog);
    Resposta Envia(const QByteArray& metodo, const QString& url, const QByteArray& corpo);
    void Loga(const QString& recurso, const QString& identificador, const QString& retorno, const QString& envio,
              int status);

    SessaoMonitoramento& s_;
    BaseRoteirizador& base_;
};

}  // namespace korva::integracoes::viagens
