#include "src/finance/boleto_duplicata/ConfiguracaoImpressao.h"

#include "platform/db/Query.h"
#include "src/foundation/BancoCompartilhado.h"

#include <QSettings>

namespace korva {

double CodigoCooperativa()
{
    platform::db::Query query(&BancoCompartilhado());
    query.SQL().Add(QStringLiteral("SELECT codigo_cooperativa FROM korva.config_korva"));
    query.Open();
    return query.IsEmpty() ? 0 : query.FieldByName(QStringLiteral("CODIGO_COOPERATIVA"))->AsFloat();
}

QString ImpressoraDuplicata()
{
    const QSettings preferencias(QStringLiteral("Marvessa"), QStringLiteral("preferencias"));
    return preferencias.value(QLatin1String(kChaveImpressoraDuplicata)).toString().trimmed();
}

}  // namespace korva
