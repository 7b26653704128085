#include "src/edocs/cte_impressao/SQLCartaFrete.h"

#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <QStringList>

namespace korva::edoc::cte_impressao {

QList<CartaFrete> CartasFreteDosCTe(platform::db::Database& banco, const QList<qint64>& ctes)
{
    QList<CartaFrete> cartas;
    if (ctes.isEmpty())
        return cartas;
    QStringList ids;
    for (qint64 id : ctes)
        ids << QString::number(id);
    platform::db::Query q(&banco);
    // The ids travel as one parameter, never inside the statement.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT F.SEQUENCIAL_CARTA_FRETE,
       CAST(COALESCE(CAST(C.SERIE AS varchar), '') || CAST(C.NUMERO_DOCUMENTO AS varchar) AS numeric) AS NUMERO_CARTA_FRETE,
       COALESCE(C.CIOT, '') AS REGISTRO_CIOT
  FROM KORVA_FIS.CTE_CARTA_FRETE F
  JOIN KORVA_FIS.CTE C ON C.ID_CTE = F.ID_CTE
 WHERE F.ID_CTE = ANY (CAST(string_to_array(:ids, ',') AS numeric[]))
   AND COALESCE(C.SUBCONTRATADO_FROTA_PROPRIA, 0) = 0
 ORDER BY F.SEQUENCIAL_CARTA_FRETE)SQL"));
    q.ParamByName(QStringLiteral("ids"))->SetAsString(ids.join(QLatin1Char(',')));
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        cartas << CartaFrete{q.FieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE"))->AsLargeInt(),
                             q.FieldByName(QStringLiteral("NUMERO_CARTA_FRETE"))->AsLargeInt(),
                             q.FieldByName(QStringLiteral("REGISTRO_CIOT"))->AsString()};
    return cartas;
}

bool CTeComCartaImpressa(platform::db::Database& banco, qint64 idCte)
{
    platform::db::Query q(&banco);
    q.SQL().SetText(QStringLiteral("SELECT count(*) AS N FROM KORVA_FIS.CTE_CARTA_FRETE F "
                                   "JOIN KORVA_FIS.CTE_CARTA_FRETE_EMISSAO E ON E.ID_CTE_CARTA_FRETE = F.SEQUENCIAL_CARTA_FRETE "
                                   "WHERE F.ID_CTE = CAST(:id_cte AS numeric)"));
    q.ParamByName(QStringLiteral("id_cte"))->SetAsInteger(idCte);
    q.Open();
    return q.FieldByName(QStringLiteral("N"))->AsInteger() > 0;
}

qint64 EmitenteDoCTe(platform::db::Database& banco, qint64 idCte)
{
    platform::db::Query q(&banco);
    q.SQL().SetText(QStringLiteral("SELECT COALESCE(EMITENTE_ID_ENTIDADE, 0) AS EMITENTE FROM KORVA_FIS.CTE "
                                   "WHERE ID_CTE = CAST(:id_cte AS numeric)"));
    q.ParamByName(QStringLiteral("id_cte"))->SetAsInteger(idCte);
    q.Open();
    return q.Eof() ? 0 : q.FieldByName(QStringLiteral("EMITENTE"))->AsLargeInt();
}

bool RetiraCabecalhoCartaFrete(platform::db::Database& banco, qint64 emitenteIdEntidade)
{
    platform::db::Query q(&banco);
    q.SQL().SetText(QStringLiteral("SELECT count(*) AS N FROM KORVA_VEN.PARAMETROS "
                                   "WHERE SEQUENCIAL_TRANSPORTADORA = CAST(:emitente AS numeric) "
                                   "AND RETIRAR_CABECALHO_CARTA_FRETE = 1"));
    q.ParamByName(QStringLiteral("emitente"))->SetAsInteger(emitenteIdEntidade);
    q.Open();
    return q.FieldByName(QStringLiteral("N"))->AsInteger() > 0;
}

QList<qint64> OrdensAbastecimentoDosCTe(platform::db::Database& banco, const QList<qint64>& ctes)
{
    QList<qint64> ordens;
    if (ctes.isEmpty())
        return ordens;
    QStringList ids;
    for (qint64 id : ctes)
        ids << QString::number(id);
    platform::db::Query q(&banco);
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT DISTINCT A.ID_CTE_VIAGEM_ABASTECIMENTO, A.CODIGO_ORDEM_ABASTECIMENTO
  FROM KORVA_FIS.CTE_VIAGEM_ABASTECIMENTO A
  JOIN KORVA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = A.ID_CTE_VIAGEM
  JOIN KORVA_FIS.CTE C ON C.ID_CTE = V.ID_CTE
  LEFT JOIN KORVA_FIS.CATEGORIA_CTE CC ON CC.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE
 WHERE C.ID_CTE = ANY (CAST(string_to_array(:ids, ',') AS numeric[]))
   AND A.DATA_CANCELAMENTO IS NULL
   AND A.SEQUENCIAL_NOTA_ENTRADA IS NULL
   AND COALESCE(CC.DOCUMENTO_MANUAL, 0) = 0
 ORDER BY A.CODIGO_ORDEM_ABASTECIMENTO, A.ID_CTE_VIAGEM_ABASTECIMENTO)SQL"));
    q.ParamByName(QStringLiteral("ids"))->SetAsString(ids.join(QLatin1Char(',')));
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        ordens << q.FieldByName(QStringLiteral("CODIGO_ORDEM_ABASTECIMENTO"))->AsLargeInt();
    return ordens;
}

}  // namespace korva::edoc::cte_impressao
