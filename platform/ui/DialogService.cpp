/*
 * Routes the free dialog functions to one current service, the installed one or else a Qt-based
 * default. The message calls of DialogService are turned into requests and all pass through Ask,
 * so a replacement service can answer them at a single point.
 */
#include "platform/ui/DialogService.h"

#include "platform/ui/QtDialogService.h"

#include <QFileInfo>

namespace platform::ui {

namespace {

// Not owned: whoever installs a service keeps it alive until another is installed. Null means the
// Qt service.
DialogService* g_current = nullptr;

DialogService& QtDialogs()
{
    // Built on first use, so it is never created while an installed service answers every call.
    static QtDialogService service;
    return service;
}

}  // namespace

ModalResult DialogService::MessageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons, int /*helpCtx*/)
{
    return Ask(MessageDlgRequest(text, type, buttons));
}

void DialogService::ShowMessage(const QString& text) { Ask(ShowMessageRequest(text)); }

int DialogService::MessageBox(const QString& text, const QString& caption, unsigned flags)
{
    return Ask(MessageBoxRequest(text, caption, flags));
}

DialogService& Dialogs() { return g_current ? *g_current : QtDialogs(); }

// Returns the service it replaces, null if that was the Qt default, so the caller can put it back;
// passing null restores the default.
DialogService* InstallDialogService(DialogService* service)
{
    DialogService* previous = g_current;
    g_current = service;
    return previous;
}

DialogServiceScope::DialogServiceScope(DialogService& service) : previous_(InstallDialogService(&service)) {}

// Scopes must end in the reverse order of their creation, as locals do, because each one restores
// what it found.
DialogServiceScope::~DialogServiceScope() { InstallDialogService(previous_); }

ModalResult MessageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons, int helpCtx)
{
    return Dialogs().MessageDlg(text, type, buttons, helpCtx);
}

void ShowMessage(const QString& text) { Dialogs().ShowMessage(text); }

int MessageBox(const QString& text, const QString& caption, unsigned flags)
{
    return Dialogs().MessageBox(text, caption, flags);
}

bool InputQuery(const QString& caption, const QString& prompt, QString& value)
{
    return Dialogs().InputQuery(caption, prompt, value);
}

QString OpenFileName(const FileDialogRequest& request) { return Dialogs().OpenFileName(request); }

QString SaveFileName(const FileDialogRequest& request) { return Dialogs().SaveFileName(request); }

QString SelectDirectory(const QString& caption, const QString& initialDir)
{
    return Dialogs().SelectDirectory(caption, initialDir);
}

QString ClipboardText() { return Dialogs().ClipboardText(); }

void SetClipboardText(const QString& text) { Dialogs().SetClipboardText(text); }

// Adds the extension only to a non-empty name without a suffix, with or without a leading dot in
// defaultExt: "list" with ".txt" or "txt" gives "list.txt". "list.csv" is kept, and so is
// "report.v2", whose "v2" counts as a suffix.
QString WithDefaultExtension(const QString& fileName, const QString& defaultExt)
{
    if (fileName.isEmpty() || defaultExt.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    QString ext = defaultExt;
    if (ext.startsWith(u'.'))
        ext.remove(0, 1);
    return fileName + u'.' + ext;
}

}  // namespace platform::ui
