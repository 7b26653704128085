// The list driven unseen, as the other windows drive it, and the detail window.
#include "tests/payables/TituloPagarFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DBMemo.h"
#include "platform/ui/data/DBRadioGroup.h"
#include "platform/ui/data/FieldText.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/payables/PrazoMinimoTitulo.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_DataPagamento.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace teste_titulo_pagar;
using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Drives the real list and detail windows with no one at the screen. A test stores rows with SQL,
// opens the list's query on one key, scripts what happens inside the modal detail, then calls the
// list's new or change handler. That call returns only when the detail has closed, so checks
// placed after it read the database as the window left it, while checks inside the handler read
// the row still being edited.
class JanelasTituloTest : public TituloPagarFixture {
protected:
    // The base goes first, so the list window is built inside the environment the base prepares.
    // The list has no parent, which leaves this class to delete it.
    void SetUp() override
    {
        TituloPagarFixture::SetUp();
        lista_ = CreateForm<TF_Titulo_Pagar>(nullptr);
    }

    void TearDown() override
    {
        // Reverse order of SetUp: the window and what it owns, such as the receipt window parented
        // to it, go before the base takes its environment down.
        delete lista_;
        TituloPagarFixture::TearDown();
    }

    // As the invoice windows do: the list opened on one key.
    void AbreNaChave(qint64 chave)
    {
        // The query is closed before its parameters change, because they take effect when it
        // opens. All three state flags are set to S, so CHAVE is the one value that differs
        // between calls. The tests that create a title pass key 1 and get an empty result to
        // insert into; the others pass the key they have just stored.
        auto& q = lista_->Q_TituloPagar;
        q.Close();
        q.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(chave);
        q.ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(0);
        for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            q.ParamByName(QLatin1String(nome))->SetAsString(QStringLiteral("S"));
        q.ParamByName(QStringLiteral("RETORNO_PAGFOR"))->SetAsInteger(0);
        q.Open();
    }

    // Looks in the list's query, not in the detail: the detail edits the list's own row. A field
    // read here inside a modal handler therefore shows what the detail's controls have written,
    // stored or not. Each call looks the field up again.
    platform::db::Field* Campo(const char* nome) { return lista_->Q_TituloPagar.FieldByName(QLatin1String(nome)); }
    // Counts rows in the database, so a title that exists only as an unposted insert in the query
    // is not counted.
    int Gravados() { return Valor("SELECT count(*) FROM korva_fin.titulo_pagar").toInt(); }

    // Types into an edit of the detail and leaves it.
    static void Digita(QLineEdit* edit, const QString& texto)
    {
        // Selecting all makes the keys replace the old text instead of adding to it. Leaving the
        // edit is the step that matters most, since the rules that fill other fields run on exit;
        // the event loop is then turned once so that anything queued by the exit is done before
        // the caller checks fields.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, texto);
        edit->clearFocus();
        QCoreApplication::processEvents();
    }

    // Owned by the test: created in SetUp, deleted in TearDown, so each test starts with a fresh
    // list, detail and receipt.
    TF_Titulo_Pagar* lista_ = nullptr;
};

// Both secondary windows exist as soon as the list is built, before any query is opened. The other
// tests rely on this when they reach Detalhe() ahead of showing it.
TEST_F(JanelasTituloTest, ListaCriaODetalheEORecibo)
{
    ASSERT_NE(lista_->Recibo(), nullptr);
    EXPECT_EQ(lista_->Recibo()->parent(), lista_);
    EXPECT_EQ(lista_->Recibo()->objectName(), QStringLiteral("F_Titulo_Pagar_DataPagamento"));
    EXPECT_NE(lista_->Detalhe(), nullptr);
}

// Walks a whole new title through the edits. Each code typed must bring its description on exit,
// and the stored row must match what was typed after the window's own conversions.
TEST_F(JanelasTituloTest, NovoTituloDigitadoEGravado)
{
    AbreNaChave(1);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        // A new title starts with origin D, and origin A cannot be picked by hand.
        EXPECT_EQ(d.RG_Origem->Value(), QStringLiteral("D"));
        EXPECT_FALSE(d.RG_Origem->ButtonOf(QStringLiteral("A"))->isEnabled());
        // The number is changed on its way to the database: AÇÃO$1 ends up as AÇAO.1, so Ã loses
        // its tilde, Ç stays, and the dollar sign becomes a dot.
        Digita(d.DBEdit1, QStringLiteral("AÇÃO$1"));
        Digita(d.DBEdit2, QStringLiteral("100"));
        Digita(d.DBEdit7, QStringLiteral("1500"));
        // The percentage is typed after the value because the fine is worked out from both: 2% of
        // 1500 gives the 30 checked below.
        Digita(d.dbMultaPerc, QStringLiteral("2"));
        // Leaving this date also fills DATA_VENCIMENTO, which is checked below although no test
        // step types into it.
        Digita(d.DBDateEdit2, QStringLiteral("20/05/2024"));
        Digita(d.findChild<DBEdit*>(QStringLiteral("DBEdit10")), QStringLiteral("341"));
        EXPECT_EQ(Campo("NOME_BANCO")->AsString(), QStringLiteral("Itaú"));
        EXPECT_EQ(Campo("MULTA")->AsDecimal(), platform::Decimal(30));
        EXPECT_EQ(Campo("RAZAO_SOCIAL_FORNECEDOR")->AsString(), QStringLiteral("Fazenda Boa Vista"));
        EXPECT_EQ(Campo("DATA_VENCIMENTO")->AsDateTime().date(), QDate(2024, 5, 20));
        // A successful save closes the window by itself, so the handler then returns mrNone: there
        // is nothing left for it to close. Handlers that leave the window open return mrCancel
        // instead, which closes it through the usual question about unsaved changes.
        d.B_Grava->click();
        return mrNone;
    });
    lista_->B_NovoClick();
    EXPECT_EQ(Valor("SELECT numero_titulo || '/' || valor || '/' || multa || '/' || codigo_fornecedor || '/' || origem"
                    " || '/' || codigo_banco FROM korva_fin.titulo_pagar"),
              QStringLiteral("AÇAO.1/1500.00/30.00/100/D/341"));
    // The flag tells the caller how the detail ended: false after a store, true when the window
    // closed without one, as the refusal test shows.
    EXPECT_FALSE(lista_->Detalhe()->nao_gravou);
}

// A discount with no limit date must be refused on save. The refusal leaves the window open and
// the row still in insert, so the user can correct it.
TEST_F(JanelasTituloTest, RecusaDoSalvarMostraAMensagemENaoGrava)
{
    AbreNaChave(1);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        Digita(d.DBEdit1, QStringLiteral("77"));
        Digita(d.DBEdit2, QStringLiteral("100"));
        // Set on the field rather than typed, so no exit rule of the discount edit runs and the
        // check made by the save itself is what gets tested.
        Campo("DESCONTO")->SetAsInteger(10);
        d.B_Grava->click();
        EXPECT_TRUE(d.IsShowingModal());
        EXPECT_EQ(lista_->Q_TituloPagar.State(), platform::db::DataSetState::Insert);
        // Queued only now, after the refusal message has been shown, so that it answers the
        // question asked when the window closes with changes pending. Answering No discards the
        // insert.
        dialogos->Answer(mrNo);
        return mrCancel;
    });
    lista_->B_NovoClick();
    // The whole list is compared, so an extra message or a different order fails the test: first
    // the refusal, then the question on closing.
    EXPECT_EQ(dialogos->Texts(), (QStringList{QStringLiteral("Foi informado Desconto para este Título mas não foi "
                                                             "informado a Data Limite do Desconto. Por favor, verifique!"),
                                              QStringLiteral("Dados alterados. Deseja gravar o registro?")}));
    EXPECT_EQ(Gravados(), 0);
    EXPECT_TRUE(lista_->Detalhe()->nao_gravou);
}

// Closing with changes pending asks whether to store them. Cancel must keep the window open with
// the edit intact; Yes on the second attempt stores it and lets the window close.
TEST_F(JanelasTituloTest, CancelarNoFechamentoMantemAJanela)
{
    // The row is written straight to the database before the query is opened on it, otherwise the
    // query would find nothing. Without further arguments the title has the value 1000.00 and its
    // key as its number.
    GravaTitulo(5, "DATE '2024-05-20'");
    AbreNaChave(5);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        Digita(d.DBEdit7, QStringLiteral("1234"));
        dialogos->Answer(mrCancel);
        d.Close();
        EXPECT_TRUE(d.IsShowingModal());
        dialogos->Answer(mrYes);
        d.Close();
        EXPECT_FALSE(d.IsShowingModal());
        return mrNone;
    });
    lista_->B_AlteraClick();
    // The value went from 1000.00 to 1234.00 through the second close, with the save button never
    // pressed.
    EXPECT_EQ(Valor("SELECT valor FROM korva_fin.titulo_pagar"), QStringLiteral("1234.00"));
    EXPECT_FALSE(lista_->Detalhe()->nao_gravou);
}

// A failure at commit time must not lose what the user typed: the window stays, the row stays in
// edit with 999, and the database keeps 1000.00.
TEST_F(JanelasTituloTest, FalhaNaGravacaoDeixaALinhaEmEdicaoENadaGravado)
{
    GravaTitulo(5, "DATE '2024-05-20'");
    AbreNaChave(5);
    // The hook replaces the commit with one that throws, which is how the test reaches a failure
    // after the checks of the save have passed. It must be set before the modal call. It goes away
    // with the detail at the end of the test.
    lista_->Detalhe()->OnCommit = [](bool) { throw platform::Exception(QStringLiteral("falha simulada")); };
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        Digita(d.DBEdit7, QStringLiteral("999"));
        d.B_Grava->click();
        EXPECT_TRUE(d.IsShowingModal());
        EXPECT_EQ(lista_->Q_TituloPagar.State(), platform::db::DataSetState::Edit);
        EXPECT_EQ(Campo("VALOR")->AsDecimal(), platform::Decimal(999));
        // The edit is still pending after the failed commit, so closing asks again. No gives it
        // up, and the row in the database is then compared with its first value.
        dialogos->Answer(mrNo);
        return mrCancel;
    });
    lista_->B_AlteraClick();
    // The message shown ends with a full stop that the thrown text does not have, so comparing
    // with the bare text would fail.
    EXPECT_TRUE(dialogos->Texts().contains(QStringLiteral("falha simulada.")));
    EXPECT_EQ(Valor("SELECT valor FROM korva_fin.titulo_pagar"), QStringLiteral("1000.00"));
}

// Three settings meet here: payment approval is switched on, company 1 does not let titles be
// altered, and the title is approved. Together they make the detail open for viewing only.
TEST_F(JanelasTituloTest, AprovadoDeEmpresaQueNaoAlteraAbreSoParaVer)
{
    Executa("UPDATE korva.config_korva SET aprovacao_pagamento = 1");
    Executa("INSERT INTO korva_fin.parametros (codigo_empresa, altera_titulo_pagar) VALUES (1, 0)");
    // The last argument sets further columns of the stored title, here the approval state. The
    // approval's own record is inserted apart from it.
    GravaTitulo(5, "DATE '2024-05-20'", "NULL", "situacao_aprovacao = 'A'");
    Executa("INSERT INTO korva_fin.titulo_pagar_aprovacao VALUES (5, 'A', 'CHEFE', now())");
    AbreNaChave(5);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        // The flag for a window that may edit is off, and the edits are disabled as well. The
        // observations are checked through ReadOnly instead, not through their enabled state.
        EXPECT_FALSE(d.AtivaOuDesativa);
        for (QWidget* controle : std::initializer_list<QWidget*>{d.DBEdit1, d.DBEdit15, d.DBEdit2, d.DBDateEdit1,
                                                                 d.DBDateEdit2, d.DBDateEdit3, d.DBEdit7})
            EXPECT_FALSE(controle->isEnabled()) << controle->objectName().toStdString();
        EXPECT_TRUE(d.edmObservacao->ReadOnly());
        // No answer is queued: nothing could be changed, so closing has nothing to ask. The query
        // is then expected back in browse, not left in edit.
        return mrCancel;
    });
    lista_->B_AlteraClick();
    EXPECT_EQ(lista_->Q_TituloPagar.State(), platform::db::DataSetState::Browse);
}

// In working-capital mode one date, DBDateEdit3, stays open to change, while the other date, the
// value and the number are read-only.
TEST_F(JanelasTituloTest, CapitalDeGiroSoOVencimentoMuda)
{
    GravaTitulo(5, "DATE '2024-05-20'");
    AbreNaChave(5);
    // Set on the list after its query is open and before the change handler runs, because the
    // detail takes its mode from the list when it is shown.
    lista_->vCapitalGiro = true;
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_FALSE(d.DBDateEdit3->ReadOnly());
        EXPECT_TRUE(d.DBDateEdit2->ReadOnly());
        EXPECT_TRUE(d.DBEdit7->ReadOnly());
        EXPECT_TRUE(d.DBEdit1->ReadOnly());
        return mrCancel;
    });
    lista_->B_AlteraClick();
}

// With approval switched on, a title whose approval record says R cannot be deleted.
TEST_F(JanelasTituloTest, ExclusaoBloqueadaPelaAprovacao)
{
    Executa("UPDATE korva.config_korva SET aprovacao_pagamento = 1");
    GravaTitulo(5, "DATE '2024-05-20'");
    Executa("INSERT INTO korva_fin.titulo_pagar_aprovacao VALUES (5, 'R', 'CHEFE', now())");
    AbreNaChave(5);
    ScriptedDialogs dialogos;
    // The confirmation is answered Yes, so the row surviving can only come from the refusal and
    // not from the user backing out.
    dialogos->Answer(mrYes);
    lista_->B_Exclui->click();
    EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("Atenção! Não é permitido excluir um título reprovado!"));
    EXPECT_EQ(Gravados(), 1);
}

// The two titles differ in their due dates, and the boxes must tell them apart by that. With the
// first box alone one title is found; adding the third brings in the other, so two are found.
TEST_F(JanelasTituloTest, PesquisaPelasCaixas)
{
    GravaTitulo(5, "DATE '2024-05-20'");
    GravaTitulo(6, "DATE '2024-05-01'");
    lista_->CheckBox1->setChecked(true);
    lista_->CheckBox2->setChecked(false);
    lista_->CheckBox3->setChecked(false);
    lista_->B_Pesquisa->click();
    EXPECT_EQ(lista_->Q_TituloPagar.RecordCount(), 1);
    lista_->CheckBox3->setChecked(true);
    lista_->B_Pesquisa->click();
    EXPECT_EQ(lista_->Q_TituloPagar.RecordCount(), 2);
}

// Changing the origin from M to D separates the title from its invoice. The choice is asked about
// first: No must undo it completely, Yes must detach the invoice.
TEST_F(JanelasTituloTest, OutrasDespesasDesvinculaANotaSoComSim)
{
    Executa("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, valor_total) "
            "VALUES (900, 1, 4455, 1000)");
    Executa("INSERT INTO korva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar) VALUES (900, 5)");
    GravaTitulo(5, "DATE '2024-05-20'", "NULL", "origem = 'M', sequencial_nota_entrada = 900");
    AbreNaChave(5);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_EQ(d.Q_NotaEntrada.RecordCount(), 1);
        // The test frees the group and the D button itself, so the rule behind the choice is
        // reached whatever the form had locked for this title.
        d.RG_Origem->setEnabled(true);
        d.RG_Origem->ButtonOf(QStringLiteral("D"))->setEnabled(true);
        // The enter rule runs before the click, the order a user produces by entering the group
        // and then choosing. After No, the origin must be back at M.
        d.RG_OrigemEnter();
        dialogos->Answer(mrNo);
        d.RG_Origem->ButtonOf(QStringLiteral("D"))->click();
        // After No, both sides are checked: the field shows M again and the invoice's due-date row
        // still names the title.
        EXPECT_EQ(Campo("ORIGEM")->AsString(), QStringLiteral("M"));
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.vencimentos_nota"), QStringLiteral("1"));
        dialogos->Answer(mrYes);
        d.RG_Origem->ButtonOf(QStringLiteral("D"))->click();
        EXPECT_EQ(Campo("ORIGEM")->AsString(), QStringLiteral("D"));
        EXPECT_TRUE(d.Q_NotaEntrada.IsEmpty());
        // This last No refuses the title's own edit. The detaching answered with Yes before it has
        // already been written and is not undone.
        dialogos->Answer(mrNo);
        return mrCancel;
    });
    lista_->B_AlteraClick();
    // Detached at once, although the title itself was not saved.
    EXPECT_EQ(Valor("SELECT coalesce(sequencial_nota_entrada, 0) || '/' || origem FROM korva_fin.titulo_pagar"),
              QStringLiteral("0/M"));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.vencimentos_nota"), QStringLiteral("0"));
    EXPECT_TRUE(dialogos->Texts().contains(QStringLiteral("As notas relacionadas ao título serão excluidas!\nConfirma a exclusão?")));
}

// Checks where the invoices of the detail's tab come from: the invoice that created the title,
// invoices with due dates paid by it, or the invoices of a cattle settlement.
TEST_F(JanelasTituloTest, NotasDoTituloVemDaCriacaoDosVencimentosEDoAcerto)
{
    Executa("TRUNCATE korva_mat.nota_entrada, korva_mat.vencimentos_nota, korva_pec.acerto_forma_pagamento, "
            "  korva_pec.acerto_nota_fiscal CASCADE;"
            "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, valor_total) "
            "  VALUES (900, 1, 4455, 1000), (901, 1, 4456, 800), (902, 1, 4457, 640);"
            "INSERT INTO korva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago) "
            "  VALUES (901, 5, 300)");
    GravaTitulo(5, "DATE '2024-05-20'", "NULL", "origem = 'M', sequencial_nota_entrada = 900");
    // Reopens the title on every call, so rows inserted between two calls are seen. It has its own
    // dialog script, and the list captured by reference outlives the modal call because
    // B_AlteraClick returns first.
    const auto notas = [this] {
        QStringList lidas;
        AbreNaChave(5);
        ScriptedDialogs dialogos;
        dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&lidas](TF_Titulo_Pagar_Detalhe& d) {
            for (d.Q_NotaEntrada.First(); !d.Q_NotaEntrada.Eof(); d.Q_NotaEntrada.Next())
                lidas << d.Q_NotaEntrada.FieldByName("NOTA_ENTRADA")->AsString() + u'='
                             + QString::number(d.Q_NotaEntrada.FieldByName("VALOR_PAGO")->AsLargeInt());
            return mrCancel;
        });
        lista_->B_AlteraClick();
        // Sorted because the order of the rows is not part of what this test promises.
        lidas.sort();
        return lidas;
    };
    // The creating invoice has no due dates of its own; 901 pays part through one.
    EXPECT_EQ(notas(), (QStringList{QStringLiteral("4455=1000"), QStringLiteral("4456=300")}));
    // A cattle settlement's title shows the settlement's invoices instead.
    Executa("INSERT INTO korva_pec.acerto_forma_pagamento (id_acerto, sequencial_titulo_pagar) VALUES (40, 5);"
            "INSERT INTO korva_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada) VALUES (40, 902)");
    // Once title 5 belongs to settlement 40, only that settlement's invoice 902 is listed, with
    // its full 640; neither 900 nor 901 appears any more.
    EXPECT_EQ(notas(), QStringList{QStringLiteral("4457=640")});
    // Removes the links by hand so that they do not turn up in tests that read the same tables.
    Executa("TRUNCATE korva_mat.vencimentos_nota, korva_pec.acerto_forma_pagamento, korva_pec.acerto_nota_fiscal");
}

// Each invoice of the tab carries its category and the purchase orders it
// delivered; a cattle settlement's invoice carries the settlement's cattle
// order and date, and the advances of its settlements counted once each.
TEST_F(JanelasTituloTest, NotasDoTituloComCategoriaOrdensEAdiantamentoDoAcerto)
{
    Executa("TRUNCATE korva_mat.nota_entrada, korva_mat.vencimentos_nota, korva_mat.ordem_compra_entregue, "
            "  korva_mat.categoria_nota_entrada, korva_pec.acerto, korva_pec.acerto_forma_pagamento, "
            "  korva_pec.acerto_nota_fiscal CASCADE;"
            "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao) "
            "  VALUES (7, 'Compra de insumos');"
            "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, valor_total, "
            "  sequencial_categoria_entrada) VALUES (900, 1, 4455, 1000, 7), (902, 1, 4457, 640, NULL);"
            "INSERT INTO korva_mat.ordem_compra_entregue (sequencial_ordem_compra, sequencial_nota_entrada, "
            "  ano_ordem_compra, numero_ordem_compra) VALUES (1, 900, 2024, 12), (2, 900, 2024, 3)");
    GravaTitulo(5, "DATE '2024-05-20'", "NULL", "origem = 'M', sequencial_nota_entrada = 900");
    // Reads the rows as the user sees them: DisplayText gives the formatted text, with a decimal
    // comma, and an empty column becomes an empty piece between two bars.
    const auto nota = [this] {
        QStringList linhas;
        AbreNaChave(5);
        ScriptedDialogs dialogos;
        dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&linhas](TF_Titulo_Pagar_Detalhe& d) {
            for (d.Q_NotaEntrada.First(); !d.Q_NotaEntrada.Eof(); d.Q_NotaEntrada.Next()) {
                QStringList colunas;
                for (const char* nome : {"NOTA_ENTRADA", "CATEGORIA", "ORDEM_COMPRA", "VALOR_ADIANTAMENTO"})
                    colunas << DisplayText(*d.Q_NotaEntrada.FieldByName(QLatin1String(nome)));
                linhas << colunas.join(u'|');
            }
            return mrCancel;
        });
        lista_->B_AlteraClick();
        return linhas;
    };
    // The orders come sorted by number, 3 before 12, although 12 was inserted first; sorting them
    // as text would have put 12 first. With no settlement the advance is 0,00.
    EXPECT_EQ(nota(), QStringList{QStringLiteral("4455|7 - Compra de insumos|3/2024, 12/2024|0,00")});

    // Two settlements of the title cover invoice 902: one row, both advances.
    Executa("INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, data_acerto, valor_adiantamento) "
            "  VALUES (40, 88, DATE '2024-05-02', 150), (41, 88, DATE '2024-05-02', 50);"
            "INSERT INTO korva_pec.acerto_forma_pagamento (id_acerto, sequencial_titulo_pagar) VALUES (40, 5), (41, 5);"
            "INSERT INTO korva_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada) VALUES (40, 902), (41, 902)");
    // The advances add up, 150 + 50 = 200,00, while the invoice stays on a single row. Its
    // category is null, so that column is empty, and the order column holds the cattle order with
    // the settlement's date.
    EXPECT_EQ(nota(), QStringList{QStringLiteral("4457||88 - 02/05/2024|200,00")});
}

// "&Novo" stores the title being changed and starts a new one with the
// company, discount and observations free; a distribution that does not
// add up stops it before anything is stored.
TEST_F(JanelasTituloTest, NovoGravaOTituloELiberaOsCamposDoNovo)
{
    GravaTitulo(5, "DATE '2024-05-20'");
    AbreNaChave(5);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([this, &dialogos](TF_Titulo_Pagar_Detalhe& d) {
        // The controls are locked by hand first. Otherwise finding them free after the new title
        // is started would prove nothing.
        d.DBEdit20->SetReadOnly(true);
        for (QWidget* w : std::initializer_list<QWidget*>{d.DBEdit20, d.VarezuDBCalcEdit4, d.DBDateEdit4,
                                                          d.edmObservacao, d.edmObservacaoPagEletronico})
            w->setEnabled(false);
        d.b_parcela->setEnabled(false);
        // A pending change to the title being left, so that the database can show whether starting
        // the new one stored it.
        Campo("NUMERO_TITULO")->SetAsString(QStringLiteral("5-A"));
        d.B_NovoClick();
        // Insert means that the old title has been posted and the window already holds the new
        // one, without having closed in between.
        EXPECT_EQ(lista_->Q_TituloPagar.State(), platform::db::DataSetState::Insert);
        EXPECT_TRUE(d.b_parcela->isEnabled());
        EXPECT_TRUE(d.DBEdit20->isEnabled());
        EXPECT_FALSE(d.DBEdit20->ReadOnly());
        EXPECT_TRUE(d.findChild<QToolButton*>(QStringLiteral("b_Empresa"))->isEnabled());
        for (QWidget* w : std::initializer_list<QWidget*>{d.VarezuDBCalcEdit4, d.DBDateEdit4, d.edmObservacao,
                                                          d.edmObservacaoPagEletronico})
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        // Applies to the new, empty title only. Title 5 was stored before this, so its number
        // stays 5-A and the table still has one row.
        dialogos->Answer(mrNo);
        return mrCancel;
    });
    lista_->B_AlteraClick();
    EXPECT_EQ(Valor("SELECT numero_titulo FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 5"),
              QStringLiteral("5-A"));
    EXPECT_EQ(Gravados(), 1);

    // The species now needs a distribution the title does not have.
    Executa("UPDATE korva_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = 1 WHERE codigo_especie = 'DUP'");
    AbreNaChave(5);
    // The first script is still alive in this scope, but this newer one receives the dialogs from
    // here on, so the messages are read from it.
    ScriptedDialogs recusa;
    recusa->AnswerModal<TF_Titulo_Pagar_Detalhe>([this](TF_Titulo_Pagar_Detalhe& d) {
        Campo("NUMERO_TITULO")->SetAsString(QStringLiteral("5-B"));
        // Called directly, not through a click, so that the abort reaches the test. The state must
        // still be Edit afterwards: the refusal comes before the title is posted.
        EXPECT_THROW(d.B_NovoClick(), platform::EAbort);
        EXPECT_EQ(lista_->Q_TituloPagar.State(), platform::db::DataSetState::Edit);
        // Puts the stored number back by hand, as the title is still in edit with 5-B when the
        // refusal returns.
        Campo("NUMERO_TITULO")->SetAsString(QStringLiteral("5-A"));
        d.AtivaOuDesativa = false;  // closes without the distribution check
        return mrCancel;
    });
    lista_->B_AlteraClick();
    // The distribution adds up to nothing while the title is worth 1000, and both totals appear in
    // the message in display format.
    EXPECT_TRUE(recusa->Texts().contains(
        QStringLiteral("O total do rateio custo ( 0,00 ) não confere com o \nvalor do título ( 1.000,00 ) !")))
        << recusa->Texts().join(u'|').toStdString();
    EXPECT_EQ(Valor("SELECT numero_titulo FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 5"),
              QStringLiteral("5-A"));
}

// A payee is accepted only with a bank account registered for the title's supplier. Code 104 has
// one and fills the bank and account; code 103 has none, so the payee's name is cleared and a
// message shown.
TEST_F(JanelasTituloTest, FavorecidoSemContaRegistrada)
{
    Executa("INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, "
            "id_entidade_favorecido, codigo_banco, agencia, digito_agencia, conta, digito_conta, tipo_pessoa_favorecido) "
            "VALUES (70, 10, 14, 341, '1234', '5', '99887', '6', 'J')");
    GravaTitulo(5, "DATE '2024-05-20'");
    AbreNaChave(5);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        auto* favorecido = d.findChild<DBEdit*>(QStringLiteral("edtFavorecido"));
        // The tab is brought forward first, since an edit on a hidden page cannot take the focus
        // and leaving it would then run no rule.
        d.PageControl1->setCurrentIndex(2);
        Digita(favorecido, QStringLiteral("104"));
        EXPECT_EQ(Campo("BANCO_FAV")->AsString(), QStringLiteral("341-Itaú"));
        // Account and check digit are stored in separate columns and joined with a dash for
        // display.
        EXPECT_EQ(Campo("CONTA_CORRENTE_FAV")->AsString(), QStringLiteral("99887-6"));
        Digita(favorecido, QStringLiteral("103"));
        EXPECT_TRUE(Campo("RAZAO_FAVORECIDO")->IsNull());
        dialogos->Answer(mrNo);
        return mrCancel;
    });
    lista_->B_AlteraClick();
    EXPECT_TRUE(dialogos->Texts().contains(QStringLiteral("Favorecido inválido, ou não ativo no Sistema!")));
}

// With a collection place configured for the database user, a title of origin M opens with company
// 1 as its place, and the edit for it is locked.
TEST_F(JanelasTituloTest, LocalDeCobrancaDoUsuarioNaNotaDeEntrada)
{
    Executa("INSERT INTO korva_fin.parametro_local_cobranca VALUES (1, 'postgres', 2)");
    GravaTitulo(5, "DATE '2024-05-20'", "NULL", "origem = 'M', codigo_empresa_local = NULL");
    GravaTitulo(6, "DATE '2024-05-20'", "NULL", "origem = 'M'");
    AbreNaChave(6);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_EQ(Campo("CODIGO_EMPRESA_LOCAL")->AsInteger(), 1);
        EXPECT_FALSE(d.DBEdit13->isEnabled());
        return mrCancel;
    });
    lista_->B_AlteraClick();
}

// RecarregaTitulo brings in what was changed in the database behind the open query, without
// turning the new values into an edit.
TEST_F(JanelasTituloTest, RecarregaOTituloGravadoSemAlteracaoPendente)
{
    GravaTitulo(5, "DATE '2024-05-20'", "NULL", "observacao = 'antes'");
    AbreNaChave(5);
    // Written past the query, as another session would do, so the open row is out of date until it
    // is reloaded.
    Executa("UPDATE korva_fin.titulo_pagar SET abatimento = 30, observacao = 'depois', valor = 800");
    lista_->Detalhe()->RecarregaTitulo();
    // The deduction reads 0 although the row now holds 30, while the observation and the value do
    // follow the database.
    EXPECT_EQ(Campo("ABATIMENTO")->AsDecimal(), platform::Decimal(0));
    EXPECT_EQ(Campo("OBSERVACAO")->AsString(), QStringLiteral("depois"));
    EXPECT_EQ(Campo("VALOR")->AsDecimal(), platform::Decimal(800));
    // With nothing pending, the reloaded values will not be posted as if the user had typed them.
    EXPECT_FALSE(lista_->Q_TituloPagar.UpdatesPending());
    EXPECT_EQ(Valor("SELECT valor || '/' || observacao FROM korva_fin.titulo_pagar"), QStringLiteral("800.00/depois"));
}

// Another window can hand a goods return to the list, which must open the new title already filled
// in from it.
TEST_F(JanelasTituloTest, DevolucaoPreencheEGravaAoSalvar)
{
    AbreNaChave(1);
    // The mode and its values are placed on the list before the new handler runs, because the
    // detail fills in the title from them while opening.
    lista_->utiliza_devolucao = 1;
    lista_->v_EmpresaDevolucao = 2;
    lista_->v_ClienteDevolucao = 100;
    lista_->v_ValorDevolucao = platform::Decimal::Parse(u"350.50");
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_EQ(Campo("CODIGO_EMPRESA")->AsInteger(), 2);
        EXPECT_EQ(Campo("RAZAO_SOCIAL_FORNECEDOR")->AsString(), QStringLiteral("Fazenda Boa Vista"));
        EXPECT_EQ(Campo("VALOR")->AsDecimal(), platform::Decimal::Parse(u"350.5"));
        // A return makes exactly one title, so starting another from this window is not offered.
        EXPECT_FALSE(d.B_Novo->isEnabled());
        Digita(d.DBEdit1, QStringLiteral("DEV-9"));
        // Stored at once; the approval state read back on the new edit asks once more.
        dialogos->Answer(mrNo);
        d.B_Grava->click();
        return mrNone;
    });
    lista_->B_NovoClick();
    // The row is there in spite of the No: the save had already been made when that question came
    // up. The value keeps its cents, 350.50.
    EXPECT_EQ(Valor("SELECT numero_titulo || '/' || codigo_empresa || '/' || valor FROM korva_fin.titulo_pagar"),
              QStringLiteral("DEV-9/2/350.50"));
}

// Covers the two ways of opening a search, F3 in an edit and the button beside it, and checks that
// each offers only what the user may choose.
TEST_F(JanelasTituloTest, PesquisasDeEmpresaEEspecie)
{
    AbreNaChave(1);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        // Only the permitted companies, chosen with F3 in the code.
        dialogos->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
            QStringList codigos;
            for (f.Query.First(); !f.Query.Eof(); f.Query.Next())
                codigos << f.Query.Fields(0)->AsString();
            codigos.sort();
            EXPECT_EQ(codigos, (QStringList{"1", "2"}));
            // Moves the search to the wanted row; returning mrOk then takes whichever row is
            // current.
            f.Query.Locate(QStringLiteral("Código Empresa"), 2);
            return mrOk;
        });
        // The key goes to the edit, so the edit needs the focus before F3 is pressed.
        d.DBEdit20->setFocus();
        QTest::keyClick(d.DBEdit20, Qt::Key_F3);
        // The choice must fill both the code and the name that depends on it, just as typing the
        // code would.
        EXPECT_EQ(Campo("CODIGO_EMPRESA")->AsInteger(), 2);
        EXPECT_EQ(Campo("RAZAO_SOCIAL_EMPRESA")->AsString(), QStringLiteral("Frigorífico Oriental SA"));
        // Only the species granted to the user.
        dialogos->AnswerModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& f) {
            EXPECT_EQ(f.Query.RecordCount(), 2);
            f.Query.Locate(QStringLiteral("Código"), QStringLiteral("TIT"));
            return mrOk;
        });
        d.findChild<QToolButton*>(QStringLiteral("B_Especie"))->click();
        EXPECT_EQ(Campo("CODIGO_ESPECIE")->AsString(), QStringLiteral("TIT"));
        EXPECT_EQ(Campo("DESCRICAO_ESPECIE_TITULO")->AsString(), QStringLiteral("Título"));
        dialogos->Answer(mrNo);
        return mrCancel;
    });
    lista_->B_NovoClick();
}

// Both searches are limited by the title's supplier, so without a supplier the payee search
// refuses to open and asks for one.
TEST_F(JanelasTituloTest, PesquisasDeFavorecidoEContratoSoDoFornecedor)
{
    Executa("INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, "
            "id_entidade_favorecido, codigo_banco, agencia, digito_agencia, conta, digito_conta, tipo_pessoa_favorecido) "
            "VALUES (70, 10, 14, 341, '1234', '5', '99887', '6', 'J'), (71, 13, 10, 341, '1', '1', '2', '2', 'J')");
    Executa("INSERT INTO korva_fin.tipo_contrato (id_tipo_contrato, tipo) VALUES (1, 'FO'), (2, 'XX');"
            "INSERT INTO korva_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor) VALUES "
            "(31, 1, 100), (32, 1, 104), (33, 2, 100), (34, 1, NULL)");
    // Stored without a supplier to reach that refusal, and with origin T, which marks a contract
    // title.
    GravaTitulo(5, "DATE '2024-05-20'", "NULL", "codigo_fornecedor = NULL, origem = 'T'");
    AbreNaChave(5);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        auto* botaoFavorecido = d.findChild<QToolButton*>(QStringLiteral("btnFavorecido"));
        botaoFavorecido->click();
        EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("Informe o Fornecedor!"));
        // Supplies the missing supplier, after which the same button opens the search.
        Digita(d.DBEdit2, QStringLiteral("100"));
        dialogos->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
            // Of the two accounts only 70 is offered. Account 71 belongs to another entity and
            // merely names the supplier's as its payee.
            EXPECT_EQ(f.Query.RecordCount(), 1);
            return mrOk;
        });
        botaoFavorecido->click();
        EXPECT_EQ(Campo("CODIGO_FAVORECIDO")->AsInteger(), 104);
        EXPECT_EQ(Campo("CONTA_CORRENTE_FAV")->AsString(), QStringLiteral("99887-6"));
        // Contracts of the supplier or of none, of the payable kinds.
        dialogos->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
            QStringList contratos;
            for (f.Query.First(); !f.Query.Eof(); f.Query.Next())
                contratos << f.Query.FieldByName(QStringLiteral("Contrato"))->AsString();
            // The search offers 31 alone. Contract 32 belongs to another supplier, 33 is of a kind
            // other than FO, and 34 has no supplier; leaving the field with 34 typed is
            // nevertheless accepted, as the exit test shows.
            EXPECT_EQ(contratos, (QStringList{"31"}));
            return mrOk;
        });
        d.findChild<QToolButton*>(QStringLiteral("B_Contrato"))->click();
        EXPECT_EQ(Campo("ID_CONTRATO")->AsInteger(), 31);
        dialogos->Answer(mrNo);
        return mrCancel;
    });
    lista_->B_AlteraClick();
}

// An invoice window adding a title to its invoice.
struct NotaAdicionandoTitulo : korva::titulo_pagar::JanelaNotaEntrada {
    NotaAdicionandoTitulo() { korva::titulo_pagar::RegistraJanelaNota(this); }
    // Clears the registration, which holds a plain pointer, so that later tests do not reach a
    // destroyed object.
    ~NotaAdicionandoTitulo() override { korva::titulo_pagar::RegistraJanelaNota(nullptr); }
    QString Flag() const override { return QStringLiteral("Adiciona"); }
    QString InsereDataVencimentoTitulo() const override { return {}; }
    korva::titulo_pagar::NotaDoTitulo Nota() const override
    {
        korva::titulo_pagar::NotaDoTitulo nota;
        nota.sequencialNotaEntrada = 900;
        nota.codigoEmpresa = 1;
        nota.codigoFornecedor = 100;
        nota.valorTotal = 2500;
        // The leading zeros matter: the title's own number keeps them as 004455, while the bank's
        // number drops them to 4455.
        nota.numeroNota = QStringLiteral("004455");
        nota.especie = QStringLiteral("TIT");
        nota.razaoSocialFornecedor = QStringLiteral("Fazenda Boa Vista");
        return nota;
    }
};

// The detail must take company, supplier, value, number and species from the registered invoice,
// and lock what the invoice decides.
TEST_F(JanelasTituloTest, TituloAdicionadoPelaNotaDeEntrada)
{
    NotaAdicionandoTitulo nota;
    AbreNaChave(1);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_EQ(Campo("ORIGEM")->AsString(), QStringLiteral("M"));
        EXPECT_EQ(Campo("NUMERO_TITULO_BANCO")->AsString(), QStringLiteral("4455"));
        // The invoice names its species by code, TIT, and the title holds the matching sequence,
        // 2.
        EXPECT_EQ(Campo("SEQUENCIAL_ESPECIE_TITULO")->AsInteger(), 2);
        // The invoice chose no due date: the title starts without one.
        EXPECT_TRUE(Campo("DATA_VENCIMENTO_ORIGINAL")->IsNull());
        // Company and supplier belong to the invoice, so neither can be changed here. The due date
        // still has to be typed, since the save follows.
        EXPECT_FALSE(d.DBEdit20->isEnabled());
        EXPECT_FALSE(d.DBEdit2->isEnabled());
        Digita(d.DBDateEdit2, QStringLiteral("30/05/2024"));
        d.B_Grava->click();
        return mrNone;
    });
    lista_->B_NovoClick();
    // The invoice's species is kept through the store.
    EXPECT_EQ(Valor("SELECT origem || '/' || sequencial_nota_entrada || '/' || valor || '/' || numero_titulo || '/' || "
                    "data_vencimento || '/' || sequencial_especie_titulo FROM korva_fin.titulo_pagar"),
              QStringLiteral("M/900/2500.00/004455/2024-05-30/2"));
}

// Two species compete for the new title. The company's default must win over the one the invoice
// names, so the expected sequence is 1 and not 2.
TEST_F(JanelasTituloTest, EspeciePadraoDaEmpresaAntesDaEspecieDaNota)
{
    // Deleting first leaves exactly one parameter row for company 1, whatever was there before.
    Executa("DELETE FROM korva_mat.parametro_materiais WHERE codigo_empresa = 1;"
            "INSERT INTO korva_mat.parametro_materiais (codigo_empresa, sequencial_especie_default) VALUES (1, 1)");
    NotaAdicionandoTitulo nota;
    AbreNaChave(1);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe&) {
        // The invoice names TIT (2); the company's default is 1.
        EXPECT_EQ(Campo("SEQUENCIAL_ESPECIE_TITULO")->AsInteger(), 1);
        // Cancelling the insert leaves nothing pending, so the window closes without a question
        // and no answer is needed.
        lista_->Q_TituloPagar.Cancel();
        return mrCancel;
    });
    lista_->B_NovoClick();
    // The default would otherwise take precedence in other tests that add a title from an invoice.
    Executa("DELETE FROM korva_mat.parametro_materiais WHERE codigo_empresa = 1");
}

// Calls the permission check directly, without showing the window. Argument 2 asks for the right
// to delete from the distribution, 0 for the right to add to it, and the last call passes 1.
TEST_F(JanelasTituloTest, DireitoDeAlterarADistribuicao)
{
    Executa("UPDATE korva.config_korva SET aprovacao_pagamento = 1");
    GravaTitulo(5, "DATE '2024-05-20'", "NULL", "situacao_aprovacao = 'A'");
    AbreNaChave(5);
    ScriptedDialogs dialogos;
    auto* d = lista_->Detalhe();
    EXPECT_THROW(d->PermiteAlterarDistribuicao(2), platform::EAbort);
    // Grants deletion but not changes, so the next refusal must come from the other right. The
    // same detail object sees each update, which shows that the rights are read at each call.
    Executa("UPDATE korva_rh.funcionario SET permite_excluir_distrib_fin = 1, alterar_distribuicao = 0");
    EXPECT_THROW(d->PermiteAlterarDistribuicao(0), platform::EAbort);
    Executa("UPDATE korva_rh.funcionario SET alterar_distribuicao = 1");
    EXPECT_TRUE(d->PermiteAlterarDistribuicao(1));
    // Two messages for three calls: the last one is allowed and shows nothing.
    EXPECT_EQ(dialogos->Texts(),
              (QStringList{QStringLiteral("Usuário não possui permissão para excluir a Distribuição Financeira !"),
                           QStringLiteral("Usuário não possui permissão para adicionar a Distribuição Financeira de "
                                          "Títulos Aprovados ou Vistados !")}));
}

// Goods-return mode stores the title on closing without committing it: the
// collection place's minimum term is then checked, except for a title made by
// a conversion.
TEST_F(JanelasTituloTest, PrazoMinimoAoFecharNaDevolucao)
{
    Executa("TRUNCATE korva_fin.item_conversao_pagar, korva_fin.conversao_titulo_pagar CASCADE;"
            "INSERT INTO korva_fin.parametros (codigo_empresa, dias_minimo_vencimento) VALUES (1, 30)");
    GravaTitulo(5, "DATE '2024-05-20'");
    AbreNaChave(5);
    // The assistant's company, customer and amount; issued today, due in 10 days.
    lista_->utiliza_devolucao = 1;
    lista_->v_EmpresaDevolucao = 1;
    lista_->v_ClienteDevolucao = 100;
    lista_->v_ValorDevolucao = platform::Decimal(1000);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        // Starts away from the first tab, so that finding tab 0 afterwards proves the refusal
        // brought the user back to it.
        d.PageControl1->setCurrentIndex(2);
        Digita(d.DBEdit7, QStringLiteral("1234"));
        // Yes to storing on close. The title is then measured against the 30-day minimum, and the
        // window has to stay open.
        dialogos->Answer(mrYes);
        d.Close();
        EXPECT_TRUE(d.IsShowingModal());
        EXPECT_EQ(d.PageControl1->currentIndex(), 0);

        // Makes title 5 the destination of a conversion while the window is still open. The next
        // close then passes, so the exemption is looked up at closing time.
        Executa("INSERT INTO korva_fin.conversao_titulo_pagar (sequencial_conversao) VALUES (1);"
                "INSERT INTO korva_fin.item_conversao_pagar (sequencial_conversao, sequencial_titulo_origem, "
                "  sequencial_titulo_destino) VALUES (1, 4, 5)");
        dialogos->Answer(mrNo);
        d.Close();
        EXPECT_FALSE(d.IsShowingModal());
        return mrNone;
    });
    lista_->B_AlteraClick();
    // Exactly once: the first close gives the message, the second does not repeat it.
    EXPECT_EQ(dialogos->Texts().count(QStringLiteral("O prazo de vencimento deve ser maior que 30 dias!")), 1);
    Executa("TRUNCATE korva_fin.item_conversao_pagar, korva_fin.conversao_titulo_pagar CASCADE");
}

// The minimum of the collection place, replaced by the smallest minimum of the
// commitments of the title's stored cost rows when they have one.
TEST_F(JanelasTituloTest, PrazoMinimoDoLocalOuDosEmpenhos)
{
    // One row per case: the place's minimum as SQL text, the commitment rows to insert, the
    // minimum expected, and whether the term falls below it. NULL in the first column means that
    // no parameter row is inserted at all. A commitment row reads parameter set, commitment code,
    // minimum days.
    struct Caso {
        const char* local;
        const char* empenhos;
        int minimo;
        bool abaixo;
    } casos[] = {
        {"NULL", "", 0, false},                      // no parameters: no minimum, no term
        {"30", "", 30, true},                        // 19 days against 30
        {"15", "", 15, false},
        {"30", "(1, '77', 10), (1, '88', 12)", 10, false},  // the smallest commitment minimum
        {"5", "(1, '77', 25)", 25, true},
        {"30", "(1, '77', -1)", 30, true},           // a negative minimum replaces nothing
        {"30", "(1, '77', 0)", 0, false},
        {"30", "(2, '77', 5)", 30, true},            // another company's parameter set
        {"30", "(1, '99', 5)", 30, true},            // a commitment the title does not use
    };
    GravaTitulo(5, "DATE '2024-05-20'");
    // The title uses commitments 77 and 88 and no others, which is what makes a row for 99
    // irrelevant.
    Executa("TRUNCATE korva_fin.custo_titulo_pagar, korva_fin.parametros_empenho;"
            "INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, "
            "  valor) VALUES (1, 5, 77, 600), (2, 5, 88, 400)");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.local) + " " + c.empenhos);
        // Company 2 always has a minimum of 1 under parameter set 2. If the lookup took the wrong
        // company, the first case would give 1 instead of 0.
        Executa(QStringLiteral("TRUNCATE korva_fin.parametros, korva_fin.parametros_empenho;"
                               "INSERT INTO korva_fin.parametros (codigo_empresa, id_parametro, dias_minimo_vencimento) "
                               "  VALUES (2, 2, 1);")
                + (QLatin1String(c.local) == QLatin1String("NULL")
                       ? QString()
                       : QStringLiteral("INSERT INTO korva_fin.parametros (codigo_empresa, id_parametro, "
                                        "dias_minimo_vencimento) VALUES (1, 1, %1);")
                             .arg(QLatin1String(c.local)))
                + (*c.empenhos ? QStringLiteral("INSERT INTO korva_fin.parametros_empenho VALUES %1")
                                     .arg(QLatin1String(c.empenhos))
                               : QString()));
        // The dates are the same in each case, 19 days apart. With 30 against 19 the term is too
        // short; with commitments of 10 and 12 the smaller, 10, replaces the 30 and the same 19
        // days are enough. A commitment of 25 also replaces a lower 5, so the result can become
        // stricter.
        const auto prazo = korva::titulo_pagar::PrazoDoTitulo(5, 1, 1, QDate(2024, 5, 1), QDate(2024, 5, 20));
        EXPECT_EQ(prazo.minimo, c.minimo);
        EXPECT_EQ(prazo.AbaixoDoMinimo(), c.abaixo);
    }
    Executa("TRUNCATE korva_fin.custo_titulo_pagar, korva_fin.parametros_empenho, korva_fin.parametros");
}

// A withheld-tax title of an open invoice: the title's fields are locked, the
// observations, the modify buttons and the occurrences stay usable.
TEST_F(JanelasTituloTest, TituloDeImpostoRetidoSoObservacoesEOcorrencias)
{
    GravaTitulo(5, "DATE '2024-05-20'", "NULL", "sequencial_tributacao_entrada = 77");
    AbreNaChave(5);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        // Searches by the common button base class, because the names below belong to more than
        // one kind of button.
        const auto botao = [&d](const char* nome) { return d.findChild<QAbstractButton*>(QLatin1String(nome)); };
        // Read-only and disabled both count as locked, so the test does not depend on which of the
        // two the window uses.
        EXPECT_TRUE(d.DBEdit1->ReadOnly() || !d.DBEdit1->isEnabled());
        EXPECT_TRUE(d.DBEdit7->ReadOnly() || !d.DBEdit7->isEnabled());
        for (const char* nome : {"b_adiciona", "b_parcela", "b_exclui"}) {
            // A missing button is recorded as a failure and skipped; using the null result would
            // end the whole run instead of one check.
            if (!botao(nome)) {
                ADD_FAILURE() << nome;
                continue;
            }
            EXPECT_FALSE(botao(nome)->isEnabled()) << nome;
        }
        for (const char* nome : {"b_modifica", "SpeedButton2", "SpeedButton3", "b_add_ocorrencia", "b_del_ocorrencia"}) {
            if (!botao(nome)) {
                ADD_FAILURE() << nome;
                continue;
            }
            EXPECT_TRUE(botao(nome)->isEnabled()) << nome;
        }
        for (const char* nome : {"edmObservacao", "edmObservacaoPagEletronico"}) {
            auto* memo = d.findChild<DBMemo*>(QLatin1String(nome));
            EXPECT_TRUE(memo->isEnabled() && !memo->ReadOnly()) << nome;
        }
        // Showing the attachments tab gives "&Adiciona" back; modify and delete need a row.
        EXPECT_FALSE(botao("b_add_anexo")->isEnabled());
        d.PageControl1->setCurrentWidget(d.findChild<QWidget*>(QStringLiteral("tabAnexos")));
        EXPECT_TRUE(botao("b_add_anexo")->isEnabled());
        EXPECT_FALSE(botao("b_mod_anexo")->isEnabled());
        EXPECT_FALSE(botao("b_del_anexo")->isEnabled());
        return mrCancel;
    });
    lista_->B_AlteraClick();
}

// The save refuses a title without number or species, each with its own
// message, and stores nothing; the window stays open.
TEST_F(JanelasTituloTest, SalvarSemNumeroOuEspecieNaoGrava)
{
    GravaTitulo(5, "DATE '2024-05-20'");
    const struct {
        const char* campo;
        const char* mensagem;
    } casos[] = {
        {"NUMERO_TITULO", "Numero do Titulo Precisa Ser Preenchido !"},
        {"CODIGO_ESPECIE", "Espécie de Título não permitida para o usuário! Por favor, verifique!"},
    };
    // A new script on each pass keeps the messages of one case from satisfying the next.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        AbreNaChave(5);
        ScriptedDialogs dialogos;
        const char* campo = c.campo;
        dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&dialogos, campo, this](TF_Titulo_Pagar_Detalhe& d) {
            // A change of value that goes with the missing field: had the save gone through, the
            // database would show 777 instead of 1000.00.
            Digita(d.DBEdit7, QStringLiteral("777"));
            // Cleared on the field itself, so that no exit rule reacts first and the save has to
            // find the gap.
            Campo(campo)->Clear();
            d.B_GravaClick();
            EXPECT_TRUE(d.IsShowingModal());
            dialogos->Answer(mrNo);
            return mrCancel;
        });
        lista_->B_AlteraClick();
        // The messages are kept as UTF-8 text with accents, so they are decoded as such before
        // comparing.
        EXPECT_TRUE(dialogos->Texts().contains(QString::fromUtf8(c.mensagem)));
        EXPECT_EQ(Valor("SELECT valor || '/' || numero_titulo FROM korva_fin.titulo_pagar"), QStringLiteral("1000.00/5"));
    }
}

// A title whose cheque was requested says so each time the window shows it;
// generating instalments without a value is refused before anything is stored.
TEST_F(JanelasTituloTest, PedidoDeChequeAvisadoACadaAberturaEParcelasPedemValor)
{
    GravaTitulo(5, "DATE '2024-05-20'", "NULL", "pedido_cheque = 1");
    const QString aviso = QStringLiteral("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !");
    // The same title is opened twice with a separate script each time. One notice per script shows
    // that it is repeated at each opening, and not given just once for the life of the window.
    for (int vez = 1; vez <= 2; ++vez) {
        AbreNaChave(5);
        ScriptedDialogs dialogos;
        dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([vez](TF_Titulo_Pagar_Detalhe& d) {
            if (vez == 2) {
                // The text is kept and put back after the refusal, so that the window closes with
                // the value it opened with.
                const QString valor = d.DBEdit7->text();
                d.DBEdit7->clear();
                d.b_parcela->click();
                // The refusal also leads the user to the edit that needs filling.
                EXPECT_TRUE(d.DBEdit7->hasFocus());
                d.DBEdit7->setText(valor);
            }
            return mrCancel;
        });
        lista_->B_AlteraClick();
        EXPECT_EQ(dialogos->Texts().count(aviso), 1) << vez;
        EXPECT_EQ(dialogos->Texts().contains(QStringLiteral("Valor deve ser digitado !")), vez == 2);
    }
    // Still one title with its first value, so no instalment was created.
    EXPECT_EQ(Valor("SELECT count(*) || '/' || max(valor) FROM korva_fin.titulo_pagar"), QStringLiteral("1/1000.00"));
}

// Leaving the due date empty stops there; a discount date after the due date
// is cleared, one on the due date itself stays.
TEST_F(JanelasTituloTest, VencimentoVazioEDescontoAlemDoVencimento)
{
    GravaTitulo(5, "DATE '2024-05-20'", "NULL", "desconto = 10, data_desconto = DATE '2024-05-15'");
    AbreNaChave(5);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        // One day past the due date of the 20th, so leaving the discount date clears it. The exit
        // handlers are called directly, which lets an abort reach the test.
        Campo("DATA_DESCONTO")->SetAsDateTime(QDateTime(QDate(2024, 5, 21), QTime()));
        d.DBDateEdit4->OnExit();
        EXPECT_TRUE(Campo("DATA_DESCONTO")->IsNull());
        // Equal dates are allowed: the 20th against the 20th survives leaving the due date.
        Campo("DATA_DESCONTO")->SetAsDateTime(QDateTime(QDate(2024, 5, 20), QTime()));
        d.DBDateEdit3->OnExit();
        EXPECT_EQ(Campo("DATA_DESCONTO")->AsDateTime().date(), QDate(2024, 5, 20));
        // The same discount date becomes too late when the due date moves back to the 19th, so the
        // rule has to run from either of the two dates.
        Campo("DATA_VENCIMENTO")->SetAsDateTime(QDateTime(QDate(2024, 5, 19), QTime()));
        d.DBDateEdit3->OnExit();
        EXPECT_TRUE(Campo("DATA_DESCONTO")->IsNull());
        // With no due date there is nothing to compare with, and the exit aborts after its own
        // message.
        Campo("DATA_VENCIMENTO")->Clear();
        EXPECT_THROW(d.DBDateEdit3->OnExit(), platform::EAbort);
        dialogos->Answer(mrNo);
        return mrCancel;
    });
    lista_->B_AlteraClick();
    // Two discount warnings, one for each date that was cleared, then the missing due date, then
    // the question on closing. The allowed date on the 20th adds none.
    EXPECT_EQ(dialogos->Texts(),
              (QStringList{QStringLiteral("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de "
                                          "Vencimento do Título!"),
                           QStringLiteral("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de "
                                          "Vencimento do Título!"),
                           QStringLiteral("Atenção! Informe a data de vencimento! "),
                           QStringLiteral("Dados alterados. Deseja gravar o registro?")}));
    // The final No discards all of this, so the dates are those the title was stored with.
    EXPECT_EQ(Valor("SELECT data_vencimento || '/' || coalesce(data_desconto::text, '-') FROM korva_fin.titulo_pagar"),
              QStringLiteral("2024-05-20/2024-05-15"));
}

// Leaving the contract of a contract title checks that it is a supplier
// contract of the title's supplier or of none; other origins are not checked.
// The exchange-closing rate runs the value's rule.
TEST_F(JanelasTituloTest, SaidaDoContratoEDaTaxaDeFechamento)
{
    Executa("INSERT INTO korva_fin.tipo_contrato (id_tipo_contrato, tipo) VALUES (1, 'FO'), (2, 'XX');"
            "INSERT INTO korva_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor) VALUES "
            "(31, 1, 100), (32, 1, 104), (33, 2, 100), (34, 1, NULL)");
    GravaTitulo(5, "DATE '2024-05-20'", "NULL", "origem = 'T', id_contrato = 31, valor = 1500");
    AbreNaChave(5);
    const QString outroFornecedor = QStringLiteral("Este contrato não pertence a este fornecedor !");
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) -> ModalResult {
        auto* contrato = d.findChild<DBEdit*>(QStringLiteral("DBEdit18"));
        const struct {
            int id;
            bool aceito;
        } casos[] = {{32, false}, {33, false}, {34, true}, {31, true}};
        // The supplier is 100. Contract 32 belongs to 104 and 33 is not of kind FO, so both abort;
        // 34 has no supplier and 31 is the supplier's own, so both pass.
        for (const auto& c : casos) {
            SCOPED_TRACE(c.id);
            Campo("ID_CONTRATO")->SetAsInteger(c.id);
            if (c.aceito)
                EXPECT_NO_THROW(contrato->OnExit());
            else
                EXPECT_THROW(contrato->OnExit(), platform::EAbort);
        }
        // With origin D, contract 32, refused a moment ago, is accepted. The radio group is
        // checked too, since it has to follow the field.
        Campo("ORIGEM")->SetAsString(QStringLiteral("D"));
        EXPECT_EQ(d.RG_Origem->Value(), QStringLiteral("D"));
        Campo("ID_CONTRATO")->SetAsInteger(32);
        EXPECT_NO_THROW(contrato->OnExit());

        // The fine is set to zero first, so that the 30 can come only from the exit rule: 2% of
        // 1500.
        Campo("JUROS_MULTA")->SetAsInteger(2);
        Campo("MULTA")->SetAsInteger(0);
        d.findChild<DBEdit*>(QStringLiteral("DBEdit3"))->OnExit();
        EXPECT_EQ(Campo("MULTA")->AsDecimal(), platform::Decimal(30));
        dialogos->Answer(mrNo);
        return mrCancel;
    });
    lista_->B_AlteraClick();
    // The two refused contracts and no others. The same contract 32 under origin D adds no
    // message.
    EXPECT_EQ(dialogos->Texts().count(outroFornecedor), 2);
}

// Leaving the currency empty warns and puts the focus back, but the rest of
// the rule runs with no currency: the money fields take the value's format,
// the day's quotation is hidden and the exchange-closing panel is shown
// (no currency is not the national one). A currency typed names itself.
TEST_F(JanelasTituloTest, MoedaVaziaAvisaEORestoDaRegraSegue)
{
    GravaTitulo(5, "DATE '2024-05-20'", "NULL",
                "codigo_indice = 2, data_fechamento_cambio = DATE '2024-05-02', valor_fechamento_cambio = 5.1");
    AbreNaChave(5);
    const QString invalida = QStringLiteral("Moeda Inválida");
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) -> ModalResult {
        auto* moeda = d.findChild<DBEdit*>(QStringLiteral("DBEdit4"));
        auto* fechamento = d.findChild<QWidget*>(QStringLiteral("pnFechamentoCambio"));
        auto* cotacao = d.findChild<QWidget*>(QStringLiteral("DBText45"));
        // Stops here if a control is not found, since the steps below use all three.
        if (!moeda || !fechamento || !cotacao) {
            ADD_FAILURE() << "currency controls";
            return mrCancel;
        }
        // Tested with isHidden, which tells whether the control itself was hidden, whatever the
        // state of the page it stands on. Currency 2 starts with both the quotation and the
        // closing panel shown.
        EXPECT_FALSE(cotacao->isHidden());
        EXPECT_FALSE(fechamento->isHidden());
        // Used twice, from a foreign currency and from the national one, because the outcome must
        // be the same wherever the field was before.
        const auto vazia = [&] {
            // Given a format of their own first, so that matching the value's format afterwards
            // proves that the rule ran past the warning.
            Campo("MULTA")->DisplayFormat = QStringLiteral("0");
            Campo("ABATIMENTO")->DisplayFormat = QStringLiteral("0");
            Campo("CODIGO_INDICE")->Clear();
            EXPECT_EQ(moeda->text(), QString());
            // The focus is moved away beforehand; otherwise finding it on the currency would not
            // show that the rule had put it back.
            d.DBEdit7->setFocus();
            EXPECT_NO_THROW(moeda->OnExit());
            EXPECT_TRUE(moeda->hasFocus());
            EXPECT_EQ(Campo("MULTA")->DisplayFormat, Campo("VALOR")->DisplayFormat);
            EXPECT_EQ(Campo("ABATIMENTO")->DisplayFormat, Campo("VALOR")->DisplayFormat);
            EXPECT_TRUE(cotacao->isHidden());
            EXPECT_FALSE(fechamento->isHidden());
        };
        vazia();
        // The closing fields stay: the panel is still shown.
        EXPECT_EQ(Campo("VALOR_FECHAMENTO_CAMBIO")->AsDecimal(), platform::Decimal::Parse(QStringLiteral("5.1")));
        EXPECT_EQ(Campo("DATA_FECHAMENTO_CAMBIO")->AsDateTime().date(), QDate(2024, 5, 2));
        // One warning so far. The same list is compared again after the national currency, which
        // must add nothing to it.
        EXPECT_EQ(dialogos->Texts(), QStringList{invalida});

        // The national currency: named, no warning, the panel hidden and its fields cleared.
        Campo("CODIGO_INDICE")->SetAsInteger(1);
        EXPECT_NO_THROW(moeda->OnExit());
        EXPECT_EQ(Campo("DESCRICAO_INDICE")->AsString(), QStringLiteral("Real"));
        EXPECT_TRUE(fechamento->isHidden());
        // The two closing fields are emptied differently: the date becomes null, the rate becomes
        // zero.
        EXPECT_TRUE(Campo("DATA_FECHAMENTO_CAMBIO")->IsNull());
        EXPECT_TRUE(Campo("VALOR_FECHAMENTO_CAMBIO")->AsDecimal().IsZero());
        EXPECT_EQ(dialogos->Texts(), QStringList{invalida});

        // Empty again: the panel comes back.
        vazia();
        dialogos->Answer(mrNo);
        return mrCancel;
    });
    lista_->B_AlteraClick();
    // The detail window itself is among the dialogs recorded, so modal windows are left out and
    // only the messages remain.
    std::vector<ShownDialog> mostrados;
    for (const ShownDialog& d : dialogos->Shown())
        if (d.kind != DialogKind::ShowModal)
            mostrados.push_back(d);
    // Asserted before indexing, since the loop below reads the first two entries.
    ASSERT_GE(mostrados.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(mostrados[i].text, invalida);
        EXPECT_EQ(mostrados[i].type, mtWarning);
    }
    // The title keeps its currency 2 and its rate, since the closing question was answered No.
    EXPECT_EQ(Valor("SELECT codigo_indice || '/' || valor_fechamento_cambio FROM korva_fin.titulo_pagar"),
              QStringLiteral("2/5.100000"));
}

// Entering the payee tab names the tax number by the payee's person type and
// shows it in the configured mask of that type.
TEST_F(JanelasTituloTest, AbaDoFavorecidoMostraODocumentoNaMascaraDoTipo)
{
    Executa("UPDATE korva.config_korva SET mascara_cnpj = '99.999.999/9999-99;0;_', "
            "  mascara_cpf = '999.999.999-99;0;_'");
    const struct {
        const char* tipo;
        const char* cgc;
        const char* rotulo;
        const char* mostrado;
    } casos[] = {{"J", "77888999000104", "CNPJ", "77.888.999/0001-04"}, {"F", "52998224725", "CPF", "529.982.247-25"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        // Both cases use title 5 and account 70 again, so the rows of the previous pass have to go
        // first.
        Executa("TRUNCATE korva_fin.titulo_pagar, korva_fin.conta_corrente_entidade");
        // The document is stored as bare digits; the punctuation expected on screen has to come
        // from the mask chosen by the account's person type, J or F.
        Executa(QStringLiteral("UPDATE korva_mat.fornecedor SET cgc = '%1' WHERE codigo_fornecedor = 104;"
                               "INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, "
                               "  id_entidade_favorecido, codigo_banco, agencia, conta, tipo_pessoa_favorecido) "
                               "  VALUES (70, 10, 14, 341, '1234', '99887', '%2')")
                    .arg(QLatin1String(c.cgc), QLatin1String(c.tipo)));
        GravaTitulo(5, "DATE '2024-05-20'", "NULL", "codigo_favorecido = 104, id_conta_corrente_entidade = 70");
        AbreNaChave(5);
        ScriptedDialogs dialogos;
        const QString rotulo = QLatin1String(c.rotulo);
        const QString mostrado = QLatin1String(c.mostrado);
        dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([rotulo, mostrado](TF_Titulo_Pagar_Detalhe& d) {
            // Changing to the tab is what sets the label and the masked number, so it must come
            // before the two checks.
            d.PageControl1->setCurrentWidget(d.findChild<QWidget*>(QStringLiteral("tbFavorecido")));
            EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("lblCNPJFavorecido"))->text(), rotulo);
            EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("DBText51"))->text(), mostrado);
            return mrCancel;
        });
        lista_->B_AlteraClick();
    }
}

// The history tabs: cancelled electronic payments (newest first, with the
// payment's number and modality), the advances that paid the title with their
// total, the cancelled settlements and the conversion; the first three only
// when they have rows.
TEST_F(JanelasTituloTest, AbasDeHistoricoSoComLinhas)
{
    Executa("TRUNCATE korva_fin.historico_cancelamento_pagfor, korva_fin.pagamento_eletronico, "
            "  korva_fin.titulo_pagar_modalidade, korva_fin.pagamento_tit_com_adiantamento, "
            "  korva_fin.historico_cancelamento_liquida, korva_fin.item_conversao_pagar, "
            "  korva_fin.conversao_titulo_pagar CASCADE");
    GravaTitulo(5, "DATE '2024-05-20'");
    GravaTitulo(6, "DATE '2024-05-20'");
    GravaTitulo(7, "DATE '2024-04-20'", "DATE '2024-04-20'", "origem = 'A'");
    GravaTitulo(8, "DATE '2024-04-21'", "DATE '2024-04-21'", "origem = 'A'");
    // Title 6 was converted into title 5, so the two see the same conversion from opposite ends.
    // The cancelled settlements hold a P row and an R row for the same document number 5; only one
    // of them may be counted for this title.
    Executa("INSERT INTO korva_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento) VALUES (90, 12), (91, 13);"
            "INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, "
            "  modalidade_pagamento, descricao_modalidade) VALUES (40, 5, '31', 'Boleto');"
            "INSERT INTO korva_fin.historico_cancelamento_pagfor (sequencial_titulo_pagar, sequencial_pagamento, "
            "  id_titulo_pagar_modalidade, data_pagamento, retorno, usuario_cancelamento, data_cancelamento) VALUES "
            "  (5, 90, 40, DATE '2024-05-02', 'R', 'ANA', TIMESTAMP '2024-05-03 10:00'),"
            "  (5, 91, 40, DATE '2024-05-06', 'E', 'BIA', TIMESTAMP '2024-05-07 10:00');"
            "INSERT INTO korva_fin.pagamento_tit_com_adiantamento (sequencial_titulo_pagar, sequencial_titulo_adiantamento, "
            "  valor_pago) VALUES (5, 7, 300), (5, 8, 150.5);"
            "INSERT INTO korva_fin.historico_cancelamento_liquida (tipo, id_documento, data_criacao, data, usuario, valor) "
            "  VALUES ('P', 5, TIMESTAMP '2024-05-08 09:00', DATE '2024-05-07', 'ANA', 1000), "
            "         ('R', 5, TIMESTAMP '2024-05-08 09:00', DATE '2024-05-07', 'ANA', 9);"
            "INSERT INTO korva_fin.conversao_titulo_pagar (sequencial_conversao, data) VALUES (3, DATE '2024-05-01');"
            "INSERT INTO korva_fin.item_conversao_pagar (sequencial_conversao, sequencial_titulo_origem, "
            "  sequencial_titulo_destino, valor) VALUES (3, 6, 5, 1000)");
    for (qint64 chave : {5, 6}) {
        SCOPED_TRACE(chave);
        AbreNaChave(chave);
        ScriptedDialogs dialogos;
        dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([chave](TF_Titulo_Pagar_Detalhe& d) {
            // Tab visibility is asked by index, so the page is found by name first and its index
            // looked up.
            const auto visivel = [&d](const char* aba) {
                return d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.findChild<QWidget*>(QLatin1String(aba))));
            };
            const bool comLinhas = chave == 5;
            EXPECT_EQ(visivel("TabSheet7"), comLinhas);
            EXPECT_EQ(visivel("tabTitulosAdiantamento"), comLinhas);
            // Expected for both titles, also for 6, whose cancelled settlements are empty as
            // checked below.
            EXPECT_TRUE(visivel("tbHistoricoCancelamentoBaixa"));
            // Title 6 is the conversion's origin: its destination list has title 5.
            EXPECT_TRUE(visivel("tbs_Conversao"));
            // The title on screen stands out in navy bold among the conversion's titles.
            const auto destaque = [&d](const char* grade) {
                const CellStyle estilo = d.findChild<DBGrid*>(QLatin1String(grade))->CellStyleAt(0, 0);
                return estilo.Foreground == QColor(Qt::darkBlue) && estilo.Font.bold();
            };
            EXPECT_EQ(destaque("GridConversaoOrigem"), chave == 6);
            EXPECT_EQ(destaque("GridConversaoDestino"), chave == 5);
            EXPECT_EQ(d.Q_HistoricoCancelamento.RecordCount(), comLinhas ? 1 : 0);
            // Title 6 has no payments or advances to read, so the remaining checks concern title 5
            // only.
            if (!comLinhas)
                return mrCancel;
            EXPECT_EQ(platform::ui::DisplayText(*d.Q_HistoricoCancelamento.FieldByName("VALOR")),
                      QStringLiteral("1.000,00"));
            auto& pagfor = d.Q_HistoricoCancelamentoPagFor;
            // Payment 13 was cancelled on 7 May and payment 12 on 3 May, so 13 comes first. The
            // stored letters are shown as words, E as Enviado and R as Rejeitado.
            pagfor.First();
            EXPECT_EQ(pagfor.FieldByName("NUMERO_PAGAMENTO")->AsInteger(), 13);
            EXPECT_EQ(pagfor.FieldByName("RETORNO")->AsString(), QStringLiteral("Enviado"));
            EXPECT_EQ(pagfor.FieldByName("MODALIDADE_PAGAMENTO")->AsString(), QStringLiteral("31"));
            pagfor.Next();
            EXPECT_EQ(pagfor.FieldByName("RETORNO")->AsString(), QStringLiteral("Rejeitado"));
            EXPECT_EQ(d.Q_TitulosAdiantamento.RecordCount(), 2);
            // 300 + 150.5, shown with a decimal comma.
            EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("lblTotalPago"))->text(), QStringLiteral("450,50"));
            return mrCancel;
        });
        lista_->B_AlteraClick();
    }
}

// An advance of 1000.00 compensated by what the case adds; the titles it paid
// (300.00) always count, the rest only for an advance with commitments in its
// cost rows that is neither refused nor a trip advance.
TEST_F(JanelasTituloTest, CompensacaoDoAdiantamento)
{
    // Empties the tables that a case may fill, before each case and once more after the last, so
    // that one source of compensation does not leak into the next.
    const char* const limpa = "TRUNCATE korva_fin.pagamento_tit_com_adiantamento, korva_fin.custo_titulo_pagar, "
                              "  korva_mat.vencimentos_nota, korva_fin.adiantamento_resarcimento, "
                              "  korva_fin.adiantamento_fornecedor, korva_fin.titulo_receber, "
                              "  korva_fin.historico_ocorrencia, korva_ven.adiantamento_viagem CASCADE";
    // The cost row with a commitment is put in front of a case's own rows when the sources other
    // than payments should be considered. The case without it shows that the same 250 is then
    // ignored.
    const char* const custo = "INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, "
                              "  codigo_empenho, valor) VALUES (1, 7, 77, 1000);";
    // Expected amounts are display texts, and the balance is 1000 less the other two. Due dates of
    // 250 give 300 + 250 = 550 and leave 450. The company's advance occurrence counts the full
    // 1000 with the 300, without the 250, and leaves -300. The refund counts the deduction of 150,
    // not the receivable's 200, and leaves 550. For a trip advance the 250 is ignored.
    const struct {
        const char* nome;
        QString linhas;
        const char* compensado;
        const char* ressarcido;
        const char* saldo;
    } casos[] = {
        {"só pagamentos", QString(), "300,00", "0,00", "700,00"},
        {"vencimentos sem empenho", QStringLiteral("INSERT INTO korva_mat.vencimentos_nota VALUES (900, 7, 250)"),
         "300,00", "0,00", "700,00"},
        {"vencimentos", QLatin1String(custo) + "INSERT INTO korva_mat.vencimentos_nota VALUES (900, 7, 250)",
         "550,00", "0,00", "450,00"},
        {"ocorrência do adiantamento",
         QLatin1String(custo) + "INSERT INTO korva_mat.vencimentos_nota VALUES (900, 7, 250);"
             "INSERT INTO korva_fin.parametros (codigo_empresa, ocorrencia_adiantamento) VALUES (1, 55);"
             "INSERT INTO korva_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, "
             "  codigo_ocorrencia) VALUES (1, 7, 55)",
         "1.300,00", "0,00", "-300,00"},
        {"ressarcimento",
         QLatin1String(custo) + "INSERT INTO korva_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, "
             "  sequencial_titulo_pagar) VALUES (3, 7);"
             "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, valor, abatimento) VALUES (20, 200, 150);"
             "INSERT INTO korva_fin.adiantamento_resarcimento VALUES (3, 20)",
         "300,00", "150,00", "550,00"},
        {"adiantamento de viagem",
         QLatin1String(custo) + "INSERT INTO korva_mat.vencimentos_nota VALUES (900, 7, 250);"
             "INSERT INTO korva_ven.adiantamento_viagem (id_adiantamento_viagem, sequencial_titulo_pagar) VALUES (1, 7)",
         "300,00", "0,00", "700,00"},
    };
    GravaTitulo(5, "DATE '2024-05-20'");
    GravaTitulo(7, "DATE '2024-04-20'", "NULL", "origem = 'A'");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Executa(QLatin1String(limpa));
        // The company parameters are emptied here because the common cleaning does not include
        // them, and the occurrence case sets one. The payment of 300 is inserted again for each
        // case.
        Executa("TRUNCATE korva_fin.parametros;"
                "INSERT INTO korva_fin.pagamento_tit_com_adiantamento (sequencial_titulo_pagar, "
                "  sequencial_titulo_adiantamento, valor_pago) VALUES (5, 7, 300)");
        if (!c.linhas.isEmpty())
            Executa(c.linhas);
        AbreNaChave(7);
        ScriptedDialogs dialogos;
        const QStringList esperado{QLatin1String(c.compensado), QLatin1String(c.ressarcido), QLatin1String(c.saldo)};
        dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([esperado](TF_Titulo_Pagar_Detalhe& d) {
            // For an advance this tab carries the title Compensação, which is checked before its
            // totals are read.
            EXPECT_EQ(d.PageControl1->tabText(d.PageControl1->indexOf(d.findChild<QWidget*>(QStringLiteral("TabSheet6")))),
                      QStringLiteral("Compensação"));
            QStringList mostrado;
            for (const char* nome : {"T_COMPENSADO", "T_RESARCIDO", "SALDO"})
                mostrado << platform::ui::DisplayText(*d.Q_Total.FieldByName(QLatin1String(nome)));
            // The three totals are compared together, so a failure shows the whole result of the
            // case.
            EXPECT_EQ(mostrado, esperado);
            EXPECT_EQ(d.Q_TipoBaixa.RecordCount(), 1);
            return mrCancel;
        });
        lista_->B_AlteraClick();
    }
    Executa(QLatin1String(limpa));
}

// A title with cost rows is not stored with a due date further from its issue
// than the collection place allows; without a limit, or within it, it is.
TEST_F(JanelasTituloTest, VencimentoAlemDoLimiteDoLocalNaoGrava)
{
    // The title's term is longer than 10 days but not longer than 19. The limit of 19 checks that
    // the boundary itself is allowed, and NULL stands for a place without a limit.
    const struct {
        const char* limite;
        bool recusa;
    } casos[] = {{"10", true}, {"19", false}, {"NULL", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.limite);
        // The limit is put into the statement as text, so the last case stores a real SQL null.
        // The cost row is inserted too, because the rule applies to titles that have one, and
        // title alteration is allowed so that nothing else blocks the save.
        Executa(QStringLiteral("TRUNCATE korva_fin.titulo_pagar, korva_fin.custo_titulo_pagar, korva_fin.parametros;"
                               "INSERT INTO korva_fin.parametros (codigo_empresa, dias_vencimento_futuro_pagar, "
                               "  altera_titulo_pagar) VALUES (1, %1, 1);"
                               "INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, "
                               "  codigo_empenho, valor) VALUES (1, 5, 77, 1000)")
                    .arg(QLatin1String(c.limite)));
        GravaTitulo(5, "DATE '2024-05-20'");
        AbreNaChave(5);
        ScriptedDialogs dialogos;
        const bool recusa = c.recusa;
        dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&dialogos, recusa](TF_Titulo_Pagar_Detalhe& d) {
            // The change that shows in the database whether the save went through, since the
            // number is what is read at the end.
            Digita(d.DBEdit1, QStringLiteral("NOVO-5"));
            d.B_Grava->click();
            EXPECT_EQ(d.IsShowingModal(), recusa);
            // The question about unsaved changes comes only if the save was refused. After a good
            // save the window has closed already, so no answer is queued and mrNone is returned.
            if (recusa)
                dialogos->Answer(mrNo);
            return recusa ? mrCancel : mrNone;
        });
        lista_->B_AlteraClick();
        // Checked in both directions: the message must appear when the title is refused and must
        // not appear when it is stored.
        EXPECT_EQ(dialogos->Texts().contains(QStringLiteral("Data vencimento maior que 10 dias!")), recusa);
        EXPECT_EQ(Valor("SELECT numero_titulo FROM korva_fin.titulo_pagar"),
                  recusa ? QStringLiteral("5") : QStringLiteral("NOVO-5"));
    }
}

}  // namespace
