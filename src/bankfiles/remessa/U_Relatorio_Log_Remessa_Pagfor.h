#pragma once

#include "platform/db/Query.h"
#include "platform/report/DataSetReportSource.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace platform::report {
class Label;
class ReportViewer;
}  // namespace platform::report

class QPushButton;

// Listing of the items a remittance run refused, shown in a preview before
// the run gives up: one line per row of the run's rejection log, with the
// title's number and its supplier's name when the row is of a title.
class TF_Relatorio_Log_Remessa_Pagfor : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_Relatorio_Log_Remessa_Pagfor(QObject* owner = nullptr);
    ~TF_Relatorio_Log_Remessa_Pagfor() override;

    // The rows of one run (parameter ID_EXECUCAO_REMESSA).
    platform::db::Query Q_Relatorio;
    platform::report::Report QuickRep1;

    platform::report::Label* QRLabel1 = nullptr;  // title
    platform::report::Label* QRLabel2 = nullptr;  // "Empresa: ..."
    platform::report::Label* QRLabel3 = nullptr;  // "Data Pagamento: ..."
    platform::report::Label* QRLabel11 = nullptr;  // "Número Pagamento: ..."

    platform::report::ReportViewer* Visualizador = nullptr;
    QPushButton* B_Fechar = nullptr;

    // Lays the report out from Q_Relatorio and shows it modally.
    void Preview();

private:
    void MontaRelatorio();

    platform::report::DataSetReportSource fonte_{Q_Relatorio};
};
