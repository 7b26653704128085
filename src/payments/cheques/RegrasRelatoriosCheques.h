#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

// What the cheque receipt writes besides its fields.
namespace korva::cheques {

// "JANEIRO" to "DEZEMBRO" for 1 to 12; empty otherwise.
QString NomeMesMaiusculo(int mes);

// "CAMPO GRANDE, 05 de MARÇO de 2024": the company's city and the cheque's date.
QString LocalEData(const QString& cidadeEmpresa, const QDate& data);

// "Recebemos de " and the company's name.
QString RecebemosDe(const QString& razaoSocialEmpresa);

// The cheque's value in words (real, reais, centavo, centavos), a to z in upper case.
QString ImportanciaPorExtenso(const platform::Decimal& valor);

// "Banco: " and the bank shown in the cheque window.
QString LinhaBanco(const QString& nomeBanco);

}  // namespace korva::cheques
