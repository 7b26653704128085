/*
 * Holds the cheque dialog's checks and texts for missing accounts, movement dates and the net
 * suggestion. They are stateless and independent of each other; the suggestion itself is worked
 * out by the settlement's title dialog rules.
 */
#include "src/settlement/RegrasDialogosIdentificacaoCredito.h"

#include "src/settlement/RegrasLiquidacaoTituloModifica.h"

namespace korva::liquidacao::credito {

std::optional<QString> ContaFaltando(const std::array<ValorEConta, 4>& pares)
{
    static const char* const kMensagens[] = {"Falta Conta Acréscimo 1 !", "Falta Conta Acréscimo 2 !",
                                             "Falta Conta Desconto 1 !", "Falta Conta Desconto 2 !"};
    // The index pairs each amount with its message, so pares and kMensagens must keep the same
    // order. An account of blanks counts as missing.
    for (std::size_t i = 0; i < pares.size(); ++i)
        if (pares[i].valor.Sign() > 0 && pares[i].conta.trimmed().isEmpty())
            return QString::fromUtf8(kMensagens[i]);
    return std::nullopt;
}

bool DataMovimentoChequeAceita(const QDate& dataLinha, const std::optional<QDate>& ultimaMovimentacao)
{
    // An absent or invalid last date sets no limit, and the same day is accepted.
    return !ultimaMovimentacao || !ultimaMovimentacao->isValid() || dataLinha >= *ultimaMovimentacao;
}

SugestaoValor SugestaoDoDialogo(const platform::Decimal& liquido, const platform::Decimal& aberto)
{
    // Returning here leaves label and value empty and keeps SugestaoPeloLiquido from being called
    // with an open value of zero or less.
    if (aberto.Sign() <= 0)
        return {};
    const auto s = korva::liquidacao::modifica::SugestaoPeloLiquido(liquido, aberto);
    return {s.rotulo, s.valor};
}

QString PerguntaDataMovimentoCheque(const QDate& ultimaMovimentacao, const QDate& dataCredito)
{
    const QString formato = QStringLiteral("dd/MM/yyyy");
    return QStringLiteral("A última data de movimentação deste cheque (") + ultimaMovimentacao.toString(formato)
           + QStringLiteral(")\ré maior do que a data do crédito (") + dataCredito.toString(formato)
           + QStringLiteral(")\rDeseja informar uma data válida ?");
}

}  // namespace korva::liquidacao::credito
