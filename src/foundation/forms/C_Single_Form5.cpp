/*
 * Sets up the window frame, the exit button and the pop-up menu, with the menu item acting through
 * the button so that there is one way to close.
 */
#include "src/foundation/forms/C_Single_Form5.h"

#include "platform/ui/Application.h"
#include "src/foundation/forms/MenuPopup.h"
#include "src/foundation/forms/TeclaEnter.h"

TF_Single_Form5::TF_Single_Form5(QObject* owner) : TF_Global_Form5(owner)
{
    SetSizeable(true);
    // These flags replace the earlier ones, and the maximize button is not among them.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    SetKeyPreview(true);
    PopupMenu3 = korva::CriaMenuPopup(*this, QStringLiteral("PopupMenu3"));
    korva::MontaAcoes(*this, *this, korva::Single5, ToolBar1, PopupMenu3);
    B_Sair = korva::BotaoDaBarra(*ToolBar1, "B_Sair");
    Sair1 = korva::ItemDoMenu(*PopupMenu3, "Sair1");
}

void TF_Single_Form5::B_SairClick() { Close(); }

// A disabled B_Sair ignores click(), which then blocks this command too.
void TF_Single_Form5::Sair1Click() { B_Sair->click(); }

void TF_Single_Form5::FormCreate() { platform::ui::Application::ProcessMessages(); }

void TF_Single_Form5::FormKeyPress(QChar& Key) { korva::TrataTeclaEnter(korva::RegraEnter::B, *this, Key); }
