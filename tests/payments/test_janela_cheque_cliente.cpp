/*
 * Drives the cheque printing window and its dialogs against a PostgreSQL database, often by
 * calling their handlers directly, and checks what reaches the grid, the movement table, the
 * message texts and the print jobs. The fixture seeds bank 341, opens one window and routes its
 * printer and its copies to sinks in memory. A test picks the bank, runs the list, queues the
 * answers in dialogos and then presses a button. Modal dialogs run inside that press, so the
 * answers, the lambdas and the printer set-up must be queued before it. Each window fills its own
 * rows of korva_fin.work_cheque_dados when it opens and deletes them when it goes, while cheque
 * numbers live in korva_fin.movimento_bancario.
 */
#include "tests/payments/PagamentoFixture.h"

#include "platform/dotmatrix/MemorySink.h"
#include "platform/dotmatrix/ScriptedPrintDialogs.h"
#include "platform/report/PageItems.h"
#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DateEdit.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/payments/cheques/RelatoriosCheques.h"
#include "src/payments/cheques/U_Impressao_Cheque_Adiciona_Travisol.h"
#include "src/payments/cheques/U_Impressao_Cheque_Modifica_Travisol.h"
#include "src/payments/cheques/U_Impressao_Cheque_Travisol.h"
#include "src/payments/cheques/U_Impressao_Cheque_Travisol_Numero.h"
#include "tests/platform/dotmatrix/PrinterFixture.h"
#include "tests/support/SessaoConcorrente.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

using namespace korva::pagamento::cheques;
using platform::ui::mrNo;
using platform::ui::mrOk;
using platform::ui::mrYes;
using platform::ui::testing::ScriptedDialogs;

// Bank 341 whose own account is 7 (branch 0070, company 1) with four
// unnumbered cheques and two numbered "9" and "10"; account 8 of company 2,
// which the user may not use; bank 104 without an account of its own.
const char* const kCheques = R"SQL(
TRUNCATE korva_fin.work_cheque_dados, korva.permissao_usuario_empresa, korva_fin.pagamento_titulo;
INSERT INTO korva.permissao_usuario_empresa (login, codigo_empresa) VALUES ('postgres', 1);
INSERT INTO korva_fin.banco (codigo_banco, nome, sequencial_conta_corrente) VALUES (341, 'Banco Pampa', 7), (104, 'Banco Serra', NULL);
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES (70, 341, '0070', 'Agência Centro');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome)
VALUES (7, 70, 1, '700', 'Pagamentos'), (8, 70, 2, '800', 'Outra empresa'), (9, 70, 1, '900', 'Sem cheques');
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa, data,
    codigo_especie_movimento, documento, valor, nominal) VALUES
    (701, 7, 1, DATE '2024-03-05', 'CHE', '-', 100.00, 'Carlos'),
    (702, 7, 1, DATE '2024-03-05', 'CHE', '-', 200.00, 'Ana'),
    (703, 7, 1, DATE '2024-03-05', 'CHE', '-', 300.00, 'Beto'),
    (704, 7, 1, DATE '2024-03-05', 'CHE', '-', 400.00, 'Dora'),
    (705, 7, 1, DATE '2024-02-01', 'CHE', '9', 50.00, 'Eva'),
    (706, 7, 1, DATE '2024-02-10', 'CHE', '10', 60.00, 'Fabio'),
    (801, 8, 2, DATE '2024-03-05', 'CHE', '-', 900.00, 'Gil');
UPDATE korva_fin.banco SET quantidade_linhas = 22, largura = 80, quantidade_cheques = 3, linha_valor = 2,
       coluna_valor = 60, linha_extenso1 = 4, coluna_extenso1 = 10, linha_extenso2 = 5, coluna_extenso2 = 3,
       linha_nominal = 7, coluna_nominal = 6, linha_data = 9, coluna_data = 30, linha_ano = 9, coluna_ano = 70
 WHERE codigo_banco = 341;
)SQL";

// Holds one open window together with the scripted dialogs, scripted printer set-up and sinks it
// works with. The seeded rows must exist before the window is created, because the window fills
// its cheque list while opening; rows a test inserts later are not on the list of this window.
class JanelaChequeClienteTest : public teste_pagamento::PagamentoFixture {
protected:
    void SetUp() override
    {
        PagamentoFixture::SetUp();
        Executa(QString::fromUtf8(kCheques));
        // CreateForm hands back a raw pointer and the unique_ptr takes it over, so resetting
        // janela is what closes and destroys the window.
        janela.reset(platform::ui::CreateForm<TF_Impressao_Cheque_Travisol>(nullptr));
        // The factory must be in place before the first press that prints. The set-up dialog is
        // the scripted one in configuracao, so no real printer dialog opens.
        janela->CriaImpressora = [this] {
            auto criada = std::make_unique<platform::dotmatrix::TRDprint>(
                configuracao, [this](const platform::dotmatrix::Destino&) {
                    // The printer owns this forwarding sink, while the jobs land in impressos,
                    // which belongs to the fixture and can still be read when the printer is gone.
                    return std::make_unique<platform::dotmatrix::test::ForwardingSink>(impressos);
                });
            // Keeps a plain pointer before ownership moves to the window through the return value.
            // It is good for as long as the window holds that printer; a later call of the factory
            // replaces it.
            impressora = criada.get();
            return criada;
        };
        // The copies go to a sink of their own, apart from impressos, so a test can tell copies
        // from faces and backs.
        janela->CriaDestinoCopias = [this] { return std::make_unique<platform::dotmatrix::test::ForwardingSink>(copias); };
    }
    void TearDown() override
    {
        // The window deletes its list rows from the database when it is destroyed, so it has to go
        // before the base fixture is taken down. After a test that already reset it, this does
        // nothing.
        janela.reset();
        PagamentoFixture::TearDown();
    }
    // Chooses bank 341: its own account 7 comes with it.
    void EscolheBanco(int banco = 341)
    {
        // Setting the value from code is not enough to look the bank up, so the field's exit
        // handler is called by hand. It fills in the bank name, branch, account and Inicial, or
        // shows a message for an unknown code such as 999.
        janela->VarezuSpinEdit1->setValue(banco);
        janela->VarezuSpinEdit1Exit();
    }
    // The bank comes first because the list is run for the account it brings: with bank 341 that
    // is account 7 and its four unnumbered cheques.
    void MostraLista()
    {
        EscolheBanco();
        janela->b_executaClick();
    }
    // Reads the number from the movement table and not from the window's list, so it tells what
    // was really stored. An unnumbered cheque gives "-".
    QString Documento(qint64 movimento)
    {
        return Valor(QStringLiteral("SELECT documento FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = %1")
                         .arg(movimento));
    }
    // Walks the window's own table in its current order and gives one "number payee" text for each
    // row, such as "- Ana" or "10 Fabio". A table that is not open gives an empty list, the same
    // as an open one without rows.
    QStringList NaGrade()
    {
        QStringList linhas;
        auto& t = janela->TB_Work_Cheque;
        if (!t.Active())
            return linhas;
        for (t.First(); !t.Eof(); t.Next())
            linhas << t.FieldByName("DOCUMENTO")->AsString() + u' ' + t.FieldByName("NOMINAL")->AsString();
        // Walking leaves the table past its end. Going back to the first row matters because
        // deleting and modifying act on the current row, and tests count on that being the first.
        t.First();
        return linhas;
    }
    // Tells whether the buttons that need a listed cheque are on. It also fails the test if just
    // some of them are, or if the add button is off, since adding must work on an empty list too.
    bool BotoesDaListaHabilitados()
    {
        const QList<QWidget*> botoes{janela->B_Print,  janela->SpeedButton1, janela->b_modifica,
                                     janela->b_exclui, janela->SpeedButton2, janela->b_verso,
                                     janela->b_relacao, janela->B_selecionar};
        int habilitados = 0;
        for (QWidget* b : botoes)
            habilitados += b->isEnabled() ? 1 : 0;
        // A mixed state, say 3 of 8 enabled, fails here and prints the count; the return value
        // alone would report it as plain false.
        EXPECT_TRUE(habilitados == 0 || habilitados == botoes.size()) << habilitados;
        EXPECT_TRUE(janela->b_adiciona->isEnabled());
        return habilitados == botoes.size();
    }

    // Answers are used up in the order they were queued, and the texts shown pile up until
    // ClearShown. A test that compares the whole of Texts() must clear what earlier steps showed.
    ScriptedDialogs dialogos;
    // Shared, because each printer made by a factory gets the same object; a test queues the
    // result of the set-up here with AnswerSetup.
    std::shared_ptr<platform::dotmatrix::ScriptedPrintDialogs> configuracao =
        std::make_shared<platform::dotmatrix::ScriptedPrintDialogs>();
    platform::dotmatrix::MemorySink impressos, copias;
    platform::dotmatrix::TRDprint* impressora = nullptr;  // the window's, once it made one
    // Declared last so that it would be destroyed first, before the sinks and dialogs its
    // factories capture through this.
    std::unique_ptr<TF_Impressao_Cheque_Travisol> janela;
};

// Picking a bank fills the branch, the account and Inicial; picking an account afterwards is more
// careful with Inicial.
TEST_F(JanelaChequeClienteTest, BancoTrazSuaContaENumeroInicialDaConta)
{
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Impressão dos Cheques"));
    // A value already typed, 55, shows that the bank's exit overwrites Inicial; the account's exit
    // further down leaves a nonzero one alone.
    janela->VarezuSpinEdit3->setValue(55);
    EscolheBanco();
    EXPECT_EQ(janela->Edit2->text(), QStringLiteral("Banco Pampa"));
    EXPECT_EQ(janela->Edit1->text(), QStringLiteral("0070"));
    EXPECT_EQ(janela->Edit3->text(), QStringLiteral("Agência Centro"));
    EXPECT_EQ(janela->VarezuSpinEdit2->value(), 700);
    EXPECT_EQ(janela->Edit4->text(), QStringLiteral("Pagamentos"));
    EXPECT_EQ(janela->seq_conta, 7);
    // Numbers "9" and "10": the next is 11, not a text maximum.
    EXPECT_EQ(janela->VarezuSpinEdit3->value(), 11);
    EXPECT_EQ(janela->VarezuSpinEdit4->value(), 999999);

    // An account typed afterwards keeps "Inicial"; one without cheques from the bank field gives 1.
    janela->VarezuSpinEdit2->setValue(900);
    janela->VarezuSpinEdit2Exit();
    EXPECT_EQ(janela->seq_conta, 9);
    EXPECT_EQ(janela->VarezuSpinEdit3->value(), 11);
    // With Inicial at 0 the same exit does fill it. Account 9 has no cheques, so its highest
    // number counts as 0 and the next one is 1.
    janela->VarezuSpinEdit3->setValue(0);
    janela->VarezuSpinEdit2Exit();
    EXPECT_EQ(janela->VarezuSpinEdit3->value(), 1);
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u'\n').toStdString();
}

// Unknown codes give a message and leave the internal key at 0, so nothing of an earlier choice
// stays selected behind the field.
TEST_F(JanelaChequeClienteTest, CodigosDesconhecidosRecusados)
{
    EscolheBanco(999);
    EXPECT_EQ(dialogos->Texts(), QStringList{"Banco Inexistente !"});
    dialogos->ClearShown();

    EscolheBanco(104);  // no account of its own: branch and account are cleared
    EXPECT_EQ(janela->Edit2->text(), QStringLiteral("Banco Serra"));
    EXPECT_TRUE(janela->Edit1->text().isEmpty());
    EXPECT_EQ(janela->seq_conta, 0);
    // Branch 0070 exists, but under bank 341, while the window is on bank 104. The code has to be
    // looked up within the chosen bank, otherwise key 70 would be accepted.
    janela->Edit1->setText(QStringLiteral("0070"));
    janela->Edit1Exit();  // the branch belongs to bank 341
    EXPECT_EQ(janela->SequencialAgencia, 0);
    EXPECT_EQ(dialogos->Texts(), QStringList{"Agência Inexistente !"});
    dialogos->ClearShown();

    // Back to bank 341, which brings account 7, so the checks for key 0 below start from a valid
    // account and show that it was dropped.
    EscolheBanco();
    // Account 800 exists but is of a company the user may not use.
    for (int numero : {800, 12345}) {
        janela->VarezuSpinEdit2->setValue(numero);
        janela->VarezuSpinEdit2Exit();
        EXPECT_EQ(janela->seq_conta, 0) << numero;
    }
    // Both numbers get the same text: an account of a company without permission looks just like
    // one that does not exist.
    EXPECT_EQ(dialogos->Texts(), (QStringList{"Conta Inexistente !", "Conta Inexistente !"}));
}

// Follows the list from its closed state to four rows and back to none. The last check counts 5
// movements still numbered "-": 701 to 704, whose list rows were deleted, and 801 of the other
// account, which was not listed.
TEST_F(JanelaChequeClienteTest, ListaTotalBotoesEExclusao)
{
    EXPECT_FALSE(BotoesDaListaHabilitados());
    EXPECT_TRUE(NaGrade().isEmpty());
    MostraLista();
    // Rows with the same number come in order of payee, not of key: 702, 703, 701, 704. The
    // numbering runs below give out numbers in this order.
    EXPECT_EQ(NaGrade(), (QStringList{"- Ana", "- Beto", "- Carlos", "- Dora"}));
    // 100 + 200 + 300 + 400 = 1000, shown with Brazilian separators. Once the list is empty the
    // field is blank, not "0,00".
    EXPECT_EQ(janela->DBEdit1->text(), QStringLiteral("1.000,00"));
    EXPECT_TRUE(BotoesDaListaHabilitados());

    dialogos->Answer(mrNo);
    janela->b_excluiClick();
    EXPECT_EQ(NaGrade().size(), 4);
    // Each confirmed press deletes the current row and the table moves to another, so four presses
    // empty the list. With the refused one before, the question was shown 5 times.
    for (int i = 0; i < 4; ++i) {
        dialogos->Answer(mrYes);
        janela->b_excluiClick();
    }
    EXPECT_EQ(dialogos->Texts().count(QStringLiteral("Deseja excluir o registro ?")), 5);
    EXPECT_TRUE(NaGrade().isEmpty());
    EXPECT_TRUE(janela->DBEdit1->text().isEmpty());
    EXPECT_FALSE(BotoesDaListaHabilitados());
    // Only the list changed.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.movimento_bancario WHERE documento = '-'"), "5");
}

// Covers both modes of the add dialog, cheques without a number and cheques already numbered in a
// period, and the refusals of each. The whole conversation runs inside the lambda while
// b_adicionaClick waits for the dialog to close.
TEST_F(JanelaChequeClienteTest, AdicionaNaoImpressosEImpressosDoPeriodo)
{
    MostraLista();
    dialogos->Answer(mrYes);
    janela->b_excluiClick();  // Ana leaves the list
    dialogos->ClearShown();

    dialogos->AnswerModal<TF_Impressao_Cheque_Adiciona_Travisol>([&](TF_Impressao_Cheque_Adiciona_Travisol& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Adicionar Cheques"));
        // The dialog opens in the mode for cheques not yet printed, which takes no period, so the
        // date field is off until rbImpressos is chosen.
        EXPECT_FALSE(d.VarezuDateTimeEdit1->isEnabled());
        d.b_executaClick();
        EXPECT_EQ(d.Q_Nao_Impresso.RecordCount(), 1);  // only Ana is off the list
        // Listed meanwhile (by another way): the add is refused.
        janela->Lista().Adiciona(702);
        // The dialog's grid was read before the row was added from outside, so it still offers
        // 702. The duplicate is noticed at the moment of adding, and the list keeps a single row
        // for it.
        d.B_SairClick();
        EXPECT_EQ(dialogos->Texts(), QStringList{"Este registro já existe !"});
        dialogos->ClearShown();

        d.rbImpressos->setChecked(true);
        EXPECT_TRUE(d.VarezuDateTimeEdit1->isEnabled());
        // Run with both dates still blank, which gives the first of the two messages expected
        // below.
        d.b_executaClick();
        // 28/02 to 01/02 is a period turned round and gives the second message; neither refusal
        // closes the dialog.
        d.VarezuDateTimeEdit1->SetDate(QDate(2024, 2, 28));
        d.VarezuDateTimeEdit2->SetDate(QDate(2024, 2, 1));
        d.b_executaClick();
        EXPECT_EQ(dialogos->Texts(), (QStringList{"Período inicial e/ou final não pode ficar em branco !",
                                                  "Período inicial não pode ser maior que o final !"}));
        // The period is now 05/02 to 28/02. Cheque "10" of 10/02 falls inside and "9" of 01/02
        // outside.
        d.VarezuDateTimeEdit2->SetDate(QDate(2024, 2, 28));
        d.VarezuDateTimeEdit1->SetDate(QDate(2024, 2, 5));
        d.b_executaClick();
        EXPECT_EQ(d.Q_Impresso.RecordCount(), 1);  // "10" of 10/02; "9" is before the period
        d.B_SairClick();
        EXPECT_EQ(d.Q_Impresso.RecordCount(), 0);  // it left the dialog's grid
        // Going back to the unprinted mode empties the period. The check accepts either a blank
        // text or a date that is not valid.
        d.rbNaoImpressos->setChecked(true);
        EXPECT_TRUE(d.VarezuDateTimeEdit1->text().isEmpty() || !d.VarezuDateTimeEdit1->Date().isValid());
        d.b_cancelaClick();
        return mrNo;
    });
    // The press returns when the lambda has answered. Closing with Cancel does not undo the
    // additions: each was made when B_SairClick ran.
    janela->b_adicionaClick();
    // The printed cheque is back on the list with its number.
    EXPECT_EQ(NaGrade(), (QStringList{"- Ana", "- Beto", "- Carlos", "- Dora", "10 Fabio"}));
    // The four cheques of 1000 plus the 60 of movement 706.
    EXPECT_EQ(janela->DBEdit1->text(), QStringLiteral("1.060,00"));
}

// The dialog changes the payee in the window's list and leaves the movement table alone. OK keeps
// the change; closing the dialog in another way drops it.
TEST_F(JanelaChequeClienteTest, ModificaSoONominalDaLista)
{
    MostraLista();
    dialogos->AnswerModal<TF_Impressao_Cheque_Modifica_Travisol>([&](TF_Impressao_Cheque_Modifica_Travisol& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Modificar Cheque"));
        EXPECT_FALSE(d.DBEdit1->isEnabled());
        EXPECT_FALSE(d.DBEdit3->isEnabled());
        EXPECT_TRUE(d.DBEdit2->isEnabled());
        // Written straight to the window's table, which is the one the dialog edits. The edit is
        // still pending at this point; B_OKClick is what saves it.
        janela->TB_Work_Cheque.FieldByName("NOMINAL")->SetAsString(QStringLiteral("Ana Souza"));
        d.B_OKClick();
        return mrOk;
    });
    janela->b_modificaClick();
    dialogos->AnswerModal<TF_Impressao_Cheque_Modifica_Travisol>([&](TF_Impressao_Cheque_Modifica_Travisol& d) {
        // A second edit, left without OK. If closing saved it, the list would read "- Descartado"
        // after the refresh.
        janela->TB_Work_Cheque.FieldByName("NOMINAL")->SetAsString(QStringLiteral("Descartado"));
        d.Close();
        return platform::ui::mrCancel;
    });
    janela->b_modificaClick();
    // Reads the list again from the database, so the check sees what was stored and not what was
    // left in the row being edited.
    janela->AtualizaLista();
    EXPECT_EQ(NaGrade().first(), QStringLiteral("- Ana Souza"));
    // The movement keeps its payee until the cheque is printed.
    EXPECT_EQ(Valor("SELECT nominal FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = 702"), "Ana");
}

// The range 100 to 102 holds three numbers for four listed cheques. They go out in list order,
// 702, 703, 701, and the fourth cheque stays unnumbered.
TEST_F(JanelaChequeClienteTest, ExecucaoNumeraOsTresPrimeirosEOQuartoFicaNaLista)
{
    MostraLista();
    janela->VarezuSpinEdit3->setValue(100);
    janela->VarezuSpinEdit4->setValue(102);
    for (auto resposta : {mrYes, mrNo, mrNo, mrNo})  // faces; no backs, copies or list
        dialogos->Answer(resposta);
    // Accepts the printer set-up of the one job this run sends; it is separate from the yes/no
    // answers queued above.
    configuracao->AnswerSetup(true);
    janela->B_PrintClick();
    EXPECT_EQ(Documento(702), QStringLiteral("100"));
    EXPECT_EQ(Documento(703), QStringLiteral("101"));
    EXPECT_EQ(Documento(701), QStringLiteral("102"));
    EXPECT_EQ(Documento(704), QStringLiteral("-"));
    EXPECT_EQ(impressos.Jobs().size(), 1u);
    // A numbered cheque leaves the list and the total follows, which leaves the 400 of movement
    // 704.
    EXPECT_EQ(NaGrade(), QStringList{"- Dora"});
    EXPECT_EQ(janela->DBEdit1->text(), QStringLiteral("400,00"));
}

// The print buttons are off while a run numbers and prints: a second press
// while its questions are up numbers nothing more and prints no other job;
// the buttons come back after, as the list allows.
TEST_F(JanelaChequeClienteTest, SegundoCliqueDuranteAExecucaoNaoNumeraDeNovo)
{
    MostraLista();
    janela->VarezuSpinEdit3->setValue(100);
    janela->VarezuSpinEdit4->setValue(102);
    bool desligados = false;
    dialogos->Answer(mrYes);  // faces
    // The callback runs while the question about the backs is open, that is, after the faces were
    // numbered and printed but before the run has ended.
    dialogos->Answer(mrNo, [&] {  // backs: meanwhile the clerk presses again
        desligados = !janela->B_Print->isEnabled() && !janela->b_verso->isEnabled() &&
                     !janela->SpeedButton1->isEnabled() && !janela->b_adiciona->isEnabled();
        // click() on a disabled button does nothing, as Qt defines it. The direct handler calls
        // after it go round the button, so they show that the handlers themselves turn a second
        // run away.
        janela->B_Print->click();
        janela->B_PrintClick();
        janela->b_versoClick();
        janela->SpeedButton1Click();
    });
    dialogos->Answer(mrNo);  // copies
    dialogos->Answer(mrNo);  // list
    configuracao->AnswerSetup(true);
    janela->B_Print->click();
    EXPECT_TRUE(desligados);
    // Four texts are the four questions of the first run. A run started from the callback would
    // have asked its own and used up answers meant for the first.
    EXPECT_EQ(dialogos->Texts().size(), 4);
    EXPECT_EQ(Documento(702), QStringLiteral("100"));
    EXPECT_EQ(Documento(703), QStringLiteral("101"));
    EXPECT_EQ(Documento(701), QStringLiteral("102"));
    EXPECT_EQ(Documento(704), QStringLiteral("-"));
    EXPECT_EQ(impressos.Jobs().size(), 1u);
    EXPECT_EQ(NaGrade(), QStringList{"- Dora"});
    EXPECT_TRUE(janela->B_Print->isEnabled());
    EXPECT_TRUE(janela->b_adiciona->isEnabled());
}

// The numbering of one run is all or nothing: when the third update fails, the first two are taken
// back as well.
TEST_F(JanelaChequeClienteTest, ExecucaoComFalhaNoTerceiroNaoNumeraNenhum)
{
    // The trigger fails on movement 701, which is third in list order, so 702 and 703 have already
    // been updated when the error is raised.
    Executa(QStringLiteral(R"SQL(
CREATE OR REPLACE FUNCTION public.falha_janela_cheque() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF NEW.sequencial_movimento_bancario = 701 THEN RAISE EXCEPTION 'falha injetada'; END IF;
    RETURN NEW;
END $$;
CREATE TRIGGER falha_janela_cheque BEFORE UPDATE ON korva_fin.movimento_bancario
    FOR EACH ROW EXECUTE FUNCTION public.falha_janela_cheque();
)SQL"));
    MostraLista();
    janela->VarezuSpinEdit3->setValue(100);
    janela->VarezuSpinEdit4->setValue(102);
    // One answer is enough: the error leaves B_PrintClick before the question about the backs.
    dialogos->Answer(mrYes);
    configuracao->AnswerSetup(true);
    EXPECT_ANY_THROW(janela->B_PrintClick());
    // Dropped before going on, so the trigger cannot make a later update of movement 701 fail.
    Executa(QStringLiteral("DROP TRIGGER falha_janela_cheque ON korva_fin.movimento_bancario"));
    for (qint64 m : {701, 702, 703})
        EXPECT_EQ(Documento(m), QStringLiteral("-")) << m;
    // The list is read again from the database and still has all four cheques, so the run can be
    // repeated.
    janela->AtualizaLista();
    EXPECT_EQ(NaGrade().size(), 4);
}

namespace {

// The cheque windows of two clerks over account 7 (700), whose last cheque
// is 100: each round two new unnumbered cheques, listed by both windows.
class DuasJanelasChequesTest : public JanelaChequeClienteTest {
protected:
    // The window opened by the base fixture is closed first, since its list was filled from the
    // cheques deleted here. Movement 706 goes from "10" to "100" and 705 keeps "9", so the account
    // starts with two numbered cheques and 101 as the next number.
    void SetUp() override
    {
        JanelaChequeClienteTest::SetUp();
        janela.reset();
        Executa(QStringLiteral("DELETE FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario BETWEEN 701 AND 704;"
                               "UPDATE korva_fin.movimento_bancario SET documento = '100' WHERE sequencial_movimento_bancario = 706"));
    }

    // A window on bank 341 with its list shown: Inicial is the account's next number.
    std::unique_ptr<TF_Impressao_Cheque_Travisol> Abre()
    {
        std::unique_ptr<TF_Impressao_Cheque_Travisol> j(platform::ui::CreateForm<TF_Impressao_Cheque_Travisol>(nullptr));
        // Wires the factories again, as the fixture set them on its own window alone. This one
        // does not store the printer in impressora, which stays null in these tests.
        j->CriaImpressora = [this] {
            return std::make_unique<platform::dotmatrix::TRDprint>(configuracao, [this](const platform::dotmatrix::Destino&) {
                return std::make_unique<platform::dotmatrix::test::ForwardingSink>(impressos);
            });
        };
        j->CriaDestinoCopias = [this] { return std::make_unique<platform::dotmatrix::test::ForwardingSink>(copias); };
        j->VarezuSpinEdit1->setValue(341);
        j->VarezuSpinEdit1Exit();
        j->b_executaClick();
        // Final is Inicial + 1, say 101 and 102: just enough numbers for the two cheques of a
        // round.
        j->VarezuSpinEdit4->setValue(j->VarezuSpinEdit3->value() + 1);
        return j;
    }

    // The account's cheques and their numbers: no number given twice.
    QString Numerados()
    {
        // Gives the count of numbered cheques and of distinct numbers as one text. "4/4" means no
        // repeats; "4/3" would mean that two cheques share a number.
        return Valor(QStringLiteral("SELECT count(*) || '/' || count(DISTINCT documento) FROM korva_fin.movimento_bancario "
                                    "WHERE sequencial_conta_corrente = 7 AND codigo_especie_movimento = 'CHE' "
                                    "AND documento <> '-'"));
    }
};

}  // namespace

// In even rounds the other clerk's numbering of the two cheques is held open
// while this window runs; in odd rounds both windows are this session's and
// the second runs on a list the first already numbered. Either way the
// second is refused and numbers nothing; each cheque has one number, and no
// number is two cheques'.
TEST_F(DuasJanelasChequesTest, DuasJanelasNaMesmaContaNuncaDaoUmNumeroDuasVezes)
{
    // A second database session, needed for a real lock: locks taken by one session do not block
    // that same session.
    korva::test::SessaoConcorrente outro;
    for (int rodada = 0; rodada < 20; ++rodada) {
        SCOPED_TRACE(rodada);
        // Keys and numbers both move on by two a round. Round 0 has cheques 2000 and 2001 and last
        // number 100; round 3 has 2006 and 2007 and last number 106.
        const qint64 c2 = 2000 + 2 * rodada, c3 = c2 + 1;
        const int ultimo = 100 + 2 * rodada;
        Executa(QStringLiteral("INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, "
                               "codigo_empresa, data, codigo_especie_movimento, documento, valor, nominal) VALUES "
                               "(%1, 7, 1, DATE '2024-03-05', 'CHE', '-', 10, 'Ana'), (%2, 7, 1, DATE '2024-03-05', 'CHE', '-', "
                               "20, 'Beto')")
                    .arg(c2)
                    .arg(c3));
        // Opened before anyone numbers the new cheques, so its list and its Inicial are out of
        // date by the time it runs. That is the situation each round is built to create.
        auto minha = Abre();
        ASSERT_EQ(minha->VarezuSpinEdit3->value(), ultimo + 1);
        const QString recusa = QStringLiteral("O cheque %1 da conta 700 já foi numerado por outro usuário. Nenhum cheque "
                                              "foi numerado.")
                                   .arg(ultimo + 1);
        dialogos->ClearShown();
        // Jobs pile up over all rounds, so the later checks compare with the count at this point.
        const size_t trabalhos = impressos.Jobs().size();
        if (rodada % 2 == 0) {
            // The other session takes the account's numbering lock, numbers both cheques and
            // leaves its transaction open. The window's run therefore has to wait on that lock and
            // cannot see the new numbers until the commit.
            outro.Executa(QStringLiteral("BEGIN; SELECT korva_fin.trava_numeracao_cheques(7);"
                                         "UPDATE korva_fin.movimento_bancario SET documento = '%1' WHERE sequencial_movimento_bancario = %2;"
                                         "UPDATE korva_fin.movimento_bancario SET documento = '%3' WHERE sequencial_movimento_bancario = %4")
                              .arg(ultimo + 1)
                              .arg(c2)
                              .arg(ultimo + 2)
                              .arg(c3)
                              .toStdString());
            // Armed before the press, because B_PrintClick blocks this thread. The other session
            // commits once it sees this session's backend waiting; without that, the wait would
            // have no end.
            outro.AoBloquear(korva::test::PidDe(Data_Base()), "COMMIT");
            dialogos->Answer(mrYes);  // faces
            minha->B_PrintClick();
            // An empty text means the other session ended without an error. The next check makes
            // sure the window really waited, since a run that came after the commit would be
            // refused too and prove less.
            EXPECT_EQ(outro.Aguarda(), "");
            EXPECT_TRUE(outro.ViuBloqueio()) << "the run did not wait for the account";
        } else {
            // Opened after minha but before any numbering, so both windows offer the same Inicial
            // and list the same two cheques.
            auto primeira = Abre();
            for (auto resposta : {mrYes, mrNo, mrNo, mrNo})
                dialogos->Answer(resposta);
            configuracao->AnswerSetup(true);
            primeira->B_PrintClick();
            EXPECT_EQ(impressos.Jobs().size(), trabalhos + 1);
            // Removes the first window's questions, so the comparison below sees just what the
            // second window showed.
            dialogos->ClearShown();
            // One answer, because the refusal ends the run before the other three questions.
            dialogos->Answer(mrYes);  // faces
            minha->B_PrintClick();
        }
        EXPECT_EQ(dialogos->Texts(), (QStringList{QStringLiteral("Deseja imprimir o(s) cheque(s) ?"), recusa}));
        // An even round adds no job; an odd one adds the single job of the first window.
        EXPECT_EQ(impressos.Jobs().size(), trabalhos + (rodada % 2 == 0 ? 0 : 1)) << "faces sent for a refused run";
        EXPECT_EQ(Documento(c2), QString::number(ultimo + 1));
        EXPECT_EQ(Documento(c3), QString::number(ultimo + 2));
        // Both places take the same number. Two cheques were numbered at the start and each round
        // adds two, so round 0 gives "4/4" and round 19 gives "42/42".
        EXPECT_EQ(Numerados(), QStringLiteral("%1/%1").arg(2 + 2 * (rodada + 1)));
        // The refused window's list is as it was, ready for a new run.
        EXPECT_EQ(minha->TB_Work_Cheque.RecordCount(), 2);
    }
}

// An Inicial typed over a number another cheque of the account holds ("10")
// is refused and numbers nothing.
TEST_F(DuasJanelasChequesTest, NumeroInicialQueJaExisteNaContaERecusado)
{
    Executa(QStringLiteral("INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, "
                           "codigo_empresa, data, codigo_especie_movimento, documento, valor, nominal) VALUES "
                           "(2100, 7, 1, DATE '2024-03-05', 'CHE', '-', 10, 'Ana'), (2101, 7, 1, DATE '2024-03-05', 'CHE', "
                           "'-', 20, 'Beto')"));
    // Abre offers 101 and 102; the values typed over them start at 9, the number movement 705
    // holds. The refusal names that number and comes before anything is printed.
    auto j = Abre();
    j->VarezuSpinEdit3->setValue(9);
    j->VarezuSpinEdit4->setValue(10);
    dialogos->Answer(mrYes);  // faces
    j->B_PrintClick();
    EXPECT_EQ(dialogos->Texts(), (QStringList{QStringLiteral("Deseja imprimir o(s) cheque(s) ?"),
                                              QStringLiteral("O número de cheque 9 já existe na conta 700!")}));
    EXPECT_EQ(Documento(2100), QStringLiteral("-"));
    EXPECT_EQ(Documento(2101), QStringLiteral("-"));
    EXPECT_TRUE(impressos.Jobs().empty());
    EXPECT_EQ(j->TB_Work_Cheque.RecordCount(), 2);
}

// The receipt button needs marked cheques: without any it shows a message, and after "select all"
// it opens the receipt form.
TEST_F(JanelaChequeClienteTest, ReciboPedeSelecaoESelecionarTodosMarcaALista)
{
    MostraLista();
    janela->SpeedButton2Click();
    EXPECT_EQ(dialogos->Texts(), QStringList{korva::cheques::kSelecioneChequesRecibo});
    janela->B_selecionarClick();
    // The keys come in list order, by payee, not in order of key.
    EXPECT_EQ(janela->ChequesSelecionados(), (QList<qint64>{702, 703, 701, 704}));
    bool abriu = false;
    dialogos->AnswerModal([&](platform::ui::Form& f) {
        // The form is taken by its base type and recognised by its object name, which keeps this
        // test free of the form's own class.
        abriu = f.objectName() == QStringLiteral("F_Relatorio_Recibo");
        return platform::ui::mrCancel;
    });
    janela->SpeedButton2Click();
    EXPECT_TRUE(abriu);
}

// Two windows of the same session on the same account keep separate rows in the work table.
// Deleting in one, and closing it, leaves the other's four cheques in place.
TEST_F(JanelaChequeClienteTest, CadaJanelaGuardaSuaLista)
{
    MostraLista();
    {
        std::unique_ptr<TF_Impressao_Cheque_Travisol> outra(platform::ui::CreateForm<TF_Impressao_Cheque_Travisol>(nullptr));
        outra->VarezuSpinEdit1->setValue(341);
        outra->VarezuSpinEdit1Exit();
        outra->b_executaClick();
        dialogos->Answer(mrYes);
        outra->b_excluiClick();
        EXPECT_EQ(outra->TB_Work_Cheque.RecordCount(), 3);
    }
    janela->AtualizaLista();
    EXPECT_EQ(NaGrade().size(), 4);
}

// A bank chosen in the lookup goes through the same exit as one typed by hand, so the account
// comes with it.
TEST_F(JanelaChequeClienteTest, PesquisaDoBancoSegueASaidaDoCampo)
{
    dialogos->AnswerModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& pesquisa) {
        auto& q = pesquisa.Query;
        // The search word is a query parameter, so the query is closed, given the word and opened
        // again. With "%Pampa%" one row is left, and the current row is what OK chooses.
        q.Close();
        q.ParamByName(QStringLiteral("wordsearch"))->SetAsString(QStringLiteral("%Pampa%"));
        q.Open();
        EXPECT_EQ(q.RecordCount(), 1);
        return mrOk;
    });
    janela->b_contaClick();
    EXPECT_EQ(janela->VarezuSpinEdit1->value(), 341);
    EXPECT_EQ(janela->seq_conta, 7);
}

// Checks that the exit handler is really connected to the loss of focus; the other tests mostly
// call it by hand.
TEST_F(JanelaChequeClienteTest, SaidaRealDoCampoDoBanco)
{
    janela->show();
    // Qt gives the keyboard focus to a widget of the active window, so without this the setFocus
    // calls would not make the bank field lose it.
    QApplication::setActiveWindow(janela.get());
    janela->VarezuSpinEdit1->setFocus();
    janela->VarezuSpinEdit1->setValue(341);
    janela->Edit1->setFocus();
    // Lets pending events run before the checks, so that an exit posted to the event loop has been
    // handled.
    QApplication::processEvents();
    EXPECT_EQ(janela->Edit2->text(), QStringLiteral("Banco Pampa"));
    EXPECT_EQ(janela->seq_conta, 7);
}

// The list is sorted by payee, so a new name can move a row: with "Zeca" the first row becomes the
// last, while the total stays the same.
TEST_F(JanelaChequeClienteTest, OKDaModificacaoPoeALinhaNoSeuLugarDaGrade)
{
    MostraLista();
    ASSERT_EQ(NaGrade().first(), QStringLiteral("- Ana"));
    dialogos->AnswerModal<TF_Impressao_Cheque_Modifica_Travisol>([&](TF_Impressao_Cheque_Modifica_Travisol& d) {
        janela->TB_Work_Cheque.FieldByName("NOMINAL")->SetAsString(QStringLiteral("Zeca"));
        d.B_OKClick();
        return mrOk;
    });
    janela->b_modificaClick();
    // No refresh by hand: the dialog's "&OK" ran the list again.
    EXPECT_EQ(NaGrade(), (QStringList{"- Beto", "- Carlos", "- Dora", "- Zeca"}));
    EXPECT_EQ(janela->DBEdit1->text(), QStringLiteral("1.000,00"));
}

// Each bad range is refused with its message before any question is asked, and the focus goes to
// Inicial whichever of the two fields was wrong.
TEST_F(JanelaChequeClienteTest, RecusaDaNumeracaoVoltaOFocoAoInicial)
{
    struct Caso {
        int inicial, final;
        const char* mensagem;
    };
    for (const Caso& caso : {Caso{0, 5, "Número inicial e/ou final não pode ser ZERO !"},
                             Caso{5, 0, "Número inicial e/ou final não pode ser ZERO !"},
                             Caso{7, 6, "Número inicial não pode ser maior que o final !"}}) {
        SCOPED_TRACE(caso.mensagem);
        // Running the bank and the list again sets Inicial anew in each round, so a case does not
        // start from the values of the one before.
        MostraLista();
        janela->show();
        QApplication::setActiveWindow(janela.get());
        janela->VarezuSpinEdit3->setValue(caso.inicial);
        janela->VarezuSpinEdit4->setValue(caso.final);
        // The focus is put on Final first; otherwise finding it on Inicial afterwards would prove
        // nothing.
        janela->VarezuSpinEdit4->setFocus();
        // The texts are not cleared between the cases, so only those added after this position are
        // compared.
        const int antes = dialogos->Texts().size();
        janela->B_PrintClick();
        QApplication::processEvents();
        EXPECT_EQ(dialogos->Texts().mid(antes), QStringList{QString::fromUtf8(caso.mensagem)});
        EXPECT_EQ(QApplication::focusWidget(), janela->VarezuSpinEdit3);
        EXPECT_EQ(Documento(702), QStringLiteral("-"));
        EXPECT_EQ(NaGrade().size(), 4);
    }
}

// Refusing one stage does not skip the next: faces, backs, copies and list are each asked for,
// even when all are answered with no. No printer set-up is queued because nothing is printed.
TEST_F(JanelaChequeClienteTest, ExecucaoPerguntaAsQuatroEtapasNestaOrdem)
{
    MostraLista();
    janela->VarezuSpinEdit3->setValue(100);
    janela->VarezuSpinEdit4->setValue(101);
    for (int i = 0; i < 4; ++i)
        dialogos->Answer(mrNo);
    janela->B_PrintClick();
    EXPECT_EQ(dialogos->Texts(), (QStringList{QStringLiteral("Deseja imprimir o(s) cheque(s) ?"),
                                              QStringLiteral("Deseja imprimir o(s) verso(s) do(s) cheque(s) ?"),
                                              QStringLiteral("Deseja imprimir a(s) cópia(s) de cheque(s) ?"),
                                              QStringLiteral("Deseja imprimir a relação de cheques emitidos ?")}));
}

// The texts of every page of the issued-cheque list "&Relação" shows.
QStringList TextosDaRelacao(TF_Impressao_Cheque_Travisol& janela, ScriptedDialogs& dialogos)
{
    // Filled by the lambda through a reference while b_relacaoClick waits for the preview, so it
    // is complete when that call returns.
    QStringList textos;
    dialogos->AnswerModal<TF_Preview>([&](TF_Preview& f) {
        auto* relatorio = dynamic_cast<platform::report::Report*>(f.ppViewer1->Document());
        EXPECT_NE(relatorio, nullptr);
        // A failed EXPECT_NE does not leave the lambda, so the loop tests the pointer too and a
        // missing report gives an empty list. Of each laid-out page the text items are taken and
        // the rest passed over.
        for (int pagina = 0; relatorio && pagina < relatorio->PageCount(); ++pagina)
            for (const auto& item : relatorio->LaidOut(pagina).items)
                if (const auto* texto = std::get_if<platform::report::TextItem>(&item.content))
                    textos << texto->text;
        return platform::ui::mrCancel;
    });
    janela.b_relacaoClick();
    return textos;
}

// The range 100 to 101 has two numbers, so the report takes the first two cheques of the list and
// leaves the other two out.
TEST_F(JanelaChequeClienteTest, RelacaoDaJanelaLevaOsChequesDaFaixaNaOrdemDaLista)
{
    MostraLista();
    janela->VarezuSpinEdit3->setValue(100);
    janela->VarezuSpinEdit4->setValue(101);
    const QStringList textos = TextosDaRelacao(*janela, dialogos);
    EXPECT_TRUE(textos.contains(QStringLiteral("Banco: Banco Pampa"))) << textos.join(u'|').toStdString();
    // Joined because contains() on a string finds a part of a text, while on the list it wants an
    // entry equal to the whole.
    const QString tudo = textos.join(u'|');
    EXPECT_TRUE(tudo.contains(QStringLiteral("Ana")));
    EXPECT_TRUE(tudo.contains(QStringLiteral("Beto")));
    EXPECT_FALSE(tudo.contains(QStringLiteral("Carlos")));
    EXPECT_FALSE(tudo.contains(QStringLiteral("Dora")));
}

// With Inicial 101 and Final 100 the range holds no number. Unlike the print run, the report does
// not refuse it but opens without cheques.
TEST_F(JanelaChequeClienteTest, RelacaoComFinalAbaixoDoInicialNaoLevaCheque)
{
    MostraLista();
    janela->VarezuSpinEdit3->setValue(101);
    janela->VarezuSpinEdit4->setValue(100);
    const QString tudo = TextosDaRelacao(*janela, dialogos).join(u'|');
    for (const char* nome : {"Ana", "Beto", "Carlos", "Dora"})
        EXPECT_FALSE(tudo.contains(QString::fromUtf8(nome))) << nome;
}

// A double click on the grid stands for the modify button and obeys its state: with the button
// off, the dialog does not open.
TEST_F(JanelaChequeClienteTest, DuploCliqueNaGradeModificaSoComOBotaoHabilitado)
{
    MostraLista();
    int abertos = 0;
    dialogos->AnswerModal<TF_Impressao_Cheque_Modifica_Travisol>([&](TF_Impressao_Cheque_Modifica_Travisol& d) {
        ++abertos;
        d.B_CancelaClick();
        return platform::ui::mrCancel;
    });
    // The signal is sent directly with the index of the first cell, so no mouse position has to be
    // worked out.
    emit janela->DBGrid1->doubleClicked(janela->DBGrid1->model()->index(0, 0));
    EXPECT_EQ(abertos, 1);
    janela->b_modifica->setEnabled(false);
    emit janela->DBGrid1->doubleClicked(janela->DBGrid1->model()->index(0, 0));
    EXPECT_EQ(abertos, 1);
}

// Chooses the current row of a lookup whose first column has this value.
void PosicionaNaPesquisa(platform::db::Query& q, const QString& codigo)
{
    // Returns with the query standing on the match, since OK takes the current row. The value is
    // trimmed first, so padding in the column does not spoil the comparison.
    for (q.First(); !q.Eof(); q.Next())
        if (q.Fields(0)->AsString().trimmed() == codigo)
            return;
    // Reports the missing code without stopping the test; the query is then past its last row.
    ADD_FAILURE() << "not in the lookup: " << codigo.toStdString();
}

// The branch lookup keeps to the chosen bank and the account lookup to the branch and the
// permitted companies. Either choice then runs the exit of its field, which fills in the key and
// the name.
TEST_F(JanelaChequeClienteTest, PesquisasDaAgenciaEDaContaSeguemASaidaDoCampo)
{
    // Bank 104 has a branch whose name matches too; company 1 has two accounts in branch 70.
    Executa(QStringLiteral("INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) "
                           "VALUES (71, 104, '0071', 'Agência Centro Sul')"));
    EscolheBanco();
    // The bank's exit has already filled the branch, so it is emptied here; what is found later
    // must come from the lookup.
    janela->Edit1->clear();
    janela->Edit3->clear();
    janela->SequencialAgencia = 0;
    dialogos->AnswerModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& pesquisa) {
        auto& q = pesquisa.Query;
        q.Close();
        q.ParamByName(QStringLiteral("wordsearch"))->SetAsString(QStringLiteral("%Centro%"));
        q.Open();
        EXPECT_EQ(q.RecordCount(), 1);  // only bank 341's branch
        EXPECT_EQ(q.Fields(0)->AsString(), QStringLiteral("0070"));
        return mrOk;
    });
    janela->SpeedButton3->click();
    EXPECT_EQ(janela->Edit1->text(), QStringLiteral("0070"));
    EXPECT_EQ(janela->SequencialAgencia, 70);
    EXPECT_EQ(janela->Edit3->text(), QStringLiteral("Agência Centro"));

    dialogos->AnswerModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& pesquisa) {
        auto& q = pesquisa.Query;
        q.Close();
        q.ParamByName(QStringLiteral("wordsearch"))->SetAsString(QStringLiteral("%"));
        q.Open();
        EXPECT_EQ(q.RecordCount(), 2);  // 700 and 900; 800 is of company 2
        PosicionaNaPesquisa(q, QStringLiteral("900"));
        return mrOk;
    });
    janela->SpeedButton4->click();
    EXPECT_EQ(janela->VarezuSpinEdit2->value(), 900);
    EXPECT_EQ(janela->seq_conta, 9);
    EXPECT_EQ(janela->Edit4->text(), QStringLiteral("Sem cheques"));

    // A lookup left with Cancel changes nothing.
    for (QToolButton* pesquisa : {janela->SpeedButton3, janela->SpeedButton4}) {
        // Both lookups are opened again and cancelled; the branch and the account chosen above
        // must still stand.
        dialogos->AnswerModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal&) { return platform::ui::mrCancel; });
        pesquisa->click();
    }
    EXPECT_EQ(janela->Edit1->text(), QStringLiteral("0070"));
    EXPECT_EQ(janela->seq_conta, 9);
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u'\n').toStdString();
}

// In the add dialog a double click stands for the OK button and obeys its state, in both modes.
TEST_F(JanelaChequeClienteTest, DuploCliqueNaGradeDaAdicaoAdicionaSoComOKHabilitado)
{
    MostraLista();
    dialogos->Answer(mrYes);
    janela->b_excluiClick();  // Ana leaves the list
    dialogos->AnswerModal<TF_Impressao_Cheque_Adiciona_Travisol>([&](TF_Impressao_Cheque_Adiciona_Travisol& d) {
        d.rbImpressos->setChecked(true);
        d.VarezuDateTimeEdit1->SetDate(QDate(2024, 2, 1));
        d.VarezuDateTimeEdit2->SetDate(QDate(2024, 2, 28));
        d.b_executaClick();  // "9" and "10"
        // With OK off the double click must add nothing, so both cheques of February, "9" and
        // "10", stay in the dialog's grid.
        d.B_Sair->setEnabled(false);
        emit d.DBGrid1->doubleClicked(d.DBGrid1->model()->index(0, 0));
        EXPECT_EQ(d.Q_Impresso.RecordCount(), 2);

        d.rbNaoImpressos->setChecked(true);
        d.b_executaClick();
        d.B_Sair->setEnabled(true);
        EXPECT_EQ(d.Q_Nao_Impresso.RecordCount(), 1);
        emit d.DBGrid1->doubleClicked(d.DBGrid1->model()->index(0, 0));
        EXPECT_EQ(d.Q_Nao_Impresso.RecordCount(), 0);  // Ana left the dialog's grid
        d.b_cancelaClick();
        return platform::ui::mrCancel;
    });
    janela->b_adicionaClick();
    EXPECT_EQ(NaGrade(), (QStringList{"- Ana", "- Beto", "- Carlos", "- Dora"}));
    EXPECT_TRUE(dialogos->Texts().filter(QStringLiteral("existe")).isEmpty());
}

// A window whose list cannot be filled still opens: the error is shown in a dialog and does not
// leave CreateForm, and the rest of the window can be used.
TEST_F(JanelaChequeClienteTest, FalhaDoPreenchimentoNaAberturaVaiAJanelaDeErroEAJanelaSegueUtil)
{
    Executa(QStringLiteral(R"SQL(
CREATE OR REPLACE FUNCTION public.falha_lista_cheque() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN RAISE EXCEPTION 'falha injetada no preenchimento'; END $$;
CREATE TRIGGER falha_lista_cheque BEFORE INSERT ON korva_fin.work_cheque_dados
    FOR EACH ROW EXECUTE FUNCTION public.falha_lista_cheque();
)SQL"));
    // The window fills its list while it is being created, so the trigger has to exist before this
    // line and can be dropped right after it.
    std::unique_ptr<TF_Impressao_Cheque_Travisol> outra(platform::ui::CreateForm<TF_Impressao_Cheque_Travisol>(nullptr));
    Executa(QStringLiteral("DROP TRIGGER falha_lista_cheque ON korva_fin.work_cheque_dados"));
    ASSERT_EQ(dialogos->Texts().size(), 1);
    EXPECT_TRUE(dialogos->Texts()[0].contains(QStringLiteral("falha injetada no preenchimento")))
        << dialogos->Texts()[0].toStdString();
    dialogos->ClearShown();
    // The modify dialog was created all the same, so the failed fill did not cut the rest of the
    // opening short.
    EXPECT_NE(outra->F_Impressao_Cheque_Modifica_Travisol, nullptr);
    for (QWidget* b : std::initializer_list<QWidget*>{outra->B_Print, outra->SpeedButton1, outra->b_modifica, outra->b_exclui,
                                                      outra->SpeedButton2, outra->b_verso, outra->b_relacao, outra->B_selecionar})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(outra->b_adiciona->isEnabled());

    // Nothing was listed; the account and the add dialog still work.
    outra->VarezuSpinEdit1->setValue(341);
    outra->VarezuSpinEdit1Exit();
    outra->b_executaClick();
    // Running the list shows the rows stored at opening and does not fill them again, so it stays
    // empty even with the trigger gone.
    EXPECT_EQ(outra->TB_Work_Cheque.RecordCount(), 0);
    EXPECT_FALSE(outra->B_Print->isEnabled());
    dialogos->AnswerModal<TF_Impressao_Cheque_Adiciona_Travisol>([&](TF_Impressao_Cheque_Adiciona_Travisol& d) {
        d.b_executaClick();
        // None of the account's four unnumbered cheques is on this window's list, so the dialog
        // offers them all. Adding one is enough to turn the print button on.
        EXPECT_EQ(d.Q_Nao_Impresso.RecordCount(), 4);
        d.B_SairClick();
        d.b_cancelaClick();
        return platform::ui::mrCancel;
    });
    outra->b_adicionaClick();
    EXPECT_EQ(outra->TB_Work_Cheque.RecordCount(), 1);
    EXPECT_TRUE(outra->B_Print->isEnabled());
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u'\n').toStdString();
    // Closed before the older window is checked, which shows that its rows survive the closing of
    // another.
    outra.reset();

    // The window opened before keeps its own list.
    MostraLista();
    EXPECT_EQ(NaGrade().size(), 4);
}

// An error while the list rows are deleted must not escape from the destruction of the window; it
// is shown in a dialog and the window still goes away.
TEST_F(JanelaChequeClienteTest, FalhaAoDescartarAListaVaiAJanelaDeErroEAJanelaFechaMesmoAssim)
{
    MostraLista();
    Executa(QStringLiteral(R"SQL(
CREATE OR REPLACE FUNCTION public.falha_descarte_cheque() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN RAISE EXCEPTION 'falha injetada no descarte'; END $$;
CREATE TRIGGER falha_descarte_cheque BEFORE DELETE ON korva_fin.work_cheque_dados
    FOR EACH ROW EXECUTE FUNCTION public.falha_descarte_cheque();
)SQL"));
    // Runs the closing while the trigger is active. TearDown resets janela again later, which does
    // nothing on an empty pointer.
    janela.reset();
    Executa(QStringLiteral("DROP TRIGGER falha_descarte_cheque ON korva_fin.work_cheque_dados"));
    ASSERT_EQ(dialogos->Texts().size(), 1);
    EXPECT_TRUE(dialogos->Texts()[0].contains(QStringLiteral("falha injetada no descarte")));
    // The global pointer to the window is cleared although the deletion failed, so it does not
    // point to a destroyed window.
    EXPECT_EQ(F_Impressao_Cheque_Travisol, nullptr);
}

// A cheque that already has a number can be put back on the list, and the next run gives it a new
// one in place of the old.
TEST_F(JanelaChequeClienteTest, ReimpressaoSobrescreveONumeroAntigo)
{
    // One run over the given range, with the faces accepted and the other stages refused. It
    // queues its own answers and set-up, so it can be called again.
    const auto executa = [&](int inicial, int final) {
        janela->VarezuSpinEdit3->setValue(inicial);
        janela->VarezuSpinEdit4->setValue(final);
        for (auto resposta : {mrYes, mrNo, mrNo, mrNo})  // faces only
            dialogos->Answer(resposta);
        configuracao->AnswerSetup(true);
        janela->B_PrintClick();
    };
    MostraLista();
    executa(100, 102);  // Ana 100, Beto 101, Carlos 102
    ASSERT_EQ(Documento(702), QStringLiteral("100"));

    // Back on the list: Ana printed by this window and Fabio, numbered "10" before it opened.
    dialogos->AnswerModal<TF_Impressao_Cheque_Adiciona_Travisol>([&](TF_Impressao_Cheque_Adiciona_Travisol& d) {
        d.rbImpressos->setChecked(true);
        // 10/02 to 05/03 takes in cheque "10" and the three just numbered 100 to 102, but not "9"
        // of 01/02.
        d.VarezuDateTimeEdit1->SetDate(QDate(2024, 2, 10));
        d.VarezuDateTimeEdit2->SetDate(QDate(2024, 3, 5));
        d.b_executaClick();
        // An added cheque leaves the dialog's grid and the next one becomes current, so two
        // presses in a row add "10" and then "100"; 101 and 102 stay unadded.
        for (const char* numero : {"10", "100"}) {
            EXPECT_EQ(d.Q_Impresso.FieldByName("DOCUMENTO")->AsString(), QString::fromUtf8(numero));
            d.B_SairClick();
        }
        d.b_cancelaClick();
        return platform::ui::mrCancel;
    });
    janela->b_adicionaClick();
    // Each keeps its earlier number until the next run.
    EXPECT_EQ(NaGrade(), (QStringList{"- Dora", "10 Fabio", "100 Ana"}));

    // The new numbers follow the list order shown above: 704 gets 300, 706 gets 301 and 702 gets
    // 302. Movement 703 was not listed and keeps 101.
    executa(300, 302);
    EXPECT_EQ(Documento(704), QStringLiteral("300"));
    EXPECT_EQ(Documento(706), QStringLiteral("301"));
    EXPECT_EQ(Documento(702), QStringLiteral("302"));
    EXPECT_EQ(Documento(703), QStringLiteral("101"));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.movimento_bancario WHERE documento IN ('10', '100')"), "0");
    EXPECT_TRUE(NaGrade().isEmpty());
}

// Ana pays two titles, Beto one; Carlos pays none but is written against a
// commitment; Dora has neither.
const char* const kTitulosPagos = R"SQL(
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, numero_titulo_banco, sequencial_especie_titulo,
    codigo_fornecedor) VALUES (1, '20', '-', 1, 100), (2, '10', '.', 2, 100), (3, '30', '9988', 1, 100);
INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
    valor_pago) VALUES (1, 1, 702, 150.00), (2, 2, 702, 50.00), (3, 3, 703, 300.00);
INSERT INTO korva_ger.empenho (codigo_empenho, descricao) VALUES ('E1', 'Reforma da câmara fria');
UPDATE korva_fin.movimento_bancario SET codigo_empenho = 'E1' WHERE sequencial_movimento_bancario = 701;
)SQL";

// The backs print the titles each listed cheque pays, side by side in one job, and skip the
// cheques that pay none.
TEST_F(JanelaChequeClienteTest, VersoDaJanelaImprimeOsTitulosDosChequesListados)
{
    Executa(QString::fromUtf8(kTitulosPagos));
    MostraLista();
    configuracao->AnswerSetup(true);
    janela->b_verso->click();
    ASSERT_EQ(impressos.Jobs().size(), 1u);
    // The printer pointer is checked with ASSERT because it is used on the next line; it is set
    // when the window makes its printer.
    ASSERT_NE(impressora, nullptr);
    const auto paginas = impressora->Documento().Pages();
    ASSERT_EQ(paginas.size(), 1u);
    const QString linha = paginas[0].RowText(4);
    EXPECT_EQ(linha.mid(4, 40), QStringLiteral("Este cheque destina-se ao pagamento de: "));
    // A title whose bank number is "-" or "." is shown by its own number, hence 10 and 20. Title
    // 10 comes first although its payment was entered second.
    EXPECT_EQ(linha.mid(45, 14), QStringLiteral("REC-10, DUP-20"));
    // The second cheque starts 80 columns further on, the width set for bank 341, so its text is
    // at 80 + 45 = 125. This title has a bank number, 9988, and shows it instead of its own 30.
    EXPECT_EQ(linha.mid(80 + 45, 8), QStringLiteral("DUP-9988"));
    // Carlos and Dora pay no title: they take no place.
    EXPECT_EQ(linha.mid(160).trimmed(), QString());
    // The backs change nothing.
    EXPECT_EQ(NaGrade().size(), 4);
    EXPECT_EQ(Documento(702), QStringLiteral("-"));

    // A cancelled set-up prints nothing.
    configuracao->AnswerSetup(false);
    janela->b_verso->click();
    EXPECT_EQ(impressos.Jobs().size(), 1u);
}

// Copies are numbered from the value typed in the number dialog, and a cheque with neither a title
// nor a commitment is skipped without using up a number.
TEST_F(JanelaChequeClienteTest, CopiaDaJanelaNumeraSoOsChequesComTitulosOuEmpenho)
{
    Executa(QString::fromUtf8(kTitulosPagos));
    MostraLista();
    const auto numeroDaCopia = [&](int numero, bool confirma) {
        // The inner lambda copies numero and confirma because it runs later, in the button press,
        // when this call has returned and its parameters are gone.
        dialogos->AnswerModal<TF_Impressao_Cheque_Travisol_Numero>([=](TF_Impressao_Cheque_Travisol_Numero& d) {
            d.VarezuSpinEdit1->setValue(numero);
            confirma ? d.B_OKClick() : d.B_CancelaClick();
            // Returns the result the dialog's own button set, so the press goes on or stops as it
            // would for a user.
            return d.GetModalResult();
        });
    };
    // First the cancelled dialog: no copy may be sent, although a number was typed.
    numeroDaCopia(5, false);
    janela->SpeedButton1->click();
    EXPECT_TRUE(copias.Jobs().empty());

    numeroDaCopia(5, true);
    janela->SpeedButton1->click();
    ASSERT_EQ(copias.Jobs().size(), 1u);
    // The raw bytes of the job are compared, since the copies are sent as encoded text and not as
    // pages.
    const QByteArray dados = copias.Jobs()[0].data;
    // Ana 5, Beto 6, Carlos 7 (commitment); Dora has nothing to copy.
    EXPECT_EQ(dados.count("Copia: "), 3);
    for (const char* numero : {"Copia: 5/1", "Copia: 6/1", "Copia: 7/1"})
        EXPECT_TRUE(dados.contains(numero)) << numero;
    EXPECT_FALSE(dados.contains("Copia: 8"));
    EXPECT_TRUE(dados.contains("Fazenda Boa Vista"));
    EXPECT_TRUE(dados.contains("Reforma da c\xE2mara fria"));  // Windows-1252
    EXPECT_TRUE(dados.contains(QByteArray(12, ' ') + "0070"));
    // Equal counts mean that each line feed has its carriage return before it; a bare "\n" would
    // make the second count larger.
    EXPECT_EQ(dados.count("\r\n"), dados.count('\n'));
    // The copies change nothing.
    EXPECT_EQ(NaGrade().size(), 4);
    EXPECT_EQ(Documento(701), QStringLiteral("-"));
}

}  // namespace

// The account lookup opened over an unknown number typed in the account field
// takes the focus without the field's exit running under it: the lookup's
// choice is checked, the number left behind is not.
TEST_F(JanelaChequeClienteTest, PesquisaDaContaNaoDisparaASaidaDoCampoPorBaixo)
{
    // Brings account 7 first, so key 9 at the end can come from nowhere but the lookup.
    EscolheBanco();
    janela->show();
    QApplication::setActiveWindow(janela.get());
    janela->VarezuSpinEdit2->setFocus();
    // 555 is no account of the seed. Were the field's exit to run for it, it would show "Conta
    // Inexistente !", which is how the test would notice.
    janela->VarezuSpinEdit2->setValue(555);
    QApplication::processEvents();
    QStringList durante;
    dialogos->AnswerModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& pesquisa) {
        // Runs the pending events with the lookup open, so an exit held back in the event loop
        // would show its message now; the texts are then kept for the check after the press.
        QApplication::processEvents();
        durante = dialogos->Texts();
        auto& q = pesquisa.Query;
        q.Close();
        q.ParamByName(QStringLiteral("wordsearch"))->SetAsString(QStringLiteral("%"));
        q.Open();
        PosicionaNaPesquisa(q, QStringLiteral("900"));
        return mrOk;
    });
    janela->SpeedButton4->click();
    // Runs what is still pending after the lookup has closed, so a late exit for the number left
    // behind would be caught as well.
    QApplication::processEvents();
    EXPECT_TRUE(durante.isEmpty()) << durante.join(u'\n').toStdString();
    EXPECT_EQ(janela->seq_conta, 9);
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u'\n').toStdString();
}
