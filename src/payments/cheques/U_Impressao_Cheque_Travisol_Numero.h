#pragma once

#include "src/foundation/forms/C_Filter.h"

#include <QSpinBox>

#include <memory>
#include <optional>

namespace Ui {
class TF_Impressao_Cheque_Travisol_Numero;
}

// Asks the number of the first cheque copy.
class TF_Impressao_Cheque_Travisol_Numero : public TFilter {
    Q_OBJECT

public:
    explicit TF_Impressao_Cheque_Travisol_Numero(QObject* owner = nullptr);
    ~TF_Impressao_Cheque_Travisol_Numero() override;

    void B_OKClick() override;
    void B_CancelaClick() override;

    QSpinBox* VarezuSpinEdit1 = nullptr;

private:
    std::unique_ptr<Ui::TF_Impressao_Cheque_Travisol_Numero> ui_;
};

// Shows the dialog modally; the number typed, none when cancelled.
std::optional<int> PerguntaNumeroCopia();
