/*
 * Fits a printer's name to eight characters, leaving an empty name empty rather than eight blanks.
 */
#include "src/settlement/OrigemLiquidacao.h"

#include "src/foundation/core/Texto.h"

namespace korva::liquidacao {

QString ImpressoraPadrao(const QString& nomeImpressora)
{
    if (nomeImpressora.isEmpty())
        return {};
    return korva::EspacosEsquerdaCorta(nomeImpressora, 8);
}

}  // namespace korva::liquidacao
