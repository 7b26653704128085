#pragma once

#include "platform/db/Query.h"
#include "src/foundation/forms/C_Single_Form5.h"

#include <memory>

class QGroupBox;
class QTableWidget;

namespace Ui {
class TF_Nota_Entrada_Detalhe_Item_RegrasImposto;
}

// "Regras de Impostos de Entrada": the three automatic entry tax rules
// applied to an item, each read-only in a grid of one value per row.
class TF_Nota_Entrada_Detalhe_Item_RegrasImposto : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_Nota_Entrada_Detalhe_Item_RegrasImposto(QObject* owner = nullptr);
    ~TF_Nota_Entrada_Detalhe_Item_RegrasImposto() override;

    // Shows the rules of the three keys modally (0: no rule, an empty grid).
    void ChamaTela(double ID_ParametroICMS, double ID_ParametroIPI, double ID_ParametroPISCOFINS);

    platform::db::Query Q_ICMS;
    platform::db::Query Q_IPI;
    platform::db::Query Q_PISCOFINS;
    QGroupBox* gbICMS = nullptr;
    QGroupBox* gbIPI = nullptr;
    QGroupBox* gbPISCOFINS = nullptr;
    QTableWidget* grdICMS = nullptr;
    QTableWidget* grdIPI = nullptr;
    QTableWidget* grdPISCOFINS = nullptr;

protected:
    void FormShow() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<Ui::TF_Nota_Entrada_Detalhe_Item_RegrasImposto> ui_;
    double idIcms_ = 0, idIpi_ = 0, idPisCofins_ = 0;
};
