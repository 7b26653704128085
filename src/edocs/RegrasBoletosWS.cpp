/*
 * Small stateless rules on boleto titles: default remittance kind, missing bank number and failure
 * text.
 */
#include "src/edocs/RegrasBoletosWS.h"

namespace korva::edoc::boletos_ws {

QString TipoRemessaOuSM(const QString& TipoRemessa)
{
    const QString tipo = TipoRemessa.trimmed();
    return tipo.isEmpty() ? QStringLiteral("SM") : tipo;
}

// Spaces are trimmed first, so " . " counts as missing, while "0" counts as a number.
bool PrecisaNossoNumero(const QVariant& NumeroTituloBanco)
{
    if (NumeroTituloBanco.isNull())
        return true;
    const QString numero = NumeroTituloBanco.toString().trimmed();
    return numero.isEmpty() || numero == u".";
}

QString FalhaNossoNumero(const QString& NumeroTitulo, const QString& Erro)
{
    return QStringLiteral("Não foi possível gerar o Nosso Número do título %1: %2").arg(NumeroTitulo, Erro);
}

}  // namespace korva::edoc::boletos_ws
