#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "src/foundation/forms/C_Single_Form.h"

class QLabel;
class QToolButton;
class TNumEdit;
namespace platform::ui {
class DBGrid;
}

// "Exportação dos Produtos Expedidos - Manual": the shipped quantity and
// weight typed per item of the new order of a return (the orders of key
// list 0). Each posted row is written at once; what is to be invoiced is
// what was shipped.
//
// Opening: create it, ShowModal, delete it. No members to set.
class TF_DevolucaoExportacaoProdutosManual : public TF_Single_Form {
    Q_OBJECT

public:
    explicit TF_DevolucaoExportacaoProdutosManual(QObject* owner = nullptr);
    ~TF_DevolucaoExportacaoProdutosManual() override;

    void edtPedidoExit();
    void btnPesquisaPedidoClick();

    platform::db::Query Q_Item_Pedido;
    platform::db::UpdateSQL Upd_Item_Pedido;
    platform::db::DataSource DS_Item_Pedido;

    TNumEdit* edtPedido = nullptr;
    QToolButton* btnPesquisaPedido = nullptr;
    QLabel* lblCliente = nullptr;
    platform::ui::DBGrid* DBGrid1 = nullptr;

protected:
    void FormShow() override;
    void FormClose(platform::ui::CloseAction& action) override;

private:
    void PostaPendente();
};
