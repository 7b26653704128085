// Replies of the e-document manager read by the window: the status readers,
// the error convention, name=value lines and the lists of settings never
// break on any text, and what they give back stays within its bounds.
#include "fuzz/FuzzText.h"
#include "platform/core/Exceptions.h"
#include "src/edocs/ClienteManager.h"
#include "src/edocs/RegrasManager.h"

using namespace korva::edoc;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QString texto = TextoDosBytes(dados, tamanho);

    // The same text goes through both readers. Positions -1 to 3 pass, so a reading of 4 or -2 is
    // a finding.
    for (const StatusServico& st : {LeStatusNFe(texto), LeStatusCTe(texto)})
        if (st.posicao < -1 || st.posicao > 3)
            Achado("a status reading chose a position outside the list", texto);

    // The two checks must agree on any text: if validaException returns, the other must say false,
    // and if it throws platform::Exception, the other must say true. An exception of another type
    // is not caught here and ends the run.
    try {
        validaException(texto, QStringLiteral("|"));
        if (validaExceptionSemRetornarExcecao(texto))
            Achado("an error reply passed", texto);
    } catch (const platform::Exception&) {
        if (!validaExceptionSemRetornarExcecao(texto))
            Achado("a plain reply raised", texto);
    }
    (void)ValorDaLinha(texto, QStringLiteral("ModoOperacao"));

    // No notice at all passes. One of up to 9 + 43 = 52 characters passes too, and 53 is a
    // finding.
    if (const auto aviso = CertificadoVencido(texto); aviso && aviso->size() > 9 + 43)
        Achado("the certificate notice grew past 43 characters", texto);

    for (const QString& motivo : MotivosContingencia(texto))
        if (motivo.isEmpty() || motivo != motivo.trimmed() || motivo.contains(QLatin1Char(';')))
            Achado("a contingency reason was not one trimmed entry", texto);
    const ListaImpressoras impressoras = Impressoras(texto, texto.left(3));
    // An empty list leaves escolhida unchecked; with two names only 0 and 1 pass.
    if (!impressoras.nomes.isEmpty() && (impressoras.escolhida < 0 || impressoras.escolhida >= impressoras.nomes.size()))
        Achado("the chosen printer is not in the list", texto);

    (void)DecodificaResposta(QByteArray(reinterpret_cast<const char*>(dados), qsizetype(tamanho)),
                             texto.left(60).toUtf8());
    const QString codificado = CodificaUrl(texto);
    // Besides the separators and line breaks, any character above 127 is a finding, so the output
    // must be plain ASCII.
    for (const QChar c : codificado)
        if (c == QLatin1Char('&') || c == QLatin1Char(';') || c == QLatin1Char('=') || c == QLatin1Char('\r')
            || c == QLatin1Char('\n') || c.unicode() > 127)
            Achado("the encoding let a separator through", texto);
    return 0;
}
