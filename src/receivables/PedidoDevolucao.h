#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

#include <QString>

// The sales order a return of goods works on: the returns wizard holds it,
// the order typing window edits it as its main table. Its events give a new
// order its defaults and check an order before it is posted; a refusal shows
// its message and aborts the post, leaving the row in edit or insert.
namespace korva::devolucao {

// What the order's checks read of the open order typing window.
class JanelaPedido {
public:
    virtual ~JanelaPedido() = default;
    // "E": typed by sales team, "R": by sales region.
    virtual QString FiltroDigitacaoPedido() const = 0;
    // 1: the customer's own species are allowed instead of the agent's.
    virtual int EspeciePagamentoCliente() const = 0;
    // Whether the price-table button is enabled.
    virtual bool TabelaPrecoHabilitada() const = 0;
    // VISUALIZAR_PEDIDOS of the user: not 0 sees every region.
    virtual int VisualizarPedidos() const = 0;
    // A team refusal moves the focus to the sales-team edit.
    virtual void FocaEquipeVenda() {}
};

class TPedidoDevolucao {
public:
    explicit TPedidoDevolucao(platform::db::Database& banco);
    ~TPedidoDevolucao();
    TPedidoDevolucao(const TPedidoDevolucao&) = delete;
    TPedidoDevolucao& operator=(const TPedidoDevolucao&) = delete;

    // Closes the dataset and reads one order (0: none, ready for a new one).
    void Abre(qint64 sequencialPedido);

    void Q_PedidoAfterOpen(platform::db::DataSet& T);
    void Q_PedidoAfterInsert(platform::db::DataSet& T);
    void Q_PedidoBeforePost(platform::db::DataSet& T);

    platform::db::Query Q_Pedido;
    platform::db::UpdateSQL UPD_Pedido;
    platform::db::DataSource DS_Pedido;

    // The company of the goods return; new orders belong to it.
    qint64 empresaDevolucao = 0;
    // The key of the last order inserted.
    qint64 pedido = 0;
    int v_controla_numeracao_pedido = 0;
    // The open order typing window; none: no team, no region, agent's species.
    JanelaPedido* janela = nullptr;

private:
    const JanelaPedido& Janela() const;
};

}  // namespace korva::devolucao
