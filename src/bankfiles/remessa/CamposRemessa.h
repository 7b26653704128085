#pragma once

#include <QDate>
#include <QString>

namespace platform::db {
class Field;
}

namespace korva::remessa {

// The date of a date column; invalid when null. Read from the stored value,
// without the local-time conversion of a full date-time, which costs a time
// zone lookup on every call and the remittance reads thousands of dates.
QDate DataDoCampo(const platform::db::Field& campo);

// "DDMMYYYY"; no date is the platform's day zero, 30/12/1899, as a mask
// formats it. Formatted here, without building a local date-time.
QString DataDDMMAAAA(const QDate& data);

}  // namespace korva::remessa
