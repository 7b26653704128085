#pragma once

#include "platform/ui/DialogService.h"

namespace platform::ui {

// The dialog service for people: Qt message boxes, input and file dialogs
// and the system clipboard, with the captions in the active language.
class QtDialogService : public DialogService {
public:
    bool InputQuery(const QString& caption, const QString& prompt, QString& value) override;
    ModalResult ShowModal(Form& form) override;
    QString OpenFileName(const FileDialogRequest& request) override;
    QString SaveFileName(const FileDialogRequest& request) override;
    QString SelectDirectory(const QString& caption, const QString& initialDir) override;
    QString ClipboardText() override;
    void SetClipboardText(const QString& text) override;

protected:
    ModalResult Ask(const MessageRequest& request) override;
};

// "Excel XLSX (*.xlsx)|*.XLSX" -> "Excel XLSX (*.XLSX *.xlsx)": Qt's filter
// syntax, matching the patterns in either case as Windows does.
QString QtFileFilter(const QString& windowsFilter);

}  // namespace platform::ui
