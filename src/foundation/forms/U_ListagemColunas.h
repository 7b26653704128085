#pragma once

#include "platform/report/ReportElements.h"

#include <QString>
#include <Qt>

#include <vector>

class TF_Relatorio_Default;

// How the listings lay out the columns taken from a grid.
namespace korva {

struct ColunaListagem {
    QString titulo;
    QString campo;
    int larguraPixels = 0;
    platform::report::Alignment alinhamentoTitulo = platform::report::Alignment::Left;
    platform::report::Alignment alinhamentoDado = platform::report::Alignment::Left;
};

// The bands of a listing: no rules in the header and footer, a silver column header.
void PreparaBandasListagem(TF_Relatorio_Default& relatorio);

// Adds each column as a bold title on the column header and a data text on
// the detail band, 10 pixels to the right of the previous one. A column that
// runs past the band turns a portrait page to landscape (the footer's
// "Emissão:" and "Página:" move right with it); a column that still does
// not fit is left out.
void MontaColunasListagem(TF_Relatorio_Default& relatorio, const std::vector<ColunaListagem>& colunas);

platform::report::Alignment AlinhamentoRelatorio(Qt::Alignment alignment);

}  // namespace korva
