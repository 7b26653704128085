/*
 * Turns a grid's visible columns into a report listing over the same dataset. The columns are
 * gathered first, in grid order, and handed over together.
 */
#include "src/foundation/forms/U_Listagem.h"

#include "platform/db/DataSource.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/forms/U_ListagemColunas.h"

// Both members are references to the bands the base class supplies, bound before the bands are
// prepared.
TF_Listagem::TF_Listagem() : ColumnHeaderBand1(ColumnHeader()), DetailBand1(Detail())
{
    korva::PreparaBandasListagem(*this);
}

void TF_Listagem::CriaRelatorio(platform::ui::DBGrid* Grid)
{
    platform::db::DataSet* dataSet = Grid && Grid->DataSource() ? Grid->DataSource()->GetDataSet() : nullptr;
    // Set even when null, so a second call without a dataset does not keep the earlier one.
    SetDataSet(dataSet);
    if (!dataSet)
        return;
    std::vector<korva::ColunaListagem> colunas;
    for (int i = 0; i < Grid->Columns().Count(); ++i) {
        const platform::ui::GridColumn& coluna = *Grid->Columns()[i];
        if (!coluna.Visible())
            continue;
        // Title and values keep their own alignments.
        colunas.push_back({coluna.Title().Caption(), coluna.FieldName(), coluna.Width(),
                           korva::AlinhamentoRelatorio(coluna.Title().Alignment()),
                           korva::AlinhamentoRelatorio(coluna.Alignment())});
    }
    korva::MontaColunasListagem(*this, colunas);
}
