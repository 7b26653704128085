/*
 * Gives a window its frame, exit button and pop-up menu. The menu item clicks the button rather
 * than calling the handler, so both take the same path through B_SairClick.
 */
#include "src/foundation/forms/C_Single_Form.h"

#include "platform/ui/Application.h"
#include "src/foundation/forms/MenuPopup.h"
#include "src/foundation/forms/TeclaEnter.h"

TF_Single_Form::TF_Single_Form(QObject* owner) : TF_Global_Form(owner)
{
    SetSizeable(true);
    // Replaces the whole flag set; maximize is not in it, so the title bar offers none.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    SetKeyPreview(true);
    PopupMenu3 = korva::CriaMenuPopup(*this, QStringLiteral("PopupMenu3"));
    korva::MontaAcoes(*this, *this, korva::Single, ToolBar1, PopupMenu3);
    B_Sair = korva::BotaoDaBarra(*ToolBar1, "B_Sair");
    Sair1 = korva::ItemDoMenu(*PopupMenu3, "Sair1");
}

// The base handler closes the window; closing it a second time would ask a
// descendant's close question twice.
void TF_Single_Form::B_SairClick() { TF_Global_Form::B_SairClick(); }

// click() does nothing on a disabled button, so disabling B_Sair also stops the menu item.
void TF_Single_Form::Sair1Click() { B_Sair->click(); }

void TF_Single_Form::FormCreate() { platform::ui::Application::ProcessMessages(); }

void TF_Single_Form::FormKeyPress(QChar& Key) { korva::TrataTeclaEnter(korva::RegraEnter::A, *this, Key); }
