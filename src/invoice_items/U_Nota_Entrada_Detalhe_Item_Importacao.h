#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QToolButton;
class TF_NotaEntradaDetalheItemAdicao_Novo;

namespace Ui {
class TAbaImportacaoItem;
}

namespace platform::ui {
class DBEdit;
class DBGrid;
class DBRadioGroup;
}

// The item form's "Importação" tab: the item's import declaration, values
// and intermediary (columns of the item), and the declaration's additions,
// each written when its dialog saves.
class TAbaImportacaoItem : public QWidget {
    Q_OBJECT

public:
    // GravaItem stores the item and leaves it in edit (an addition refers to
    // a stored item).
    TAbaImportacaoItem(platform::db::DataSource& DS_Item_Entrada, std::function<void()> GravaItem,
                       QWidget* parent = nullptr);
    ~TAbaImportacaoItem() override;

    // Opens the item's additions and lays the intermediary out as the item
    // stands, clearing nothing.
    void Abre();

    void SpeedButton12Click();  // Adiciona
    void SpeedButton13Click();  // Modifica
    void SpeedButton14Click();  // Exclui
    void rgTipoIntermediadorClick();
    void rgViaTransporteIntermediadorClick();
    void DBEdit66Exit();
    // The exporter is typed as a supplier code (the item keeps its entity);
    // the intermediary as an entity key. Only while the item is edited; a
    // code of no active supplier (no entity) is cleared without a message.
    void DBEdtExportadorExit();
    void DBIntermediadorExit();
    void B_exportadorClick();
    void b_IntermediadorClick();

    platform::db::Query Q_Adicao;
    platform::db::UpdateSQL Upd_Adiciao;
    platform::db::DataSource DS_Adicao;
    std::unique_ptr<TF_NotaEntradaDetalheItemAdicao_Novo> F_Adicao;

    platform::ui::DBRadioGroup* rgTipoIntermediador = nullptr;
    platform::ui::DBRadioGroup* rgViaTransporteIntermediador = nullptr;
    platform::ui::DBEdit* edtValorAdicional = nullptr;
    platform::ui::DBEdit* DBIntermediador = nullptr;
    QLineEdit* DBEdtExportador = nullptr;
    QLabel* lblRazaoExportador = nullptr;
    QLabel* lblNomeIntermediador = nullptr;
    platform::ui::DBEdit* DBEdit66 = nullptr;
    platform::ui::DBGrid* cxGrid2 = nullptr;
    QToolButton* SpeedButton12 = nullptr;
    QToolButton* SpeedButton13 = nullptr;
    QToolButton* SpeedButton14 = nullptr;

private:
    platform::db::DataSet* Item() const { return itens_.GetDataSet(); }
    bool ItemEmEdicao() const;
    void MostraIntermediador(bool mostra);

    platform::db::DataSource& itens_;
    std::function<void()> gravaItem_;
    std::unique_ptr<Ui::TAbaImportacaoItem> ui_;
};
