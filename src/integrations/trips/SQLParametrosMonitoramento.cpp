/*
 * Reads a company's monitoring settings and the state of a load list, so that other code can
 * decide whether an action may go ahead. LeParametrosMonitoramento comes first: its result chooses
 * the API in EscolheIdApi and steers LeEstadoValidacao, which queries routes and points of
 * interest only for layout "P", through LeRotaRomaneio.
 */
#include "src/integrations/trips/SQLParametrosMonitoramento.h"

#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"

namespace korva::integracoes::viagens {

using platform::db::Query;

namespace {

// Keeps a null column apart from a stored 0, which LeEstadoValidacao needs to tell whether an API
// or a default PGR is set.
std::optional<double> Opcional(Query& q, const char* campo)
{
    if (q.FieldByName(campo)->IsNull())
        return std::nullopt;
    return q.FieldByName(campo)->AsFloat();
}

// The company comes first here and the load list second. Both are doubles, so a swapped call would
// compile and simply find no rows or the wrong ones.
void ChavesRomaneio(Query& q, double codigoEmpresa, double sequencialRomaneio)
{
    q.ParamByName("EMPRESA")->SetAsFloat(codigoEmpresa);
    q.ParamByName("ROMANEIO")->SetAsFloat(sequencialRomaneio);
}

}  // namespace

ParametrosMonitoramento LeParametrosMonitoramento(double codigoEmpresa)
{
    Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT LAYOUT_INTEGRACAO, ID_API_CARGA_PATHFIND, ID_API_CARGA_TRAFEGUS,
       CODIGO_PGR_PADRAO, ID_API_RAVEX
  FROM KORVA_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :EMPRESA)SQL"));
    q.ParamByName("EMPRESA")->SetAsFloat(codigoEmpresa);
    q.Open();
    ParametrosMonitoramento p;
    if (q.IsEmpty())
        return p;
    // Trimmed because the layout is later compared exactly with one-letter codes, and a padded "P
    // " would match none of them.
    p.layout = q.FieldByName("LAYOUT_INTEGRACAO")->AsString().trimmed();
    p.idApiPathfind = Opcional(q, "ID_API_CARGA_PATHFIND");
    p.idApiTrafegus = Opcional(q, "ID_API_CARGA_TRAFEGUS");
    p.codigoPgrPadrao = Opcional(q, "CODIGO_PGR_PADRAO");
    p.idApiRavex = Opcional(q, "ID_API_RAVEX");
    return p;
}

// Gives 0 when the layout is unknown or its API id is not set. The comparison is case-sensitive,
// so "x" counts as unknown.
double EscolheIdApi(const ParametrosMonitoramento& p)
{
    std::optional<double> chave;
    if (p.layout == QLatin1String("P"))
        chave = p.idApiPathfind;
    else if (p.layout == QLatin1String("T"))
        chave = p.idApiTrafegus;
    else if (p.layout == QLatin1String("X"))
        chave = p.idApiRavex;
    return chave.value_or(0);
}

EstadoValidacao LeEstadoValidacao(const ParametrosMonitoramento& p, double codigoEmpresa, double sequencialRomaneio,
                                  const QString& acao)
{
    EstadoValidacao e;
    e.layout = p.layout;
    e.acao = acao;
    // Only the id of the layout in use counts: layout "T" with just a Pathfind id has no API.
    e.possuiApi = (p.layout == QLatin1String("P") && p.idApiPathfind)
                  || (p.layout == QLatin1String("T") && p.idApiTrafegus)
                  || (p.layout == QLatin1String("X") && p.idApiRavex);
    e.possuiPgr = p.codigoPgrPadrao.has_value();

    Query status(&BancoCompartilhado());
    status.SQL().SetText(QStringLiteral(R"SQL(SELECT COALESCE(NULLIF(TRIM(STATUS_MONITORAMENTO), ''), '0') AS STATUS
  FROM KORVA_VEN.ROMANEIO
 WHERE CODIGO_EMPRESA = :EMPRESA AND SEQUENCIAL_ROMANEIO = :ROMANEIO)SQL"));
    ChavesRomaneio(status, codigoEmpresa, sequencialRomaneio);
    status.Open();
    // An unreadable status is compared as text by the checks: none of 0..3 matches.
    bool ok = false;
    // A list that isn't found and a blank status both give 0. A failed conversion also returns 0,
    // so ok is what tells it from a real 0: "2" gives 2, while "A" becomes -1 just below.
    e.status = status.IsEmpty() ? 0 : status.FieldByName("STATUS")->AsString().toInt(&ok);
    if (!status.IsEmpty() && !ok)
        e.status = -1;

    // The other layouts stop here, so their route and POI fields keep their initial values.
    if (p.layout != QLatin1String("P"))
        return e;
    Query semRota(&BancoCompartilhado());
    semRota.SQL().SetText(QStringLiteral(R"SQL(SELECT SEQUENCIAL_PEDIDO
  FROM KORVA_VEN.PEDIDO
 WHERE CODIGO_EMPRESA = :EMPRESA AND SEQUENCIAL_ROMANEIO = :ROMANEIO AND ROTA_MONITORAMENTO_ID IS NULL
 ORDER BY SEQUENCIAL_PEDIDO)SQL"));
    ChavesRomaneio(semRota, codigoEmpresa, sequencialRomaneio);
    semRota.Open();
    // Only the lowest-numbered order without a route is reported, even if several lack one. Format
    // 'f' with 0 decimals matters: the default would write 1234567 as "1.23457e+06".
    if (!semRota.IsEmpty())
        e.pedidoSemRota = QString::number(semRota.FieldByName("SEQUENCIAL_PEDIDO")->AsFloat(), 'f', 0);

    const RotaRomaneio rota = LeRotaRomaneio(codigoEmpresa, sequencialRomaneio);
    e.possuiPoi = !rota.pois.isEmpty();
    // The POI message names the load list's first order.
    Query primeiro(&BancoCompartilhado());
    primeiro.SQL().SetText(QStringLiteral(R"SQL(SELECT MIN(SEQUENCIAL_PEDIDO) AS PEDIDO
  FROM KORVA_VEN.PEDIDO
 WHERE CODIGO_EMPRESA = :EMPRESA AND SEQUENCIAL_ROMANEIO = :ROMANEIO)SQL"));
    ChavesRomaneio(primeiro, codigoEmpresa, sequencialRomaneio);
    primeiro.Open();
    // MIN without grouping returns one row even for a list without orders, so the test is for a
    // null value and not for an empty result.
    if (!primeiro.FieldByName("PEDIDO")->IsNull())
        e.pedidoReferencia = QString::number(primeiro.FieldByName("PEDIDO")->AsFloat(), 'f', 0);
    return e;
}

// Gives two route ids that may differ: idRotaPois comes from the orders that have a POI, idRota
// from the list's lowest-numbered order, with or without one. DISTINCT works on the pair, so a POI
// used under two routes is listed twice.
RotaRomaneio LeRotaRomaneio(double codigoEmpresa, double sequencialRomaneio)
{
    RotaRomaneio r;
    Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT DISTINCT ROTA_MONITORAMENTO_POI, ROTA_MONITORAMENTO_ID
  FROM KORVA_VEN.PEDIDO
 WHERE CODIGO_EMPRESA = :EMPRESA AND SEQUENCIAL_ROMANEIO = :ROMANEIO AND ROTA_MONITORAMENTO_POI IS NOT NULL
 ORDER BY ROTA_MONITORAMENTO_ID, ROTA_MONITORAMENTO_POI)SQL"));
    ChavesRomaneio(q, codigoEmpresa, sequencialRomaneio);
    q.Open();
    while (!q.Eof()) {
        // Keeps the first route id that isn't empty; later rows add only their POI.
        if (r.idRotaPois.isEmpty())
            r.idRotaPois = q.FieldByName("ROTA_MONITORAMENTO_ID")->AsString();
        r.pois << q.FieldByName("ROTA_MONITORAMENTO_POI")->AsString();
        q.Next();
    }
    Query primeiro(&BancoCompartilhado());
    primeiro.SQL().SetText(QStringLiteral(R"SQL(SELECT COALESCE(ROTA_MONITORAMENTO_ID, '0') AS ROTA
  FROM KORVA_VEN.PEDIDO
 WHERE CODIGO_EMPRESA = :EMPRESA AND SEQUENCIAL_ROMANEIO = :ROMANEIO
 ORDER BY SEQUENCIAL_PEDIDO
 LIMIT 1)SQL"));
    ChavesRomaneio(primeiro, codigoEmpresa, sequencialRomaneio);
    primeiro.Open();
    // "0" stands for no route, whether the list has no orders or its first order has a null route.
    r.idRota = primeiro.IsEmpty() ? QStringLiteral("0") : primeiro.FieldByName("ROTA")->AsString();
    return r;
}

}  // namespace korva::integracoes::viagens
