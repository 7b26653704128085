/*
 * Exercises the life of a Form: creation, modal and modeless showing, closing, key preview and
 * ownership. TF_Teste logs its event hooks in the order they run and lets a test steer its answers
 * through public fields. Modal showings do not wait for a user: a scripted dialog service runs a
 * callback while the window is open, and that callback closes it or returns the result to close it
 * with. Windows released by a close are deleted later, so tests flush the deferred deletions
 * before checking that the pointer is null.
 */
#include "platform/core/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/Form.h"
#include "platform/ui/testing/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// The window under test. The public fields are read when a hook runs, so a test can change them
// between one close and the next.
class TF_Teste : public Form {
public:
    explicit TF_Teste(QObject* owner = nullptr) : Form(owner)
    {
        SetName(QStringLiteral("F_Teste"));
        SetCaption(QStringLiteral("Teste"));
        auto* layout = new QVBoxLayout(this);
        Edit1 = new QLineEdit(this);
        Edit2 = new QLineEdit(this);
        B_OK = new QPushButton(QStringLiteral("&OK"), this);
        layout->addWidget(Edit1);
        layout->addWidget(Edit2);
        layout->addWidget(B_OK);
        // Connected through On, so the Abort thrown in the handler ends the click quietly and does
        // not travel into Qt.
        On(B_OK, &QPushButton::clicked, this, &TF_Teste::B_OKClick);
    }

    void B_OKClick()
    {
        if (Edit1->text().isEmpty()) {
            MessageDlg(QStringLiteral("Informe o código!"), mtWarning, mbOK);
            // Abort throws, so an empty field never reaches the modal result below and the window
            // stays open.
            platform::Abort();
        }
        SetModalResult(mrOk);
    }

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QPushButton* B_OK;
    QStringList events;
    bool allowClose = true;
    CloseAction closeAction = caHide;
    bool failOnShow = false;

protected:
    void FormCreate() override { events << QStringLiteral("create"); }
    void FormShow() override
    {
        events << QStringLiteral("show");
        if (failOnShow)
            throw platform::Exception(QStringLiteral("falha ao abrir"));
    }
    void FormActivate() override { events << QStringLiteral("activate"); }
    void FormCloseQuery(bool& canClose) override
    {
        events << QStringLiteral("closequery");
        canClose = allowClose;
    }
    void FormClose(CloseAction& action) override
    {
        events << QStringLiteral("close");
        action = closeAction;
    }
};

// Windows released by a close wait for a DeferredDelete event. Sending those events directly frees
// them now, without going back to an event loop.
void FlushReleasedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class FormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before the window is created, so a failure in its creation hook would be recorded
        // too.
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { errors << MessageOf(e); };
        form = CreateForm<TF_Teste>();
    }
    void TearDown() override
    {
        // The pointer is null if the test already let the window be freed, and deleting null does
        // nothing. The window goes while the recorder is still in place.
        delete form.data();
        Application::Instance().OnException = nullptr;
    }

    // Becomes null by itself when the window is destroyed, which is how the tests observe a
    // release.
    QPointer<TF_Teste> form;
    QStringList errors;
};

TEST_F(FormTest, CreationEventRunsOnce)
{
    // CreateForm has already run the creation hook, so this second call must add nothing to the
    // log.
    form->Created();
    EXPECT_EQ(form->events, QStringList{QStringLiteral("create")});
}

TEST_F(FormTest, ShowModalHandlerDrivesTheWindow)
{
    ScriptedDialogs dialogs;
    dialogs->AnswerModal<TF_Teste>([](TF_Teste& f) {
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.IsShowingModal());
        f.Edit1->setText(QStringLiteral("42"));
        // The field is filled, so the click sets mrOk. Setting a result closes the window at once:
        // closequery and close have both run when the click returns.
        f.B_OK->click();
        EXPECT_FALSE(f.IsShowingModal()) << "setting the result closed it";
        // Returning mrNone leaves the result to the window, so ShowModal gives the mrOk set by the
        // click.
        return mrNone;
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->events, (QStringList{QStringLiteral("create"), QStringLiteral("show"), QStringLiteral("activate"),
                                         QStringLiteral("closequery"), QStringLiteral("close")}));
    ASSERT_EQ(dialogs->Shown().size(), 1u);
    EXPECT_EQ(dialogs->Shown()[0].kind, DialogKind::ShowModal);
    EXPECT_EQ(dialogs->Shown()[0].caption, QStringLiteral("Teste"));
    EXPECT_EQ(dialogs->Shown()[0].text, QStringLiteral("F_Teste"));
    EXPECT_EQ(dialogs->Shown()[0].answer, mrOk);
}

TEST_F(FormTest, AbortedClickKeepsTheWindowOpenUntilTheScriptClosesIt)
{
    ScriptedDialogs dialogs;
    dialogs->AnswerModal([](Form& f) {
        // Edit1 is still empty, so the click shows the warning and aborts.
        static_cast<TF_Teste&>(f).B_OK->click();
        EXPECT_TRUE(f.IsShowingModal());
        // The window is still open at this point, so the script's result is what closes it.
        return mrCancel;
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    // Texts holds the message box alone; the showing of the window itself is not among them.
    EXPECT_EQ(dialogs->Texts(), QStringList{QStringLiteral("Informe o código!")});
    EXPECT_TRUE(errors.isEmpty()) << "the abort is silent";
}

TEST_F(FormTest, RefusedCloseKeepsTheResultAtNoneAndTheScriptMustNotLeaveItOpen)
{
    ScriptedDialogService service;
    DialogServiceScope scope(service);
    form->allowClose = false;
    service.AnswerModal([](Form& f) {
        f.SetModalResult(mrOk);
        // The refused close takes the result back to mrNone, so the window goes on as if no button
        // had been pressed.
        EXPECT_EQ(f.GetModalResult(), mrNone);
        EXPECT_TRUE(f.IsShowingModal());
        // The returned result is refused in the same way. The script is then over with the window
        // still open, which is reported as a failure; the window is hidden all the same and its
        // modal state ended.
        return mrOk;
    });
    EXPECT_THROW(form->ShowModal(), ScriptedDialogError);
    ASSERT_EQ(service.Failures().size(), 1);
    EXPECT_TRUE(service.Failures()[0].contains(QStringLiteral("left open"))) << service.Failures()[0].toStdString();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->IsShowingModal());
    form->allowClose = true;
    service.AnswerModal([](Form&) { return mrYes; });
    EXPECT_EQ(form->ShowModal(), mrYes) << "the window can be shown again";
}

TEST_F(FormTest, ShowModalWithoutScriptFailsBeforeShowingAnything)
{
    ScriptedDialogService service;
    DialogServiceScope scope(service);
    // No callback is queued, so the call throws before the show hook runs.
    EXPECT_THROW(form->ShowModal(), ScriptedDialogError);
    EXPECT_FALSE(form->events.contains(QStringLiteral("show")));
    EXPECT_TRUE(service.Failures()[0].contains(QStringLiteral("ShowModal \"Teste\" \"F_Teste\"")));
}

TEST_F(FormTest, CloseOfAModalWindowEndsItWithCancel)
{
    ScriptedDialogs dialogs;
    dialogs->AnswerModal([](Form& f) {
        // Closing without a result set gives mrCancel; the mrNone returned afterwards does not
        // override it.
        f.Close();
        return mrNone;
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
}

TEST_F(FormTest, FreeActionReleasesTheWindowAfterItsModalShowing)
{
    ScriptedDialogs dialogs;
    // With caFree the close only schedules the deletion, so the caller can still read the window
    // after ShowModal returns.
    form->closeAction = caFree;
    dialogs->AnswerModal([](Form&) { return mrOk; });
    EXPECT_EQ(form->ShowModal(), mrOk);
    ASSERT_FALSE(form.isNull()) << "freed only after the call returned";
    FlushReleasedWindows();
    EXPECT_TRUE(form.isNull());
}

TEST_F(FormTest, ModelessCloseFollowsTheCloseAction)
{
    form->Show();
    ASSERT_TRUE(form->isVisible());
    // The close query passes, but caNone leaves the window as it is.
    form->closeAction = caNone;
    form->Close();
    EXPECT_TRUE(form->isVisible());
    // A refused query wins over the action: caHide is set and the window still stays visible.
    form->allowClose = false;
    form->closeAction = caHide;
    form->close();  // the window's close button
    EXPECT_TRUE(form->isVisible());
    form->allowClose = true;
    form->close();
    EXPECT_FALSE(form->isVisible());
    form->Show();
    form->closeAction = caFree;
    form->Close();
    FlushReleasedWindows();
    EXPECT_TRUE(form.isNull());
}

TEST_F(FormTest, ShowingAVisibleWindowModallyIsRefused)
{
    ScriptedDialogs dialogs;
    form->Show();
    dialogs->AnswerModal([](Form&) { return mrOk; });
    EXPECT_THROW(form->ShowModal(), platform::Exception);
    // The queued callback belonged to the showing that was refused, so it is dropped here.
    dialogs->ClearAnswers();
}

TEST_F(FormTest, FailingShowHandlerIsRoutedAndTheWindowStillShows)
{
    form->failOnShow = true;
    form->Show();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(errors, QStringList{QStringLiteral("falha ao abrir")});
}

// Keys -------------------------------------------------------------------

void Type(int key, const QString& text = {})
{
    // Keys go to the focused control, as a user's would, so a test that moves the focus also
    // changes who gets the next key.
    QWidget* target = QApplication::focusWidget();
    // A fatal assertion leaves only this helper; the test that called it goes on, marked as
    // failed.
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
}

class FormKeysTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        form->Show();
        // The window has to be shown and activated before a control in it can take the focus.
        QCoreApplication::processEvents();
        form->Edit1->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), form->Edit1);
    }
};

TEST_F(FormKeysTest, KeyPreviewSeesKeysOfTheControlsOnceAndCanMoveTheFocus)
{
    int enters = 0;
    form->SetKeyPreview(true);
    form->OnKeyPress = [&](QChar& key) {
        if (key == u'\r') {
            ++enters;
            // In Edit1 the null character swallows Enter and the focus moves on. In Edit2 the key
            // is left alone, so the handler counts it and changes nothing.
            if (form->ActiveControl() == form->Edit1) {
                key = QChar();
                form->SelectNext();
            }
        }
    };
    Type(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(QApplication::focusWidget(), form->Edit2);
    Type(Qt::Key_Return, QStringLiteral("\r"));  // not swallowed: goes on to the edit, then up to the window
    // Two keys, two calls: the second Enter also travels up from the edit to the window, and must
    // not be counted again there.
    EXPECT_EQ(enters, 2);
    EXPECT_EQ(QApplication::focusWidget(), form->Edit2) << "Enter does nothing by itself";
}

TEST_F(FormKeysTest, KeyPreviewCanReplaceOrSwallowACharacter)
{
    form->SetKeyPreview(true);
    // The character the handler leaves behind is what the edit receives: a and b arrive as
    // capitals, while x becomes null and is dropped, giving AB.
    form->OnKeyPress = [](QChar& key) { key = key == u'x' ? QChar() : key.toUpper(); };
    Type(Qt::Key_A, QStringLiteral("a"));
    Type(Qt::Key_X, QStringLiteral("x"));
    Type(Qt::Key_B, QStringLiteral("b"));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("AB"));
}

TEST_F(FormKeysTest, KeyDownSwallowsAKeyWithZero)
{
    std::vector<int> seen;
    form->SetKeyPreview(true);
    form->OnKeyDown = [&](int& key, Qt::KeyboardModifiers) {
        seen.push_back(key);
        // Setting the key to 0 in the key-down handler also stops its character, so only the c is
        // typed although both keys were seen.
        if (key == Qt::Key_A)
            key = 0;
    };
    Type(Qt::Key_A, QStringLiteral("a"));
    Type(Qt::Key_C, QStringLiteral("c"));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("c"));
    EXPECT_EQ(seen, (std::vector<int>{Qt::Key_A, Qt::Key_C}));
}

TEST_F(FormKeysTest, WithoutKeyPreviewTheWindowDoesNotSeeKeysOfItsControls)
{
    int calls = 0;
    form->OnKeyPress = [&](QChar&) { ++calls; };
    Type(Qt::Key_A, QStringLiteral("a"));
    // Enter is the harder case: the edit passes it up to the window, which must not take it for a
    // key of its own.
    Type(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("a"));
}

TEST_F(FormKeysTest, FailingKeyHandlerIsRoutedAndStopsTheKey)
{
    form->SetKeyPreview(true);
    form->OnKeyPress = [](QChar& key) {
        // The throw stops the key as well as being recorded: z never reaches the edit, and y is
        // typed normally.
        if (key == u'z')
            throw platform::Exception(QStringLiteral("tecla recusada"));
    };
    Type(Qt::Key_Z, QStringLiteral("z"));
    Type(Qt::Key_Y, QStringLiteral("y"));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("y"));
    EXPECT_EQ(errors, QStringList{QStringLiteral("tecla recusada")});
}

TEST_F(FormKeysTest, EscapeDoesNotCloseTheWindowByItself)
{
    Type(Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_TRUE(form->isVisible());
}

TEST_F(FormKeysTest, ClearingTheActiveControlTakesTheFocusAway)
{
    bool left = false;
    OnEvent(form->Edit1, QEvent::FocusOut, [&](QEvent&) {
        left = true;
        return false;
    });
    form->SetActiveControl(nullptr);
    // Checked without running the event loop, so the focus has to leave during the call itself.
    EXPECT_TRUE(left);
}

// Owners -----------------------------------------------------------------

TEST(FormOwnerTest, ApplicationFreesTheWindowsItOwns)
{
    QPointer<Form> owned;
    QPointer<Form> free;
    {
        // A local application object, so that the end of this block runs its destructor and frees
        // the windows it owns.
        Application application;
        owned = application.CreateForm<TF_Teste>();
        // No owner was given, so this window outlives the application object and the test has to
        // delete it.
        free = CreateForm<TF_Teste>(nullptr);
        EXPECT_EQ(owned->Owner(), &application);
        EXPECT_EQ(application.Forms(), QList<Form*>{owned.data()});
        EXPECT_EQ(static_cast<TF_Teste*>(owned.data())->events, QStringList{QStringLiteral("create")});
    }
    EXPECT_TRUE(owned.isNull());
    ASSERT_FALSE(free.isNull());
    delete free.data();
}

TEST(FormOwnerTest, WindowOwnedByAWindowGoesWithItAndStaysATopLevelWindow)
{
    auto* owner = CreateForm<TF_Teste>();
    QPointer<Form> child = CreateForm<TF_Teste>(owner);
    // Being owned ties only the lifetime; the child is not embedded in its owner.
    EXPECT_TRUE(child->isWindow());
    EXPECT_EQ(child->Owner(), owner);
    delete owner;
    EXPECT_TRUE(child.isNull());
}

TEST(FormOwnerTest, ApplicationForgetsWindowsFreedBeforeIt)
{
    Application application;
    auto* first = application.CreateForm<TF_Teste>();
    auto* second = application.CreateForm<TF_Teste>();
    // Freeing a window directly must take it off the list, or FreeForms would delete it a second
    // time.
    delete first;
    EXPECT_EQ(application.Forms(), QList<Form*>{second});
    application.FreeForms();
    EXPECT_TRUE(application.Forms().isEmpty());
}

// A window freed while one of its controls has the focus: Qt moves the focus
// out after the window's own members are gone, so the control's exit
// handlers (signal or event) must not run on them.
class TF_ComMembro : public Form {
public:
    explicit TF_ComMembro(int& saidas) : Form(nullptr), saidas_(saidas)
    {
        auto* layout = new QVBoxLayout(this);
        Edit = new QLineEdit(this);
        auto* outro = new QLineEdit(this);
        layout->addWidget(Edit);
        layout->addWidget(outro);
        // Each exit handler adds this 7 to the counter, so a total tells how many ran. Both
        // handlers read it through the pointer, which is gone once the members of this class are
        // destroyed, while the edits are deleted later by the base class.
        membro_ = std::make_unique<int>(7);
        On(Edit, &QLineEdit::editingFinished, this, &TF_ComMembro::EditExit);
        OnEvent(Edit, QEvent::FocusOut, [this](QEvent&) {
            saidas_ += *membro_;
            return false;
        });
    }
    void EditExit() { saidas_ += *membro_; }
    QLineEdit* Edit = nullptr;

private:
    // Refers to a counter in the test, which can therefore still be read after the window is
    // deleted.
    int& saidas_;
    std::unique_ptr<int> membro_;
};

TEST_F(FormTest, ExitHandlersDoNotRunWhileTheWindowIsDestroyed)
{
    int saidas = 0;
    auto* janela = new TF_ComMembro(saidas);
    janela->show();
    // A control has the focus only in the active window, and the deletion below is meaningful only
    // with the focus in Edit.
    QApplication::setActiveWindow(janela);
    janela->Edit->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(janela->Edit->hasFocus());
    QTest::keyClicks(janela->Edit, QStringLiteral("a"));
    janela->Edit->clearFocus();
    // The signal handler and the event handler add 7 each.
    EXPECT_EQ(saidas, 14) << "both handlers run while the window lives";
    janela->Edit->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(janela->Edit, QStringLiteral("b"));
    // Edit has the focus again, so its destruction takes the focus out. Either handler running now
    // would use the destroyed member; the count staying at 14 shows that neither did.
    delete janela;
    EXPECT_EQ(saidas, 14);
}

}  // namespace
