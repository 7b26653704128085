#pragma once

#include <QString>
#include <QVariant>

namespace platform::db {
class Field;
}
namespace korva::host {
enum class ExportKind;
}

// Values as a clerk reads them, whatever the machine's locale: amounts as
// "1.234,56", dates as dd/mm/yyyy (with the time when it is not midnight),
// whole numbers (a decimal column's whole value stored without places, as a
// document number) and texts as they are.
QString HostAmount(double value);
QString HostFieldText(const platform::db::Field& field);

// The format the host gives money fields of its grids (DisplayFormat).
inline const QString kHostAmountFormat = QStringLiteral("#,##0.00");

// What an entry point of a library is, as the launcher lists it; a window of
// the window plugin is a window of the host ERP.
QString HostExportKindText(korva::host::ExportKind kind);
QString HostWindowKindText();

// Makes the host's grids write fields with a DisplayFormat as above.
void InstallHostFormats();

// Qt's file dialog writes the files' dates in the system locale, which the
// default locale the libraries choose does not reach: dates follow pt_BR
// whatever the machine's locale, every other category keeps its own. Called
// before the application object exists, when Qt reads the environment.
void UseBrazilianDatesOfTheSystem();
