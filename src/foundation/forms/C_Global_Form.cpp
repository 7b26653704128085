#include "src/foundation/forms/C_Global_Form.h"

#include "src/foundation/forms/MolduraToolBar.h"

TF_Global_Form::TF_Global_Form(QObject* owner) : platform::ui::Form(owner)
{
    SetCaption(QStringLiteral("<Inserir um Título>"));
    const TMolduraToolBar moldura = MontaMolduraToolBar(*this, 70, 26, false);
    Panel_ToolBar = moldura.Panel_ToolBar;
    Bevel_Panel = moldura.Bevel_Panel;
    Panel_TopToolBar = moldura.Panel_TopToolBar;
    ToolBar1 = moldura.ToolBar1;
}

void TF_Global_Form::B_SairClick() { Close(); }

void TF_Global_Form::showEvent(QShowEvent* event)
{
    if (!placed_) {
        placed_ = true;
        PosicionaPrimeiraExibicao(*this, sizeable_);
    }
    platform::ui::Form::showEvent(event);
}
