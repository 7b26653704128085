#include "src/edocs/U_eDoc.h"

// Not built yet: a clear refusal until its work lands.

QString TF_eDoc::verificaSelecaoCancelamentoMDFe(platform::db::Query&)
{
    AcaoIndisponivel(QStringLiteral("Cancela"));
    return {};
}

void TF_eDoc::gerenciaCancelamentoMDFe(platform::db::Query&)
{
    AcaoIndisponivel(QStringLiteral("Cancela"));
}

void TF_eDoc::encerrarFacade()
{
    AcaoIndisponivel(QStringLiteral("Encerra"));
}
