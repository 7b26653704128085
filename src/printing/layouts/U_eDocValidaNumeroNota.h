#pragma once

#include "src/foundation/forms/C_Filter5.h"

class QGroupBox;
class QLineEdit;

// "Formulário de Confirmação": the user types the number of the first invoice
// about to print on pre-printed paper; OK only with that number.
class TF_eDocValidaNumeroNota : public TFilter5 {
    Q_OBJECT

public:
    explicit TF_eDocValidaNumeroNota(QObject* owner = nullptr);

    double v_numero_nota = 0;
    QGroupBox* GroupBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;

    void SpeedButton2Click() override;
};
