#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QToolButton;
class TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;

namespace Ui {
class TAbaDistribuicaoCustoItem;
}

namespace platform::ui {
class DBGrid;
}

// The item form's "Distribuição Financeira" tab: the item's cost rows, added
// and changed through the row dialog, filled from an apportionment table or
// from the supplier's trip expenses.
class TAbaDistribuicaoCustoItem : public QWidget {
    Q_OBJECT

public:
    struct Formulario {
        std::function<QVariant(const char* campo)> Cabecalho;
        // The item stored through the detail's completion, back in edit.
        std::function<void()> GravaItem;
        // Once the item has cost rows its material cannot change.
        std::function<void(bool trava)> TravaMaterial;
        // The item's warehouse may take the material in the invoice's
        // company (the form says why not and undoes "Aplicação Direta").
        std::function<bool()> AlmoxarifadoValido;
    };

    TAbaDistribuicaoCustoItem(platform::db::DataSource& DS_Item_Entrada, Formulario formulario, QWidget* parent = nullptr);
    ~TAbaDistribuicaoCustoItem() override;

    // The rows of the item; the unified chart's panel and caption.
    void Abre();

    void b_add_obj_custo_empenhoClick();
    void b_modify_obj_custo_empenhoClick();
    void b_exc_obj_custo_empenhoClick();
    void btnDespesaClick();
    void Edit2Exit();
    void SpeedButton2Click();

    platform::db::Query Q_Objeto_Custo_Empenho;
    platform::db::UpdateSQL UPD_Objeto_Custo_Empenho;
    platform::db::DataSource DS_Objeto_Custo_Empenho;
    std::unique_ptr<TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo> F_Objeto_Custo;
    int plano_contas_unificado = 0;

    platform::ui::DBGrid* cxGridDistribuicao = nullptr;
    QToolButton* b_add_obj_custo_empenho = nullptr;
    QToolButton* b_modify_obj_custo_empenho = nullptr;
    QToolButton* b_exc_obj_custo_empenho = nullptr;
    QToolButton* btnDespesa = nullptr;
    QWidget* Panel5 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Label29 = nullptr;

private:
    platform::db::DataSet* Item() const { return itens_.GetDataSet(); }
    void AbreLinhas();
    void GravaItem();
    bool LinhaDeDespesa();

    platform::db::DataSource& itens_;
    Formulario formulario_;
    std::unique_ptr<Ui::TAbaDistribuicaoCustoItem> ui_;
};
