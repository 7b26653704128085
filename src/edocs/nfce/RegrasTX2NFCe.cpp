/*
 * Prepares small pieces of the coupon's text: plain letters, the environment letter, the
 * intermediary flag and the e-mail lines. Each function works only on its arguments and returns a
 * new value.
 */
#include "src/edocs/nfce/RegrasTX2NFCe.h"

#include <QHash>

namespace korva::edoc {

// A function of the same name lives in the nested nfce namespace; where that one is declared, an
// unqualified call from inside nfce picks it and hides this one.
QString ReplaceCaracteres(const QString& Valor)
{
    static const QHash<QChar, QChar> tabela = [] {
        const QString de = QStringLiteral("áçéíóúàèìòùâêîôûãõëüÁÇÉÍÓÚÀÈÌÒÙÂÊÎÔÛÃÕËÜºª");
        const QString para = QStringLiteral("aceiouaeiouaeiouaoeuACEIOUAEIOUAEIOUAOEU..");
        QHash<QChar, QChar> t;
        for (qsizetype i = 0; i < de.size(); ++i)
            t.insert(de[i], para[i]);
        return t;
    }();
    QString r = Valor;
    for (QChar& c : r) {
        const auto it = tabela.constFind(c);
        if (it != tabela.constEnd())
            c = *it;
    }
    return r;
}

QString TextoAmbienteNFCe(const QString& Rotulo, const QString& AmbienteStatus)
{
    const QString rotulo = Rotulo.trimmed();
    if (!rotulo.isEmpty() && rotulo != u"-")
        return rotulo;
    const QString status = AmbienteStatus.trimmed();
    return status.isEmpty() ? QStringLiteral("P") : status;
}

QString LetraAmbienteNFCe(const QString& Rotulo, const QString& AmbienteStatus)
{
    // With the label "-" and the status " homologacao" the result is "H"; with both blank it is
    // "P".
    return TextoAmbienteNFCe(Rotulo, AmbienteStatus).left(1).toUpper();
}

IndicadorIntermediador LocalizaIndicadorIntermediador(const QStringList& Linhas)
{
    IndicadorIntermediador r;
    for (qsizetype i = 0; i < Linhas.size(); ++i) {
        const qsizetype igual = Linhas[i].indexOf(QLatin1Char('='));
        // The name before "=" is compared in any case but untrimmed, so a line with a leading
        // blank is passed over.
        if (igual < 0 || Linhas[i].left(igual).compare(QLatin1String("indIntermed_B25c"), Qt::CaseInsensitive) != 0)
            continue;
        r.linha = i;
        bool ok = false;
        // The value must be a whole number equal to 1: " 1 " passes, "1x" fails the conversion.
        r.enviou = Linhas[i].mid(igual + 1).trimmed().toInt(&ok) == 1 && ok;
        // The first matching line decides; later duplicates are ignored.
        break;
    }
    return r;
}

QStringList LinhasEmailNFCe(const QString& Email, TTipoEnvioNFCe TipoEnvio)
{
    if (Email.trimmed().isEmpty())
        return {};
    // The address goes out as received, since trimming served only the blank test.
    QStringList linhas{QStringLiteral("EmailDestinatario=") + Email};
    if (TipoEnvio != TTipoEnvioNFCe::teNFCE)
        linhas << QStringLiteral("Assunto= Você recebeu uma NF-e!")
               << QStringLiteral("Texto=Segue em anexo o XML e o PDF da NF-e");
    else
        linhas << QStringLiteral("Assunto= Você recebeu uma NFC-e!")
               << QStringLiteral("Texto=Segue em anexo o XML e o PDF da NFC-e");
    linhas << QStringLiteral("AnexaPDF=1");
    return linhas;
}

}  // namespace korva::edoc
