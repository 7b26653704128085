#pragma once

#include <QString>
#include <QVariant>

namespace platform::db {
class Field;
}

// Values as a clerk reads them, whatever the machine's locale: amounts as
// "1.234,56", dates as dd/mm/yyyy (with the time when it is not midnight),
// whole numbers and texts as they are.
QString HostAmount(double value);
QString HostFieldText(const platform::db::Field& field);

// The format the host gives money fields of its grids (DisplayFormat).
inline const QString kHostAmountFormat = QStringLiteral("#,##0.00");

// Makes the host's grids write fields with a DisplayFormat as above.
void InstallHostFormats();
