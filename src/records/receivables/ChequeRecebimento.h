#pragma once

namespace platform::db {
class UpdateSQL;
}

// The post-dated cheques a receipt by cheques takes (korva_fin.cheque_pre):
// the statements of the cheque list's cached updates.
namespace korva::registros {

// Insert, update and delete by SEQUENCIAL_CHEQUE_PRE (old value in the
// WHERE); the field NUMERO_CONTA is stored as CONTA and VENCIMENTO as
// DATA_VENCIMENTO.
void PreparaChequesRecebimento(platform::db::UpdateSQL& atualizacao);

}  // namespace korva::registros
