#pragma once

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "src/records/sales/BancoPedidos.h"

#include <QString>

#include <optional>
#include <vector>

// Rules of the shipped-goods transfer, without the window: where an order
// lives, which item of the other order takes a box, and the move itself
// (boxes, items' shipped figures, reception consistency, control rows).
namespace korva::integracoes::expedicao {

using korva::registros::BancoPedidos;

// The name of the central database's link.
inline const QString kLinkCentral = QStringLiteral("MASTER");

// The central database when this installation has one (the link is a
// registered foreign server).
std::optional<BancoPedidos> BancoCentral(platform::db::Database& banco);
// The side a window keeps as "LOCAL" or "REMOTO".
BancoPedidos LadoDoTipo(platform::db::Database& banco, const QString& tipo);

struct PedidoLocalizado {
    BancoPedidos lado = BancoPedidos::Local();
    QString razaoSocial;
};

// The order looked up locally, then through the link; none when neither has
// it (or it is refused by the side's situation filter).
std::optional<PedidoLocalizado> LocalizaPedido(platform::db::Database& banco, qint64 pedido, bool destino,
                                               bool filtraFaturado);

struct ItemLocalizado {
    QString descricao;
    qint64 sequencialItemPedido = 0;
};
// Items of the order with product code `codigo` ("0": all).
std::vector<ItemLocalizado> ItensDoPedido(platform::db::Database& banco, const BancoPedidos& lado, qint64 pedido,
                                          const QString& codigo, bool externa);

// The error of the composite or similar test of an order (composite first);
// empty when neither holds.
QString RecusaComposicaoSimilar(platform::db::Database& banco, const BancoPedidos& lado, qint64 pedido);

// The first item of `pedido` that takes a box of product `produto` (itself,
// or through one or two levels of composition), limited to `item` unless 0.
std::optional<qint64> ItemDestino(platform::db::Database& banco, const BancoPedidos& lado, qint64 produto,
                                  qint64 pedido, qint64 item);

// A selected box as its list row shows it.
struct CaixaSelecionada {
    qint64 idItemPedidoLote = 0;
    qint64 sequencialItemPedido = 0;
    qint64 numeroCaixa = 0;
    qint64 produtoExpedido = 0;
    QString produto;
};

struct Movimento {
    qint64 pedidoFonte = 0;  // the order the boxes are on
    qint64 pedidoAlvo = 0;   // the order they go to
    qint64 itemDestino = 0;  // 0: any item that fits
    BancoPedidos fonte = BancoPedidos::Local();
    BancoPedidos alvo = BancoPedidos::Local();
    bool devolucao = false;
    bool cancelamento = false;
};

struct ResultadoMovimento {
    std::vector<CaixaSelecionada> movidas;
    // "Os seguintes produtos não estão cadastrados..." with the names; empty
    // when every box moved.
    QString naoTransferidos;
};

// The move of the selected boxes, inside the caller's transaction: each box
// that has a destination item is re-hung (or copied to the other database
// and removed here), its reception consistency on the source order dropped
// when the order's category keeps it, the items refreshed, and a control row
// written (or the opposite one deleted) for every box that moved.
ResultadoMovimento TransfereEtiquetas(platform::db::Transaction& transacao, platform::db::Database& banco,
                                      const Movimento& movimento, const std::vector<CaixaSelecionada>& caixas);

// Deletes the newest control row of the box between the two orders (either
// direction); false when the box has none.
bool ExcluiControleEtiqueta(platform::db::Transaction& transacao, platform::db::Database& banco, qint64 numeroCaixa,
                            qint64 pedidoFonte, qint64 pedidoAlvo);

// The source order is invoiced (local database).
bool PedidoFaturado(platform::db::Database& banco, qint64 pedido);
// The order has a box on one of its items (local database).
bool PedidoTemCaixas(platform::db::Database& banco, qint64 pedido);

}  // namespace korva::integracoes::expedicao
