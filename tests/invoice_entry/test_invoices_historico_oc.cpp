// Export invoices carried by an incoming invoice, and the purchase-order
// history of an item.
#include "tests/invoice_entry/DetalheAbertoFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/invoice_entry/HistoricoOrdemCompra.h"
#include "src/invoice_entry/InvoicesNotaEntrada.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_OC_Novo.h"

#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridFooter.h"

#include <QLabel>
#include <QTest>
#include <QLineEdit>
#include <QTabWidget>

using namespace teste_nota_entrada;
using namespace korva::nota_entrada;
using platform::ui::Form;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Rows with fixed keys, so the tables filled with reused ids are emptied first, while the
// warehouse insert tolerates an existing row. The item's numbers feed the history test: 30 ordered
// less 20 received leaves 10, and taxes of 2 and 3 make 5. Material 2 is on no purchase-order
// item, which makes it the negative case.
const char* const kDados = R"SQL(
TRUNCATE korva_mat.nota_entrada_invoice, korva_ven.invoice, korva_ven.ordem_venda, korva_mat.item_compra,
         korva_mat.material;
INSERT INTO korva_ven.ordem_venda VALUES (1, 'Exportação Xangai', 1);
INSERT INTO korva_ven.invoice VALUES (1, 'INV-001', 1), (2, 'INV-002', 1);
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES (1, 'Sal mineral', 'KG'),
    (2, 'Arame', 'RL');
INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) VALUES (1, 'Central', 1)
    ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.ordem_compra (sequencial_ordem_compra, codigo_empresa, ano_ordem_compra, numero_ordem_compra,
        numero_ordem, codigo_fornecedor) VALUES (1, 1, 2026, 1, 'OC-1', 100);
INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade,
        quantidade_recebida, valor_unitario, valor_total, valor_icms_st, valor_ipi) VALUES
    (11, 2026, 1, 1, 30, 20, 10, 300, 2, 3);
)SQL";

// Runs the tests on invoice 10 with two export invoices and one purchase order. Liga drives the
// link dataset as the screen would, and Ligadas reads back what reached the table.
class InvoicesTest : public DetalheAbertoFixture {
protected:
    void SetUp() override
    {
        DetalheAbertoFixture::SetUp();
        Executa(QString::fromUtf8(kDados));
        GravaNota(10);
    }

    // Queues the answer to the next lookup, so it must be called before the action that opens the
    // lookup. The invoice is captured by value because the lambda runs after this function has
    // returned. The cast to a reference throws if another form opens instead.
    static void Escolhe(ScriptedDialogs& dialogos, int invoice)
    {
        dialogos->AnswerModal([invoice](Form& f) {
            EXPECT_TRUE(dynamic_cast<TF_PesquisaGlobal5&>(f).Query.Locate(QStringLiteral("Código"), invoice));
            return platform::ui::mrOk;
        });
    }

    // Adds a link to `invoice` with an amount.
    static void Liga(ScriptedDialogs& dialogos, TF_Nota_Entrada_Detalhe_Novo& d, int invoice, int valor)
    {
        // The new row must exist first, because the lookup and the amount that follow are written
        // to the dataset's current row.
        d.Invoices->b_add_invoiceClick();
        Escolhe(dialogos, invoice);
        // Opens the lookup, which takes the answer queued just above.
        d.Invoices->PesquisaInvoice();
        d.Invoices->Q_NotaEntradaInvoice.FieldByName("VALOR")->SetValue(valor);
        // A refused duplicate surfaces as an EAbort from this helper, so callers that expect one
        // wrap the whole call.
        d.Invoices->Q_NotaEntradaInvoice.Post();
    }

    // Gives the stored links as "invoice:amount" in key order, such as "1:40.00 1:10.00". A link
    // with a null amount would drop out of the text, since joining with null gives null and
    // string_agg skips nulls.
    QString Ligadas()
    {
        return Valor("SELECT string_agg(id_invoice || ':' || valor, ' ' ORDER BY id_nota_entrada_invoice) "
                     "FROM korva_mat.nota_entrada_invoice WHERE sequencial_nota_entrada = 10");
    }
};

const QString kDuplicada = QStringLiteral(
    "Operação não permitida ! Selecione uma invoice que não esteja relacionada para esta Nota de Entrada !");
// The trailing space belongs to the message, and the comparisons are exact.
const QString kSoma = QStringLiteral("A soma das despesas por Invoice não pode ultrapassar o Valor Total da Nota! ");

}  // namespace

// Links invoice 1 twice: first refused with the tab shown, then accepted with it hidden.
TEST_F(InvoicesTest, MesmaInvoiceDuasVezesRecusadaSoComAAbaVisivel)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, 10, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.PageControl1->setTabVisible(d.PageControl1->indexOf(d.Controle("TabInvoice")), true);
        Liga(dialogos, d, 1, 40);
        EXPECT_EQ(d.Invoices->Q_NotaEntradaInvoice.FieldByName("DESCRICAO")->AsString(), QStringLiteral("Exportação Xangai"));
        // The refusal shows its message and then aborts. The two checks on the dataset prove that
        // the rejected row is discarded: one record remains and no insert is left pending.
        EXPECT_THROW(Liga(dialogos, d, 1, 10), platform::EAbort);
        EXPECT_EQ(dialogos->Texts().last(), kDuplicada);
        EXPECT_EQ(d.Invoices->Q_NotaEntradaInvoice.RecordCount(), 1);
        EXPECT_EQ(d.Invoices->Q_NotaEntradaInvoice.State(), platform::db::DataSetState::Browse);
        // With the tab hidden the check does not run.
        d.PageControl1->setTabVisible(d.PageControl1->indexOf(d.Controle("TabInvoice")), false);
        Liga(dialogos, d, 1, 10);
    });
    // Read from the table once Altera has returned, so both the 40 and the 10 accepted with the
    // tab hidden must have been stored.
    EXPECT_EQ(Ligadas(), QStringLiteral("1:40.00 1:10.00"));
}

// The limit is inclusive: 60 + 40 = 100 matches the invoice total and raises no warning, while 60
// + 41 = 101 does. The warning does not stop the row from being posted.
TEST_F(InvoicesTest, SomaAcimaDoTotalAvisaMasGrava)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, 10, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        Liga(dialogos, d, 1, 60);
        Liga(dialogos, d, 2, 40);  // equal to the invoice's 100
        EXPECT_FALSE(dialogos->Texts().contains(kSoma));
        EXPECT_EQ(platform::Decimal::Parse(d.Invoices->valor_total_invoice.toString()), platform::Decimal(100));
        // The footer reads in the Brazilian way.
        EXPECT_EQ(d.Controle<QLabel>("lblTotalInvoice")->text(), QStringLiteral("100,00"));
        // The current row is still the second link, the last one added, so its amount goes from 40
        // to 41.
        d.Invoices->Q_NotaEntradaInvoice.Edit();
        d.Invoices->Q_NotaEntradaInvoice.FieldByName("VALOR")->SetValue(41);
        d.Invoices->Q_NotaEntradaInvoice.Post();
        EXPECT_EQ(dialogos->Texts().last(), kSoma);
        // Deleting asks for confirmation, so the answer is queued before each click. No keeps both
        // rows, and Yes removes the current one, the 41, leaving "1:60.00".
        dialogos->Answer(platform::ui::mrNo);
        d.Invoices->b_exclui_invoiceClick();
        EXPECT_EQ(d.Invoices->Q_NotaEntradaInvoice.RecordCount(), 2);
        dialogos->Answer(platform::ui::mrYes);
        d.Invoices->b_exclui_invoiceClick();
        EXPECT_EQ(d.Invoices->Q_NotaEntradaInvoice.RecordCount(), 1);
    });
    EXPECT_EQ(Ligadas(), QStringLiteral("1:60.00"));
}

// Works the grid by keyboard and mouse: a row is added, given invoice 2 through F3 and then
// changed to invoice 1 through the cell's button. The final "1:25.00" shows that the change kept
// the amount.
TEST_F(InvoicesTest, GradeAndaDeCelulaEmCelulaEPesquisaPeloBotaoDaCelula)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, 10, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto* grade = d.Controle<platform::ui::DBGrid>("grd_Invoice");
        // Columns are found by field name, so the expectations do not depend on their position in
        // the grid.
        auto coluna = [&](const char* campo) { return grade->Columns().ColumnByFieldName(campo)->Index(); };
        auto& link = d.Invoices->Q_NotaEntradaInvoice;
        d.Invoices->b_add_invoiceClick();
        EXPECT_EQ(grade->SelectedIndex(), coluna("CODIGO_EMPRESA")) << "a new row starts in its first cell";
        QTest::keyClick(grade, Qt::Key_Tab);
        ASSERT_EQ(grade->SelectedIndex(), coluna("NUMERO_INVOICE"));
        Escolhe(dialogos, 2);
        QTest::keyClick(grade, Qt::Key_F3);
        EXPECT_EQ(link.FieldByName("NUMERO_INVOICE")->AsString(), QStringLiteral("INV-002"));
        // Sales order and description are passed over.
        QTest::keyClick(grade, Qt::Key_Return);
        EXPECT_EQ(grade->SelectedIndex(), coluna("VALOR"));
        link.FieldByName("VALOR")->SetValue(25);
        link.Post();
        QTest::keyClick(grade, Qt::Key_Backtab);
        ASSERT_EQ(grade->SelectedIndex(), coluna("NUMERO_INVOICE"));
        // The button inside the cell changes the invoice of the stored row.
        Escolhe(dialogos, 1);
        // The rectangle belongs to the current cell, so the move back to NUMERO_INVOICE has to
        // come first. It is checked for being empty because a click at its centre would then hit
        // no button.
        const QRect botao = grade->EditButtonRect(grade->currentIndex());
        ASSERT_FALSE(botao.isEmpty());
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, botao.center());
        link.Post();
        // F3 elsewhere looks nothing up.
        QTest::keyClick(grade, Qt::Key_Tab);
        // No lookup answer is queued here, unlike before the other F3, and the stored link must
        // stay as it was.
        QTest::keyClick(grade, Qt::Key_F3);
    });
    EXPECT_EQ(Ligadas(), QStringLiteral("1:25.00"));
}

// One order delivered through three invoices gives one history row per invoice, each with the word
// for its situation.
TEST_F(InvoicesTest, OrdemEntregueEmTresNotasMostraTresLinhas)
{
    GravaNota(11);
    GravaNota(12);
    // Invoice 12 is in situation D but has a divergence closing date, so it reads FECHADA. Without
    // that date D reads DIVERGÊNCIAS, as the second case below shows for invoice 11.
    Executa("INSERT INTO korva_mat.ordem_compra_entregue (sequencial_ordem_compra, sequencial_nota_entrada, "
            "ano_ordem_compra, numero_ordem_compra) VALUES (1, 10, 2026, 1), (1, 11, 2026, 1), (1, 12, 2026, 1);"
            "UPDATE korva_mat.nota_entrada SET situacao = 'D', data_baixa_divergencia = LOCALTIMESTAMP(0) "
            "WHERE sequencial_nota_entrada = 12;"
            "UPDATE korva_mat.nota_entrada SET situacao = 'C' WHERE sequencial_nota_entrada = 11");
    EXPECT_TRUE(MaterialNasOrdensDaNota(10, 1));
    // Material 2 exists but is on no item of the order, so the invoice's link to an order is not
    // enough.
    EXPECT_FALSE(MaterialNasOrdensDaNota(10, 2));
    // Declared before the history object that receives its address, so it is destroyed after it.
    QWidget botao;
    HistoricoOC historico(&botao);
    ScriptedDialogs dialogos;
    // Queued before the click that opens the form. The form has to be examined in here, because
    // its global pointer is null again once the call returns.
    dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_OC_Novo>([](TF_Nota_Entrada_Detalhe_OC_Novo& f) {
        EXPECT_EQ(f.edtMaterial->text(), QStringLiteral("1 - Sal mineral"));
        QStringList linhas;
        for (f.Q_Notas.First(); !f.Q_Notas.Eof(); f.Q_Notas.Next())
            linhas << f.Q_Notas.FieldByName("Documento")->AsString() + u' '
                          + f.Q_Notas.FieldByName(QStringLiteral("Situação"))->AsString();
        // Rows come with the highest document first, so the order of the list is tested along with
        // the words.
        EXPECT_EQ(linhas, (QStringList{"12 FECHADA", "11 CANCELADA", "10 ABERTA"}));
        const auto soma = [&f](const char* campo) {
            return f.grd_Notas->Footer().Text(f.grd_Notas->Columns().ColumnByFieldName(QString::fromUtf8(campo))->Index());
        };
        // Each of the three rows carries the whole order item, so the footer adds 3 x 30 = 90 and
        // 3 x 300 = 900, not the quantity actually received.
        EXPECT_EQ(soma("Quantidade"), QStringLiteral("90,0000"));
        EXPECT_EQ(soma("Valor Total"), QStringLiteral("900,00"));
        return platform::ui::mrCancel;
    });
    historico.b_Historico_OCClick(nullptr, 10, 1);
    // Read after the form has closed, from the query that the history object itself holds: 2 + 3 =
    // 5 in taxes and 30 - 20 = 10 still to receive.
    EXPECT_EQ(historico.Q_ItensOrdemCompra.FieldByName("VALOR_IMPOSTOS")->AsInteger(), 5);
    EXPECT_EQ(historico.Q_ItensOrdemCompra.FieldByName("QUANTIDADE_SALDO")->AsInteger(), 10);
    EXPECT_EQ(F_Nota_Entrada_Detalhe_OC_Novo, nullptr);

    // Each situation of an invoice not closed for divergences reads as its word.
    struct Caso {
        // Situation codes written to invoices 11 and 10 for the case. Invoice 12 is left alone, so
        // its line is FECHADA in both.
        const char* sit11;
        const char* sit10;
        QStringList linhas;
    } casos[] = {
        {"R", "V", {"12 FECHADA", "11 DENEGADA", "10 ADVERTÊNCIAS"}},
        {"D", "F", {"12 FECHADA", "11 DIVERGÊNCIAS", "10 FECHADA"}},
    };
    // The situations are updated before the history is opened again, so each pass also shows that
    // reopening reads fresh data.
    for (const Caso& c : casos) {
        Executa(QStringLiteral("UPDATE korva_mat.nota_entrada SET situacao = '%1' WHERE sequencial_nota_entrada = 11;"
                               "UPDATE korva_mat.nota_entrada SET situacao = '%2' WHERE sequencial_nota_entrada = 10")
                    .arg(QLatin1String(c.sit11), QLatin1String(c.sit10)));
        QStringList linhas;
        // The list is captured by reference and filled while the click below is running, then
        // compared after it returns.
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_OC_Novo>([&linhas](TF_Nota_Entrada_Detalhe_OC_Novo& f) {
            for (f.Q_Notas.First(); !f.Q_Notas.Eof(); f.Q_Notas.Next())
                linhas << f.Q_Notas.FieldByName("Documento")->AsString() + u' '
                              + f.Q_Notas.FieldByName(QStringLiteral("Situação"))->AsString();
            return platform::ui::mrCancel;
        });
        historico.b_Historico_OCClick(nullptr, 10, 1);
        // Both codes are added to the failure message, for example "RV", to tell which case
        // failed.
        EXPECT_EQ(linhas, c.linhas) << c.sit11 << c.sit10;
    }
}

TEST_F(InvoicesTest, BotaoHistoricoOCSoNoItemDeMaterialDaOrdemEntregue)
{
    // Two items on the same invoice: material 1 is on the delivered order and material 2 is not,
    // so the button must change with the item.
    Executa("INSERT INTO korva_mat.ordem_compra_entregue (sequencial_ordem_compra, sequencial_nota_entrada, "
            "ano_ordem_compra, numero_ordem_compra) VALUES (1, 10, 2026, 1);"
            "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
            "codigo_almoxarifado, valor_total) VALUES (1, 10, 1, 1, 10), (2, 10, 2, 1, 10)");
    ScriptedDialogs dialogos;
    Altera(dialogos, 10, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto& itens = d.ItensImpostos->Q_Item_Entrada;
        // Locate needs an open dataset, so the test stops here if the items were not loaded.
        ASSERT_TRUE(itens.Active());
        auto* botao = d.Controle("b_Historico_OC");
        // Following the current item as the user moves through them.
        for (const auto& [material, visivel] : {std::pair{1, true}, std::pair{2, false}, std::pair{1, true}}) {
            const int codigo = material;
            ASSERT_TRUE(itens.Locate(QStringLiteral("CODIGO_MATERIAL"), codigo));
            // Visibility is asked relative to the dialog, so the answer does not depend on the
            // dialog itself being on screen.
            EXPECT_EQ(botao->isVisibleTo(&d), visivel) << codigo;
        }
    });
}
