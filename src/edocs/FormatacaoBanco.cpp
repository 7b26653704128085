/*
 * Both formatters hand the work to the database: each runs one SELECT with the value and the mask
 * as bound parameters and returns the resulting text.
 */
#include "src/edocs/FormatacaoBanco.h"

#include "src/foundation/data/ConsultaSql.h"

namespace korva::edoc {

QString formatarDataBanco(const QString& Valor, const QString& Mascara)
{
    return korva::sql::Valor(QStringLiteral("SELECT TO_CHAR(TO_TIMESTAMP(:VALOR, 'DD/MM/YYYY HH24:MI:SS'), :MASCARA)"),
                             {{"VALOR", Valor}, {"MASCARA", QString(Mascara).replace(QLatin1Char(','), QLatin1Char('.'))}})
        .toString();
}

QString formatarNumeroBanco(const QString& Mascara, double Valor)
{
    // "FM" goes because the SELECT puts its own in front, and the mask's length below must count
    // only the characters of the number.
    const QString m = QString(Mascara).replace(QLatin1Char(','), QLatin1Char('.')).remove(QStringLiteral("FM"));
    QString texto = korva::sql::Valor(QStringLiteral("SELECT TRIM(LPAD(TO_CHAR(CAST(:VALOR AS numeric), 'FM' || "
                                                     "CAST(:MASCARA AS varchar)), LENGTH(CAST(:MASCARA AS varchar))))"),
                                      {{"VALOR", Valor}, {"MASCARA", m}})
                        .toString();
    // With mask "FM0,00", 1.5 is formatted under "0.00" as "1.50" and returned as "1,50".
    if (Mascara.contains(QLatin1Char(',')))
        texto.replace(QLatin1Char('.'), QLatin1Char(','));
    return texto;
}

}  // namespace korva::edoc
