/*
 * Checks that exceptions thrown inside Qt handlers end up in the application's exception handler
 * instead of leaving the event loop. Handlers attached with On or OnEvent are guarded one by one;
 * what escapes a plain connect or a timer is caught in the application's notify and sent to the
 * route of the window concerned. The fixture replaces OnException with a recorder, while the tests
 * of the default display leave it unset and read the scripted dialogs.
 */
#include "platform/core/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/Form.h"
#include "platform/ui/GuardedApplication.h"
#include "platform/ui/testing/FalhasAtravesDoQt.h"
#include "platform/ui/testing/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Records what reaches the application's exception handler during one test.
class ExceptionRoutingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application::Instance().OnException = [this](QObject* sender, const std::exception& e) {
            senders.push_back(sender);
            messages << MessageOf(e);
        };
    }
    // The recorder captures this fixture and the application object outlives it, so leaving it set
    // would make a later failure write into a destroyed test.
    void TearDown() override { Application::Instance().OnException = nullptr; }

    std::vector<QObject*> senders;
    QStringList messages;
};

TEST_F(ExceptionRoutingTest, SilentAbortNeverReachesTheHandler)
{
    // Both ways in are tried: an abort handed over directly, and one thrown from a guarded click.
    // Neither may be recorded.
    Application::Instance().HandleException(nullptr, platform::EAbort());
    QPushButton button;
    On(&button, &QPushButton::clicked, [] { platform::Abort(); });
    button.click();
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ExceptionRoutingTest, ExceptionOfAConnectedHandlerReachesTheHandlerWithItsSender)
{
    QPushButton button;
    bool after = false;
    // The failing handler is connected first. Qt calls handlers in connection order, so the flag
    // set by the second proves that the failure did not cut the signal short.
    On(&button, &QPushButton::clicked, [] { throw platform::Exception(QStringLiteral("Atenção! Falhou")); });
    On(&button, &QPushButton::clicked, [&] { after = true; });
    button.click();
    EXPECT_EQ(messages, QStringList{QStringLiteral("Atenção! Falhou")});
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], &button);
    EXPECT_TRUE(after) << "one failing handler does not stop the others";
}

TEST_F(ExceptionRoutingTest, HandlersGetTheSignalArgumentsOrNone)
{
    QLineEdit edit;
    QString seen;
    int calls = 0;
    On(&edit, &QLineEdit::textChanged, [&](const QString& text) { seen = text; });
    // A handler may take fewer arguments than the signal sends; this one takes none and still runs
    // once per change.
    On(&edit, &QLineEdit::textChanged, [&] { ++calls; });
    On(&edit, &QLineEdit::textChanged, [](const QString& text) {
        if (text == QStringLiteral("ruim"))
            throw std::runtime_error("texto ruim");
    });
    edit.setText(QStringLiteral("ruim"));
    EXPECT_EQ(seen, QStringLiteral("ruim"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(messages, QStringList{QStringLiteral("texto ruim")});
}

class Handlers : public QObject {
public:
    void Click() { throw platform::Exception(QStringLiteral("do método")); }
};

TEST_F(ExceptionRoutingTest, MemberHandlersAreGuardedAndDisconnectWithTheirReceiver)
{
    QPushButton button;
    auto* handlers = new Handlers;
    // The connection is tied to the receiver, so deleting it disconnects. The second click would
    // otherwise call a method on a freed object; one message in total shows that it does not.
    On(&button, &QPushButton::clicked, handlers, &Handlers::Click);
    button.click();
    delete handlers;
    button.click();
    EXPECT_EQ(messages, QStringList{QStringLiteral("do método")});
}

TEST_F(ExceptionRoutingTest, EventHandlerRoutesItsFailureAndStopsTheEvent)
{
    QLineEdit edit;
    OnEvent(&edit, QEvent::KeyPress, [](QEvent& event) {
        if (static_cast<QKeyEvent&>(event).key() == Qt::Key_F2)
            throw platform::Exception(QStringLiteral("F2 falhou"));
        // False lets the event go on to the control, which is why the letter is typed. A handler
        // that throws counts as having consumed the event.
        return false;
    });
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(&edit, &f2);
    QCoreApplication::sendEvent(&edit, &a);
    EXPECT_EQ(messages, QStringList{QStringLiteral("F2 falhou")});
    EXPECT_EQ(edit.text(), QStringLiteral("a")) << "other keys pass";
}

TEST_F(ExceptionRoutingTest, FailingHandlerFallsBackToTheDefaultDisplay)
{
    ScriptedDialogs dialogs;
    // Takes the place of the fixture's recorder and fails itself. The default display then shows
    // this second failure, not the one from the click.
    Application::Instance().OnException = [](QObject*, const std::exception&) {
        throw std::runtime_error("conexão perdida");
    };
    QPushButton button;
    On(&button, &QPushButton::clicked, [] { throw std::runtime_error("primeiro"); });
    button.click();
    ASSERT_EQ(dialogs->Shown().size(), 1u);
    // The display adds the final period; the exception text has none.
    EXPECT_EQ(dialogs->Shown()[0].text, QStringLiteral("conexão perdida."));
}


// A button pressed with the space bar, delivered through the application's
// notify as the event loop delivers a user's keys.
void Clica(QWidget* widget)
{
    // The press only arms the button; the click comes with the release, so both events are needed.
    QKeyEvent aperta(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QKeyEvent solta(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(widget, &aperta);
    QCoreApplication::sendEvent(widget, &solta);
}

// A timer of its own whose event fails.
class RelogioQueFalha : public QObject {
public:
    // An interval of zero fires as soon as the event loop runs.
    RelogioQueFalha() { startTimer(0); }

protected:
    void timerEvent(QTimerEvent* evento) override
    {
        // Stopped before the throw, because a running zero timer would fire and fail again on each
        // pass of the loop, and the test expects one message.
        killTimer(evento->timerId());
        throw platform::Exception(QStringLiteral("do relógio"));
    }
};

// What another library's copy of the platform would receive.
QStringList outraBiblioteca;
// A plain function, because its address is stored in a window property below. The failure comes as
// an exception_ptr and has to be rethrown before its text can be read.
void RotaDeOutraBiblioteca(QObject*, const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        outraBiblioteca << QString::fromUtf8(e.what());
    }
}

// A plain connect, a timer: nothing of the helpers, still no exception
// leaves the event loop; each goes to the library that owns the window.
TEST_F(ExceptionRoutingTest, NotifyRoutesWhatEscapesToTheOwnerOfTheWindow)
{
    // Routing depends on the notify of this application class; under a plain QApplication the
    // exceptions below would not be caught.
    ASSERT_NE(dynamic_cast<GuardedApplication*>(QCoreApplication::instance()), nullptr);
    const platform::ui::testing::FalhasAtravesDoQt deProposito;
    Form own;
    auto* button = new QPushButton(&own);
    QObject::connect(button, &QPushButton::clicked, button, [] { throw std::runtime_error("do botão"); });
    own.show();
    Clica(button);
    RelogioQueFalha relogio;
    // Gives the event loop time to fire the timer. That object belongs to no window, and its
    // failure still reaches this application.
    QTest::qWait(20);
    EXPECT_EQ(messages, (QStringList{QStringLiteral("do botão"), QStringLiteral("do relógio")}));
    ASSERT_FALSE(senders.empty());
    EXPECT_EQ(senders[0], button);

    // A window of another library carries that library's route.
    outraBiblioteca.clear();
    QWidget other;
    // The route is the function's address, kept as an integer in a dynamic property of the
    // top-level window. The button inside has no property of its own and is routed through its
    // window.
    other.setProperty("korva_rota_excecao", QVariant::fromValue(reinterpret_cast<quintptr>(&RotaDeOutraBiblioteca)));
    auto* inner = new QPushButton(&other);
    QObject::connect(inner, &QPushButton::clicked, inner, [] { throw std::runtime_error("da outra"); });
    other.show();
    Clica(inner);
    EXPECT_EQ(outraBiblioteca, QStringList{QStringLiteral("da outra")});
    EXPECT_EQ(messages.size(), 2) << "nothing of it reached this library";
    EXPECT_EQ(RouteOf(inner), &RotaDeOutraBiblioteca);
    EXPECT_EQ(RouteOf(button), &RouteToThisApplication);
}

// A window previewing keys sees a key once per event, also when the control
// that first got an earlier event (a grid's cell editor) is gone and a later
// event comes at the same address to its former parent.
TEST_F(ExceptionRoutingTest, KeyPreviewSurvivesTheControlOfTheLastKeyBeingDestroyed)
{
    Form window;
    window.SetKeyPreview(true);
    int seen = 0;
    window.OnKeyPress = [&seen](QChar&) { ++seen; };
    auto* panel = new QWidget(&window);
    auto* editor = new QLineEdit(panel);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(editor, &key);
    EXPECT_EQ(seen, 1);
    delete editor;
    // The same event object is sent again, so its address equals that of the earlier key. Telling
    // keys apart by address alone would skip this one and leave the count at 1.
    QCoreApplication::sendEvent(panel, &key);
    EXPECT_EQ(seen, 2) << "a new key for the panel, not the editor's key travelling up";
}

TEST(ApplicationTest, DefaultDisplayIsAnErrorBoxUnderTheApplicationTitle)
{
    ScriptedDialogs dialogs;
    // With no OnException set, the failure goes to the default display, an error box.
    Application::Instance().HandleException(nullptr, platform::Exception(QStringLiteral("Falha na gravação")));
    Application::Instance().HandleException(nullptr, std::runtime_error("Registro bloqueado!"));
    ASSERT_EQ(dialogs->Shown().size(), 2u);
    const ShownDialog& box = dialogs->Shown()[0];
    EXPECT_EQ(box.kind, DialogKind::MessageBox);
    EXPECT_EQ(box.type, mtError);
    EXPECT_EQ(box.caption, QStringLiteral("test_platform_ui"));
    EXPECT_EQ(box.text, QStringLiteral("Falha na gravação."));
    EXPECT_EQ(dialogs->Shown()[1].text, QStringLiteral("Registro bloqueado!")) << "no period after a sign";
}

TEST(ApplicationTest, MessageBoxGoesThroughTheDialogService)
{
    ScriptedDialogs dialogs;
    // The answer is queued before the box is opened; the scripted mrNo comes back translated to
    // IDNO.
    dialogs->Answer(mrNo);
    const int answer = Application::Instance().MessageBox(QStringLiteral("Deseja continuar?"),
                                                          QStringLiteral(".:: Confirmação ::."),
                                                          MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(answer, IDNO);
    EXPECT_EQ(dialogs->Shown()[0].caption, QStringLiteral(".:: Confirmação ::."));
}

TEST(ApplicationTest, ExeNameIsTheRunningProgram)
{
    // ExeName carries the full path, so only its end is compared.
    EXPECT_TRUE(Application::Instance().ExeName().endsWith(QStringLiteral("/test_platform_ui")));
}

}  // namespace
