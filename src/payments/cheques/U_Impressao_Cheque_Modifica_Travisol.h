#pragma once

#include "src/payments/cheques/C_Detail_Grid.h"

#include <memory>

namespace Ui {
class TF_Impressao_Cheque_Modifica_Travisol;
}
namespace platform::db {
class DataSource;
}
namespace platform::ui {
class DBEdit;
}

// "Modificar Cheque": the payee of a listed cheque; number and value are shown only.
class TF_Impressao_Cheque_Modifica_Travisol : public TF_Detail_Grid {
    Q_OBJECT

public:
    TF_Impressao_Cheque_Modifica_Travisol(platform::db::DataSource& DS_Work_Cheque, QObject* owner = nullptr);
    ~TF_Impressao_Cheque_Modifica_Travisol() override;

    platform::ui::DBEdit* DBEdit1 = nullptr;
    platform::ui::DBEdit* DBEdit2 = nullptr;
    platform::ui::DBEdit* DBEdit3 = nullptr;

private:
    std::unique_ptr<Ui::TF_Impressao_Cheque_Modifica_Travisol> ui_;
};
