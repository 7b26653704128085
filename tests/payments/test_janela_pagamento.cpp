/*
 * Opens the title payment window on a test database, works its controls and compares the result
 * with what the window lists, shows and asks. A test first writes its parameters and titles, then
 * calls Abre, sets a control and runs that control's handler by hand or sends a key. Results are
 * read back from the open-titles query, from labels and panel sizes, and from the work tables
 * korva.clausula_in and korva_fin.temp_moeda_liquidacao. A ScriptedDialogs object is in scope
 * wherever a message or modal window is expected, recording the texts and giving the answers.
 * Refusals on leaving a field surface as EAbort, while the execute button returns normally after
 * its message.
 */
#include "tests/payments/PagamentoFixture.h"
#include "tests/payments/TerminalFalso.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/Application.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DateEdit.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/NumEdit.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"
#include "src/payments/FiltroTitulosAbertos.h"
#include "src/payments/U_Pagamento_Titulo_Novo.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Pagos.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace korva::pagamento;
using platform::ui::mrOk;
using platform::ui::testing::ScriptedDialogs;

// The carriage return is part of the message, so both halves form one dialog text and are compared
// as one. With payment release switched on the window uses another second half, which the release
// test spells out itself.
const QString kInexistente = QStringLiteral("Título pagar inexistente nesta empresa !") + QLatin1Char('\r') +
                             QStringLiteral(" Já liquidado, ou já enviado para pagamento eletrônico!");

// Holds the single window of a test and the steps the tests repeat. The helpers go through the
// same edit, combo and exit handlers as a user, so a refusal inside a handler reaches the test as
// an exception.
class JanelaPagamentoTest : public teste_pagamento::PagamentoFixture {
protected:
    // The window is destroyed before the base fixture's own teardown, so it cannot outlive what
    // that teardown releases. A test that stopped before Abre leaves a null pointer here, and
    // deleting null does nothing.
    void TearDown() override
    {
        delete janela_;
        PagamentoFixture::TearDown();
    }

    // Creates and shows the window, and is meant to be called once per test: a second call would
    // overwrite janela_ and lose the first window. Parameters that shape the opening state have to
    // be in the database before it.
    TF_Pagamento_Titulo_Novo& Abre()
    {
        janela_ = platform::ui::CreateForm<TF_Pagamento_Titulo_Novo>(nullptr);
        // Set before Show, so code that reaches the window through this global while it is being
        // shown already finds it.
        F_Pagamento_Titulo_Novo = janela_;
        janela_->Show();
        return *janela_;
    }

    // Selects a criterion and runs the change handler directly, so the handler runs even when the
    // index is already the current one, as with CriterioChave on a fresh window. An index of -1
    // leaves the combo with no selection.
    void Criterio(int criterio)
    {
        janela_->ComboBox1->setCurrentIndex(criterio);
        janela_->ComboBox1Change();
    }

    // Leaving the field is what starts the search, so this call both adds the key and refreshes
    // the list. A refused key leaves through here as EAbort. The edit takes a double, which holds
    // whole numbers exactly up to 2^53.
    void DigitaChave(qint64 chave)
    {
        janela_->Edit1->SetValue(double(chave));
        janela_->Edit1Exit();
    }

    // Returns the listed title keys in the query's own order. It moves the cursor and leaves it
    // past the last row, so code that needs a current row has to position it again.
    QList<qint64> Listados()
    {
        QList<qint64> chaves;
        auto& q = janela_->Q_Titulo_Aberto;
        // A closed query gives the same empty result as an open one without rows. Tests that care
        // about the difference check Active() themselves.
        if (!q.Active())
            return chaves;
        for (q.First(); !q.Eof(); q.Next())
            chaves << q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsLargeInt();
        return chaves;
    }

    // Returns a row count as text, not the keys: the rows of korva.clausula_in whose chave is 1.
    // Tests compare it with "0" to see that no key was kept.
    QString ListaChaves()
    {
        return korva::sql::Valor(QStringLiteral("SELECT count(*) FROM korva.clausula_in WHERE chave = 1")).toString();
    }

    // Owned by the fixture; null until Abre and deleted in TearDown.
    TF_Pagamento_Titulo_Novo* janela_ = nullptr;
};

// When the local company follows the bank account, the user has no local company to choose: its
// combo and label are hidden, the panel shrinks to 15 instead of 38, and the company filter opens
// on company 1 instead of on 0, "<Todas>".
TEST_F(JanelaPagamentoTest, EmpresaLocalPelaContaEscondeOLocalESeguraAEmpresaAtual)
{
    // Both rows must exist before Abre, since the checks read the state right after opening. The
    // employee row belongs to the user POSTGRES and is what turns permite_cancelar to 1; the next
    // test has no such row and expects 0.
    Executa(QStringLiteral("UPDATE korva_fin.parametros SET utiliza_empresa_local_cc = 1 WHERE codigo_empresa = 1;"
                           "INSERT INTO korva_rh.funcionario (username, cancelar_liquidacao) VALUES ('POSTGRES', 1)"));
    auto& janela = Abre();
    EXPECT_EQ(janela.V_UtilizaEmpresaLocalConformeContaCorrente, 1);
    EXPECT_TRUE(janela.DBLookupComboBox1->isHidden());
    EXPECT_TRUE(janela.Label4->isHidden());
    EXPECT_EQ(janela.Pnl_EmpresaLocal->height(), 15);
    EXPECT_EQ(janela.DBLookupComboBox2->currentText(), QStringLiteral("(01) Frigorífico Teste Ltda"));
    EXPECT_EQ(janela.EmpresaFiltro(), 1);
    EXPECT_EQ(janela.permite_cancelar, 1);
    // The panel is 41 high with a first foreign currency configured and 25 without one, when the
    // second total and its label are hidden.
    EXPECT_EQ(janela.Panel7->height(), 41);
    EXPECT_EQ(janela.LbNacional->text(), QStringLiteral("Valor Total (R$) "));
    EXPECT_EQ(janela.LbEstrangeira1->text(), QStringLiteral("Valor Total (US$) "));
}

// The counterpart of the previous test: with the parameter off, the local company can be chosen
// and the filter opens on "<Todas>".
TEST_F(JanelaPagamentoTest, SemEmpresaLocalPelaContaMostraOLocalETodas)
{
    Executa(QStringLiteral("UPDATE korva.config_korva SET moeda_estrangeira1 = NULL"));
    auto& janela = Abre();
    EXPECT_EQ(janela.V_UtilizaEmpresaLocalConformeContaCorrente, 0);
    EXPECT_FALSE(janela.DBLookupComboBox1->isHidden());
    EXPECT_EQ(janela.Pnl_EmpresaLocal->height(), 38);
    EXPECT_EQ(janela.DBLookupComboBox1->currentText(), QStringLiteral("(01) Frigorífico Teste Ltda"));
    EXPECT_EQ(janela.DBLookupComboBox2->currentText(), QStringLiteral("(0) <Todas> "));
    // Code 0 in the filter means no restriction by company, while the window's own current company
    // stays 1.
    EXPECT_EQ(janela.EmpresaFiltro(), 0);
    EXPECT_EQ(janela.empresa, 1);
    // No first foreign currency, no employee row.
    EXPECT_EQ(janela.Panel7->height(), 25);
    EXPECT_TRUE(janela.LbEstrangeira1->isHidden());
    EXPECT_TRUE(janela.DBText2->isHidden());
    EXPECT_EQ(janela.permite_cancelar, 0);
    // Shown on the key criterion with the list closed and nothing to pay.
    EXPECT_EQ(janela.ComboBox1->currentIndex(), CriterioChave);
    EXPECT_FALSE(janela.Q_Titulo_Aberto.Active());
    EXPECT_FALSE(janela.b_detalhes->isEnabled());
    EXPECT_EQ(janela.Lbl_DescricaoGrupoEmpenho->text(), QStringLiteral("<Todos>"));
}

// Keys typed one after another build up a single list, which the company filter restricts and a
// change of criterion empties.
TEST_F(JanelaPagamentoTest, ChavesSeAcumulamEATrocaDeCriterioEsvaziaALista)
{
    Titulo(1);
    Titulo(2);
    Titulo(3);
    // Titles 4, 5 and 6 each fail for a different reason later on: 4 is already written off, 5 has
    // another local company, and 6 belongs to company 2. Key 99 has no title at all.
    Titulo(4, QStringLiteral("2024-06-10"), QStringLiteral("data_baixa = DATE '2024-06-01'"));
    Titulo(5, QStringLiteral("2024-06-10"), QStringLiteral("codigo_empresa_local = 2"));
    // Another company's title paid by the local company: "<Todas>" takes it.
    Titulo(6, QStringLiteral("2024-06-10"), QStringLiteral("codigo_empresa = 2"));
    auto& janela = Abre();
    ScriptedDialogs dialogos;
    DigitaChave(1);
    DigitaChave(2);
    DigitaChave(6);
    EXPECT_EQ(Listados(), (QList<qint64>{1, 2, 6}));
    // The entry is found by company code, not by position. Narrowing the filter from "<Todas>" to
    // company 1 is why title 6, listed a moment ago, is gone once key 3 is typed.
    janela.DBLookupComboBox2->setCurrentIndex(janela.DBLookupComboBox2->findData(1));
    janela.DBLookupComboBox2CloseUp();
    DigitaChave(3);
    EXPECT_EQ(Listados(), (QList<qint64>{1, 2, 3}));
    EXPECT_TRUE(janela.SpeedButton3->isEnabled());
    EXPECT_TRUE(janela.b_detalhes->isEnabled());
    // An accepted key is cleared from the field, ready for the next one.
    EXPECT_EQ(janela.Edit1->text(), QString());
    // Each listing registers the currencies of the titles it lists (1, 2, 6, 3); they stay until emptied.
    EXPECT_EQ(korva::sql::Valor(QStringLiteral("SELECT count(*) FROM korva_fin.temp_moeda_liquidacao")).toInt(), 4);

    // Key 6 was accepted under "<Todas>" and is refused now that the filter is company 1. After
    // each refusal the list must still be 1, 2, 3, so a bad key neither joins it nor damages it.
    for (qint64 recusada : {4, 5, 6, 99}) {
        EXPECT_THROW(DigitaChave(recusada), platform::EAbort);
        EXPECT_EQ(Listados(), (QList<qint64>{1, 2, 3})) << recusada;
    }
    // The dialog texts were not cleared in between, so four refusals give four entries, with the
    // same wording for the four different reasons.
    EXPECT_EQ(dialogos->Texts(), (QStringList{kInexistente, kInexistente, kInexistente, kInexistente}));

    // Leaving the key criterion closes the query, disables the details button, drops the stored
    // keys and swaps the key field for the title number field.
    Criterio(CriterioNumeroTitulo);
    EXPECT_FALSE(janela.Q_Titulo_Aberto.Active());
    EXPECT_FALSE(janela.b_detalhes->isEnabled());
    EXPECT_EQ(ListaChaves(), QStringLiteral("0"));
    EXPECT_FALSE(janela.Edit4->isHidden());
    EXPECT_TRUE(janela.Edit1->isHidden());
}

// With mandatory acceptance on, a title of origin 'M' is refused for lack of acceptance while one
// of origin 'T' passes.
TEST_F(JanelaPagamentoTest, AceiteObrigatorioRecusaNotaSemAceite)
{
    Titulo(1, QStringLiteral("2024-06-10"), QStringLiteral("origem = 'M'"));
    Titulo(2, QStringLiteral("2024-06-10"), QStringLiteral("origem = 'T'"));
    Executa(QStringLiteral("UPDATE korva.config_korva SET obrigatorio_aceite_pagamento = 1"));
    Abre();
    ScriptedDialogs dialogos;
    EXPECT_THROW(DigitaChave(1), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Este título deve passar pelo processo de aceite !")});
    // The refused key must not stay in the stored list, or it would take part in the next search;
    // typing key 2 afterwards therefore lists title 2 alone.
    EXPECT_EQ(ListaChaves(), QStringLiteral("0"));
    DigitaChave(2);
    EXPECT_EQ(Listados(), QList<qint64>{2});
}

// A title number is not unique, so one entry can add several titles: 'DUP-7' brings in 1 and 2 and
// leaves 3, numbered 'DUP-8', out.
TEST_F(JanelaPagamentoTest, NumeroCompartilhadoAcrescentaOsDoisTitulos)
{
    Titulo(1, QStringLiteral("2024-06-10"), QStringLiteral("numero_titulo = 'DUP-7'"));
    Titulo(2, QStringLiteral("2024-06-11"), QStringLiteral("numero_titulo = 'DUP-7'"));
    Titulo(3, QStringLiteral("2024-06-12"), QStringLiteral("numero_titulo = 'DUP-8'"));
    auto& janela = Abre();
    Criterio(CriterioNumeroTitulo);
    // The surrounding spaces are deliberate: the number has to match 'DUP-7' without them.
    janela.Edit4->setText(QStringLiteral("  DUP-7 "));
    janela.Edit4Exit();
    EXPECT_EQ(Listados(), (QList<qint64>{1, 2}));
    EXPECT_TRUE(janela.Edit4->text().isEmpty());
    // An empty text does nothing.
    janela.Edit4Exit();
    EXPECT_EQ(Listados(), (QList<qint64>{1, 2}));
}

// Covers searches that are turned down through the execute button or F9. These show a message, or
// do nothing, without throwing, so the calls stand outside EXPECT_THROW.
TEST_F(JanelaPagamentoTest, PeriodoInvertidoERemessaSemLiberacaoSaoRecusados)
{
    Titulo(1, QStringLiteral("2024-06-05"));
    auto& janela = Abre();
    Criterio(CriterioPeriodo);
    janela.DateEdit1->SetDate(QDate(2024, 6, 1));
    janela.DateEdit2->SetDate(QDate(2024, 6, 10));
    // F9 sent to the window runs the period search, just as the execute button does.
    QTest::keyClick(&janela, Qt::Key_F9);
    EXPECT_EQ(Listados(), QList<qint64>{1});

    ScriptedDialogs dialogos;
    // With 10 June as start and 1 June as end, the message appears and the start date is cleared.
    // The earlier result, title 1, stays listed because no new search was run.
    janela.DateEdit1->SetDate(QDate(2024, 6, 10));
    janela.DateEdit2->SetDate(QDate(2024, 6, 1));
    janela.b_executaClick();
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Data Inicial não pode ser maior que Data Final !")});
    EXPECT_FALSE(janela.DateEdit1->Date().isValid());
    EXPECT_EQ(Listados(), QList<qint64>{1});

    dialogos->ClearShown();
    // This test does not switch on payment release, so searching by remittance 80 is refused for
    // the missing parameter, before the question of whether the remittance exists.
    Criterio(CriterioRemessa);
    janela.edtRemessaPagto->SetValue(80);
    janela.b_executaClick();
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral(
                  "Não Está Parametrizado que Utiliza Processo de Liberação de Pagamento. Por Favor Verifique!")});
    EXPECT_FALSE(janela.Q_Titulo_Aberto.Active());

    // No criterion chosen: F9 searches nothing and registers no currency.
    dialogos->ClearShown();
    // The period search above registered a currency row. Emptying the table makes the later count
    // of 0 prove that F9 added nothing.
    korva::sql::Executa(QStringLiteral("DELETE FROM korva_fin.temp_moeda_liquidacao"));
    Criterio(-1);
    janela.DateEdit1->SetDate(QDate(2024, 6, 1));
    janela.DateEdit2->SetDate(QDate(2024, 6, 10));
    QTest::keyClick(&janela, Qt::Key_F9);
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    // (Leaving the key field reopens its own empty key list; the period is not searched.)
    EXPECT_EQ(Listados(), QList<qint64>{});
    EXPECT_EQ(korva::sql::Valor(QStringLiteral("SELECT count(*) FROM korva_fin.temp_moeda_liquidacao")).toInt(), 0);
}

// A remittance is searched on leaving its field. Number 80 has situation 'A' and lists its title,
// 81 has 'P' and is refused as not approved, and 82 has no row and is reported as not found.
TEST_F(JanelaPagamentoTest, RemessaPendenteOuInexistenteERemessaAprovadaLista)
{
    Titulo(1);
    Titulo(2);
    Executa(QStringLiteral(
        "UPDATE korva_fin.parametros SET utiliza_liberacao_pagamento = 1;"
        "INSERT INTO korva_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, tipo, situacao, data_pagamento) "
        "VALUES (80, 1, 'C', 'A', DATE '2024-06-03'), (81, 1, 'C', 'P', DATE '2024-06-03');"
        "INSERT INTO korva_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_titulo_pagar, "
        "sequencial_pagamento, retorno) VALUES (1, 1, 80, 'A'), (2, 2, 81, 'A')"));
    auto& janela = Abre();
    Criterio(CriterioRemessa);
    ScriptedDialogs dialogos;
    const std::pair<int, const char*> recusas[] = {
        {81, "Atenção! Esta Remessa Pagamento precisa ser Aprovada. Por favor verifique."},
        {82, "Atenção! Remessa Pagamento não localizada. Por favor verifique."},
    };
    for (const auto& [remessa, mensagem] : recusas) {
        // Cleared on every pass so that the comparison sees just the message of the current
        // remittance.
        dialogos->ClearShown();
        janela.edtRemessaPagto->SetValue(remessa);
        EXPECT_THROW(janela.edtRemessaPagtoExit(), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{QString::fromUtf8(mensagem)});
        EXPECT_FALSE(janela.Q_Titulo_Aberto.Active());
    }
    janela.edtRemessaPagto->SetValue(80);
    janela.edtRemessaPagtoExit();
    EXPECT_EQ(Listados(), QList<qint64>{1});
    EXPECT_TRUE(janela.SpeedButton3->isEnabled());
}

// Shows that the list and the auxiliary currency table can follow different filters: the supplier
// search widens the list, while the table keeps the currency of the last period search.
TEST_F(JanelaPagamentoTest, DepoisDoPeriodoAAuxiliarSegueAListaComAMoedaDoPeriodo)
{
    Titulo(1);
    Titulo(2, QStringLiteral("2024-06-10"), QStringLiteral("codigo_indice = 3"));
    auto& janela = Abre();
    Criterio(CriterioPeriodo);
    janela.DateEdit1->SetDate(QDate(2024, 6, 1));
    janela.DateEdit2->SetDate(QDate(2024, 6, 30));
    janela.edtIndice->SetValue(3);
    janela.b_executaClick();
    EXPECT_EQ(Listados(), QList<qint64>{2});
    // Packs the table into one string ordered by key, so content and count are checked together:
    // "2:3" means a single row, title 2 in currency 3. It is a lambda because the same check is
    // made after both searches.
    auto moedas = [] {
        return korva::sql::Valor(QStringLiteral("SELECT string_agg(chave || ':' || moeda, ' ' ORDER BY chave) "
                                                "FROM korva_fin.temp_moeda_liquidacao"))
            .toString();
    };
    EXPECT_EQ(moedas(), QStringLiteral("2:3"));

    Criterio(CriterioFornecedor);
    // Zero in the currency field means no currency filter, so the supplier search lists title 1 as
    // well as title 2.
    janela.edtIndice->SetValue(0);
    janela.Edit3->SetValue(100);
    janela.Edit3Exit();
    EXPECT_EQ(Listados(), (QList<qint64>{1, 2}));
    // The auxiliary query still filters by the period search's currency.
    EXPECT_EQ(moedas(), QStringLiteral("2:3"));
}

// "Títulos Pagos" lists the period of the open-titles filter when the
// criterion is "Período", today otherwise; leaving it, "&Detalhes" follows
// the open-titles list again.
TEST_F(JanelaPagamentoTest, AbaDosPagosTomaOPeriodoSoComCriterioPeriodo)
{
    Titulo(1, QStringLiteral("2024-06-05"));
    auto& janela = Abre();
    Criterio(CriterioPeriodo);
    janela.DateEdit1->SetDate(QDate(2024, 5, 1));
    janela.DateEdit2->SetDate(QDate(2024, 5, 31));
    // No search is run before the switch: the tab takes its period straight from the date fields.
    // The open-titles list is still closed, and the details button is disabled.
    janela.PageControl1->setCurrentWidget(janela.TabSheet2);
    EXPECT_EQ(janela.TitulosPagos->dDataInicial->Date(), QDate(2024, 5, 1));
    EXPECT_EQ(janela.TitulosPagos->dDataFinal->Date(), QDate(2024, 5, 31));
    EXPECT_TRUE(janela.TitulosPagos->Q_Cheque.Active());
    EXPECT_FALSE(janela.b_detalhes->isEnabled());

    janela.PageControl1->setCurrentWidget(janela.TabSheet1);
    Criterio(CriterioChave);
    // A listed title is needed here, since the details button can only come back enabled on return
    // if the open-titles list has something in it.
    DigitaChave(1);
    janela.PageControl1->setCurrentWidget(janela.TabSheet2);
    EXPECT_EQ(janela.TitulosPagos->dDataInicial->Date(), QDate(2024, 6, 3));
    EXPECT_EQ(janela.TitulosPagos->dDataFinal->Date(), QDate(2024, 6, 3));
    EXPECT_FALSE(janela.b_detalhes->isEnabled());
    janela.PageControl1->setCurrentWidget(janela.TabSheet1);
    EXPECT_TRUE(janela.b_detalhes->isEnabled());
}

// Each currency has its own total: the 1234.5 of title 1 goes to the first caption as "1.234,50",
// and the 300 of title 2, in currency 2, goes to the foreign one.
TEST_F(JanelaPagamentoTest, TotaisPorMoedaNasLegendas)
{
    Titulo(1, QStringLiteral("2024-06-10"), QStringLiteral("valor = 1234.5"));
    Titulo(2, QStringLiteral("2024-06-10"), QStringLiteral("codigo_indice = 2, valor = 300"));
    auto& janela = Abre();
    DigitaChave(1);
    DigitaChave(2);
    EXPECT_EQ(janela.DBText1->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(janela.DBText2->text(), QStringLiteral("300,00"));
    EXPECT_EQ(janela.moeda_estrangeira1, 2);
    EXPECT_EQ(janela.cifra_estrangeira1, QStringLiteral("US$"));
    // Marking every row and then inverting must leave every row at 0, which checks both buttons in
    // one pass.
    janela.SpB_MarcarTodosClick();
    janela.SpB_InverteSelecaoClick();
    auto& q = janela.Q_Titulo_Aberto;
    for (q.First(); !q.Eof(); q.Next())
        EXPECT_EQ(q.FieldByName("SELECIONADO")->AsInteger(), 0);
    // A search sets the marks back to 0.
    janela.SpB_MarcarTodosClick();
    // Key 0 adds no title and only runs the search again, so the reset of the marks is seen on the
    // same list.
    DigitaChave(0);
    for (q.First(); !q.Eof(); q.Next())
        EXPECT_EQ(q.FieldByName("SELECIONADO")->AsInteger(), 0);
}

// Typing a write-off kind decides whether titles can be marked one by one. Cancellation hides the
// mark column and the invert button; the other entries tried here, valid or not, show them.
TEST_F(JanelaPagamentoTest, TipoDeBaixaMostraOuEscondeAsMarcas)
{
    // With this flag on, the kind lookup offers only Banco and Cancelamento, which is what makes
    // the typed "3" below a case of its own.
    Executa(QStringLiteral("UPDATE korva.config_korva SET conta_moeda_internacional = 1"));
    auto& janela = Abre();
    auto* marca = janela.cxGridTitulosAbertosDBTV->Columns().ColumnByFieldName(QStringLiteral("SELECIONADO"));
    // Each row gives the typed code, the expected description, whether the marks show and the
    // expected imprime_cheque_avulso. Cancellation comes first, so the next row also proves that
    // hidden marks return. "99" and "x" give an empty description without an error, while an empty
    // field gives "< Nenhum >".
    const struct {
        const char* codigo;
        const char* descricao;
        bool marcas;
        int imprime;
    } casos[] = {
        {"2", "Cancelamento", false, 0},
        {"1", "Banco", true, 1},
        // Typed by hand, a kind the lookup would not offer here is taken.
        {"3", "Adiantamentos", true, 0},
        // The field takes any payable kind; the lookup and the write-off choose among them.
        {"6", "Pré-datado", true, 0},
        {"99", "", true, 0},
        {"x", "", true, 0},
        {"", "< Nenhum >", true, 0},
    };
    for (const auto& c : casos) {
        janela.Edit2->setText(QLatin1String(c.codigo));
        janela.Edit2Exit();
        EXPECT_EQ(janela.Label5->text(), QString::fromUtf8(c.descricao)) << c.codigo;
        EXPECT_EQ(marca->Visible(), c.marcas) << c.codigo;
        EXPECT_EQ(janela.SpB_InverteSelecao->isHidden(), !c.marcas) << c.codigo;
        EXPECT_EQ(janela.imprime_cheque_avulso, c.imprime) << c.codigo;
    }
}

// InicializaDados prepares the window for writing off one title, whose key is the third argument.
// Unlike the typed key, a refusal here shows the message and returns false instead of throwing.
TEST_F(JanelaPagamentoTest, InicializaDadosPosicionaParaBaixaOuRecusa)
{
    Titulo(1);
    Titulo(2, QStringLiteral("2024-06-10"), QStringLiteral("data_baixa = DATE '2024-06-01'"));
    auto& janela = Abre();
    ScriptedDialogs dialogos;
    EXPECT_FALSE(janela.InicializaDados(1, 1, 2, 1, 0, QDate(2024, 6, 3), QStringLiteral("B")));
    EXPECT_EQ(dialogos->Texts(), QStringList{kInexistente});

    // The last argument, "B", selects the write-off kind by its TIPO: the code field becomes 1 and
    // its label "Banco", as if typed. The company filter also moves from "<Todas>" to company 1.
    EXPECT_TRUE(janela.InicializaDados(1, 1, 1, 1, 0, QDate(2024, 6, 3), QStringLiteral("B")));
    EXPECT_EQ(Listados(), QList<qint64>{1});
    EXPECT_EQ(janela.Edit2->text(), QStringLiteral("1"));
    EXPECT_EQ(janela.Label5->text(), QStringLiteral("Banco"));
    EXPECT_EQ(janela.Q_Tipo_Baixa.FieldByName("TIPO")->AsString(), QStringLiteral("B"));
    EXPECT_EQ(janela.EmpresaFiltro(), 1);
    // The write-off road too lists the payments by title afterwards.
    janela.PageControl1->setCurrentWidget(janela.TabSheet2);
    // Stops the test if the query is closed, because the next check looks for a field in it.
    ASSERT_TRUE(janela.TitulosPagos->Q_Cheque.Active());
    EXPECT_NE(janela.TitulosPagos->Q_Cheque.FindField(QStringLiteral("CHAVE")), nullptr);
}

// In trip closing mode the user must be registered for the title's kind. Title 1 has kind 2, for
// which POSTGRES has no registration, so the key is refused with both names in the message.
TEST_F(JanelaPagamentoTest, EspecieDoUsuarioNoModoFechamentoDeViagem)
{
    Titulo(1, QStringLiteral("2024-06-10"), QStringLiteral("sequencial_especie_titulo = 2"));
    auto& janela = Abre();
    // The mode must be set before the key is typed, since the check belongs to the search.
    janela.SetBaixarPeloFechamentoViagem(1);
    ScriptedDialogs dialogos;
    EXPECT_THROW(DigitaChave(1), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("O Usuário \"POSTGRES\", não esta cadastrado na Espécie De Títulos 2 Por favor, verifique!")});
}

TEST_F(JanelaPagamentoTest, GrupoDeEmpenhoInexistenteERetencaoPeloCodigo)
{
    Titulo(1);
    Executa(QStringLiteral("INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao) VALUES (9, 'Gado')"));
    auto& janela = Abre();
    ScriptedDialogs dialogos;
    janela.EdtGrupoEmpenho->SetValue(8);
    EXPECT_THROW(janela.EdtGrupoEmpenhoExit(), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("ATENÇÃO! Grupo Empenho não cadastrado.")});
    EXPECT_TRUE(janela.Lbl_DescricaoGrupoEmpenho->text().isEmpty());
    janela.EdtGrupoEmpenho->SetValue(9);
    janela.EdtGrupoEmpenhoExit();
    EXPECT_EQ(janela.Lbl_DescricaoGrupoEmpenho->text(), QStringLiteral("Gado"));
    janela.EdtGrupoEmpenho->SetValue(0);
    janela.EdtGrupoEmpenhoExit();
    EXPECT_EQ(janela.Lbl_DescricaoGrupoEmpenho->text(), QStringLiteral("<Todos>"));

    // The supplier search works the same way: leaving the field with 100 fills in the supplier's
    // name and lists the title in one step.
    Criterio(CriterioFornecedor);
    janela.Edit3->SetValue(100);
    janela.Edit3Exit();
    EXPECT_EQ(janela.Label2->text(), QStringLiteral("Fazenda Boa Vista"));
    EXPECT_EQ(Listados(), QList<qint64>{1});
}

// Opened from this window, the title detail form is for viewing: saving is hidden and disabled,
// new is hidden, the checked edit is read-only, and only leaving is possible among the buttons
// tested.
TEST_F(JanelaPagamentoTest, DetalhesMostraOTituloSemNadaParaGravar)
{
    Titulo(1);
    auto& janela = Abre();
    DigitaChave(1);
    ASSERT_TRUE(janela.b_detalhes->isEnabled());
    ScriptedDialogs dialogos;
    // The checks on the detail form sit inside the callback, so they would go unnoticed if the
    // form never opened. This flag proves that the callback ran.
    bool mostrado = false;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& detalhe) {
        mostrado = true;
        EXPECT_FALSE(detalhe.Grava1->isVisible());
        EXPECT_FALSE(detalhe.Grava1->isEnabled());
        EXPECT_FALSE(detalhe.Novo1->isVisible());
        EXPECT_TRUE(detalhe.B_Sair->isEnabled());
        EXPECT_TRUE(detalhe.VarezuDBCalcEdit4->ReadOnly());
        EXPECT_TRUE(detalhe.AtivaOuDesativa);
        return platform::ui::mrCancel;
    });
    janela.b_detalhesClick();
    EXPECT_TRUE(mostrado);
    // The currency rows are emptied first.
    EXPECT_EQ(korva::sql::Valor(QStringLiteral("SELECT count(*) FROM korva_fin.temp_moeda_liquidacao")).toInt(), 0);
}

// The cheque printer is chosen by workstation. The fake terminal's path is stored as the printing
// port of CAIXA01, so what the window prints can be read back and searched.
TEST_F(JanelaPagamentoTest, ChequeDaEstacaoComACidadeDoFiltroDeEmpresa)
{
    Executa(QString::fromUtf8(teste_pagamento::kChequesBase));
    teste_pagamento::Terminal impressora;
    // The workstation name comes from the environment and must be set before the window opens.
    qputenv("ClientName", "CAIXA01");
    Executa(QStringLiteral("INSERT INTO korva_fin.parametro_impressao_cheque (estacao_trabalho, marca_impressora, "
                           "porta_impressao) VALUES ('CAIXA01', 'TSP', '%1')")
                .arg(impressora.Caminho()));
    auto& janela = Abre();
    // Removed straight after opening, because the variable belongs to the whole process and would
    // reach later tests. The window keeps the printer settings it has already loaded.
    qunsetenv("ClientName");
    EXPECT_EQ(janela.vParametrizacaoImpressoraCheque.MarcaImpressora, QStringLiteral("TSP"));
    // "<Todas>" has no city.
    janela.Impressao_Cheque(500);
    EXPECT_TRUE(impressora.Le().contains("\x1b" "C$"));
    // Choosing company 1 gives the cheque a city, so "Campo Grande" now stands between the C and
    // the closing "$" that were adjacent before. The expected strings are split after \x1b because
    // the C that follows is a hexadecimal digit and would otherwise be read as part of the escape.
    janela.DBLookupComboBox2->setCurrentIndex(janela.DBLookupComboBox2->findData(1));
    janela.DBLookupComboBox2CloseUp();
    janela.Impressao_Cheque(500);
    EXPECT_TRUE(impressora.Le().contains("\x1b" "CCampo Grande$"));
}

// The kinds offered depend on the international account flag and on the user. The flag is changed
// while the window is open, so the lookup has to read it at each click.
TEST_F(JanelaPagamentoTest, ConsultaDeTiposOfereceSoBancoECancelamentoComContaInternacional)
{
    // Ties kind 5 to the user OUTRO alone, which removes it from what POSTGRES can look up or
    // type.
    Executa(QStringLiteral("INSERT INTO korva_fin.tipo_baixa_usuario (codigo_tipo_baixa, usuario) VALUES (5, 'OUTRO')"));
    auto& janela = Abre();
    for (const auto& [internacional, esperados] :
         {std::pair{0, QStringList{QStringLiteral("Adiantamentos"), QStringLiteral("Banco"), QStringLiteral("Cancelamento"),
                                   QStringLiteral("Cheque de Terceiro")}},
          std::pair{1, QStringList{QStringLiteral("Banco"), QStringLiteral("Cancelamento")}}}) {
        Executa(QStringLiteral("UPDATE korva.config_korva SET conta_moeda_internacional = %1").arg(internacional));
        ScriptedDialogs dialogos;
        QStringList oferecidos;
        dialogos->AnswerModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& pesquisa) {
            auto& q = pesquisa.Query;
            // The query is reopened with "%" so that the search text excludes nothing and the list
            // shows just the window's own restrictions.
            q.Close();
            q.ParamByName(QStringLiteral("wordsearch"))->SetAsString(QStringLiteral("%"));
            q.Open();
            for (q.First(); !q.Eof(); q.Next())
                oferecidos << q.Fields(0)->AsString();
            // The loop left the cursor at the end. Confirming takes the current row, so it is
            // placed on code 2 and the checks below expect Cancelamento.
            q.Locate(QStringLiteral("Código"), 2);
            return mrOk;
        });
        janela.b_bancoClick();
        // The encounter of accounts (5) is another user's; the post-dated cheque (6) is no kind of this window.
        EXPECT_EQ(oferecidos, esperados) << internacional;
        EXPECT_EQ(janela.Edit2->text(), QStringLiteral("2"));
        EXPECT_EQ(janela.Label5->text(), QStringLiteral("Cancelamento"));
        EXPECT_EQ(janela.Q_Tipo_Baixa.FieldByName("TIPO")->AsString(), QStringLiteral("N"));
    }
    // A kind the user may not use is not found when typed either.
    janela.Edit2->setText(QStringLiteral("5"));
    janela.Edit2Exit();
    EXPECT_TRUE(janela.Label5->text().isEmpty());
}

// Of three approved remittances only 80 may be offered: 81 belongs to company 2, and 82 is dated 4
// June while the base date is 3 June.
TEST_F(JanelaPagamentoTest, ConsultaDeRemessasDaEmpresaLocalNaDataBase)
{
    Titulo(1);
    Executa(QStringLiteral(
        "UPDATE korva_fin.parametros SET utiliza_liberacao_pagamento = 1;"
        "INSERT INTO korva_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, tipo, situacao, data_pagamento) "
        "VALUES (80, 1, 'C', 'A', DATE '2024-06-03'), (81, 2, 'C', 'A', DATE '2024-06-03'), (82, 1, 'C', 'A', DATE '2024-06-04');"
        "INSERT INTO korva_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_titulo_pagar, "
        "sequencial_pagamento, retorno) VALUES (1, 1, 80, 'A')"));
    auto& janela = Abre();
    Criterio(CriterioRemessa);
    ScriptedDialogs dialogos;
    QStringList oferecidas;
    dialogos->AnswerModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& pesquisa) {
        auto& q = pesquisa.Query;
        for (q.First(); !q.Eof(); q.Next())
            oferecidas << q.Fields(0)->AsString() + QLatin1Char(' ') + q.Fields(2)->AsString();
        // Reading the rows left the cursor past the end, and it must be back on remittance 80 for
        // the confirmation to choose it.
        q.First();
        return mrOk;
    });
    janela.B_RemessaPagtoClick();
    EXPECT_EQ(oferecidas, QStringList{QStringLiteral("80 Aprovado")});
    // Confirming the lookup also runs the search; the test does not leave the field or press
    // execute.
    EXPECT_EQ(Listados(), QList<qint64>{1});
}

// With payment release on, a title is accepted only through an approved remittance of the base
// date. Title 1 is in 80, dated 3 June, and passes; title 2 is in 81, approved but dated 4 June,
// and is refused by key and by number.
TEST_F(JanelaPagamentoTest, LiberacaoDePagamentoSoAceitaChaveDeRemessaAprovadaDaDataBase)
{
    Titulo(1);
    Titulo(2);
    Executa(QStringLiteral(
        "UPDATE korva_fin.parametros SET utiliza_liberacao_pagamento = 1;"
        "INSERT INTO korva_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, tipo, situacao, data_pagamento) "
        "VALUES (80, 1, 'C', 'A', DATE '2024-06-03'), (81, 1, 'C', 'A', DATE '2024-06-04');"
        "INSERT INTO korva_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_titulo_pagar, "
        "sequencial_pagamento, retorno) VALUES (1, 1, 80, 'A'), (2, 2, 81, 'A')"));
    auto& janela = Abre();
    janela.DBLookupComboBox2->setCurrentIndex(janela.DBLookupComboBox2->findData(1));
    janela.DBLookupComboBox2CloseUp();
    ScriptedDialogs dialogos;
    EXPECT_THROW(DigitaChave(2), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Título pagar inexistente nesta empresa !") + QLatin1Char('\r') +
                                             QStringLiteral(" Já liquidado, ou não autorizado para pagamento!")});
    DigitaChave(1);
    EXPECT_EQ(Listados(), QList<qint64>{1});

    dialogos->ClearShown();
    Criterio(CriterioNumeroTitulo);
    janela.Edit4->setText(QStringLiteral("NF-2"));
    // The number search has its own message, which differs from the key search's by a second space
    // before the last word; the texts are compared exactly.
    EXPECT_THROW(janela.Edit4Exit(), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Título pagar inexistente nesta empresa !") + QLatin1Char('\r') +
                                             QStringLiteral(" Já liquidado, ou não autorizado para  pagamento!")});
    // The refused text stays for the user to correct.
    EXPECT_EQ(janela.Edit4->text(), QStringLiteral("NF-2"));
}

// Choosing another local company moves the company filter along with it and reloads the
// parameters, but must keep the chosen criterion.
TEST_F(JanelaPagamentoTest, EscolhaDasEmpresasAcompanhaOLocalEGuardaOCriterio)
{
    // Only company 2 has payment release. The window opens on company 1, so the remittance search
    // at the end can work only if the flags were read again after the change.
    Executa(QStringLiteral("UPDATE korva_fin.parametros SET utiliza_liberacao_pagamento = 1 WHERE codigo_empresa = 2"));
    auto& janela = Abre();
    Criterio(CriterioRemessa);
    janela.DBLookupComboBox1->setCurrentIndex(janela.DBLookupComboBox1->findData(2));
    janela.DBLookupComboBox1CloseUp();
    EXPECT_EQ(janela.EmpresaLocal(), 2);
    EXPECT_EQ(janela.EmpresaFiltro(), 2);
    EXPECT_EQ(janela.DBLookupComboBox2->currentData().toInt(), 2);
    EXPECT_EQ(janela.ComboBox1->currentIndex(), CriterioRemessa);
    EXPECT_EQ(janela.ComboBox1->count(), 10);
    // The flags are the new local company's: its remittances may be searched.
    janela.edtRemessaPagto->SetValue(0);
    janela.b_executaClick();
    EXPECT_TRUE(janela.Q_Titulo_Aberto.Active());
}

// When the local company follows the account, its combo is hidden and the company filter drives it
// instead. Choosing company 2 makes 2 the local company and closes the list built for the old one.
TEST_F(JanelaPagamentoTest, EmpresaPelaContaTodasVoltaOLocalParaAEmpresaAtual)
{
    Executa(QStringLiteral("UPDATE korva_fin.parametros SET utiliza_empresa_local_cc = 1 WHERE codigo_empresa = 1"));
    Titulo(1);
    auto& janela = Abre();
    DigitaChave(1);
    janela.DBLookupComboBox2->setCurrentIndex(janela.DBLookupComboBox2->findData(2));
    janela.DBLookupComboBox2CloseUp();
    EXPECT_FALSE(janela.Q_Titulo_Aberto.Active());
    EXPECT_EQ(janela.EmpresaLocal(), 2);
    // "<Todas>" is no real company and cannot be a local one, so the local company falls back to
    // the current company, 1.
    janela.DBLookupComboBox2->setCurrentIndex(janela.DBLookupComboBox2->findData(0));
    janela.DBLookupComboBox2CloseUp();
    EXPECT_EQ(janela.EmpresaLocal(), 1);
    EXPECT_EQ(janela.ComboBox1->currentIndex(), CriterioChave);
}

}  // namespace

namespace {

// One "Executar" shown on the filter panel, whatever the criterion.
TEST_F(JanelaPagamentoTest, UmSoExecutarEmCadaCriterio)
{
    auto& janela = Abre();
    // Runs up to the combo's own count, so a criterion added later is checked too.
    for (int criterio = 0; criterio < janela.ComboBox1->count(); ++criterio) {
        Criterio(criterio);
        int executar = 0;
        // The search covers buttons at every depth. isVisible is true only if the parents are
        // shown too, so a button on a hidden panel is not counted. The "&" is removed from a copy
        // of the caption, so a shortcut letter does not prevent the match.
        for (const QAbstractButton* botao : janela.findChildren<QAbstractButton*>())
            if (botao->isVisible() && botao->text().remove(u'&') == QStringLiteral("Executar"))
                ++executar;
        EXPECT_EQ(executar, 1) << janela.ComboBox1->itemText(criterio).toStdString();
    }
}

// "Executar" with the key criterion and no key says why nothing is listed;
// once a key has listed its title, it says nothing.
TEST_F(JanelaPagamentoTest, ExecutarNaChaveZeroDizPorque)
{
    Titulo(1);
    // Created before the window, so a message shown while opening would be counted as well and
    // break the check for exactly one.
    ScriptedDialogs dialogos;
    auto& janela = Abre();
    Criterio(CriterioChave);
    // click() goes through the button's own connection, so this also checks that the button is
    // wired to the search, which a direct handler call would not.
    janela.SpeedButton_Executa->click();
    // Stops here if no message came, because the next lines read the first entry.
    ASSERT_EQ(dialogos->Texts().size(), 1);
    EXPECT_TRUE(dialogos->Texts()[0].contains(QStringLiteral("Chave"))) << dialogos->Texts()[0].toStdString();
    EXPECT_EQ(dialogos->Shown()[0].type, platform::ui::mtWarning);
    // Either outcome is accepted: a closed list, or an open one without rows.
    EXPECT_FALSE(janela.Q_Titulo_Aberto.Active() && !janela.Q_Titulo_Aberto.IsEmpty());

    dialogos->ClearShown();
    Criterio(CriterioNumeroTitulo);
    janela.SpeedButton_Executa->click();
    ASSERT_EQ(dialogos->Texts().size(), 1);
    EXPECT_TRUE(dialogos->Texts()[0].contains(QStringLiteral("Número Título"))) << dialogos->Texts()[0].toStdString();

    dialogos->ClearShown();
    Criterio(CriterioChave);
    // Typing the key clears the field again, so execute is pressed with no key in it, as in the
    // first case. The title already listed is what keeps it silent.
    DigitaChave(1);
    ASSERT_EQ(Listados(), QList<qint64>{1});
    janela.SpeedButton_Executa->click();
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u" | ").toStdString();
}

}  // namespace
