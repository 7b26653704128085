/*
 * Plain functions from values to a verdict or a Portuguese sentence, with no state or database
 * access; the receipt report calls DadosRecibo for each page it fills.
 */
#include "src/edocs/comprovantes/RegrasComprovantes.h"

#include "platform/core/Decimal.h"
#include "src/foundation/core/Formatacao.h"

namespace korva::edoc::comprovantes {

QString RecusaEscolha(bool ComprovanteEntrega, bool RelacaoCanhotos)
{
    if (ComprovanteEntrega || RelacaoCanhotos)
        return {};
    return QStringLiteral("Não foi selecionado uma opção para impressão!");
}

bool NotaImprimivel(const QString& Situacao, int FormaEmissao, int GeraDocSemValidadeFiscal)
{
    const QString s = Situacao.trimmed().toUpper();
    if (s == u"A" || s == u"C")
        return true;
    // Reached for any other situation, blank included: form 1 with a zero category flag is
    // refused, while form 2 or a flag of 1 lets the invoice print.
    return FormaEmissao != 1 || GeraDocSemValidadeFiscal != 0;
}

QString AvisoNaoImprimiveis(const QStringList& Numeros)
{
    return QStringLiteral("Os Documentos ") + Numeros.join(QStringLiteral(", "))
           + QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
}

QString DadosRecibo(const QString& Cliente, const QString& Cnpj, const QString& ValorTotal)
{
    // A blank total becomes a zero Decimal instead of reaching Parse, so the sentence then ends in
    // R$ 0,00.
    const platform::Decimal valor = ValorTotal.trimmed().isEmpty() ? platform::Decimal() : platform::Decimal::Parse(ValorTotal);
    return QStringLiteral("Recebemos de ") + Cliente + QStringLiteral(" (") + Cnpj
           + QStringLiteral(") a importância de R$ ") + korva::FormatFloat(QStringLiteral("#,0.00"), valor);
}

}  // namespace korva::edoc::comprovantes
