#pragma once

#include "src/foundation/forms/U_Relatorio_Default5.h"

namespace platform::ui {
class DBGrid;
}

// What kind of grid a listing of the newer windows is built from: a plain
// grid and a table view list every column, a banded view its visible ones;
// numbers are right-aligned, and in the views texts and dates too.
enum class TVisaoListagem { DBGrid, TableView, BandedTableView };

// A listing built at run time from a grid of the newer windows. The caller
// sets the title (QRLabel1), previews it and frees it.
class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    TF_Listagem5();

    void CriaRelatorio(platform::ui::DBGrid* Grid, TVisaoListagem Visao = TVisaoListagem::DBGrid);

    platform::report::Band& ColumnHeaderBand1;
    platform::report::Band& DetailBand1;
};
