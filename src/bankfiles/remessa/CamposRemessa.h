#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

#include <cstdint>

namespace platform::db {
class DataSet;
class Field;
}  // namespace platform::db

namespace korva::remessa {

// The date of a date column; invalid when null. Read from the stored value,
// without the local-time conversion of a full date-time, which costs a time
// zone lookup on every call and the remittance reads thousands of dates.
QDate DataDoCampo(const platform::db::Field& campo);

// The exact amount of a NUMERIC column (null: 0) and its whole cents (half
// away from zero, as a "0.00" mask). The layouts take their amounts from the
// item columns through these two.
platform::Decimal ValorDoCampo(const platform::db::Field& campo);
std::int64_t CentavosDoCampo(const platform::db::Field& campo);

// "DDMMYYYY"; no date is the platform's day zero, 30/12/1899, as a mask
// formats it. Formatted here, without building a local date-time.
QString DataDDMMAAAA(const QDate& data);

// A column of an opened query, looked up by name once and read on every row
// after (a reopened query has new fields: look it up again).
class Coluna {
public:
    Coluna() = default;
    Coluna(const platform::db::DataSet& dados, const char* nome);

    QString Texto() const;
    // The exact amount; null is 0.
    platform::Decimal Valor() const;
    // Whole cents of the amount.
    std::int64_t Centavos() const { return Valor().ToCents(); }
    QDate Data() const { return DataDoCampo(*campo_); }
    int Inteiro() const;
    double Numero() const;

private:
    const platform::db::Field* campo_ = nullptr;
};

}  // namespace korva::remessa
