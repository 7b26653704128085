#include "src/foundation/forms/C_Global_Form5.h"

#include "src/foundation/forms/MolduraToolBar.h"

TF_Global_Form5::TF_Global_Form5(QObject* owner) : platform::ui::Form(owner)
{
    SetCaption(QStringLiteral("<Inserir um Título>"));
    const TMolduraToolBar moldura = MontaMolduraToolBar(*this, 70, 26, true);
    Panel_ToolBar = moldura.Panel_ToolBar;
    Bevel_Panel = moldura.Bevel_Panel;
    Panel_TopToolBar = moldura.Panel_TopToolBar;
    ToolBar1 = moldura.ToolBar1;
    Panel_Separator_1 = moldura.Panel_Separator_1;
}

void TF_Global_Form5::showEvent(QShowEvent* event)
{
    if (!placed_) {
        placed_ = true;
        PosicionaPrimeiraExibicao(*this, sizeable_);
    }
    platform::ui::Form::showEvent(event);
}
