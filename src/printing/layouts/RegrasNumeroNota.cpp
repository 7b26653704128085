/*
 * Checks the typed invoice number against the expected one and words the refusal.
 */
#include "src/printing/layouts/RegrasNumeroNota.h"

#include "src/foundation/core/Formatacao.h"

namespace korva::impressao {

std::optional<QString> RecusaNumeroNota(const QString& digitado, double esperado)
{
    // Empty text gets its own message and never reaches the conversion.
    if (digitado.isEmpty())
        return QStringLiteral("É necessário informar o número da Nota!");
    // Compares numeric values; the message still quotes the text as typed.
    if (korva::StrToFloat(digitado) != esperado)
        return QStringLiteral("O Número de Documento informado (") + digitado
               + QStringLiteral(") não corresponde com a Sequencia correta de Numeração das Notas (")
               + korva::FloatToStr(esperado) + QStringLiteral("). Por favor, verifique!");
    return std::nullopt;
}

}  // namespace korva::impressao
