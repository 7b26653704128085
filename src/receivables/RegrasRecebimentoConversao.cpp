/*
 * Works out what remains for a new title in a conversion and compares totals by the same cents
 * rule as cheque receipts.
 */
#include "src/receivables/RegrasRecebimentoConversao.h"

#include "src/receivables/RegrasRecebimentoCheque.h"

namespace korva::recebimento {

using platform::Decimal;

Decimal ValorNovoTitulo(const Decimal& totalOrigem, const std::vector<Decimal>& destinos)
{
    Decimal resto = totalOrigem;
    for (const Decimal& d : destinos)
        resto -= d;
    // From 100, targets of 60 and 25 leave 15; targets of 60 and 50 would leave -10, which becomes
    // 0.
    return resto > Decimal() ? resto : Decimal();
}

bool TotaisConversaoConferem(const Decimal& origem, const Decimal& destinos) { return ValoresConferem(origem, destinos); }

QString MensagemGrupoEmpenho(bool planoContasUnificado)
{
    return planoContasUnificado
               ? QStringLiteral("A conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !")
               : QStringLiteral(
                     "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !");
}

}  // namespace korva::recebimento
