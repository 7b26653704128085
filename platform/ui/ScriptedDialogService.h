#pragma once

#include "platform/ui/DialogService.h"
#include "platform/ui/Form.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

namespace platform::ui {

// What a window showed, in the order shown.
struct ShownDialog {
    DialogKind kind = DialogKind::MessageDlg;
    QString caption;    // box caption, dialog title or window caption
    QString text;       // message, prompt, file filter, start folder or window name
    MsgDlgType type = mtCustom;
    MsgDlgButtons buttons;
    ModalResult answer = mrNone;
};

// Raised when a window asks for something the test did not script.
class ScriptedDialogError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The dialog service of tests: records every box and dialog and answers from a
// queue that the test fills beforehand, in the order the questions will come.
// Boxes with a single button answer themselves. Anything asked with no
// suitable answer next in the queue is recorded in Failures() and raises
// ScriptedDialogError naming what was asked.
class ScriptedDialogService : public DialogService {
public:
    // Drives a window shown modally: sets controls, calls handlers, and returns
    // the result with which to close it if it is still open (mrNone when the
    // script closed it itself).
    using ModalHandler = std::function<ModalResult(Form& form)>;

    // The button chosen in the next message box with more than one button.
    void Answer(ModalResult result);
    // The same, after `meanwhile` ran while the box is up: what the user does
    // to the window behind it (a second click on the button that asked).
    void Answer(ModalResult result, std::function<void()> meanwhile);
    // The next input dialog, confirmed with text, or cancelled.
    void AnswerInput(const QString& text);
    void CancelInput();
    // The path chosen in the next open, save or folder dialog; empty: cancelled.
    void AnswerFile(const QString& path);
    void AnswerModal(ModalHandler handler);
    // The same, failing when the window shown is not a T.
    template <class T>
    void AnswerModal(std::function<ModalResult(T& form)> handler);

    const std::vector<ShownDialog>& Shown() const { return shown_; }
    // The texts of the message boxes shown, in order.
    QStringList Texts() const;
    void ClearShown() { shown_.clear(); }

    qsizetype PendingAnswers() const { return static_cast<qsizetype>(answers_.size()); }
    // Descriptions of the answers still queued ("Answer(mrYes)").
    QStringList PendingAnswerNames() const;
    void ClearAnswers() { answers_.clear(); }

    const QStringList& Failures() const { return failures_; }

    bool InputQuery(const QString& caption, const QString& prompt, QString& value) override;
    ModalResult ShowModal(Form& form) override;
    QString OpenFileName(const FileDialogRequest& request) override;
    QString SaveFileName(const FileDialogRequest& request) override;
    QString SelectDirectory(const QString& caption, const QString& initialDir) override;
    QString ClipboardText() override { return clipboard_; }
    void SetClipboardText(const QString& text) override { clipboard_ = text; }

protected:
    ModalResult Ask(const MessageRequest& request) override;

private:
    struct QueuedAnswer {
        enum class Kind { Button, Input, File, Modal } kind;
        ModalResult result = mrNone;
        bool confirmed = false;
        QString text;
        ModalHandler handler;
        std::function<void()> meanwhile;
        QString Describe() const;
    };

    QueuedAnswer Take(QueuedAnswer::Kind kind, const ShownDialog& asked);
    [[noreturn]] void Fail(const QString& message);
    QString FileAnswer(DialogKind kind, const QString& caption, const QString& text);

    std::vector<ShownDialog> shown_;
    std::deque<QueuedAnswer> answers_;
    QStringList failures_;
    QString clipboard_;
};

QString Describe(const ShownDialog& dialog);

template <class T>
void ScriptedDialogService::AnswerModal(std::function<ModalResult(T& form)> handler)
{
    AnswerModal([handler = std::move(handler)](Form& form) {
        T* expected = dynamic_cast<T*>(&form);
        if (!expected)
            throw ScriptedDialogError("the script expected another window than the one shown modally ("
                                      + form.objectName().toStdString() + ")");
        return handler(*expected);
    });
}

}  // namespace platform::ui

