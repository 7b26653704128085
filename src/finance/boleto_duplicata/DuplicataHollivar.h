#pragma once

namespace korva::host {
class DuplicatePrintForm;
}
namespace platform::dotmatrix {
class PrintSink;
}

namespace korva {

// Duplicates of the invoices in KORVA.CLAUSULA_IN list 0 written as the
// printer's own text (the job "Dup.txt", condensed print) and sent unchanged to the print queue named in the settings
// (kChaveImpressoraDuplicata). Their titles are marked printed ('G' to 'I')
// once the file has gone to the printer.
void ImprimeDuplicataHollivar(korva::host::DuplicatePrintForm& Janela);
// The same, sent to the given printer.
void ImprimeDuplicataHollivar(korva::host::DuplicatePrintForm& Janela, platform::dotmatrix::PrintSink& Impressora);

}  // namespace korva
