/*
 * Turns a resource's stored pointer into the one-day UTC window asked of the planner, and the
 * planner's metres into kilometres.
 */
#include "src/integrations/trips/RegrasRoteirizador.h"

#include <QTimeZone>

namespace korva::integracoes::viagens {

std::optional<JanelaRotas> JanelaDoPonteiro(const QString& ponteiro, const QTimeZone& fusoLocal)
{
    QDateTime inicio = QDateTime::fromString(ponteiro.trimmed(), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    if (!inicio.isValid())
        return std::nullopt;
    // fromString read the text as system time; the same date and clock time are taken again in
    // fusoLocal, without converting.
    inicio = QDateTime(inicio.date(), inicio.time(), fusoLocal);
    auto utc = [](const QDateTime& momento) {
        return momento.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + u'Z';
    };
    return JanelaRotas{utc(inicio), utc(inicio.addDays(1))};
}

platform::Decimal KmDaDistancia(const platform::Decimal& metros)
{
    return metros.Divide(platform::Decimal::FromUnscaled(1000, 0), 6, platform::Rounding::HalfAwayFromZero)
        .Normalized();
}

}  // namespace korva::integracoes::viagens
