#pragma once

#include <QString>

// Statements of the NF-e conference copy.
namespace korva::edoc::conferencia::sql {

// One row per NF-e of KORVA.CLAUSULA_IN key 5 and block of :itens_por_bloco
// items (bloco from 0; one block for an invoice without items): issuer,
// recipient, totals, carrier and volumes.
QString DanfeConferencia();
// The items of :id_nota_fiscal in block :bloco.
QString DanfeConferenciaItem();
// The instalments of :id_nota_fiscal whose value is above zero.
QString DanfeConferenciaFatura();

}  // namespace korva::edoc::conferencia::sql
