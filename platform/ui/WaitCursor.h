#pragma once

namespace platform::ui {

// Shows the hourglass for the lifetime of the object and restores the
// previous cursor afterwards, also when the work throws. Nestable.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Whether the hourglass is showing.
bool IsWaitCursorShown();

}  // namespace platform::ui
