/*
 * Builds a dialog whose two toolbar buttons set different modal results, but only after the
 * focused field has given up the focus. LeaveActiveControl makes that decision for both buttons,
 * so cancelling is held back by a refused value just as accepting is.
 */
#include "src/foundation/forms/C_Filter5.h"

#include "platform/ui/EventRouting.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/TeclaEnter.h"

#include "ui_C_Filter5.h"

TFilter5::TFilter5(QObject* owner) : platform::ui::Form(owner)
{
    SetKeyPreview(true);
    Ui::TFilter5 ui;
    ui.setupUi(this);
    const TMolduraToolBar moldura = ui.Panel_ToolBar->Moldura();
    Panel_ToolBar = moldura.Panel_ToolBar;
    Bevel_Panel = moldura.Bevel_Panel;
    Panel_TopToolBar = moldura.Panel_TopToolBar;
    ToolBar1 = moldura.ToolBar1;
    SpeedButton2 = CriaBotaoToolBar(*ToolBar1, QStringLiteral("SpeedButton2"), QStringLiteral("&OK"));
    SpeedButton1 = CriaBotaoToolBar(*ToolBar1, QStringLiteral("SpeedButton1"), QStringLiteral("&Cancela"));
    platform::ui::On(SpeedButton2, &QToolButton::clicked, this, &TFilter5::SpeedButton2Click);
    platform::ui::On(SpeedButton1, &QToolButton::clicked, this, &TFilter5::SpeedButton1Click);
}

bool TFilter5::LeaveActiveControl()
{
    // Kept before the focus is cleared, because the test below must ask this same widget whether
    // it got the focus back. With no active control there is nothing to check.
    QWidget* active = ActiveControl();
    if (!active)
        return true;
    SetActiveControl(nullptr);
    // An exit handler that refuses the value puts the focus back on its field.
    return !active->hasFocus();
}

void TFilter5::SpeedButton2Click()
{
    if (LeaveActiveControl())
        SetModalResult(platform::ui::mrOk);
}

void TFilter5::SpeedButton1Click()
{
    if (LeaveActiveControl())
        SetModalResult(platform::ui::mrCancel);
}

void TFilter5::FormKeyPress(QChar& Key) { korva::TrataTeclaEnter(korva::RegraEnter::C, *this, Key); }
