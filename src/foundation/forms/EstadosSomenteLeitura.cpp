/*
 * Puts a window into view-only mode and back. Estaciona() walks the form's children by kind, has
 * Registra() note each state, and then switches the control off; Restaura() replays those notes
 * and empties the list. The list holds the states from the first parking, so parking may be
 * repeated before one restore. The show handler is kept apart from the list and can be given back
 * alone.
 */
#include "src/foundation/forms/EstadosSomenteLeitura.h"

#include "platform/ui/Form.h"
#include "platform/ui/data/DBGrid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>

namespace {

// Buttons and actions that Qt widgets make for themselves (the scroll arrows
// of a tab bar, the clear button of an edit, the pages of a calendar) belong
// to those widgets, not to the window's commands.
bool PartePropriaDeWidget(const QObject* objeto, const QObject* form)
{
    if (objeto->objectName().startsWith(QLatin1String("qt_")) || objeto->objectName().startsWith(QLatin1String("_q_")))
        return true;
    // The walk ends at the form itself, so only owners inside the window count.
    for (const QObject* pai = objeto->parent(); pai && pai != form; pai = pai->parent())
        if (qobject_cast<const QTabBar*>(pai) || qobject_cast<const QLineEdit*>(pai) ||
            qobject_cast<const QAbstractSpinBox*>(pai) || qobject_cast<const QComboBox*>(pai) ||
            qobject_cast<const QCalendarWidget*>(pai) || qobject_cast<const QAbstractItemView*>(pai))
            return true;
    return false;
}

// A button that runs a command: any kind but the check and radio boxes,
// which edit a value.
bool BotaoDeComando(const QAbstractButton* botao)
{
    return !qobject_cast<const QCheckBox*>(botao) && !qobject_cast<const QRadioButton*>(botao);
}

}  // namespace

// On a second parking a button is already disabled; noting it again would store false over the
// true from the first time, and the restore would leave it disabled.
void EstadosSomenteLeitura::Registra(QObject* objeto, bool enabled, bool readOnly)
{
    for (const TSavedObject& salvo : SavedObjects)
        if (salvo.SavedObject == objeto)
            return;  // parked earlier: keep the state from before view-only mode
    SavedObjects.push_back({objeto, QString::fromLatin1(objeto->metaObject()->className()), enabled, readOnly});
}

void EstadosSomenteLeitura::Estaciona(platform::ui::Form& form, const QList<QObject*>& poupados)
{
    // When the window is parked again OnShow is empty, so the handler already stored is not
    // overwritten.
    if (form.OnShow) {
        onShow_ = std::move(form.OnShow);
        // A moved-from std::function has no defined content, so it is emptied explicitly.
        form.OnShow = nullptr;
        onShowGuardado_ = true;
    }
    estacionado_ = true;

    for (QAbstractButton* botao : form.findChildren<QAbstractButton*>()) {
        if (!BotaoDeComando(botao) || poupados.contains(botao) || PartePropriaDeWidget(botao, &form))
            continue;
        // The state has to be noted before the control is switched off.
        Registra(botao, botao->isEnabled(), false);
        botao->setEnabled(false);
    }
    // Disabling an action also silences its shortcut, which disabling the toolbar button alone
    // would not do.
    for (QAction* acao : form.findChildren<QAction*>()) {
        if (acao->isSeparator() || poupados.contains(acao) || PartePropriaDeWidget(acao, &form))
            continue;
        Registra(acao, acao->isEnabled(), false);
        acao->setEnabled(false);
    }
    for (platform::ui::DBGrid* grade : form.findChildren<platform::ui::DBGrid*>()) {
        Registra(grade, grade->isEnabled(), grade->ReadOnly());
        // The grid stays enabled and only turns read-only, so the user can still move through its
        // rows.
        grade->SetReadOnly(true);
    }
}

// Leaves `estacionado_` set, because the controls are still parked; a second call does nothing.
void EstadosSomenteLeitura::RestauraOnShow(platform::ui::Form& form)
{
    if (!onShowGuardado_)
        return;
    form.OnShow = std::move(onShow_);
    onShow_ = nullptr;
    onShowGuardado_ = false;
}

void EstadosSomenteLeitura::Restaura(platform::ui::Form& form)
{
    RestauraOnShow(form);
    for (const TSavedObject& salvo : SavedObjects) {
        // The QPointer is null when the control was destroyed meanwhile; every cast below then
        // fails and the entry is skipped.
        QObject* objeto = salvo.SavedObject;
        if (auto* grade = qobject_cast<platform::ui::DBGrid*>(objeto))
            grade->SetReadOnly(salvo.ReadOnly);
        else if (auto* botao = qobject_cast<QAbstractButton*>(objeto))
            botao->setEnabled(salvo.Enabled);
        else if (auto* acao = qobject_cast<QAction*>(objeto))
            acao->setEnabled(salvo.Enabled);
    }
    // An empty list lets the next Estaciona() note fresh states.
    SavedObjects.clear();
    estacionado_ = false;
}
