#pragma once

#include <QString>
#include <QStringList>

namespace platform::ui {
class GridColumn;
}

// How the list windows order their query by a clicked column: the query's
// text ends with the marker line "/* Clausula ORDER BY */" and one ORDER BY
// line, which every click replaces. `coluna` is the column as SQL (quoted).
namespace korva {

enum class DirecaoOrdem { Nenhuma, Ascendente, Descendente };

// The direction of the next click on `coluna` in a list of the older
// generation: descending after an ascending order on the same column,
// ascending otherwise.
DirecaoOrdem ProximaDirecao(const QString& sql, const QString& coluna);

// The older generation: cut the text just before the marker, or wrap the
// whole statement as "SELECT * FROM (...) X" when it has none, then add the
// marker and "ORDER BY coluna" with the direction's comment.
QString OrdenaTextoSql(const QString& sql, const QString& coluna, DirecaoOrdem direcao);

// The cx generation, on the lines of the statement: CortaOrdemCx drops
// everything from the last line holding the marker (a marker on the first
// line does not count); OrdenaLinhasCx adds the line "/* Clausula WHERE */"
// when asked to, then the marker and "ORDER BY coluna". The window decides
// on the WHERE marker: the list adds it when the text holds none, the
// detail when the text held no order marker.
struct LinhasCortadas {
    QStringList linhas;
    bool tinhaMarcaOrdem = false;
};
LinhasCortadas CortaOrdemCx(const QStringList& linhas);
QStringList OrdenaLinhasCx(QStringList linhas, bool marcaWhere, const QString& coluna);

// The cx title click: orders the query of the clicked column by the
// column's field and opens it; nothing when the column shows no field of a
// query. The WHERE marker is added when the text holds none (lists and
// query windows) or when it held no order marker (detail windows).
enum class MarcaWhereCx { SeNaoHouverWhere, SeNaoHouverOrdem };
void OrdenaPelaColunaCx(platform::ui::GridColumn& coluna, MarcaWhereCx regra);

}  // namespace korva
