#pragma once

#include "host/host_api.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/dotmatrix/TRDprint.h"

#include <QDialog>

class HostConnection;
class QSpinBox;
class QTableWidget;

// The outgoing-invoice window's boleto printing: the open titles of the
// invoices as the host's dataset, numbered from the first boleto number
// typed here, and the host's dot-matrix printer component, handed to a
// boleto entry point of the financial library.
class BoletoPrintWindow : public QDialog {
    Q_OBJECT
public:
    BoletoPrintWindow(HostConnection& connection, korva::host::BoletoPrintFn entry, const QString& caption,
                      QWidget* parent = nullptr);

private:
    void Refresh();
    void Print();

    korva::host::BoletoPrintFn entry_;
    platform::db::Database database_{QStringLiteral("HostBoletos")};
    platform::db::Query titulos_{&database_};
    platform::dotmatrix::TRDprint impressora_;
    QSpinBox* firstNumber_ = nullptr;
    QTableWidget* list_ = nullptr;
};
