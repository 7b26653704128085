/*
 * Asks for the print destination and copies through an exchangeable dialog object, then carries
 * the answer over to a QPrinter.
 */
#include "src/foundation/forms/DialogoImpressao.h"

#include "platform/dotmatrix/QtPrintDialogs.h"

#include <QPrinter>

TPrintDialog::TPrintDialog(std::shared_ptr<platform::dotmatrix::PrintDialogs> dialogs)
    : Dialogs(dialogs ? std::move(dialogs) : std::make_shared<platform::dotmatrix::QtPrintDialogs>())
{
}

bool TPrintDialog::Execute()
{
    // The dialog edits a copy, so a cancelled set-up leaves the earlier Options untouched.
    platform::dotmatrix::PrintOptions escolha = Options;
    if (!Dialogs->Setup(QStringLiteral("Imprimir"), escolha))
        return false;
    Options = escolha;
    return true;
}

void TPrintDialog::ConfiguraImpressora(QPrinter& printer) const
{
    using Tipo = platform::dotmatrix::Destino::Tipo;
    if (Options.destino.tipo == Tipo::Arquivo) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Options.destino.nome);
    } else if (!Options.destino.nome.isEmpty()) {
        // With an empty name the printer keeps the one it already had.
        printer.setPrinterName(Options.destino.nome);
    }
    printer.setCopyCount(Options.copias);
}
