/*
 * Tests a credit return one condition at a time and hands back the message of the first that
 * fails, using only the facts in DevolucaoAGravar.
 */
#include "src/settlement/RegrasDevolucaoCredito.h"

namespace korva::liquidacao::credito {

std::optional<QString> RecusaDevolucao(const DevolucaoAGravar& d)
{
    if (!d.temConta)
        return kDevolucaoSemConta;
    // A history that does not exist stops here too, as the flag is then false.
    if (!d.historico.deEspecieDebito)
        return kDevolucaoHistoricoCredito;
    if (d.historico.geraCreditoIndefinido)
        return kDevolucaoHistoricoGeraCredito;
    if (d.historico.transferencia)
        return kDevolucaoHistoricoTransferencia;
    // Must precede the next test, which dereferences the optional.
    if (!d.tipoEspecie)
        return kDevolucaoEspecieInvalida;
    if (*d.tipoEspecie != QLatin1String("D"))
        return kDevolucaoEspecieCredito;
    if (d.empenho.trimmed().isEmpty())
        return d.planoContasUnificado ? kDevolucaoSemContaContabil : kDevolucaoSemEmpenho;
    if (!d.empenhoFinanceiroAtivo)
        return d.planoContasUnificado ? kDevolucaoContaContabilInvalida : kDevolucaoEmpenhoInvalido;
    return std::nullopt;
}

}  // namespace korva::liquidacao::credito
