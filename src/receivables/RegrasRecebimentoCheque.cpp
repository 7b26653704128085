/*
 * Compares receipt and cheque totals as formatted text and limits how titles and cheques combine.
 */
#include "src/receivables/RegrasRecebimentoCheque.h"

#include "src/foundation/core/Formatacao.h"

namespace korva::recebimento {

bool ValoresConferem(const platform::Decimal& titulos, const platform::Decimal& cheques)
{
    // Totals of 100.001 and 100.004 agree, as both show 100.00.
    const QString formato = QStringLiteral(",##0.00");
    return FormatFloat(formato, titulos) == FormatFloat(formato, cheques);
}

bool PermiteAdicionarCheque(int titulos, int cheques) { return !(titulos > 1 && cheques >= 1); }

}  // namespace korva::recebimento
