/*
 * Holds the text handling and the status checks around sending, consulting, exporting and mailing
 * MDF-e manifests. On the reply side, the functions cut keys out of the send's answer, bring
 * consult lines into the shape the reply reader expects, and give each result a log text and
 * colour. On the request side, they build the e-mail body and test a selection's situations, where
 * an empty text means that the action may go on. They keep no state between calls.
 */
#include "src/edocs/mdfe/RegrasEnvioMDFe.h"

#include "src/edocs/ClienteManager.h"

#include <QRegularExpression>

namespace korva::edoc::mdfe {

namespace {

// Upper case of the ASCII letters only, as the manager's words are compared.
QString MaiusculasAscii(const QString& s)
{
    // The copy is changed in place; 32 is the distance between lower and upper case in ASCII.
    // Accented letters stay as they are, so "contingÊncia" becomes "CONTINGÊNCIA" but a small "ê"
    // is left small.
    QString r = s;
    for (QChar& c : r)
        if (c.unicode() >= 'a' && c.unicode() <= 'z')
            c = QChar(c.unicode() - 32);
    return r;
}

}  // namespace

QStringList ChavesDoEnvio(const QString& Resposta, const QString& Delimitador)
{
    QStringList chaves;
    // Both LF and CR LF end a line. Blank lines add no entry, so the result has one entry per
    // non-empty line.
    for (const QString& linha : Resposta.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts)) {
        QString s = linha;
        // Without a delimiter no field can be cut out, yet the line still takes its place in the
        // result with an empty key.
        if (Delimitador.isEmpty()) {
            chaves << QString();
            continue;
        }
        // The marks are searched in the whole line, not in one field. With ";" as delimiter,
        // "100;KEY;x" loses "100;" and gives "KEY", while "KEY;999;x" keeps its start and gives
        // "KEY" too.
        const bool primeiroCampo =
            s.contains(QLatin1String("999")) || MaiusculasAscii(s).contains(QStringLiteral("CONTINGÊNCIA"));
        if (!primeiroCampo) {
            const qsizetype i = s.indexOf(Delimitador);
            if (i >= 0)
                s.remove(0, i + Delimitador.size());
        }
        // A key counts only when a delimiter follows it: "100;KEY" gives an empty entry.
        const qsizetype fim = s.indexOf(Delimitador);
        chaves << (fim < 0 ? QString() : s.left(fim));
    }
    return chaves;
}

QString LinhaDoLoteComCodigo(const QString& Linha, const QString& Delimitador)
{
    if (Delimitador.isEmpty())
        return Linha;
    // Finds the end of the second field and doubles the delimiter there: "A;KEY;reason" becomes
    // "A;KEY;;reason". A line with fewer than two delimiters is returned unchanged.
    const qsizetype a = Linha.indexOf(Delimitador);
    const qsizetype b = a < 0 ? -1 : Linha.indexOf(Delimitador, a + Delimitador.size());
    if (b < 0)
        return Linha;
    return Linha.left(b + Delimitador.size()) + Delimitador + Linha.mid(b + Delimitador.size());
}

QString LinhaDaConsulta(const QString& Resposta, const QString& Delimitador)
{
    // value(0) gives an empty string when the reply has no lines, and the check below then adds no
    // delimiter to it.
    QString linha = Resposta.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts).value(0);
    if (!Delimitador.isEmpty() && !linha.isEmpty() && !linha.endsWith(Delimitador))
        linha += Delimitador;
    return linha;
}

LinhaLog LinhaRetorno(const TRetornoManager& Retorno)
{
    const QString& s = Retorno.situacao;
    const QString inicio = QStringLiteral("MDFe: ") + Retorno.numero_documento + QStringLiteral(" : Resultado: ");
    // The contingency case of "P" must be tested before the general "P" further down, which would
    // show it in red. The comparison is exact, in upper case and without the accent. This form
    // also leaves out the return code.
    if (s == u"C" || (s == u"P" && Retorno.descricaoFormaEmissao == u"CONTINGENCIA"))
        return {inicio + Retorno.descricaoRetorno, Qt::darkGreen};
    const QString longo = inicio + Retorno.codigoRetorno.trimmed() + QStringLiteral("  ") + Retorno.descricaoRetorno;
    if (s == u"P" || s == u"D" || s == u"G")
        return {longo, Qt::red};
    if (s == u"A" || s == u"E")
        return {longo, Qt::darkGreen};
    return {longo, Qt::black};
}

QString XmlCancelamento(const QString& Resposta)
{
    static const QString fecho = QStringLiteral("</procCancMDFe>");
    // A reply of nine characters or fewer leaves nothing here, so the closing tag is not found and
    // the result is empty.
    const QString s = Resposta.mid(9);
    const qsizetype i = s.indexOf(fecho);
    return i < 0 ? QString() : s.left(i + fecho.size());
}

QString AvisoNotasRomaneio(const QString& NumeroMdfe)
{
    return QStringLiteral("Atenção! Não foi possível transmitir MDFe: Documento ") + NumeroMdfe
           + QStringLiteral("\rPossui nota(s) em que a situação não está Autorizada, Cancelada ou Contingência.");
}

QString CorpoEmail(const QString& Email, const QString& Chave)
{
    const QStringList campos{
        QStringLiteral("EmailDestinatario=") + Email,
        QStringLiteral("ChaveNota=") + Chave,
        QStringLiteral("EmailCCo="),
        QStringLiteral("EmailCC="),
        QStringLiteral("Assunto=Envio de Manifesto Eletrônico de Documentos Fiscais"),
        QStringLiteral("Texto=Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais"),
        QStringLiteral("AnexaPDF=1"),
    };
    // The encoding covers the joined text, separators included, unlike the event bodies, which
    // encode each value alone.
    return CodificaUrl(campos.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QString ForaDeAutorizadoOuCancelado(const std::vector<ManifestoSelecionado>& Lista)
{
    QStringList numeros;
    // Numbers keep the order of the selection, and a manifest selected twice is named twice.
    for (const auto& m : Lista)
        if (m.situacao != u"A" && m.situacao != u"C")
            numeros << m.numero;
    return numeros.join(QLatin1Char(','));
}

QString AvisoExportacao(const std::vector<ManifestoSelecionado>& Lista)
{
    // An empty selection yields no numbers, so it passes this test and is caught by the one below.
    const QString fora = ForaDeAutorizadoOuCancelado(Lista);
    if (!fora.isEmpty())
        return QStringLiteral("O(s) MDFe(s) ") + fora
               + QStringLiteral(" selecionado(s) não podem ser exportados! Somente é permitido exportar XML de MDFes "
                                "Autorizados ou Cancelados! ");
    if (Lista.empty())
        return QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! ");
    return {};
}

QString AvisoReenvioEmail(const std::vector<ManifestoSelecionado>& Lista)
{
    const QString fora = ForaDeAutorizadoOuCancelado(Lista);
    if (!fora.isEmpty())
        return QStringLiteral("Para a(s) mdfe(s) ") + fora
               + QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de "
                                "MDFes Autorizadas ou Canceladas! ");
    if (Lista.empty())
        return QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! ");
    return {};
}

QString AvisoObservacoes(const std::vector<ManifestoSelecionado>& Lista)
{
    // The loop below would accept an empty list, so that case is refused first.
    if (Lista.empty())
        return QStringLiteral("Selecione um mdfe para prosseguir!");
    // One manifest outside "D" refuses the whole selection.
    for (const auto& m : Lista)
        if (m.situacao != u"D")
            return QStringLiteral("Somente é permitido alterar observações de MDFe em digitaçao!");
    return {};
}

bool ForaDaOperacao(const QString& Operacao, const QString& Situacao)
{
    // True means that the manifest must be refused: "E" with "D" gives false, "E" with "P" gives
    // true. Any operation other than "E" is treated as resolving.
    return Operacao == u"E" ? Situacao != u"D" : Situacao != u"P";
}

QString AvisoOperacao(const QString& Operacao)
{
    // Splits on "E" just as ForaDaOperacao does; the two must stay in step, or the message would
    // explain the wrong refusal.
    return Operacao == u"E" ? QStringLiteral("Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão "
                                             "resolver caso tenha MDFe em Processamento.")
                            : QStringLiteral("Atenção! Somente é permitido resolver MDFe em Processamento!\rUtilize o "
                                             "botão enviar caso tenha MDFe em Digitação.");
}

}  // namespace korva::edoc::mdfe
