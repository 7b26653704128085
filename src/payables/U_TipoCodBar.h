#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "src/foundation/forms/C_DetailGrid2.h"

#include <memory>

class QPushButton;
class TF_Config_Boleto;

namespace Ui {
class TF_TipoCodBar;
}

namespace platform::ui {
class DBCheckBox;
class DBGrid;
}  // namespace platform::ui

// "Tipo de CodBar": one bar-code layout of a bank (the current row of the
// bank detail's types query) with the list of its fields, each edited in
// F_Config_Boleto and saved on its own.
class TF_TipoCodBar : public TF_DetailGrid2 {
    Q_OBJECT

public:
    explicit TF_TipoCodBar(platform::db::DataSource& DS_TipoCodBar, QObject* owner = nullptr);
    ~TF_TipoCodBar() override;

    // "Adiciona", "Modifica" and "Exclui" of the fields, told apart by the button.
    void ChamaCadastroConfigBoleto(QPushButton* botao);

    platform::db::Query Q_ConfigBoleto;
    platform::db::DataSource DS_ConfigBoleto;
    TF_Config_Boleto* F_Config_Boleto = nullptr;
    platform::ui::DBCheckBox* DBCheckBox1 = nullptr;  // "Padrão"
    platform::ui::DBGrid* DBGrid1 = nullptr;
    QPushButton* bt_Adiciona = nullptr;
    QPushButton* bt_Modifica = nullptr;
    QPushButton* bt_Exclui = nullptr;

protected:
    void FormShow() override;

private:
    void AbreCampos();
    qint64 TipoAtual() const;

    platform::db::DataSource& dsTipo_;
    platform::db::UpdateSQL Upd_ConfigBoleto;
    std::unique_ptr<Ui::TF_TipoCodBar> ui_;
};
