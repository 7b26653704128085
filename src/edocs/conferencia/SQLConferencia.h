#pragma once

#include <QString>

// Statements of the NF-e conference copy.
namespace korva::edoc::conferencia::sql {

// One row per NF-e of KORVA.CLAUSULA_IN key 5: issuer, recipient, totals,
// carrier and volumes.
QString DanfeConferencia();
// The items of :id_nota_fiscal.
QString DanfeConferenciaItem();
// The instalments of :id_nota_fiscal whose value is above zero.
QString DanfeConferenciaFatura();

}  // namespace korva::edoc::conferencia::sql
