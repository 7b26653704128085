// The transfer window driven as a user and as its callers drive it.
#include "tests/integrations/shipping/ExpedicaoFixture.h"

#include "platform/ui/Form.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/NumEdit.h"
#include "src/integrations/api/ExportacaoProdutosExpedidos.h"
#include "src/integrations/shipping/U_ExportacaoProdutosExpedidos.h"
#include "tests/support/FalhaInjetada.h"

#include "platform/core/Exceptions.h"

#include "src/foundation/forms/C_PesquisaGlobal2.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using platform::ui::mrOk;
using platform::ui::mrYes;
using platform::ui::testing::ScriptedDialogs;
using teste_expedicao::ExpedicaoFixture;

namespace {

const QString kSelecione = QStringLiteral(
    "Selecione a(s) etiqueta(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !");
const QString kPerguntaSelecionadas = QStringLiteral(
    "Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?");
const QString kPerguntaTodas = QStringLiteral(
    "Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?");

}  // namespace

// Holds one window per test, opened on the fixture's data. The helpers call the window's exit
// handlers directly, so entering orders and items needs neither focus nor a visible window.
class JanelaExportacaoTest : public ExpedicaoFixture {
protected:
    void SetUp() override
    {
        // The session and rows must be ready before the window is created on them.
        ExpedicaoFixture::SetUp();
        janela_.reset(platform::ui::CreateForm<TF_ExportacaoProdutosExpedidos>(nullptr));
    }
    void TearDown() override
    {
        // The window and its queries go while the library and its connection still exist; the base
        // TearDown ends both.
        janela_.reset();
        ExpedicaoFixture::TearDown();
    }

    void Pedidos(double origem, double destino)
    {
        // Setting a value alone doesn't validate the order; the exit handler does, and it throws
        // EAbort on refusal. The origin is entered first, so a refused origin leaves the
        // destination untouched.
        janela_->nedtPedOrigem->SetValue(origem);
        janela_->nedtPedOrigemExit();
        janela_->nedtPedDestino->SetValue(destino);
        janela_->nedtPedDestinoExit();
    }
    void ListasTodas()
    {
        // With the item edits left empty, leaving them loads the boxes of all items of each order.
        // Call it after Pedidos, which supplies the orders.
        janela_->Edt_ItemOrigemExit();
        janela_->Edt_ItemDestinoExit();
    }
    // Selects the origin rows of these boxes, in this order.
    void SelecionaOrigem(std::initializer_list<int> caixas)
    {
        // Moving the cursor selects its row alone: find the rows first.
        std::vector<int> linhas;
        for (int caixa : caixas) {
            // A failed ASSERT leaves this helper only; the calling test carries on with its next
            // line.
            ASSERT_TRUE(janela_->Q_Origem.Locate("NUMERO_CAIXA", caixa));
            // RecNo counts from 1 and grid rows from 0, so the first record is row 0.
            linhas.push_back(janela_->Q_Origem.RecNo() - 1);
        }
        // The searches above left a row selected, which would otherwise move along with the
        // requested boxes.
        janela_->grdOrigem->clearSelection();
        for (int linha : linhas)
            janela_->grdOrigem->SelectRow(linha);
    }

    std::unique_ptr<TF_ExportacaoProdutosExpedidos> janela_;
};

TEST_F(JanelaExportacaoTest, OrderEntryRefusesWhatCannotTakePart)
{
    struct Caso {
        double origem, destino;
        QString mensagem;
    };
    // The first two cases fail on the origin, 999 for being absent and 400 for its situacao F, so
    // their destination is never checked. The next two pass the origin and fail on the
    // destination, with the message that also names cancelled orders. In the last one both orders
    // are valid and only their equality is refused.
    const Caso casos[] = {
        {999, 0, "Pedido Inexistente ou já Faturado!"},
        {400, 0, "Pedido Inexistente ou já Faturado!"},
        {100, 300, "Pedido Inexistente, Cancelado ou já Faturado!"},
        {100, 400, "Pedido Inexistente, Cancelado ou já Faturado!"},
        {100, 100, "Pedido de Origem e Destino iguais, verifique!"},
    };
    for (const Caso& c : casos) {
        // A fresh window for each case keeps one refused entry from influencing the next.
        std::unique_ptr<TF_ExportacaoProdutosExpedidos> janela(platform::ui::CreateForm<TF_ExportacaoProdutosExpedidos>(nullptr));
        ScriptedDialogs dialogos;
        janela->nedtPedOrigem->SetValue(c.origem);
        janela->nedtPedDestino->SetValue(c.destino);
        // Either handler may throw; the text checked below tells which side refused.
        EXPECT_THROW(
            {
                janela->nedtPedOrigemExit();
                janela->nedtPedDestinoExit();
            },
            platform::EAbort)
            << c.mensagem.toStdString();
        EXPECT_EQ(dialogos->Texts(), QStringList{c.mensagem});
    }
}

TEST_F(JanelaExportacaoTest, AcceptedOrdersShowTheirCustomerAndSide)
{
    ScriptedDialogs dialogos;
    // Order 100 is found locally and 900 only in the central database, which is what tells LOCAL
    // from REMOTO below.
    Pedidos(100, 900);
    EXPECT_EQ(janela_->lblClienteOrigem->text(), "Açougue Boa Carne");
    EXPECT_EQ(janela_->link_PedidoOrigem(), "LOCAL");
    EXPECT_EQ(janela_->lblClienteDestino->text(), "Mercado Central");
    EXPECT_EQ(janela_->link_PedidoDestino(), "REMOTO");
    ListasTodas();
    EXPECT_EQ(janela_->Q_Origem.RecordCount(), 3);
    EXPECT_EQ(janela_->Q_Destino.RecordCount(), 0);
    // The product code is padded to eight digits: 1010 shows as 00001010.
    EXPECT_EQ(janela_->Q_Origem.FieldByName("PRODUTO")->AsString(), "00001010 - PICANHA BOVINA");
    // The button follows the list it takes from: the origin has three boxes, the destination none.
    EXPECT_TRUE(janela_->btnOrigemDestino->isEnabled());
    EXPECT_FALSE(janela_->btnDestinoOrigem->isEnabled());
}

TEST_F(JanelaExportacaoTest, AllItemsOfAnOriginWithCompositeOrSimilarProductsAreRefused)
{
    struct Caso {
        double origem;
        QString mensagem;
    };
    // 700 holds product 16, marked by romaneio_composicao, and 710 holds product 17, composite
    // only through its material. 720 holds product 18, which has a similar product. Two different
    // marks thus lead to the same composite message.
    const Caso casos[] = {
        {700, "O Pedido Origem possui itens com produto composto! É necessário transferir item a item!"},
        {710, "O Pedido Origem possui itens com produto composto! É necessário transferir item a item!"},
        {720, "O Pedido Origem possui itens com produto similar! É necessário transferir item a item!"},
    };
    for (const Caso& c : casos) {
        std::unique_ptr<TF_ExportacaoProdutosExpedidos> janela(platform::ui::CreateForm<TF_ExportacaoProdutosExpedidos>(nullptr));
        ScriptedDialogs dialogos;
        janela->nedtPedOrigem->SetValue(c.origem);
        // The order itself is accepted; the refusal comes only when the item edit is left empty,
        // which means all items.
        janela->nedtPedOrigemExit();
        EXPECT_THROW(janela->Edt_ItemOrigemExit(), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{c.mensagem});
        // The refusal comes before the query opens, so no partial list is shown.
        EXPECT_FALSE(janela->Q_Origem.Active());
    }
}

TEST_F(JanelaExportacaoTest, ThreeSelectedOneWithoutItemMovesTwoAndNamesIt)
{
    ScriptedDialogs dialogos;
    Pedidos(100, 200);
    ListasTodas();
    // The box that can't move stands in the middle, so the test also shows that the move goes on
    // after it.
    SelecionaOrigem({5001, 5003, 5002});
    dialogos->Answer(mrYes);
    janela_->btnOrigemDestino->click();
    // The refused product is reported once, after the question, and doesn't undo the other two
    // moves.
    EXPECT_EQ(dialogos->Texts(),
              (QStringList{kPerguntaSelecionadas,
                           "Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser "
                           "transferidos.\r00001014 - MAMINHA BOVINA\r"}));
    // Box 5002 holds product 11 and order 200 has no item for it, but item 2002 is product 13,
    // which holds 12, which holds 11. Only boxes that moved get a control row, so 5003 is absent.
    EXPECT_EQ(ControleEtiquetas(), "5001:100>200,5002:100>200");
    EXPECT_EQ(janela_->Q_Origem.RecordCount(), 1);
    EXPECT_EQ(janela_->Q_Destino.RecordCount(), 2);
}

TEST_F(JanelaExportacaoTest, AMoveNeedsSelectedBoxesOfAnOrderNotYetInvoiced)
{
    ScriptedDialogs dialogos;
    Pedidos(100, 200);
    ListasTodas();
    // With nothing selected the question still comes first, and the request to select follows the
    // yes.
    janela_->grdOrigem->clearSelection();
    dialogos->Answer(mrYes);
    janela_->btnOrigemDestino->click();
    // Order 100 was open when it was entered and is invoiced only now, so the refusal shows that
    // the state is read again at the move.
    Executa("UPDATE korva_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 100");
    SelecionaOrigem({5001});
    dialogos->Answer(mrYes);
    janela_->btnOrigemDestino->click();
    EXPECT_EQ(dialogos->Texts(), (QStringList{kPerguntaSelecionadas, kSelecione, kPerguntaSelecionadas,
                                              "Não é permitido exportar caixas de Pedidos já Faturados!"}));
    // Item 1001 is where the fixture put the box, so neither attempt moved it.
    EXPECT_EQ(ItemDaCaixa(1), "1001");
}

TEST_F(JanelaExportacaoTest, ADeclinedQuestionMovesNothing)
{
    ScriptedDialogs dialogos;
    Pedidos(100, 200);
    ListasTodas();
    dialogos->Answer(platform::ui::mrNo);
    janela_->btnOrigemDestinoTodos->click();
    // The single text shows that No ends the operation without a further message.
    EXPECT_EQ(dialogos->Texts(), QStringList{kPerguntaTodas});
    EXPECT_EQ(ItemDaCaixa(1), "1001");
    EXPECT_EQ(janela_->nTodos(), 1);
}

TEST_F(JanelaExportacaoTest, AFailureOnTheThirdBoxMovesNoneAndRereadsBothLists)
{
    // Gives product 14 an item in order 200, so that all three boxes have a place to go and only
    // the injected failure can stop the move.
    Executa("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)"
            " VALUES (2003, 200, 14)");
    ScriptedDialogs dialogos;
    Pedidos(100, 200);
    ListasTodas();
    // Set up after the lists are loaded, so it acts on the move and not on the preparation.
    korva::test::FalhaInjetada falha(Data_Base(), "korva_ven.item_pedido_lote", korva::test::NaEnesimaLinha(3));
    // Rows written behind the window's back show once the lists are re-read.
    Executa("INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,"
            " numero_caixa, peso) VALUES (99, 2001, 10, 5099, 1)");
    dialogos->Answer(mrYes);
    // The handler is called directly, so the exception reaches EXPECT_THROW without passing
    // through Qt's signal dispatch.
    EXPECT_THROW(janela_->btnOrigemDestinoTodosClick(), platform::Exception);
    // The first two boxes are back on their own items as well: the move is all or nothing.
    EXPECT_EQ(ItemDaCaixa(1), "1001");
    EXPECT_EQ(ItemDaCaixa(2), "1002");
    EXPECT_EQ(ItemDaCaixa(3), "1003");
    EXPECT_EQ(janela_->Q_Origem.RecordCount(), 3);
    // The one record is box 5099, written after the list was loaded. A list not read again would
    // still show none.
    EXPECT_EQ(janela_->Q_Destino.RecordCount(), 1);
}

TEST_F(JanelaExportacaoTest, CancellationMovesEveryBoxUnaskedAndTheUndoBringsThemBack)
{
    {
        ScriptedDialogs dialogos;
        // These checks run while the window is shown modally. By then both boxes have moved, so
        // the user sees the outcome and the origin order is locked.
        dialogos->AnswerModal<TF_ExportacaoProdutosExpedidos>([](TF_ExportacaoProdutosExpedidos& janela) {
            EXPECT_EQ(janela.Q_Origem.RecordCount(), 0);
            EXPECT_EQ(janela.Q_Destino.RecordCount(), 2);
            EXPECT_FALSE(janela.nedtPedOrigem->isEnabled());
            return mrOk;
        });
        // The empty list of texts below shows that neither the question nor a warning appeared.
        janela_->SetarPedidoOrigemDestino(500, 600);
        EXPECT_EQ(dialogos->Texts(), QStringList{});
    }
    EXPECT_TRUE(janela_->vFinalizadaTransferencia);
    EXPECT_EQ(ItemDaCaixa(51), "6001");
    // Box 6052 holds product 11, and item 6002 is product 12, which holds 11; so the composition
    // decides the item here too.
    EXPECT_EQ(ItemDaCaixa(52), "6002");
    EXPECT_EQ(ControleEtiquetas(), "6051:500>600,6052:500>600");

    std::unique_ptr<TF_ExportacaoProdutosExpedidos> desfaz(platform::ui::CreateForm<TF_ExportacaoProdutosExpedidos>(nullptr));
    ScriptedDialogs dialogos;
    // The orders are given in the direction of the first move, 500 to 600, and not swapped. The
    // window that made the move is not needed for the undo.
    EXPECT_TRUE(desfaz->DesfazerTransferenciaPedidoOrigemDestino(500, 600));
    EXPECT_EQ(dialogos->Texts(), QStringList{});
    EXPECT_EQ(ItemDaCaixa(51), "5001");
    EXPECT_EQ(ItemDaCaixa(52), "5002");
    // The undo removes the control rows instead of adding rows for the way back.
    EXPECT_EQ(ControleEtiquetas(), "");
}

TEST_F(JanelaExportacaoTest, UndoWithCompositeItemsAndBoxesLeftIsRefused)
{
    ScriptedDialogs dialogos;
    // Order 700 has an item of composite product 16 and order 800 still holds box 6081. The boxes
    // can't be returned automatically, so the call answers false and leaves the box on item 8001.
    EXPECT_FALSE(janela_->DesfazerTransferenciaPedidoOrigemDestino(700, 800));
    EXPECT_EQ(dialogos->Texts(),
              QStringList{"Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem "
                          "transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência "
                          "Expedição\" de todos os Pedidos de Destino"});
    EXPECT_EQ(ItemDaCaixa(81), "8001");

    std::unique_ptr<TF_ExportacaoProdutosExpedidos> vazio(platform::ui::CreateForm<TF_ExportacaoProdutosExpedidos>(nullptr));
    // With its only box gone, order 800 has nothing left to return, and the same call on the same
    // orders now succeeds.
    Executa("DELETE FROM korva_ven.item_pedido_lote WHERE id_item_pedido_lote = 81");
    // Forgets the earlier refusal, so the last check covers only the two calls that follow.
    dialogos->ClearShown();
    EXPECT_TRUE(vazio->DesfazerTransferenciaPedidoOrigemDestino(700, 800));
    // An origin of 0 is accepted as well when the destination has no boxes.
    EXPECT_TRUE(vazio->DesfazerTransferenciaPedidoOrigemDestino(0, 800));
    EXPECT_EQ(dialogos->Texts(), QStringList{});
}

TEST_F(JanelaExportacaoTest, F3InTheOrderEditOpensTheLookupAndTheChosenOrderIsEntered)
{
    ScriptedDialogs dialogos;
    // The answer must be queued before the key is sent, because the lookup opens while the event
    // is being handled.
    dialogos->AnswerModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& f) {
        // Invoiced orders are not offered.
        EXPECT_FALSE(f.Query.Locate(QStringLiteral("Pedido"), 400));
        // Locate also leaves the cursor on order 100, and mrOk takes the order under the cursor.
        EXPECT_TRUE(f.Query.Locate(QStringLiteral("Pedido"), 100));
        return mrOk;
    });
    // The edit can take the focus only in a window that is shown.
    janela_->show();
    janela_->nedtPedOrigem->setFocus();
    QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    // sendEvent returns after the key has been handled, so the lookup has already closed and the
    // order is entered when the checks run.
    QCoreApplication::sendEvent(janela_->nedtPedOrigem, &f3);
    EXPECT_EQ(janela_->nedtPedOrigem->Value(), 100);
    EXPECT_EQ(janela_->lblClienteOrigem->text(), "Açougue Boa Carne");
    EXPECT_EQ(janela_->link_PedidoOrigem(), "LOCAL");
}

TEST_F(JanelaExportacaoTest, AnItemCodeListsItsBoxesAndNeedsAnItemOnTheOtherSide)
{
    ScriptedDialogs dialogos;
    Pedidos(100, 200);
    // The edit takes the product code, 1010, and not the key 10. Of the three boxes of order 100
    // only 5001 has that product.
    janela_->Edt_ItemOrigem->SetValue(1010);
    janela_->Edt_ItemOrigemExit();
    EXPECT_EQ(janela_->lblItemOrigem->text(), "PICANHA BOVINA");
    EXPECT_EQ(janela_->Q_Origem.RecordCount(), 1);
    janela_->Edt_ItemDestino->SetValue(9999);
    // An unknown code aborts; the value 0 set next means all items and is accepted.
    EXPECT_THROW(janela_->Edt_ItemDestinoExit(), platform::EAbort);
    janela_->Edt_ItemDestino->SetValue(0);
    janela_->Edt_ItemDestinoExit();
    EXPECT_EQ(janela_->lblItemDestino->text(), "<Todos>");
    SelecionaOrigem({5001});
    dialogos->Answer(mrYes);
    janela_->btnOrigemDestino->click();
    // The origin names one item while the destination stands at all items, so the move is refused
    // after the question and the box stays on item 1001.
    EXPECT_EQ(dialogos->Texts(),
              (QStringList{"Item Pedido inexistente!", kPerguntaSelecionadas, "Selecione o item de destino!"}));
    EXPECT_EQ(ItemDaCaixa(1), "1001");
}

TEST_F(JanelaExportacaoTest, CancellationWithSimilarProductsIsItemByItemAndEndsWhenEveryProductIsEmpty)
{
    struct Caso {
        bool caixaRestante;
        bool finalizada;
    };
    // The order of the cases matters: the box added for the second one stays in the database, and
    // the first needs order 720 without boxes.
    for (const Caso c : {Caso{false, true}, Caso{true, false}}) {
        if (c.caixaRestante)
            Executa("INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido,"
                    " sequencial_produto, numero_caixa, peso) VALUES (72, 7201, 18, 7272, 1)");
        std::unique_ptr<TF_ExportacaoProdutosExpedidos> janela(
            platform::ui::CreateForm<TF_ExportacaoProdutosExpedidos>(nullptr));
        ScriptedDialogs dialogos;
        // Order 720 holds a similar product, so no automatic move is tried. The user can choose
        // items, while the origin order stays fixed.
        dialogos->AnswerModal<TF_ExportacaoProdutosExpedidos>([](TF_ExportacaoProdutosExpedidos& j) {
            EXPECT_FALSE(j.Q_Origem.Active());  // nothing moved unasked
            EXPECT_TRUE(j.Edt_ItemOrigem->isEnabled());
            EXPECT_TRUE(j.btnPesqItemOrigem->isEnabled());
            EXPECT_FALSE(j.btnPesqPedOrigem->isEnabled());
            return mrOk;
        });
        janela->SetarPedidoOrigemDestino(720, 200);
        // The result comes from what is left on the origin, not from the way the window was
        // closed: both cases answer mrOk, but box 7272 keeps the second one unfinished.
        EXPECT_EQ(janela->vFinalizadaTransferencia, c.finalizada) << c.caixaRestante;
        EXPECT_EQ(dialogos->Texts(), QStringList{});
    }
}

TEST_F(JanelaExportacaoTest, ABoxMovesToACentralOrderAndItsListIsReadThroughTheLink)
{
    ScriptedDialogs dialogos;
    Pedidos(100, 900);
    ListasTodas();
    SelecionaOrigem({5001});
    dialogos->Answer(mrYes);
    janela_->btnOrigemDestino->click();
    EXPECT_EQ(dialogos->Texts(), QStringList{kPerguntaSelecionadas});
    // The local row is gone because the box now lives in the central database, where the
    // destination list finds it.
    EXPECT_EQ(ItemDaCaixa(1), "");
    ASSERT_EQ(janela_->Q_Destino.RecordCount(), 1);
    EXPECT_EQ(janela_->Q_Destino.FieldByName("TIPO")->AsString(), "REMOTO");
    EXPECT_EQ(janela_->Q_Destino.FieldByName("PRODUTO")->AsString(), "00001010 - PICANHA BOVINA");
    EXPECT_EQ(janela_->Q_Destino.FieldByName("NUMERO_CAIXA")->AsInteger(), 5001);
    EXPECT_EQ(janela_->Q_Origem.RecordCount(), 2);

    // And back again: the control row goes.
    janela_->grdDestino->SelectRow(0);
    dialogos->Answer(mrYes);
    janela_->btnDestinoOrigem->click();
    EXPECT_EQ(janela_->Q_Destino.RecordCount(), 0);
    EXPECT_EQ(janela_->Q_Origem.RecordCount(), 3);
    // Bringing the box back deletes the control row of the first move, just as the undo does.
    EXPECT_EQ(ControleEtiquetas(), "");
}

namespace {

// The window as the e-document cancellation and the goods-return wizard get it.
std::unique_ptr<korva::integracoes::JanelaExportacaoProdutosExpedidos> JanelaDosChamadores()
{
    // The window comes from the registered service and is seen through its interface; the caller
    // owns it and closes it by letting the pointer go.
    return korva::integracoes::ServicoExportacaoProdutosExpedidosRegistrado().CriaJanela();
}

}  // namespace

TEST_F(JanelaExportacaoTest, CancellationTakesAnInvoicedOriginAndLeavesTheItemsBoxesLeftUnrefreshed)
{
    // The order of the cancelled invoice is invoiced; its items carry figures
    // the move must not recompute.
    Executa("UPDATE korva_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 500");
    // 99 matches no total of the boxes, so any item that is recomputed gives itself away by losing
    // it.
    Executa("UPDATE korva_ven.item_pedido SET quantidade_peso = 99 WHERE sequencial_pedido IN (500, 600)");
    {
        auto janela = JanelaDosChamadores();
        ScriptedDialogs dialogos;
        // The caller holds the interface, but the modal window is still the concrete form, so its
        // type is the one named here.
        dialogos->AnswerModal<TF_ExportacaoProdutosExpedidos>([](TF_ExportacaoProdutosExpedidos& j) {
            EXPECT_EQ(j.link_PedidoOrigem(), "LOCAL");
            EXPECT_EQ(j.Q_Origem.RecordCount(), 0);
            return mrOk;
        });
        janela->SetarPedidoOrigemDestino(500, 600);
        EXPECT_EQ(dialogos->Texts(), QStringList{});
        EXPECT_TRUE(janela->vFinalizadaTransferencia());
    }
    EXPECT_EQ(ItemDaCaixa(51), "6001");
    EXPECT_EQ(ItemDaCaixa(52), "6002");
    // Items 6001 and 6002 received boxes of 30 and 12 and are recomputed to those weights. Items
    // 5001 and 5002 lost their boxes but keep the planted 99, which shows that the origin was not
    // refreshed.
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_item_pedido || '=' || quantidade_peso || '/' || coalesce(expedido, 0),"
                    " ',' ORDER BY sequencial_item_pedido) FROM korva_ven.item_pedido"
                    " WHERE sequencial_pedido IN (500, 600)"),
              "5001=99.0000/0,5002=99.0000/0,6001=30.0000/1,6002=12.0000/1");

    // The undo: the items the boxes leave keep their figures too.
    auto desfaz = JanelaDosChamadores();
    ScriptedDialogs dialogos;
    EXPECT_TRUE(desfaz->DesfazerTransferenciaPedidoOrigemDestino(500, 600));
    EXPECT_EQ(dialogos->Texts(), QStringList{});
    EXPECT_EQ(ItemDaCaixa(51), "5001");
    EXPECT_EQ(ItemDaCaixa(52), "5002");
    EXPECT_EQ(ControleEtiquetas(), "");
    // Now the sides change roles: 5001 and 5002 get their boxes back and are recomputed to 30 and
    // 12, while 6001 and 6002 are empty and keep the figures from before.
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_item_pedido || '=' || quantidade_peso,"
                    " ',' ORDER BY sequencial_item_pedido) FROM korva_ven.item_pedido"
                    " WHERE sequencial_pedido IN (500, 600)"),
              "5001=30.0000,5002=12.0000,6001=30.0000,6002=12.0000");
}

TEST_F(JanelaExportacaoTest, TheReturnWizardMovesBoxesOfAnOrderInvoicedMeanwhileWithoutRefreshingTheItemsTheyLeft)
{
    {
        // The return keeps the origin filter of order entry.
        auto janela = JanelaDosChamadores();
        // Set before the order is entered, so the refusal shows that the return mode doesn't
        // loosen the check on entry. In the cancellation above an origin in the same state is
        // accepted.
        janela->SetExecutandoDevolucao(true);
        ScriptedDialogs dialogos;
        EXPECT_THROW(janela->nedtPedOrigem(400), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{"Pedido Inexistente ou já Faturado!"});
    }
    // Only the origin items get the planted 99 here; the destination items are recomputed when the
    // boxes arrive.
    Executa("UPDATE korva_ven.item_pedido SET quantidade_peso = 99 WHERE sequencial_pedido = 500");
    auto janela = JanelaDosChamadores();
    janela->SetExecutandoDevolucao(true);
    ScriptedDialogs dialogos;
    janela->nedtPedOrigem(500);
    janela->nedtPedDestino(600);
    // The item edits are reached through the form's global pointer, which has to be set before the
    // next lines use it.
    ASSERT_NE(F_ExportacaoProdutosExpedidos, nullptr);
    F_ExportacaoProdutosExpedidos->Edt_ItemOrigemExit();
    F_ExportacaoProdutosExpedidos->Edt_ItemDestinoExit();
    // Invoiced while the wizard ran: the return still moves its boxes.
    Executa("UPDATE korva_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 500");
    dialogos->Answer(mrYes);
    // The same invoiced origin would stop an ordinary move with a message; in return mode the
    // question is the only text.
    janela->btnOrigemDestinoTodosClick();
    EXPECT_EQ(dialogos->Texts(), QStringList{kPerguntaTodas});
    EXPECT_EQ(ItemDaCaixa(51), "6001");
    EXPECT_EQ(ItemDaCaixa(52), "6002");
    EXPECT_EQ(ControleEtiquetas(), "6051:500>600,6052:500>600");
    // As in the cancellation, the items left behind keep 99, and those that received boxes show 30
    // and 12.
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_item_pedido || '=' || quantidade_peso,"
                    " ',' ORDER BY sequencial_item_pedido) FROM korva_ven.item_pedido"
                    " WHERE sequencial_pedido IN (500, 600)"),
              "5001=99.0000,5002=99.0000,6001=30.0000,6002=12.0000");
}

TEST_F(JanelaExportacaoTest, WithLessThanTheInvoicedTestAppliesToTheWindowsDestinationOrder)
{
    // A box goes ">" first, then one of the two orders is invoiced and "<"
    // tries to bring it back: only the order it is on now counts.
    struct Caso {
        double origem, destino;
        int caixa, lote;
        QString itemNoDestino;
        // The order that gets invoiced between the move out and the attempt to bring the box back.
        double faturado;
        QStringList mensagens;
        QString itemDaCaixa;
    };
    // In the first case the box sits on 200 and 200 is invoiced, so it can't leave and stays on
    // item 2001. In the second the box sits on 600 while 500, the order it returns to, is
    // invoiced; that doesn't stop it, and it ends on item 5001 again.
    const Caso casos[] = {
        {100, 200, 5001, 1, "2001", 200, {kPerguntaSelecionadas, "Não é permitido exportar caixas de Pedidos já Faturados!"}, "2001"},
        {500, 600, 6051, 51, "6001", 500, {kPerguntaSelecionadas}, "5001"},
    };
    for (const Caso& c : casos) {
        janela_.reset(platform::ui::CreateForm<TF_ExportacaoProdutosExpedidos>(nullptr));
        ScriptedDialogs dialogos;
        Pedidos(c.origem, c.destino);
        ListasTodas();
        SelecionaOrigem({c.caixa});
        dialogos->Answer(mrYes);
        janela_->btnOrigemDestino->click();
        // Stops the test if the first move failed, since the way back would then prove nothing.
        ASSERT_EQ(ItemDaCaixa(c.lote), c.itemNoDestino);
        Executa(QStringLiteral("UPDATE korva_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = %1")
                    .arg(qint64(c.faturado)));
        // Drops the question of the first move, so the expected texts cover only the way back.
        dialogos->ClearShown();
        // The cursor gives the row number, and the selection is then rebuilt from that row alone.
        ASSERT_TRUE(janela_->Q_Destino.Locate("NUMERO_CAIXA", c.caixa));
        janela_->grdDestino->clearSelection();
        janela_->grdDestino->SelectRow(janela_->Q_Destino.RecNo() - 1);
        dialogos->Answer(mrYes);
        janela_->btnDestinoOrigem->click();
        EXPECT_EQ(dialogos->Texts(), c.mensagens) << c.faturado;
        EXPECT_EQ(ItemDaCaixa(c.lote), c.itemDaCaixa) << c.faturado;
    }
}
