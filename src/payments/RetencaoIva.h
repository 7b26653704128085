#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

#include <vector>

namespace platform::db {
class Query;
class UpdateSQL;
}  // namespace platform::db

// The IVA withholding receipt of a write-off (country 5860): the new row's
// key and state, the number's mask, the withheld total and the receipts to
// print with their layouts.
namespace korva::pagamento {

inline const QString kLayoutRetencaoAusente =
    QStringLiteral("Layout não informado no cadastro de parametros de retenção IVA! Por favor, verifique!");

// Opens the receipt dataset empty (the dialog only inserts) with its update
// statements.
void AbreComprovante(platform::db::Query& comprovante, platform::db::UpdateSQL& atualizacao, qint64 empresa);
// Appends the receipt row: its key from KORVA_FIS.SQ_COMPROVANTE_RETENCAO_IVA (the one the confirmation uses), state "D".
void NovoComprovante(platform::db::Query& comprovante);
// The number's input mask of the local company's incoming-invoice parameters; empty: free.
QString MascaraComprovante(qint64 empresaLocal);
// What the transaction withholds at the base date.
platform::Decimal TotalRetencao(qint64 transacao, const QDate& dataBase);

struct ComprovanteImpressao {
    qint64 id = 0;
    qint64 layout = 0;  // 0: none set
};
std::vector<ComprovanteImpressao> ComprovantesParaImprimir(qint64 comprovante);
// State "I" and the printing time; committed at once.
void MarcaComprovanteImpresso(qint64 comprovante);

}  // namespace korva::pagamento
