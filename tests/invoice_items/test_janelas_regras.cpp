// The rules viewer and the missing-rules message.
#include "src/invoice_items/U_MsgRegraNaoLocalizada.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

#include "platform/ui/testing/ScriptedDialogs.h"
#include "tests/invoice_items/ItemFixture.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTableWidget>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Two modal windows are driven through scripted answers: the viewer of entry tax rules and the
// warning about missing rules. Each test creates the form, registers a callback with
// ScriptedDialogs and then calls ChamaTela, and the callback makes its checks while the window is
// open. The viewer tests read rules seeded in the fixture's database by key, while the warning
// tests pass plain data and use no fixture.
class JanelasRegrasTest : public ItemFixture {};

// Finds the row by its header text, so the tests do not depend on row order. "<vazio>" means the
// row is there but has no item in column 0, and "<sem linha>" that no header matched, so a wrong
// caption fails differently from a missing value. Rows need a header item, because it is read
// without a null test.
QString ValorDaGrade(QTableWidget* grade, const QString& legenda)
{
    for (int i = 0; i < grade->rowCount(); ++i)
        if (grade->verticalHeaderItem(i)->text() == legenda)
            return grade->item(i, 0) ? grade->item(i, 0)->text() : QStringLiteral("<vazio>");
    return QStringLiteral("<sem linha>");
}

TEST_F(JanelasRegrasTest, ViewerShowsTheThreeRulesFormatted)
{
    // The rule tables are emptied first so that the fixed keys 5, 6 and 8 are free. Classification
    // 7 and supplier 821 go in before the rules that refer to them.
    Sql(QStringLiteral(R"SQL(DELETE FROM korva_fis.parametro_imp_ent_icms;
DELETE FROM korva_fis.parametro_imp_ent_ipi;
DELETE FROM korva_fis.parametro_imp_ent_piscofins;
DELETE FROM korva_fis.classificacao_fiscal;
DELETE FROM korva_mat.fornecedor WHERE codigo_fornecedor = 821;
INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (7, '02013000');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, id_entidade) VALUES (821, 'Frigorífico Norte', '11222333000144', 821);
INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem,
    uf_destino, natureza_estabelecimento, id_classificacao_fiscal, data_inicial, data_criacao, aliquota, difal_forma_calculo)
    VALUES (5, 901, 'MT', 'SP', 2, 7, '2026-01-02', '2026-01-02 08:30', 1234.5, 'D');
INSERT INTO korva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_entidade)
    VALUES (6, 901, 821);
INSERT INTO korva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada,
    enquadramento_estabelecimento, aliquota_pis) VALUES (8, 901, 2, 1.65)
)SQL"));
    std::unique_ptr<TF_Nota_Entrada_Detalhe_Item_RegrasImposto> janela(
        CreateForm<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>(nullptr));
    ScriptedDialogs dialogs;
    dialogs->AnswerModal<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>([](TF_Nota_Entrada_Detalhe_Item_RegrasImposto& j) {
        EXPECT_EQ(ValorDaGrade(j.grdICMS, QStringLiteral("Categoria")), QStringLiteral("Compra"));
        EXPECT_EQ(ValorDaGrade(j.grdICMS, QStringLiteral("Natureza")), QStringLiteral("Fabricante"));
        EXPECT_EQ(ValorDaGrade(j.grdICMS, QStringLiteral("NCM")), QStringLiteral("02013000"));
        // 1234.5 is shown with two decimals, a dot for thousands and a decimal comma.
        EXPECT_EQ(ValorDaGrade(j.grdICMS, QStringLiteral("Alíquota")), QStringLiteral("1.234,50"));
        // The rule was stored with a date only, so the time reads as midnight.
        EXPECT_EQ(ValorDaGrade(j.grdICMS, QStringLiteral("Data Inicial")), QStringLiteral("02/01/2026 00:00"));
        EXPECT_EQ(ValorDaGrade(j.grdICMS, QStringLiteral("Data Criação")), QStringLiteral("02/01/2026 08:30"));
        EXPECT_EQ(ValorDaGrade(j.grdICMS, QStringLiteral("Forma Cálculo")), QStringLiteral("Base Dupla (Por Dentro)"));
        EXPECT_EQ(ValorDaGrade(j.grdIPI, QStringLiteral("Razão Social")), QStringLiteral("Frigorífico Norte"));
        EXPECT_EQ(ValorDaGrade(j.grdPISCOFINS, QStringLiteral("Enquadramento")), QStringLiteral("Pessoa Física"));
        EXPECT_EQ(ValorDaGrade(j.grdPISCOFINS, QStringLiteral("Alíquota PIS")), QStringLiteral("1,65"));
        // Rows are counted whether or not they hold a value: rule 8 fills only a few columns and
        // still shows 20 rows.
        EXPECT_EQ(j.grdPISCOFINS->rowCount(), 20);
        return mrCancel;
    });
    // The keys go in the order ICMS, IPI, PIS/COFINS.
    janela->ChamaTela(5, 6, 8);
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Regras de Impostos de Entrada"));
}

TEST_F(JanelasRegrasTest, ViewerWithoutARuleShowsAnEmptyGrid)
{
    std::unique_ptr<TF_Nota_Entrada_Detalhe_Item_RegrasImposto> janela(
        CreateForm<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>(nullptr));
    ScriptedDialogs dialogs;
    dialogs->AnswerModal<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>([](TF_Nota_Entrada_Detalhe_Item_RegrasImposto& j) {
        // With key 0 the caption row stays and only its value cell has no item.
        EXPECT_EQ(ValorDaGrade(j.grdIPI, QStringLiteral("Código Regra")), QStringLiteral("<vazio>"));
        return mrCancel;
    });
    janela->ChamaTela(0, 0, 0);
}

TEST(MsgRegraNaoLocalizadaTest, OnlyTheMissingRulesGroupsShow)
{
    TF_MsgRegraNaoLocalizada::Dados dados;
    dados.NaturezaEstabelecimento = 3;
    dados.Enquadramento = 2;
    dados.CodigoFornecedor = 101;
    dados.NomeFornecedor = QStringLiteral("Fazenda Boa Vista");
    std::unique_ptr<TF_MsgRegraNaoLocalizada> janela(CreateForm<TF_MsgRegraNaoLocalizada>(dados));
    ScriptedDialogs dialogs;
    dialogs->AnswerModal<TF_MsgRegraNaoLocalizada>([](TF_MsgRegraNaoLocalizada& j) {
        // isVisibleTo asks about visibility relative to the form, so the answer does not depend on
        // the form itself being on screen.
        EXPECT_FALSE(j.gbICMS->isVisibleTo(&j));
        EXPECT_TRUE(j.gbIPI->isVisibleTo(&j));
        EXPECT_FALSE(j.gbPISCOFINS->isVisibleTo(&j));
        EXPECT_EQ(j.findChild<QLineEdit*>(QStringLiteral("edtNomeFornecedorIpi"))->text(), QStringLiteral("Fazenda Boa Vista"));
        EXPECT_EQ(j.findChild<QLineEdit*>(QStringLiteral("edtNatureza"))->text(), QStringLiteral("Operador Logístico"));
        // Code 2 reads "Simples Nacional" here but "Pessoa Física" in the viewer, so the two
        // windows' texts are not interchangeable.
        EXPECT_EQ(j.findChild<QLineEdit*>(QStringLiteral("edtEnquadramentoPisCofins"))->text(),
                  QStringLiteral("Simples Nacional"));
        j.btnOK->click();
        return mrNone;
    });
    janela->ChamaTela(false, true, false);
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("ATENÇÃO"));
}

// Enter (its one button) and Esc close the warning from any of its fields.
TEST(MsgRegraNaoLocalizadaTest, EnterAndEscCloseTheWarning)
{
    for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(tecla);
        std::unique_ptr<TF_MsgRegraNaoLocalizada> janela(CreateForm<TF_MsgRegraNaoLocalizada>(TF_MsgRegraNaoLocalizada::Dados{}));
        ScriptedDialogs dialogs;
        // Starts as true, so the test also fails if the callback never runs.
        bool aberta = true;
        dialogs->AnswerModal<TF_MsgRegraNaoLocalizada>([tecla, &aberta](TF_MsgRegraNaoLocalizada& j) {
            auto* campo = j.findChild<QLineEdit*>(QStringLiteral("edtNomeFornecedorIpi"));
            QKeyEvent tecla_(QEvent::KeyPress, tecla, Qt::NoModifier);
            // The key goes to a field, not to the form, so it has to travel up from there.
            // sendEvent delivers at once, which lets the next line read the result and the event
            // live on the stack.
            QCoreApplication::sendEvent(campo, &tecla_);
            aberta = j.IsShowingModal();
            return mrNone;
        });
        janela->ChamaTela(true, true, true);
        EXPECT_FALSE(aberta);
    }
}

}  // namespace
