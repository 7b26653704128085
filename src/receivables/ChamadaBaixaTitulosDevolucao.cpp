#include "src/receivables/ChamadaBaixaTitulosDevolucao.h"

#include "platform/core/Exceptions.h"

namespace korva::devolucao {

void AbreBaixaTitulosDevolucao(const ChamadaBaixaTitulos& /*chamada*/)
{
    throw platform::Exception(QStringLiteral("Baixa de títulos indisponível."));
}

}  // namespace korva::devolucao
