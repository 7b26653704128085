#include "src/foundation/forms/C_Single_Form.h"

#include "platform/ui/Application.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/TeclaEnter.h"

TF_Single_Form::TF_Single_Form(QObject* owner) : TF_Global_Form(owner)
{
    SetSizeable(true);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    SetKeyPreview(true);
    B_Sair = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                              QStringLiteral("Cerra la pantalla"));
    PopupMenu3 = CriaMenuSair(*this, QStringLiteral("&Salir"), Sair1);
    platform::ui::On(B_Sair, &QToolButton::clicked, this, &TF_Single_Form::B_SairClick);
    platform::ui::On(Sair1, &QAction::triggered, this, &TF_Single_Form::Sair1Click);
}

// The base handler closes the window; closing it a second time would ask a
// descendant's close question twice.
void TF_Single_Form::B_SairClick() { TF_Global_Form::B_SairClick(); }

void TF_Single_Form::Sair1Click() { B_Sair->click(); }

void TF_Single_Form::FormCreate() { platform::ui::Application::ProcessMessages(); }

void TF_Single_Form::FormKeyPress(QChar& Key) { korva::TrataTeclaEnter(korva::RegraEnter::A, *this, Key); }
