/*
 * Asks for an invoice number and lets OK through only when RecusaNumeroNota has no objection to
 * the typed text against v_numero_nota, which the caller sets before the user confirms.
 */
#include "src/printing/layouts/U_eDocValidaNumeroNota.h"

#include "platform/ui/DialogService.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/printing/layouts/RegrasNumeroNota.h"

#include "ui_U_eDocValidaNumeroNota.h"

#include <QLineEdit>

TF_eDocValidaNumeroNota::TF_eDocValidaNumeroNota(QObject* owner) : TFilter5(owner)
{
    SetName(QStringLiteral("F_eDocValidaNumeroNota"));
    SetCaption(QStringLiteral("Formulário de Confirmação"));
    Ui::TF_eDocValidaNumeroNota ui;
    MontaCorpo(*this, ui);
    GroupBox1 = ui.GroupBox1;
    Edit1 = ui.Edit1;
    Edit1->setFocus();
}

void TF_eDocValidaNumeroNota::SpeedButton2Click()
{
    // A text that is no number goes on to the application's error window.
    if (const auto recusa = korva::impressao::RecusaNumeroNota(Edit1->text(), v_numero_nota)) {
        platform::ui::MessageDlg(*recusa, platform::ui::mtError, {platform::ui::mbOK});
        Edit1->setFocus();
        return;
    }
    // Reached only without a refusal; after one, the base's OK handling does not run and the typed
    // text stays.
    TFilter5::SpeedButton2Click();
}
