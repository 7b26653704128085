#pragma once

#include "src/foundation/forms/C_Filter.h"

#include <memory>

class QAction;
class QPlainTextEdit;

namespace Ui {
class TF_Consulta_Divergencia_Baixar;
}

// The justification typed for a write-off of divergences (at most 250
// characters); OK is refused while it is empty.
class TF_Consulta_Divergencia_Baixar : public TFilter {
    Q_OBJECT

public:
    static constexpr int kTamanhoJustificativa = 250;

    explicit TF_Consulta_Divergencia_Baixar(QObject* owner = nullptr);
    ~TF_Consulta_Divergencia_Baixar() override;

    void B_OKClick() override;
    void B_CancelaClick() override;

    QPlainTextEdit* Memo1 = nullptr;
    QAction* Cancela1 = nullptr;

private:
    std::unique_ptr<Ui::TF_Consulta_Divergencia_Baixar> ui_;
};
