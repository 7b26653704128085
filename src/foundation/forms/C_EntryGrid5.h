#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Form.h"
#include "src/foundation/forms/AcoesJanela.h"
#include "src/foundation/forms/MenuPopup.h"
#include "src/foundation/forms/MolduraToolBar.h"

class QAction;
class QMenu;
class QToolButton;

namespace platform::ui {
class DBGrid;
class GridColumn;
}  // namespace platform::ui

// The base of the cx-generation list windows: its own list query MainTable
// (cached updates, update object UPD_MainTable, data source DS_MainTable)
// whose statement the descendant writes, buttons enabled by the user's
// rights and by whether the list has rows, the criterion-row filter dialog
// whose rows it remembers, and the listing of its grid.
//
// MainTable's AfterOpen, AfterPost and AfterDelete run the virtual
// MainTableAfterOpen/Post/Delete, which update the buttons: a descendant
// that needs those events overrides them and calls the base first.
class TF_EntryGrid5 : public platform::ui::Form, public korva::ComandosJanela {
    Q_OBJECT

public:
    explicit TF_EntryGrid5(QObject* owner = nullptr);
    // Closes MainTable.
    ~TF_EntryGrid5() override;

    void B_NovoClick() override {}
    void B_AlteraClick() override {}
    void B_ExcluiClick() override {}
    void B_LocalizaClick() override;
    void B_FiltroClick() override;
    void B_PrintClick() override;
    void B_SairClick() override;

    // Enables the buttons by the rights and by whether MainTable has rows.
    void Ativa_Desativa_Botoes();
    // Orders the clicked column's query by its field.
    void CliqueTitulo(platform::ui::GridColumn& Column);

    platform::db::Query MainTable;
    platform::db::UpdateSQL UPD_MainTable;
    platform::db::DataSource DS_MainTable;
    // The remembered criterion rows of the filter dialog (memory only).
    platform::db::MemTable Q_Criterio_Filtro2;
    // The grid the print button lists (the first one set).
    platform::ui::DBGrid* Grid = nullptr;
    platform::ui::DBGrid* cxGridTV = nullptr;
    platform::ui::DBGrid* cxGridBandTV = nullptr;

    QFrame* Panel_ToolBar = nullptr;
    QFrame* Bevel_Panel = nullptr;
    QFrame* Panel_TopToolBar = nullptr;
    TToolBar* ToolBar1 = nullptr;
    QToolButton* B_Novo = nullptr;
    QToolButton* B_Altera = nullptr;
    QToolButton* B_Exclui = nullptr;
    QToolButton* B_Localiza = nullptr;
    QToolButton* B_Filtro = nullptr;
    QToolButton* B_Print = nullptr;
    QToolButton* B_Sair = nullptr;
    QToolButton* B_Pesquisa_Principal = nullptr;  // hidden; for descendants
    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Altera1 = nullptr;
    QAction* Exclui1 = nullptr;
    QAction* Filtro1 = nullptr;
    QAction* Imprime1 = nullptr;
    QAction* Sair1 = nullptr;

    bool NO_Insert() const { return NO_Insert_; }
    bool NO_Update() const { return NO_Update_; }
    bool NO_Delete() const { return NO_Delete_; }

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(platform::ui::CloseAction& action) override;
    void FormKeyPress(QChar& key) override;

    virtual void MainTableAfterOpen() { Ativa_Desativa_Botoes(); }
    virtual void MainTableAfterPost() { Ativa_Desativa_Botoes(); }
    virtual void MainTableAfterDelete() { Ativa_Desativa_Botoes(); }

private:
    bool NO_Insert_ = false;
    bool NO_Update_ = false;
    bool NO_Delete_ = false;
};
