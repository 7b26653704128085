// The DACTE conference copy comes with its report; until then it refuses
// with a clear message instead of printing nothing.
#include "src/edocs/U_eDoc.h"

void TF_eDoc::conferenciaCTe(bool) { AcaoIndisponivel(QStringLiteral("Conferência")); }
