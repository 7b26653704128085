#pragma once

#include <QDate>
#include <QString>

#include <optional>

#include "platform/core/Decimal.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSQL.h"
#include "src/records/sales/BancoPedidos.h"

namespace korva::registros {

// An item of a sales order (korva_ven.item_pedido).
struct ItemPedido {
    qint64 sequencialItemPedido = 0;
    std::optional<qint64> sequencialPedido, sequencialProduto;
    std::optional<platform::Decimal> quantidade, valorUnitario, valorUnitarioTabela, valorUnitarioMinimo,
        acrescimoFinanceiro, desconto, descontoContratual, precoCusto, pesoMinimoNegociado;
    QString tipoUnidadeMedida;  // 'U' sold by unit, 'P' by weight
    QString unidadeMedidaFaturamento;
    std::optional<platform::Decimal> quantidadeFaturamento, valorUnitarioFaturamento;
    QDate dataValidade;
    QString modoEmbarque, rotulo;
    std::optional<qint64> expedido, permiteCarregarProducaoDia;
    std::optional<platform::Decimal> quantidadeExpedido, quantidadePeso, quantidadeFaturar;
    // What a return of goods took back.
    std::optional<platform::Decimal> quantidadeDevolvida;
    std::optional<qint64> codigoMotivoDevolucao;
    QString tipoDevolucao;
    // The version of the row as read (korva.confere_versao); only the server
    // moves it.
    qint64 versaoRegistro = 0;

    bool operator==(const ItemPedido&) const = default;
};

// The only writer of korva_ven.item_pedido.
class ItensPedido {
public:
    explicit ItensPedido(platform::db::Database& banco) : banco_(banco) {}

    void Insere(platform::db::Transaction& transacao, const ItemPedido& item);
    void Atualiza(platform::db::Transaction& transacao, const ItemPedido& comoLido, const ItemPedido& novo);
    void Exclui(platform::db::Transaction& transacao, const ItemPedido& comoLido);
    std::optional<ItemPedido> Le(qint64 sequencialItemPedido);

    // Boxes were moved onto the item.
    void MarcaExpedido(platform::db::Transaction& transacao, qint64 sequencialItemPedido);
    // The same on either side (this database or through the link).
    void MarcaExpedido(platform::db::Transaction& transacao, const BancoPedidos& lado, qint64 sequencialItemPedido);

    // Update objects: the items grid of an order typed for a return (modify,
    // delete) and the manual export of shipped quantities (modify).
    static void PreparaItensPedidoDevolucao(platform::db::UpdateSQL& atualizacao);
    static void PreparaExportacaoManual(platform::db::UpdateSQL& atualizacao);
    // The item's id at the layout-"X" monitoring service.
    void GravaIdIntegracaoRavex(platform::db::Transaction& transacao, qint64 sequencialItemPedido,
                                const QString& id);

private:
    platform::db::Database& banco_;
};

}  // namespace korva::registros
