/*
 * Builds a report listing from a grid, with alignments taken from the type of each field instead
 * of from the grid's columns. The view passed in decides both which columns are printed and how
 * texts and dates are aligned.
 */
#include "src/foundation/forms/U_Listagem5.h"

#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/forms/U_ListagemColunas.h"

namespace {

// Numbers go right in every view. Texts, dates and times go left for the DBGrid view and right for
// the others; other types, and a column without a field, go left.
bool AlinhaADireita(const platform::db::Field* campo, TVisaoListagem visao)
{
    if (!campo)
        return false;
    using platform::db::FieldType;
    if (platform::db::IsNumeric(campo->DataType()))
        return true;
    switch (campo->DataType()) {
    case FieldType::String:
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::DateTime: return visao != TVisaoListagem::DBGrid;
    default: return false;
    }
}

}  // namespace

TF_Listagem5::TF_Listagem5() : ColumnHeaderBand1(ColumnHeader()), DetailBand1(Detail())
{
    korva::PreparaBandasListagem(*this);
}

void TF_Listagem5::CriaRelatorio(platform::ui::DBGrid* Grid, TVisaoListagem Visao)
{
    platform::db::DataSet* dataSet = Grid && Grid->DataSource() ? Grid->DataSource()->GetDataSet() : nullptr;
    SetDataSet(dataSet);
    if (!dataSet)
        return;
    std::vector<korva::ColunaListagem> colunas;
    for (int i = 0; i < Grid->Columns().Count(); ++i) {
        const platform::ui::GridColumn& coluna = *Grid->Columns()[i];
        // Hidden columns are skipped only for BandedTableView; the other views print them too.
        if (Visao == TVisaoListagem::BandedTableView && !coluna.Visible())
            continue;
        const auto alinhamento = AlinhaADireita(dataSet->FindField(coluna.FieldName()), Visao)
                                     ? platform::report::Alignment::Right
                                     : platform::report::Alignment::Left;
        // The title shares the alignment of its values.
        colunas.push_back({coluna.Title().Caption(), coluna.FieldName(), coluna.Width(), alinhamento, alinhamento});
    }
    korva::MontaColunasListagem(*this, colunas);
}
