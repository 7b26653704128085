/*
 * Drives the detail windows TF_DetailGrid2 and TF_DetailGrid5 as a user would, typing, clicking
 * and closing, and checks what reaches the table. A test positions Q, builds a window bound to DS
 * and queues its dialog answers before calling AlteraRegistro, NovoRegistro or ConsultaRegistro,
 * because those calls show the window modally and return after it closes. The queued callback runs
 * while the window is open, and its return value closes it; mrNone leaves the closing to what the
 * callback itself did. Results are then compared in the dataset (Q) and in the stored rows (Nome,
 * Valor), since the two can differ while changes are cached.
 */
#include "JanelasBaseFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/forms/C_DetailGrid2.h"
#include "src/foundation/forms/C_DetailGrid5.h"
#include "src/foundation/forms/ToolBar.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace platform::ui;
using platform::db::DataSetState;

namespace {

// A button class of a descendant's own: parked like any button.
class BotaoProprio : public QToolButton {
public:
    using QToolButton::QToolButton;
};

// A detail window as the system's windows are: edits and a grid bound to
// the list's data source, one more toolbar button and one more menu item.
template <class Base>
class Detalhe : public Base {
public:
    // The source is borrowed by reference and its address is kept by the edits and the grid, so it
    // has to outlive the window.
    explicit Detalhe(platform::db::DataSource& ds) : Base(nullptr)
    {
        Edit_Codigo = new DBEdit(this);
        Edit_Codigo->setObjectName(QStringLiteral("Edit_Codigo"));
        Edit_Codigo->SetDataSource(&ds);
        Edit_Codigo->SetDataField(QStringLiteral("CODIGO"));
        Edit_Nome = new DBEdit(this);
        Edit_Nome->setObjectName(QStringLiteral("Edit_Nome"));
        Edit_Nome->SetDataSource(&ds);
        Edit_Nome->SetDataField(QStringLiteral("NOME"));
        Grade = new DBGrid(this);
        Grade->SetDataSource(&ds);
        this->layout()->addWidget(Edit_Codigo);
        this->layout()->addWidget(Edit_Nome);
        this->layout()->addWidget(Grade);
        // The button gets its own class and sits in the inherited toolbar, so the state checks
        // cover controls a descendant adds as well as those of the base window.
        B_Fechar = new BotaoProprio(this->ToolBar1);
        B_Fechar->setObjectName(QStringLiteral("B_Fechar"));
        this->ToolBar1->AddControl(B_Fechar);
        FecharNota1 = this->PopupMenu1->addAction(QStringLiteral("Fechar Nota"));
        this->FirstTabField = Edit_Nome;
    }

    // Completed runs of FormShow; the test of B_Novo compares it before and after the click.
    int mostras = 0;
    DBEdit* Edit_Codigo = nullptr;
    DBEdit* Edit_Nome = nullptr;
    DBGrid* Grade = nullptr;
    BotaoProprio* B_Fechar = nullptr;
    QAction* FecharNota1 = nullptr;

protected:
    // The base runs first, so a show that throws is not counted.
    void FormShow() override
    {
        Base::FormShow();
        ++mostras;
    }
};

// The caller owns the window. As a local of the test it is destroyed before the fixture, which
// holds the data source it is bound to.
template <class T>
std::unique_ptr<Detalhe<T>> CriaDetalhe(platform::db::DataSource& ds)
{
    return std::unique_ptr<Detalhe<T>>(CreateForm<Detalhe<T>>(ds));
}

// Ctrl+A selects the old text, so the typed text replaces it instead of being added to it. The
// focus stays in the control, so on return the text may still be in the edit and not yet in the
// field; tests that need it in the field move the focus away or save.
void Digita(QWidget* controle, const QString& texto)
{
    controle->setFocus();
    QTest::keyClick(controle, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(controle, texto);
}

// A snapshot of what the user could do at one moment. It is taken inside the modal callback and
// asserted after the window has closed, when the live controls may already be in another state.
template <class T>
struct Estados {
    // De fills these by position. They are all bool, so a change of order here without the same
    // change there still compiles and gives wrong answers.
    bool novo, grava, novo1, grava1, sair, sair1, gradeSomenteLeitura, botaoProprio, itemProprio, adiciona1;
    static Estados De(Detalhe<T>& f)
    {
        return {f.B_Novo->isEnabled(),        f.B_Grava->isEnabled(),  f.Novo1->isEnabled(),
                f.Grava1->isEnabled(),        f.B_Sair->isEnabled(),   f.Sair1->isEnabled(),
                f.Grade->ReadOnly(),          f.B_Fechar->isEnabled(), f.FecharNota1->isEnabled(),
                f.Adiciona1->isEnabled()};
    }
    // The two exit controls must stay enabled, otherwise the user could not leave a read-only
    // window.
    bool SomenteLeitura() const
    {
        return !novo && !grava && !novo1 && !grava1 && sair && sair1 && gradeSomenteLeitura && !botaoProprio &&
               !itemProprio && !adiciona1;
    }
    // Not the negation of SomenteLeitura: with novo true and grava false, for example, both return
    // false, so a half-restored window fails either check.
    bool Livre() const
    {
        return novo && grava && novo1 && grava1 && sair && sair1 && !gradeSomenteLeitura && botaoProprio && itemProprio &&
               adiciona1;
    }
};

using DetailGrid2 = JanelasBase;

// The 1 in the second place of Direitos withholds the right to change. The record is still shown,
// and text typed into it must reach neither the dataset nor the table.
TEST_F(DetailGrid2, SemDireitoDeAlterarMostraORegistroSemNadaQueGrave)
{
    Direitos(0, 1, 0);
    Q.Open();
    auto f = CriaDetalhe<TF_DetailGrid2>(DS);
    // Starts with every flag false. Since sair is then false, both SomenteLeitura and Livre fail
    // if the callback never runs.
    Estados<TF_DetailGrid2> durante{};
    dialogs->AnswerModal([&](Form&) {
        durante = Estados<TF_DetailGrid2>::De(*f);
        Digita(f->Edit_Nome, QStringLiteral("Digitado"));
        return mrCancel;
    });
    f->AlteraRegistro(Q);

    EXPECT_TRUE(durante.SomenteLeitura());
    // Closing asked nothing and what was typed is gone.
    EXPECT_TRUE(dialogs->Texts().isEmpty());
    // Four separate places where the typed text could have survived: an open edit, the update
    // cache, the field and the stored row.
    EXPECT_EQ(Q.State(), DataSetState::Browse);
    EXPECT_FALSE(Q.UpdatesPending());
    EXPECT_EQ(Q.FieldByName("NOME")->AsString(), "Alfa");
    EXPECT_EQ(Nome(1), "Alfa");
}

// Two read-only shows in a row come before the new record. Had the second one remembered the
// already disabled state as the original, the controls would stay disabled here; a saved count of
// 0 shows nothing is left parked.
TEST_F(DetailGrid2, NovoRegistroDevolveOQueDuasMostrasSomenteLeituraEstacionaram)
{
    Direitos(0, 1, 0);
    Q.Open();
    auto f = CriaDetalhe<TF_DetailGrid2>(DS);
    // One answer for each of the two AlteraRegistro calls below; they are used in the order
    // queued.
    dialogs->AnswerModal([](Form&) { return mrCancel; });
    dialogs->AnswerModal([](Form&) { return mrCancel; });
    f->AlteraRegistro(Q);
    f->AlteraRegistro(Q);

    Estados<TF_DetailGrid2> durante{};
    dialogs->AnswerModal([&](Form&) {
        durante = Estados<TF_DetailGrid2>::De(*f);
        return mrCancel;
    });
    f->NovoRegistro(Q);

    EXPECT_TRUE(durante.Livre());
    EXPECT_EQ(f->SavedObjectsCount(), 0);
    EXPECT_EQ(Q.RecordCount(), 3);  // the new record was cancelled
}

// With 2 in the place where 1 withholds the right, the window opens free: the test for denial is
// equality with 1, not any nonzero value.
TEST_F(DetailGrid2, DireitoDeAlterarComValorDiferenteDeUmEConcedido)
{
    Direitos(0, 2, 0);
    Q.Open();
    auto f = CriaDetalhe<TF_DetailGrid2>(DS);
    Estados<TF_DetailGrid2> durante{};
    dialogs->AnswerModal([&](Form&) {
        durante = Estados<TF_DetailGrid2>::De(*f);
        return mrCancel;
    });
    f->AlteraRegistro(Q);
    EXPECT_TRUE(durante.Livre());
    EXPECT_FALSE(f->NO_Update);
}

// Returning mrNone means the click on B_Grava has to close the window by itself. No answer is
// queued for a question, and none may be asked, because nothing is pending after the save.
TEST_F(DetailGrid2, GravaFechaEFechamentoNaoPergunta)
{
    Q.Open();
    auto f = CriaDetalhe<TF_DetailGrid2>(DS);
    dialogs->AnswerModal([&](Form&) {
        Digita(f->Edit_Nome, QStringLiteral("Alfa Nova"));
        f->B_Grava->click();
        return mrNone;
    });
    f->AlteraRegistro(Q);

    // Errors raised inside a click handler do not reach the test as exceptions; they are collected
    // in erros, so an empty list is the proof that the save went through.
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_TRUE(dialogs->Texts().isEmpty());
    EXPECT_EQ(Nome(1), "Alfa Nova");
    EXPECT_EQ(Q.State(), DataSetState::Browse);
    EXPECT_FALSE(Q.UpdatesPending());
    EXPECT_FALSE(banco.InTransaction());
}

// The hook writes a row of its own and then throws. The log count of 0 proves that its insert is
// undone together with the record's update, while the user keeps the open window, the edit state
// and the typed name.
TEST_F(DetailGrid2, OnCommitQueFalhaDesfazTudoEDeixaORegistroEmEdicao)
{
    Q.Open();
    auto f = CriaDetalhe<TF_DetailGrid2>(DS);
    f->OnCommit = [&](bool) {
        banco.Execute(QStringLiteral("INSERT INTO korva.base_teste_log VALUES (1, 'gancho')"));
        throw platform::Exception(QStringLiteral("Gancho recusou"));
    };
    DataSetState estado{};
    QString nomeNoRegistro;
    bool abertaDepoisDoErro = false;
    dialogs->AnswerModal([&](Form&) {
        Digita(f->Edit_Nome, QStringLiteral("Alfa Nova"));
        f->B_Grava->click();
        // These are read right after the failed click, because closing the window below ends the
        // edit and discards the name.
        abertaDepoisDoErro = f->IsShowingModal();
        estado = Q.State();
        nomeNoRegistro = Q.FieldByName("NOME")->AsString();
        dialogs->Answer(mrNo);  // "Dados alterados..." when the user gives up
        return mrCancel;
    });
    f->AlteraRegistro(Q);

    EXPECT_EQ(erros, QStringList{"Gancho recusou"});
    EXPECT_TRUE(abertaDepoisDoErro);
    EXPECT_EQ(estado, DataSetState::Edit);
    EXPECT_EQ(nomeNoRegistro, "Alfa Nova");
    EXPECT_EQ(Nome(1), "Alfa");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva.base_teste_log"), "0");
    EXPECT_FALSE(banco.InTransaction());
}

// Grava called directly lets the exception through to the caller, unlike the button click, whose
// error ends up in erros.
TEST_F(DetailGrid2, GravaDiretoComFalhaDevolveOErroEMantemOsValores)
{
    Q.Open();
    auto f = CriaDetalhe<TF_DetailGrid2>(DS);
    // No AlteraRegistro or NovoRegistro comes before the save here, so the test hands the table
    // over itself.
    f->MainTable = &Q;
    f->OnCommit = [](bool) { throw platform::Exception(QStringLiteral("não")); };
    Q.Edit();
    Q.FieldByName("NOME")->SetAsString(QStringLiteral("Outro"));
    EXPECT_THROW(f->Grava(), platform::Exception);
    EXPECT_EQ(Q.State(), DataSetState::Edit);
    EXPECT_EQ(Q.FieldByName("NOME")->AsString(), "Outro");
    EXPECT_EQ(Nome(1), "Alfa");

    // Saving again once the hook agrees writes the same values.
    f->OnCommit = [](bool) {};
    f->Grava();
    EXPECT_EQ(Nome(1), "Outro");
}

// Two rows carry changes: row 1 posted to the cache before the window opens, row 2 typed in the
// window. Answering No drops both, not just the record on screen.
TEST_F(DetailGrid2, NaoAoDadosAlteradosDescartaTodasAsAlteracoesEmCache)
{
    Q.Open();
    Q.Edit();
    Q.FieldByName("NOME")->SetAsString(QStringLiteral("Alfa em cache"));
    // Post keeps the change in the update cache; the stored name remains "Alfa", as the last
    // checks show.
    Q.Post();
    // AlteraRegistro edits the current row, so this moves from Alfa to Beta.
    Q.Next();
    auto f = CriaDetalhe<TF_DetailGrid2>(DS);
    dialogs->AnswerModal([&](Form&) {
        Digita(f->Edit_Nome, QStringLiteral("Beta Nova"));
        f->Edit_Codigo->setFocus();  // the edit writes its text
        dialogs->Answer(mrNo);
        return mrCancel;
    });
    f->AlteraRegistro(Q);

    EXPECT_EQ(dialogs->Texts(), QStringList{"Dados alterados. Deseja gravar o registro?"});
    EXPECT_FALSE(Q.UpdatesPending());
    Q.First();
    EXPECT_EQ(Q.FieldByName("NOME")->AsString(), "Alfa");
    Q.Next();
    EXPECT_EQ(Q.FieldByName("NOME")->AsString(), "Beta");
    EXPECT_EQ(Nome(1), "Alfa");
    EXPECT_EQ(Nome(2), "Beta");
}

// Cancel keeps the window open with its changes; the second attempt to close asks again, and Yes
// saves.
TEST_F(DetailGrid2, CancelarAoDadosAlteradosMantemAJanelaESimGrava)
{
    Q.Open();
    auto f = CriaDetalhe<TF_DetailGrid2>(DS);
    bool abertaDepoisDoCancelar = false;
    dialogs->AnswerModal([&](Form&) {
        Digita(f->Edit_Nome, QStringLiteral("Alfa Nova"));
        f->Edit_Codigo->setFocus();
        // Queued before the click, since B_Sair asks the question during the click itself.
        dialogs->Answer(mrCancel);
        f->B_Sair->click();
        abertaDepoisDoCancelar = f->IsShowingModal();
        // Used by the second question, which the mrCancel returned below brings up.
        dialogs->Answer(mrYes);
        return mrCancel;
    });
    f->AlteraRegistro(Q);

    EXPECT_TRUE(abertaDepoisDoCancelar);
    EXPECT_EQ(dialogs->Texts(),
              (QStringList{"Dados alterados. Deseja gravar o registro?", "Dados alterados. Deseja gravar o registro?"}));
    EXPECT_EQ(Nome(1), "Alfa Nova");
}

// Refusing must stop before the transaction and the hook, so the hook flag is checked along with
// the row counts.
TEST_F(DetailGrid2, ExcluirRespondendoNaoNaoFazNada)
{
    Q.Open();
    auto f = CriaDetalhe<TF_DetailGrid2>(DS);
    bool ganchoChamado = false;
    f->OnCommit = [&](bool) { ganchoChamado = true; };
    dialogs->Answer(mrNo);
    f->ExcluiRegistro(Q);

    EXPECT_EQ(dialogs->Texts(), QStringList{"Deseja excluir registro?"});
    EXPECT_FALSE(ganchoChamado);
    EXPECT_FALSE(banco.InTransaction());
    EXPECT_EQ(Q.RecordCount(), 3);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva.base_teste"), "3");
}

// The hook receives true for a deletion and runs while the transaction is still open, so work it
// does there shares the fate of the delete.
TEST_F(DetailGrid2, ExcluirRespondendoSimApagaNaTransacaoDoGancho)
{
    Q.Open();
    // The current row is the one deleted, here codigo 2; of the three rows two remain.
    Q.Next();
    auto f = CriaDetalhe<TF_DetailGrid2>(DS);
    bool exclusao = false, emTransacao = false;
    f->OnCommit = [&](bool Exclusao) {
        exclusao = Exclusao;
        emTransacao = banco.InTransaction();
    };
    dialogs->Answer(mrYes);
    f->ExcluiRegistro(Q);

    EXPECT_TRUE(exclusao);
    EXPECT_TRUE(emTransacao);
    EXPECT_FALSE(banco.InTransaction());
    EXPECT_EQ(Valor("SELECT count(*) FROM korva.base_teste WHERE codigo = 2"), "0");
    EXPECT_FALSE(Q.UpdatesPending());
    EXPECT_EQ(Q.RecordCount(), 2);
}

// A failed deletion of row 2 also drops the cached change to row 1: the cache is emptied as a
// whole, so the name goes back to "Alfa" and the deleted row returns to the list.
TEST_F(DetailGrid2, ExclusaoComFalhaDesfazEDescartaOCache)
{
    Q.Open();
    Q.Edit();
    Q.FieldByName("NOME")->SetAsString(QStringLiteral("Alfa em cache"));
    Q.Post();
    Q.Next();
    auto f = CriaDetalhe<TF_DetailGrid2>(DS);
    f->OnCommit = [](bool) { throw platform::Exception(QStringLiteral("não apaga")); };
    dialogs->Answer(mrYes);
    EXPECT_THROW(f->ExcluiRegistro(Q), platform::Exception);

    EXPECT_FALSE(banco.InTransaction());
    EXPECT_EQ(Valor("SELECT count(*) FROM korva.base_teste"), "3");
    EXPECT_EQ(Nome(1), "Alfa");
    EXPECT_FALSE(Q.UpdatesPending());
    EXPECT_EQ(Q.RecordCount(), 3);
    Q.First();
    EXPECT_EQ(Q.FieldByName("NOME")->AsString(), "Alfa");
}

// Saving with the cursor still in an edit must act as if the user had left it: the text goes to
// the field first, then OnExit runs once and sees "Delta". Focus and handler are in place again
// afterwards.
TEST_F(DetailGrid2, GravaRodaUmaVezOSairDoCampoEmFocoComOValorDigitado)
{
    Q.Open();
    auto f = CriaDetalhe<TF_DetailGrid2>(DS);
    int chamadas = 0;
    QString valorNaSaida;
    f->Edit_Nome->OnExit = [&] {
        ++chamadas;
        valorNaSaida = Q.FieldByName("NOME")->AsString();
    };
    // Starts at -1 so that a callback that never ran is not taken for zero calls.
    int chamadasNaGravacao = -1;
    bool focoDevolvido = false, saidaReposta = false;
    dialogs->AnswerModal([&](Form&) {
        Digita(f->Edit_Nome, QStringLiteral("Delta"));
        f->Grava();
        // Copied at once, because closing the window may take the focus away and run the handler
        // again.
        chamadasNaGravacao = chamadas;
        focoDevolvido = f->Edit_Nome->hasFocus();
        saidaReposta = bool(f->Edit_Nome->OnExit);
        return mrCancel;
    });
    f->AlteraRegistro(Q);

    EXPECT_EQ(chamadasNaGravacao, 1);
    EXPECT_EQ(valorNaSaida, "Delta");
    EXPECT_TRUE(focoDevolvido);
    EXPECT_TRUE(saidaReposta);
    EXPECT_EQ(Nome(1), "Delta");
}

// B_Novo saves the record, inserts an empty one and runs FormShow again without closing the
// window, hence one more show and the Insert state. The three rows plus Delta make 4.
TEST_F(DetailGrid2, NovoGravaInsereOutroERodaAMostraDeNovo)
{
    Q.Open();
    auto f = CriaDetalhe<TF_DetailGrid2>(DS);
    int mostrasAntes = 0, mostrasDepois = 0;
    DataSetState estadoDepois{};
    dialogs->AnswerModal([&](Form&) {
        mostrasAntes = f->mostras;
        Digita(f->Edit_Codigo, QStringLiteral("4"));
        Digita(f->Edit_Nome, QStringLiteral("Delta"));
        f->B_Novo->click();
        mostrasDepois = f->mostras;
        estadoDepois = Q.State();
        return mrCancel;
    });
    f->NovoRegistro(Q);

    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_EQ(Nome(4), "Delta");
    EXPECT_EQ(mostrasDepois, mostrasAntes + 1);
    EXPECT_EQ(estadoDepois, DataSetState::Insert);
    // The empty new record was cancelled when the window closed, without a question.
    EXPECT_TRUE(dialogs->Texts().isEmpty());
    EXPECT_EQ(Q.State(), DataSetState::Browse);
    EXPECT_EQ(Q.RecordCount(), 4);
}

// This window enables the save buttons after a consultation whatever their state was before:
// B_Novo goes in disabled and comes out enabled. TF_DetailGrid5 restores the earlier state
// instead.
TEST_F(DetailGrid2, ConsultaDesabilitaOsBotoesDeGravarEDepoisHabilitaOsQuatro)
{
    Q.Open();
    auto f = CriaDetalhe<TF_DetailGrid2>(DS);
    f->B_Novo->setEnabled(false);
    // Both start at true, so the checks fail if the callback does not run.
    bool gravaDurante = true, novoDurante = true;
    dialogs->AnswerModal([&](Form&) {
        gravaDurante = f->B_Grava->isEnabled() || f->Grava1->isEnabled();
        novoDurante = f->B_Novo->isEnabled() || f->Novo1->isEnabled();
        return mrCancel;
    });
    f->ConsultaRegistro(Q);
    EXPECT_FALSE(gravaDurante);
    EXPECT_FALSE(novoDurante);
    EXPECT_TRUE(f->B_Novo->isEnabled());
    EXPECT_TRUE(f->B_Grava->isEnabled());
}

using DetailGrid5 = JanelasBase;

// With false the third argument stands in for the user's answer and no dialog appears. With true
// the dialog decides: mrYes is passed but the user says No, so the count stays at 3 - 1 = 2.
TEST_F(DetailGrid5, ExcluirSemPerguntaDecidePelaRespostaDada)
{
    Q.Open();
    auto f = CriaDetalhe<TF_DetailGrid5>(DS);
    f->ExcluiRegistro(Q, false, mrNo);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva.base_teste"), "3");
    f->ExcluiRegistro(Q, false, mrYes);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva.base_teste WHERE codigo = 1"), "0");
    EXPECT_TRUE(dialogs->Texts().isEmpty());

    dialogs->Answer(mrNo);
    f->ExcluiRegistro(Q, true, mrYes);
    EXPECT_EQ(dialogs->Texts(), QStringList{"Deseja excluir registro?"});
    EXPECT_EQ(Valor("SELECT count(*) FROM korva.base_teste"), "2");
}

// B_Novo was disabled before the consultation and stays so, while the buttons that were enabled
// come back enabled.
TEST_F(DetailGrid5, ConsultaDevolveOEstadoAnteriorDosBotoes)
{
    Q.Open();
    auto f = CriaDetalhe<TF_DetailGrid5>(DS);
    f->B_Novo->setEnabled(false);
    dialogs->AnswerModal([](Form&) { return mrCancel; });
    f->ConsultaRegistro(Q);
    EXPECT_FALSE(f->B_Novo->isEnabled());
    EXPECT_TRUE(f->B_Grava->isEnabled());
    EXPECT_TRUE(f->Grava1->isEnabled());
}

// The focus never leaves the edit, so closing has to notice text the field does not have yet;
// otherwise it would be lost without a question.
TEST_F(DetailGrid5, FecharComValorAindaNoCampoPerguntaEGrava)
{
    Q.Open();
    auto f = CriaDetalhe<TF_DetailGrid5>(DS);
    dialogs->AnswerModal([&](Form&) {
        Digita(f->Edit_Nome, QStringLiteral("Alfa Nova"));  // still in the edit, not in the field
        dialogs->Answer(mrYes);
        return mrCancel;
    });
    f->AlteraRegistro(Q);
    EXPECT_EQ(dialogs->Texts(), QStringList{"Dados alterados. Deseja gravar o registro?"});
    EXPECT_EQ(Nome(1), "Alfa Nova");
}

// Same rule as in TF_DetailGrid2: what is typed without the right to change is dropped on closing,
// with no question.
TEST_F(DetailGrid5, SemDireitoDeAlterarMostraORegistroSemNadaQueGrave)
{
    Direitos(0, 1, 0);
    Q.Open();
    auto f = CriaDetalhe<TF_DetailGrid5>(DS);
    Estados<TF_DetailGrid5> durante{};
    dialogs->AnswerModal([&](Form&) {
        durante = Estados<TF_DetailGrid5>::De(*f);
        Digita(f->Edit_Nome, QStringLiteral("Digitado"));
        return mrCancel;
    });
    f->AlteraRegistro(Q);
    EXPECT_TRUE(durante.SomenteLeitura());
    EXPECT_TRUE(dialogs->Texts().isEmpty());
    EXPECT_EQ(Nome(1), "Alfa");
}

// The click does not depend on the edit losing the focus first; saving takes the pending text
// along.
TEST_F(DetailGrid5, GravarPeloBotaoGravaOValorAindaNoCampo)
{
    Q.Open();
    auto f = CriaDetalhe<TF_DetailGrid5>(DS);
    dialogs->AnswerModal([&](Form&) {
        Digita(f->Edit_Nome, QStringLiteral("Alfa Nova"));
        f->B_Grava->click();
        return mrNone;
    });
    f->AlteraRegistro(Q);
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_EQ(Nome(1), "Alfa Nova");
}

}  // namespace
