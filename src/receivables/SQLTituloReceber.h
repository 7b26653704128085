#pragma once

#include <QString>
#include <QStringList>

namespace korva::titulo_receber {

// The list's query as designed: every title column, the names of what it
// points at and the computed values, its optional criterion blocks switched
// off, and the ordering mark at the end.
QString SQLListaTituloReceber();

// Every criterion block of the list's query, in the order they are switched off.
const QStringList& BlocosCriterio();

}  // namespace korva::titulo_receber
