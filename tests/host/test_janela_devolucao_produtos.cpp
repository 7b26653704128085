// The host's "Devolução de Produtos" over a grouped order: the return
// context it fills (order, invoice through the distribution, grouping,
// customer, parameters, the representative's composition, value and totals,
// after a removal too) and the load values handed to the wizard.
#include "src/frame/host_windows/JanelaDevolucaoProdutos.cpp"

#include "platform/ui/testing/ScriptedDialogs.h"
#include "tests/receivables/DevolucaoFixture.h"

namespace {

using korva::janelas_hospedeiro::JanelaDevolucaoProdutos;
using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;

// Adds prices, discounts, a representative's commission type and company parameters to the base
// fixture's rows, then opens the window and chooses order 500. The tests start from the context
// that choice has filled.
class JanelaDevolucaoProdutosTest : public teste_devolucao::DevolucaoFixture {
protected:
    void SetUp() override
    {
        // The base goes first, because the updates below change items 5011 and 5012, which must
        // already exist.
        DevolucaoFixture::SetUp();
        // The deletes make the inserts work whether or not such rows are there already. The price
        // 4.333 is picked up in the totals: 5 units make 21.665, which has to round to 21.67.
        Executa(QStringLiteral(R"SQL(
UPDATE korva_ven.item_pedido SET valor_unitario = 10, desconto = 1.50 WHERE sequencial_item_pedido = 5011;
UPDATE korva_ven.item_pedido SET valor_unitario = 4.333, desconto = 0.50 WHERE sequencial_item_pedido = 5012;
DELETE FROM korva_fin.tipo_comissao WHERE id_tipo_comissao = 95;
INSERT INTO korva_fin.tipo_comissao (id_tipo_comissao, composicao) VALUES (95, 'O');
DELETE FROM korva_fin.representante WHERE codigo_representante = 7;
INSERT INTO korva_fin.representante (codigo_representante, razao_social, id_tipo_comissao) VALUES (7, 'Agente', 95);
DELETE FROM korva_fin.parametros WHERE codigo_empresa = 1;
INSERT INTO korva_fin.parametros (codigo_empresa, codigo_instrucao_parcial) VALUES (1, 31);
)SQL"));
        janela_.reset(platform::ui::CreateForm<JanelaDevolucaoProdutos>(nullptr));
        // The window is never put on screen, so its show handler is called by hand, before the
        // order is looked up in the combo. findText gives -1 for an order not listed, which would
        // leave nothing selected.
        janela_->FormShow();
        janela_->ComboPedido->setCurrentIndex(janela_->ComboPedido->findText(QStringLiteral("500")));
    }
    void TearDown() override
    {
        // The window is destroyed before the base fixture takes down what the window works on.
        janela_.reset();
        DevolucaoFixture::TearDown();
    }

    std::unique_ptr<JanelaDevolucaoProdutos> janela_;
};

TEST_F(JanelaDevolucaoProdutosTest, PedidoAgrupadoPreencheOContexto)
{
    EXPECT_EQ(janela_->sequencial_pedido, 500);
    // Order 500 has an invoice of its own; grouped through distribution 1.
    EXPECT_EQ(janela_->sequencial_nota_saida, 5001);
    EXPECT_EQ(janela_->pedido_agrupado, 1);
    EXPECT_EQ(janela_->codigo_cliente, 100);
    EXPECT_EQ(janela_->CodigoEmpresa().toInt(), 1);
    EXPECT_EQ(janela_->Q_Parametros().FieldByName("codigo_instrucao_parcial")->AsInteger(), 31);
    // The letter is reached in two steps: representative 7 carries commission type 95, and that
    // type's row holds the composition 'O'.
    EXPECT_EQ(janela_->Q_Representante().FieldByName("COMPOSICAO")->AsString(), QStringLiteral("O"));
    EXPECT_EQ(janela_->Q_WorkItemPedido().RecordCount(), 2);
    // 10 × 10.00 + 5 × 4.333 (21.67).
    EXPECT_EQ(janela_->ValorDevolucao(), Decimal::Parse(u"121.67"));
    // The discounts are added per item, 1.50 + 0.50, and not multiplied by the quantities.
    EXPECT_EQ(janela_->Q_WorkItemPedido().FieldByName("TOTAL_DESCONTO")->AsDecimal(), Decimal::Parse(u"2.00"));
}

// The items grid reads as the clerk's words, never column names; what the
// wizard reads from the rows stays on them, hidden.
TEST_F(JanelaDevolucaoProdutosTest, GradeDeItensComLegendas)
{
    // The captions are read from the grid's model from left to right and compared as a whole list,
    // so an extra, missing or moved column fails as well as a wrong word.
    QStringList titulos;
    for (int i = 0; i < janela_->Grade->model()->columnCount(); ++i)
        titulos << janela_->Grade->model()->headerData(i, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, (QStringList{"Produto", "Und", "Quantidade", "Caixas", "Unitário", "Unidade Faturamento",
                                    "Quantidade Faturamento", "Vr. Unitário Faturamento"}));
    EXPECT_NE(janela_->Q_WorkItemPedido().FindField(QStringLiteral("TOTAL_GERAL")), nullptr);
}

TEST_F(JanelaDevolucaoProdutosTest, ItemRemovidoDeixaDeContarNosTotais)
{
    // The cursor is put on the first row, the item removed by the next line. It takes 100.00 and a
    // discount of 1.50 with it, leaving 21.67 and 0.50.
    janela_->Q_WorkItemPedido().First();
    janela_->RemoveItem();
    ASSERT_EQ(janela_->Q_WorkItemPedido().RecordCount(), 1);
    EXPECT_EQ(janela_->ValorDevolucao(), Decimal::Parse(u"21.67"));
    // The totals are also kept as fields on the item rows, so the removal has to rewrite them on
    // the row that stays.
    EXPECT_EQ(janela_->Q_WorkItemPedido().FieldByName("TOTAL_GERAL")->AsDecimal(), Decimal::Parse(u"21.67"));
    EXPECT_EQ(janela_->Q_WorkItemPedido().FieldByName("TOTAL_DESCONTO")->AsDecimal(), Decimal::Parse(u"0.50"));
    EXPECT_EQ(janela_->Q_WorkItemPedido().FieldByName("TOTAL_DESCONTO_2")->AsDecimal(), Decimal::Parse(u"0.50"));
}

TEST_F(JanelaDevolucaoProdutosTest, AssistenteRecebeTransportadoraPlacaELacre)
{
    janela_->EditTransportadora->setText(QStringLiteral("9"));
    janela_->EditPlaca->setText(QStringLiteral("ABC1D23"));
    janela_->EditLacre->setText(QStringLiteral("L-77"));
    // The answer must be registered before the click, because the wizard runs modally inside it.
    ScriptedDialogs dialogos;
    // The checks on the context sit in the callback and would be skipped if the wizard did not
    // open; this flag turns that case into a failure.
    bool visto = false;
    dialogos->AnswerModal<TF_DevolucaoMercadoriaAssistente>([&](TF_DevolucaoMercadoriaAssistente& a) {
        visto = true;
        // The carrier is typed as text and reaches the wizard as the number 9, while the plate and
        // the seal stay text.
        EXPECT_EQ(a.Contexto().transportadora, 9);
        EXPECT_EQ(a.Contexto().placa_veiculo, QStringLiteral("ABC1D23"));
        EXPECT_EQ(a.Contexto().numero_lacre, QStringLiteral("L-77"));
        EXPECT_EQ(a.Contexto().assistente_ativo, 1);
        return platform::ui::mrCancel;
    });
    janela_->B_Assistente->click();
    EXPECT_TRUE(visto);
}

}  // namespace
