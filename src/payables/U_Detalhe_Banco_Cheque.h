#pragma once

#include "src/foundation/forms/C_Single_Form.h"

#include <memory>

namespace Ui {
class TF_Detalhe_Banco_Cheque;
}

namespace platform::db {
class DataSource;
}

namespace platform::ui {
class DBEdit;
}

// Where one field of the bank's pre-printed cheque is printed: line and
// column (the year also its digits, the due date its leading text). Edits
// the bank row directly; nothing is saved until the bank is.
class TF_Detalhe_Banco_Cheque : public TF_Single_Form {
    Q_OBJECT

public:
    enum class Posicao { Valor, Extenso1, Extenso2, Nominal, Data, Ano, Vencimento };

    TF_Detalhe_Banco_Cheque(Posicao posicao, platform::db::DataSource& DS_Banco, QObject* owner = nullptr);
    ~TF_Detalhe_Banco_Cheque() override;

    // Takes the focus off the editors, so a value being typed reaches the
    // bank row, then closes.
    void B_SairClick() override;

    platform::ui::DBEdit* edtLinha = nullptr;
    platform::ui::DBEdit* edtColuna = nullptr;

protected:
    void FormShow() override;

private:
    std::unique_ptr<Ui::TF_Detalhe_Banco_Cheque> ui_;
};
