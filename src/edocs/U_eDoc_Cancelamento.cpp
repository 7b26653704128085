#include "src/edocs/U_eDoc.h"

// Not built yet: a clear refusal until its work lands.

void TF_eDoc::cancelarFacade()
{
    AcaoIndisponivel(QStringLiteral("Cancela"));
}
