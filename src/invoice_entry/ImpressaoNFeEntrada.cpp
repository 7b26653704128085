/*
 * Tells whether an invoice goes out as NF-e and starts the NF-e text for a single invoice through
 * the registered e-document interface.
 */
#include "src/invoice_entry/ImpressaoNFeEntrada.h"

#include "src/edocs/api/GeracaoNFeTXT.h"

namespace korva::nota_entrada {

bool ImprimeComoNFe(int ImprimeNota, int UtilizaNfe) { return ImprimeNota == 1 && UtilizaNfe == 1; }

void GeraNFeDaNotaEntrada(QObject* Dono, qint64 SequencialNotaEntrada)
{
    korva::edoc::GeracaoNFeTXTRegistrada().gerarNFe(Dono, {SequencialNotaEntrada}, 1, QStringLiteral("ES"), -1, 1);
}

}  // namespace korva::nota_entrada
