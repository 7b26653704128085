#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

#include <cstdint>

namespace platform::db {
class DataSet;
class Field;
}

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

// A column of a dataset looked up by name once (after each opening, since a
// reopened query has new fields) and read on whatever row is current: the
// layouts read dozens of columns per item and thousands of items per file.
class Coluna {
public:
    Coluna() = default;
    // Raises, naming the column, when the dataset has none of that name.
    Coluna(const platform::db::DataSet& dados, const char* nome);

    QString Texto() const;
    platform::Decimal Valor() const;
    std::int64_t Centavos() const { return Valor().ToCents(); }
    int Inteiro() const;
    QDate Data() const { return DataDoCampo(*campo_); }
    bool Nulo() const;

private:
    const platform::db::Field* campo_ = nullptr;
};

}  // namespace korva::remessa
