/*
 * Builds the window from its generated layout, keeps pointers to the parts of the toolbar strip
 * and positions the window once.
 */
#include "src/foundation/forms/C_Global_Form.h"

#include "src/foundation/forms/MolduraToolBar.h"

#include "ui_C_Global_Form.h"

TF_Global_Form::TF_Global_Form(QObject* owner) : platform::ui::Form(owner)
{
    Ui::TF_Global_Form ui;
    ui.setupUi(this);
    const TMolduraToolBar moldura = ui.Panel_ToolBar->Moldura();
    Panel_ToolBar = moldura.Panel_ToolBar;
    Bevel_Panel = moldura.Bevel_Panel;
    Panel_TopToolBar = moldura.Panel_TopToolBar;
    ToolBar1 = moldura.ToolBar1;
}

void TF_Global_Form::B_SairClick() { Close(); }

void TF_Global_Form::showEvent(QShowEvent* event)
{
    // Later showings skip this, so a window hidden and shown again is not positioned anew.
    if (!placed_) {
        placed_ = true;
        PosicionaPrimeiraExibicao(*this, sizeable_);
    }
    platform::ui::Form::showEvent(event);
}
