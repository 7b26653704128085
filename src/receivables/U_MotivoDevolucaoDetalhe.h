#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_DetailGrid2.h"

#include <functional>

namespace platform::ui {
class DBCheckBox;
class DBEdit;
class DBLookupComboBox;
}  // namespace platform::ui

// "Motivo Devolução Detalhe": one reason of the list's dataset.
class TF_MotivoDevolucaoDetalhe : public TF_DetailGrid2 {
    Q_OBJECT

public:
    TF_MotivoDevolucaoDetalhe(platform::db::DataSource& DS_MotivoDevolucao, QObject* owner = nullptr);
    ~TF_MotivoDevolucaoDetalhe() override;

    // The sectors of the drop-down.
    platform::db::Query Q_Setor;
    platform::db::DataSource DS_Setor{&Q_Setor};

    platform::ui::DBEdit* DBEdit1 = nullptr;  // code
    platform::ui::DBEdit* DBEdit2 = nullptr;  // description
    platform::ui::DBCheckBox* DBCheckBox1 = nullptr;  // "Quebra de Peso"
    platform::ui::DBCheckBox* DBCheckBox2 = nullptr;  // "Confirmar Motivo na Recepção Física"
    platform::ui::DBLookupComboBox* DBLookupComboBox1 = nullptr;  // "Setor Ocorrência"
    platform::ui::DBCheckBox* DBCheckBox3 = nullptr;  // "Ativo"

    // Run once the dialog closed: the list reopens with its filter.
    std::function<void()> AoFechar;

protected:
    void FormShow() override;
    void FormClose(platform::ui::CloseAction& action) override;

private:
    platform::db::DataSource& dsMotivo_;
};
