/*
 * Exercises the base windows and parameter dialogs with simulated keys and clicks. The Enter tests
 * build a window of a given class with the same five controls, focus one, press Return and compare
 * focus, memo text or grid column with a table row. The other tests pin captions, sizes and
 * shortcuts, then run windows modally: a scripted answer, registered before ShowModal, acts on the
 * open window and returns mrNone, so the result comes from the window's own handlers. Small
 * descendants count calls or override the OK click to show where derived windows hook in.
 */
#include "src/foundation/forms/C_Filter.h"
#include "src/foundation/forms/C_Filter5.h"
#include "src/foundation/forms/C_Global_Form.h"
#include "src/foundation/forms/C_Global_Form5.h"
#include "src/foundation/forms/C_Single_Form.h"
#include "src/foundation/forms/C_Single_Form5.h"
#include "src/foundation/forms/ClassesControles.h"
#include "src/foundation/forms/NumEdit.h"

#include "platform/db/DataSource.h"
#include "platform/db/MemTable.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DBMemo.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "tests/foundation/ImprimeQString.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <memory>

using namespace platform::ui;
using platform::db::FieldType;

namespace {

// The controls every window of the Enter tests carries, in tab order.
struct Controles {
    QLineEdit* edit1 = nullptr;
    QPlainTextEdit* memo = nullptr;
    DBMemo* dbMemo = nullptr;
    DBGrid* grade = nullptr;
    QLineEdit* edit2 = nullptr;
};

enum class Janela { Global, Single, Global5, Single5, Filter, Filter5 };

// Used only in failure messages. The switch has no default, so a compiler with switch warnings can
// point out an enumerator added without a name.
const char* NomeDa(Janela janela)
{
    switch (janela) {
    case Janela::Global: return "TF_Global_Form";
    case Janela::Single: return "TF_Single_Form";
    case Janela::Global5: return "TF_Global_Form5";
    case Janela::Single5: return "TF_Single_Form5";
    case Janela::Filter: return "TFilter";
    case Janela::Filter5: return "TFilter5";
    }
    return "";
}

// Creation order matters: Qt's default tab order follows it, and the tests rely on it to know
// which control comes next. The form is the Qt parent and deletes the controls; the caller owns
// the returned form.
template <class T>
Form* CriaCom(Controles& c)
{
    T* form = CreateForm<T>(nullptr);
    c.edit1 = new QLineEdit(form);
    c.memo = new QPlainTextEdit(form);
    c.dbMemo = new DBMemo(form);
    c.grade = new DBGrid(form);
    c.edit2 = new QLineEdit(form);
    for (QWidget* w : std::initializer_list<QWidget*>{c.edit1, c.memo, c.dbMemo, c.grade, c.edit2})
        form->Layout()->addWidget(w);
    return form;
}

// Turns the run-time enum value into a window type for the template; the last return is reached
// only by a value outside the enum.
Form* Cria(Janela janela, Controles& c)
{
    switch (janela) {
    case Janela::Global: return CriaCom<TF_Global_Form>(c);
    case Janela::Single: return CriaCom<TF_Single_Form>(c);
    case Janela::Global5: return CriaCom<TF_Global_Form5>(c);
    case Janela::Single5: return CriaCom<TF_Single_Form5>(c);
    case Janela::Filter: return CriaCom<TFilter>(c);
    case Janela::Filter5: return CriaCom<TFilter5>(c);
    }
    return nullptr;
}

// Enter rules as a table of (window class, focused control) -> result ----------------

enum class Foco { Edit1, Memo, DBMemo, GradeMeio, GradeUltima };
// Nada means that focus stays and the plain memo remains empty, whatever else the control does
// with the key.
enum class Resultado { ProximoControle, NovaLinha, ProximaColuna, PrimeiraColuna, Nada };

// One row of the table. NovaLinha fits only Foco::Memo, since its check reads the plain memo;
// ProximoControle needs a focus that sets proximo, which the two grid cases do not.
struct CasoEnter {
    Janela janela;
    Foco foco;
    Resultado resultado;
};

class RegraEnter : public ::testing::TestWithParam<CasoEnter> {
protected:
    // One posted row with three fields gives the grid a current row and column indexes 0 to 2. B
    // and C get no value because only the movement between columns is tested.
    void SetUp() override
    {
        dados.AddField("A", FieldType::Integer);
        dados.AddField("B", FieldType::Integer);
        dados.AddField("C", FieldType::Integer);
        dados.CreateDataSet();
        dados.Append();
        dados.FieldByName("A")->SetAsInteger(1);
        dados.Post();
        fonte.SetDataSet(&dados);
    }

    platform::db::MemTable dados;
    platform::db::DataSource fonte;
};

TEST_P(RegraEnter, Tabela)
{
    const CasoEnter caso = GetParam();
    Controles c;
    std::unique_ptr<Form> form(Cria(caso.janela, c));
    c.grade->SetDataSource(&fonte);
    // Qt reports a focus widget only for the active window, so the form is shown and events are
    // processed before focus is set.
    form->Show();
    QCoreApplication::processEvents();

    QWidget* alvo = nullptr;
    QWidget* proximo = nullptr;
    switch (caso.foco) {
    case Foco::Edit1: alvo = c.edit1; proximo = c.memo; break;
    case Foco::Memo: alvo = c.memo; proximo = c.dbMemo; break;
    case Foco::DBMemo: alvo = c.dbMemo; proximo = c.grade; break;
    // Column 1 still has a column to its right, so Enter can step on; column 2 below is the last
    // and makes Enter wrap.
    case Foco::GradeMeio: alvo = c.grade; c.grade->SetSelectedIndex(1); break;
    case Foco::GradeUltima: alvo = c.grade; c.grade->SetSelectedIndex(2); break;
    }
    alvo->setFocus();
    // If focus was not taken, the comparisons after the key would mean nothing, so the test stops
    // here.
    ASSERT_EQ(QApplication::focusWidget(), alvo);
    // A writable DBMemo could take Enter as text, so leaving it shows the window's rule at work
    // and not a read-only box.
    c.dbMemo->SetReadOnly(false);

    QTest::keyClick(alvo, Qt::Key_Return);

    // The focus is printed as its enum number: "TF_Single_Form / foco 3" is GradeMeio, counting
    // from 0 for Edit1.
    const std::string onde = std::string(NomeDa(caso.janela)) + " / foco " + std::to_string(int(caso.foco));
    switch (caso.resultado) {
    case Resultado::ProximoControle:
        EXPECT_EQ(QApplication::focusWidget(), proximo) << onde;
        // Moving on must also swallow the key: a memo that inserted a line break and then lost
        // focus would fail here.
        EXPECT_FALSE(c.memo->toPlainText().contains(u'\n')) << onde;
        break;
    case Resultado::NovaLinha:
        EXPECT_EQ(QApplication::focusWidget(), alvo) << onde;
        // The memo starts empty, so exactly one line break means that Enter was handled once.
        EXPECT_EQ(c.memo->toPlainText(), "\n") << onde;
        break;
    case Resultado::ProximaColuna:
        EXPECT_EQ(QApplication::focusWidget(), c.grade) << onde;
        EXPECT_EQ(c.grade->SelectedIndex(), 2) << onde;
        break;
    case Resultado::PrimeiraColuna:
        EXPECT_EQ(QApplication::focusWidget(), c.grade) << onde;
        // The start was column 2; going back to 0 keeps focus in the grid instead of leaving for
        // edit2.
        EXPECT_EQ(c.grade->SelectedIndex(), 0) << onde;
        break;
    case Resultado::Nada:
        EXPECT_EQ(QApplication::focusWidget(), alvo) << onde;
        EXPECT_TRUE(c.memo->toPlainText().isEmpty()) << onde;
        break;
    }
}

// The rule letters group windows by how they treat the plain memo: under A and C Enter leaves it,
// under B it inserts a line. An edit box moves on under all three, and the grid cycles through its
// columns. Not every pairing has a row; DBMemo is covered for TF_Single_Form only.
INSTANTIATE_TEST_SUITE_P(
    JanelasEControles, RegraEnter,
    ::testing::Values(
        // Rule A
        CasoEnter{Janela::Single, Foco::Edit1, Resultado::ProximoControle},
        CasoEnter{Janela::Single, Foco::Memo, Resultado::ProximoControle},
        CasoEnter{Janela::Single, Foco::DBMemo, Resultado::ProximoControle},
        CasoEnter{Janela::Single, Foco::GradeMeio, Resultado::ProximaColuna},
        CasoEnter{Janela::Single, Foco::GradeUltima, Resultado::PrimeiraColuna},
        // Rule B
        CasoEnter{Janela::Single5, Foco::Edit1, Resultado::ProximoControle},
        CasoEnter{Janela::Single5, Foco::Memo, Resultado::NovaLinha},
        CasoEnter{Janela::Single5, Foco::GradeMeio, Resultado::ProximaColuna},
        CasoEnter{Janela::Single5, Foco::GradeUltima, Resultado::PrimeiraColuna},
        CasoEnter{Janela::Filter, Foco::Edit1, Resultado::ProximoControle},
        CasoEnter{Janela::Filter, Foco::Memo, Resultado::NovaLinha},
        CasoEnter{Janela::Filter, Foco::GradeUltima, Resultado::PrimeiraColuna},
        // Rule C
        CasoEnter{Janela::Filter5, Foco::Edit1, Resultado::ProximoControle},
        CasoEnter{Janela::Filter5, Foco::Memo, Resultado::ProximoControle},
        CasoEnter{Janela::Filter5, Foco::GradeMeio, Resultado::ProximaColuna},
        CasoEnter{Janela::Filter5, Foco::GradeUltima, Resultado::PrimeiraColuna},
        // The two global bases have no key preview: Enter is the control's own.
        CasoEnter{Janela::Global, Foco::Edit1, Resultado::Nada},
        CasoEnter{Janela::Global5, Foco::Edit1, Resultado::Nada}));

// The widget is the same DBGrid as in the table; only the class name given by DefineClasse
// differs, and Enter then leaves it for edit2 like an ordinary control. The column rule therefore
// depends on this name and not on the C++ type alone. Being a TEST_F on a parameterised fixture,
// this test has no parameter and must not call GetParam.
TEST_F(RegraEnter, GradeDoPacoteNaoEhTDBGrid)
{
    Controles c;
    std::unique_ptr<Form> form(Cria(Janela::Single, c));
    korva::DefineClasse(c.grade, "TcxGrid");
    c.grade->SetDataSource(&fonte);
    form->Show();
    QCoreApplication::processEvents();
    c.grade->setFocus();
    QTest::keyClick(c.grade, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), c.edit2);
}

// The frame ------------------------------------------------------------------------------

TEST(BaseForms, MolduraENomes)
{
    std::unique_ptr<TF_Global_Form> global(CreateForm<TF_Global_Form>(nullptr));
    EXPECT_EQ(global->Caption(), "<Inserir um Título>");
    EXPECT_FALSE(global->KeyPreview());
    EXPECT_EQ(global->ToolBar1->ButtonWidth(), 70);
    EXPECT_EQ(global->ToolBar1->ButtonHeight(), 26);
    EXPECT_EQ(global->Panel_ToolBar->objectName(), "Panel_ToolBar");
    EXPECT_TRUE(global->Panel_ToolBar->isAncestorOf(global->ToolBar1));
    EXPECT_TRUE(global->Panel_ToolBar->isAncestorOf(global->Bevel_Panel));
    // The separator is looked up by object name and must be absent here, while TF_Global_Form5
    // below must have it.
    EXPECT_EQ(global->findChildren<QFrame*>("Panel_Separator_1").size(), 0);

    std::unique_ptr<TF_Global_Form5> global5(CreateForm<TF_Global_Form5>(nullptr));
    EXPECT_EQ(global5->Caption(), "<Inserir um Título>");
    ASSERT_NE(global5->Panel_Separator_1, nullptr);

    std::unique_ptr<TF_Single_Form> single(CreateForm<TF_Single_Form>(nullptr));
    EXPECT_TRUE(single->KeyPreview());
    EXPECT_EQ(single->B_Sair->text(), "&Sair");
    // Texts are compared exactly, and the two variants differ: the hint is "Cerra la pantalla"
    // here and "Fechar a tela" in TF_Single_Form5.
    EXPECT_EQ(single->B_Sair->toolTip(), "Cerra la pantalla");
    EXPECT_EQ(single->B_Sair->size(), QSize(70, 26));
    EXPECT_EQ(single->Sair1->text(), "&Salir");
    EXPECT_EQ(single->Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_TRUE(single->PopupMenu3->actions().contains(single->Sair1));

    std::unique_ptr<TF_Single_Form5> single5(CreateForm<TF_Single_Form5>(nullptr));
    EXPECT_EQ(single5->B_Sair->toolTip(), "Fechar a tela");
    EXPECT_EQ(single5->Sair1->text(), "&Sair");
    EXPECT_EQ(single5->Sair1->shortcut(), QKeySequence(Qt::Key_Escape));

    std::unique_ptr<TFilter> filter(CreateForm<TFilter>(nullptr));
    EXPECT_EQ(filter->Name(), "Filter");
    EXPECT_EQ(filter->Caption(), "Filter");
    EXPECT_EQ(filter->B_OK->text(), "&OK");
    EXPECT_EQ(filter->B_Cancela->text(), "&Cancela");
    EXPECT_EQ(filter->B_Cancela->size(), QSize(67, 25));
    // 67 is also the button's width, so Cancel starts one button width from the left edge.
    EXPECT_EQ(filter->B_Cancela->x(), 67);

    std::unique_ptr<TFilter5> filter5(CreateForm<TFilter5>(nullptr));
    EXPECT_EQ(filter5->Name(), "Filter5");
    EXPECT_EQ(filter5->Caption(), "Filter5");
    EXPECT_EQ(filter5->SpeedButton2->text(), "&OK");
    EXPECT_EQ(filter5->SpeedButton1->text(), "&Cancela");
    EXPECT_TRUE(filter5->KeyPreview());
}

// A descendant that asks before closing, as many windows do.
class JanelaComPergunta : public TF_Single_Form {
public:
    using TF_Single_Form::TF_Single_Form;
    int perguntas = 0;
    int cliquesSair = 0;
    // Counts, then forwards: the base handler still has to run, since it does the closing.
    void B_SairClick() override
    {
        ++cliquesSair;
        TF_Single_Form::B_SairClick();
    }

protected:
    // Leaves the answer at yes, so the window can close and only the number of questions is
    // tested.
    void FormCloseQuery(bool& podeFechar) override
    {
        ++perguntas;
        podeFechar = true;
    }
};

// The button is clicked while ShowModal is running. perguntas must be 1: an exit that set a modal
// result and also closed the window could ask twice.
TEST(BaseForms, SairFechaUmaVezComCancel)
{
    platform::ui::testing::ScriptedDialogs dialogos;
    std::unique_ptr<JanelaComPergunta> janela(CreateForm<JanelaComPergunta>(nullptr));
    dialogos->AnswerModal([&](Form&) {
        janela->B_Sair->click();
        return mrNone;
    });
    EXPECT_EQ(janela->ShowModal(), mrCancel);
    EXPECT_EQ(janela->perguntas, 1);
    EXPECT_EQ(janela->cliquesSair, 1);
}

// The key goes to an edit inside the window, not to the window itself, and still has to reach
// Sair. The counter in B_SairClick proves that Esc takes the button's path, so a descendant's
// override of the click also covers the key.
TEST(BaseForms, EscClicaSair)
{
    platform::ui::testing::ScriptedDialogs dialogos;
    std::unique_ptr<JanelaComPergunta> janela(CreateForm<JanelaComPergunta>(nullptr));
    auto* edit = new QLineEdit(janela.get());
    janela->Layout()->addWidget(edit);
    dialogos->AnswerModal([&](Form&) {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Escape);
        return mrNone;
    });
    EXPECT_EQ(janela->ShowModal(), mrCancel);
    EXPECT_EQ(janela->cliquesSair, 1);
}

// The same object is shown modally twice, so closing must only end the dialog and leave the window
// usable. Esc is sent straight to the form the first time; the button ends the second run.
TEST(BaseForms, Single5SairEEsc)
{
    platform::ui::testing::ScriptedDialogs dialogos;
    std::unique_ptr<TF_Single_Form5> janela(CreateForm<TF_Single_Form5>(nullptr));
    dialogos->AnswerModal([&](Form& f) {
        QTest::keyClick(&f, Qt::Key_Escape);
        return mrNone;
    });
    EXPECT_EQ(janela->ShowModal(), mrCancel);
    dialogos->AnswerModal([&](Form&) {
        janela->B_Sair->click();
        return mrNone;
    });
    EXPECT_EQ(janela->ShowModal(), mrCancel);
}

// Outside a modal run, leaving hides the window without destroying it: janela still owns the
// object and reads its visibility afterwards.
TEST(BaseForms, JanelaModelessFechaESome)
{
    std::unique_ptr<TF_Single_Form> janela(CreateForm<TF_Single_Form>(nullptr));
    janela->Show();
    EXPECT_TRUE(janela->isVisible());
    janela->Sair1->trigger();
    EXPECT_FALSE(janela->isVisible());
}

// Parameter dialogs -------------------------------------------------------------------

class FiltroDeData : public TFilter {
public:
    using TFilter::TFilter;
    bool valido = true;
    // The base runs first and mrOk is set after it, so the descendant has the last word. With
    // valido false only the base's effect remains, and the dialog ends with mrCancel.
    void B_OKClick() override
    {
        TFilter::B_OKClick();
        if (valido)
            SetModalResult(mrOk);
    }
};

// Runs OK on a valid descendant, an invalid one and plain TFilter. Only the first gives mrOk, so a
// window built on TFilter has to set the accepting result itself.
TEST(BaseForms, FilterOkDoDescendenteDecide)
{
    platform::ui::testing::ScriptedDialogs dialogos;
    std::unique_ptr<FiltroDeData> filtro(CreateForm<FiltroDeData>(nullptr));
    dialogos->AnswerModal([&](Form&) {
        filtro->B_OK->click();
        return mrNone;
    });
    EXPECT_EQ(filtro->ShowModal(), mrOk);

    filtro->valido = false;
    dialogos->AnswerModal([&](Form&) {
        filtro->B_OK->click();
        return mrNone;
    });
    EXPECT_EQ(filtro->ShowModal(), mrCancel);

    std::unique_ptr<TFilter> base(CreateForm<TFilter>(nullptr));
    dialogos->AnswerModal([&](Form&) {
        base->B_OK->click();
        return mrNone;
    });
    EXPECT_EQ(base->ShowModal(), mrCancel) << "the base OK alone ends with mrCancel";
    dialogos->AnswerModal([&](Form&) {
        base->B_Cancela->click();
        return mrNone;
    });
    EXPECT_EQ(base->ShowModal(), mrCancel);
}

// Unlike TFilter, plain TFilter5 answers OK with mrOk by itself. The event list fixes the order:
// the field's exit handler runs with the value 5 already in place, and only then is the dialog
// closed.
TEST(BaseForms, Filter5OkRodaASaidaDoCampoAntes)
{
    platform::ui::testing::ScriptedDialogs dialogos;
    std::unique_ptr<TFilter5> filtro(CreateForm<TFilter5>(nullptr));
    auto* numero = new TNumEdit(filtro.get());
    filtro->Layout()->addWidget(numero);
    QStringList eventos;
    numero->OnExit = [&] { eventos << "saída: " + QString::number(numero->Value()); };
    dialogos->AnswerModal([&](Form&) {
        numero->setFocus();
        numero->SetValue(5);
        filtro->SpeedButton2->click();
        // This still runs inside the scripted answer, so "fechada" shows that the click had ended
        // the modal state by the time it returned.
        eventos << (filtro->IsShowingModal() ? "aberta" : "fechada");
        return mrNone;
    });
    EXPECT_EQ(filtro->ShowModal(), mrOk);
    EXPECT_EQ(eventos, (QStringList{"saída: 5", "fechada"}));
}

// With limits 1 to 10 and 50 in the field, OK is refused and then Cancel is refused, which gives
// the count of 2. With 3 in the field nothing is refused and Cancel closes.
TEST(BaseForms, Filter5CampoRecusadoMantemODialogo)
{
    platform::ui::testing::ScriptedDialogs dialogos;
    std::unique_ptr<TFilter5> filtro(CreateForm<TFilter5>(nullptr));
    auto* numero = new TNumEdit(filtro.get());
    filtro->Layout()->addWidget(numero);
    numero->MinValue = 1;
    numero->MaxValue = 10;
    int recusas = 0;
    numero->OnOutOfRange = [&] { ++recusas; };
    dialogos->AnswerModal([&](Form&) {
        numero->setFocus();
        numero->SetValue(50);
        filtro->SpeedButton2->click();
        EXPECT_TRUE(filtro->IsShowingModal());
        // Focus stays on the refused field, so its value can be corrected at once.
        EXPECT_EQ(QApplication::focusWidget(), numero);
        filtro->SpeedButton1->click();
        EXPECT_TRUE(filtro->IsShowingModal()) << "the refused field also keeps Cancel from closing";
        numero->SetValue(3);
        filtro->SpeedButton1->click();
        return mrNone;
    });
    EXPECT_EQ(filtro->ShowModal(), mrCancel);
    EXPECT_EQ(recusas, 2);
}

}  // namespace
