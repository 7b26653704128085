#pragma once

#include "platform/db/Query.h"
#include "platform/report/DataSetReportSource.h"
#include "platform/report/Report.h"
#include "src/foundation/forms/C_Filter.h"

#include <memory>

namespace Ui {
class TF_Rel_DivergenciaHomologacao;
}

// The divergences of the session's last homologation check, on letter paper
// in the preview. Created, asked for the report and released; never shown.
class TF_Rel_DivergenciaHomologacao : public TFilter {
    Q_OBJECT

public:
    explicit TF_Rel_DivergenciaHomologacao(QObject* owner = nullptr);
    ~TF_Rel_DivergenciaHomologacao() override;

    void Pr_ImprimeDivergenciaHomologacao();

    platform::db::Query* Q_Divergencias = nullptr;
    platform::report::Report* ppRelatorio = nullptr;

private:
    void MontaRelatorio();

    std::unique_ptr<platform::db::Query> divergencias_;
    std::unique_ptr<platform::report::DataSetReportSource> fonte_;
    std::unique_ptr<platform::report::Report> relatorio_;
    platform::report::ImageElement* logotipo_ = nullptr;
    platform::report::Label* usuario_ = nullptr;
    platform::report::Label* titulo_ = nullptr;
    bool logotipoCarregado_ = false;
    std::unique_ptr<Ui::TF_Rel_DivergenciaHomologacao> ui_;
};
