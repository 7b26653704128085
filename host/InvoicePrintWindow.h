#pragma once

#include "host/host_api.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/dotmatrix/TRDprint.h"

#include <QDialog>

#include <memory>
#include <optional>

class HostConnection;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// The incoming-invoice list's print as the host ERP offers it: the session's
// invoices, the chosen one as the list row the print reads (the client and
// carrier of the print come from it), and the host's dot-matrix printer
// component, shown on screen or written to a file (what the parallel port
// was), handed to an invoice print entry point of the library.
class InvoicePrintWindow : public QDialog, public korva::host::InvoiceListForm {
    Q_OBJECT
public:
    // Without dialogs and sinks the printer component uses its own.
    InvoicePrintWindow(HostConnection& connection, korva::host::InvoicePrintFn entry, const QString& caption,
                       QWidget* parent = nullptr, std::shared_ptr<platform::dotmatrix::PrintDialogs> dialogs = nullptr,
                       platform::dotmatrix::TRDprint::SinkFactory sinks = nullptr);

    platform::db::DataSet& Q_Nota_Entrada() override { return notas_; }
    double id_propriedade() const override { return propriedade_; }

    platform::dotmatrix::TRDprint& Impressora() { return impressora_; }
    // Selects the invoice with that key; false when the list does not hold it.
    bool SelectInvoice(qint64 sequencialNotaEntrada);

private:
    void Refresh();
    void Print();

    korva::host::InvoicePrintFn entry_;
    platform::db::Database database_{QStringLiteral("HostNotasEntrada")};
    platform::db::Query notas_{&database_};
    platform::dotmatrix::TRDprint impressora_;
    double propriedade_ = 0;
    // While the file stands in for the printer: the file, and the printer's destination to go back to.
    std::optional<platform::dotmatrix::Destino> destinoArquivo_;
    platform::dotmatrix::Destino destinoImpressora_;
    QTableWidget* list_ = nullptr;
    QRadioButton* preview_ = nullptr;
    QRadioButton* file_ = nullptr;
    QLineEdit* path_ = nullptr;
    QPushButton* print_ = nullptr;
};
