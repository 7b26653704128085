/*
 * Shows the date held in `Data` for editing and, on OK, copies a readable entry back into it, so a
 * caller sets `Data` before showing the dialog and reads it afterwards.
 */
#include "src/settlement/U_DataMovimentoCheque.h"

#include "platform/ui/data/DateEdit.h"
#include "src/foundation/forms/MolduraToolBar.h"

#include "ui_U_DataMovimentoCheque.h"

TF_DataMovimentoCheque::TF_DataMovimentoCheque(QObject* owner) : TFilter(owner)
{
    SetName(QStringLiteral("F_DataMovimentoCheque"));
    SetCaption(QStringLiteral("Detalhes Identificação Crédito Cheques"));
    Ui::TF_DataMovimentoCheque ui;
    MontaCorpo(*this, ui);
    e_Data = ui.e_Data;
}

void TF_DataMovimentoCheque::FormShow()
{
    TFilter::FormShow();
    // Refilled whenever the dialog is shown, so text typed in an earlier showing is discarded.
    e_Data->SetDate(Data);
    e_Data->setFocus();
}

void TF_DataMovimentoCheque::B_OKClick()
{
    // A date that cannot be read leaves the row's date as it was.
    if (!e_Data->Date().isNull())
        Data = e_Data->Date();
    TFilter::B_OKClick();
}
