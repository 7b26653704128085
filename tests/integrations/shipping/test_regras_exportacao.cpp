// The move of shipped boxes without the window: destination items, the
// plan of a move, control rows, crossing into the central database.
#include "tests/integrations/shipping/ExpedicaoFixture.h"

#include "platform/db/Transaction.h"
#include "src/integrations/shipping/RegrasExportacaoProdutosExpedidos.h"
#include "tests/support/FalhaInjetada.h"

using namespace korva::integracoes::expedicao;
using BancoCentralDeTeste = teste_expedicao::BancoCentral;
using teste_expedicao::ExpedicaoFixture;

namespace {

// The first four values share one integer type, so swapping two in a call still compiles. Caixa(1,
// 1001, 5001, 10, ...) means row 1, now on item 1001, with box number 5001 and product 10.
CaixaSelecionada Caixa(qint64 lote, qint64 item, qint64 numero, qint64 produto, const QString& nome)
{
    return {lote, item, numero, produto, nome};
}

// Sets only the two orders. Both database sides keep their defaults, which these tests use as the
// local database; a test that crosses over sets fonte or alvo afterwards.
Movimento Local(qint64 fonte, qint64 alvo)
{
    Movimento m;
    m.pedidoFonte = fonte;
    m.pedidoAlvo = alvo;
    return m;
}

// The text is compared exactly, so the closing carriage return counts; each refused name then
// follows with its own.
const QString kCabecalho = QStringLiteral(
    "Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser transferidos.\r");

}  // namespace

class RegrasExportacaoTest : public ExpedicaoFixture {
protected:
    // Commits whatever was moved, even when some boxes were refused. An exception skips the
    // commit, so tests that expect one open their own transaction and call TransfereEtiquetas
    // directly.
    ResultadoMovimento Move(const Movimento& m, const std::vector<CaixaSelecionada>& caixas)
    {
        platform::db::Transaction transacao(Data_Base());
        auto resultado = TransfereEtiquetas(transacao, Data_Base(), m, caixas);
        transacao.Commit();
        return resultado;
    }
    // One box for each outcome on order 200: product 10 has its own item, 11 is reached through a
    // composition, and 14 has no item at all.
    std::vector<CaixaSelecionada> TresDaOrigem()
    {
        return {Caixa(1, 1001, 5001, 10, "00001010 - PICANHA BOVINA"), Caixa(2, 1002, 5002, 11, "00001011 - ALCATRA BOVINA"),
                Caixa(3, 1003, 5003, 14, "00001014 - MAMINHA BOVINA")};
    }
};

TEST_F(RegrasExportacaoTest, ItemDestinoPeloProdutoOuPelaComposicaoAteDoisNiveis)
{
    struct Caso {
        qint64 produto, item;
        std::optional<qint64> esperado;
    };
    // An item of 0 searches the whole of order 200; any other value limits the search to that
    // item. Product 10 thus finds 2001 with 0, but nothing when held to 2002.
    const Caso casos[] = {
        {10, 0, 2001},            // the product itself
        {11, 0, 2002},            // 13 holds 12, which holds 11
        {12, 0, 2002},            // one level
        {14, 0, std::nullopt},    // nothing takes it
        {10, 2002, std::nullopt}, // limited to an item that does not take it
        {11, 2002, 2002},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ItemDestino(Data_Base(), korva::registros::BancoPedidos::Local(), c.produto, 200, c.item), c.esperado)
            << "produto " << c.produto << " item " << c.item;
}

TEST_F(RegrasExportacaoTest, BoxWithoutDestinationItemStaysAndKeepsItsConsistency)
{
    const auto r = Move(Local(100, 200), TresDaOrigem());
    // A refused box is reported in the result and does not stop the others: three go in, two move.
    ASSERT_EQ(r.movidas.size(), 2u);
    EXPECT_EQ(r.naoTransferidos, kCabecalho + QStringLiteral("00001014 - MAMINHA BOVINA\r"));
    // ItemDaCaixa takes the row key, not the box number: row 1 is box 5001.
    EXPECT_EQ(ItemDaCaixa(1), "2001");
    EXPECT_EQ(ItemDaCaixa(2), "2002");
    EXPECT_EQ(ItemDaCaixa(3), "1003");
    // The boxes that moved have their control rows; the one that stayed keeps
    // its consistency row on the source order.
    EXPECT_EQ(ControleEtiquetas(), "5001:100>200,5002:100>200");
    // Boxes 5001 and 5002 lose their consistency rows on order 100 as they leave, so only 5003 is
    // still listed.
    EXPECT_EQ(Valor("SELECT string_agg(numero_caixa::text, ',' ORDER BY numero_caixa)"
                    " FROM korva_ven.consistencia_item_recepcao WHERE sequencial_pedido = 100"),
              "5003");
    // Shipped figures follow the boxes on both orders.
    EXPECT_EQ(Valor("SELECT quantidade_peso || '/' || expedido FROM korva_ven.item_pedido WHERE sequencial_item_pedido = 2001"),
              "20.5000/1");
    // Box 1 carried all the weight of item 1001, so the source falls to zero while 2001 gains
    // 20.5000.
    EXPECT_EQ(Valor("SELECT quantidade_peso FROM korva_ven.item_pedido WHERE sequencial_item_pedido = 1001"), "0.0000");
}

TEST_F(RegrasExportacaoTest, MovingBackBetweenTheSameOrdersLeavesNoControlRow)
{
    Move(Local(100, 200), TresDaOrigem());
    // The source items are now 2001 and 2002, because the first move put the rows there. Going
    // back removes the 100>200 control row instead of adding a 200>100 one.
    const auto volta = Move(Local(200, 100), {Caixa(1, 2001, 5001, 10, "P"), Caixa(2, 2002, 5002, 11, "A")});
    EXPECT_EQ(volta.movidas.size(), 2u);
    EXPECT_TRUE(volta.naoTransferidos.isEmpty());
    EXPECT_EQ(ItemDaCaixa(1), "1001");
    EXPECT_EQ(ItemDaCaixa(2), "1002");
    EXPECT_EQ(ControleEtiquetas(), "");
}

TEST_F(RegrasExportacaoTest, UnmatchedNamesAreListedOnceWhileTheyRepeat)
{
    // Only neighbouring repeats collapse. The first two MAMINHA entries give one line, FRALDINHA
    // breaks the run, and the last MAMINHA is listed again.
    const auto r = Move(Local(100, 200), {Caixa(3, 1003, 5003, 14, "MAMINHA"), Caixa(3, 1003, 5003, 14, "MAMINHA"),
                                          Caixa(3, 1003, 5003, 15, "FRALDINHA"), Caixa(3, 1003, 5003, 14, "MAMINHA")});
    EXPECT_TRUE(r.movidas.empty());
    EXPECT_EQ(r.naoTransferidos, kCabecalho + "MAMINHA\rFRALDINHA\rMAMINHA\r");
    EXPECT_EQ(ControleEtiquetas(), "");
}

TEST_F(RegrasExportacaoTest, OfSeveralRowsOfABoxThePairsNewestIsDeleted)
{
    // Rows 1 and 3 join orders 100 and 200 in opposite directions; row 2 shares only order 200.
    Executa("INSERT INTO korva_ven.controle_etiqueta (id_controle_etiqueta, numero_caixa, sequencial_pedido_origem,"
            " sequencial_pedido_destino) VALUES (1, 5001, 100, 200), (2, 5001, 200, 500), (3, 5001, 200, 100)");
    platform::db::Transaction transacao(Data_Base());
    // The pair matches in either direction and the highest key goes first, so asking for 100 and
    // 200 deletes row 3, stored as 200>100, and keeps row 1.
    EXPECT_TRUE(ExcluiControleEtiqueta(transacao, Data_Base(), 5001, 100, 200));
    // No row joins 100 and 600, so the call returns false and deletes nothing.
    EXPECT_FALSE(ExcluiControleEtiqueta(transacao, Data_Base(), 5001, 100, 600));
    transacao.Commit();
    EXPECT_EQ(Valor("SELECT string_agg(id_controle_etiqueta::text, ',' ORDER BY 1) FROM korva_ven.controle_etiqueta"),
              "1,2");
}

TEST_F(RegrasExportacaoTest, AFailureOnTheThirdBoxMovesNone)
{
    // Gives product 14 an item on order 200. Without it the third box would be refused before its
    // row is written, and the injected failure would not be reached.
    Executa("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)"
            " VALUES (2003, 200, 14)");
    {
        // Declared before the transaction, so it outlives it: the uncommitted work is dropped
        // first, then the failure is removed, and the checks below read the settled state.
        korva::test::FalhaInjetada falha(Data_Base(), "korva_ven.item_pedido_lote", korva::test::NaEnesimaLinha(3));
        platform::db::Transaction transacao(Data_Base());
        EXPECT_THROW(TransfereEtiquetas(transacao, Data_Base(), Local(100, 200), TresDaOrigem()), std::exception);
    }
    EXPECT_EQ(ItemDaCaixa(1), "1001");
    EXPECT_EQ(ItemDaCaixa(2), "1002");
    EXPECT_EQ(ItemDaCaixa(3), "1003");
    EXPECT_EQ(ControleEtiquetas(), "");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_ven.consistencia_item_recepcao"), "3");
}

TEST_F(RegrasExportacaoTest, OrdersAreFoundHereThenInTheCentralDatabase)
{
    const auto local = LocalizaPedido(Data_Base(), 100, false, true);
    // Stops the test on an empty result, which the lines below would otherwise dereference.
    ASSERT_TRUE(local);
    EXPECT_EQ(local->lado.Tipo(), "LOCAL");
    EXPECT_EQ(local->razaoSocial, "Açougue Boa Carne");
    const auto central = LocalizaPedido(Data_Base(), 900, true, false);
    ASSERT_TRUE(central);
    EXPECT_EQ(central->lado.Tipo(), "REMOTO");
    EXPECT_EQ(central->razaoSocial, "Mercado Central");
    EXPECT_FALSE(LocalizaPedido(Data_Base(), 999, false, true));
}

TEST_F(RegrasExportacaoTest, OnlyARegisteredForeignServerIsALink)
{
    EXPECT_TRUE(korva::registros::BancoPedidos::PeloLink(Data_Base(), "MASTER"));
    // Each name must be looked up as plain text, quotes included. The order count below shows that
    // no statement inside a name was run.
    for (const char* nome : {"OUTRO", "master'; DROP TABLE korva_ven.pedido; --", ""})
        EXPECT_FALSE(korva::registros::BancoPedidos::PeloLink(Data_Base(), nome)) << nome;
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_ven.pedido"), "10");
}

class TransferenciaCentralTest : public RegrasExportacaoTest {
protected:
    Movimento ParaCentral()
    {
        Movimento m = Local(100, 900);
        m.alvo = *BancoCentral(Data_Base());
        return m;
    }
    // Joins the replication mode here with the one the central session reports; "0/0" means off at
    // both ends.
    QString ModoReplicacao()
    {
        return Valor("SELECT pkg_rpl.replication_mode() || '/' || (SELECT modo FROM master_pkg_rpl.modo_sessao)");
    }
};

TEST_F(TransferenciaCentralTest, ALocalBoxMovesToTheCentralOrderWithACentralKey)
{
    const auto r = Move(ParaCentral(), {Caixa(1, 1001, 5001, 10, "PICANHA")});
    ASSERT_EQ(r.movidas.size(), 1u);
    // An empty answer means the row has left the local table, so the box does not exist on both
    // sides.
    EXPECT_EQ(ItemDaCaixa(1), "");
    // The copy gets key 50001 instead of its local key 1. The coalesce calls matter because one
    // null would turn the whole joined text null; nothing after the last bar means all five of
    // those columns are null.
    EXPECT_EQ(BancoCentralDeTeste::Valor(
                  "SELECT id_item_pedido_lote || '|' || sequencial_item_pedido || '|' || liberado || '|' || numero_caixa"
                  " || '|' || peso || '|' || coalesce(sequencial_conta_corrente::text, '') ||"
                  " coalesce(data_devolucao::text, '') || coalesce(id_item_recepcao_produto::text, '') ||"
                  " coalesce(id_item_saida_produto::text, '') || coalesce(conta_corrente_cancelada::text, '')"
                  " FROM korva_ven.item_pedido_lote WHERE numero_caixa = 5001"),
              "50001|9001|1|5001|20.5000|");
    EXPECT_EQ(BancoCentralDeTeste::Valor("SELECT quantidade_peso || '/' || expedido FROM korva_ven.item_pedido"
                                  " WHERE sequencial_item_pedido = 9001"),
              "20.5000/1");
    EXPECT_EQ(ModoReplicacao(), "0/0");
    EXPECT_EQ(ControleEtiquetas(), "5001:100>900");
}

TEST_F(TransferenciaCentralTest, AFailingCopyLeavesBothRowsAndTheReplicationModeOff)
{
    {
        // The failure strikes when the local row is deleted, so the move must also leave no copy
        // in the central table.
        korva::test::FalhaInjetada falha(Data_Base(), "korva_ven.item_pedido_lote", "TG_OP = 'DELETE'");
        platform::db::Transaction transacao(Data_Base());
        EXPECT_THROW(TransfereEtiquetas(transacao, Data_Base(), ParaCentral(), {Caixa(1, 1001, 5001, 10, "PICANHA")}),
                     std::exception);
        // Read while the transaction is still open: the mode must already be off when the
        // exception gets out, not only after the rollback.
        EXPECT_EQ(ModoReplicacao(), "0/0");
    }
    EXPECT_EQ(ItemDaCaixa(1), "1001");
    EXPECT_EQ(BancoCentralDeTeste::Valor("SELECT count(*) FROM korva_ven.item_pedido_lote WHERE numero_caixa = 5001"), "0");
    EXPECT_EQ(ModoReplicacao(), "0/0");
}

TEST_F(TransferenciaCentralTest, BoxesMoveBetweenCentralOrdersAndBackHere)
{
    Movimento m = Local(910, 900);
    m.fonte = *BancoCentral(Data_Base());
    // With both sides central, the row stays in its table and keeps key 91; only its item changes,
    // from 9101 to 9001.
    m.alvo = m.fonte;
    Move(m, {Caixa(91, 9101, 6091, 10, "PICANHA")});
    EXPECT_EQ(BancoCentralDeTeste::Valor("SELECT sequencial_item_pedido FROM korva_ven.item_pedido_lote"
                                  " WHERE id_item_pedido_lote = 91"),
              "9001");
    Movimento volta = Local(900, 500);
    // Only the source is central; the target side stays at its local default.
    volta.fonte = m.fonte;
    Move(volta, {Caixa(91, 9001, 6091, 10, "PICANHA")});
    EXPECT_EQ(BancoCentralDeTeste::Valor("SELECT count(*) FROM korva_ven.item_pedido_lote WHERE id_item_pedido_lote = 91"), "0");
    // Looks the row up by box number, which survives the crossing. The 5001 expected here is the
    // item on order 500, not a box number.
    EXPECT_EQ(Valor("SELECT sequencial_item_pedido || '/' || liberado FROM korva_ven.item_pedido_lote"
                    " WHERE numero_caixa = 6091"),
              "5001/1");
    EXPECT_EQ(ModoReplicacao(), "0/0");
}

TEST_F(RegrasExportacaoTest, TwoRowsOfOneLabelledBoxGetOneControlRow)
{
    // A second row for box 5001, under its own key 4, so one label stands for two rows.
    Executa("INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,"
            " numero_caixa, peso) VALUES (4, 1001, 10, 5001, 2)");
    Move(Local(100, 200), {Caixa(1, 1001, 5001, 10, "P"), Caixa(4, 1001, 5001, 10, "P")});
    EXPECT_EQ(ControleEtiquetas(), "5001:100>200");
    // The first row's return removes the control row; the second must not then write a new 200>100
    // one.
    Move(Local(200, 100), {Caixa(1, 2001, 5001, 10, "P"), Caixa(4, 2001, 5001, 10, "P")});
    EXPECT_EQ(ControleEtiquetas(), "");
    EXPECT_EQ(ItemDaCaixa(4), "1001");
}
