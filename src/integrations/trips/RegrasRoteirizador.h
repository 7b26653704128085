#pragma once

#include "platform/core/Decimal.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>

// Rules of the route-planner calls that need neither database nor network.
namespace korva::integracoes::viagens {

struct JanelaRotas {
    QString inicio;
    QString fim;
};

// The routes asked for: from the resource's pointer (local time,
// "dd/MM/yyyy hh:mm:ss") to one day later, both sent in UTC with a "Z"
// ("2024-03-01T09:30:00.000Z" for 06:30 at -03:00). None when the pointer
// cannot be read.
std::optional<JanelaRotas> JanelaDoPonteiro(const QString& ponteiro, const QTimeZone& fusoLocal);

// A planned distance in metres as the romaneio's final kilometres (800 -> 0.8).
platform::Decimal KmDaDistancia(const platform::Decimal& metros);

}  // namespace korva::integracoes::viagens
