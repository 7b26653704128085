#pragma once

#include "platform/ui/EventRouting.h"
#include "platform/ui/data/FieldDataLink.h"

#include <QFocusEvent>

#include <functional>

namespace platform::ui {

// Whether a focus change means the user entered or left the control. Opening
// a popup or switching to another window (a message box, say) does not.
inline bool IsControlExit(const QFocusEvent& event)
{
    return event.reason() != Qt::PopupFocusReason && event.reason() != Qt::ActiveWindowFocusReason;
}

// The user entered a data control: its OnEnter runs.
inline void EnterDataControl(QObject* control, const QFocusEvent& event, const std::function<void()>& onEnter)
{
    if (IsControlExit(event) && onEnter)
        RunGuarded(control, [&] { onEnter(); });
}

// The user left a data control: what was typed is written to the field, and
// OnExit runs only when that worked. Returns false when the text was refused.
inline bool LeaveDataControl(QObject* control, const QFocusEvent& event, FieldDataLink& link,
                             const std::function<void()>& onExit)
{
    if (!IsControlExit(event))
        return true;
    const bool written = RunGuarded(control, [&] { link.UpdateRecord(); });
    if (written && onExit)
        RunGuarded(control, [&] { onExit(); });
    return written;
}

}  // namespace platform::ui
