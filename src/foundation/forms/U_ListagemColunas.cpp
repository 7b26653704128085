/*
 * Turns a list of grid columns into the column header and detail bands of a report. One function
 * sets the look and height of the bands; another fills them from left to right, taking each
 * position from what the header already holds, so no state is kept here between calls.
 */
#include "src/foundation/forms/U_ListagemColunas.h"

#include "platform/report/Units.h"
#include "src/foundation/forms/U_Relatorio_Default.h"

#include <QColor>

using namespace platform::report;

namespace korva {

namespace {
constexpr double kAlturaTituloMm = 6;
constexpr double kAlturaLinhaMm = 5;
constexpr double kEspacoPixels = 10;
constexpr double kDeslocamentoRodapePixels = 328;
}  // namespace

Alignment AlinhamentoRelatorio(Qt::Alignment alignment)
{
    // An alignment with neither flag, such as a purely vertical one, comes out as left.
    if (alignment & Qt::AlignRight)
        return Alignment::Right;
    if (alignment & Qt::AlignHCenter)
        return Alignment::Centre;
    return Alignment::Left;
}

void PreparaBandasListagem(TF_Relatorio_Default& relatorio)
{
    relatorio.QRShape1->SetEnabled(false);
    relatorio.QRShape2->SetEnabled(false);
    relatorio.ColumnHeader().SetBackground(QColor(Qt::lightGray));  // silver
    relatorio.ColumnHeader().SetHeightMm(kAlturaTituloMm);
    relatorio.Detail().SetHeightMm(kAlturaLinhaMm);
}

void MontaColunasListagem(TF_Relatorio_Default& relatorio, const std::vector<ColunaListagem>& colunas)
{
    Band& cabecalho = relatorio.ColumnHeader();
    Band& detalhe = relatorio.Detail();
    for (const ColunaListagem& coluna : colunas) {
        // The header itself records the position: a first column of 100 pixels starts at 1 and
        // ends at 101, so the second starts at 111.
        const double esquerda =
            cabecalho.Elements().empty() ? PixelsToMm(1) : cabecalho.RightmostEdgeMm() + PixelsToMm(kEspacoPixels);
        const double largura = PixelsToMm(coluna.larguraPixels);

        Label& titulo = cabecalho.Add<Label>(coluna.titulo, esquerda, 0.5, largura, kAlturaTituloMm - 1);
        titulo.SetBold(true);
        titulo.SetTransparent(true);
        titulo.SetAutoSize(false);
        titulo.SetAlignment(coluna.alinhamentoTitulo);

        DataText& dado = detalhe.Add<DataText>(coluna.campo, esquerda, 0, largura, kAlturaLinhaMm);
        dado.SetAutoSize(false);
        dado.SetAlignment(coluna.alinhamentoDado);

        // Only a portrait page passes this test, so the footer moves at most once per call.
        if (dado.RightMm() > relatorio.Page().BandWidthMm() &&
            relatorio.Page().PageOrientation() == Orientation::Portrait) {
            relatorio.Page().SetOrientation(Orientation::Landscape);
            for (Element* rodape : std::initializer_list<Element*>{relatorio.QRLabel5, relatorio.QRSysData1,
                                                                   relatorio.QRLabel6, relatorio.QRSysData2})
                rodape->SetLeftMm(rodape->LeftMm() + PixelsToMm(kDeslocamentoRodapePixels));
        }
        // Tested again because the turn may have widened the band. Title and text go together,
        // which frees their space for a narrower column later in the list; neither reference may
        // be used after this.
        if (dado.RightMm() > relatorio.Page().BandWidthMm()) {
            cabecalho.Remove(titulo);
            detalhe.Remove(dado);
        }
    }
}

}  // namespace korva
