#pragma once

#include "src/foundation/forms/C_Print_Form.h"

#include <memory>

class QRadioButton;

namespace Ui {
class TF_Rel_Identificacao_credito;
}
namespace platform::report {
class Report;
}
namespace korva::liquidacao::credito {
class RelatoriosIdentificacaoCredito;
}

// "Relatório Identificação de Crédito": the credit list's analytic or
// synthetic report (the latter at start), on screen or to the printer.
class TF_Rel_Identificacao_credito : public TF_Print_Form {
    Q_OBJECT

public:
    TF_Rel_Identificacao_credito(korva::liquidacao::credito::RelatoriosIdentificacaoCredito& relatorios,
                                 QObject* owner = nullptr);
    ~TF_Rel_Identificacao_credito() override;

    void B_VisualizaClick() override;
    void B_ImprimeClick() override;
    // The report the radio buttons choose.
    platform::report::Report& Escolhido();

    QRadioButton* RbAnalitico = nullptr;
    QRadioButton* RbSintetico = nullptr;

private:
    std::unique_ptr<Ui::TF_Rel_Identificacao_credito> ui_;
    korva::liquidacao::credito::RelatoriosIdentificacaoCredito& relatorios_;
};
