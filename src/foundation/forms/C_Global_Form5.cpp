/*
 * Builds the window from its generated layout, keeps pointers to the toolbar parts and the
 * separator, and positions it at the first showing.
 */
#include "src/foundation/forms/C_Global_Form5.h"

#include "src/foundation/forms/MolduraToolBar.h"

#include "ui_C_Global_Form5.h"

TF_Global_Form5::TF_Global_Form5(QObject* owner) : platform::ui::Form(owner)
{
    Ui::TF_Global_Form5 ui;
    ui.setupUi(this);
    const TMolduraToolBar moldura = ui.Panel_ToolBar->Moldura();
    Panel_ToolBar = moldura.Panel_ToolBar;
    Bevel_Panel = moldura.Bevel_Panel;
    Panel_TopToolBar = moldura.Panel_TopToolBar;
    ToolBar1 = moldura.ToolBar1;
    Panel_Separator_1 = moldura.Panel_Separator_1;
}

void TF_Global_Form5::showEvent(QShowEvent* event)
{
    // The flag limits positioning to one run; sizeable_ is read only here, before the base handles
    // the event.
    if (!placed_) {
        placed_ = true;
        PosicionaPrimeiraExibicao(*this, sizeable_);
    }
    platform::ui::Form::showEvent(event);
}
