#pragma once

#include <QString>

// Dates and numbers formatted by the database with Oracle-style masks, as
// the expedition file and the coupon documents write them.
namespace korva::edoc {

// TO_CHAR(TO_DATE(Valor, 'DD/MM/YYYY HH24:MI:SS'), Mascara) with every ","
// of the mask read as ".".
QString formatarDataBanco(const QString& Valor, const QString& Mascara);

// TRIM(LPAD(TO_CHAR(Valor, 'FM' || M), LENGTH(M))) where M is the mask with
// "," as "." and no "FM"; a mask written with "," gives "," back.
QString formatarNumeroBanco(const QString& Mascara, double Valor);

}  // namespace korva::edoc
