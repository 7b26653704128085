/*
 * Decides from a load's monitoring flag, invoice counts and status whether its trip is sent or
 * cancelled.
 */
#include "src/edocs/integracoes/RegrasIntegracoes.h"

#include "platform/core/Exceptions.h"

namespace korva::edoc::integracoes {

bool EnviaTrafegus(const SituacaoRomaneio& r)
{
    if (r.utilizaMonitoramento != 1 || r.notasPendentes > 0)
        return false;
    // This must come before the conversion, which would reject "P".
    if (r.statusMonitoramento == u"P")
        return true;
    bool ok = false;
    // Numeric forms of zero such as " 0 " or "0.0" count as not sent, "1" gives false, and an
    // empty status raises.
    const double status = r.statusMonitoramento.trimmed().toDouble(&ok);
    if (!ok)
        throw platform::Exception(
            QStringLiteral("'%1' não é um valor numérico válido.").arg(r.statusMonitoramento));
    return status == 0;
}

bool EnviaMonitoramento(const SituacaoRomaneio& r)
{
    return r.utilizaMonitoramento == 1 && r.notasPendentes <= 0 && r.statusMonitoramento == u"P";
}

bool CancelaMonitoramento(const SituacaoRomaneio& r)
{
    return r.utilizaMonitoramento == 1 && r.notasPendentes <= 0 &&
           (r.statusMonitoramento == u"A" || r.statusMonitoramento == u"M") && r.notasAprovadas <= 0;
}

}  // namespace korva::edoc::integracoes
