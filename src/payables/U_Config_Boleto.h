#pragma once

#include "src/foundation/forms/C_DetailGrid2.h"

#include <memory>

class QToolButton;

namespace Ui {
class TF_Config_Boleto;
}

namespace platform::db {
class DataSource;
}

namespace platform::ui {
class DBEdit;
}

// "Detalhes Pagamento Eletrônico": one field of a bar-code layout, the
// current row of the type editor's fields query.
class TF_Config_Boleto : public TF_DetailGrid2 {
    Q_OBJECT

public:
    explicit TF_Config_Boleto(QObject* owner = nullptr);
    ~TF_Config_Boleto() override;

    void Vincula(platform::db::DataSource& DS_ConfigBoleto);

    // The columns of the modality table; the chosen one goes into "Campo".
    void b_CampoClick();
    // A name that is no column of the modality table is refused; a valid one
    // fills an empty description of a new field.
    void DBEdit2Exit();

    platform::ui::DBEdit* DBEdit2 = nullptr;  // "Campo"
    QToolButton* b_Campo = nullptr;

protected:
    void FormShow() override;

private:
    std::unique_ptr<Ui::TF_Config_Boleto> ui_;
};

// Refuses, with "Nome de Campo Inválido!", a field row whose name is no
// column of the modality table (a failure of the test included).
void ConfereNomeCampoBoleto(platform::db::DataSet& campos);
