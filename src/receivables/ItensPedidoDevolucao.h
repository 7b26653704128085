#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSQL.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The items of the order a return of goods produces: the returned items
// copied in, the composition of an item, the price check of every item post
// against the order's price table, and what closing the order typing window
// does to an order (zero prices, no items, the load list).
namespace korva::devolucao {

// One item of the return in progress.
struct ItemDevolvido {
    qint64 sequencialProduto = 0;
    QString tipoUnidadeMedida;  // 'U' by unit, 'P' by weight
    platform::Decimal quantidade, quantidadeCaixas, valorUnitario;
    QString unidadeMedidaFaturamento;
    std::optional<platform::Decimal> quantidadeFaturamento, valorUnitarioFaturamento, valorUnitarioTabela;
};

// The header values of the order the item rules need.
struct CabecalhoPedido {
    qint64 pedido = 0;
    QVariant empresa, cliente, representante, tabelaPreco, condicaoPagamento, regiao, especie, secao;
    QDateTime emissao;
};
CabecalhoPedido CabecalhoDe(const platform::db::DataSet& Q_Pedido);

// x rounded to cents, halves to even.
platform::Decimal R2(const platform::Decimal& x);

class TItensPedidoDevolucao {
public:
    explicit TItensPedidoDevolucao(platform::db::Database& banco);
    ~TItensPedidoDevolucao();
    TItensPedidoDevolucao(const TItensPedidoDevolucao&) = delete;
    TItensPedidoDevolucao& operator=(const TItensPedidoDevolucao&) = delete;

    void Abre(qint64 pedido);

    // Copies into the order every returned product it lacks, in one
    // transaction; returns how many were added.
    int AdicionaItens(qint64 pedido, const std::vector<ItemDevolvido>& itens, bool refaturamento);
    // Replaces the current item by its composition's products (quantity and
    // price 0); false (after its message) when the product has none.
    bool Composicao(const QString& tipoUnidadeMedida);
    // Deletes the current item, written at once.
    void ExcluiAtual();
    // Leaving "Unitário" or "Quantidade": the row's total, by weight or by
    // the product's gross weight for items sold by unit.
    void AtualizaTotal();
    // A key typed in "Und" while the row is edited: G, K, P give "KG", N, U
    // give "UN"; false for any other key.
    bool TeclaUnidade(QChar tecla);

    void Q_Item_PedidoBeforeInsert(platform::db::DataSet& T);
    void Q_Item_PedidoBeforePost(platform::db::DataSet& T);
    void Q_Item_PedidoAfterPost(platform::db::DataSet& T);
    void Q_Item_PedidoAfterDelete(platform::db::DataSet& T);

    platform::db::Query Q_Item_Pedido;
    platform::db::UpdateSQL Upd_Item_Pedido;
    platform::db::DataSource DS_Item_Pedido;

    int LimiteItensPedido = 0;
    bool refaturamento = false;
    // The header as it stands (the order dataset of the wizard).
    std::function<CabecalhoPedido()> cabecalho;
    // Called with the item's key once a posted item is written.
    std::function<void(qint64 item)> aposGravar;

private:
    void Aplica();
    platform::db::Database& banco_;
};

// The return link of an order (korva_ven.devolucao_pedido_refaturado).
void InsereVinculoDevolucao(platform::db::Transaction& transacao, qint64 idDevolucao, qint64 pedido);

// Closing: an order whose first zero-priced item is answered Yes loses its
// return link, items and row; false: No, the closing is aborted.
enum class ResultadoFechamento { Mantido, Excluido, Abortado };
ResultadoFechamento VerificaValoresZerados(qint64 pedido, qint64 idDevolucao);
// An order without items loses its return link and its row; true when it had none.
bool ExcluiPedidoSemItens(qint64 pedido, qint64 idDevolucao);

// What the load list of a confirmed order takes from the return.
struct DadosRomaneio {
    QVariant transportadora;
    QString placaVeiculo, numeroLacre, observacoes;
};
// Creates the load list of the order and puts on it every order of key
// list 0; returns its key.
qint64 CriaRomaneio(const CabecalhoPedido& pedido, const DadosRomaneio& dados);

}  // namespace korva::devolucao
