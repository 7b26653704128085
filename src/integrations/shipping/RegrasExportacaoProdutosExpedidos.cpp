/*
 * Moves boxes between two orders, each in this database or in the central one reached through a
 * link, and answers the look-ups needed around such a move. An order is located first, which
 * yields its side as a BancoPedidos; that side then names the tables in the SQL texts and receives
 * the routine calls. TransfereEtiquetas matches boxes to items, moves them, drops consistency
 * rows, refreshes the items and writes control rows, in that order. Two key lists in
 * KORVA.CLAUSULA_IN carry the touched items from the move to the refresh. The caller owns the
 * transaction; nothing here commits it.
 */
#include "src/integrations/shipping/RegrasExportacaoProdutosExpedidos.h"

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/integrations/shipping/SQLExportacaoProdutosExpedidos.h"
#include "src/records/sales/ItemPedido.h"
#include "src/records/sales/LoteItemPedido.h"
#include "src/records/tabela/ComandoRegistro.h"

#include <QStringList>

#include <map>
#include <set>

namespace korva::integracoes::expedicao {

using platform::db::Database;
using platform::db::Query;
using platform::db::Transaction;
using korva::registros::Comando;

namespace {

// Keys of the two lists in KORVA.CLAUSULA_IN: the source items that lost a box and the items that
// got one. They must differ, since ChavesDaLista tells the lists apart by this number alone.
constexpr int kItensQueDeixaram = 1;
constexpr int kItensQueReceberam = 2;

const QString kCabecalhoNaoTransferidos = QStringLiteral(
    "Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser transferidos.");

// Only the presence of a row counts, so the text may select anything, but it must have a :pedido
// parameter.
bool TemLinha(Database& banco, const QString& sql, qint64 pedido)
{
    Query q(&banco);
    q.SQL().SetText(sql);
    q.ParamByName(QStringLiteral("pedido"))->SetAsInteger(pedido);
    q.Open();
    return !q.IsEmpty();
}

// Reads one list back, each key once and in ascending order. With soItensLocais the join drops
// keys that have no row in this database's ITEM_PEDIDO.
std::vector<qint64> ChavesDaLista(Database& banco, int chave, bool soItensLocais)
{
    Query q(&banco);
    q.SQL().SetText(soItensLocais
                        ? QStringLiteral("SELECT DISTINCT C.NUMERO FROM KORVA.CLAUSULA_IN C\n"
                                         "  JOIN KORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = C.NUMERO\n"
                                         " WHERE C.CHAVE = :chave ORDER BY 1")
                        : QStringLiteral("SELECT DISTINCT C.NUMERO FROM KORVA.CLAUSULA_IN C WHERE C.CHAVE = :chave ORDER BY 1"));
    q.ParamByName(QStringLiteral("chave"))->SetAsInteger(chave);
    q.Open();
    std::vector<qint64> chaves;
    for (q.First(); !q.Eof(); q.Next())
        chaves.push_back(q.Fields(0)->AsLargeInt());
    return chaves;
}

// The category is read on the given side. A null flag counts as 0, and an order or category that
// is not found gives false.
bool CategoriaGeraConsistencia(Database& banco, const BancoPedidos& lado, qint64 pedido)
{
    Query q(&banco);
    q.SQL().SetText(QStringLiteral("SELECT COALESCE(C.GERA_CONSISTENCIA_ENTRADA, 0) AS GERA\n"
                                   "  FROM %1 P JOIN %2 C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                                   " WHERE P.SEQUENCIAL_PEDIDO = :pedido")
                        .arg(lado.Nome(QStringLiteral("KORVA_VEN.PEDIDO")),
                             lado.Nome(QStringLiteral("KORVA_VEN.CATEGORIA_PEDIDO"))));
    q.ParamByName(QStringLiteral("pedido"))->SetAsInteger(pedido);
    q.Open();
    return !q.IsEmpty() && q.FieldByName("GERA")->AsInteger() == 1;
}

// One box to the found item, by the pair of sides. Crossing moves switch the
// replication mode on both sides around the copy, and off again when it fails.
void MoveCaixa(Transaction& transacao, Database& banco, const Movimento& m, qint64 idLote, qint64 item)
{
    korva::registros::LotesItemPedido lotes(banco);
    if (!m.fonte.Remoto() && !m.alvo.Remoto()) {
        lotes.MoveParaItem(transacao, m.fonte, idLote, item);
        m.fonte.ChamaRotinaLote(banco, transacao, QStringLiteral("ATUALIZA_CONSIST_ITEM_RECEPCAO"), idLote);
        return;
    }
    // True when exactly one side is remote. From here to central, cruza is true and central is the
    // target; with both sides remote it is false and central is the source, which then stands for
    // both.
    const bool cruza = m.fonte.Remoto() != m.alvo.Remoto();
    const BancoPedidos local = BancoPedidos::Local();
    const BancoPedidos& central = m.fonte.Remoto() ? m.fonte : m.alvo;
    auto modo = [&](bool ligado) {
        if (cruza)
            local.ModoReplicacao(banco, transacao, ligado);
        central.ModoReplicacao(banco, transacao, ligado);
    };
    modo(true);
    try {
        if (cruza) {
            lotes.TransfereParaBanco(transacao, idLote, m.fonte, m.alvo, item);
        } else {
            // Both orders are on the central side, so the box is only hung on another item there,
            // and the routine runs there too.
            lotes.MoveParaItem(transacao, central, idLote, item);
            central.ChamaRotinaLote(banco, transacao, QStringLiteral("ATUALIZA_CONSIST_ITEM_RECEPCAO"), idLote);
        }
    } catch (...) {
        modo(false);
        throw;
    }
    modo(false);
}

// Builds a PostgreSQL array literal, so that one text parameter cast to numeric[] carries any
// number of keys: 12 and 15 give "{12,15}", no keys give "{}".
QString ListaChaves(const std::vector<qint64>& chaves)
{
    QStringList textos;
    textos.reserve(qsizetype(chaves.size()));
    for (qint64 chave : chaves)
        textos << QString::number(chave);
    return QLatin1Char('{') + textos.join(QLatin1Char(',')) + QLatin1Char('}');
}

// The control step of the boxes that moved, one row per box number (two
// rows of one labelled box are one box): a box moved back between the same
// two orders loses the pair's newest row, any other gets a row.
void EscreveControles(Transaction& transacao, Database& banco, const std::vector<qint64>& numeros, qint64 fonte,
                      qint64 alvo);

}  // namespace

std::optional<BancoPedidos> BancoCentral(Database& banco)
{
    return BancoPedidos::PeloLink(banco, kLinkCentral);
}

BancoPedidos LadoDoTipo(Database& banco, const QString& tipo)
{
    // Any text other than "REMOTO" means the local side. A remote side without a configured link
    // throws instead of falling back to local, where the same order number could be another order.
    if (tipo == QLatin1String("REMOTO")) {
        if (auto central = BancoCentral(banco))
            return *central;
        throw platform::Exception(QStringLiteral("O banco de dados central não está configurado nesta instalação."));
    }
    return BancoPedidos::Local();
}

std::optional<PedidoLocalizado> LocalizaPedido(Database& banco, qint64 pedido, bool destino, bool filtraFaturado)
{
    auto procura = [&](const BancoPedidos& lado) -> std::optional<PedidoLocalizado> {
        Query q(&banco);
        q.SQL().SetText(SQLLocalizaPedido(lado, destino, filtraFaturado));
        q.ParamByName(QStringLiteral("pedido"))->SetAsInteger(pedido);
        q.Open();
        if (q.IsEmpty())
            return std::nullopt;
        return PedidoLocalizado{lado, q.FieldByName("RAZAO_SOCIAL")->AsString()};
    };
    // A local hit ends the search. An order that the situation filter refuses locally looks the
    // same as one that is absent, so the central side is still asked for that number.
    if (auto local = procura(BancoPedidos::Local()))
        return local;
    if (auto central = BancoCentral(banco))
        return procura(*central);
    return std::nullopt;
}

std::vector<ItemLocalizado> ItensDoPedido(Database& banco, const BancoPedidos& lado, qint64 pedido,
                                          const QString& codigo, bool externa)
{
    Query q(&banco);
    q.SQL().SetText(SQLItensPedido(lado, externa));
    q.ParamByName(QStringLiteral("pedido"))->SetAsInteger(pedido);
    q.ParamByName(QStringLiteral("codigo"))->SetAsString(codigo);
    q.Open();
    std::vector<ItemLocalizado> itens;
    // With externa and code "0", an order without items still gives one entry, made from a row
    // whose item columns are null. A list that is not empty then proves that the order exists, not
    // that it has items.
    for (q.First(); !q.Eof(); q.Next())
        itens.push_back({q.FieldByName("DESCRICAO")->AsString(), q.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsLargeInt()});
    return itens;
}

QString RecusaComposicaoSimilar(Database& banco, const BancoPedidos& lado, qint64 pedido)
{
    if (TemLinha(banco, SQLTemComposto(lado), pedido))
        return QStringLiteral(
            "O Pedido Origem possui itens com produto composto! É necessário transferir item a item!");
    if (TemLinha(banco, SQLTemSimilar(lado), pedido))
        return QStringLiteral(
            "O Pedido Origem possui itens com produto similar! É necessário transferir item a item!");
    return {};
}

std::optional<qint64> ItemDestino(Database& banco, const BancoPedidos& lado, qint64 produto, qint64 pedido,
                                  qint64 item)
{
    Query q(&banco);
    q.SQL().SetText(SQLItemDestino(lado));
    q.ParamByName(QStringLiteral("produto"))->SetAsInteger(produto);
    q.ParamByName(QStringLiteral("pedido"))->SetAsInteger(pedido);
    q.ParamByName(QStringLiteral("item"))->SetAsInteger(item);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    // The text sorts by item key, so this is the lowest key among the items that fit.
    return q.Fields(0)->AsLargeInt();
}

bool ExcluiControleEtiqueta(Transaction& transacao, Database& banco, qint64 numeroCaixa, qint64 pedidoFonte,
                            qint64 pedidoAlvo)
{
    // Of a box that went along a chain of orders, the newest row of this pair.
    Query q(&banco);
    // Both directions match, and the highest id counts as the newest. With rows 10 (A to B), 14 (B
    // to A) and 17 (B to C) for one box, the pair A and B removes row 14 only.
    q.SQL().SetText(QStringLiteral(
        "SELECT ID_CONTROLE_ETIQUETA FROM KORVA_VEN.CONTROLE_ETIQUETA\n"
        " WHERE NUMERO_CAIXA = :caixa\n"
        "   AND ((SEQUENCIAL_PEDIDO_ORIGEM = :fonte AND SEQUENCIAL_PEDIDO_DESTINO = :alvo)\n"
        "     OR (SEQUENCIAL_PEDIDO_ORIGEM = :alvo AND SEQUENCIAL_PEDIDO_DESTINO = :fonte))\n"
        " ORDER BY ID_CONTROLE_ETIQUETA DESC LIMIT 1"));
    q.ParamByName(QStringLiteral("caixa"))->SetAsInteger(numeroCaixa);
    q.ParamByName(QStringLiteral("fonte"))->SetAsInteger(pedidoFonte);
    q.ParamByName(QStringLiteral("alvo"))->SetAsInteger(pedidoAlvo);
    q.Open();
    if (q.IsEmpty())
        return false;
    Comando(banco, QStringLiteral("DELETE FROM KORVA_VEN.CONTROLE_ETIQUETA WHERE ID_CONTROLE_ETIQUETA = :id"))
        .Inteiro(QStringLiteral("id"), q.Fields(0)->AsLargeInt())
        .Executa(transacao);
    return true;
}

ResultadoMovimento TransfereEtiquetas(Transaction& transacao, Database& banco, const Movimento& m,
                                      const std::vector<CaixaSelecionada>& caixas)
{
    ResultadoMovimento resultado;
    // ChavesDaLista reads all rows under a key, so keys left over from an earlier move would be
    // refreshed along with this one's.
    LimpaClausulaIn(kItensQueDeixaram);
    LimpaClausulaIn(kItensQueReceberam);
    // Items do not change during a move: one look-up per product.
    std::map<qint64, std::optional<qint64>> itemPorProduto;
    // Runs parallel to resultado.movidas: both grow together below, and the later loop pairs them
    // by index. A box added to one must be added to the other.
    std::vector<std::pair<qint64, qint64>> caixasItens;
    QString ultimoNome;
    for (const CaixaSelecionada& caixa : caixas) {
        auto achado = itemPorProduto.find(caixa.produtoExpedido);
        if (achado == itemPorProduto.end())
            achado = itemPorProduto
                         .emplace(caixa.produtoExpedido,
                                  ItemDestino(banco, m.alvo, caixa.produtoExpedido, m.pedidoAlvo, m.itemDestino))
                         .first;
        if (!achado->second) {
            // The heading goes in with the first refused box, which keeps the text empty when
            // every box found an item.
            if (resultado.naoTransferidos.isEmpty())
                resultado.naoTransferidos = kCabecalhoNaoTransferidos + QLatin1Char('\r');
            // Only a repeat of the last refused name is skipped. Refused boxes of A, A, B, A list
            // A, B, A, while boxes that did find an item in between do not reset the name.
            if (caixa.produto != ultimoNome)
                resultado.naoTransferidos += caixa.produto + QLatin1Char('\r');
            ultimoNome = caixa.produto;
            continue;  // it stays, with its consistency rows
        }
        caixasItens.emplace_back(caixa.idItemPedidoLote, *achado->second);
        resultado.movidas.push_back(caixa);
    }
    // No box found an item: the refusal text goes back before any box, consistency or control row
    // is touched.
    if (resultado.movidas.empty())
        return resultado;

    // Inside this database the boxes move in one statement; across databases
    // or over there, box by box inside the replication switch.
    if (!m.fonte.Remoto() && !m.alvo.Remoto()) {
        korva::registros::LotesItemPedido(banco).MoveParaItens(transacao, caixasItens);
        std::vector<qint64> lotes;
        for (const auto& par : caixasItens)
            lotes.push_back(par.first);
        m.fonte.ChamaRotinaLote(banco, transacao, QStringLiteral("ATUALIZA_CONSIST_ITEM_RECEPCAO"), lotes);
    } else {
        for (const auto& [lote, item] : caixasItens)
            MoveCaixa(transacao, banco, m, lote, item);
    }

    // The sets put each item key into its list once, whereas numeros gets one entry per moved row.
    // Three boxes going from item 50 to item 70 give one key in each list and three numbers.
    std::set<qint64> deixaram, receberam;
    std::vector<qint64> numeros;
    for (size_t i = 0; i < resultado.movidas.size(); ++i) {
        if (deixaram.insert(resultado.movidas[i].sequencialItemPedido).second)
            InsereClausulaIn(kItensQueDeixaram, QVariant::fromValue(resultado.movidas[i].sequencialItemPedido));
        if (receberam.insert(caixasItens[i].second).second)
            InsereClausulaIn(kItensQueReceberam, QVariant::fromValue(caixasItens[i].second));
        numeros.push_back(resultado.movidas[i].numeroCaixa);
    }
    // The category is looked up on the source side, while the rows are deleted from this
    // database's table. Since numeros holds moved boxes only, a refused box keeps its rows.
    if (CategoriaGeraConsistencia(banco, m.fonte, m.pedidoFonte))
        Comando(banco, QStringLiteral("DELETE FROM KORVA_VEN.CONSISTENCIA_ITEM_RECEPCAO\n"
                                      " WHERE SEQUENCIAL_PEDIDO = :pedido AND NUMERO_CAIXA = ANY (CAST(:caixas AS numeric[]))"))
            .Inteiro(QStringLiteral("pedido"), m.pedidoFonte)
            .Texto(QStringLiteral("caixas"), ListaChaves(numeros))
            .Executa(transacao);

    korva::registros::ItensPedido itens(banco);
    // The source items are refreshed here only for a local source, and not for a return or a
    // cancellation.
    if (!m.fonte.Remoto() && !m.devolucao && !m.cancelamento)
        BancoPedidos::Local().ChamaRotinaLote(banco, transacao, QStringLiteral("ATUALIZA_ITEM_PEDIDO"),
                                              ChavesDaLista(banco, kItensQueDeixaram, true));
    // The receiving items may live on the central side, so their keys are read without the join to
    // the local ITEM_PEDIDO, which would drop them. Both calls below go to the target's side for
    // the same reason.
    for (qint64 item : ChavesDaLista(banco, kItensQueReceberam, false)) {
        itens.MarcaExpedido(transacao, m.alvo, item);
        m.alvo.ChamaRotinaLote(banco, transacao, QStringLiteral("ATUALIZA_ITEM_PEDIDO"), item);
    }
    EscreveControles(transacao, banco, numeros, m.pedidoFonte, m.pedidoAlvo);
    return resultado;
}

namespace {

void EscreveControles(Transaction& transacao, Database& banco, const std::vector<qint64>& numeros, qint64 fonte,
                      qint64 alvo)
{
    // One statement does both halves. CAIXAS reduces the numbers to distinct ones, APAGADAS
    // deletes the highest id per box for this pair in either direction, and the insert skips the
    // boxes that APAGADAS returns. It has to use that returned list, because in PostgreSQL the
    // insert does not see the table changes of a delete in the same statement. Moving boxes 5, 5
    // and 8 from order 100 to 200 when box 5 has a row 200 to 100 deletes that row and inserts one
    // row, for box 8.
    Comando controles(
        banco,
        QStringLiteral(
            "WITH CAIXAS AS (SELECT DISTINCT unnest(CAST(:caixas AS numeric[])) AS NUMERO_CAIXA),\n"
            "APAGADAS AS (\n"
            "  DELETE FROM KORVA_VEN.CONTROLE_ETIQUETA WHERE ID_CONTROLE_ETIQUETA IN (\n"
            "    SELECT MAX(C.ID_CONTROLE_ETIQUETA) FROM KORVA_VEN.CONTROLE_ETIQUETA C\n"
            "     WHERE C.NUMERO_CAIXA IN (SELECT NUMERO_CAIXA FROM CAIXAS)\n"
            "       AND ((C.SEQUENCIAL_PEDIDO_ORIGEM = :fonte AND C.SEQUENCIAL_PEDIDO_DESTINO = :alvo)\n"
            "         OR (C.SEQUENCIAL_PEDIDO_ORIGEM = :alvo AND C.SEQUENCIAL_PEDIDO_DESTINO = :fonte))\n"
            "     GROUP BY C.NUMERO_CAIXA)\n"
            "  RETURNING NUMERO_CAIXA)\n"
            "INSERT INTO KORVA_VEN.CONTROLE_ETIQUETA (ID_CONTROLE_ETIQUETA, NUMERO_CAIXA, SEQUENCIAL_PEDIDO_ORIGEM,\n"
            "       SEQUENCIAL_PEDIDO_DESTINO, DATA_TRANSFERENCIA, USUARIO_TRANSFERENCIA)\n"
            "SELECT nextval('korva_ven.sq_controle_etiqueta'), X.NUMERO_CAIXA, :fonte, :alvo, :data, korva.usuario()\n"
            "  FROM CAIXAS X WHERE X.NUMERO_CAIXA NOT IN (SELECT NUMERO_CAIXA FROM APAGADAS)"));
    controles.Texto(QStringLiteral("caixas"), ListaChaves(numeros))
        .Inteiro(QStringLiteral("fonte"), fonte)
        .Inteiro(QStringLiteral("alvo"), alvo);
    // The time comes from the program's clock and is the same for all rows of this statement; the
    // user comes from the database.
    controles.Consulta().ParamByName(QStringLiteral("data"))->SetAsDateTime(platform::Clock::Now());
    controles.Executa(transacao);
}

}  // namespace

bool PedidoFaturado(Database& banco, qint64 pedido)
{
    // An order that is not in this database gives false, the same as one that is not invoiced.
    return TemLinha(banco,
                    QStringLiteral("SELECT 1 FROM KORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :pedido AND SITUACAO = 'F'"),
                    pedido);
}

bool PedidoTemCaixas(Database& banco, qint64 pedido)
{
    // Boxes hang on items, not on the order, hence the join; an order without items gives false.
    return TemLinha(banco, QStringLiteral("SELECT 1 FROM KORVA_VEN.ITEM_PEDIDO_LOTE L\n"
                                          "  JOIN KORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO\n"
                                          " WHERE IP.SEQUENCIAL_PEDIDO = :pedido LIMIT 1"),
                    pedido);
}

}  // namespace korva::integracoes::expedicao
