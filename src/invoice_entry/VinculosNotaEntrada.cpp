/*
 * Gives a link grid a pop-up menu whose actions click the window's own buttons, so menu, keyboard
 * and mouse share one path, and keeps a button disabled for the lifetime of a scope object.
 */
#include "src/invoice_entry/VinculosNotaEntrada.h"

#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"

#include <QAction>
#include <QKeySequence>
#include <QToolButton>

namespace korva::nota_entrada {

namespace {

void Item(platform::ui::DBGrid* grade, const QString& texto, const QKeySequence& atalho, QToolButton* botao)
{
    auto* item = new QAction(texto, grade);
    item->setShortcut(atalho);
    // The shortcut answers only while the grid itself has the focus, so several grids in one
    // window can each use Ins without ambiguity.
    item->setShortcutContext(Qt::WidgetShortcut);
    grade->addAction(item);
    // A click on a disabled button does nothing, so disabling the button also blocks this action
    // and its shortcut.
    if (botao)
        platform::ui::On(item, &QAction::triggered, [botao] { botao->click(); });
    else {
        item->setVisible(false);
        item->setEnabled(false);
    }
}

}  // namespace

void MenuDaGrade(platform::ui::DBGrid* grade, QToolButton* adiciona, QToolButton* modifica, QToolButton* exclui,
                 bool comModifica)
{
    grade->setContextMenuPolicy(Qt::ActionsContextMenu);
    Item(grade, QStringLiteral("Adiciona"), QKeySequence(Qt::Key_Insert), adiciona);
    if (comModifica)
        Item(grade, QStringLiteral("Modifica"), {}, modifica);
    Item(grade, QStringLiteral("Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), exclui);
    if (adiciona)
        adiciona->setToolTip(QStringLiteral("Adiciona registro "));
    if (exclui)
        exclui->setToolTip(QStringLiteral("Exclui registro "));
}

// The enabled state is read before the body switches it off; the button must outlive this object.
BotaoDesligado::BotaoDesligado(QToolButton* botao) : botao_(botao), antes_(botao && botao->isEnabled())
{
    if (botao_)
        botao_->setEnabled(false);
}

BotaoDesligado::~BotaoDesligado()
{
    if (botao_)
        botao_->setEnabled(antes_);
}

}  // namespace korva::nota_entrada
