// The manual export of shipped quantities through the real window.
#include "tests/receivables/PedidoDevolucaoFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/Form.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/NumEdit.h"
#include "src/receivables/U_DevolucaoExportacaoProdutosManual.h"
#include "src/receivables/U_DevolucaoMercadoriaAssistente.h"
#include "tests/receivables/ContextoDevolucaoDuplo.h"
#include "tests/support/FalhaInjetada.h"

#include <QLabel>

#include <memory>

using namespace teste_pedido_devolucao;
using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Item 11 has the higher key but the lower product code (A01 before B02), so a grid sorted by code
// starts on 11, not 10. Shipped quantity and weight are left out of the insert and start as NULL.
const char* const kPedidos = R"SQL(
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_cliente, situacao) VALUES (500, 100, 'A'), (501, 100, 'A');
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, 'B02', 'Costela'),
    (2, 'A01', 'Picanha');
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_faturar)
     VALUES (10, 500, 1, 4, 4), (11, 500, 2, 3, 3), (12, 501, 1, 9, 9);
)SQL";

class ExportacaoManualTest : public PedidoDevolucaoFixture {
protected:
    void SetUp() override
    {
        PedidoDevolucaoFixture::SetUp();
        Executa(kPedidos);
        // Empties list 0, from which the window takes its orders, so a test sees just the keys it
        // inserts itself.
        korva::LimpaClausulaIn(0);
    }
    // The window goes before the base fixture is torn down. Left to the member's destructor, it
    // would outlive what the base TearDown releases.
    void TearDown() override
    {
        janela_.reset();
        PedidoDevolucaoFixture::TearDown();
    }
    // Fill list 0 before calling this: the tests expect the window to be on its order as soon as
    // it is shown.
    void Mostra()
    {
        janela_.reset(platform::ui::CreateForm<TF_DevolucaoExportacaoProdutosManual>(nullptr));
        janela_->show();
    }
    // concat_ws skips NULLs, so the number of parts matters: an untouched item 11 reads "3.0000",
    // and an item shipped without a weight reads as two parts, shipped and to invoice.
    QString Item(qint64 chave)
    {
        return Valor(QStringLiteral("SELECT concat_ws('|', quantidade_expedido, quantidade_peso, quantidade_faturar) "
                                    "FROM korva_ven.item_pedido WHERE sequencial_item_pedido = %1")
                         .arg(chave));
    }
    // Leaves the current row in edit state without posting, so the caller decides whether Post or
    // closing the window writes it. The value is parsed with a decimal point.
    void Digita(const char* campo, const char* valor)
    {
        janela_->Q_Item_Pedido.Edit();
        janela_->Q_Item_Pedido.FieldByName(QLatin1String(campo))->SetAsDecimal(Decimal::Parse(QString::fromLatin1(valor)));
    }
    std::unique_ptr<TF_DevolucaoExportacaoProdutosManual> janela_;
};

TEST_F(ExportacaoManualTest, ListaVaziaMostraZeroESemLinhas)
{
    Mostra();
    EXPECT_EQ(janela_->edtPedido->Value(), 0);
    EXPECT_EQ(janela_->lblCliente->text(), QStringLiteral("-"));
    // Accepts either a query that was not opened or one opened with no rows.
    EXPECT_FALSE(janela_->Q_Item_Pedido.Active() && !janela_->Q_Item_Pedido.IsEmpty());
}

// The invoice quantity is not typed here: it starts at 3 and must follow the shipped 2.5 when the
// row is posted.
TEST_F(ExportacaoManualTest, QuantidadeExpedidaDigitadaTambemEAQuantidadeAFaturar)
{
    korva::InsereClausulaIn(0, qint64(500));
    Mostra();
    EXPECT_EQ(janela_->edtPedido->Value(), 500);
    EXPECT_EQ(janela_->lblCliente->text(), QStringLiteral("SILVA CARNES LTDA"));
    ASSERT_EQ(janela_->Q_Item_Pedido.RecordCount(), 2);
    // Establishes that the current row is item 11, on which the edits below and the later check
    // depend.
    EXPECT_EQ(janela_->Q_Item_Pedido.FieldByName(QStringLiteral("CODIGO_PRODUTO"))->AsString(), QStringLiteral("A01"));
    Digita("QUANTIDADE_EXPEDIDO", "2.5");
    Digita("QUANTIDADE_PESO", "31.75");
    janela_->Q_Item_Pedido.Post();
    EXPECT_EQ(Item(11), QStringLiteral("2.5000|31.7500|2.5000"));
    // Post alone must reach the database, with no cached change left for a later apply.
    EXPECT_FALSE(janela_->Q_Item_Pedido.UpdatesPending());
    // Closing writes what is being typed.
    janela_->Q_Item_Pedido.Next();
    Digita("QUANTIDADE_EXPEDIDO", "4");
    janela_->close();
    // The current row was item 10 after Next, and no Post was called. With no weight typed, the
    // two parts are the shipped and invoice quantities.
    EXPECT_EQ(Item(10), QStringLiteral("4.0000|4.0000"));
}

// An unknown order leaves the two rows of 500 in the grid, while a known one, 501, replaces them
// with its single item.
TEST_F(ExportacaoManualTest, PedidoInexistenteMantemAGradeENovasLinhasSaoRecusadas)
{
    korva::InsereClausulaIn(0, qint64(500));
    Mostra();
    janela_->edtPedido->SetValue(999);
    // Calls the exit handler directly, since SetValue alone does not move the focus out of the
    // field.
    janela_->edtPedidoExit();
    EXPECT_EQ(janela_->Q_Item_Pedido.RecordCount(), 2);
    EXPECT_THROW(janela_->Q_Item_Pedido.Append(), platform::EAbort);
    EXPECT_EQ(janela_->Q_Item_Pedido.RecordCount(), 2);
    janela_->edtPedido->SetValue(501);
    janela_->edtPedidoExit();
    EXPECT_EQ(janela_->Q_Item_Pedido.RecordCount(), 1);
    // Still the three seeded items: the refused Append left no row behind.
    EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.item_pedido"), 3);
}

TEST_F(ExportacaoManualTest, FalhaAoGravarALinhaNaoEscreveNada)
{
    korva::InsereClausulaIn(0, qint64(500));
    Mostra();
    // Stays in scope through the Post below, which is the write it has to break. The SELECT in
    // Item still works while it is active.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_ven.item_pedido"));
    Digita("QUANTIDADE_EXPEDIDO", "7");
    EXPECT_ANY_THROW(janela_->Q_Item_Pedido.Post());
    EXPECT_EQ(Item(11), QStringLiteral("3.0000"));
    // The failed row stays pending, so what was typed is not silently dropped.
    EXPECT_TRUE(janela_->Q_Item_Pedido.UpdatesPending());
}

// The wizard's "Exportação dos Produtos - Manual" opens the real window on
// the new order of list 0; what is typed there is written.
TEST_F(ExportacaoManualTest, PassoDoAssistenteAbreAJanelaNoPedidoNovo)
{
    korva::InsereClausulaIn(0, qint64(500));
    // Declared before the wizard so that it is destroyed after the form built on it.
    teste_devolucao::ContextoDevolucao devolucao;
    std::unique_ptr<TF_DevolucaoMercadoriaAssistente> assistente(
        platform::ui::CreateForm<TF_DevolucaoMercadoriaAssistente>(devolucao, nullptr));
    platform::ui::testing::ScriptedDialogs dialogos;
    // The answer is registered before the click because the modal call does not return until the
    // window is answered. The lambda plays the user while the window is open.
    dialogos->AnswerModal<TF_DevolucaoExportacaoProdutosManual>([&](TF_DevolucaoExportacaoProdutosManual& j) {
        EXPECT_EQ(j.edtPedido->Value(), 500);
        EXPECT_EQ(j.Q_Item_Pedido.RecordCount(), 2);
        j.Q_Item_Pedido.Edit();
        j.Q_Item_Pedido.FieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO"))->SetAsDecimal(Decimal::Parse(u"1.5"));
        j.Q_Item_Pedido.Post();
        return platform::ui::mrOk;
    });
    assistente->b_ExpManualClick();
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Item(11), QStringLiteral("1.5000|1.5000"));
}

TEST_F(ExportacaoManualTest, PesquisaTrazOsPedidosDaLista0EOEscolhidoAbreNaGrade)
{
    // Order 502 exists in the table but is not put in list 0, so its absence from the search shows
    // that the list limits the result.
    Executa("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_cliente, situacao) VALUES (502, 100, 'A')");
    korva::InsereClausulaIn(0, qint64(501));
    // 501 went in first and is the order the window opens on, so picking 500 later is a visible
    // change.
    korva::InsereClausulaIn(0, qint64(500));
    Mostra();
    // The order number is a whole number.
    EXPECT_EQ(janela_->edtPedido->PaintedText(), QStringLiteral("501"));
    ASSERT_EQ(janela_->Q_Item_Pedido.RecordCount(), 1);
    QStringList listados;
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
        // The parameter is optional here. When present, the query is closed before the value
        // changes and reopened below, so that the rows reflect "%", which matches any text in a
        // LIKE.
        if (platform::db::Param* palavra = p.Query.Params().FindParam(QStringLiteral("wordsearch"))) {
            p.Query.Close();
            palavra->SetAsString(QStringLiteral("%"));
        }
        if (!p.Query.Active())
            p.Query.Open();
        for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
            listados << p.Query.FieldByName(QStringLiteral("Pedido"))->AsString();
        // Moves the search to order 500, and mrOk then hands that current row back as the choice.
        EXPECT_TRUE(p.Query.Locate(QStringLiteral("Pedido"), 500));
        return platform::ui::mrOk;
    });
    janela_->btnPesquisaPedidoClick();
    // Sorting keeps the check independent of the order in which the search lists its rows.
    listados.sort();
    EXPECT_EQ(listados, (QStringList{QStringLiteral("500"), QStringLiteral("501")}));
    EXPECT_EQ(janela_->edtPedido->Value(), 500);
    EXPECT_EQ(janela_->Q_Item_Pedido.RecordCount(), 2);
    EXPECT_EQ(janela_->lblCliente->text(), QStringLiteral("SILVA CARNES LTDA"));
}

}  // namespace
