#pragma once

#include "src/edocs/RegrasEDocObservacao.h"

#include <QList>
#include <QString>

namespace platform::db {
class Database;
}

namespace korva::edoc::observacao {

// The window's Q_Observacoes: one row (TIPO, OBSERVACOES, ID_NOTA_FISCAL) per
// kind whose id is bound (:ID_NOTA_FISCAL, :ID_CTE, :ID_MDFE); the incoming
// invoice's row comes before the outgoing one's.
QString SQLObservacoes();

// Writes Texto into every listed document of the kind, in the list's order,
// in one transaction (joined when the connection has one open): a failure
// leaves none of them written and raises with the database's text. The
// incoming invoices are written through their gateway.
void GravaObservacoes(platform::db::Database& Banco, Documento Doc, const QList<qint64>& Ids, const QString& Texto);

}  // namespace korva::edoc::observacao
