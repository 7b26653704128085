/*
 * Hooks the key presses of a field so that F3 acts as its button; the handler keeps the bare Botao
 * pointer, so the button must outlive it.
 */
#include "src/invoice_items/TeclaF3Item.h"

#include "platform/ui/EventRouting.h"

#include <QKeyEvent>
#include <QToolButton>

namespace korva::itens_entrada {

void LigaF3(QWidget* Campo, QToolButton* Botao)
{
    platform::ui::OnEvent(Campo, QEvent::KeyPress, [Botao](QEvent& evento) {
        if (static_cast<QKeyEvent&>(evento).key() != Qt::Key_F3 || !Botao->isEnabled())
            return false;
        Botao->click();
        return true;
    });
}

}  // namespace korva::itens_entrada
