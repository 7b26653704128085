#pragma once

#include "platform/ui/DialogTypes.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class QKeyEvent;

namespace platform::ui {

enum CloseAction { caNone, caHide, caFree, caMinimize };

// Base of every window of the libraries. Carries what the system's windows
// expect of a form: caption, modal result, modal and modeless showing, the
// close sequence (OnCloseQuery, then OnClose with its action), key preview,
// the creation event, an owner that frees it, a tag.
//
// Each event is a std::function that by default calls the virtual handler of
// the same role (OnShow -> FormShow); descendants override the handler and
// call the base one first, callers may also replace the event.
//
// Exceptions thrown by handlers that Qt invokes (show, activate, keys, the
// close button) go to Application::HandleException; those thrown inside
// Close() or SetModalResult() called from code reach that code.
class Form : public QDialog {
    Q_OBJECT

public:
    // owner: another window (freed with it), the library's Application (freed
    // with it), or nullptr (the creator frees it).
    explicit Form(QObject* owner = nullptr);
    ~Form() override;

    QObject* Owner() const { return owner_; }

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    QString Name() const { return objectName(); }
    void SetName(const QString& name) { setObjectName(name); }
    qintptr Tag() const { return tag_; }
    void SetTag(qintptr tag) { tag_ = tag; }

    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool on);

    // Runs the creation event once (CreateForm calls it after construction):
    // translates the window's texts, then OnCreate.
    void Created();

    // Shown through the dialog service, so tests can script it. Ends when
    // ModalResult is set and the close sequence lets the window go.
    ModalResult ShowModal();
    void Show();
    // Modal: ModalResult := mrCancel. Modeless: OnCloseQuery, OnClose, then
    // hide (caHide), release (caFree) or stay (caNone).
    void Close();
    // Frees the window once the current event is over.
    void Release();

    ModalResult GetModalResult() const { return modalResult_; }
    // On a window shown modally a result other than mrNone starts the close
    // sequence; a refused close puts the result back to mrNone.
    void SetModalResult(ModalResult result);
    bool IsShowingModal() const { return inModal_ && !modalEnded_; }

    QWidget* ActiveControl() const { return focusWidget(); }
    // nullptr takes the focus away from the current control, so its exit
    // handler runs.
    void SetActiveControl(QWidget* control);
    // Moves the focus to the next (or previous) control in tab order.
    bool SelectNext(bool forward = true) { return focusNextPrevChild(forward); }

    std::function<void()> OnCreate;
    std::function<void()> OnShow;
    std::function<void()> OnActivate;
    std::function<void(bool& canClose)> OnCloseQuery;
    std::function<void(CloseAction& action)> OnClose;
    // key: a Qt::Key value; set it to 0 to swallow the key
    std::function<void(int& key, Qt::KeyboardModifiers shift)> OnKeyDown;
    // key: the typed character ('\r' for Enter, '\x1b' for Esc); a null
    // character swallows it, another character replaces it
    std::function<void(QChar& key)> OnKeyPress;

    // Used by the dialog services around a modal showing.
    void BeginModal();
    ModalResult EndModal();

protected:
    virtual void FormCreate() {}
    virtual void FormShow() {}
    virtual void FormActivate() {}
    virtual void FormCloseQuery(bool& /*canClose*/) {}
    virtual void FormClose(CloseAction& /*action*/) {}
    virtual void FormKeyDown(int& /*key*/, Qt::KeyboardModifiers /*shift*/) {}
    virtual void FormKeyPress(QChar& /*key*/) {}

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

public slots:
    void reject() override;

private:
    bool CloseQuery();
    void CloseModal();
    void HideWindow();
    // Runs the key events for a key meant for target; true when it is consumed.
    bool PreviewKey(QWidget* target, QKeyEvent* event);

    QObject* owner_;
    qintptr tag_ = 0;
    ModalResult modalResult_ = mrNone;
    bool created_ = false;
    bool keyPreview_ = false;
    bool inModal_ = false;
    bool modalEnded_ = false;
    bool freeAfterModal_ = false;
    bool hidingInternally_ = false;
    bool replayingKey_ = false;
    // the key event last previewed, so that its propagation to the parents
    // of the target is not previewed again
    // (guarded: a grid's cell editor goes while keys are still being typed,
    // and a later event may reuse the address of this one)
    const QKeyEvent* previewedEvent_ = nullptr;
    QPointer<QWidget> previewedTarget_;
};

// Creates a window and runs its creation event: CreateForm<TF_X>(owner, ...).
template <class T, class... Args>
T* CreateForm(Args&&... args)
{
    T* form = new T(std::forward<Args>(args)...);
    form->Created();
    return form;
}

}  // namespace platform::ui
