/*
 * Builds the tool bar and menus shared by the detail windows and wires their common actions.
 * Button clicks go through virtual handlers, so a descendant changes an action by overriding it,
 * without connecting again. The menu versions of new and save press the matching button instead of
 * repeating its work.
 */
#include "src/receivables/C_DetailGrid7.h"

#include "platform/ui/EventRouting.h"
#include "src/foundation/forms/MenuPopup.h"
#include "src/foundation/forms/MolduraToolBar.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

TCF_DetailGrid7::TCF_DetailGrid7(QObject* owner) : TCF_Global_Form7(owner)
{
    SetName(QStringLiteral("CF_DetailGrid7"));
    // The listed hints give the dialog minimize and close buttons but no maximize button.
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    B_Novo = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                              QStringLiteral("Gravar e inserir um registro"));
    B_Grava = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_Grava"), QStringLiteral("&Grava"),
                               QStringLiteral("Gravar e fechar a tela"));
    AdicionaDivisor(*ToolBar1, QStringLiteral("ToolButton1"));
    B_Sair = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    // B_Grava gets no click handler here: saving is left to the descendant, which has to connect
    // the button itself.
    platform::ui::On(B_Novo, &QToolButton::clicked, [this] { B_NovoClick(); });
    platform::ui::On(B_Sair, &QToolButton::clicked, [this] { B_SairClick(); });

    Detail_PopupMenu = korva::CriaMenuPopup(*this, QStringLiteral("Detail_PopupMenu"));
    Novo1 = korva::ItemMenu(Detail_PopupMenu, QStringLiteral("Novo1"), QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert));
    Grava1 = korva::ItemMenu(Detail_PopupMenu, QStringLiteral("Grava1"), QStringLiteral("&Grava"),
                             QKeySequence(Qt::CTRL | Qt::Key_S));
    korva::Separador(Detail_PopupMenu, QStringLiteral("N1"));
    Sair1 = korva::ItemMenu(Detail_PopupMenu, QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::CTRL | Qt::Key_F4));
    platform::ui::On(Novo1, &QAction::triggered, [this] { B_Novo2Click(); });
    platform::ui::On(Grava1, &QAction::triggered, [this] { B_Grava2Click(); });

    // These three items get no handlers here either; a descendant that shows this menu over its
    // grid connects them.
    Child_PopupMenu = new QMenu(this);
    Child_PopupMenu->setObjectName(QStringLiteral("Child_PopupMenu"));
    Adiciona1 = korva::ItemMenu(Child_PopupMenu, QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"),
                                QKeySequence(Qt::CTRL | Qt::Key_Insert));
    Modifica1 = korva::ItemMenu(Child_PopupMenu, QStringLiteral("Modifica1"), QStringLiteral("&Modifica"),
                                QKeySequence(Qt::CTRL | Qt::Key_Return));
    Exclui1 = korva::ItemMenu(Child_PopupMenu, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
                              QKeySequence(Qt::CTRL | Qt::Key_Delete));
}

void TCF_DetailGrid7::B_NovoClick()
{
    // The window's show handler, run again.
    if (OnShow)
        OnShow();
}

// Going through click() means a disabled button also blocks the menu item and its shortcut, and
// whatever a descendant connected to the button runs too.
void TCF_DetailGrid7::B_Novo2Click() { B_Novo->click(); }

void TCF_DetailGrid7::B_Grava2Click() { B_Grava->click(); }

void TCF_DetailGrid7::B_SairClick() { Close(); }
