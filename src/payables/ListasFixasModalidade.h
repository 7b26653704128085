#pragma once

#include <QString>

// The fixed lists the payment modality window offers in its lookups: the GPS
// payment codes of the Unibanco tax page and the Citibank branches.
namespace korva::titulo_pagar {

// GPS codes with the identifier each needs ("Tipo documento"); the
// descriptions come from the INSS code table, empty for a code it lacks.
QString SQLTipoDocUnb();

// Citibank branches: "Código" (text) and "Filial".
QString SQLFilialCitiBank();

// The name of a Citibank branch; empty for an empty code or one no branch has.
QString FilialCitibank(const QString& codigo);

}  // namespace korva::titulo_pagar
