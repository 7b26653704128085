/*
 * Adds to the dataset's row write a callback that receives the key of the credit just written.
 */
#include "src/settlement/ConjuntoCreditos.h"

#include "platform/db/Conversions.h"
#include "platform/db/Field.h"

namespace korva::liquidacao::credito {

void ConjuntoCreditos::ApplyRow(platform::db::UpdateKind kind, int row)
{
    platform::db::Query::ApplyRow(kind, row);
    // Runs after the base write, so the callback finds the row already written; deletes end here.
    if (kind == platform::db::UpdateKind::Delete || !AposEscrever || !UpdateObject)
        return;
    const platform::db::Field& chave = *FieldByName(QStringLiteral("SEQUENCIAL_CREDITO_INDEFINIDO"));
    AposEscrever(platform::db::convert::ToInteger(chave.DataType(), RowValue(row, chave)));
}

}  // namespace korva::liquidacao::credito
