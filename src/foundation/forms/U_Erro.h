#pragma once

#include "platform/ui/Form.h"

#include <cstdint>
#include <exception>

class QMenu;
class QPlainTextEdit;
class QPushButton;
class QAction;

// The message window for every exception that escapes an event handler of a
// library window: shows the database's sentence for the error and keeps the
// raw text for "Copiar informações técnicas".
class TF_Erro : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_Erro(QObject* owner = nullptr);

    // The application's exception handler.
    void Translate(QObject* Sender, const std::exception& E);

    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Copiarinformaestcnicas1 = nullptr;
    QAction* Fechar1 = nullptr;

    QString sMensagemTecnica;

private:
    // The user's text for the server's message; the technical copy holds
    // `tecnica` when given, else the message.
    void ShowServerMessage(const QString& message, const QString& tecnica = {});
    // The inconsistencies the server recorded for the failed posting, then
    // the session's recorded rows cleared; when they cannot be listed, the
    // error itself is shown instead of nothing.
    void ShowAccountingInconsistencies(const QString& message);
    void ShowLostConnection(const QString& detail);

    std::uint64_t perdaMostrada_ = 0;  // the session whose loss was shown
};

extern TF_Erro* F_Erro;
