/*
 * Gives a grid a right-click menu of actions that hold no logic of their own, since each one only
 * forwards to an existing button.
 */
#include "src/payables/MenuGrade.h"

#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"

#include <QAbstractButton>
#include <QAction>

namespace korva::titulo_pagar {

void MenuDaGrade(platform::ui::DBGrid& grade, std::initializer_list<EntradaMenuGrade> entradas)
{
    grade.setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const EntradaMenuGrade& entrada : entradas) {
        // The grid owns the action and deletes it.
        auto* acao = new QAction(&grade);
        grade.addAction(acao);
        QAbstractButton* const botao = entrada.botao;
        if (!botao) {
            acao->setSeparator(true);
            continue;
        }
        acao->setText(entrada.caption.isEmpty() ? botao->text().remove(QLatin1Char('&')).trimmed() : entrada.caption);
        acao->setShortcut(entrada.atalho);
        // Widget scope lets several grids of one window use the same shortcut without ambiguity.
        acao->setShortcutContext(Qt::WidgetShortcut);
        // The enabled state is read at each trigger, so later changes to the button count; the
        // button must outlive the action.
        platform::ui::On(acao, &QAction::triggered, [botao] {
            if (botao->isEnabled())
                botao->click();
        });
    }
}

}  // namespace korva::titulo_pagar
