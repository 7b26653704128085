/*
 * Checks typed dates and amounts, giving a refusal text or nullopt when the value is accepted.
 */
#include "src/settlement/ValoresDigitados.h"

namespace korva::liquidacao {

bool DataForaDoIntervalo(const QDate& data)
{
    // Both limits are accepted: 31/12/2099 passes and 01/01/2100 does not.
    return data.isValid() && (data < QDate(1900, 1, 1) || data > QDate(2099, 12, 31));
}

std::optional<QString> RecusaDatas(std::initializer_list<QDate> datas)
{
    for (const QDate& data : datas)
        if (DataForaDoIntervalo(data))
            return kDataInvalida;
    return std::nullopt;
}

std::optional<QString> RecusaNegativo(const platform::Decimal& valor, const QString& doQue)
{
    // Zero is accepted; only amounts below it get the message.
    if (valor >= platform::Decimal())
        return std::nullopt;
    return QStringLiteral("O valor %1 não pode ser negativo!").arg(doQue);
}

std::optional<QString> PrimeiraRecusa(std::initializer_list<std::optional<QString>> recusas)
{
    // The refusals arrive already evaluated; the loop just picks one.
    for (const auto& recusa : recusas)
        if (recusa)
            return recusa;
    return std::nullopt;
}

}  // namespace korva::liquidacao
