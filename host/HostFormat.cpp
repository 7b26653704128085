/*
 * Turns database values and entry-point kinds into the Portuguese text the host shows.
 * HostFieldText decides by the field's type and the formatter of InstallHostFormats by the
 * variant's, and both end in HostAmount and HostDateTime, so lists and grids write amounts and
 * dates alike. UseBrazilianDatesOfTheSystem instead changes the locale variables of the process
 * environment.
 */
#include "host/HostFormat.h"

#include "host/host_api.h"

#include "platform/db/Field.h"
#include "platform/ui/data/FieldText.h"

#include <QDateTime>
#include <QLocale>

namespace {

// The locale is named outright, so a change of Qt's default locale does not alter the amounts.
const QLocale& Brasil()
{
    static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

QString HostDateTime(const QDateTime& moment)
{
    // Midnight is taken as a date without a time: 00:00 shows the day alone, 14:30 is added after
    // it. An invalid moment gives an empty text.
    if (!moment.isValid())
        return {};
    return moment.time() == QTime(0, 0) ? moment.toString(QStringLiteral("dd/MM/yyyy"))
                                        : moment.toString(QStringLiteral("dd/MM/yyyy hh:mm"));
}

}  // namespace

QString HostAmount(double value) { return Brasil().toString(value, 'f', 2); }

QString HostFieldText(const platform::db::Field& field)
{
    // Null shows as an empty cell, distinct from a stored zero.
    if (field.IsNull())
        return {};
    using platform::db::FieldType;
    switch (field.DataType()) {
    case FieldType::BCD: {
        // The database keeps codes and document numbers in unscaled numeric
        // columns and money with its cents: "4521" is invoice 4521, not 4.521,00.
        const QString exact = field.AsString();
        // A point in the exact text marks a value with decimals: "1234.50" goes on to become
        // 1.234,50. Without one the digits return unchanged and never pass through a double.
        if (!exact.contains(u'.'))
            return exact;
        return HostAmount(field.AsFloat());
    }
    case FieldType::Float: return HostAmount(field.AsFloat());
    case FieldType::Date:
    case FieldType::DateTime: return HostDateTime(field.AsDateTime());
    default: return field.AsString();
    }
}

void InstallHostFormats()
{
    // The first argument is ignored, so whatever converts to a number gets two places: 7 becomes
    // 7,00. Dates are tested first, and a plain QDate becomes a moment at midnight, which shows
    // without a time.
    platform::ui::SetDisplayFormatter([](const QString&, const QVariant& value) {
        if (value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate)
            return HostDateTime(value.toDateTime());
        bool number = false;
        const double amount = value.toDouble(&number);
        return number ? HostAmount(amount) : value.toString();
    });
}

QString HostExportKindText(korva::host::ExportKind kind)
{
    using korva::host::ExportKind;
    switch (kind) {
    case ExportKind::Form: return QStringLiteral("Janela");
    case ExportKind::ReturnReader: return QStringLiteral("Leitura de retorno bancário");
    case ExportKind::Remittance: return QStringLiteral("Remessa de pagamentos");
    case ExportKind::BoletoPrint: return QStringLiteral("Impressão de boletos");
    case ExportKind::DuplicatePrint: return QStringLiteral("Impressão de duplicatas");
    case ExportKind::InvoicePrint: return QStringLiteral("Impressão da nota de entrada");
    }
    // Reached only by a value outside the cases above, which then shows an empty text.
    return {};
}

QString HostWindowKindText() { return QStringLiteral("Janela do ERP"); }

void UseBrazilianDatesOfTheSystem()
{
    // LC_ALL would override LC_TIME: its value goes to each other category instead.
    const QByteArray all = qgetenv("LC_ALL");
    if (!all.isEmpty()) {
        // The values overwritten here had no effect while LC_ALL was set. With LC_ALL=C.UTF-8 each
        // of these becomes C.UTF-8, and LC_TIME alone differs once LC_ALL is gone.
        for (const char* categoria : {"LC_CTYPE", "LC_NUMERIC", "LC_COLLATE", "LC_MONETARY", "LC_MESSAGES", "LC_PAPER",
                                      "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"})
            qputenv(categoria, all);
        qunsetenv("LC_ALL");
    }
    qputenv("LC_TIME", "pt_BR.UTF-8");
}
