// Supplier credits: the rules of the list and of a payment from a credit,
// and the three windows driven headless through their real controls.
#include "tests/payments/PagamentoFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/payments/RelatorioCreditoPagar.h"
#include "tests/platform/report/PdfText.h"
#include "src/foundation/forms/NumEdit.h"
#include "src/payments/RegrasCreditoPagar.h"
#include "src/payments/U_IdentificacaoCreditoPagar.h"
#include "src/payments/U_IdentificacaoCreditoPagarDetalhe.h"
#include "src/payments/U_IdentificacaoCreditoPagarDetalheTitulo.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DateEdit.h"
#include "tests/support/FalhaInjetada.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

using namespace korva::pagamento;
using namespace korva::pagamento::credito;
using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;
using namespace platform::ui;

// Amounts are parsed from text, so a value such as 1000.005 reaches the rules as that exact
// decimal and not as a binary double that is already slightly off. The cent tests below depend on
// this.
Decimal D(const char* texto) { return Decimal::Parse(QString::fromLatin1(texto)); }

// ---- rules -----------------------------------------------------------------

TEST(RegrasCreditoPagar, UmaCaixaFicaSempreMarcadaEEscolheOsBlocos)
{
    // In each row antes is the state after the clicked box has toggled. The second row is a user
    // unticking Identificados while Pendentes was already off: {false, false} with clicouPendentes
    // false, so AposClique ticks Pendentes, the box that was not clicked.
    struct Caso {
        CaixasSituacao antes;
        bool clicouPendentes;
        CaixasSituacao depois;
        // These are the results of BlocoPendente and BlocoIdentificado. A block counts only when
        // its box is the single one ticked: with both ticked, as in the third row, the two are
        // false although the text still names both situations.
        bool pendente, identificado;
        const char* situacao;
    } casos[] = {
        {{false, false}, true, {false, true}, false, true, "Situação: Identificado"},
        {{false, false}, false, {true, false}, true, false, "Situação: Pendente"},
        {{true, true}, true, {true, true}, false, false, "Situação: Pendente, Identificado"},
        {{false, true}, true, {false, true}, false, true, "Situação: Identificado"},
    };
    for (const Caso& c : casos) {
        const CaixasSituacao d = AposClique(c.antes, c.clicouPendentes);
        EXPECT_EQ(d.pendentes, c.depois.pendentes);
        EXPECT_EQ(d.identificados, c.depois.identificados);
        EXPECT_EQ(BlocoPendente(d), c.pendente);
        EXPECT_EQ(BlocoIdentificado(d), c.identificado);
        EXPECT_EQ(TextoSituacao(d), QString::fromUtf8(c.situacao));
    }
}

// Both rules compare the total at cent precision. 1000.004 rounds to 1000.00 and equals the
// credit, while 1000.005 rounds up to 1000.01 and exceeds it. Below the credit's value both are
// false, and no row has both true.
TEST(RegrasCreditoPagar, IdentificadoEUltrapassadoAoCentavo)
{
    struct Caso {
        const char* total;
        const char* valor;
        bool identificado, ultrapassa;
    } casos[] = {
        {"1000.004", "1000.00", true, false},
        {"1000.005", "1000.00", false, true},
        {"999.99", "1000.00", false, false},
        {"0", "1000.00", false, false},
        {"1000.01", "1000", false, true},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(CreditoIdentificado(D(c.total), D(c.valor)), c.identificado) << c.total;
        EXPECT_EQ(TotalUltrapassaCredito(D(c.total), D(c.valor)), c.ultrapassa) << c.total;
    }
}

TEST(RegrasCreditoPagar, ChaveQueNaoENumeroNaoAchaTitulo)
{
    // Blanks around the number are accepted, but one stray letter or an empty text gives no key at
    // all, so "12a" is not read as 12.
    EXPECT_EQ(ChaveDigitada(QStringLiteral(" 12 ")), 12);
    EXPECT_FALSE(ChaveDigitada(QStringLiteral("12a")));
    EXPECT_FALSE(ChaveDigitada(QString()));
    // The credit is in currency 1 and of supplier 100. In TituloEncontrado the last two values are
    // the title's currency and supplier, so {5, 2, 100} fails on currency and {5, 1, 200} on
    // supplier.
    const CreditoDoPagamento credito{1, 100};
    // A title that was not found is passed as nullopt and gets its own message, so callers need no
    // separate check before asking for the refusal.
    EXPECT_EQ(RecusaTitulo(std::nullopt, credito), QStringLiteral("Título pagar inexistente nesta empresa!"));
    EXPECT_EQ(RecusaTitulo(TituloEncontrado{5, 2, 100}, credito), QStringLiteral("Título pagar de moeda diferente do crédito !"));
    EXPECT_EQ(RecusaTitulo(TituloEncontrado{5, 1, 200}, credito),
              QStringLiteral("Este título não pertence ao fornecedor do crédito !"));
    // Currency is judged before the supplier.
    EXPECT_EQ(RecusaTitulo(TituloEncontrado{5, 2, 200}, credito), QStringLiteral("Título pagar de moeda diferente do crédito !"));
    // An empty result means that the title is accepted.
    EXPECT_FALSE(RecusaTitulo(TituloEncontrado{5, 1, 100}, credito));
}

TEST(RegrasCreditoPagar, ValoresDeUmNovoPagamento)
{
    const QDate hoje(2024, 6, 3);
    EncargosTitulo t;
    // The open value and the face value differ on purpose here: bruto must come out as the 800
    // still open, not as 1000.
    t.valorAberto = D("800");
    t.valor = D("1000");
    t.taxaAberto = D("5");  // never applied: the title is in the credit's currency
    t.despesas = D("10");
    t.juros = D("5");
    t.abatimento = D("20");
    // The discount limit equals the payment day, which shows that the limit day itself still earns
    // the discount.
    t.dataDesconto = hoje;
    // With this type the 30 enters as an amount: desconto1 becomes 20 + 30 = 50.
    t.tipoDesconto = QStringLiteral("V");
    t.desconto = D("30");
    // The daily discount counts the days from the payment to the original due date: 4 days at 2
    // each give the 8 expected in desconto2.
    t.vencimentoOriginal = hoje.addDays(4);
    t.descontoDiario = D("2");
    // The flags choose which of the two surcharge or discount slots a charge goes to. The rebate
    // and the early discount share slot 1, while the daily discount goes alone to slot 2.
    DistribuicaoEncargos f;
    f.outros1 = true;
    f.mora1 = true;  // interest is not under the late-fee flags here
    f.abatimento1 = true;
    f.descontoAte1 = true;
    f.descontoDiario2 = true;
    const ValoresBaixa v = ValoresPagamentoCredito(t, f, hoje);
    EXPECT_EQ(v.bruto, D("800"));
    // 10 of expenses plus 5 of interest.
    EXPECT_EQ(v.acrescimo1, D("15"));
    EXPECT_EQ(v.desconto1, D("50"));  // the fixed early discount adds to the rebate
    EXPECT_EQ(v.desconto2, D("8"));   // four days of daily discount
    // 800 + 15 - 50 - 8 = 757.
    EXPECT_EQ(v.Liquido(), D("757"));
    // An account is kept only where its slot has a value. Surcharge 2 is zero here, so account 12
    // is dropped and the other three stay in their places.
    EXPECT_EQ(ContasPagamentoCredito(v, {QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14")}),
              (NumerosContas{QStringLiteral("11"), QString(), QStringLiteral("13"), QStringLiteral("14")}));

    // One day after the limit neither discount applies; an open value of 0 stays 0.
    t.valorAberto = Decimal();
    // Five days on, the payment falls one day after the due date and past the early discount's
    // limit. Only the rebate of 20 is left in desconto1, and the daily discount gives zero instead
    // of going negative.
    const ValoresBaixa tarde = ValoresPagamentoCredito(t, f, hoje.addDays(5));
    // A zero open value is taken as it is; the rule does not fall back to the face value of 1000.
    EXPECT_EQ(tarde.bruto, Decimal());
    EXPECT_EQ(tarde.desconto1, D("20"));
    EXPECT_EQ(tarde.desconto2, Decimal());
}

// ---- windows ---------------------------------------------------------------

// Credit 1 of 1.000,00 in reais and credit 2 of 500,00 in dollars, both of
// supplier 100 from returns of company 1; open titles 7001 (1.000,00) and
// 7004 (600,00) of supplier 100 in reais, 7002 in dollars, 7003 of supplier 200.
class CreditosFornecedorTest : public teste_pagamento::PagamentoFixture {
protected:
    // The rows are laid over what the base fixture prepares. The credit rows carry no currency or
    // company of their own; these come through the return and its sales note: credit 2 points to
    // return 11, that to note 11, which has codigo_indice 2. CASCADE also empties the tables that
    // reference the truncated ones, so the fixed ids used here and in the tests stay free.
    void SetUp() override
    {
        PagamentoFixture::SetUp();
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fin.credito_pagar_identificado, korva_fin.credito_pagar, korva_fin.pagamento_fatura,
         korva_mat.nota_devolucao, korva_mat.nota_saida, korva_fis.conta_contabil CASCADE;
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc) VALUES (200, 'Curtume Rival', '11222333000144');
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_indice)
VALUES (10, 5001, 1, 1), (11, 5002, 1, 2);
INSERT INTO korva_mat.nota_devolucao (sequencial_nota_devolucao, numero_nota, sequencial_nota_saida) VALUES (10, '5001', 10), (11, '5002', 11);
INSERT INTO korva_fin.credito_pagar (id_credito_pagar, codigo_fornecedor, data, valor, codigo_tipo_baixa, id_nota_devolucao)
VALUES (1, 100, DATE '2024-06-01', 1000.00, 1, 10), (2, 100, DATE '2024-06-02', 500.00, 1, 11);
)SQL"));
        Titulo(7001);
        // The third argument is written as SQL column assignments that replace the helper's
        // defaults, here to put the title in the other currency.
        Titulo(7002, QStringLiteral("2024-06-10"), QStringLiteral("codigo_indice = 2"));
        Titulo(7003, QStringLiteral("2024-06-10"), QStringLiteral("codigo_fornecedor = 200"));
        // At 600 this title covers part of credit 1 and leaves 400 pending. Its bank number is
        // what the search by bank number looks for.
        Titulo(7004, QStringLiteral("2024-06-10"), QStringLiteral("valor = 600, numero_titulo_banco = '34190001'"));
        lista_ = CreateForm<TF_IdentificacaoCreditoPagar>(nullptr);
        lista_->Show();
        // The period starts on the date of credit 1 and ends on that of credit 2, so both are
        // listed only while the two bounds are inclusive.
        lista_->DateEdit1->SetDate(QDate(2024, 6, 1));
        lista_->DateEdit2->SetDate(QDate(2024, 6, 2));
        lista_->b_executaClick();
    }
    // The window is deleted before the base fixture is torn down, the reverse of the order in
    // SetUp. GoogleTest calls TearDown even after a fatal failure in SetUp; lista_ is then still
    // null if no form was created, and deleting null does nothing.
    void TearDown() override
    {
        delete lista_;
        PagamentoFixture::TearDown();
    }

    // Opens credit `id` in its detail and runs `passo` in it.
    void NoDetalhe(ScriptedDialogs& dialogos, qint64 id, std::function<ModalResult(TF_IdentificacaoCreditoPagarDetalhe&)> passo)
    {
        // B_AlteraClick opens the current row, so the cursor has to be on the credit first. A
        // failed ASSERT leaves only this helper: the calling test goes on to its later
        // expectations without the detail having been opened.
        ASSERT_TRUE(lista_->Q_Credito.Locate(QStringLiteral("ID_CREDITO_PAGAR"), id));
        // The step is queued before the click because the detail is modal: passo runs inside
        // B_AlteraClick, and its return value answers the dialog. When the helper returns, the
        // detail has come and gone.
        dialogos->AnswerModal<TF_IdentificacaoCreditoPagarDetalhe>(std::move(passo));
        lista_->B_AlteraClick();
    }

    // Pays a title as a user would. The criterion picks what the text is matched against: 0 is the
    // title's key, 1 its number, 2 its bank number. The text must be set before the click, since
    // the button is disabled while the search is empty and click() does nothing on a disabled
    // button.
    static void Baixa(TF_IdentificacaoCreditoPagarDetalhe& d, int criterio, const QString& texto)
    {
        d.ComboBox1->setCurrentIndex(criterio);
        d.edPesquisa->setText(texto);
        d.b_baixar->click();
    }

    // Sums up the payments in one string of title:net value:credit, in order of payment id, for
    // example "7004:600.00:1,7001:400.00:1". The LEFT JOIN keeps a payment that has no link and
    // shows it with "-", so a half-finished write is visible. With no payments, string_agg gives
    // null and the outer coalesce turns it into an empty text.
    QString Pagamentos()
    {
        return Valor(QStringLiteral("SELECT coalesce(string_agg(f.sequencial_titulo_pagar || ':' || f.valor_liquido || ':' "
                                    "|| coalesce(i.id_credito_pagar::text, '-'), ',' ORDER BY f.id_pagamento_fatura), '') "
                                    "FROM korva_fin.pagamento_fatura f LEFT JOIN korva_fin.credito_pagar_identificado i "
                                    "ON i.id_pagamento_fatura = f.id_pagamento_fatura"));
    }
    // Reads a credit's identification as "date user". In SQL, joining text with a null gives null,
    // so the result is "-" when either the date or the user is missing.
    QString Carimbo(qint64 id)
    {
        return Valor(QStringLiteral("SELECT coalesce(to_char(data_identificacao, 'DD/MM/YYYY') || ' ' || usuario_identificacao, '-') "
                                    "FROM korva_fin.credito_pagar WHERE id_credito_pagar = %1")
                         .arg(id));
    }

    // Owned by the fixture: created in SetUp without a parent and deleted in TearDown.
    TF_IdentificacaoCreditoPagar* lista_ = nullptr;
};

// The steps build on each other: each one changes the filter left by the step before, so their
// order matters.
TEST_F(CreditosFornecedorTest, ListaFiltraPorSituacaoFornecedorEPeriodo)
{
    // No box has been touched yet, so this also fixes the starting state of the filter: with both
    // credits still pending, both are listed.
    EXPECT_EQ(lista_->Q_Credito.RecordCount(), 2);
    EXPECT_EQ(lista_->Q_Credito.FieldByName(QStringLiteral("SITUACAO"))->AsString(), QStringLiteral("Pendente"));
    EXPECT_EQ(lista_->Q_Credito.FieldByName(QStringLiteral("DOCUMENTO"))->AsString(), QStringLiteral("5001"));
    // The stamp is written straight to the table, behind the window's back. The list shows it only
    // once it runs again, and credit 2 then leaves the pending list.
    Executa(QStringLiteral("UPDATE korva_fin.credito_pagar SET data_identificacao = DATE '2024-06-02', "
                           "usuario_identificacao = 'ANA' WHERE id_credito_pagar = 2"));
    lista_->b_executaClick();
    EXPECT_EQ(lista_->Q_Credito.RecordCount(), 1);

    // Both boxes: every situation, red while pending and blue once identified.
    lista_->cbIdentificados->setChecked(true);
    // The argument tells which box was clicked: true for Pendentes, false for Identificados. The
    // box is set first because the handler judges the state after the toggle. It also runs the
    // list again, so the count can be read without another b_executaClick.
    lista_->ClickCheck(false);
    ASSERT_EQ(lista_->Q_Credito.RecordCount(), 2);
    // The colours are read while the grid has no focus. Row 0 is credit 1, still pending; row 1 is
    // credit 2, stamped above.
    lista_->DBGrid1->clearFocus();
    EXPECT_EQ(lista_->DBGrid1->CellStyleAt(0, 1).Foreground, QColor(Qt::red));
    EXPECT_EQ(lista_->DBGrid1->CellStyleAt(1, 1).Foreground, QColor(Qt::blue));
    // Back to pending only, so that the next step starts with a single ticked box.
    lista_->cbIdentificados->setChecked(false);
    lista_->ClickCheck(false);

    // Unticking the only ticked box ticks the other: identified only.
    lista_->cbPendentes->setChecked(false);
    lista_->ClickCheck(true);
    EXPECT_TRUE(lista_->cbIdentificados->isChecked());
    ASSERT_EQ(lista_->Q_Credito.RecordCount(), 1);
    // The field joins the date and the user into one text, in the day/month/year form shown to the
    // user.
    EXPECT_EQ(lista_->Q_Credito.FieldByName(QStringLiteral("DATA_USUARIO_IDENTIFICACAO"))->AsString(),
              QStringLiteral("02/06/2024 - ANA"));

    // Both boxes are ticked again so that the period and supplier checks below are not narrowed by
    // the situation.
    lista_->cbPendentes->setChecked(true);
    lista_->ClickCheck(true);
    EXPECT_EQ(lista_->Q_Credito.RecordCount(), 2);
    // A credit dated on either bound is listed; another supplier's filter lists none.
    lista_->DateEdit1->SetDate(QDate(2024, 6, 2));
    // Start and end are now both 2 June. Credit 2 has exactly that date and stays; credit 1, of
    // the day before, drops out.
    lista_->b_executaClick();
    EXPECT_EQ(lista_->Q_Credito.RecordCount(), 1);
    // Setting the value from code does not stand for leaving the edit, so its exit handler is
    // called by hand to look up the name. Supplier 200 exists but has no credits, hence the empty
    // list.
    lista_->EdFornecedor->SetValue(200);
    lista_->EdFornecedorExit();
    EXPECT_EQ(lista_->lbRazaoFornecedor->text(), QStringLiteral("Curtume Rival"));
    lista_->b_executaClick();
    EXPECT_EQ(lista_->Q_Credito.RecordCount(), 0);
}

// The supplier filter: its search (also F3 in the edit) fills the code and
// the name, 0 reads "< Todos >"; F9 runs the list while "Executa" is enabled.
TEST_F(CreditosFornecedorTest, FiltroDeFornecedorPelaPesquisaOuF3EExecutarPorF9)
{
    ScriptedDialogs dialogos;
    QStringList oferecidos;
    // Answers are queued before the action that opens the dialog, since the click below does not
    // return until the search has closed.
    dialogos->AnswerModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
        for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
            oferecidos << p.Query.Fields(1)->AsString();
        // The loop above leaves the cursor past the last row, so the row to return is located
        // afterwards; the window takes the supplier from the current row when the answer is mrOk.
        EXPECT_TRUE(p.Query.Locate(QStringLiteral("Código"), 200));
        return mrOk;
    });
    lista_->b_fornecedor->click();
    // Sorted because the test is about which suppliers are offered, not about the order the search
    // lists them in.
    oferecidos.sort();
    EXPECT_EQ(oferecidos, (QStringList{QStringLiteral("100"), QStringLiteral("200")}));
    EXPECT_EQ(qint64(lista_->EdFornecedor->Value()), 200);
    EXPECT_EQ(lista_->lbRazaoFornecedor->text(), QStringLiteral("Curtume Rival"));

    EXPECT_EQ(lista_->Executar1->shortcut(), QKeySequence(Qt::Key_F9));
    // The search only filled in the filter; this run applies it, and the count falls from 2 to 0
    // because supplier 200 has no credits.
    lista_->Executar1->trigger();
    EXPECT_EQ(lista_->Q_Credito.RecordCount(), 0);

    dialogos->AnswerModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
        EXPECT_TRUE(p.Query.Locate(QStringLiteral("Código"), 100));
        return mrOk;
    });
    // The key goes to the edit itself, and the search opens and closes within this call, using the
    // answer queued above.
    QTest::keyClick(lista_->EdFornecedor, Qt::Key_F3);
    EXPECT_EQ(qint64(lista_->EdFornecedor->Value()), 100);
    EXPECT_EQ(lista_->lbRazaoFornecedor->text(), QStringLiteral("Fazenda Boa Vista"));
    // A cancelled search keeps the supplier.
    dialogos->AnswerModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2&) { return mrCancel; });
    lista_->b_fornecedor->click();
    EXPECT_EQ(qint64(lista_->EdFornecedor->Value()), 100);

    // 0 stands for no supplier filter. The exit handler writes the name label, so it has to run
    // after the value changes.
    lista_->EdFornecedor->SetValue(0);
    lista_->EdFornecedorExit();
    EXPECT_EQ(lista_->lbRazaoFornecedor->text(), QStringLiteral("< Todos >"));
    // The count tells whether the list ran. The filter now admits both credits, yet the count
    // stays at 0 from the earlier run while the button is disabled; once it is enabled, the same
    // shortcut brings 2.
    lista_->b_executa->setEnabled(false);
    lista_->Executar1->trigger();
    EXPECT_EQ(lista_->Q_Credito.RecordCount(), 0);
    lista_->b_executa->setEnabled(true);
    lista_->Executar1->trigger();
    EXPECT_EQ(lista_->Q_Credito.RecordCount(), 2);
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(QLatin1Char('\n')).toStdString();
}

// Without financial parameters for the credit's company no title is paid.
TEST_F(CreditosFornecedorTest, SemParametrosFinanceirosDaEmpresaNaoBaixa)
{
    // The parameters are removed before the detail opens, so the payment finds none for company 1,
    // the company of the credit's sales note.
    Executa(QStringLiteral("DELETE FROM korva_fin.parametros WHERE codigo_empresa = 1"));
    ScriptedDialogs dialogos;
    NoDetalhe(dialogos, 1, [&](TF_IdentificacaoCreditoPagarDetalhe& d) {
        Baixa(d, 0, QStringLiteral("7001"));
        // Comparing the whole list proves that this is the one message shown, with no second one
        // following it.
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Parâmetros Financeiros inexistente nesta empresa!")});
        EXPECT_EQ(dialogos->Shown().back().type, mtError);
        EXPECT_EQ(d.Q_Titulo.RecordCount(), 0);
        return mrCancel;
    });
    EXPECT_EQ(Pagamentos(), QString());
    EXPECT_EQ(Carimbo(1), QStringLiteral("-"));
}

// Follows one credit of 1.000,00 through its life: a first payment of 600 leaves it pending, a
// second of 400 completes and stamps it, and deleting the first opens it again. Each step relies
// on the rows of the one before.
TEST_F(CreditosFornecedorTest, BaixarGravaPagamentoEVinculoECarimbaQuandoFechaOValor)
{
    ScriptedDialogs dialogos;
    NoDetalhe(dialogos, 1, [&](TF_IdentificacaoCreditoPagarDetalhe& d) {
        // Nothing has been typed yet, so there is no title to pay.
        EXPECT_FALSE(d.b_baixar->isEnabled());
        Baixa(d, 2, QStringLiteral("34190001"));  // by bank number
        EXPECT_EQ(Pagamentos(), QStringLiteral("7004:600.00:1"));
        EXPECT_EQ(Carimbo(1), QStringLiteral("-"));
        // The title is paid by the credit, so it is no longer offered.
        EXPECT_EQ(Valor(QStringLiteral("SELECT valor_pago || ':' || (data_baixa IS NOT NULL) FROM korva_fin.titulo_pagar "
                                       "WHERE sequencial_titulo_pagar = 7004")),
                  QStringLiteral("600.00:true"));
        // 1.000,00 of the credit less the 600,00 just paid.
        EXPECT_EQ(d.lbPendente->text(), QStringLiteral("400,00"));
        EXPECT_TRUE(d.edPesquisa->text().isEmpty());

        // Exactly the credit's value: stamped with the date and the user.
        Executa(QStringLiteral("UPDATE korva_fin.titulo_pagar SET valor = 400 WHERE sequencial_titulo_pagar = 7001"));
        Baixa(d, 0, QStringLiteral("7001"));
        EXPECT_EQ(Pagamentos(), QStringLiteral("7004:600.00:1,7001:400.00:1"));
        // The expected date is a constant, so this needs the payment day to be held at 3 June 2024
        // whatever day the test runs on.
        EXPECT_EQ(Carimbo(1), QStringLiteral("03/06/2024 POSTGRES"));
        EXPECT_EQ(d.lbTotal->text(), QStringLiteral("1.000,00"));

        // Deleting a payment removes it with its link, and the stamp.
        EXPECT_TRUE(d.Q_Titulo.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 7004));
        dialogos->Answer(mrYes);
        d.b_exclui->click();
        EXPECT_EQ(Pagamentos(), QStringLiteral("7001:400.00:1"));
        // With 400 left of 1000 the credit is no longer identified, so the date and the user must
        // go along with the payment.
        EXPECT_EQ(Carimbo(1), QStringLiteral("-"));
        // ... and its title is open again, as before the payment.
        EXPECT_EQ(Valor(QStringLiteral("SELECT coalesce(valor_pago::text, '-') || ':' || (data_baixa IS NULL) "
                                       "FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 7004")),
                  QStringLiteral("-:true"));
        return mrCancel;
    });
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(QLatin1Char('\n')).toStdString();
    // The list was not run again by the test, so closing the detail must have refreshed it: 1000
    // less the remaining 400 leaves 600 pending.
    EXPECT_EQ(lista_->Q_Credito.FieldByName(QStringLiteral("VALOR_PENDENTE"))->AsDecimal(), D("600"));
}

TEST_F(CreditosFornecedorTest, PesquisaOfereceSoTitulosDoFornecedorMoedaEEmpresaDoCredito)
{
    ScriptedDialogs dialogos;
    NoDetalhe(dialogos, 1, [&](TF_IdentificacaoCreditoPagarDetalhe& d) {
        // Criterion 1 searches by the title's number, which also decides the column that the
        // search hands back.
        d.ComboBox1->setCurrentIndex(1);
        QStringList oferecidos;
        dialogos->AnswerModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& pesquisa) {
            auto& q = pesquisa.Query;
            for (q.First(); !q.Eof(); q.Next())
                oferecidos << q.Fields(0)->AsString();
            // Puts the cursor back on a row after the loop has run to the end; 7004 is the title
            // that mrOk will choose.
            q.Locate(QStringLiteral("Chave"), 7004);
            return mrOk;
        });
        d.b_titulos->click();
        oferecidos.sort();
        // 7002 is left out because it is in the other currency, and 7003 because it belongs to
        // supplier 200.
        EXPECT_EQ(oferecidos, (QStringList{QStringLiteral("7001"), QStringLiteral("7004")}));
        // The criterion's column is what comes back: the number here.
        EXPECT_EQ(d.edPesquisa->text(), QStringLiteral("NF-7004"));
        // A title brought by the search enables the button just as a typed one does.
        EXPECT_TRUE(d.b_baixar->isEnabled());
        return mrCancel;
    });
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(QLatin1Char('\n')).toStdString();
}

TEST_F(CreditosFornecedorTest, SairDaPesquisaComTabBaixaOTitulo)
{
    ScriptedDialogs dialogos;
    NoDetalhe(dialogos, 1, [&](TF_IdentificacaoCreditoPagarDetalhe& d) {
        // No criterion is chosen, so the text is matched by the one the window starts with, the
        // title's key.
        d.edPesquisa->setText(QStringLiteral("7004"));
        // The event is built and sent directly, so no window needs real focus. sendEvent handles
        // it before returning, and the payment can be checked on the next line. The reason carried
        // by the event is what tells leaving by Tab from losing the window.
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(d.edPesquisa, &saida);
        EXPECT_EQ(Pagamentos(), QStringLiteral("7004:600.00:1"));
        EXPECT_TRUE(d.edPesquisa->text().isEmpty());
        // Leaving for another window (a dialog coming up) pays nothing.
        d.edPesquisa->setText(QStringLiteral("7001"));
        QFocusEvent janela(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(d.edPesquisa, &janela);
        // The text 7001 was still waiting in the edit, so an unchanged payment list shows that it
        // was the reason for losing focus that held the payment back.
        EXPECT_EQ(Pagamentos(), QStringLiteral("7004:600.00:1"));
        return mrCancel;
    });
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(QLatin1Char('\n')).toStdString();
}

TEST_F(CreditosFornecedorTest, TitulosRecusadosNaoGravamNada)
{
    // The cases run against credit 1, in currency 1 and of supplier 100. "abc" yields no key and
    // "9999" a key without a title, and both give the same message; the last row does the same for
    // a search by number.
    struct Caso {
        int criterio;
        const char* texto;
        const char* mensagem;
    } casos[] = {
        {0, "7002", "Título pagar de moeda diferente do crédito !"},
        {0, "7003", "Este título não pertence ao fornecedor do crédito !"},
        {0, "abc", "Título pagar inexistente nesta empresa!"},
        {0, "9999", "Título pagar inexistente nesta empresa!"},
        {1, "NF-9999", "Título pagar inexistente nesta empresa!"},
    };
    ScriptedDialogs dialogos;
    NoDetalhe(dialogos, 1, [&](TF_IdentificacaoCreditoPagarDetalhe& d) {
        for (const Caso& c : casos) {
            // Forgets the messages of the case before, so that the comparison below sees this
            // case's message alone.
            dialogos->ClearShown();
            Baixa(d, c.criterio, QString::fromUtf8(c.texto));
            EXPECT_EQ(dialogos->Texts(), QStringList{QString::fromUtf8(c.mensagem)}) << c.texto;
            // A refusal clears the search just as a payment does, so the next case starts from an
            // empty edit.
            EXPECT_TRUE(d.edPesquisa->text().isEmpty());
            EXPECT_EQ(d.Q_Titulo.RecordCount(), 0);
        }
        return mrCancel;
    });
    EXPECT_EQ(Pagamentos(), QString());
}

TEST_F(CreditosFornecedorTest, FalhaNoVinculoNaoDeixaPagamento)
{
    ScriptedDialogs dialogos;
    // Makes the write to the link table fail, the step that ties a payment to its credit. The
    // object is declared before the detail opens so that it is in force when the title is paid.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.credito_pagar_identificado"));
    NoDetalhe(dialogos, 1, [&](TF_IdentificacaoCreditoPagarDetalhe& d) {
        Baixa(d, 0, QStringLiteral("7001"));
        EXPECT_EQ(d.Q_Titulo.RecordCount(), 0);
        return mrCancel;
    });
    // The payment and its link stand or fall together. Had the payment stayed without its link,
    // this would read "7001:1000.00:-".
    EXPECT_EQ(Pagamentos(), QString());
    EXPECT_EQ(Carimbo(1), QStringLiteral("-"));
}

TEST_F(CreditosFornecedorTest, BaixarPeloDetalheGravaOsValoresDigitadosComOVinculo)
{
    // Account 901 hangs under 902, which makes 902 a parent that cannot take postings. 901 is also
    // the company's preset account for surcharge 1, and the two flags allow the value and the
    // account to be changed during a payment.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa, ativa)
VALUES (901, '3101', 'Juros pagos', 1, 1), (902, '31', 'Despesas financeiras', 1, 1);
UPDATE korva_fis.conta_contabil SET codigo_conta_pai = 902 WHERE codigo_conta_contabil = 901;
UPDATE korva_fin.parametros SET pag_acrescimo1 = 901, pag_acrescimo1_permite_valor = 1, pag_acrescimo1_permite_conta = 1
 WHERE codigo_empresa = 1;
)SQL"));
    ScriptedDialogs dialogos;
    NoDetalhe(dialogos, 1, [&](TF_IdentificacaoCreditoPagarDetalhe& d) {
        d.edPesquisa->setText(QStringLiteral("7004"));
        // The payment window is a second modal inside the detail's step, so its answer is queued
        // here and used by the b_baixardetalhe click further down.
        dialogos->AnswerModal<TF_IdentificacaoCreditoPagarDetalheTitulo>([&](TF_IdentificacaoCreditoPagarDetalheTitulo& p) {
            EXPECT_TRUE(p.DBEdit1->isEnabled());
            EXPECT_TRUE(p.DBEdit7->isEnabled());
            EXPECT_FALSE(p.DBEdit8->isEnabled());
            // The payment window edits the detail's own Q_Titulo row, which is why the values are
            // set through d and not through p.
            d.Q_Titulo.FieldByName(QStringLiteral("ACRESCIMO1"))->SetAsDecimal(D("15"));
            p.Atualiza_Valor();
            // The row shows the account's visible number, 3101, which belongs to the preset
            // account 901.
            EXPECT_EQ(d.Q_Titulo.FieldByName(QStringLiteral("CONTA_CA1"))->AsString(), QStringLiteral("3101"));
            // A negative value is refused at posting, naming it; nothing is written.
            d.Q_Titulo.FieldByName(QStringLiteral("ACRESCIMO1"))->SetAsDecimal(D("-15"));
            // The refusal leaves the window open with its row intact. The next lines rely on this
            // to correct the value and try again.
            p.B_Grava->click();
            EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("O Acréscimo 1 da baixa não pode ser negativo!"));
            EXPECT_EQ(Pagamentos(), QString());
            d.Q_Titulo.FieldByName(QStringLiteral("ACRESCIMO1"))->SetAsDecimal(D("15"));
            p.Atualiza_Valor();
            // A parent account is refused at posting; nothing is written.
            d.Q_Titulo.FieldByName(QStringLiteral("CONTA_CA1"))->SetAsString(QStringLiteral("31"));
            p.B_Grava->click();
            EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("A conta acréscimo 1 não é do último nível !"));
            EXPECT_EQ(Pagamentos(), QString());
            d.Q_Titulo.FieldByName(QStringLiteral("CONTA_CA1"))->SetAsString(QStringLiteral("3101"));
            p.B_Grava->click();
            // The last B_Grava click has already settled the window's result, so the step returns
            // mrNone and adds none of its own.
            return mrNone;
        });
        d.b_baixardetalhe->click();
        // 600 open plus the surcharge of 15.
        EXPECT_EQ(Pagamentos(), QStringLiteral("7004:615.00:1"));
        // What is stored is the account's internal key, 901, not the 3101 shown in the row.
        EXPECT_EQ(Valor(QStringLiteral("SELECT conta_acrescimo1 FROM korva_fin.pagamento_fatura")), QStringLiteral("901"));
        return mrCancel;
    });
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(QLatin1Char('\n')).toStdString();
}

// The payment's account lookups: the buttons and F3 (surcharge 1 only while
// its button is enabled), a typed account's description on exit, and
// "&Sair" summing the values again before the save.
TEST_F(CreditosFornecedorTest, ContasDoPagamentoPelaPesquisaPorF3ENaSaidaESairRecalcula)
{
    // 901 and 903 hang under 902, so account 31 is a parent and must be missing from the search.
    // Surcharge 1 and discount 1 have preset accounts that may be changed.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa, ativa) VALUES
    (901, '3101', 'Juros pagos', 1, 1), (902, '31', 'Despesas financeiras', 1, 1),
    (903, '3102', 'Multas pagas', 1, 1), (904, '3201', 'Descontos obtidos', 1, 1);
UPDATE korva_fis.conta_contabil SET codigo_conta_pai = 902 WHERE codigo_conta_contabil IN (901, 903);
UPDATE korva_fin.parametros SET pag_acrescimo1 = 901, pag_acrescimo1_permite_valor = 1, pag_acrescimo1_permite_conta = 1,
       pag_desconto1 = 904, pag_desconto1_permite_valor = 1, pag_desconto1_permite_conta = 1
 WHERE codigo_empresa = 1;
)SQL"));
    // Finds the action bound to F3 among an edit's own actions, or null when there is none.
    // Triggering the action needs no keyboard focus.
    const auto f3De = [](QWidget* edit) -> QAction* {
        for (QAction* a : edit->actions())
            if (a->shortcut() == QKeySequence(Qt::Key_F3))
                return a;
        return nullptr;
    };
    // Queues the answer to one account search: it picks conta, or cancels when conta is empty. The
    // inner lambda copies conta because it runs after this helper has returned. It copies only the
    // pointer to oferecidas, so that list must outlive the search.
    const auto escolhe = [](ScriptedDialogs& dialogos, const QString& conta, QStringList* oferecidas = nullptr) {
        dialogos->AnswerModal<TF_PesquisaGlobal2>([=](TF_PesquisaGlobal2& s) {
            if (oferecidas)
                for (s.Query.First(); !s.Query.Eof(); s.Query.Next())
                    *oferecidas << s.Query.Fields(1)->AsString();
            if (conta.isEmpty())
                return mrCancel;
            EXPECT_TRUE(s.Query.Locate(QStringLiteral("Conta Contábil"), conta)) << conta.toStdString();
            return mrOk;
        });
    };
    ScriptedDialogs dialogos;
    NoDetalhe(dialogos, 1, [&](TF_IdentificacaoCreditoPagarDetalhe& d) {
        d.edPesquisa->setText(QStringLiteral("7004"));
        dialogos->AnswerModal<TF_IdentificacaoCreditoPagarDetalheTitulo>([&](TF_IdentificacaoCreditoPagarDetalheTitulo& p) {
            // Reads from the shared row, so it sees at once what a search or an exit handler has
            // written.
            const auto campo = [&](const char* nome) { return d.Q_Titulo.FieldByName(QLatin1String(nome))->AsString(); };
            QStringList oferecidas;
            escolhe(dialogos, QStringLiteral("3201"), &oferecidas);
            p.b_cd1->click();
            oferecidas.sort();
            // The three accounts at the last level are offered; 31, the parent of 3101 and 3102,
            // is not.
            EXPECT_EQ(oferecidas, (QStringList{QStringLiteral("3101"), QStringLiteral("3102"), QStringLiteral("3201")}));
            EXPECT_EQ(campo("CONTA_CD1"), QStringLiteral("3201"));
            EXPECT_EQ(campo("DESCRICAO_CONTA_CD1"), QStringLiteral("Descontos obtidos"));

            QAction* f3 = f3De(p.DBEdit11);
            QAction* f3Desconto = f3De(p.DBEdit13);
            // A GoogleTest ASSERT returns without a value, which does not compile in a lambda that
            // returns a result. The failure is therefore recorded by hand, and the step leaves
            // before a null action is used.
            if (!f3 || !f3Desconto) {
                ADD_FAILURE() << "no F3 on the account edits";
                return mrCancel;
            }
            escolhe(dialogos, QStringLiteral("3102"));
            f3->trigger();
            EXPECT_EQ(campo("CONTA_CA1"), QStringLiteral("3102"));
            EXPECT_EQ(campo("DESCRICAO_CONTA_CA1"), QStringLiteral("Multas pagas"));
            // Writing the field leaves the old description, "Multas pagas", beside the new
            // account. The edit's exit handler looks it up again, so it is called here.
            d.Q_Titulo.FieldByName(QStringLiteral("CONTA_CA1"))->SetAsString(QStringLiteral("3101"));
            p.DBEdit11->OnExit();
            EXPECT_EQ(campo("DESCRICAO_CONTA_CA1"), QStringLiteral("Juros pagos"));

            // Surcharge 1's button disabled: F3 there opens nothing; the others' F3 still does.
            p.b_ca1->setEnabled(false);
            // The count of dialogs shown so far is the measure: it must not move for the disabled
            // surcharge 1 and must rise by one for discount 1.
            const size_t vistos = dialogos->Shown().size();
            f3->trigger();
            EXPECT_EQ(dialogos->Shown().size(), vistos);
            // Queued only after the disabled F3 has been tried, so the cancel is there for the
            // discount's search.
            escolhe(dialogos, QString());
            f3Desconto->trigger();
            EXPECT_EQ(dialogos->Shown().size(), vistos + 1);
            EXPECT_EQ(campo("CONTA_CD1"), QStringLiteral("3201"));  // cancelled: kept

            // An account typed and not yet left, and values set on the row: "&Sair"
            // runs the edit's exit, then sums the values, then asks to save.
            p.show();
            // Unlike the steps before, this one needs true keyboard focus, because it is about an
            // edit the user has not left yet. The window must be shown and active before setFocus
            // can take effect.
            QApplication::setActiveWindow(&p);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&p));
            p.DBEdit13->setFocus(Qt::TabFocusReason);
            EXPECT_TRUE(p.DBEdit13->hasFocus());
            // Selecting the text first makes the typed 3102 replace 3201 instead of being added to
            // it.
            p.DBEdit13->selectAll();
            QTest::keyClicks(p.DBEdit13, QStringLiteral("3102"));
            d.Q_Titulo.FieldByName(QStringLiteral("ACRESCIMO1"))->SetAsDecimal(D("15"));
            d.Q_Titulo.FieldByName(QStringLiteral("DESCONTO1"))->SetAsDecimal(D("20"));
            dialogos->Answer(mrYes);
            // click() from code does not move the focus away from the account edit, so the typed
            // account is looked up only if the button's handler runs the edit's exit itself.
            p.B_Sair->click();
            return mrNone;
        });
        d.b_baixardetalhe->click();
        // 600 + 15 - 20 = 595. The sum could not be right without the recalculation, as both
        // values were set with no call to Atualiza_Valor.
        EXPECT_EQ(Pagamentos(), QStringLiteral("7004:595.00:1"));
        // 901 is the preset account of surcharge 1. 903 is the typed 3102, which took the place of
        // 904, chosen earlier by search.
        EXPECT_EQ(Valor(QStringLiteral("SELECT conta_acrescimo1 || ':' || conta_desconto1 FROM korva_fin.pagamento_fatura")),
                  QStringLiteral("901:903"));
        return mrCancel;
    });
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(QLatin1Char('\n')).toStdString();
    // No answer is left over, so the question to save was really asked.
    EXPECT_EQ(dialogos->PendingAnswers(), 0);
}

// Each account button of the payment fills its own account and description;
// leaving without saving writes nothing.
TEST_F(CreditosFornecedorTest, CadaBotaoDeContaDoPagamentoPreencheASuaConta)
{
    // Four accounts without a parent, one for each button, so a button that filled a neighbour's
    // field would show up at once. The flags allow the account to be changed in the four slots.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa, ativa) VALUES
    (901, '3101', 'Juros pagos', 1, 1), (903, '3102', 'Multas pagas', 1, 1),
    (904, '3201', 'Descontos obtidos', 1, 1), (905, '3202', 'Abatimentos obtidos', 1, 1);
UPDATE korva_fin.parametros SET pag_acrescimo1_permite_conta = 1, pag_acrescimo2_permite_conta = 1,
       pag_desconto1_permite_conta = 1, pag_desconto2_permite_conta = 1
 WHERE codigo_empresa = 1;
)SQL"));
    struct Caso {
        // A pointer to member lets the table name the buttons before the window exists; it is
        // joined to the real window with p.*c.botao once that is open.
        QToolButton* TF_IdentificacaoCreditoPagarDetalheTitulo::*botao;
        const char* campo;
        const char* descricao;
        const char* conta;
        const char* nome;
    } casos[] = {
        {&TF_IdentificacaoCreditoPagarDetalheTitulo::b_ca1, "CONTA_CA1", "DESCRICAO_CONTA_CA1", "3101", "Juros pagos"},
        {&TF_IdentificacaoCreditoPagarDetalheTitulo::b_ca2, "CONTA_CA2", "DESCRICAO_CONTA_CA2", "3102", "Multas pagas"},
        {&TF_IdentificacaoCreditoPagarDetalheTitulo::b_cd1, "CONTA_CD1", "DESCRICAO_CONTA_CD1", "3201", "Descontos obtidos"},
        {&TF_IdentificacaoCreditoPagarDetalheTitulo::b_cd2, "CONTA_CD2", "DESCRICAO_CONTA_CD2", "3202", "Abatimentos obtidos"},
    };
    ScriptedDialogs dialogos;
    NoDetalhe(dialogos, 1, [&](TF_IdentificacaoCreditoPagarDetalhe& d) {
        d.edPesquisa->setText(QStringLiteral("7004"));
        dialogos->AnswerModal<TF_IdentificacaoCreditoPagarDetalheTitulo>([&](TF_IdentificacaoCreditoPagarDetalheTitulo& p) {
            for (const Caso& c : casos) {
                const QString conta = QString::fromUtf8(c.conta);
                // The account is copied into the answer, which runs later, inside the button's
                // click.
                dialogos->AnswerModal<TF_PesquisaGlobal2>([conta](TF_PesquisaGlobal2& s) {
                    EXPECT_TRUE(s.Query.Locate(QStringLiteral("Conta Contábil"), conta)) << conta.toStdString();
                    return mrOk;
                });
                EXPECT_TRUE((p.*c.botao)->isEnabled()) << c.campo;
                (p.*c.botao)->click();
                EXPECT_EQ(d.Q_Titulo.FieldByName(QLatin1String(c.campo))->AsString(), conta) << c.campo;
                EXPECT_EQ(d.Q_Titulo.FieldByName(QLatin1String(c.descricao))->AsString(), QString::fromUtf8(c.nome)) << c.campo;
            }
            // Answers no to the question whether to save. The accounts filled above exist only in
            // the row, so nothing may reach the table.
            dialogos->Answer(mrNo);
            p.B_Sair->click();
            return mrNone;
        });
        d.b_baixardetalhe->click();
        return mrCancel;
    });
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(dialogos->PendingAnswers(), 0);
    EXPECT_EQ(Pagamentos(), QString());
}

TEST_F(CreditosFornecedorTest, TotalAcimaDoCreditoMantemODetalheAbertoMasNaoAConsulta)
{
    // A payment of 1.000,00 on the 500,00 dollar credit, left by an earlier edit.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, valor_liquido, valor_bruto)
VALUES (50, 7002, 1000.00, 1000.00);
INSERT INTO korva_fin.credito_pagar_identificado (id_credito_pagar_identificado, id_credito_pagar, id_pagamento_fatura)
VALUES (50, 2, 50);
)SQL"));
    const QString excesso = QStringLiteral("ATENÇÃO: O Total líquido dos títulos, ultrapassa o valor do crédito !");
    ScriptedDialogs dialogos;
    // Credit 2 is worth 500, and the payment laid down above has a net value of 1000, so the total
    // is over the credit from the moment the detail opens.
    NoDetalhe(dialogos, 2, [&](TF_IdentificacaoCreditoPagarDetalhe& d) {
        d.Close();
        // Close() was refused, so the detail is still modal and the user can correct the payments.
        EXPECT_TRUE(d.IsShowingModal());
        EXPECT_EQ(dialogos->Texts().last(), excesso);
        // Brings the total down to exactly 500 in the table. This lets the detail close when the
        // step returns mrCancel, where the Close() above was held back.
        Executa(QStringLiteral("UPDATE korva_fin.pagamento_fatura SET valor_liquido = 500 WHERE id_pagamento_fatura = 50"));
        return mrCancel;
    });
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(QLatin1Char('\n')).toStdString();

    // The consultation from the write-off dialog cannot mend it, so it closes.
    Executa(QStringLiteral("UPDATE korva_fin.pagamento_fatura SET valor_liquido = 1000 WHERE id_pagamento_fatura = 50;"
                           "INSERT INTO korva_fin.credito_pagar (id_credito_pagar, codigo_fornecedor, data, valor, id_nota_devolucao) "
                           "VALUES (3, 100, DATE '2024-06-02', 70, 10)"));
    // The same warning was shown in the first half, so the old messages are dropped; the check at
    // the end can then be met only by the consultation.
    dialogos->ClearShown();
    dialogos->AnswerModal<TF_IdentificacaoCreditoPagarDetalhe>([&](TF_IdentificacaoCreditoPagarDetalhe& d) {
        // Credit 3, just inserted, has the same supplier and date as credit 2, so those two values
        // alone would bring two rows here.
        EXPECT_EQ(d.MainTable->RecordCount(), 1);  // :chave keeps that credit alone
        EXPECT_EQ(d.Q_Titulo.RecordCount(), 1);
        // In the consultation paying, deleting and typing a title are closed off, so the excess
        // can be seen but not corrected.
        EXPECT_FALSE(d.b_baixar->isEnabled());
        EXPECT_FALSE(d.b_exclui->isEnabled());
        EXPECT_TRUE(d.edPesquisa->isReadOnly());
        EXPECT_EQ(d.lbTotal->text(), QStringLiteral("1.000,00"));
        return mrCancel;
    });
    // Called with the credit, its supplier and its date. The warning is still shown, but this time
    // it does not stop the window from closing.
    ConsultaCreditoPagar(nullptr, 2, 100, QDate(2024, 6, 2));
    EXPECT_TRUE(dialogos->Texts().contains(excesso));
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(QLatin1Char('\n')).toStdString();
}

TEST_F(CreditosFornecedorTest, ModificaGravaSoAsContasComOsValoresSomenteLeitura)
{
    // Lays down a finished payment of 600 plus a surcharge of 10, net 610, linked to credit 1. Its
    // surcharge account is left empty so that the change made below can be told apart.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa, ativa)
VALUES (903, '3102', 'Multas pagas', 1, 1);
INSERT INTO korva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, valor_bruto, acrescimo1, valor_liquido)
VALUES (60, 7004, 600.00, 10.00, 610.00);
INSERT INTO korva_fin.credito_pagar_identificado (id_credito_pagar_identificado, id_credito_pagar, id_pagamento_fatura)
VALUES (60, 1, 60);
UPDATE korva_fin.parametros SET pag_acrescimo1_permite_valor = 1, pag_acrescimo1_permite_conta = 1 WHERE codigo_empresa = 1;
)SQL"));
    ScriptedDialogs dialogos;
    NoDetalhe(dialogos, 1, [&](TF_IdentificacaoCreditoPagarDetalhe& d) {
        dialogos->AnswerModal<TF_IdentificacaoCreditoPagarDetalheTitulo>([&](TF_IdentificacaoCreditoPagarDetalheTitulo& p) {
            EXPECT_TRUE(p.DBEdit7->isReadOnly());
            EXPECT_FALSE(p.DBEdit1->isEnabled());
            EXPECT_TRUE(p.b_ca1->isEnabled());  // the company lets the account be chosen
            // Writing to the field goes around the read-only edit. The 99 sits in the row when it
            // is saved, so the test shows that the save itself leaves the values out.
            d.Q_Titulo.FieldByName(QStringLiteral("ACRESCIMO1"))->SetAsDecimal(D("99"));
            d.Q_Titulo.FieldByName(QStringLiteral("CONTA_CA1"))->SetAsString(QStringLiteral("3102"));
            p.B_Grava->click();
            return mrNone;
        });
        d.b_modifica->click();
        return mrCancel;
    });
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(QLatin1Char('\n')).toStdString();
    // The surcharge keeps its 10.00 while the account becomes 903, the key of 3102.
    EXPECT_EQ(Valor(QStringLiteral("SELECT acrescimo1 || ':' || conta_acrescimo1 FROM korva_fin.pagamento_fatura")),
              QStringLiteral("10.00:903"));
    // The net value is still 600 + 10, so the 99 did not enter the sum either.
    EXPECT_EQ(Pagamentos(), QStringLiteral("7004:610.00:1"));
}

TEST_F(CreditosFornecedorTest, RelatorioSomaPorMoedaComOCriterioDoFiltro)
{
    ScriptedDialogs dialogos;
    // Prints the list, closes the preview at once, then reads the summary that printing left in
    // Q_Resumo, one line per currency with its sign, value and pending value. The preview's answer
    // must be queued before B_PrintClick because the preview is modal.
    auto mostra = [&] {
        dialogos->AnswerModal<TF_Preview>([](TF_Preview&) { return mrCancel; });
        lista_->B_PrintClick();
        QStringList linhas;
        for (lista_->Q_Resumo.First(); !lista_->Q_Resumo.Eof(); lista_->Q_Resumo.Next())
            linhas << lista_->Q_Resumo.FieldByName(QStringLiteral("CIFRA_INDICE"))->AsString() + QLatin1Char(' ') +
                          lista_->Q_Resumo.FieldByName(QStringLiteral("VALOR"))->AsString() + QLatin1Char(' ') +
                          lista_->Q_Resumo.FieldByName(QStringLiteral("VALOR_PENDENTE"))->AsString();
        return linhas;
    };
    // Nothing has been paid yet, so in each currency the pending value equals the total. The two
    // currencies are not added together.
    EXPECT_EQ(mostra(), (QStringList{QStringLiteral("R$ 1000.00 1000.00"), QStringLiteral("US$ 500.00 500.00")}));

    // The field holds an extra condition for the list. Only credit 1, of 1000, is above 600, and
    // the summary must drop the dollar line with it.
    lista_->ULTIMO_CRITERIO_Filtro = QStringLiteral("valor > 600");
    lista_->b_executaClick();
    EXPECT_EQ(lista_->Q_Credito.RecordCount(), 1);
    EXPECT_EQ(mostra(), QStringList{QStringLiteral("R$ 1000.00 1000.00")});

    // The document itself: header, supplier group, currency sums and the totals.
    lista_->ULTIMO_CRITERIO_Filtro.clear();
    lista_->b_executaClick();
    // Called for its effect, not its result: it fills Q_Resumo again without the condition, and
    // the report below is built from that query.
    mostra();
    RelatorioCreditoPagar relatorio(lista_->Q_Credito, lista_->Q_Resumo, QStringLiteral("Período: 01/06/2024 a 02/06/2024"),
                                    TextoSituacao(lista_->Caixas()));
    // The folder and the PDF in it are removed when the test ends, on a failed ASSERT too.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("creditos.pdf"));
    QFile saida(arquivo);
    ASSERT_TRUE(saida.open(QIODevice::WriteOnly));
    saida.write(relatorio.Relatorio().ExportPdf());
    // Closing flushes the written bytes to disk before another reader opens the same file.
    saida.close();
    // simplified() turns each run of blanks and line breaks into one space, so the expected texts
    // can cross columns and lines of the page with single spaces.
    const QString texto = korva::test::PdfToText(arquivo).simplified();
    for (const char* esperado : {"Crédito Fornecedor Período: 01/06/2024 a 02/06/2024", "Situação: Pendente",
                                 "Fornecedor: 100 Fazenda Boa Vista", "01/06/2024 5001", "R$ 1.000,00 1.000,00",
                                 "US$ 500,00 500,00", "Total", "Pag.: 1"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << " in " << texto.toStdString();

    // A condition that would reach past the list is refused before any statement.
    lista_->ULTIMO_CRITERIO_Filtro = QStringLiteral("1 = 1) OR (1 = 1");
    dialogos->ClearShown();
    // The user is told through a dialog and the run is then given up with EAbort, so the caller
    // goes no further. Exactly one message is expected.
    EXPECT_THROW(lista_->b_executaClick(), platform::EAbort);
    ASSERT_EQ(dialogos->Texts().size(), 1);
    EXPECT_TRUE(dialogos->Texts().first().startsWith(QStringLiteral("Erro no filtro!")));
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
