#pragma once

#include "src/integrations/trips/GravacaoLogViagem.h"
#include "src/integrations/trips/RegrasMonitoramentoViagens.h"
#include "src/integrations/trips/SessaoMonitoramento.h"

#include <QString>

#include <functional>
#include <vector>

// One button of the trip-monitoring window on the layout-"X" monitoring
// service: the checks, the login, the service's operations in their order,
// and a failure turned into a line and a log row. The operations and the
// reads they depend on are call points of the service's own units.
namespace korva::integracoes::viagens {

struct EntregaRavex {
    qint64 sequencialPedido = 0;
    bool integrada = false;  // the delivery has its service id
};

struct NotaFiscalRavex {
    qint64 idNotaFiscal = 0;
    QString numero;
    QString serie;
    bool integrada = false;
};

struct ItemNotaRavex {
    qint64 idItemNota = 0;
    bool integrado = false;
};

struct PedidoRavex {
    bool tipoClienteIntegrado = false;
    bool cidadeIntegrada = false;
    bool estadoIntegrado = false;
    bool clienteIntegrado = false;
    bool pedidoIntegrado = false;
    int totalItens = 0;
};

struct ItemPedidoRavex {
    qint64 sequencialItemPedido = 0;
    qint64 sequencialProduto = 0;
    bool produtoIntegrado = false;
    bool itemIntegrado = false;
};

struct VeiculoRavex {
    bool tipoIntegrado = false;
    QString cnpjCpfProprietario;
    bool veiculoIntegrado = false;
};

class ChamadasRavex {
public:
    virtual ~ChamadasRavex() = default;
    // One call under its resource for the key it concerns (order, invoice,
    // item, product or 0); true: the sequence may go on.
    virtual bool Chama(const QString& operacao, const QString& recurso, qint64 chave) = 0;

    virtual qint64 IdMonitoramentoViagem() = 0;  // 0: the invoiced trip is not on the service
    virtual std::vector<EntregaRavex> Entregas() = 0;
    virtual std::vector<NotaFiscalRavex> NotasFiscais() = 0;
    virtual std::vector<ItemNotaRavex> ItensNotaFiscal(qint64 idNotaFiscal) = 0;
    virtual std::vector<qint64> PedidosListados() = 0;  // the orders chosen for "Envia Pedido"
    virtual PedidoRavex Pedido(qint64 sequencialPedido) = 0;
    virtual std::vector<ItemPedidoRavex> ItensPedido(qint64 sequencialPedido) = 0;
    // The order's integration row set to "E" (inserted "F"/"E"/"API" when missing).
    virtual void MarcaPedidoIntegrado(qint64 sequencialPedido) = 0;
    virtual VeiculoRavex Veiculo() = 0;  // the load list's vehicle
    virtual bool TransportadoraLocalizada() = 0;
};

struct AcaoRavex {
    EstadoValidacao estado;  // the status as read when the action started
    std::function<bool()> autentica;
};

// Runs "Envia", "Resolve" (checks and login only), "Cancela", "Envia Pedido"
// or "Envia Carga". `gravaLog` writes the failure row; only its failure
// leaves.
void ExecutaAcaoRavex(SessaoMonitoramento& sessao, ChamadasRavex& chamadas, const AcaoRavex& acao,
                      const std::function<void(const RegistroLogViagem&)>& gravaLog);

}  // namespace korva::integracoes::viagens
