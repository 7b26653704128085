/*
 * Declares a window over TF_Single_Form5 that owns its layout object through a pointer to a
 * forward-declared class, so the destructor is defined elsewhere, where that class is complete.
 */
#pragma once

#include "src/foundation/forms/C_Single_Form5.h"

#include <memory>

class QPlainTextEdit;

namespace Ui {
class TF_Titulo_Pagar_Ocorrencia;
}

// "Observação": an occurrence's observation, read-only.
class TF_Titulo_Pagar_Ocorrencia : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_Titulo_Pagar_Ocorrencia(QObject* owner = nullptr);
    ~TF_Titulo_Pagar_Ocorrencia() override;

    QPlainTextEdit* Memo1 = nullptr;

private:
    std::unique_ptr<Ui::TF_Titulo_Pagar_Ocorrencia> ui_;
};
