/*
 * Implements the life of a window: creation, modal or modeless showing, the close sequence and key
 * handling. A modal showing is bracketed by BeginModal and EndModal; in between, a result set
 * through SetModalResult leads to CloseModal, which asks the handlers and either ends the showing
 * or resets the result. Close, reject and the close button meet in Close, which takes the modal
 * path or hides, frees or minimizes the window itself. Keys reach the handlers through PreviewKey,
 * from the application-wide filter or from keyPressEvent.
 */
#include "platform/ui/Form.h"

#include "platform/core/ConexaoPerdida.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/DefaultButton.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/GuardedApplication.h"
#include "platform/ui/Translator.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopedValueRollback>

namespace platform::ui {

Form::Form(QObject* owner) : QDialog(qobject_cast<QWidget*>(owner)), owner_(owner)
{
    MarkOwnWindow(this);
    // Only a widget owner becomes the Qt parent and deletes the form as its child. An Application
    // is handed the form through Adopt, and another kind of owner takes the form down through its
    // destroyed signal.
    if (auto* application = qobject_cast<Application*>(owner))
        application->Adopt(this);
    else if (owner && !owner->isWidgetType())
        connect(owner, &QObject::destroyed, this, [this] { delete this; });

    // The lambdas make the virtual call when the event fires, after construction, so overrides in
    // descendants are reached. Replacing one of these functions cuts off its virtual handler.
    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    OnClose = [this](CloseAction& action) { FormClose(action); };
    OnKeyDown = [this](int& key, Qt::KeyboardModifiers shift) { FormKeyDown(key, shift); };
    OnKeyPress = [this](QChar& key) { FormKeyPress(key); };
}

// The mark has to be set in this body, before the members and the base classes are destroyed.
Form::~Form() { MarkWindowGoing(this); }

void Form::SetKeyPreview(bool on)
{
    if (on == keyPreview_)
        return;
    // The filter sits on the whole application, so eventFilter must discard keys meant for other
    // windows.
    keyPreview_ = on;
    // The window sees the keys of every control inside it before the control does.
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void Form::Created()
{
    if (created_)
        return;
    // Set before OnCreate runs, so a nested call does nothing and a failed creation is not
    // repeated.
    created_ = true;
    TranslateForm(this);
    RunGuarded(this, [this] {
        if (OnCreate)
            OnCreate();
    });
}

ModalResult Form::ShowModal() { return Dialogs().ShowModal(*this); }

void Form::Show()
{
    Created();
    show();
    raise();
    activateWindow();
}

void Form::Close()
{
    if (IsShowingModal()) {
        SetModalResult(mrCancel);
        return;
    }
    CloseAction action = caHide;
    try {
        // A refusal leaves the window as it is. Exceptions other than EConexaoPerdida go on to the
        // caller.
        if (!CloseQuery())
            return;
        if (OnClose)
            OnClose(action);
    } catch (const platform::EConexaoPerdida& perda) {
        Application::Instance().HandleException(this, perda);
        // If OnClose chose caNone and then lost the connection, the window is hidden all the same;
        // only caFree is kept.
        action = action == caFree ? caFree : caHide;
    }
    switch (action) {
    case caNone: break;
    case caHide: HideWindow(); break;
    case caMinimize: showMinimized(); break;
    case caFree:
        HideWindow();
        Release();
        break;
    }
}

void Form::Release() { deleteLater(); }

void Form::SetModalResult(ModalResult result)
{
    // Stored first, because CloseModal passes it to done() or resets it to mrNone.
    modalResult_ = result;
    if (result != mrNone && IsShowingModal())
        CloseModal();
}

void Form::SetActiveControl(QWidget* control)
{
    if (control)
        control->setFocus();
    else if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

void Form::BeginModal()
{
    Created();
    if (isVisible() || inModal_)
        throw platform::Exception(QStringLiteral("Não é possível exibir como modal uma janela já visível."));
    // Discards a result set during OnCreate. From here on IsShowingModal() is true, so a result
    // set in OnShow already starts the close sequence.
    modalResult_ = mrNone;
    inModal_ = true;
    modalEnded_ = false;
    freeAfterModal_ = false;
    setWindowModality(Qt::ApplicationModal);
}

ModalResult Form::EndModal()
{
    inModal_ = false;
    HideWindow();
    setWindowModality(Qt::NonModal);
    if (freeAfterModal_) {
        freeAfterModal_ = false;
        // Deletion is only queued, so modalResult_ can still be read for the return.
        Release();
    }
    return modalResult_;
}

bool Form::CloseQuery()
{
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(canClose);
    return canClose;
}

void Form::CloseModal()
{
    // caNone stands for a refusal, whether CloseQuery said no or OnClose chose it. caMinimize ends
    // the showing just as caHide does.
    CloseAction action = caNone;
    try {
        if (CloseQuery()) {
            action = caHide;
            if (OnClose)
                OnClose(action);
        }
    } catch (const platform::EConexaoPerdida& perda) {
        // Nothing can be saved or read on a dead session: the window closes
        // after the message instead of repeating it at every try.
        Application::Instance().HandleException(this, perda);
        action = action == caFree ? caFree : caHide;
    } catch (...) {
        modalResult_ = mrNone;  // the window stays open
        throw;
    }
    if (action == caNone) {
        modalResult_ = mrNone;
        return;
    }
    // Freeing is left to EndModal, which still has to work on this window.
    freeAfterModal_ = action == caFree;
    // Makes IsShowingModal() false before done(), so a result set from there on does not enter
    // CloseModal again.
    modalEnded_ = true;
    QScopedValueRollback internal(hidingInternally_, true);
    done(modalResult_);
}

void Form::HideWindow()
{
    // While this flag is set, closeEvent accepts the event instead of starting the close sequence
    // again.
    QScopedValueRollback internal(hidingInternally_, true);
    hide();
}

bool Form::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        RunGuarded(this, [this] {
            if (OnActivate)
                OnActivate();
        });
    return QDialog::event(event);
}

void Form::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimized
    // window, and do not count as a new showing.
    if (!event->spontaneous())
        RunGuarded(this, [this] {
            if (OnShow)
                OnShow();
        });
}

void Form::closeEvent(QCloseEvent* event)
{
    if (hidingInternally_) {
        event->accept();
        return;
    }
    // The close button runs the same sequence as Close(); it hides the window itself.
    event->ignore();
    RunGuarded(this, [this] { Close(); });
}

void Form::reject()
{
    // Replaces the QDialog version, which would hide the window without asking OnCloseQuery.
    RunGuarded(this, [this] { Close(); });
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    // A replacement key sent by PreviewKey passes through this filter too and must not be
    // previewed twice.
    if (event->type() != QEvent::KeyPress || !keyPreview_ || replayingKey_)
        return false;
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || target->window() != this)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // An unused key travels up to the parents of its target: already previewed.
    if (key == previewedEvent_ && previewedTarget_ && target != previewedTarget_ && target->isAncestorOf(previewedTarget_))
        return false;
    // Recorded before the handlers run, since they may destroy the target; the QPointer then reads
    // null.
    previewedEvent_ = key;
    previewedTarget_ = target;
    return PreviewKey(target, key);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    // Without key preview the window's key events see only the keys typed
    // while the window itself has the focus. The base windows give Enter and
    // Esc their meaning in those events.
    const QWidget* focused = focusWidget();
    if (!keyPreview_ && (focused == nullptr || focused == this) && PreviewKey(this, event))
        return;
    // A key no control and no key event took: Enter presses the default
    // button, Esc closes a window shown modally, as a dialog box does.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // Keypad Enter carries KeypadModifier, which is masked out so that it acts as plain Enter.
    // Shift+Enter goes to the base class.
    if (mods == Qt::NoModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            if (QPushButton* button = DefaultButtonOf(*this)) {
                event->accept();
                button->click();
                return;
            }
        } else if (event->key() == Qt::Key_Escape && IsShowingModal()) {
            event->accept();
            RunGuarded(this, [this] { Close(); });
            return;
        }
    }
    // Calls QWidget, not QDialog, whose own Enter and Esc handling would act on top of the one
    // above.
    QWidget::keyPressEvent(event);
}

bool Form::PreviewKey(QWidget* target, QKeyEvent* event)
{
    bool consumed = false;
    const bool completed = RunGuarded(this, [&] {
        // OnKeyDown works on a copy: 0 swallows the key, but another value does not change the
        // event.
        int key = event->key();
        if (OnKeyDown)
            OnKeyDown(key, event->modifiers());
        if (key == 0) {
            consumed = true;
            return;
        }
        const QString text = event->text();
        // Keys without text, such as the arrows, never reach OnKeyPress.
        if (text.isEmpty() || !OnKeyPress)
            return;
        QChar typed = text.at(0);
        OnKeyPress(typed);
        if (typed.isNull()) {
            consumed = true;
        } else if (typed != text.at(0)) {
            // If the handler turns ',' into '.', the target receives a new event with '.' but the
            // original key code, and the original event is consumed.
            QKeyEvent replaced(QEvent::KeyPress, event->key(), event->modifiers(), QString(typed),
                               event->isAutoRepeat(), event->count());
            QScopedValueRollback replaying(replayingKey_, true);
            QCoreApplication::sendEvent(target, &replaced);
            consumed = true;
        }
    });
    // A failing key handler stops the key, as the failure stops its action.
    return consumed || !completed;
}

}  // namespace platform::ui
