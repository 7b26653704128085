#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_Single_Form5.h"

#include <functional>
#include <memory>

class QToolButton;
namespace Ui {
class TF_ProcessarContabilizacaoInconsistencia;
}
namespace platform::report {
class Label;
class Report;
}  // namespace platform::report
namespace platform::ui {
class DBGrid;
}

// "Inconsistências Contábeis": the accounting inconsistencies the server
// recorded for the posting that just failed, in a grid that counts them
// (each description cut at 250 characters) and in the report "&Imprime"
// prints (the descriptions whole), for the session's company on the day.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QObject* owner = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    void B_ImprimeClick();

    platform::db::Query Q_Inconsistencia;
    platform::db::DataSource DS_Inconsistencia{&Q_Inconsistencia};
    platform::ui::DBGrid* cxGrid1 = nullptr;
    QToolButton* B_Imprime = nullptr;

    QString sEmpresaContabil;
    QString sPeriodoContabil;

    // The report over the grid's rows, as it prints.
    platform::report::Report& Relatorio();
    // Where the report goes: the default printer (a test keeps it).
    std::function<void(platform::report::Report& Relatorio)> ImprimeNaImpressora;

protected:
    void FormCreate() override;

private:
    void MontaRelatorio();
    void RelatorioBeforePrint();

    std::unique_ptr<platform::report::Report> relatorio_;
    std::unique_ptr<class DataSetReportSourceHolder> fonte_;
    platform::report::Label* pplbEmpresa = nullptr;
    platform::report::Label* pplbPeriodo = nullptr;
    std::unique_ptr<Ui::TF_ProcessarContabilizacaoInconsistencia> ui_;
};

extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;
