#pragma once

#include "src/foundation/forms/C_DetailGrid2.h"

#include <functional>
#include <memory>

class QLineEdit;
class QToolButton;

namespace Ui {
class TF_Titulo_Pagar_Detalhe_Ocorrencia;
}

namespace platform::db {
class DataSource;
}

namespace platform::ui {
class DBDateEdit;
class DBEdit;
class DBMemo;
}  // namespace platform::ui

// "Detalhes Ocorrências": one occurrence of the title, the current row of
// the detail window's occurrences.
class TF_Titulo_Pagar_Detalhe_Ocorrencia : public TF_DetailGrid2 {
    Q_OBJECT

public:
    explicit TF_Titulo_Pagar_Detalhe_Ocorrencia(QObject* owner = nullptr);
    ~TF_Titulo_Pagar_Detalhe_Ocorrencia() override;

    // `escolhida` runs the detail's rules for the kind typed (the user's
    // right, its description and the complement it starts with).
    void Vincula(platform::db::DataSource& DS_Ocorrencia, std::function<void()> escolhida);

    void B_NovoClick() override;
    // Leaving the kind: its rules, then how the complement is typed.
    void DBEdit1Exit();
    // The kinds the user may use, by a word of their description.
    void b_ocorrenciaClick();

    platform::ui::DBDateEdit* DBDateEdit1 = nullptr;
    platform::ui::DBEdit* DBEdit1 = nullptr;   // kind
    platform::ui::DBEdit* DBText1 = nullptr;   // kind's description
    platform::ui::DBMemo* DBMemo1 = nullptr;
    QLineEdit* edtComplemento = nullptr;
    QToolButton* b_ocorrencia = nullptr;

protected:
    void FormShow() override;

private:
    void HabilitaComplemento(bool habilitado);

    std::function<void()> escolhida_;
    std::unique_ptr<Ui::TF_Titulo_Pagar_Detalhe_Ocorrencia> ui_;
};
