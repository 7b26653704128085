/*
 * Reads one currency for a settlement transaction and builds the text of the currency lookup.
 * LeMoeda runs its query at once and copies the row into a plain struct. TextoPesquisaMoeda runs
 * nothing: it returns SQL whose :WordSearch is still to be bound.
 */
#include "src/settlement/SQLMoedaTransacao.h"

#include "src/foundation/data/ConsultaSql.h"

namespace korva::liquidacao::moeda::sql {

std::optional<MoedaLida> LeMoeda(qint64 codigo, const QDate& data)
{
    // The cross join with the single configuration row means that without a configuration no
    // currency is found, even for a code that exists in indice.
    auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT i.codigo_indice, k.moeda_nacional,
       coalesce(k.moeda_estrangeira1, 0) moeda_estrangeira1, coalesce(k.moeda_estrangeira2, 0) moeda_estrangeira2,
       korva_fin.valor_indice(i.codigo_indice, CAST(:DATA AS date)) tc_valor
  FROM korva_fin.indice i
 CROSS JOIN (SELECT * FROM korva.config_korva LIMIT 1) k
 WHERE i.codigo_indice = :CODIGO)SQL"),
                              {{"CODIGO", codigo}, {"DATA", data}});
    if (q->Eof())
        return std::nullopt;
    MoedaLida m;
    m.codigo = q->FieldByName(QStringLiteral("CODIGO_INDICE"))->AsLargeInt();
    m.nacional = q->FieldByName(QStringLiteral("MOEDA_NACIONAL"))->AsLargeInt();
    m.estrangeira1 = q->FieldByName(QStringLiteral("MOEDA_ESTRANGEIRA1"))->AsLargeInt();
    m.estrangeira2 = q->FieldByName(QStringLiteral("MOEDA_ESTRANGEIRA2"))->AsLargeInt();
    // A null index value is not copied, so valorIndice keeps its default.
    if (!q->FieldByName(QStringLiteral("TC_VALOR"))->IsNull())
        m.valorIndice = q->FieldByName(QStringLiteral("TC_VALOR"))->AsDecimal();
    return m;
}

QString TextoPesquisaMoeda(bool internacional)
{
    QString texto = QStringLiteral(R"SQL(SELECT i.descricao "Descricao", i.codigo_indice "Código"
  FROM korva_fin.indice i
 WHERE i.descricao LIKE :WordSearch)SQL");
    // This condition has to go in before the ORDER BY, which closes the statement.
    if (!internacional)
        texto += QStringLiteral(R"SQL(
   AND i.codigo_indice IN (SELECT k.moeda_nacional FROM korva.config_korva k
                           UNION SELECT coalesce(k.moeda_estrangeira1, 0) FROM korva.config_korva k
                           UNION SELECT coalesce(k.moeda_estrangeira2, 0) FROM korva.config_korva k))SQL");
    return texto + QStringLiteral("\n ORDER BY i.descricao");
}

}  // namespace korva::liquidacao::moeda::sql
