#pragma once

#include "platform/dotmatrix/PrintDialogs.h"

#include <memory>

class QPrinter;

// The print set-up of the report windows (PrintDialog1): the printer, or a
// file, and the number of copies. People get the Qt window; tests give it
// a scripted double.
class TPrintDialog {
public:
    explicit TPrintDialog(std::shared_ptr<platform::dotmatrix::PrintDialogs> dialogs = nullptr);

    // Shows the set-up; true when the user confirmed it.
    bool Execute();

    int Copies() const { return Options.copias; }
    // What was chosen (the default printer and one copy until then).
    platform::dotmatrix::PrintOptions Options;

    // Points a printer at the chosen destination with the chosen copies.
    void ConfiguraImpressora(QPrinter& printer) const;

    std::shared_ptr<platform::dotmatrix::PrintDialogs> Dialogs;
};
