#pragma once

#include <QKeySequence>
#include <QString>

class QAbstractButton;
class QAction;
class QMenu;
class QToolButton;
class QWidget;

namespace platform::ui {
class Form;
}

// The popup menus of the list, detail and report windows: items that click
// the window's toolbar buttons and answer their shortcuts.
namespace korva {

// The window's popup menu: shown on a right click anywhere in the window;
// its items' shortcuts work while the window is active.
QMenu* CriaMenuPopup(platform::ui::Form& form, const QString& nome);
// A menu item that clicks `botao` (when given) and answers its shortcut.
QAction* ItemMenu(QMenu* menu, const QString& nome, const QString& caption, const QKeySequence& atalho = {},
                  QToolButton* botao = nullptr);
QAction* Separador(QMenu* menu, const QString& nome);

// The base windows' Esc rule: Esc anywhere in the window, whatever control
// has the focus, clicks `botao` (the window's way out: Sair or Cancela).
QAction* EscClica(QWidget& janela, QAbstractButton* botao);

}  // namespace korva
