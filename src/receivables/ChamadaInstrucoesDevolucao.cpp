#include "src/receivables/ChamadaInstrucoesDevolucao.h"

#include "platform/core/Exceptions.h"

namespace korva::devolucao {

void AbreInstrucoesDevolucao(const ChamadaInstrucoes& /*chamada*/)
{
    throw platform::Exception(QStringLiteral("Instruções de cobrança indisponíveis."));
}

}  // namespace korva::devolucao
