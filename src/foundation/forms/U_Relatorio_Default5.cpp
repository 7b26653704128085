/*
 * Adjusts the base report once its constructor has built the bands, reusing their elements and the
 * load-once logo guard.
 */
#include "src/foundation/forms/U_Relatorio_Default5.h"

TF_Relatorio_Default5::TF_Relatorio_Default5()
{
    ReportTitle = QStringLiteral("Visualização");
    SetPrintIfEmpty(true);
    QRLabel4->SetCaption(QStringLiteral(" KORVA - Sistemas Corporativos"));
    ShapeRodape = QRShape2;
    QRBand2.SetBeforePrint([this](bool& /*printBand*/) { CarregaLogotipo(); });
}
