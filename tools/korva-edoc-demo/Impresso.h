#pragma once

#include "Acervo.h"

#include <QByteArray>

namespace korva::edoc_demo {

// The document's auxiliary printout (DANFE, DACTE, DAMDFE, the NFC-e and
// NFS-e prints) as the demo draws it: one A4 page marked as a demonstration,
// with the key in figures and as a Code 128 bar code. Needs the application's
// GUI thread.
QByteArray PdfDoDocumento(const Documento& d);

}  // namespace korva::edoc_demo
