/*
 * Holds the decisions around the invoice text, in functions that keep no changing state between
 * calls. The invoice key as plain decimal text ties MontaNotaSolicitada to NotasNaoGeradas, whose
 * result LinhasMensagem turns into display rows. NomeArquivoLote and TextoLote give the name and
 * the content of the same batch file.
 */
#include "src/edocs/nfetxt/RegrasGeradorNFeTXT.h"
#include "src/edocs/nfetxt/RegistrosNFeTXT.h"

#include "src/foundation/core/Texto.h"

#include <QRegularExpression>

namespace korva::edoc::nfetxt {

namespace {
const int kLimiteInformacao = 4344;
}  // namespace

bool TipoNotaConhecido(const QString& Tipo)
{
    static const QStringList tipos{"F", "A", "DE", "DS", "FE", "ES", "EC"};
    return tipos.contains(Tipo);
}

// False also covers unknown kinds, so it means "outgoing" only for a kind that TipoNotaConhecido
// accepts.
bool TipoNotaEntrada(const QString& Tipo)
{
    static const QStringList entrada{"DS", "FE", "ES", "EC"};
    return entrada.contains(Tipo);
}

// Number 1234 becomes "000001234"; a number longer than 9 digits is not cut. The 40 characters of
// destinatario include the code and the " - ".
NotaSolicitada MontaNotaSolicitada(qint64 Sequencial, qint64 Numero, const QString& Serie,
                                   const QString& Codigo, const QString& Nome)
{
    NotaSolicitada n;
    n.sequencial = QString::number(Sequencial);
    n.numero = QStringLiteral("%1").arg(Numero, 9, 10, QLatin1Char('0'));
    n.serie = ZerosEsquerda(Serie.trimmed(), 3);
    n.destinatario = (Codigo + QStringLiteral(" - ") + Nome).left(40);
    return n;
}

QString CortaInformacaoExtra(const QString& Texto) { return Texto.left(kLimiteInformacao); }

// The first reference's TIPO decides the heading, except for "DS", which has a fixed one.
// Observations are added for "DS" and "A" only, with no separator: Extra "Obs" and the
// observations " 1" and " 2" on a "DS" give "Obs Entrada devolução referente a: 1 2". The cut
// comes last, so a long Extra pushes the heading out.
QString InformacaoComReferencias(const QString& Extra, const QString& Tipo,
                                 const QList<QVariantMap>& Referenciadas)
{
    if (Referenciadas.isEmpty())
        return CortaInformacaoExtra(Extra);
    const QString tipoPrimeira = TextoColuna(Referenciadas.first(), QStringLiteral("TIPO"));
    QString titulo;
    if (Tipo == QLatin1String("DS"))
        titulo = QStringLiteral("Entrada devolução referente a:");
    else if (Tipo == QLatin1String("A") && tipoPrimeira == QLatin1String("D"))
        titulo = QStringLiteral("Saída devolução referente a:");
    else if (tipoPrimeira == QLatin1String("C"))
        titulo = QStringLiteral("Nota Complementar referente a:");
    if (Tipo == QLatin1String("DS") || Tipo == QLatin1String("A"))
        for (const QVariantMap& r : Referenciadas)
            titulo += TextoColuna(r, QStringLiteral("observacao"));
    // The outer trim removes the joining space when Extra or the heading is empty.
    return CortaInformacaoExtra((Extra.trimmed() + QLatin1Char(' ') + titulo.trimmed()).trimmed());
}

QString LimpaNomeArquivo(const QString& Texto)
{
    static const QString proibidos = QStringLiteral("\\/:*?\"<>|");
    QString r;
    for (const QChar c : Texto)
        if (!proibidos.contains(c))
            r += c;
    return r;
}

// Minimo 10, Maximo 12 and user "A/B" give "NFe_10-12_AB_", then the 14 digits of Momento, day
// first, then the suffix and ".txt". Names therefore do not sort by time.
QString NomeArquivoLote(qint64 Minimo, qint64 Maximo, const QString& Usuario, const QDateTime& Momento,
                        const QString& Sufixo)
{
    return QStringLiteral("NFe_") + QString::number(Minimo) + QLatin1Char('-') + QString::number(Maximo)
           + QLatin1Char('_') + LimpaNomeArquivo(Usuario) + QLatin1Char('_')
           + Momento.toString(QStringLiteral("ddMMyyyyHHmmss")) + LimpaNomeArquivo(Sufixo)
           + QStringLiteral(".txt");
}

// The texts need no separator because EscreveNotaTXT ends its last record with CR.
QString TextoLote(const QStringList& TextosNotas)
{
    return QStringLiteral("NOTA FISCAL|") + QString::number(TextosNotas.size()) + QLatin1Char('|') + QChar(13)
           + TextosNotas.join(QString());
}

// Keys are compared as text, so Lidas must hold them as QString::number writes them, without
// padding. An invoice requested twice and not read is listed twice.
QList<NotaSolicitada> NotasNaoGeradas(const QList<NotaSolicitada>& Solicitadas, const QSet<QString>& Lidas)
{
    QList<NotaSolicitada> r;
    for (const NotaSolicitada& n : Solicitadas)
        if (!Lidas.contains(n.sequencial))
            r << n;
    return r;
}

QList<QStringList> LinhasMensagem(const QList<NotaSolicitada>& NaoGeradas)
{
    QList<QStringList> r;
    for (const NotaSolicitada& n : NaoGeradas)
        r << QStringList{QStringLiteral("Nota: ") + n.numero, QStringLiteral("Série: ") + n.serie,
                         QStringLiteral("Destinatário: ") + n.destinatario};
    return r;
}

}  // namespace korva::edoc::nfetxt

namespace korva::edoc::nfetxt {

QUrl EnderecoEmissorWeb(const QString& Ip, const QString& Porta)
{
    const QString host = Ip.trimmed();
    const QString porta = Porta.trimmed();
    // A dotted name or address: labels of letters, digits and inner hyphens.
    static const QRegularExpression kNome(
        QStringLiteral("^(?=.{1,253}$)[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?"
                       "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    // Five digits at most keep toInt from overflowing; "99999" passes here and is refused by the
    // range check below.
    static const QRegularExpression kPorta(QStringLiteral("^[0-9]{1,5}$"));
    static const QRegularExpression kV6(QStringLiteral("^[0-9A-Fa-f:.]+$"));
    // An IPv6 address; QUrl refuses a malformed one below.
    const bool enderecoV6 = host.contains(QLatin1Char(':')) && kV6.match(host).hasMatch();
    if (!(kNome.match(host).hasMatch() || enderecoV6) || !kPorta.match(porta).hasMatch())
        return QUrl();
    const int numero = porta.toInt();
    if (numero < 1 || numero > 65535)
        return QUrl();
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host);
    url.setPort(numero);
    url.setPath(QStringLiteral("/korva-nfe/"));
    return url.isValid() ? url : QUrl();
}

}  // namespace korva::edoc::nfetxt
