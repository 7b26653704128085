#pragma once

#include "src/integrations/trips/DespachoRavex.h"
#include "src/integrations/trips/OperacoesRavex.h"
#include "src/integrations/trips/SQLMonitoramentoRavex.h"

#include <set>

// The window's layout-"X" buttons reaching the service: each call point of
// the dispatch reads its rows from the database as the call is made, so a
// level sent a moment before is seen by the next.
namespace korva::integracoes::viagens {

class ChamadasRavexBanco : public ChamadasRavex {
public:
    ChamadasRavexBanco(SessaoMonitoramento& sessao, BaseRavex& base) : s_(sessao), ops_(sessao, base) {}

    bool Chama(const QString& operacao, const QString& recurso, qint64 chave) override;
    qint64 IdMonitoramentoViagem() override;
    std::vector<EntregaRavex> Entregas() override;
    std::vector<NotaFiscalRavex> NotasFiscais() override;
    std::vector<ItemNotaRavex> ItensNotaFiscal(qint64 idNotaFiscal) override;
    std::vector<qint64> PedidosListados() override;
    PedidoRavex Pedido(qint64 sequencialPedido) override;
    std::vector<ItemPedidoRavex> ItensPedido(qint64 sequencialPedido) override;
    void MarcaPedidoIntegrado(qint64 sequencialPedido) override;
    VeiculoRavex Veiculo() override;
    bool TransportadoraLocalizada() override { return ops_.existeTransportadora(); }

private:
    PedidoLidoRavex LePedido(qint64 sequencialPedido);
    const ItemPedidoLidoRavex& ItemDoPedido(qint64 chave, bool porProduto) const;
    const EntregaFonteRavex& Entrega(qint64 sequencialPedido) const;
    const NotaFonteRavex& Nota(qint64 idNotaFiscal) const;
    void ReleViagem();

    SessaoMonitoramento& s_;
    OperacoesRavex ops_;
    ViagemFonteRavex viagem_;
    std::vector<EntregaFonteRavex> entregas_;
    std::vector<NotaFonteRavex> notas_;
    qint64 notaDosItens_ = 0;
    std::vector<ItemNotaFonteRavex> itensNota_;
    qint64 pedidoDosItens_ = 0;
    std::vector<ItemPedidoLidoRavex> itensPedido_;
    std::set<qint64> produtosEnviados_;  // of the order being sent
    std::optional<VeiculoFonteRavex> veiculo_;
};

}  // namespace korva::integracoes::viagens
