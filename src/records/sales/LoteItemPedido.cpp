/*
 * Maps rows of korva_ven.item_pedido_lote to LoteItemPedido through one shared column table, and
 * moves boxes between order items. Reading, inserting, updating and deleting a whole record are
 * left to that table, while the moves run their own SQL and name just the columns they touch. A
 * move can stay in this database or address the other side, whose table name and key sequence come
 * from BancoPedidos. Writes run in the transaction the caller passes in and nothing here commits,
 * so after an exception it is the caller who must roll back.
 */
#include "src/records/sales/LoteItemPedido.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"

#include <QStringList>
#include "src/records/tabela/ComandoRegistro.h"
#include "src/records/tabela/TabelaRegistro.h"

namespace korva::registros {

namespace {

using L = LoteItemPedido;
using C = Coluna<L>;

// Ties each column to its struct member, and marks the key, the version and the column the server
// fills with korva.usuario(). A field added to LoteItemPedido also needs an entry here, or the
// table knows nothing of it.
const Tabela<L>& TabelaLotes()
{
    // A function-local static is built on the first call and then shared; C++ guarantees that this
    // happens once even with several threads.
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

// comoLido must be the record as it came from Le, since it carries the key and the version that
// was read; the changes go in novo.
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
    // Just the key is set in this blank record; its other fields keep their defaults and play no
    // part as search values.
    LoteItemPedido chave;
    chave.idItemPedidoLote = idItemPedidoLote;
    return TabelaLotes().Le(banco_, chave);
}

// Changes the link to the item and no other column. It takes no previously read record, so a
// LoteItemPedido the caller already holds still shows the old item afterwards.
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

void LotesItemPedido::MoveParaItem(platform::db::Transaction& transacao, const BancoPedidos& lado,
                                   qint64 idItemPedidoLote, qint64 sequencialItemPedido)
{
    // The local side goes to the overload above; what follows handles the remote table.
    if (!lado.Remoto()) {
        MoveParaItem(transacao, idItemPedidoLote, sequencialItemPedido);
        return;
    }
    // The table name is put in with arg because an SQL parameter can stand for a value but not for
    // an identifier. The two keys are bound as parameters.
    const int linhas = Comando(banco_, QStringLiteral("UPDATE %1 SET sequencial_item_pedido = :item\n"
                                                      " WHERE id_item_pedido_lote = :lote")
                                           .arg(lado.Nome(QStringLiteral("KORVA_VEN.ITEM_PEDIDO_LOTE"))))
                           .Inteiro(QStringLiteral("item"), sequencialItemPedido)
                           .Inteiro(QStringLiteral("lote"), idItemPedidoLote)
                           .Executa(transacao);
    // The key selects a single box, so a count of 0 means that side has no such box.
    if (linhas != 1)
        throw platform::Exception(QStringLiteral("Caixa %1 não encontrada no banco central.").arg(idItemPedidoLote));
}

namespace {

// A list of keys as a PostgreSQL array literal ("{1,2,3}").
QString ListaChaves(const std::vector<qint64>& chaves)
{
    // Keys 5 and 8 give "{5,8}", and an empty vector gives "{}". The elements are plain integers,
    // so they need no quoting inside the literal.
    QStringList textos;
    textos.reserve(qsizetype(chaves.size()));
    for (qint64 chave : chaves)
        textos << QString::number(chave);
    return QLatin1Char('{') + textos.join(QLatin1Char(',')) + QLatin1Char('}');
}

}  // namespace

void LotesItemPedido::MoveParaItens(platform::db::Transaction& transacao,
                                    const std::vector<std::pair<qint64, qint64>>& caixasItens)
{
    // With no pairs there is nothing to move, so no statement is sent.
    if (caixasItens.empty())
        return;
    // The two lists must keep the same order, because unnest pairs them by position. The pairs
    // (10, 7) and (11, 9) become {10,11} and {7,9}, which the server turns back into the rows (10,
    // 7) and (11, 9).
    std::vector<qint64> caixas, itens;
    for (const auto& [caixa, item] : caixasItens) {
        caixas.push_back(caixa);
        itens.push_back(item);
    }
    const int linhas =
        Comando(banco_, QStringLiteral("UPDATE korva_ven.item_pedido_lote l SET sequencial_item_pedido = d.item\n"
                                       "  FROM unnest(CAST(:caixas AS numeric[]), CAST(:itens AS numeric[])) AS d(caixa, item)\n"
                                       " WHERE l.id_item_pedido_lote = d.caixa"))
            .Texto(QStringLiteral("caixas"), ListaChaves(caixas))
            .Texto(QStringLiteral("itens"), ListaChaves(itens))
            .Executa(transacao);
    // An UPDATE with FROM changes a target row once at most, so a box listed twice also makes the
    // count fall short. With three pairs and two rows changed, the message says 1 of 3. The boxes
    // that were found have already been moved by then, and rolling back undoes that.
    if (linhas != int(caixasItens.size()))
        throw platform::Exception(QStringLiteral("Caixas não encontradas para transferir: %1 de %2.")
                                      .arg(int(caixasItens.size()) - linhas)
                                      .arg(caixasItens.size()));
}

qint64 LotesItemPedido::TransfereParaBanco(platform::db::Transaction& transacao, qint64 idItemPedidoLote,
                                           const BancoPedidos& de, const BancoPedidos& para,
                                           qint64 sequencialItemPedido)
{
    // The key is drawn before the copy because the INSERT needs it and the caller gets it back. A
    // sequence does not take back a number on rollback, so a failed transfer can leave a gap.
    platform::db::Query chave(&banco_);
    chave.SQL().SetText(QStringLiteral("SELECT %1 AS valor").arg(para.ProximoLote()));
    chave.Open();
    const qint64 nova = chave.FieldByName("valor")->AsLargeInt();
    const QString origem = de.Nome(QStringLiteral("KORVA_VEN.ITEM_PEDIDO_LOTE"));
    // The SELECT list matches the column list by position: the five NULLs fall on
    // sequencial_conta_corrente through conta_corrente_cancelada, then 1 on liberado. A new column
    // has to be added at the same place in both lists. The version column is not copied.
    const int copiadas =
        Comando(banco_,
                QStringLiteral(
                    "INSERT INTO %1 (id_item_pedido_lote, sequencial_item_pedido, id_lote, peso, numero_caixa,\n"
                    "       data_producao, sequencial_produto, quantidade, data_movimentacao, peso_embalagem,\n"
                    "       distribuido, id_lote_validade, id_item_prateleira, codigo_almoxarifado,\n"
                    "       sequencial_conta_corrente, data_devolucao, id_item_recepcao_produto, id_item_saida_produto,\n"
                    "       conta_corrente_cancelada, liberado, usuario_criacao)\n"
                    "SELECT :nova, :item, l.id_lote, l.peso, l.numero_caixa, l.data_producao, l.sequencial_produto,\n"
                    "       l.quantidade, l.data_movimentacao, l.peso_embalagem, l.distribuido, l.id_lote_validade,\n"
                    "       l.id_item_prateleira, l.codigo_almoxarifado, NULL, NULL, NULL, NULL, NULL, 1, korva.usuario()\n"
                    "  FROM %2 l WHERE l.id_item_pedido_lote = :lote")
                    .arg(para.Nome(QStringLiteral("KORVA_VEN.ITEM_PEDIDO_LOTE")), origem))
            .Inteiro(QStringLiteral("nova"), nova)
            .Inteiro(QStringLiteral("item"), sequencialItemPedido)
            .Inteiro(QStringLiteral("lote"), idItemPedidoLote)
            .Executa(transacao);
    // Checked before the DELETE, so a box missing from the source stops the transfer with nothing
    // removed.
    if (copiadas != 1)
        throw platform::Exception(QStringLiteral("Caixa %1 não encontrada para transferir.").arg(idItemPedidoLote));
    // The removal must come after the copy, which reads its values from this very row. Both
    // statements use the same transaction.
    Comando(banco_, QStringLiteral("DELETE FROM %1 WHERE id_item_pedido_lote = :lote").arg(origem))
        .Inteiro(QStringLiteral("lote"), idItemPedidoLote)
        .Executa(transacao);
    // The old key no longer names a box, so callers must go on with this one.
    return nova;
}

}  // namespace korva::registros
