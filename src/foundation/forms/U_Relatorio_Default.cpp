/*
 * Builds the common header and footer of the listing reports and feeds them from a dataset. The
 * constructor places the elements and registers a hook that loads the logo just before printing.
 * SetDataSet wraps the caller's dataset in an adapter owned by the report, so the dataset itself
 * must outlive its use here. Preview runs the report in a temporary window.
 */
#include "src/foundation/forms/U_Relatorio_Default.h"

#include "platform/report/DataSetReportSource.h"
#include "platform/ui/Application.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/U_Preview.h"

#include <memory>

using namespace platform::report;

namespace {
constexpr double kAlturaCabecalhoMm = 22;
constexpr double kAlturaRodapeMm = 10;
}  // namespace

TF_Relatorio_Default::TF_Relatorio_Default() : QRBand2(PageHeader()), QRBand4(PageFooter())
{
    Page().SetPaper(Paper::A4);
    Page().SetOrientation(Orientation::Portrait);
    SetPrintIfEmpty(false);
    // Read after paper and orientation are set, because the width depends on both. The rules and
    // the title are sized from it: at a width of 190 mm the title starts at 50 and is 140 wide,
    // ending at the band's right edge.
    const double largura = Page().BandWidthMm();

    QRBand2.SetHeightMm(kAlturaCabecalhoMm);
    QRBand2.SetPrintOnFirstPage(true);
    // The logo ends 19 mm down (1 + 18), just above the rule at 20 mm in the 22 mm band.
    QRImage1 = &QRBand2.Add<ImageElement>(0, 1, 45, 18);
    QRImage1->SetStretch(true);
    QRLabel1 = &QRBand2.Add<Label>(QStringLiteral("Título do Relatório"), 50, 6, largura - 50, 8);
    QRLabel1->SetAlignment(Alignment::Right);
    QRLabel1->SetAlignToBand(true);
    QRLabel1->SetFontSize(14);
    QRShape1 = &QRBand2.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 20, largura, 1);

    QRBand4.SetHeightMm(kAlturaRodapeMm);
    QRBand4.SetPrintOnLastPage(true);
    QRShape2 = &QRBand4.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 0, largura, 1);
    QRLabel4 = &QRBand4.Add<Label>(QStringLiteral("KORVA - Sistemas Corporativos"), 0, 3);
    QRLabel4->SetFontSize(8);
    QRLabel5 = &QRBand4.Add<Label>(QStringLiteral("Emissão:"), 80, 3);
    QRLabel5->SetFontSize(8);
    QRSysData1 = &QRBand4.Add<SystemData>(SystemData::Kind::DateTime, 95, 3);
    QRSysData1->SetDateTimeFormat(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    QRSysData1->SetFontSize(8);
    QRLabel6 = &QRBand4.Add<Label>(QStringLiteral("Página:"), 160, 3);
    QRLabel6->SetFontSize(8);
    QRSysData2 = &QRBand4.Add<SystemData>(SystemData::Kind::PageNumber, 175, 3);
    QRSysData2->SetAlignment(Alignment::Right);
    QRSysData2->SetAlignToBand(true);
    QRSysData2->SetFontSize(8);

    // The lambda calls a virtual method, so a descendant's override runs even though the hook is
    // registered here.
    SetBeforePrint([this](bool& print) { QuickRepBeforePrint(print); });
}

// Defined here because unique_ptr needs the complete DataSetReportSource to delete it, and the
// header only forward-declares that type.
TF_Relatorio_Default::~TF_Relatorio_Default() = default;

void TF_Relatorio_Default::SetDataSet(platform::db::DataSet* dataSet)
{
    dataSet_ = dataSet;
    // Assigning source_ destroys the previous adapter, so the report must be given the new pointer
    // straight afterwards. A null dataset leaves no adapter and passes null on.
    source_ = dataSet ? std::make_unique<DataSetReportSource>(*dataSet) : nullptr;
    SetDataSource(source_.get());
}

void TF_Relatorio_Default::QuickRepBeforePrint(bool& /*PrintReport*/) { CarregaLogotipo(); }

void TF_Relatorio_Default::CarregaLogotipo()
{
    if (!QRImage1->Enabled() || QRImage1Tag != 0)
        return;
    // Marked before the attempt, so a failed load is not repeated. A disabled image returns
    // earlier without the mark and can still load once enabled.
    QRImage1Tag = 1;
    try {
        QRImage1->SetImage(korva::CarregaLogotipoEmpresa());
    } catch (const std::exception&) {
        // the report prints without the logo
    }
}

void TF_Relatorio_Default::Preview()
{
    auto* preview = platform::ui::Application::Instance().CreateForm<TF_Preview>();
    // Owns the window, so it is freed when Execute returns or throws.
    const std::unique_ptr<TF_Preview> liberada(preview);
    if (!ReportTitle.isEmpty())
        preview->SetCaption(ReportTitle);
    preview->Execute(*this);
}
