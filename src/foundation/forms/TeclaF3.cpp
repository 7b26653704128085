/*
 * Makes F3 in a field act as a click on its button; with the button disabled the key is reported
 * as not handled.
 */
#include "src/foundation/forms/TeclaF3.h"

#include "platform/ui/EventRouting.h"

#include <QKeyEvent>
#include <QToolButton>

namespace korva {

void LigaF3(QWidget* Campo, QToolButton* Botao)
{
    // The handler keeps the bare pointer, so Botao must live as long as Campo can receive keys.
    platform::ui::OnEvent(Campo, QEvent::KeyPress, [Botao](QEvent& evento) {
        if (static_cast<QKeyEvent&>(evento).key() != Qt::Key_F3 || !Botao->isEnabled())
            return false;
        Botao->click();
        return true;
    });
}

}  // namespace korva
