/*
 * Runs each dialog modally and turns its result into a bool. The queue list is fetched anew
 * whenever the set-up opens.
 */
#include "platform/dotmatrix/QtPrintDialogs.h"

#include "platform/dotmatrix/CupsSink.h"
#include "platform/dotmatrix/PreviewDialog.h"
#include "platform/dotmatrix/SetupDialog.h"

namespace platform::dotmatrix {

bool QtPrintDialogs::Setup(const QString& caption, PrintOptions& options)
{
    SetupDialog dialog(caption, CupsSink::PrinterNames(), options);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Reached only after confirmation, so cancelling leaves the caller's options as they were.
    options = dialog.Options();
    return true;
}

bool QtPrintDialogs::Preview(const QStringList& pages)
{
    PreviewDialog dialog(pages);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace platform::dotmatrix
