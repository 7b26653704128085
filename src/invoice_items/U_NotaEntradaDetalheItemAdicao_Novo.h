#pragma once

#include "platform/db/DataSource.h"
#include "src/foundation/forms/C_DetailGrid5.h"

#include <memory>

class QLabel;
class QToolButton;

namespace Ui {
class TF_NotaEntradaDetalheItemAdicao_Novo;
}

namespace platform::ui {
class DBEdit;
}

// "Adição": one addition of an item's import declaration, its number,
// manufacturer and discount.
class TF_NotaEntradaDetalheItemAdicao_Novo : public TF_DetailGrid5 {
    Q_OBJECT

public:
    explicit TF_NotaEntradaDetalheItemAdicao_Novo(QObject* owner = nullptr);
    ~TF_NotaEntradaDetalheItemAdicao_Novo() override;

    // Binds the controls to the item's addition list.
    void Vincula(platform::db::DataSource& DS_Adicao);

    void B_CodFabricanteClick();
    void DBEdtCodFabricanteExit();

    platform::ui::DBEdit* DBEdit1 = nullptr;
    platform::ui::DBEdit* DBEdtCodFabricante = nullptr;
    platform::ui::DBEdit* DBEdit3 = nullptr;
    QToolButton* B_CodFabricante = nullptr;
    QLabel* DBTxtEsportador = nullptr;

protected:
    void FormShow() override;

private:
    std::unique_ptr<Ui::TF_NotaEntradaDetalheItemAdicao_Novo> ui_;
};
