/*
 * Judges an address by its text alone, with no name lookup: https passes at once, any other scheme
 * only with a loopback host, and an address that does not parse counts as exposed.
 */
#include "platform/net/EnderecoSeguro.h"

#include <QStringList>
#include <QUrl>

namespace platform::net {

namespace {

bool Ipv4Loopback(const QString& host)
{
    const QStringList partes = host.split(u'.');
    if (partes.size() != 4)
        return false;
    for (const QString& parte : partes) {
        bool numero = false;
        const int valor = parte.toInt(&numero);
        // toInt also accepts a leading plus sign, so the first character must be a digit as well.
        if (!numero || parte.isEmpty() || valor < 0 || valor > 255 || !parte.front().isDigit())
            return false;
    }
    return partes.front().toInt() == 127;
}

bool Loopback(QString host)
{
    host = host.toLower();
    // A fully qualified name may end in a dot: "localhost." is still this machine.
    if (host.endsWith(u'.'))
        host.chop(1);
    return host == u"localhost" || host == u"::1" || host == u"0:0:0:0:0:0:0:1" || Ipv4Loopback(host);
}

}  // namespace

bool LevariaCredenciaisEmClaro(const QString& Url)
{
    QString texto = Url.trimmed();
    if (!texto.contains(QLatin1String("://")))
        texto.prepend(QLatin1String("http://"));
    const QUrl url(texto, QUrl::StrictMode);
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        return false;
    return !url.isValid() || !Loopback(url.host());
}

}  // namespace platform::net
