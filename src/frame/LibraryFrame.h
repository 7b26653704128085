#pragma once

#include <libpq-fe.h>

namespace platform::ui {
class Form;
}

// The frame both libraries share: what runs at load, the two entry points
// that attach the library to the host's session and release it, and the
// routine through which every window entry point shows its window.
namespace frame {

// Runs once when the library is loaded: creates the shared dialogs and the data module.
void LibInit();

// Attaches the library to the host's open session and reads the parameters
// the host wrote for it; may be called again.
void DBSync(void* ignored1, PGconn* hostHandle, void* ignored2);

// Releases the shared dialogs and the data module; the host calls it before unloading.
void LibExit();

// Shows a window created by an entry point. Modal: only when the server's and
// the local clock agree within 0.125 day; the window is freed afterwards and
// `form` cleared. Modeless: shown at once and left alive.
void ShowLibraryForm(platform::ui::Form*& form, bool modal);

// Typed convenience for the entry points' own form variables.
template <class T>
void ShowLibraryForm(T*& form, bool modal)
{
    platform::ui::Form* base = form;
    ShowLibraryForm(base, modal);
    if (!base)
        form = nullptr;
}

}  // namespace frame
