// The conference copies come with their reports; until then they refuse
// with a clear message instead of printing nothing.
#include "src/edocs/U_eDoc.h"

void TF_eDoc::conferenciaNFe(const QStringList&, bool) { AcaoIndisponivel(QStringLiteral("Conferência")); }

void TF_eDoc::conferenciaNFSe() { AcaoIndisponivel(QStringLiteral("Conferência")); }

void TF_eDoc::conferenciaCTe(bool) { AcaoIndisponivel(QStringLiteral("Conferência")); }
