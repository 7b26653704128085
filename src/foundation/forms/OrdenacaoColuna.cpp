/*
 * Rewrites the ORDER BY part of a query's text when the user clicks a column title. The older
 * generation works on the whole text, with ProximaDirecao choosing the direction that
 * OrdenaTextoSql writes. The cx generation works on lines: OrdenaPelaColunaCx cuts the old order,
 * appends the new one and opens the query.
 */
#include "src/foundation/forms/OrdenacaoColuna.h"

#include "platform/db/Query.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/data/GridColumns.h"
#include "src/foundation/forms/C_PesquisaGlobalSql.h"

namespace korva {

namespace {

// ProximaDirecao searches for this exact text, so the direction is remembered in the SQL itself
// and a change here must keep both uses in step.
const QString kAsc = QStringLiteral(" ASC /* ORDER ASC */");
const QString kDesc = QStringLiteral(" DESC /* ORDER DESC */");

QString LinhaOrderBy(const QString& coluna) { return QStringLiteral("ORDER BY ") + coluna; }

}  // namespace

DirecaoOrdem ProximaDirecao(const QString& sql, const QString& coluna)
{
    return sql.contains(LinhaOrderBy(coluna) + kAsc) ? DirecaoOrdem::Descendente : DirecaoOrdem::Ascendente;
}

QString OrdenaTextoSql(const QString& sql, const QString& coluna, DirecaoOrdem direcao)
{
    const qsizetype marca = sql.indexOf(kClausulaOrderBy);
    // Without a marker, "SELECT * FROM T" becomes "SELECT * FROM (SELECT * FROM T) X". The next
    // click finds the marker and cuts there, so the wrapping happens once.
    QString texto = marca >= 0 ? sql.left(marca) : QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") X");
    if (!texto.isEmpty() && !texto.endsWith(u'\n'))
        texto += u'\n';
    // With Nenhuma the line gets no direction, and ProximaDirecao then answers Ascendente.
    QString ordem = LinhaOrderBy(coluna);
    if (direcao == DirecaoOrdem::Ascendente)
        ordem += kAsc;
    else if (direcao == DirecaoOrdem::Descendente)
        ordem += kDesc;
    return texto + kClausulaOrderBy + u'\n' + ordem + u'\n';
}

LinhasCortadas CortaOrdemCx(const QStringList& linhas)
{
    LinhasCortadas resultado{linhas, false};
    // A marker on the very first line does not count.
    for (qsizetype i = linhas.size() - 1; i >= 1; --i)
        if (linhas[i].contains(kClausulaOrderBy)) {
            resultado.linhas = linhas.mid(0, i);
            resultado.tinhaMarcaOrdem = true;
            break;
        }
    return resultado;
}

QStringList OrdenaLinhasCx(QStringList linhas, bool marcaWhere, const QString& coluna)
{
    if (marcaWhere)
        linhas << kClausulaWhere;
    linhas << kClausulaOrderBy << LinhaOrderBy(coluna);
    return linhas;
}

void OrdenaPelaColunaCx(platform::ui::GridColumn& coluna, MarcaWhereCx regra)
{
    platform::ui::WaitCursor ampulheta;
    platform::db::Field* campo = coluna.Field();
    auto* query = campo ? dynamic_cast<platform::db::Query*>(campo->GetDataSet()) : nullptr;
    if (!query)
        return;
    const QString nome = ColunaSql(*query, campo->FieldName());
    const LinhasCortadas cortadas = CortaOrdemCx(query->SQL().Lines());
    // Both rules look at the text after the cut, so a WHERE marker that stood below the order
    // marker no longer counts.
    const bool marcaWhere = regra == MarcaWhereCx::SeNaoHouverOrdem
                                ? !cortadas.tinhaMarcaOrdem
                                : !cortadas.linhas.join(u'\n').contains(kClausulaWhere);
    query->SQL().SetText(OrdenaLinhasCx(cortadas.linhas, marcaWhere, nome).join(u'\n'));
    query->Open();
}

}  // namespace korva
