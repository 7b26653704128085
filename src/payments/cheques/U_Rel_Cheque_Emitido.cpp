/*
 * Prints a list of issued cheques grouped by supplier, with a total per supplier and one overall.
 * The detail band adds each line's VALOR to two running sums as it prints; the group header zeroes
 * the supplier's sum, and the group footer and the summary write the sums into their labels.
 * AbreCheques and NomeBanco have to be set before the layout, the latter because the page header
 * reads it while printing.
 */
#include "src/payments/cheques/U_Rel_Cheque_Emitido.h"

#include "src/foundation/core/Formatacao.h"
#include "src/payments/cheques/RegrasRelatoriosCheques.h"
#include "src/payments/cheques/SQLRelatoriosCheques.h"

using namespace platform::report;

namespace {

const QString kMascaraValor = QStringLiteral("###,###,##0.00");

QString FormataValor(const platform::Decimal& valor) { return korva::FormatFloat(kMascaraValor, valor); }

Label& Titulo(Band& banda, const char* texto, double esquerda, double topo)
{
    return banda.Add<Label>(QString::fromUtf8(texto), esquerda, topo);
}

}  // namespace

TF_Rel_Cheque_Emitido::TF_Rel_Cheque_Emitido(platform::db::Database& conexao) : Q_Relatorio(&conexao)
{
    Page().SetPaper(Paper::Letter);
    Page().SetMarginsMm(10);
    SetFontSize(8);
    ReportTitle = QStringLiteral("Relação Cheques Emitidos");

    QRBand2.SetHeightMm(26.2);
    QRLabel1->SetCaption(QStringLiteral("Relação Cheques Emitidos"));
    // The title leaves the band's alignment first, so that its left edge of 137.6 mm holds; the
    // width of 0 is then left to the automatic size.
    QRLabel1->SetAlignToBand(false);
    QRLabel1->SetAlignment(Alignment::Left);
    QRLabel1->SetGeometryMm(137.6, 4, 0, 8);
    QRLabel1->SetAutoSize(true);
    QRShape1->SetTopMm(11.4);
    QRLabel2 = &QRBand2.Add<Label>(QString(), 0, 13.5);
    // These captions stand over the detail fields at nearly the same left edges, for example 18.0
    // over 17.7 mm. A column that moves has to move in both places.
    Titulo(QRBand2, "Cta. Contabil", 0.3, 19.8);
    Titulo(QRBand2, "No. Título", 18.0, 19.8);
    Titulo(QRBand2, "No. Tit. Banco", 39.2, 19.8);
    Titulo(QRBand2, "Data", 69.6, 19.8);
    Titulo(QRBand2, "Cheque", 91.5, 19.8);
    Titulo(QRBand2, "Favorecido", 110.9, 19.8);
    Titulo(QRBand2, "Valor", 188.1, 19.8);
    QRBand2.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 24.3, Page().BandWidthMm(), 1);
    QRBand2.SetBeforePrint([this](bool& imprime) { QRBand2BeforePrint(imprime); });
    QRBand4.SetEnabled(false);

    // A new group starts when the supplier code changes, so the query has to deliver a supplier's
    // rows together; otherwise the supplier would appear in several groups with partial totals.
    Group& fornecedor = AddGroup(QStringLiteral("CODIGO_FORNECEDOR"));
    fornecedor.Header().SetHeightMm(7.9);
    Label& rotulo = Titulo(fornecedor.Header(), "Fornecedor", 0.5, 2);
    rotulo.SetFontFamily(QStringLiteral("Arial"));
    rotulo.SetItalic(true);
    auto& nome = fornecedor.Header().Add<DataText>(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"), 18.0, 2);
    nome.SetFontFamily(QStringLiteral("Arial"));
    nome.SetItalic(true);
    // The header comes before the group's lines, so the sum starts from zero for them.
    fornecedor.Header().SetBeforePrint([this](bool&) { somaFornecedor_ = {}; });

    Band& linha = Detail();
    linha.SetHeightMm(4.0);
    auto& conta = linha.Add<DataText>(QStringLiteral("CODIGO_CONTA_CONTABIL"), -0.5, 0, 16.7, 4);
    conta.SetAlignment(Alignment::Right);
    linha.Add<DataText>(QStringLiteral("NUMERO_TITULO"), 17.7, 0);
    linha.Add<DataText>(QStringLiteral("NUMERO_TITULO_BANCO"), 38.9, 0);
    linha.Add<DataText>(QStringLiteral("DATA"), 69.6, 0);
    linha.Add<DataText>(QStringLiteral("DOCUMENTO"), 91.0, 0);
    linha.Add<DataText>(QStringLiteral("NOMINAL"), 110.1, 0, 61.9, 4);
    auto& valor = linha.Add<DataText>(QStringLiteral("VALOR"), 173.3, 0, 22.0, 4);
    valor.SetAlignment(Alignment::Right);
    valor.SetFormatter([](const QVariant& v) {
        return v.isNull() ? QString() : FormataValor(platform::Decimal::TryParse(v.toString()).value_or(platform::Decimal()));
    });
    // With lines of 100.00 and 250.50 for one supplier and 80.00 for the next, the footers show
    // 350.50 and 80.00 and the summary 430.50. Both sums depend on this handler running once per
    // printed line.
    linha.SetBeforePrint([this](bool&) {
        const platform::Decimal v = Q_Relatorio.FieldByName("VALOR")->AsDecimal();
        somaFornecedor_ = somaFornecedor_ + v;
        somaGeral_ = somaGeral_ + v;
    });

    fornecedor.Footer().SetHeightMm(7.9);
    fornecedor.Footer().Add<ShapeElement>(ShapeKind::HorizontalLine, 167.0, 0.5, 29.0, 1);
    // The box ends at 167.7 + 27.6 = 195.3 mm, as the line amounts do at 173.3 + 22.0, so totals
    // stand under their column.
    TotalFornecedor = &fornecedor.Footer().Add<Label>(QString(), 167.7, 2, 27.6, 4);
    TotalFornecedor->SetAlignment(Alignment::Right);
    TotalFornecedor->SetFontFamily(QStringLiteral("Arial"));
    TotalFornecedor->SetItalic(true);
    // The caption is written at this moment because the sum is complete only after the group's
    // last line.
    fornecedor.Footer().SetBeforePrint([this](bool&) { TotalFornecedor->SetCaption(FormataValor(somaFornecedor_)); });

    Summary().SetHeightMm(8.2);
    TotalGeral = &Summary().Add<Label>(QString(), 167.7, 2, 27.6, 4);
    TotalGeral->SetAlignment(Alignment::Right);
    TotalGeral->SetFontFamily(QStringLiteral("Arial"));
    TotalGeral->SetBold(true);
    Summary().SetBeforePrint([this](bool&) { TotalGeral->SetCaption(FormataValor(somaGeral_)); });

    SetDataSet(&Q_Relatorio);
}

// The query is closed and its text cleared before the new statement goes in, so the same report
// object can be opened again for other cheques.
void TF_Rel_Cheque_Emitido::AbreCheques(const QList<qint64>& chaves)
{
    Q_Relatorio.Close();
    Q_Relatorio.SQL().Clear();
    Q_Relatorio.SQL() << korva::cheques::SQLRelacaoChequesEmitidos();
    Q_Relatorio.ParamByName(QStringLiteral("chaves"))->SetAsString(korva::cheques::ChavesComoArray(chaves));
    Q_Relatorio.Open();
}

void TF_Rel_Cheque_Emitido::QRBand2BeforePrint(bool& /*imprime*/)
{
    QRLabel2->SetCaption(korva::cheques::LinhaBanco(NomeBanco));
}

// The same object may be laid out more than once. If the sums were kept, a second layout of lines
// worth 430.50 would end with 861.00.
void TF_Rel_Cheque_Emitido::QuickRepBeforePrint(bool& PrintReport)
{
    TF_Relatorio_Default::QuickRepBeforePrint(PrintReport);
    // Each layout counts its totals again.
    somaGeral_ = {};
    somaFornecedor_ = {};
}
