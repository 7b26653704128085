#pragma once

#include <QString>
#include <QStringList>

// The statements of the titles-payable list: its query, with the optional
// criterion blocks all switched off, and the update object's writes.
namespace korva::titulo_pagar {

QString SQLListaTituloPagar();
QString SQLInsereTituloPagar();
QString SQLAlteraTituloPagar();
QString SQLExcluiTituloPagar();

// Every criterion block of the list query.
const QStringList& BlocosCriterio();

}  // namespace korva::titulo_pagar
