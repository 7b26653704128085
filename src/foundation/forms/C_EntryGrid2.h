#pragma once

#include "platform/db/Query.h"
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

// The base of the older list windows: a toolbar with New, Change, Delete,
// Filter, Print and Exit over the list query MainTable, the user's screen
// rights read when the window is shown, the generic filter dialog, column
// sorting by title clicks and the refresh of one row after its detail
// window saved it.
//
// A descendant sets MainTable (and Grid, for printing) in its constructor,
// puts its grid below the toolbar (`layout()`), binds the grid's
// OnTitleClick to OnCliqueTitulo and overrides B_NovoClick, B_AlteraClick
// and B_ExcluiClick to open its detail window on MainTable. Its destructor
// calls FormDestroy while MainTable still exists (the base cannot: a
// descendant's own query is gone by the time the base is destroyed).
class TF_EntryGrid2 : public platform::ui::Form, public korva::ComandosJanela {
    Q_OBJECT

public:
    explicit TF_EntryGrid2(QObject* owner = nullptr);

    void B_NovoClick() override {}
    void B_AlteraClick() override {}
    void B_ExcluiClick() override {}
    void B_FiltroClick() override;
    void B_PrintClick() override;
    void B_SairClick() override;
    // The menu items click their buttons.
    void Novo1Click();
    void Altera1Click();
    void Exclui1Click();
    void Filtro1Click();
    void Imprime1Click();
    void Sair1Click() override;

    // Orders the clicked column's query by its field, ascending, then
    // descending on the next click of the same column, and so on.
    void OnCliqueTitulo(platform::ui::GridColumn& Column);

    void SetMaintableFiltro(platform::db::Query* Query) { MainTableFiltro = Query; }
    QString GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
    // Filters again with the last criterion and an extra condition, without
    // showing the dialog.
    void AplicaFiltro(const QString& Condicao);
    // Reads the current row of MainTable again from the database by its key
    // column and makes it look unchanged and saved. Nothing changes when the
    // key no longer finds a row. MainTable must hold no unsaved change.
    void AtualizaValueFields(const QString& pChaveUnica);

    QString SQL_INICIAL_Filtro;
    QString ULTIMO_CRITERIO_Filtro;
    QString ULTIMO_ORDER_BY_Filtro;
    QString ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    platform::db::Query* MainTableFiltro = nullptr;
    // The grid the print button lists: a plain grid (visible columns) or a
    // cx-style view (every column; visible ones only for a banded view).
    platform::ui::DBGrid* Grid = nullptr;
    platform::ui::DBGrid* cxGridTV = nullptr;
    platform::ui::DBGrid* cxGridBandTV = nullptr;
    platform::db::Query* MainTable = nullptr;
    QString Log_Korva;

    QFrame* Panel_ToolBar = nullptr;
    QFrame* Bevel_Panel = nullptr;
    QFrame* Panel_TopToolBar = nullptr;
    TToolBar* ToolBar1 = nullptr;
    QToolButton* B_Novo = nullptr;
    QToolButton* B_Altera = nullptr;
    QToolButton* B_Exclui = nullptr;
    QToolButton* B_Filtro = nullptr;
    QToolButton* B_Print = nullptr;
    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Altera1 = nullptr;
    QAction* Exclui1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Filtro1 = nullptr;
    QAction* Imprime1 = nullptr;
    QAction* N2 = nullptr;
    QAction* Sair1 = nullptr;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormKeyPress(QChar& key) override;
    // Closes MainTable.
    virtual void FormDestroy();

private:
    void Filtra(const QString& condicaoExtra, bool oculto);
};

// Orders the dataset of the clicked column by its field (no direction).
// When the grid stands in a list window whose filter query is that dataset,
// the list remembers the order for its filter dialog.
void OrdenaPorColuna(platform::ui::DBGrid* Grid, platform::ui::GridColumn& Column);
