#pragma once

#include <QFocusEvent>

namespace platform::ui {

// Whether a focus change means the user entered or left the control. Opening
// a popup or switching to another window (a message box, say) does not.
inline bool IsControlExit(const QFocusEvent& event)
{
    return event.reason() != Qt::PopupFocusReason && event.reason() != Qt::ActiveWindowFocusReason;
}

}  // namespace platform::ui
