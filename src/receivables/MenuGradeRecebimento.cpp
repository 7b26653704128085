/*
 * Turns a list of entries into actions on a grid, which serve both as its context menu and as its
 * keyboard shortcuts.
 */
#include "src/receivables/MenuGradeRecebimento.h"

#include "platform/ui/EventRouting.h"

#include <QAbstractButton>
#include <QAction>
#include <QWidget>

namespace korva::recebimento {

void MenuDaGrade(QWidget& grade, std::initializer_list<EntradaMenu> entradas)
{
    for (const EntradaMenu& e : entradas) {
        auto* acao = new QAction(e.caption, &grade);
        acao->setShortcut(e.atalho);
        acao->setShortcutContext(Qt::WidgetShortcut);
        grade.addAction(acao);
        // Copied out of the entry because the handler runs long after the initializer list is
        // gone; the button must outlive the action.
        QAbstractButton* botao = e.botao;
        const bool sempre = e.sempre;
        platform::ui::On(acao, &QAction::triggered, [botao, sempre] {
            if (sempre || botao->isEnabled())
                botao->click();
        });
    }
    grade.setContextMenuPolicy(Qt::ActionsContextMenu);
}

}  // namespace korva::recebimento
