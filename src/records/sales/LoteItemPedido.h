#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Decimal.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "src/records/sales/BancoPedidos.h"

namespace korva::registros {

// A shipped box or batch of a sales-order item (korva_ven.item_pedido_lote).
struct LoteItemPedido {
    qint64 idItemPedidoLote = 0;
    qint64 sequencialItemPedido = 0;
    std::optional<qint64> sequencialProduto, numeroCaixa, idLote, idLoteValidade, idItemPrateleira,
        codigoAlmoxarifado;
    QDate dataProducao;
    QDateTime dataMovimentacao, dataDevolucao;
    std::optional<platform::Decimal> quantidade, peso, pesoEmbalagem;
    std::optional<qint64> distribuido, liberado;
    std::optional<qint64> sequencialContaCorrente, contaCorrenteCancelada, idItemRecepcaoProduto, idItemSaidaProduto;
    // Written by the server when the row is inserted.
    QString usuarioCriacao;
    // The version of the row as read (korva.confere_versao); only the server
    // moves it.
    qint64 versaoRegistro = 0;

    bool operator==(const LoteItemPedido&) const = default;
};

// The only writer of korva_ven.item_pedido_lote.
class LotesItemPedido {
public:
    explicit LotesItemPedido(platform::db::Database& banco) : banco_(banco) {}

    void Insere(platform::db::Transaction& transacao, const LoteItemPedido& lote);
    void Atualiza(platform::db::Transaction& transacao, const LoteItemPedido& comoLido, const LoteItemPedido& novo);
    void Exclui(platform::db::Transaction& transacao, const LoteItemPedido& comoLido);
    std::optional<LoteItemPedido> Le(qint64 idItemPedidoLote);

    // A box moved to another item in the same database keeps its key.
    void MoveParaItem(platform::db::Transaction& transacao, qint64 idItemPedidoLote, qint64 sequencialItemPedido);
    // The same on either side (this database or through the link).
    void MoveParaItem(platform::db::Transaction& transacao, const BancoPedidos& lado, qint64 idItemPedidoLote,
                      qint64 sequencialItemPedido);
    // Several boxes moved in this database in one statement: (box, item) pairs;
    // every box must exist.
    void MoveParaItens(platform::db::Transaction& transacao, const std::vector<std::pair<qint64, qint64>>& caixasItens);
    // A box moved to an item of the other database: copied there with a key
    // of that side's sequence (LIBERADO 1, the connected user, the account
    // movement, return and reception/shipping links emptied), then removed
    // here. Returns the new key.
    qint64 TransfereParaBanco(platform::db::Transaction& transacao, qint64 idItemPedidoLote, const BancoPedidos& de,
                              const BancoPedidos& para, qint64 sequencialItemPedido);

private:
    platform::db::Database& banco_;
};

}  // namespace korva::registros
