#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_DetailGrid5.h"

#include <QVariant>

#include <memory>

class QLineEdit;
class QLabel;

namespace Ui {
class TF_Nota_Entrada_Detalhe_OC_Novo;
}

namespace platform::ui {
class DBGrid;
}

// "Notas de Entrada vinculadas ao Item da Ordem de Compra": read-only, the
// order item of the material and the invoices that delivered its order.
class TF_Nota_Entrada_Detalhe_OC_Novo : public TF_DetailGrid5 {
    Q_OBJECT

public:
    explicit TF_Nota_Entrada_Detalhe_OC_Novo(QObject* owner = nullptr);
    ~TF_Nota_Entrada_Detalhe_OC_Novo() override;

    // Shows the current row of the order items and reads its invoices.
    void Exibe(platform::db::DataSource& DS_ItensOrdemCompra);

    platform::db::Query Q_Notas;
    platform::db::DataSource DS_Notas{&Q_Notas};
    QLineEdit* edtMaterial = nullptr;
    platform::ui::DBGrid* grd_Notas = nullptr;

private:
    std::unique_ptr<Ui::TF_Nota_Entrada_Detalhe_OC_Novo> ui_;
};

extern TF_Nota_Entrada_Detalhe_OC_Novo* F_Nota_Entrada_Detalhe_OC_Novo;

namespace korva::nota_entrada {

// The item button "Histórico OC": shown while the current item's material is
// on an order the invoice delivers; opens the history dialog.
class HistoricoOC {
public:
    explicit HistoricoOC(QWidget* botao);

    void HabilitaHistoricoOC(const QVariant& nota, const QVariant& material);
    void b_Historico_OCClick(QObject* dono, const QVariant& nota, const QVariant& material);

    platform::db::Query Q_ItensOrdemCompra;
    platform::db::DataSource DS_ItensOrdemCompra{&Q_ItensOrdemCompra};

private:
    QWidget* botao_;
};

}  // namespace korva::nota_entrada
