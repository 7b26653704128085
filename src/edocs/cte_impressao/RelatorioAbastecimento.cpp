/*
 * Builds the fuel order report in code and fills it as the report engine walks the orders. The
 * constructor lays out one fixed band and keeps pointers to the elements whose content changes;
 * Prepara hands over the orders and starts the run. During that run AntesDoRelatorio supplies the
 * logo and AntesDaOrdem copies the source's current order into the labels. Nothing is bound to
 * columns, so a new label needs both a place in the constructor and a line in AntesDaOrdem.
 */
#include "src/edocs/cte_impressao/RelatorioAbastecimento.h"

#include "platform/report/ReportElements.h"
#include "src/edocs/LogotipoRelatorio.h"

namespace korva::edoc::cte_impressao {

namespace rep = platform::report;

namespace {

constexpr double kAlturaOrdem = 138.0;  // two orders a sheet
// The usable width is 210 - 2 x 6.35 = 197.3 mm.
constexpr double kLargura = 197.0;

// Adds a label with a fixed box: auto-size is off so that a long caption doesn't change the
// laid-out width. The returned reference is what the constructor keeps for later captions.
rep::Label& Texto(rep::Band& b, double x, double y, double w, double h, double pontos, bool negrito = false,
                  const QString& texto = QString())
{
    auto& l = b.Add<rep::Label>(texto, x, y, w, h);
    l.SetAutoSize(false);
    l.SetFontSize(pontos);
    l.SetBold(negrito);
    return l;
}

}  // namespace

RelatorioAbastecimento::RelatorioAbastecimento(CarregaLogo carregaLogo)
    : carregaLogo_(CarregaLogoOuDaEmpresa(std::move(carregaLogo)))
{
    relatorio_.Page().SetPaper(rep::Paper::A4);
    relatorio_.Page().SetMarginsMm(6.35);
    relatorio_.SetFont(QFont(QStringLiteral("Arial"), 9));
    // The report receives the address of the member, so this object must stay in place for as long
    // as the report is used.
    relatorio_.SetDataSource(&fonte_);
    relatorio_.SetBeforePrint([this](bool&) { AntesDoRelatorio(); });
    rep::Band& b = relatorio_.Detail();
    b.SetHeightMm(kAlturaOrdem);
    b.Add<rep::ShapeElement>(rep::ShapeKind::Rectangle, 0, 2, kLargura, 120);
    ppImage1 = &b.Add<rep::ImageElement>(3, 4, 35, 18);
    ppImage1->SetStretch(false);
    emitente_ = &Texto(b, 42, 4, 110, 6, 11, true);
    emitenteCnpj_ = &Texto(b, 42, 10, 60, 4, 8);
    emitenteFone_ = &Texto(b, 104, 10, 48, 4, 8);
    emitenteEndereco_ = &Texto(b, 42, 15, 110, 4, 8);
    titulo_ = &Texto(b, 150, 4, 45, 12, 11, true);
    titulo_->SetWordWrap(true);
    titulo_->SetAlignment(rep::Alignment::Centre);
    data_ = &Texto(b, 150, 17, 45, 4, 8);
    data_->SetAlignment(rep::Alignment::Centre);
    b.Add<rep::ShapeElement>(rep::ShapeKind::HorizontalLine, 0, 24, kLargura, 0.5);
    Texto(b, 3, 28, 30, 5, 9, true, QStringLiteral("Fornecedor:"));
    fornecedor_ = &Texto(b, 34, 28, 160, 5, 9);
    Texto(b, 3, 36, 30, 5, 9, true, QStringLiteral("Placa:"));
    placa_ = &Texto(b, 34, 36, 50, 5, 9);
    cte_ = &Texto(b, 100, 36, 94, 5, 9);
    motorista_ = &Texto(b, 3, 44, 120, 5, 9);
    motoristaCpf_ = &Texto(b, 125, 44, 69, 5, 9);
    Texto(b, 3, 56, 30, 5, 9, true, QStringLiteral("Quantidade:"));
    quantidade_ = &Texto(b, 34, 56, 80, 6, 11, true);
    Texto(b, 3, 64, 30, 5, 9, true, QStringLiteral("Combustível:"));
    combustivel_ = &Texto(b, 34, 64, 160, 5, 9);
    b.Add<rep::ShapeElement>(rep::ShapeKind::HorizontalLine, 110, 100, 80, 0.5);
    gerente_ = &Texto(b, 110, 101, 80, 5, 8);
    gerente_->SetAlignment(rep::Alignment::Centre);
    Texto(b, 110, 106, 80, 4, 8, false, QStringLiteral("Gerente"))
        .SetAlignment(rep::Alignment::Centre);
    // At 130 mm the line lies below the frame, which ends at 122 mm, and inside the band's 138 mm.
    ppLinhaDivisoria = &b.Add<rep::ShapeElement>(rep::ShapeKind::HorizontalLine, 0, kAlturaOrdem - 8, kLargura, 0.5);
    ppLinhaDivisoria->SetPenColor(Qt::gray);
    b.SetBeforePrint([this](bool&) { AntesDaOrdem(); });
}

void RelatorioAbastecimento::Prepara(const QList<OrdemAbastecimento>& ordens)
{
    // The orders must be in the source before Prepare, since the callbacks read them during that
    // call.
    fonte_.Define(ordens);
    relatorio_.Prepare();
}

void RelatorioAbastecimento::AntesDoRelatorio()
{
    // A disabled image leaves the flag unset, so a later run with the image enabled still loads
    // the logo.
    if (!ppImage1->Enabled() || logoCarregado_)
        return;
    // Set before loading, so a load that yields no image isn't repeated on the next run.
    logoCarregado_ = true;
    ppImage1->SetImage(LogotipoOuNenhum(carregaLogo_));
}

void RelatorioAbastecimento::AntesDaOrdem()
{
    const OrdemAbastecimento& o = fonte_.Atual();
    titulo_->SetCaption(QStringLiteral("ORDEM DE ABASTECIMENTO Nº ") + QString::number(o.codigoOrdem));
    data_->SetCaption(o.data);
    emitente_->SetCaption(o.emitente);
    emitenteCnpj_->SetCaption(o.emitenteCnpj);
    emitenteFone_->SetCaption(o.emitenteFone);
    emitenteEndereco_->SetCaption(o.emitenteEndereco);
    fornecedor_->SetCaption(o.fornecedor);
    placa_->SetCaption(o.placa);
    // The prefix goes with the number: an order without a CT-e prints a blank rather than a bare
    // "CT-e: ".
    cte_->SetCaption(o.numeroCte.isEmpty() ? QString() : QStringLiteral("CT-e: ") + o.numeroCte);
    motorista_->SetCaption(o.motorista);
    motoristaCpf_->SetCaption(o.motoristaCpf);
    quantidade_->SetCaption(o.quantidade);
    combustivel_->SetCaption(o.combustivel);
    gerente_->SetCaption(o.gerente);
    // Set for each order, because the same line element serves the whole run and would otherwise
    // keep the previous order's state.
    ppLinhaDivisoria->SetEnabled(o.linhaDivisoria);
}

}  // namespace korva::edoc::cte_impressao
