#include "src/records/sales/LoteItemPedido.h"

#include "src/records/tabela/TabelaRegistro.h"

namespace korva::registros {

namespace {

using L = LoteItemPedido;
using C = Coluna<L>;

const Tabela<L>& TabelaLotes()
{
    static const Tabela<L> tabela("korva_ven.item_pedido_lote", {
        C{"ID_ITEM_PEDIDO_LOTE", &L::idItemPedidoLote}.Chave(),
        C{"SEQUENCIAL_ITEM_PEDIDO", &L::sequencialItemPedido},
        C{"SEQUENCIAL_PRODUTO", &L::sequencialProduto},
        C{"NUMERO_CAIXA", &L::numeroCaixa},
        C{"ID_LOTE", &L::idLote},
        C{"ID_LOTE_VALIDADE", &L::idLoteValidade},
        C{"ID_ITEM_PRATELEIRA", &L::idItemPrateleira},
        C{"CODIGO_ALMOXARIFADO", &L::codigoAlmoxarifado},
        C{"DATA_PRODUCAO", &L::dataProducao},
        C{"DATA_MOVIMENTACAO", &L::dataMovimentacao},
        C{"DATA_DEVOLUCAO", &L::dataDevolucao},
        C{"QUANTIDADE", &L::quantidade},
        C{"PESO", &L::peso},
        C{"PESO_EMBALAGEM", &L::pesoEmbalagem},
        C{"DISTRIBUIDO", &L::distribuido},
        C{"LIBERADO", &L::liberado},
        C{"SEQUENCIAL_CONTA_CORRENTE", &L::sequencialContaCorrente},
        C{"CONTA_CORRENTE_CANCELADA", &L::contaCorrenteCancelada},
        C{"ID_ITEM_RECEPCAO_PRODUTO", &L::idItemRecepcaoProduto},
        C{"ID_ITEM_SAIDA_PRODUTO", &L::idItemSaidaProduto},
        C{"USUARIO_CRIACAO", &L::usuarioCriacao}.DoServidor("korva.usuario()"),
        C{"VERSAO_REGISTRO", &L::versaoRegistro}.Versao(),
    });
    return tabela;
}

}  // namespace

void LotesItemPedido::Insere(platform::db::Transaction& transacao, const LoteItemPedido& lote)
{
    TabelaLotes().Insere(banco_, transacao, lote);
}

void LotesItemPedido::Atualiza(platform::db::Transaction& transacao, const LoteItemPedido& comoLido,
                               const LoteItemPedido& novo)
{
    TabelaLotes().Atualiza(banco_, transacao, comoLido, novo);
}

void LotesItemPedido::Exclui(platform::db::Transaction& transacao, const LoteItemPedido& comoLido)
{
    TabelaLotes().Exclui(banco_, transacao, comoLido);
}

std::optional<LoteItemPedido> LotesItemPedido::Le(qint64 idItemPedidoLote)
{
    LoteItemPedido chave;
    chave.idItemPedidoLote = idItemPedidoLote;
    return TabelaLotes().Le(banco_, chave);
}

void LotesItemPedido::MoveParaItem(platform::db::Transaction& transacao, qint64 idItemPedidoLote,
                                   qint64 sequencialItemPedido)
{
    TabelaLotes().Esquema().Executa(
        banco_, transacao,
        QStringLiteral("UPDATE korva_ven.item_pedido_lote SET sequencial_item_pedido = :item\n"
                       " WHERE id_item_pedido_lote = :lote"),
        [&](platform::db::Query& q) {
            q.ParamByName(QStringLiteral("item"))->SetAsInteger(sequencialItemPedido);
            q.ParamByName(QStringLiteral("lote"))->SetAsInteger(idItemPedidoLote);
        },
        true);
}

}  // namespace korva::registros
