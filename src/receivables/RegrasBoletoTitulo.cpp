/*
 * Answers whether a boleto may be made for a title and words what the user reads, from the
 * arguments alone and with no state kept. A refusal is a returned text, and an empty one means go
 * on. RecusaEscolhas tests that the base date is valid; RecusaDataBase only compares it with the
 * earliest day allowed.
 */
#include "src/receivables/RegrasBoletoTitulo.h"

namespace korva::titulo_receber::boleto {

// The date is tested first, so when both choices fail only the date is reported. Nine characters
// of justification fail, ten pass.
QString RecusaEscolhas(const QDate& dataBase, const QString& justificativa, bool envio)
{
    if (!dataBase.isValid())
        return kSemDataBase;
    if (justificativa.size() < 10)
        return envio ? kJustificativaCurtaEnvio : kJustificativaCurta;
    return {};
}

QDate DataBaseValorAtualizado(const QDate& hoje, const QDate& vencimentoOriginal)
{
    return vencimentoOriginal.isValid() && vencimentoOriginal >= hoje ? vencimentoOriginal : hoje;
}

QString RecusaDataBase(int opcao, const QDate& hoje, const QDate& vencimentoOriginal, const QDate& dataBase)
{
    if (opcao != ValorAtualizado)
        return {};
    // Same test as in DataBaseValorAtualizado, so the date proposed there is the earliest one
    // accepted here; the two must change together.
    if (vencimentoOriginal.isValid() && vencimentoOriginal >= hoje) {
        if (dataBase < vencimentoOriginal)
            return kBaseAntesVencimento;
    } else if (dataBase < hoje) {
        return kBaseAntesHoje;
    }
    return {};
}

bool PeloServicoWeb(const QString& tipoRemessa)
{
    return tipoRemessa == QLatin1String("PM") || tipoRemessa == QLatin1String("PA");
}

bool PrecisaNossoNumero(const QVariant& numeroTituloBanco)
{
    return numeroTituloBanco.isNull() || !numeroTituloBanco.isValid() || numeroTituloBanco.toString() == QLatin1String(".");
}

QString TextoConfirmacaoLote(int selecionados)
{
    const QString s = selecionados > 1 ? QStringLiteral("s") : QString();
    return QStringLiteral("Confirma a geração do") + s + QStringLiteral(" boleto") + s + QStringLiteral(" do") + s +
           QStringLiteral(" Título") + s + QStringLiteral(" selecionado") + s + QStringLiteral("?");
}

QString AvisoTitulosNaoAtendidos(const QList<TituloNaoAtendido>& titulos)
{
    if (titulos.isEmpty())
        return {};
    // A title listed twice counts once for the singular or plural heading, but each of its reasons
    // keeps its own line.
    QStringList numeros;
    for (const TituloNaoAtendido& t : titulos)
        if (!numeros.contains(t.numero))
            numeros << t.numero;
    QString texto = numeros.size() == 1
                        ? QStringLiteral("O boleto do título %1 não foi gerado:").arg(numeros.first())
                        : QStringLiteral("Os boletos de %1 títulos não foram gerados:").arg(numeros.size());
    for (const TituloNaoAtendido& t : titulos)
        texto += QStringLiteral("\n") + t.numero + QStringLiteral(": ") + t.motivo;
    return texto;
}

}  // namespace korva::titulo_receber::boleto
