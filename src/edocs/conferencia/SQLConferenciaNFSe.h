#pragma once

#include <QString>

// Statements of the NFS-e conference copy.
namespace korva::edoc::conferencia::sql {

// One row per NFS-e of KORVA.CLAUSULA_IN key 5 and block of :itens_por_bloco
// services (bloco from 0): provider, taker, total and situation.
QString DanfeConferenciaNFSe();
// The services of :id_nota_fiscal in block :bloco.
QString DanfeConferenciaNFSeItem();

}  // namespace korva::edoc::conferencia::sql
