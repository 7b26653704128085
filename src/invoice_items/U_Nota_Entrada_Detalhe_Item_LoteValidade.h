#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QToolButton;

namespace Ui {
class TAbaLoteValidadeItem;
}

namespace platform::ui {
class DBGrid;
}

// The item form's "Lote Validade" tab: the lots of an item whose material is
// kept by lot and expiry date, each written as soon as it is posted or
// deleted, with their total in the material's unit.
class TAbaLoteValidadeItem : public QWidget {
    Q_OBJECT

public:
    struct Formulario {
        std::function<QVariant(const char* campo)> Cabecalho;
        // Stores the item and leaves it in edit.
        std::function<void()> GravaItem;
        // True from "Adiciona" until "Modifica" (the form's flag).
        bool& ClickAdiciona;
    };

    TAbaLoteValidadeItem(platform::db::DataSource& DS_Item_Entrada, Formulario formulario, QWidget* parent = nullptr);
    ~TAbaLoteValidadeItem() override;

    // The item uses lots and the invoice is neither a transfer nor cancelled
    // or returned.
    bool UsaLotes() const;
    // The form is shown: lots and total opened, the statement that changes a
    // lot chosen by the invoice's origin.
    void Abre();
    // The tab became the active page: the grid and buttons enabled, and the
    // server's default lots for an item that has none.
    void Entra();
    // Closing the form: the lots must add up to the item's quantity; the
    // empty ones are then removed.
    bool ConfereNoFechamento();

    void b_AdicionaLoteClick();
    void b_ModificaLoteClick();
    void b_ExcluiLoteClick();
    // Leaving a grid column: a lot without product is dropped when its last
    // columns are left, a complete lot is posted when its quantity or date is.
    void DBGrid2ColExit(int Coluna);
    // A product chosen for a new lot: an empty lot of it is stored at once.
    void AdicionaLoteDoProduto(const QVariant& SequencialProduto);

    platform::db::Query Q_LoteValidade;
    platform::db::UpdateSQL Upd_LoteValidade;
    platform::db::DataSource DS_LoteValidade;
    platform::ui::DBGrid* DBGrid2 = nullptr;
    QToolButton* b_AdicionaLote = nullptr;
    QToolButton* b_ModificaLote = nullptr;
    QToolButton* b_ExcluiLote = nullptr;
    QLabel* lblTotalLote = nullptr;
    // 0 while the grid may not insert rows by itself.
    int TagLotes = 0;

private:
    platform::db::DataSet* Item() const { return itens_.GetDataSet(); }
    QVariant ChaveItem() const;
    void AbreLotes();
    void MostraTotal();

    platform::db::DataSource& itens_;
    Formulario formulario_;
    // A refused post is moving the grid to its column.
    bool apontandoColuna_ = false;
    std::unique_ptr<Ui::TAbaLoteValidadeItem> ui_;
};
