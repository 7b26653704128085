#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_EntryGrid2.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace Ui {
class TF_Nota_Entrada_Detalhe_Item_Despesa_Novo;
}

namespace platform::ui {
class DBGrid;
}

// "Distribuição Financiera de Despesa": the supplier's CT-e trip expenses not
// yet assigned; the ticked ones become cost rows of the item, each expense
// linked to its row. A list window whose only commands are Grava and
// Localizar.
class TF_Nota_Entrada_Detalhe_Item_Despesa_Novo : public TF_EntryGrid2 {
    Q_OBJECT

public:
    // The item whose cost rows are made (invoice, material, warehouse).
    TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(QObject* owner, platform::db::DataSet& item);
    ~TF_Nota_Entrada_Detalhe_Item_Despesa_Novo() override;

    // The expenses of the invoice's company and supplier.
    void Abre(const QVariant& CodigoEmpresa, const QVariant& CodigoFornecedor);

    void btnLocalizarClick();
    void btnGravarClick();
    // Ticks (1), unticks (0) or inverts (-1) every listed expense.
    void MarcaTodos(int Marca);

protected:
    void FormShow() override;

public:
    platform::db::Query Q_ViagemDespesa;
    platform::db::DataSource ds_ViagemDespesa;
    platform::ui::DBGrid* grdClientes = nullptr;
    QComboBox* ComboCampo = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLineEdit* edPesquisa = nullptr;
    QLabel* lblTotal = nullptr;
    QToolButton* btnGravar = nullptr;
    QToolButton* btnLocalizar = nullptr;

private:
    void MostraTotal();

    platform::db::DataSet& item_;
    QVariant codigoEmpresa_;
    QVariant codigoFornecedor_;
    std::unique_ptr<Ui::TF_Nota_Entrada_Detalhe_Item_Despesa_Novo> ui_;
};
