#pragma once

namespace korva::host {
class DuplicatePrintForm;
}

namespace korva {

// Duplicates of the open titles in KORVA.CLAUSULA_IN list 2, one document per
// title on the window's dot-matrix printer, each after its own print dialog.
// A title is marked printed ('G' to 'I') only when its document went out; a
// cancelled dialog leaves it at 'G' and the next title follows. The special
// conditions line is asked once while the window lives.
void ImprimeDuplicataLurdane(korva::host::DuplicatePrintForm& Janela);

}  // namespace korva
