#include "src/settlement/RegrasDialogosIdentificacaoCredito.h"

namespace korva::liquidacao::credito {

std::optional<QString> ContaFaltando(const std::array<ValorEConta, 4>& pares)
{
    static const char* const kMensagens[] = {"Falta Conta Acréscimo 1 !", "Falta Conta Acréscimo 2 !",
                                             "Falta Conta Desconto 1 !", "Falta Conta Desconto 2 !"};
    for (std::size_t i = 0; i < pares.size(); ++i)
        if (pares[i].valor.Sign() > 0 && pares[i].conta.trimmed().isEmpty())
            return QString::fromUtf8(kMensagens[i]);
    return std::nullopt;
}

bool DataMovimentoChequeAceita(const QDate& dataLinha, const std::optional<QDate>& ultimaMovimentacao)
{
    return !ultimaMovimentacao || !ultimaMovimentacao->isValid() || dataLinha >= *ultimaMovimentacao;
}

QString PerguntaDataMovimentoCheque(const QDate& ultimaMovimentacao, const QDate& dataCredito)
{
    const QString formato = QStringLiteral("dd/MM/yyyy");
    return QStringLiteral("A última data de movimentação deste cheque (") + ultimaMovimentacao.toString(formato)
           + QStringLiteral(")\ré maior do que a data do crédito (") + dataCredito.toString(formato)
           + QStringLiteral(")\rDeseja informar uma data válida ?");
}

}  // namespace korva::liquidacao::credito
