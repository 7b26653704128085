/*
 * Works out which buttons a paid row offers and which way it is cancelled, from the row's fields
 * and the permissions passed in.
 */
#include "src/payments/RegrasTitulosPagos.h"

namespace korva::pagamento {

BotoesTitulosPagos BotoesDaLinha(const LinhaPagamento* linha, int permiteCancelar, bool tipoBaixaPermitido)
{
    BotoesTitulosPagos b;
    if (!linha)
        return b;
    const bool pode = permiteCancelar == 1;
    b.cancelarMovimento = pode;
    b.estornar = pode && linha->Bancario() && !linha->Transacao();
    // estornar is never set for a 'T' row, so such a row gets no cancelarTitulo either.
    b.cancelarTitulo = linha->Transacao() ? b.estornar : pode;
    b.modifica = true;
    b.trocar = linha->especie == QLatin1String("CHE") && tipoBaixaPermitido;
    b.detalheVisivel = linha->Compensacao();
    b.painelCheques = linha->Transacao();
    // A row with a launch origin is undone only as a whole.
    if (!linha->origem.isEmpty()) {
        // cancelarMovimento and trocar keep the values set above.
        b.modifica = false;
        b.cancelarTitulo = false;
        b.estornar = false;
    }
    return b;
}

FormaCancelamento FormaDoCancelamento(const LinhaPagamento& linha)
{
    // Tested first, so a 'T' or 'CD' row that has a bank movement is cancelled as Movimento.
    if (linha.Bancario())
        return FormaCancelamento::Movimento;
    if (linha.Transacao())
        return FormaCancelamento::Transacao;
    if (linha.tipo == QLatin1String("CD"))
        return FormaCancelamento::Compensacao;
    return FormaCancelamento::Fatura;
}

QString MensagemCancelamento(const QString& falha)
{
    if (falha.trimmed().isEmpty())
        return QString::fromUtf8(kOperacaoCancelada);
    return falha + QStringLiteral("\r\r") + QString::fromUtf8(kOperacaoCancelada);
}

}  // namespace korva::pagamento
