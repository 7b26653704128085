#pragma once

#include <QChar>
#include <QString>
#include <QVariant>

#include <functional>

// What the title's "Nota Entrada" tab lists of its incoming invoice.
namespace korva::titulo_pagar {

// The invoice's titles (parameter pb_Sequencial_Nota_Entrada): its own ones
// without instalment rows plus those its instalments name, oldest issue first.
QString SQLVencimentosNotaEntrada();

// The files of an invoice (parameter SEQUENCIAL_NOTA_ENTRADA): its own ones
// (TIPO 'N'), then those of its titles, of the titles its instalments name
// and of the livestock settlements that include it (TIPO 'T'); ID_ANEXO is
// the file's key in its table.
QString SQLAnexosNotaEntrada();

// Writes a file of that list out and opens it (see AbreAnexoTitulo).
QString AbreAnexoDaNota(QChar tipo, const QVariant& idAnexo, const std::function<bool(const QString&)>& abre);

}  // namespace korva::titulo_pagar
