#include "src/integrations/trips/ConfiguracaoTrafegus.h"

#include <QSettings>

namespace korva::integracoes::viagens {

QByteArray CodigoAplicacaoTrafegus()
{
    const QSettings preferencias(QStringLiteral("Marvessa"), QStringLiteral("preferencias"));
    // A header value takes no line breaks: anything but the code's own characters goes.
    const QString codigo = preferencias.value(QStringLiteral("Trafegus/CodigoAplicacao")).toString().trimmed();
    QByteArray limpo;
    for (const QChar c : codigo)
        if (c.isLetterOrNumber() && c.unicode() < 128)
            limpo.append(static_cast<char>(c.unicode()));
    return limpo;
}

}  // namespace korva::integracoes::viagens
