#pragma once

#include "platform/db/Transaction.h"
#include "src/integrations/trips/GravacaoLogViagem.h"
#include "src/integrations/trips/SQLMonitoramentoViagens.h"
#include "src/integrations/trips/SessaoMonitoramento.h"

#include <QString>

#include <vector>

// The route planner's routes brought in as load lists, and a route cancelled
// at the planner.
namespace korva::integracoes::viagens {

class RetornoRotasRoteirizador {
public:
    explicit RetornoRotasRoteirizador(SessaoMonitoramento& sessao) : s_(sessao) {}

    // The routes of the resource's window [pointer, pointer + 1 day]. Each
    // route is one load list in one transaction of its own: a route a load
    // list already holds is skipped, a refused order is left out without
    // undoing its route (a route with no order taken leaves nothing). A
    // refused order ends the run after its route, with no summary row and the
    // pointer where it was; a complete run writes the summary row and moves
    // the pointer. Failures: failure fields, red line, silent abort (what was
    // committed before stays).
    bool obterRotas(const QString& recursoNome);

    // Cancels at the planner the route the session's load list holds, then
    // its orders ("cancelarPedido").
    bool cancelarRota(const QString& recursoNome);

    // The last route id seen.
    const QString& IdRota() const { return idRota_; }

private:
    struct Resposta {
        int status = 0;
        QString corpo;
    };
    struct ItemRota {
        qint64 pedido = 0;
        qint64 ordemCarregamento = 0;
    };

    RecursoIntegracao RecursoOuAborta(const QString& nome);
    Resposta Envia(const QByteArray& metodo, const QString& url);
    std::vector<ItemRota> obterItensRota(const QString& recursoNome, Resposta& resposta);
    // Binds the accepted orders to the session's load list; returns how many.
    int VinculaPedidos(platform::db::Transaction& transacao, const QString& placa, qint64 idRetorno,
                       const std::vector<ItemRota>& itens, const Resposta& respostaItens, bool& completa);
    bool cancelarPedido(const QString& recursoNome, const QString& idRota);
    RegistroLogViagem RegistroLog(const QString& recurso, const QString& identificador, const Resposta& r,
                                  const QString& chave) const;
    void Loga(const QString& recurso, const QString& identificador, const Resposta& r, const QString& chave);

    SessaoMonitoramento& s_;
    QString idRota_;
};

}  // namespace korva::integracoes::viagens
