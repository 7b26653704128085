#pragma once

#include "src/foundation/forms/U_Relatorio_Default.h"

namespace platform::ui {
class DBGrid;
}

// A listing built at run time from a grid: one column per visible grid
// column, under a column header. The caller sets the title (QRLabel1),
// previews it and frees it.
class TF_Listagem : public TF_Relatorio_Default {
public:
    TF_Listagem();

    // Builds the columns from the grid's visible columns; nothing without a dataset.
    void CriaRelatorio(platform::ui::DBGrid* Grid);

    platform::report::Band& ColumnHeaderBand1;
    platform::report::Band& DetailBand1;
};
