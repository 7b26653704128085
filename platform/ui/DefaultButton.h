#pragma once

class QPushButton;
class QWidget;

namespace platform::ui {

// The button Enter presses in a window: the push button marked default, else
// the only visible push button of a message-like window (one "OK"); none
// otherwise.
QPushButton* DefaultButtonOf(const QWidget& window);

// The window a message or a dialog opens over: the active window, else the
// modal window being shown (a window manager may not have activated it yet,
// or there is none), else none.
QWidget* WindowForDialogs();

// Places a window about to be shown over the middle of its parent window (or
// of WindowForDialogs(), or of the screen), inside the screen.
void CentreOnParent(QWidget& window);

// Brings a shown window to the front with the keyboard focus; the focus goes
// to its default button when no control that takes typing has it. Called on a
// window not shown yet, it only chooses that control.
void FocusDefaultButton(QWidget& window);

}  // namespace platform::ui
