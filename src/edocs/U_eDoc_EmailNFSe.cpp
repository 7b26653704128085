// Stand-in until the NFS-e page's own resend joins: the action refuses.
#include "src/edocs/U_eDoc.h"

void TF_eDoc::gerenciaReenvioemailsNFSe()
{
    AcaoIndisponivel(QStringLiteral("Reenvia Email"));
}
