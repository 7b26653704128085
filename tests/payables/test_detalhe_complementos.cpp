// The detail window with its instalments, distribution check and cost rows.
#include "tests/payables/ComplementosFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/payables/U_GerarParcelasContasPagar.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>

namespace {

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

// Each test seeds a title with Titulo and Custos, opens the list's query on it with AbreNaChave
// and scripts the modal windows; B_AlteraClick then opens the detail. The scripts have to be in
// place before that click, because the checks on the detail run inside the AnswerModal callback
// while the window is open. What the callback returns is the modal result that closes it.
class DetalheComplementosTest : public teste_titulo_pagar::ComplementosFixture {
protected:
    // The base fixture is set up before the form is created, and TearDown deletes the form before
    // the base is torn down, so the form lives entirely within the base fixture's set-up.
    void SetUp() override
    {
        ComplementosFixture::SetUp();
        lista_ = CreateForm<TF_Titulo_Pagar>(nullptr);
    }
    void TearDown() override
    {
        delete lista_;
        ComplementosFixture::TearDown();
    }

    // Points the list at one title. The query is closed before its parameters change and opened
    // again afterwards, so the new values take effect. With "S" in all three state parameters, a
    // title is not left out for being open, settled or overdue.
    void AbreNaChave(qint64 chave)
    {
        auto& q = lista_->Q_TituloPagar;
        q.Close();
        q.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(chave);
        q.ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(0);
        for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            q.ParamByName(QLatin1String(nome))->SetAsString(QStringLiteral("S"));
        q.ParamByName(QStringLiteral("RETORNO_PAGFOR"))->SetAsInteger(0);
        q.Open();
    }

    TF_Titulo_Pagar* lista_ = nullptr;
};

// Three rows of 33.33 add up to 99.99 against a title of 100.00, so the check aborts and shows
// both totals. The comparison is not exact to the last decimal: 3 x 33.334 = 100.002 passes.
TEST_F(DetalheComplementosTest, RateioQueNaoFechaRecusaComOsDoisValores)
{
    Titulo(10, QStringLiteral("R-1"), QStringLiteral("100"));
    Custos(10, {QStringLiteral("33.33"), QStringLiteral("33.33"), QStringLiteral("33.33")});
    AbreNaChave(10);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_THROW(d.Verifica_Rateio(), platform::EAbort);
        // The rows change directly in the database while the window is open, and the test does not
        // refresh the dataset. The next call passes only if Verifica_Rateio works from the stored
        // rows, not from those loaded earlier.
        Executa(QStringLiteral("UPDATE korva_fin.custo_titulo_pagar SET valor = 33.334"));
        EXPECT_NO_THROW(d.Verifica_Rateio());
        // With AtivaOuDesativa false, even a total of 3.00 against 100.00 is accepted. The flag
        // and a matching total are both restored before the window closes.
        d.AtivaOuDesativa = false;
        Executa(QStringLiteral("UPDATE korva_fin.custo_titulo_pagar SET valor = 1"));
        EXPECT_NO_THROW(d.Verifica_Rateio());
        d.AtivaOuDesativa = true;
        Executa(QStringLiteral("UPDATE korva_fin.custo_titulo_pagar SET valor = 33.334"));
        return mrCancel;
    });
    lista_->B_AlteraClick();
    // Exactly one message is expected, so the two accepted checks and the closing of the window
    // must stay silent.
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("O total do rateio custo ( 99,99 ) não confere com o \n"
                                                            "valor do título ( 100,00 ) !")});
}

// On the payment-modality page the buttons under its grid are on the screen
// without the page's scroll bar.
TEST_F(DetalheComplementosTest, BotoesDaModalidadeAparecemSemRolar)
{
    Titulo(10, QStringLiteral("M-1"), QStringLiteral("100"));
    Custos(10, {QStringLiteral("100")});
    AbreNaChave(10);
    ScriptedDialogs dialogos;
    QStringList foraDaTela;
    // The -1 start values reveal a callback that left early. Without the EXPECT_GE on precisa
    // below, -1 <= -1 and an empty foraDaTela would let the test pass with nothing measured.
    int precisa = -1, cabe = -1;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        d.PageControl1->setCurrentWidget(d.findChild<QWidget*>(QStringLiteral("TabSheet4")));
        // Lets Qt handle the pending layout and show events of the page just selected; sizes read
        // before that could still be stale.
        QApplication::processEvents();
        auto* rolagem = d.findChild<QScrollArea*>(QStringLiteral("RolagemPaginas"));
        if (!rolagem || !rolagem->widget())
            return mrCancel;
        // The page needs no vertical scrolling when the minimum height of its content fits the
        // height of the viewport.
        precisa = rolagem->widget()->minimumSizeHint().height();
        cabe = rolagem->viewport()->height();
        for (const char* nome : {"SpeedButton1", "SpeedButton2", "SpeedButton3"}) {
            auto* botao = d.findChild<QPushButton*>(QLatin1String(nome));
            // A button counts as off the screen when it is missing, hidden, or has its bottom edge
            // below the viewport. For example, a button 25 high whose top is at 580 ends at 605
            // and is listed if the viewport is 600 high. mapTo requires the viewport to be an
            // ancestor of the button.
            if (!botao || !botao->isVisible()
                || botao->mapTo(rolagem->viewport(), QPoint(0, botao->height())).y() > rolagem->viewport()->height())
                foraDaTela << QLatin1String(nome);
        }
        return mrCancel;
    });
    lista_->B_AlteraClick();
    EXPECT_GE(precisa, 0) << "no page scroll area";
    EXPECT_LE(precisa, cabe);
    EXPECT_TRUE(foraDaTela.isEmpty()) << foraDaTela.join(u' ').toStdString();
}

// The instalments are made from the title shown, which then gives way to
// the last one made, with its cost rows.
TEST_F(DetalheComplementosTest, GerarParcelasMostraAUltimaParcela)
{
    Titulo(10, QStringLiteral("77-1/3"), QStringLiteral("300"));
    Custos(10, {QStringLiteral("200"), QStringLiteral("100")});
    AbreNaChave(10);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        // The click opens the instalment window from inside this callback, so that window's own
        // script, registered further down, is already waiting when the list button starts the
        // sequence.
        d.b_parcela->click();
        EXPECT_EQ(d.gerou_parcela, 1);
        // The list's query itself has moved from 77-1/3 to 77-3/3, and the cost dataset now holds
        // the two rows of that instalment.
        EXPECT_EQ(lista_->Q_TituloPagar.FieldByName("NUMERO_TITULO")->AsString(), QStringLiteral("77-3/3"));
        EXPECT_EQ(d.Q_Custo_Titulo_Pagar.RecordCount(), 2);
        return mrCancel;
    });
    dialogos->AnswerModal<TF_GerarParcelasContasPagar>([](TF_GerarParcelasContasPagar& p) {
        // Asking for 2 adds two titles after 77-1/3, namely 77-2/3 and 77-3/3.
        p.Edit1->setText(QStringLiteral("2"));
        p.B_OK->click();
        return mrOk;
    });
    dialogos->Answer(mrYes);
    // These filters are set to values that differ from the ones expected after closing, so the
    // checks below prove that they were reset.
    lista_->CheckBox2->setChecked(true);
    lista_->CheckBox3->setChecked(true);
    lista_->Word_Search->setText(QStringLiteral("77"));
    lista_->B_AlteraClick();
    // Closing searched the list again: every company, open titles only, no search text.
    EXPECT_TRUE(lista_->CheckBox1->isChecked());
    EXPECT_FALSE(lista_->CheckBox2->isChecked());
    EXPECT_FALSE(lista_->CheckBox3->isChecked());
    EXPECT_TRUE(lista_->Word_Search->text().isEmpty());
    EXPECT_EQ(lista_->Combo_Empresa->currentData().toInt(), 0);
    EXPECT_TRUE(lista_->Q_TituloPagar.Active());
    EXPECT_EQ(lista_->Q_TituloPagar.ParamByName(QStringLiteral("CHAVE"))->AsInteger(), 0);
    EXPECT_EQ(lista_->Q_TituloPagar.ParamByName(QStringLiteral("LIQUIDADO"))->AsString(), QStringLiteral("N"));
    // Each new instalment carries the full 300.00; the amount is not divided among them. The
    // generated titles are told apart from the seeded title 10 by keys above 1000.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(numero_titulo || ' ' || valor, '; ' ORDER BY 1) FROM "
                                   "korva_fin.titulo_pagar WHERE sequencial_titulo_pagar > 1000")),
              QStringLiteral("77-2/3 300.00; 77-3/3 300.00"));
    // The last instalment, key 1002, repeats the cost split of the original, 200 and 100. Rounding
    // to two places makes the text independent of how many decimals the column stores.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(round(valor, 2)::text, ' ' ORDER BY valor DESC) "
                                   "FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 1002")),
              QStringLiteral("200.00 100.00"));
}

// A new cost row proposes what is left and is checked before it is stored:
// a commitment the user may not use is refused and nothing is stored.
TEST_F(DetalheComplementosTest, LinhaDeCustoPropoeORestoEPassaPelasRegras)
{
    // With the commitment tables emptied, commitment 7 cannot be found. The title kinds are also
    // set not to require an allocation, since the title is left with 120 of its 300 allocated.
    Executa(QStringLiteral("TRUNCATE korva_ger.empenho, korva_ger.empenho_conta, korva_ger.objeto_custo_funcionario;"
                           "UPDATE korva_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = 0"));
    Titulo(10, QStringLiteral("C-1"), QStringLiteral("300"));
    Custos(10, {QStringLiteral("120")});
    AbreNaChave(10);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        auto& custo = d.Q_Custo_Titulo_Pagar;
        custo.Append();
        // Append fills in the part not yet allocated: 300 - 120 = 180.
        EXPECT_EQ(custo.FieldByName("VALOR")->AsDecimal(), platform::Decimal(180));
        custo.FieldByName("CODIGO_EMPENHO")->SetAsInteger(7);
        // The refusal comes from Post itself, before the row is written. The row is still pending
        // after the abort, so Cancel has to discard it before the window closes.
        EXPECT_THROW(custo.Post(), platform::EAbort);
        custo.Cancel();
        return mrCancel;
    });
    lista_->B_AlteraClick();
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Empenho Inexistente ou não permitido para o usuário!")});
    EXPECT_EQ(CustosDe(10), QStringLiteral("120"));
}

}  // namespace
