/*
 * Reads the cooperative code through RetornaConfig and the duplicate printer's queue name from the
 * user's QSettings.
 */
#include "src/finance/boleto_duplicata/ConfiguracaoImpressao.h"

#include "src/foundation/data/RotinasBanco.h"

#include <QSettings>

namespace korva {

double CodigoCooperativa() { return RetornaConfig(QStringLiteral("codigo_cooperativa")).toDouble(); }

QString ImpressoraDuplicata()
{
    const QSettings preferencias(QStringLiteral("Marvessa"), QStringLiteral("preferencias"));
    // Trimming makes a name of only spaces count as empty.
    return preferencias.value(QLatin1String(kChaveImpressoraDuplicata)).toString().trimmed();
}

}  // namespace korva
