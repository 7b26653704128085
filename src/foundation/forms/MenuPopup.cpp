/*
 * Builds popup menus and shortcuts whose actions end in a click on a toolbar button, so each
 * command has a single path. CriaMenuPopup() comes first: ItemMenu() finds the window through the
 * menu's parent.
 */
#include "src/foundation/forms/MenuPopup.h"

#include "platform/ui/EventRouting.h"
#include "platform/ui/Form.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace korva {

QMenu* CriaMenuPopup(platform::ui::Form& form, const QString& nome)
{
    auto* menu = new QMenu(&form);
    menu->setObjectName(nome);
    form.setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the form's coordinates, while popup() expects screen coordinates.
    platform::ui::On(&form, &QWidget::customContextMenuRequested,
                     [menu, &form](const QPoint& pos) { menu->popup(form.mapToGlobal(pos)); });
    return menu;
}

QAction* ItemMenu(QMenu* menu, const QString& nome, const QString& caption, const QKeySequence& atalho, QToolButton* botao)
{
    auto* item = new QAction(caption, menu);
    item->setObjectName(nome);
    item->setShortcut(atalho);
    menu->addAction(item);
    // Added to the window too, so that the shortcut works without the menu open.
    if (auto* janela = qobject_cast<QWidget*>(menu->parent()))
        janela->addAction(item);
    // click() does nothing on a disabled button, so the item follows the button's state. Without a
    // button the caller connects the item itself.
    if (botao)
        platform::ui::On(item, &QAction::triggered, [botao] { botao->click(); });
    return item;
}

QAction* Separador(QMenu* menu, const QString& nome)
{
    QAction* separador = menu->addSeparator();
    separador->setObjectName(nome);
    return separador;
}

// The button needs its object name beforehand, as the action's name is made from it: B_Sair gives
// Esc_B_Sair. Being a child of the window, the action is also disabled by
// EstadosSomenteLeitura::Estaciona() unless it is listed in `poupados`.
QAction* EscClica(QWidget& janela, QAbstractButton* botao)
{
    auto* esc = new QAction(&janela);
    esc->setObjectName(QStringLiteral("Esc_") + botao->objectName());
    esc->setShortcut(QKeySequence(Qt::Key_Escape));
    esc->setShortcutContext(Qt::WindowShortcut);
    janela.addAction(esc);
    platform::ui::On(esc, &QAction::triggered, [botao] {
        if (botao->isEnabled())
            botao->click();
    });
    return esc;
}

}  // namespace korva
