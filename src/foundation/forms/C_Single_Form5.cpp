#include "src/foundation/forms/C_Single_Form5.h"

#include "platform/ui/Application.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/TeclaEnter.h"

TF_Single_Form5::TF_Single_Form5(QObject* owner) : TF_Global_Form5(owner)
{
    SetSizeable(true);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    SetKeyPreview(true);
    B_Sair = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                              QStringLiteral("Fechar a tela"));
    PopupMenu3 = CriaMenuSair(*this, QStringLiteral("&Sair"), Sair1);
    platform::ui::On(B_Sair, &QToolButton::clicked, this, &TF_Single_Form5::B_SairClick);
    platform::ui::On(Sair1, &QAction::triggered, this, &TF_Single_Form5::Sair1Click);
}

void TF_Single_Form5::B_SairClick() { Close(); }

void TF_Single_Form5::Sair1Click() { B_Sair->click(); }

void TF_Single_Form5::FormCreate() { platform::ui::Application::ProcessMessages(); }

void TF_Single_Form5::FormKeyPress(QChar& Key) { korva::TrataTeclaEnter(korva::RegraEnter::B, *this, Key); }
