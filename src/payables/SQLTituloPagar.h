#pragma once

#include <QString>
#include <QStringList>

// The query of the titles-payable list, with the optional criterion blocks
// all switched off (its writes are the title's gateway's).
namespace korva::titulo_pagar {

QString SQLListaTituloPagar();

// Every criterion block of the list query.
const QStringList& BlocosCriterio();

}  // namespace korva::titulo_pagar
