#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

#include <initializer_list>
#include <optional>

// What the settlement and credit windows accept of a typed amount or date
// before anything is written: no negative amount, no date outside the years
// the system's files and reports can hold.
namespace korva::liquidacao {

inline const QString kDataInvalida = QStringLiteral("Data inválida! Informe uma data entre 01/01/1900 e 31/12/2099.");

// A date before 01/01/1900 or after 31/12/2099; a date not given is not
// refused here.
bool DataForaDoIntervalo(const QDate& data);

// kDataInvalida when any of the dates is outside the years above.
std::optional<QString> RecusaDatas(std::initializer_list<QDate> datas);

// The message when the amount is below zero ("O valor do tipo de baixa não
// pode ser negativo!", with `doQue` "do tipo de baixa").
std::optional<QString> RecusaNegativo(const platform::Decimal& valor, const QString& doQue);

// The first of the refusals given, in their order.
std::optional<QString> PrimeiraRecusa(std::initializer_list<std::optional<QString>> recusas);

}  // namespace korva::liquidacao
