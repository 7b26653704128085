#pragma once

#include "platform/ui/DialogTypes.h"

#include <QString>

namespace platform::ui {

class Form;

// What a file dialog is asked for. The filter is written as the system's
// windows write it: "Description|*.ext;*.ext2|Description|*.x".
struct FileDialogRequest {
    QString title;
    QString filter;
    QString initialDir;
    QString fileName;
    QString defaultExt;  // appended, with a dot, to a chosen name that has no extension
};

// Everything a window shows to the user and waits on: message boxes, input
// and file dialogs, modal windows, the clipboard. One implementation talks to
// people, another one is scripted by tests.
class DialogService {
public:
    virtual ~DialogService() = default;

    ModalResult MessageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons, int helpCtx = 0);
    void ShowMessage(const QString& text);
    int MessageBox(const QString& text, const QString& caption, unsigned flags);

    // true and the typed text in value when confirmed; value untouched when cancelled
    virtual bool InputQuery(const QString& caption, const QString& prompt, QString& value) = 0;
    virtual ModalResult ShowModal(Form& form) = 0;
    // the chosen path, empty when cancelled
    virtual QString OpenFileName(const FileDialogRequest& request) = 0;
    virtual QString SaveFileName(const FileDialogRequest& request) = 0;
    virtual QString SelectDirectory(const QString& caption, const QString& initialDir) = 0;
    virtual QString ClipboardText() = 0;
    virtual void SetClipboardText(const QString& text) = 0;

protected:
    // Shows one message box and returns the button chosen.
    virtual ModalResult Ask(const MessageRequest& request) = 0;
};

// The service in use; the Qt one unless a test installed another.
DialogService& Dialogs();
// Installs a service (nullptr: back to the Qt one) and returns the previous one.
DialogService* InstallDialogService(DialogService* service);

// Installs a service for the lifetime of the scope.
class DialogServiceScope {
public:
    explicit DialogServiceScope(DialogService& service);
    ~DialogServiceScope();
    DialogServiceScope(const DialogServiceScope&) = delete;
    DialogServiceScope& operator=(const DialogServiceScope&) = delete;

private:
    DialogService* previous_;
};

ModalResult MessageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons, int helpCtx = 0);
void ShowMessage(const QString& text);
int MessageBox(const QString& text, const QString& caption, unsigned flags);
bool InputQuery(const QString& caption, const QString& prompt, QString& value);
QString OpenFileName(const FileDialogRequest& request);
QString SaveFileName(const FileDialogRequest& request);
QString SelectDirectory(const QString& caption, const QString& initialDir = {});
QString ClipboardText();
void SetClipboardText(const QString& text);

// "Name.ext" when the name has no extension and a default one is given.
QString WithDefaultExtension(const QString& fileName, const QString& defaultExt);

}  // namespace platform::ui
