#include "src/receivables/ChamadaExportacaoManualDevolucao.h"

#include "platform/core/Exceptions.h"

namespace korva::devolucao {

void AbreExportacaoManualDevolucao(QObject* /*owner*/)
{
    throw platform::Exception(QStringLiteral("Exportação manual dos produtos indisponível."));
}

}  // namespace korva::devolucao
