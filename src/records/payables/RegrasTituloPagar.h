#pragma once

#include <QString>

// Rules of a title payable that hold whoever writes it.
namespace korva::registros::pagar {

// A title's number as typed is kept so: "$", "@", "^", "`", "~", "ª", "´",
// "º" become "."; accented vowels lose their accent; every other character
// stays (Ç and Ñ included).
QString NormalizaNumeroTitulo(const QString& numero);

// Under payment approval (APROVACAO_PAGAMENTO), a title that was approved,
// visa'd or refused may not be deleted: the refusal, empty when it may.
QString RecusaExclusaoTitulo(qint64 titulo);

}  // namespace korva::registros::pagar
