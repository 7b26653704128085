/*
 * Decides where a window appears and which control gets the keyboard. FocusDefaultButton leaves a
 * control that takes typing alone and otherwise asks DefaultButtonOf for a button. CentreOnParent
 * falls back on WindowForDialogs when the window has no visible parent.
 */
#include "platform/ui/DefaultButton.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>

namespace platform::ui {

namespace {

// isVisibleTo asks whether the button would show once its window does, so this also works before
// the window is shown.
bool Usable(const QPushButton* button) { return button->isVisibleTo(button->window()) && button->isEnabled(); }

// A control the user types into keeps the focus it was given.
bool TakesTyping(const QWidget* w)
{
    if (!w || !w->isEnabled())
        return false;
    // Read-only editors do not count as typing, so a message shown in one still lets the default
    // button take the focus.
    if (const auto* line = qobject_cast<const QLineEdit*>(w))
        return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(w))
        return !text->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(w))
        return !text->isReadOnly();
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w)
           || w->inherits("QAbstractItemView");
}

}  // namespace

QPushButton* DefaultButtonOf(const QWidget& window)
{
    QPushButton* only = nullptr;
    int usable = 0;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        // findChildren also descends into child windows; their buttons belong to another window
        // and are skipped.
        if (button->window() != &window || !Usable(button))
            continue;
        if (button->isDefault())
            return button;
        only = button;
        ++usable;
    }
    // With two or more usable buttons and none marked default, there is no safe guess and the
    // result is null.
    return usable == 1 ? only : nullptr;
}

QWidget* WindowForDialogs()
{
    for (QWidget* candidate : {QApplication::activeWindow(), QApplication::activeModalWidget()})
        if (candidate && candidate->isVisible())
            return candidate;
    return nullptr;
}

void CentreOnParent(QWidget& window)
{
    QWidget* parent = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (!parent || !parent->isVisible()) {
        QWidget* active = WindowForDialogs();
        // The window being placed may itself be the active one and must not be centred on itself.
        parent = active && active != &window ? active : nullptr;
    }
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // A window that was given a size keeps it; any other takes its size hint now, since centring
    // needs the final size.
    if (!window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    const QRect area = screen->availableGeometry();
    const QPoint centre = parent ? parent->frameGeometry().center() : area.center();
    const QSize size = window.frameGeometry().size().expandedTo(window.size());
    QPoint topLeft(centre.x() - size.width() / 2, centre.y() - size.height() / 2);
    // Never off the screen, and the title bar always reachable.
    topLeft.setX(std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() - size.width() + 1)));
    // The +1 is there because QRect's bottom is top + height - 1: with an area from 0 to 1079 and
    // a height of 400, the largest top is 680. For a height of 1200 that limit would be -120;
    // std::max raises it to 0, which keeps the clamp's bounds in order and the title bar in view.
    topLeft.setY(std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() - size.height() + 1)));
    window.move(topLeft);
}

void FocusDefaultButton(QWidget& window)
{
    // Before the window is shown this only chooses the control that gets the
    // keys when it is.
    if (window.isVisible()) {
        window.raise();
        window.activateWindow();
    }
    QWidget* focused = window.focusWidget();
    if (TakesTyping(focused))
        return;
    // When there is no default button, a control that already has the focus keeps it, and the
    // window itself takes it only if nothing has.
    if (QPushButton* button = DefaultButtonOf(window))
        button->setFocus(Qt::ActiveWindowFocusReason);
    else if (!focused)
        window.setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace platform::ui
