// The order typing window of a return through the real window, the return
// context a double.
#include "tests/receivables/PedidoDevolucaoFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/Form.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/ClausulaIn.h"
#include "platform/ui/data/DBEdit.h"
#include "src/receivables/U_AprovacaoTituloPagarDetalhe.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/receivables/U_DevolucaoDigitacaoPedido.h"
#include "src/receivables/U_DevolucaoMercadoriaAssistente.h"
#include "tests/receivables/ContextoDevolucaoDuplo.h"
#include "tests/support/FalhaInjetada.h"

#include <QApplication>
#include <QTest>

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <memory>

using namespace teste_pedido_devolucao;
using korva::devolucao::ItemDevolvido;
using korva::devolucao::TPedidoDevolucao;
using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;

namespace {

// The net weight of 1.5 on product 1 feeds the value and weight totals checked further down. The
// minimum price of 10 lies below the nonzero prices the tests use (11, 12 and 15). Condition 90
// has the key 3, which the customer credit test refers to.
const char* const kDados = R"SQL(
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido, peso_bruto)
     VALUES (1, 'P001', 'Picanha', 1.5, 2), (2, 'P002', 'Costela', 1, 1);
INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_minimo) VALUES (1, 1, 10), (1, 2, 10);
INSERT INTO korva_ven.condicao_pagamento (codigo_condicao_pagamento, sequencial_condicao_pagamento, descricao)
     VALUES (90, 3, '90 dias');
)SQL";

// The window keeps a reference to this context and not a copy: tests replace itens after the
// window is built, and the new items are the ones it adds. The other answers are fixed values that
// can be recognised in the rows written.
struct ContextoDuplo : ContextoDevolucaoPedido {
    std::vector<ItemDevolvido> itens;
    // 77 must turn up in devolucao_pedido_refaturado next to the new order's key.
    qint64 IdDevolucaoPedido() const override { return 77; }
    bool Refaturamento() const override { return false; }
    std::vector<ItemDevolvido> ItensDevolvidos() const override { return itens; }
    QString TipoUnidadeItemAtual() const override { return QStringLiteral("U"); }
    // The carrier, plate and seal are expected unchanged in the romaneio row, as 9, ABC1D23 and
    // L-77.
    QVariant Transportadora() const override { return 9; }
    QString PlacaVeiculo() const override { return QStringLiteral("ABC1D23"); }
    QString NumeroLacre() const override { return QStringLiteral("L-77"); }
};

// Each returned item has 12 as quantity and 3 boxes; the unit type decides which of them counts.
// Type "U" at 15 with a net weight of 1.5 gives 3 × 1.5 × 15 = 67.50, while type "P" at 12 gives
// 12 × 12 = 144.
ItemDevolvido Devolvido(qint64 produto, const char* tipo, const char* unitario)
{
    ItemDevolvido d;
    d.sequencialProduto = produto;
    d.tipoUnidadeMedida = QLatin1String(tipo);
    d.quantidade = Decimal::Parse(QStringLiteral("12"));
    d.quantidadeCaixas = Decimal::Parse(QStringLiteral("3"));
    d.valorUnitario = Decimal::Parse(QString::fromLatin1(unitario));
    d.unidadeMedidaFaturamento = QStringLiteral("KG");
    return d;
}

// Holds one order and one typing window over it. The tests do their typing inside a scripted modal
// handler, because NovoRegistro and AlteraRegistro show the window modally and return only once it
// is closed.
class DigitacaoPedidoTest : public PedidoDevolucaoFixture {
protected:
    void SetUp() override
    {
        PedidoDevolucaoFixture::SetUp();
        Executa(kDados);
        // setval marks 4000 as used, so the first order drawn gets 4001 and the second 4002. The
        // tests rely on these numbers.
        NaSessao("SELECT setval('korva_ven.sq_pedido', 4000)");
        contexto_.itens = {Devolvido(1, "U", "15"), Devolvido(2, "P", "12")};
        pedido_ = std::make_unique<TPedidoDevolucao>(Data_Base());
        // The company is set before Abre, so the order already knows it when it is opened.
        pedido_->empresaDevolucao = 1;
        korva::LimpaClausulaIn(0);
        // Key 0 matches no saved order. The new record begins later, in NovoRegistro.
        pedido_->Abre(0);
        // The window works on this order and this context by reference, so both must stay alive as
        // long as it does.
        janela_.reset(new TF_DevolucaoDigitacaoPedido(*pedido_, contexto_));
    }
    void TearDown() override
    {
        // The window first, then the order it refers to, and the base fixture last; another order
        // would leave the window with a dangling reference.
        janela_.reset();
        pedido_.reset();
        PedidoDevolucaoFixture::TearDown();
    }

    // The order being typed: the fixture's, or that of a window the wizard opened.
    platform::db::Field* Campo(const char* nome)
    {
        // The helpers write through this one function, so setting emDigitacao_ redirects the whole
        // header typing to the order of another window.
        return (emDigitacao_ ? emDigitacao_ : pedido_.get())->Q_Pedido.FieldByName(QLatin1String(nome));
    }

    // The header typed as a clerk would: the codes and each edit's exit.
    void DigitaCabecalho(TF_DevolucaoDigitacaoPedido& j)
    {
        // Setting a field does not run the edit's exit, so each exit is called by hand after its
        // value. The sequence matters: the customer is checked against the agent, and category,
        // table, condition and species are checked against one or both of them.
        Campo("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsInteger(620);
        // The agent must belong to the user's sales team before his exit runs, or the exit refuses
        // him. The tests that filter by region do without this row.
        Executa("INSERT INTO korva_ven.equipe_venda_membro VALUES (1, 200)");
        j.DBEdit1Exit();
        // 510 is the entity code, which the exit resolves to customer 100, just as 620 above
        // resolves to agent 200. The saved order holds the resolved codes.
        Campo("CODIGO_ENTIDADE_CLIENTE")->SetAsInteger(510);
        j.DBEdit4Exit();
        Campo("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsInteger(1);
        j.DBEdit3Exit();
        Campo("NUMERO_TABELA")->SetAsInteger(10);
        j.DBEdit5Exit();
        // Condition 30 is accepted for this customer; 60 is refused in one of the cases below.
        Campo("CODIGO_CONDICAO_PAGAMENTO")->SetAsInteger(30);
        j.DBEdit6Exit();
        Campo("ID_ESPECIE_COBRANCA")->SetAsInteger(1);
        j.DBEdit11Exit();
    }

    // Changes the price as the grid would, by editing and posting the row. The window reacts to
    // the post by putting the row back in edit, so a caller that moves on must expect that state.
    void PrecoDoItem(TF_DevolucaoDigitacaoPedido& j, qint64 produto, const char* valor)
    {
        auto& itens = j.Itens.Q_Item_Pedido;
        // A failed ASSERT leaves only this helper, not the test that called it, but it keeps the
        // wrong row from being edited.
        ASSERT_TRUE(itens.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), produto));
        itens.Edit();
        itens.FieldByName(QStringLiteral("VALOR_UNITARIO"))->SetAsDecimal(Decimal::Parse(QString::fromLatin1(valor)));
        itens.Post();
    }

    ContextoDuplo contexto_;
    // Borrowed, not owned: it is null except while a test types in a window opened by the wizard.
    TPedidoDevolucao* emDigitacao_ = nullptr;
    // Declared before the window, so that even without TearDown the members are destroyed in the
    // right order, window first.
    std::unique_ptr<TPedidoDevolucao> pedido_;
    std::unique_ptr<TF_DevolucaoDigitacaoPedido> janela_;
};

// The full path of a saved order: type the header, add the returned items, delete one and add it
// again, change a price, save and close. The database is then checked for the order, its link to
// the return and its romaneio.
TEST_F(DigitacaoPedidoTest, GravaEFechaEscreveOPedidoSeusItensEUmRomaneio)
{
    ScriptedDialogs dialogos;
    // This body runs inside the NovoRegistro call further down, while the window is open. The
    // checks on the database after that call see the state left by the closing.
    dialogos->AnswerModal([this](platform::ui::Form&) -> platform::ui::ModalResult {
        TF_DevolucaoDigitacaoPedido& j = *janela_;
        EXPECT_TRUE(j.pnlEquipeVenda->isVisibleTo(&j));
        EXPECT_FALSE(j.pnlRegiaoVenda->isVisibleTo(&j));
        DigitaCabecalho(j);
        j.b_adicionaClick();
        // Once all the returned items are in the order there is nothing left to add, so the button
        // goes off, and the composition button comes on.
        EXPECT_FALSE(j.b_adiciona->isEnabled());
        EXPECT_TRUE(j.b_Composicao->isEnabled());
        EXPECT_EQ(j.Itens.Q_Item_Pedido.RecordCount(), 2);
        // Ends whatever edit is open on the current row, so that moving to another product does
        // not try to post it.
        j.Itens.Q_Item_Pedido.Cancel();
        // Adding again after a delete brings back only that product.
        EXPECT_TRUE(j.Itens.Q_Item_Pedido.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 2));
        // Deletes the current item, product 2, from the table at once, without waiting for the
        // order to be saved: the count right below is already 1.
        j.SpeedButton4Click();
        EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.item_pedido"), 1);
        // The count goes from 1 to 2 and not to 3, so product 1, which is still in the order, is
        // not added twice.
        j.b_adicionaClick();
        EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.item_pedido"), 2);
        j.Itens.Q_Item_Pedido.Cancel();
        // Lowers product 2 from 12 to 11, still above its minimum price of 10, so no message is
        // expected.
        PrecoDoItem(j, 2, "11");
        j.mmObsRomaneio->setPlainText(QStringLiteral("Refaturar"));
        j.B_GravaClick();
        // No modal result is given here, unlike in the tests that cancel, because saving is what
        // ends the window.
        return platform::ui::mrNone;
    });
    janela_->NovoRegistro(pedido_->Q_Pedido);
    // A refusal or a question would show up as a text here, and the message prints it when the
    // check fails.
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('\n')).toStdString();
    // 4001 is the first key after the 4000 set in SetUp, and 100 and 200 are the codes resolved
    // from 510 and 620. concat_ws skips nulls, so the last 0 shows that ordem_carregamento was
    // really written.
    EXPECT_EQ(Valor("SELECT concat_ws('|', sequencial_pedido, codigo_cliente, codigo_representante, id_equipe_venda, "
                    "ordem_carregamento) FROM korva_ven.pedido"),
              QStringLiteral("4001|100|200|1|0"));
    EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.devolucao_pedido_refaturado WHERE id_devolucao_pedido = 77 "
                    "AND sequencial_pedido = 4001"),
              1);
    // The inner join finds a romaneio only if the order carries its key, so this checks the link
    // as well as the four values.
    EXPECT_EQ(Valor("SELECT concat_ws('|', r.sequencial_transportadora, r.placa_veiculo, r.numero_lacre, r.observacoes) "
                    "FROM korva_ven.romaneio r JOIN korva_ven.pedido p ON p.sequencial_romaneio = r.sequencial_romaneio"),
              QStringLiteral("9|ABC1D23|L-77|Refaturar"));
}

// Adding items already writes to the database, so leaving without saving has something to undo.
// With unpriced items the window must ask once, delete the order with its items and create no
// romaneio.
TEST_F(DigitacaoPedidoTest, FecharSemGravarNaoFazRomaneioEZeradoPerguntaUmaVez)
{
    ScriptedDialogs dialogos;
    dialogos->AnswerModal([this](platform::ui::Form&) -> platform::ui::ModalResult {
        TF_DevolucaoDigitacaoPedido& j = *janela_;
        DigitaCabecalho(j);
        j.b_adicionaClick();
        j.Itens.Q_Item_Pedido.Cancel();
        pedido_->Q_Pedido.Cancel();
        return platform::ui::mrCancel;
    });
    // Both items come unpriced.
    contexto_.itens = {Devolvido(1, "U", "0"), Devolvido(2, "P", "0")};
    // The answer is queued before the window opens, and the question comes only as it closes. The
    // items replaced just above still reach the handler, because it has not run yet.
    dialogos->Answer(platform::ui::mrYes);
    janela_->NovoRegistro(pedido_->Q_Pedido);
    // The count must be exactly 1: a second question would mean that closing ran its check twice.
    EXPECT_EQ(dialogos->Texts().count(QStringLiteral(
                  "Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja continuar?")),
              1);
    EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.pedido"), 0);
    EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.item_pedido"), 0);
    EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.romaneio"), 0);
}

// Here the order was saved before the question about unpriced items led to its deletion. The
// romaneio must depend on the order still being there and not just on the save having happened.
TEST_F(DigitacaoPedidoTest, PedidoExcluidoAoFecharDepoisDeGravaNaoGanhaRomaneio)
{
    contexto_.itens = {Devolvido(1, "U", "0"), Devolvido(2, "P", "0")};
    ScriptedDialogs dialogos;
    dialogos->AnswerModal([this](platform::ui::Form&) -> platform::ui::ModalResult {
        TF_DevolucaoDigitacaoPedido& j = *janela_;
        DigitaCabecalho(j);
        j.b_adicionaClick();
        j.Itens.Q_Item_Pedido.Cancel();
        j.B_GravaClick();
        return platform::ui::mrNone;
    });
    dialogos->Answer(platform::ui::mrYes);
    janela_->NovoRegistro(pedido_->Q_Pedido);
    // The flag stays true although the order is gone, so it alone cannot decide whether a romaneio
    // is due.
    EXPECT_TRUE(janela_->efetivado);
    EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.pedido"), 0);
    EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.romaneio"), 0);
}

// Makes the write of the header fail and checks that neither an order nor a romaneio remains. No
// items are added first, since that would already write the order before the failure is armed.
TEST_F(DigitacaoPedidoTest, FalhaAoGravarOCabecalhoNaoEscrevePedidoNemRomaneio)
{
    ScriptedDialogs dialogos;
    dialogos->AnswerModal([this](platform::ui::Form&) -> platform::ui::ModalResult {
        TF_DevolucaoDigitacaoPedido& j = *janela_;
        DigitaCabecalho(j);
        // Armed after the header is typed, so that the failure hits the save and nothing before
        // it. The object lives until the handler ends.
        korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_ven.pedido"));
        EXPECT_ANY_THROW(j.B_GravaClick());
        EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.pedido"), 0);
        // The failed save leaves the record pending. Dropping it here keeps the closing of the
        // window from trying to write it again.
        pedido_->Q_Pedido.CancelUpdates();
        return platform::ui::mrCancel;
    });
    janela_->NovoRegistro(pedido_->Q_Pedido);
    EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.pedido"), 0);
    EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.romaneio"), 0);
}

// The new-order button saves what was typed and goes straight on to another order in the same
// window.
TEST_F(DigitacaoPedidoTest, NovoGravaOPedidoEComecaOutro)
{
    ScriptedDialogs dialogos;
    dialogos->AnswerModal([this](platform::ui::Form&) -> platform::ui::ModalResult {
        TF_DevolucaoDigitacaoPedido& j = *janela_;
        DigitaCabecalho(j);
        j.b_adicionaClick();
        j.Itens.Q_Item_Pedido.Cancel();
        j.B_NovoClick();
        EXPECT_EQ(pedido_->Q_Pedido.State(), platform::db::DataSetState::Insert);
        // The key is drawn when the new record begins and not when it is saved, so 4002 is already
        // there and cancelling it leaves a gap in the numbering.
        EXPECT_EQ(Campo("SEQUENCIAL_PEDIDO")->AsInteger(), 4002);
        // The second order has no items yet, so the button that adding had switched off must be on
        // again.
        EXPECT_TRUE(j.b_adiciona->isEnabled());
        pedido_->Q_Pedido.Cancel();
        return platform::ui::mrCancel;
    });
    janela_->NovoRegistro(pedido_->Q_Pedido);
    // string_agg puts all the keys in one text, so a leftover second order would read "4001,4002"
    // and fail.
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_pedido::text, ',') FROM korva_ven.pedido"), QStringLiteral("4001"));
}

// A customer who buys through a commercial section gets no price table from his own record: the
// table stays empty and its button off until the section is typed, and then the section supplies
// it.
TEST_F(DigitacaoPedidoTest, ClienteComSecaoNaoTemTabelaPadraoEASecaoTrazASua)
{
    // The customer's own table has the key 2, so that a default wrongly taken from him would fill
    // the field and be noticed.
    Executa("UPDATE korva_fin.cliente SET sequencial_tabela_preco = 2; "
            "INSERT INTO korva_ven.secao_comercial VALUES (1, 'Açougues'); "
            "INSERT INTO korva_ven.secao_comercial_cliente VALUES (1, 100, 1)");
    ScriptedDialogs dialogos;
    dialogos->AnswerModal([this](platform::ui::Form&) -> platform::ui::ModalResult {
        TF_DevolucaoDigitacaoPedido& j = *janela_;
        Campo("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsInteger(620);
        Executa("INSERT INTO korva_ven.equipe_venda_membro VALUES (1, 200)");
        j.DBEdit1Exit();
        Campo("CODIGO_ENTIDADE_CLIENTE")->SetAsInteger(510);
        j.DBEdit4Exit();
        EXPECT_TRUE(j.pnlSecaoComercial->isVisibleTo(&j));
        // The exit of the customer edit must leave the table empty here, although the customer
        // does have one.
        EXPECT_TRUE(Campo("NUMERO_TABELA")->IsNull());
        EXPECT_FALSE(j.B_TabelaPreco->isEnabled());
        Campo("ID_SECAO_COMERCIAL")->SetAsInteger(1);
        j.DBEdit9Exit();
        EXPECT_EQ(Campo("DESCRICAO_SECAO_COMERCIAL")->AsString(), QStringLiteral("Açougues"));
        // 10 is the number of the table with key 1, so it comes from the section and not from the
        // customer's key 2.
        EXPECT_EQ(Campo("NUMERO_TABELA")->AsInteger(), 10);
        EXPECT_EQ(Campo("DESCRICAO_TABELA_PRECO")->AsString(), QStringLiteral("Tabela Sul"));
        pedido_->Q_Pedido.Cancel();
        return platform::ui::mrCancel;
    });
    janela_->NovoRegistro(pedido_->Q_Pedido);
}

// A customer with a table of his own gets it filled in and locked. The same exit fills the credit
// panel, and the payment condition stays empty because no default applies to him.
TEST_F(DigitacaoPedidoTest, ClienteComTabelaPropriaTravaATabelaSemCondicaoPadraoESaldoDoCredito)
{
    // The rows for the credit figures: a limit of 10000, a pending order of 250 × 10 = 2500, and a
    // predated cheque of 3000 with nothing paid off. Filter 'R' makes the window work by region
    // instead of by team.
    Executa("UPDATE korva_fin.cliente SET sequencial_tabela_preco = 1, limite_credito = 10000; "
            "INSERT INTO korva_fin.condicao_situacao VALUES (1, 3); "
            "UPDATE korva_ven.parametros SET filtro_digitacao_pedido = 'R'; "
            "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_cliente, codigo_empresa, situacao) VALUES (900, 100, 1, 'A'); "
            "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, "
            "valor_unitario, tipo_unidade_medida) VALUES (900, 900, 2, 250, 10, 'P'); "
            "INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, codigo_cliente, valor, valor_baixado) "
            "VALUES (1, 100, 3000, 0)");
    ScriptedDialogs dialogos;
    dialogos->AnswerModal([this](platform::ui::Form&) -> platform::ui::ModalResult {
        TF_DevolucaoDigitacaoPedido& j = *janela_;
        EXPECT_FALSE(j.pnlEquipeVenda->isVisibleTo(&j));
        EXPECT_TRUE(j.pnlRegiaoVenda->isVisibleTo(&j));
        Campo("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsInteger(620);
        // With the region filter the agent is accepted without a row in equipe_venda_membro, so
        // none is inserted here.
        j.DBEdit1Exit();
        Campo("CODIGO_ENTIDADE_CLIENTE")->SetAsInteger(510);
        j.DBEdit4Exit();
        EXPECT_EQ(Campo("CODIGO_CLIENTE")->AsInteger(), 100);
        // The customer's table key 1 is shown by its number, 10.
        EXPECT_EQ(Campo("NUMERO_TABELA")->AsInteger(), 10);
        EXPECT_FALSE(j.B_TabelaPreco->isEnabled());
        EXPECT_TRUE(Campo("CODIGO_CONDICAO_PAGAMENTO")->IsNull());
        EXPECT_EQ(j.lblLimiteCredito->text(), QStringLiteral("10.000,00"));
        EXPECT_EQ(j.lblPedidosPendentes->text(), QStringLiteral("2.500,00"));
        EXPECT_EQ(j.lblLimiteDebito->text(), QStringLiteral("3.000,00"));
        // 10000 - 2500 - 3000 = 4500: pending orders and open cheques both reduce what the
        // customer may still buy.
        EXPECT_EQ(j.lblSaldo->text(), QStringLiteral("4.500,00"));
        // No promotional, granted or special discount: no "Descontos".
        EXPECT_FALSE(j.PageControl1->isTabVisible(j.PageControl1->indexOf(j.tsDescontos)));
        pedido_->Q_Pedido.Cancel();
        return platform::ui::mrCancel;
    });
    janela_->NovoRegistro(pedido_->Q_Pedido);
}

// The wizard's re-invoicing step: the real window types a new order of the
// return's company with the returned items; the wizard keeps its key.
TEST_F(DigitacaoPedidoTest, PassoDoAssistenteGeraOPedidoComOsItensDevolvidosEGuardaSuaChave)
{
    teste_devolucao::ContextoDevolucao devolucao;
    // Below the sequence's 4001, so the returned order cannot be mistaken for the new one.
    devolucao.sequencial_pedido = 3999;
    // Not the 77 of the fixture's context, so the link row checked at the end proves that the
    // wizard passed its own return.
    devolucao.id_devolucao_pedido = 78;
    // The context comes with items of its own. They are removed so that the order can hold only
    // the two added below.
    while (!devolucao.itens.IsEmpty())
        devolucao.itens.Delete();
    devolucao.Item(1, "12", "0", "15", "P");
    devolucao.Item(2, "12", "0", "12", "P");
    std::unique_ptr<TF_DevolucaoMercadoriaAssistente> assistente(
        platform::ui::CreateForm<TF_DevolucaoMercadoriaAssistente>(devolucao, nullptr));
    ScriptedDialogs dialogos;
    // The typed handler answers only the typing window, which the wizard opens by itself; the
    // fixture's janela_ plays no part here.
    dialogos->AnswerModal<TF_DevolucaoDigitacaoPedido>([&](TF_DevolucaoDigitacaoPedido& j) {
        // From here on Campo and DigitaCabecalho write to the order of the window just opened, not
        // to the fixture's.
        emDigitacao_ = &j.Pedido;
        EXPECT_EQ(j.Pedido.empresaDevolucao, 1);
        EXPECT_EQ(Campo("CODIGO_EMPRESA")->AsInteger(), 1);
        DigitaCabecalho(j);
        j.b_adicionaClick();
        EXPECT_EQ(j.Itens.Q_Item_Pedido.RecordCount(), 2);
        j.Itens.Q_Item_Pedido.Cancel();
        j.B_GravaClick();
        return platform::ui::mrNone;
    });
    assistente->b_PedidoClick();
    // The pointer leads into a window that belongs to the wizard's click, so it must not be used
    // once the click has returned.
    emDigitacao_ = nullptr;
    // The wizard keeps the key of the order saved in the window, the first one after 4000.
    EXPECT_EQ(assistente->pedido, 4001);
    // Both items keep the prices of the return, 15 and 12, written with the column's four
    // decimals. The ORDER BY inside string_agg makes the text independent of the row order.
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_produto || ':' || valor_unitario, ' ' ORDER BY sequencial_produto) "
                    "FROM korva_ven.item_pedido WHERE sequencial_pedido = 4001"),
              QStringLiteral("1:15.0000 2:12.0000"));
    EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.devolucao_pedido_refaturado WHERE id_devolucao_pedido = 78 "
                    "AND sequencial_pedido = 4001"),
              1);
    // Having made the order, the user can go on to the next step.
    EXPECT_TRUE(assistente->Avancar[4]->isEnabled());
}

// Closing the typing window without an order is allowed: the key stays 0, and the wizard may still
// go on, so the step is optional.
TEST_F(DigitacaoPedidoTest, PassoDoAssistenteFechadoSemPedidoNaoGuardaChave)
{
    teste_devolucao::ContextoDevolucao devolucao;
    std::unique_ptr<TF_DevolucaoMercadoriaAssistente> assistente(
        platform::ui::CreateForm<TF_DevolucaoMercadoriaAssistente>(devolucao, nullptr));
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_DevolucaoDigitacaoPedido>([&](TF_DevolucaoDigitacaoPedido& j) {
        // Drops the new record before the window closes, so there is nothing to save and nothing
        // to ask about.
        j.Pedido.Q_Pedido.Cancel();
        return platform::ui::mrCancel;
    });
    assistente->b_PedidoClick();
    EXPECT_EQ(assistente->pedido, 0);
    EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.pedido"), 0);
    EXPECT_TRUE(assistente->Avancar[4]->isEnabled());
}

// The return details' "&Pedido" shows the order in the typing window with
// every control off but "Sair", and closing it changes nothing.
TEST_F(DigitacaoPedidoTest, PedidoDosDetalhesAbreOPedidoSomenteLeitura)
{
    Executa(R"SQL(
INSERT INTO korva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
                              sequencial_tabela_preco, sequencial_condicao_pagamento, sequencial_categoria_pedido,
                              id_especie_cobranca, sequencial_regiao_venda, situacao, data_emissao, observacao)
     VALUES (4500, '4500', 1, 100, 200, 1, 1, 1, 1, 5, 'A', DATE '2024-05-09', 'Original');
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   valor_unitario, tipo_unidade_medida)
     VALUES (45001, 4500, 1, 2, 15, 'P');
)SQL");
    // Takes every column of the order as one text. Comparing it after the window closes catches a
    // change in any of them, even one that the test does not name.
    const QString antes = Valor("SELECT row_to_json(p)::text FROM korva_ven.pedido p WHERE sequencial_pedido = 4500");
    std::unique_ptr<TF_AprovacaoTituloPagarDetalhe> detalhes(
        platform::ui::CreateForm<TF_AprovacaoTituloPagarDetalhe>(nullptr));
    // The details window gets its opener when it is created and not when it is shown. The check is
    // an ASSERT because an empty callback cannot be called below.
    ASSERT_TRUE(bool(detalhes->AbrePedidoSomenteLeitura));
    ScriptedDialogs dialogos;
    // Without this flag the test would pass if no window opened at all, since then nothing would
    // change either.
    bool mostrou = false;
    dialogos->AnswerModal<TF_DevolucaoDigitacaoPedido>([&](TF_DevolucaoDigitacaoPedido& j) {
        mostrou = true;
        EXPECT_EQ(j.Pedido.Q_Pedido.FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), 4500);
        // One edit and two buttons stand for the locked controls, while the exit button must stay
        // usable, or the user could not leave.
        EXPECT_TRUE(j.DBEdit4->isReadOnly());
        EXPECT_FALSE(j.b_adiciona->isEnabled());
        EXPECT_FALSE(j.B_Grava->isEnabled());
        EXPECT_TRUE(j.B_Sair->isEnabled());
        return platform::ui::mrCancel;
    });
    detalhes->AbrePedidoSomenteLeitura(4500);
    EXPECT_TRUE(mostrou);
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Valor("SELECT row_to_json(p)::text FROM korva_ven.pedido p WHERE sequencial_pedido = 4500"), antes);
    // The snapshot covers only the order's own row, so the items are counted apart. No romaneio
    // may appear either, although closing this window creates one in the normal path.
    EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.item_pedido WHERE sequencial_pedido = 4500"), 1);
    EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.romaneio"), 0);
}

// An order already saved, opened for a change.
const char* const kPedidoGravado =
    "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_cliente, codigo_representante, codigo_empresa, "
    "data_emissao, situacao, sequencial_tabela_preco, sequencial_condicao_pagamento, sequencial_categoria_pedido, "
    "id_especie_cobranca, sequencial_regiao_venda) VALUES (900, 100, 200, 1, TIMESTAMP '2024-05-10 08:00', 'A', "
    "1, 1, 1, 1, 5)";

// With an order that is already saved, nobody leaves the customer edit, so the window must decide
// by itself at opening whether the section panel shows.
TEST_F(DigitacaoPedidoTest, PedidoAbertoParaAlterarMostraASecaoDoCliente)
{
    Executa(kPedidoGravado);
    Executa("INSERT INTO korva_ven.secao_comercial VALUES (1, 'Açougues'); "
            "INSERT INTO korva_ven.secao_comercial_cliente VALUES (1, 100, 1)");
    // Takes the place of the empty order opened in SetUp. The window already refers to the same
    // object and sees order 900.
    pedido_->Abre(900);
    bool secaoVisivel = false;
    ScriptedDialogs dialogos;
    dialogos->AnswerModal([&](platform::ui::Form&) -> platform::ui::ModalResult {
        secaoVisivel = janela_->pnlSecaoComercial->isVisibleTo(janela_.get());
        pedido_->Q_Pedido.Cancel();
        return platform::ui::mrCancel;
    });
    janela_->AlteraRegistro(pedido_->Q_Pedido);
    EXPECT_TRUE(secaoVisivel);
}

// Esc goes back one edit, from the customer to the agent, instead of closing the window as a
// dialog would.
TEST_F(DigitacaoPedidoTest, EscNoClienteVoltaAoRepresentanteSemFecharAJanela)
{
    bool ficouAberta = false;
    QWidget* foco = nullptr;
    ScriptedDialogs dialogos;
    dialogos->AnswerModal([&](platform::ui::Form&) -> platform::ui::ModalResult {
        TF_DevolucaoDigitacaoPedido& j = *janela_;
        // Focus moves only in an active window, and activation and focus changes arrive as events.
        // Each step is therefore followed by processEvents before the next one relies on it.
        j.activateWindow();
        QCoreApplication::processEvents();
        j.DBEdit4->setFocus();
        QCoreApplication::processEvents();
        // With no widget given, QTest sends the key to the one that has the focus, as a real
        // keyboard would. The cast picks the QWidget overload, since a bare nullptr would also fit
        // QWindow.
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
        QCoreApplication::processEvents();
        ficouAberta = j.isVisible();
        // Read while the window is still open, because closing it moves the focus elsewhere.
        foco = QApplication::focusWidget();
        pedido_->Q_Pedido.Cancel();
        return platform::ui::mrCancel;
    });
    janela_->NovoRegistro(pedido_->Q_Pedido);
    EXPECT_TRUE(ficouAberta);
    EXPECT_EQ(foco, static_cast<QWidget*>(janela_->DBEdit1));
}

// After an item is written the totals under the grid follow it, and the same
// item is back in edit on "Quantidade".
TEST_F(DigitacaoPedidoTest, ItemGravadoAtualizaTotaisEVoltaEmEdicaoNaQuantidade)
{
    ScriptedDialogs dialogos;
    dialogos->AnswerModal([this](platform::ui::Form&) -> platform::ui::ModalResult {
        TF_DevolucaoDigitacaoPedido& j = *janela_;
        DigitaCabecalho(j);
        j.b_adicionaClick();
        auto& itens = j.Itens.Q_Item_Pedido;
        // Turns the grid's selected index into a field name, so the checks hold even if the
        // columns are moved.
        const auto campoAtual = [&j] { return j.DBGrid1->Columns().Items(j.DBGrid1->SelectedIndex())->FieldName(); };
        EXPECT_EQ(campoAtual(), QStringLiteral("QUANTIDADE"));
        // 3 boxes × 1,5 kg × 15 + 12 kg × 12; 3 × 1,5 + 12 kg.
        EXPECT_EQ(j.lblValorTotal->text(), QStringLiteral("211,50"));
        EXPECT_EQ(j.lblPesoTotal->text(), QStringLiteral("16,50"));
        EXPECT_TRUE(itens.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 2));
        // Kept to prove later that the grid returned to this very item and not just to some row in
        // edit.
        const qint64 item = itens.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->AsInteger();
        itens.Edit();
        itens.FieldByName(QStringLiteral("QUANTIDADE"))->SetAsDecimal(Decimal::Parse(QStringLiteral("20")));
        itens.FieldByName(QStringLiteral("VALOR_UNITARIO"))->SetAsDecimal(Decimal::Parse(QStringLiteral("11")));
        // Moves the selection away from the quantity column, so that finding it there after the
        // post shows that the window put it back.
        j.DBGrid1->SetSelectedIndex(5);
        itens.Post();
        // Product 1 still gives 67.50 and product 2 now gives 20 × 11 = 220, together 287.50. The
        // weight goes to 4.50 + 20 = 24.50. Both labels must change with the post alone, with no
        // further click.
        EXPECT_EQ(j.lblValorTotal->text(), QStringLiteral("287,50"));
        EXPECT_EQ(j.lblPesoTotal->text(), QStringLiteral("24,50"));
        EXPECT_EQ(itens.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->AsInteger(), item);
        EXPECT_EQ(itens.State(), platform::db::DataSetState::Edit);
        EXPECT_EQ(campoAtual(), QStringLiteral("QUANTIDADE"));
        // Moving on from the unchanged row writes nothing more.
        itens.First();
        // Leaving a row that was put in edit but not changed ends in browse. Had it been posted
        // again, the window would have put a row back in edit.
        EXPECT_EQ(itens.State(), platform::db::DataSetState::Browse);
        EXPECT_EQ(itens.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->AsInteger(), 1);
        pedido_->Q_Pedido.Cancel();
        return platform::ui::mrCancel;
    });
    janela_->NovoRegistro(pedido_->Q_Pedido);
}

// Clicking a column title sorts the items by that column. They come in as Picanha and Costela, so
// an alphabetical sort is visible in the first row.
TEST_F(DigitacaoPedidoTest, CliqueNoTituloOrdenaOsItensPelaColuna)
{
    ScriptedDialogs dialogos;
    dialogos->AnswerModal([this](platform::ui::Form&) -> platform::ui::ModalResult {
        TF_DevolucaoDigitacaoPedido& j = *janela_;
        DigitaCabecalho(j);
        j.b_adicionaClick();
        auto& itens = j.Itens.Q_Item_Pedido;
        // The edit left by adding the items is closed first, so that sorting starts from a dataset
        // in browse.
        itens.Cancel();
        itens.First();
        EXPECT_EQ(itens.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("Picanha"));
        // The check is followed by an if, so a missing handler is reported as a failure instead of
        // being called while empty.
        EXPECT_TRUE(j.DBGrid1->OnTitleClick);
        if (j.DBGrid1->OnTitleClick)
            j.DBGrid1->OnTitleClick(*j.DBGrid1->Columns().Items(1));  // "Descrição"
        itens.First();
        EXPECT_EQ(itens.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("Costela"));
        // Sorting may only reorder the rows; neither item may be lost or doubled.
        EXPECT_EQ(itens.RecordCount(), 2);
        pedido_->Q_Pedido.Cancel();
        return platform::ui::mrCancel;
    });
    janela_->NovoRegistro(pedido_->Q_Pedido);
}

// The exits' refusals: each case types what comes before the edit, then the
// edit's exit must refuse with its message and keep the order unchanged.
struct CasoSaida {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores, as GoogleTest requires.
    const char* nome;
    const char* preparo;  // SQL run before the window is shown
    // Must run without any dialog; the test checks this before it tries the exit, so that the
    // message found later comes from the exit alone.
    std::function<void(TF_DevolucaoDigitacaoPedido&, TPedidoDevolucao&)> antes;
    // Types the refused value and runs the exit, which must throw EAbort.
    std::function<void(TF_DevolucaoDigitacaoPedido&, TPedidoDevolucao&)> saida;
    // The one text expected: the whole list of dialogs is compared with it, so an extra message
    // fails too.
    QString mensagem;
    const char* campoIntacto;  // a field the refusal leaves empty (nullptr: none)
    // When true, a No is queued just before the exit, and refusing the question must have the same
    // effect as a plain refusal.
    bool pergunta = false;     // a confirmation, answered No
};

// Writes the field without running any exit; the caller does that when the case needs it.
void Digita(TPedidoDevolucao& p, const char* campo, qint64 valor)
{
    p.Q_Pedido.FieldByName(QLatin1String(campo))->SetAsInteger(valor);
}

// Unlike DigitaCabecalho, this adds no team membership, so a case can try an agent who has none.
// Cases that need him accepted put the row in preparo.
void ComAgente(TF_DevolucaoDigitacaoPedido& j, TPedidoDevolucao& p)
{
    Digita(p, "CODIGO_ENTIDADE_REPRESENTANTE", 620);
    j.DBEdit1Exit();
}

// The agent comes first, because the customer's exit checks that the customer is one of his.
void ComAgenteECliente(TF_DevolucaoDigitacaoPedido& j, TPedidoDevolucao& p)
{
    ComAgente(j, p);
    Digita(p, "CODIGO_ENTIDADE_CLIENTE", 510);
    j.DBEdit4Exit();
}

// Only the customer's half, for the cases where that exit is the one refused and the agent was
// typed in antes.
void SaidaCliente(TF_DevolucaoDigitacaoPedido& j, TPedidoDevolucao& p)
{
    Digita(p, "CODIGO_ENTIDADE_CLIENTE", 510);
    j.DBEdit4Exit();
}

// Can be run by itself, but a pointer cannot be joined to a string literal, so the cases that need
// more SQL repeat the text.
const char* const kMembro = "INSERT INTO korva_ven.equipe_venda_membro VALUES (1, 200); ";

// GoogleTest finds this by the argument's type and prints the case's name on a failure, instead of
// the bytes of the struct.
void PrintTo(const CasoSaida& caso, std::ostream* os) { *os << caso.nome; }

class SaidasRecusadas : public DigitacaoPedidoTest, public ::testing::WithParamInterface<CasoSaida> {};

// One body for all the refusals: the earlier typing must be silent, the exit must throw and show
// exactly its message, and the named field must still be null.
TEST_P(SaidasRecusadas, RecusaComSuaMensagem)
{
    const CasoSaida& caso = GetParam();
    // Runs in each case, which is why a case with nothing to prepare passes "SELECT 1" instead of
    // an empty text.
    Executa(QString::fromUtf8(caso.preparo));
    ScriptedDialogs dialogos;
    dialogos->AnswerModal([&](platform::ui::Form&) -> platform::ui::ModalResult {
        TF_DevolucaoDigitacaoPedido& j = *janela_;
        caso.antes(j, *pedido_);
        EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('\n')).toStdString();
        if (caso.pergunta)
            dialogos->Answer(platform::ui::mrNo);
        // EAbort stops the exit without a further message, so the text shown before it stays the
        // only one.
        EXPECT_THROW(caso.saida(j, *pedido_), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{caso.mensagem});
        // The typed code itself may stay in the order; what must remain empty is the field that
        // accepting it would have filled, such as CODIGO_CLIENTE for the typed 510.
        if (caso.campoIntacto)
            EXPECT_TRUE(Campo(caso.campoIntacto)->IsNull()) << caso.campoIntacto;
        pedido_->Q_Pedido.Cancel();
        return platform::ui::mrCancel;
    });
    janela_->NovoRegistro(pedido_->Q_Pedido);
}

// Each case differs from an accepted header in one point. The agent either has no team row at all,
// or has one for a team other than the 12 typed before him. The blocked customer has two history
// rows, 'D' in January and 'B' in March, and the later one decides. The order of 2024-05-10 07:00
// triggers the same-day question, and the No queued for it leaves the customer empty.
INSTANTIATE_TEST_SUITE_P(
    Janela, SaidasRecusadas,
    ::testing::Values(
        CasoSaida{"AgenteForaDaEquipeDoUsuario", "SELECT 1", [](auto&, auto&) {},
                  [](TF_DevolucaoDigitacaoPedido& j, TPedidoDevolucao& p) { ComAgente(j, p); },
                  QStringLiteral("Este representante não existe ou não está relacionado\n"
                                 "com a Equipe de Venda informada !"),
                  "CODIGO_REPRESENTANTE"},
        CasoSaida{"AgenteDeOutraEquipeDigitada", kMembro,
                  [](TF_DevolucaoDigitacaoPedido&, TPedidoDevolucao& p) { Digita(p, "CODIGO_EQUIPE_VENDA", 12); },
                  [](TF_DevolucaoDigitacaoPedido& j, TPedidoDevolucao& p) { ComAgente(j, p); },
                  QStringLiteral("Este representante não existe ou não está relacionado\n"
                                 "com a Equipe de Venda informada !"),
                  "CODIGO_REPRESENTANTE"},
        CasoSaida{"ClienteComPedidoHojeENao",
                  "INSERT INTO korva_ven.equipe_venda_membro VALUES (1, 200); "
                  "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_cliente, codigo_empresa, situacao, "
                  "data_emissao) VALUES (901, 100, 1, 'A', TIMESTAMP '2024-05-10 07:00')",
                  ComAgente, SaidaCliente,
                  QStringLiteral("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?"),
                  "CODIGO_CLIENTE", true},
        CasoSaida{"ClienteBloqueadoPelaUltimaLinha",
                  "INSERT INTO korva_ven.equipe_venda_membro VALUES (1, 200); "
                  "INSERT INTO korva_fin.historico_bloqueio_cliente VALUES (1, 100, '2024-01-01', 'D'), "
                  "(2, 100, '2024-03-01', 'B')",
                  ComAgente, SaidaCliente,
                  QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!"), "CODIGO_CLIENTE"},
        CasoSaida{"ClienteDeOutroAgente",
                  "INSERT INTO korva_ven.equipe_venda_membro VALUES (1, 200); "
                  "DELETE FROM korva_fin.cliente_representante",
                  ComAgente, SaidaCliente, QStringLiteral("Esse Cliente não é desse Representante!"),
                  "CODIGO_CLIENTE"},
        CasoSaida{"CategoriaQueOAgenteNaoTemComFiltro0", kMembro, ComAgenteECliente,
                  [](TF_DevolucaoDigitacaoPedido& j, TPedidoDevolucao& p) {
                      // Category 2 is not one of the agent's, whose category 1 passes this same
                      // exit in DigitaCabecalho.
                      Digita(p, "SEQUENCIAL_CATEGORIA_PEDIDO", 2);
                      j.DBEdit3Exit();
                  },
                  QStringLiteral("Essa Categoria não pertence a este Cliente ou Representante!"),
                  "DESCRICAO_CATEGORIA"},
        // Category 1 is the agent's only: with filter 1 the customer's count.
        CasoSaida{"CategoriaDoAgenteComFiltro1",
                  "INSERT INTO korva_ven.equipe_venda_membro VALUES (1, 200); "
                  "UPDATE korva_ven.parametros SET filtro_categoria_pedido = 1",
                  ComAgenteECliente,
                  [](TF_DevolucaoDigitacaoPedido& j, TPedidoDevolucao& p) {
                      // The very category that passes elsewhere: only the changed filter makes it
                      // fail here.
                      Digita(p, "SEQUENCIAL_CATEGORIA_PEDIDO", 1);
                      j.DBEdit3Exit();
                  },
                  QStringLiteral("Essa Categoria não pertence a este Cliente ou Representante!"),
                  "DESCRICAO_CATEGORIA"},
        CasoSaida{"TabelaDeOutroAgente", kMembro, ComAgenteECliente,
                  [](TF_DevolucaoDigitacaoPedido& j, TPedidoDevolucao& p) {
                      // Table 20 is refused where 10 is accepted. No untouched field is named, so
                      // only the exception and the message are checked.
                      Digita(p, "NUMERO_TABELA", 20);
                      j.DBEdit5Exit();
                  },
                  QStringLiteral("Essa Tabela de Preço não pertence a este Representante!"), nullptr},
        CasoSaida{"CondicaoNaoAutorizada", kMembro, ComAgenteECliente,
                  [](TF_DevolucaoDigitacaoPedido& j, TPedidoDevolucao& p) {
                      Digita(p, "CODIGO_CONDICAO_PAGAMENTO", 60);
                      j.DBEdit6Exit();
                  },
                  QStringLiteral("Esta Condição de Pagamento não é autorizada para este Cliente!"), nullptr},
        CasoSaida{"EspecieDeOutroAgente", kMembro, ComAgenteECliente,
                  [](TF_DevolucaoDigitacaoPedido& j, TPedidoDevolucao& p) {
                      // Species 2 is refused because of the agent; the next case gives it to the
                      // customer and types 1 instead.
                      Digita(p, "ID_ESPECIE_COBRANCA", 2);
                      j.DBEdit11Exit();
                  },
                  QStringLiteral("Essa Espécie de Pagamento não é desse Representante!"),
                  "DESCRICAO_ESPECIE_COBRANCA"},
        // The customer has species of his own: only those count.
        CasoSaida{"EspecieForaDasDoCliente",
                  "INSERT INTO korva_ven.equipe_venda_membro VALUES (1, 200); "
                  "INSERT INTO korva_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca, padrao) "
                  "VALUES (100, 2, 0)",
                  ComAgenteECliente,
                  [](TF_DevolucaoDigitacaoPedido& j, TPedidoDevolucao& p) {
                      // Species 1 is normally accepted, but a single row for species 2 is enough
                      // to make the customer's own list the only one that counts.
                      Digita(p, "ID_ESPECIE_COBRANCA", 1);
                      j.DBEdit11Exit();
                  },
                  QStringLiteral("Essa Espécie de Pagamento não é autorizada para este Cliente!"),
                  "DESCRICAO_ESPECIE_COBRANCA"}),
    [](const ::testing::TestParamInfo<CasoSaida>& info) { return std::string(info.param.nome); });

// Two checks in one window: a refused agent gets the focus back, and with filter 2 a category that
// belongs to the agent alone is enough.
TEST_F(DigitacaoPedidoTest, AgenteRecusadoFicaComOFocoECategoriaDeQualquerUmComFiltro2)
{
    Executa("UPDATE korva_ven.parametros SET filtro_categoria_pedido = 2");
    QWidget* foco = nullptr;
    ScriptedDialogs dialogos;
    dialogos->AnswerModal([&](platform::ui::Form&) -> platform::ui::ModalResult {
        TF_DevolucaoDigitacaoPedido& j = *janela_;
        j.activateWindow();
        QCoreApplication::processEvents();
        // The focus starts on another edit, so finding it on DBEdit1 later can only come from the
        // refusal.
        j.DBEdit2->setFocus();
        QCoreApplication::processEvents();
        // The team row is missing at this point, so the first try must fail. The same call passes
        // once kMembro has been run below.
        EXPECT_THROW(ComAgente(j, *pedido_), platform::EAbort);
        // Gives a focus change that is still waiting in the event queue the chance to arrive
        // before it is read.
        QCoreApplication::processEvents();
        foco = QApplication::focusWidget();
        Executa(kMembro);
        ComAgenteECliente(j, *pedido_);
        Digita(*pedido_, "SEQUENCIAL_CATEGORIA_PEDIDO", 1);
        j.DBEdit3Exit();
        // Category 1 belongs to the agent and not to the customer. Filter 1 refused it in a case
        // above, while filter 2 accepts it and fills in its description.
        EXPECT_EQ(Campo("DESCRICAO_CATEGORIA")->AsString(), QStringLiteral("Venda"));
        pedido_->Q_Pedido.Cancel();
        return platform::ui::mrCancel;
    });
    janela_->NovoRegistro(pedido_->Q_Pedido);
    EXPECT_EQ(foco, static_cast<QWidget*>(janela_->DBEdit1));
}

// Each discount group by itself; a hidden group zeroes its column.
TEST_F(DigitacaoPedidoTest, DescontosMostramCadaGrupoPorSiEOEscondidoZera)
{
    // The agent may give the promotional and the special discount but not the granted one, so the
    // three groups can be told apart.
    Executa("UPDATE korva_fin.representante SET desconto_promocional = 1, desconto_concedido = 0, "
            "desconto_especial = 1 WHERE codigo_representante = 200");
    ScriptedDialogs dialogos;
    dialogos->AnswerModal([this](platform::ui::Form&) -> platform::ui::ModalResult {
        TF_DevolucaoDigitacaoPedido& j = *janela_;
        Executa(kMembro);
        // The discounts are typed before the agent and the customer, so that their exits have the
        // values 3 and 5 to clear. Fields that were empty from the start would prove nothing.
        Campo("DESCONTO_DUPLICATA")->SetAsInteger(3);
        Campo("DESCONTO_ESPECIAL")->SetAsInteger(5);
        ComAgenteECliente(j, *pedido_);
        EXPECT_TRUE(j.PageControl1->isTabVisible(j.PageControl1->indexOf(j.tsDescontos)));
        // Visibility is asked relative to the tab, so the answer does not depend on which page is
        // selected.
        EXPECT_TRUE(j.gbDescontoPromocional->isVisibleTo(j.tsDescontos));
        EXPECT_FALSE(j.gbDescontoFinanceiro->isVisibleTo(j.tsDescontos));
        EXPECT_FALSE(j.gbDescontoEspecial->isVisibleTo(j.tsDescontos));  // the customer may not
        // The financial group is hidden because of the agent and the special one because of the
        // customer. Each clears its own column, so that a discount nobody can see does not stay in
        // the order.
        EXPECT_EQ(Campo("DESCONTO_DUPLICATA")->AsInteger(), 0);
        EXPECT_EQ(Campo("DESCONTO_ESPECIAL")->AsInteger(), 0);
        // Allowed the special discount, the customer shows its group.
        Executa("UPDATE korva_fin.cliente SET permitir_desconto_especial = 1");
        // The same code is typed again just to rerun the exit, which reads the customer's
        // permission anew.
        Campo("CODIGO_ENTIDADE_CLIENTE")->SetAsInteger(510);
        j.DBEdit4Exit();
        EXPECT_TRUE(j.gbDescontoEspecial->isVisibleTo(j.tsDescontos));
        pedido_->Q_Pedido.Cancel();
        return platform::ui::mrCancel;
    });
    janela_->NovoRegistro(pedido_->Q_Pedido);
}

// Filter 2 lists the agent's categories first, 3 the customer's.
TEST_F(DigitacaoPedidoTest, PesquisaDeCategoriaComFiltro2ComecaPeloAgenteE3PeloCliente)
{
    // Gives the customer category 2, while the agent has category 1, so each row of the list shows
    // whose it is.
    Executa("INSERT INTO korva_ven.categoria_pedido_cliente (sequencial_categoria_pedido, codigo_cliente) "
            "VALUES (2, 100)");
    for (const auto& [filtro, esperado] : {std::pair{2, "R1,C2"}, std::pair{3, "C2,R1"}}) {
        SCOPED_TRACE(filtro);
        Executa(QStringLiteral("UPDATE korva_ven.parametros SET filtro_categoria_pedido = %1").arg(filtro));
        // The window is dropped, the order reopened and a new window built, so that each pass
        // starts with the filter just written. The window goes first because it refers to the
        // order.
        janela_.reset();
        pedido_->Abre(0);
        janela_.reset(new TF_DevolucaoDigitacaoPedido(*pedido_, contexto_));
        QStringList listadas;
        ScriptedDialogs dialogos;
        // Two handlers are needed because the windows nest: the click on the category button opens
        // the search while this handler is still running.
        dialogos->AnswerModal([&](platform::ui::Form&) -> platform::ui::ModalResult {
            TF_DevolucaoDigitacaoPedido& j = *janela_;
            ComAgenteECliente(j, *pedido_);
            j.B_Categoria->click();
            pedido_->Q_Pedido.Cancel();
            return platform::ui::mrCancel;
        });
        dialogos->AnswerModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
            // The search may wait for a word before it lists anything. "%" matches every row, and
            // the query is closed first so that the new value applies when it opens again.
            if (platform::db::Param* palavra = p.Query.Params().FindParam(QStringLiteral("wordsearch"))) {
                p.Query.Close();
                palavra->SetAsString(QStringLiteral("%"));
            }
            if (!p.Query.Active())
                p.Query.Open();
            // Joins type and code of each row in the order listed, so "R1,C2" means the agent's
            // category 1 and then the customer's 2.
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
                listadas << p.Query.FieldByName(QStringLiteral("Tipo"))->AsString() +
                                p.Query.FieldByName(QStringLiteral("Código"))->AsString();
            return platform::ui::mrCancel;
        });
        // The row stays in the database for the second pass, so it is inserted only in the first.
        if (filtro == 2)
            Executa(kMembro);
        janela_->NovoRegistro(pedido_->Q_Pedido);
        EXPECT_EQ(listadas.join(QLatin1Char(',')), QLatin1String(esperado));
    }
}

// The user who is an agent comes filled in; only a supervisor or manager
// ('S', 'G') may type another.
TEST_F(DigitacaoPedidoTest, UsuarioAgenteVemPreenchidoETravadoSalvoSupervisorOuGerente)
{
    // 'V' stands for an ordinary agent, who is locked to himself; 'S' and 'G' leave the edit and
    // its button free. In all three passes the agent comes filled in.
    for (const auto& [tipo, livre] : {std::pair{"V", false}, std::pair{"S", true}, std::pair{"G", true}}) {
        SCOPED_TRACE(tipo);
        // Ties the user's employee record to the agent's entity, which is how the window
        // recognises him as agent 200.
        Executa(QStringLiteral("UPDATE korva_rh.funcionario SET id_entidade = 20; "
                               "UPDATE korva_fin.representante SET tipo_agente = '%1' WHERE codigo_representante = 200")
                    .arg(QLatin1String(tipo)));
        janela_.reset();
        pedido_->Abre(0);
        janela_.reset(new TF_DevolucaoDigitacaoPedido(*pedido_, contexto_));
        // Both start at the opposite of what is expected, so a handler that did not run would fail
        // the checks below.
        bool somenteLeitura = !livre, botao = livre;
        qint64 agente = 0;
        ScriptedDialogs dialogos;
        dialogos->AnswerModal([&](platform::ui::Form&) -> platform::ui::ModalResult {
            TF_DevolucaoDigitacaoPedido& j = *janela_;
            somenteLeitura = j.DBEdit1->ReadOnly();
            botao = j.b_representante->isEnabled();
            agente = Campo("CODIGO_REPRESENTANTE")->AsInteger();
            EXPECT_EQ(Campo("CODIGO_ENTIDADE_REPRESENTANTE")->AsInteger(), 620);
            // The flag is set although nobody typed anything, so the code that depends on it
            // treats the filled-in agent like a typed one.
            EXPECT_TRUE(j.vRepresentanteDigitando);
            pedido_->Q_Pedido.Cancel();
            return platform::ui::mrCancel;
        });
        janela_->NovoRegistro(pedido_->Q_Pedido);
        EXPECT_EQ(agente, 200);
        EXPECT_EQ(somenteLeitura, !livre);
        EXPECT_EQ(botao, livre);
    }
}

// A filter value that is neither of the known ones falls back to the region panel, so the window
// does not open with both panels hidden.
TEST_F(DigitacaoPedidoTest, FiltroNemENemRMostraARegiao)
{
    Executa("UPDATE korva_ven.parametros SET filtro_digitacao_pedido = 'X'");
    // Started the wrong way round on purpose: only the handler can turn them into the expected
    // values.
    bool equipe = true, regiao = false;
    ScriptedDialogs dialogos;
    dialogos->AnswerModal([&](platform::ui::Form&) -> platform::ui::ModalResult {
        equipe = janela_->pnlEquipeVenda->isVisibleTo(janela_.get());
        regiao = janela_->pnlRegiaoVenda->isVisibleTo(janela_.get());
        pedido_->Q_Pedido.Cancel();
        return platform::ui::mrCancel;
    });
    janela_->NovoRegistro(pedido_->Q_Pedido);
    EXPECT_FALSE(equipe);
    EXPECT_TRUE(regiao);
}

}  // namespace
