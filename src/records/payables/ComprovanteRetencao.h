#pragma once

#include <QtGlobal>

namespace platform::db {
class UpdateSQL;
}

// The IVA withholding receipts of payments (korva_fis.comprovante_retencao_iva).
namespace korva::registros::pagar {

// Update statements of a write-off's receipt row: inserted with its creation
// time and user, changed and deleted by its key.
void PreparaAtualizacaoComprovante(platform::db::UpdateSQL& atualizacao);
// State "I" and the printing time of a printed receipt, committed at once.
void MarcaComprovanteImpresso(qint64 comprovante);

}  // namespace korva::registros::pagar
