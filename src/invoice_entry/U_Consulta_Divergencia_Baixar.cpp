/*
 * Asks for a justification and hands the outcome back through the modal result. The memo is
 * trimmed while the user types, so OK has only to test for emptiness; Escape is wired to the same
 * handler as cancelling.
 */
#include "src/invoice_entry/U_Consulta_Divergencia_Baixar.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/forms/MolduraToolBar.h"

#include "ui_U_Consulta_Divergencia_Baixar.h"

#include <QAction>
#include <QPlainTextEdit>

using namespace platform::ui;

TF_Consulta_Divergencia_Baixar::TF_Consulta_Divergencia_Baixar(QObject* owner)
    : TFilter(owner), ui_(std::make_unique<Ui::TF_Consulta_Divergencia_Baixar>())
{
    SetName(QStringLiteral("F_Consulta_Divergencia_Baixar"));
    SetCaption(QStringLiteral("Informe uma Justificativa..."));
    MontaCorpo(*this, *ui_);
    Memo1 = ui_->Memo1;
    // The memo keeps at most the column's size.
    On(Memo1, &QPlainTextEdit::textChanged, [this] {
        const QString texto = Memo1->toPlainText();
        if (texto.size() <= kTamanhoJustificativa)
            return;
        // Signals are blocked because setPlainText would fire textChanged again. Pasting 260
        // characters keeps the first 250, and the cursor is moved since replacing the text puts it
        // at the start.
        QSignalBlocker bloqueio(Memo1);
        Memo1->setPlainText(texto.left(kTamanhoJustificativa));
        Memo1->moveCursor(QTextCursor::End);
    });
    Cancela1 = new QAction(QStringLiteral("&Cancela"), this);
    Cancela1->setObjectName(QStringLiteral("Cancela1"));
    Cancela1->setShortcut(QKeySequence(Qt::Key_Escape));
    // The shortcut works only once the action is added to the window.
    addAction(Cancela1);
    On(Cancela1, &QAction::triggered, [this] { B_CancelaClick(); });
}

TF_Consulta_Divergencia_Baixar::~TF_Consulta_Divergencia_Baixar() = default;

void TF_Consulta_Divergencia_Baixar::B_OKClick()
{
    if (Memo1->toPlainText().isEmpty()) {
        MessageDlg(QStringLiteral("Justificativa inválida !"), mtError, {mbOK});
        Memo1->setFocus();
        // Abort leaves the handler before mrOk is set.
        platform::Abort();
    }
    SetModalResult(mrOk);
}

void TF_Consulta_Divergencia_Baixar::B_CancelaClick() { SetModalResult(mrCancel); }
