/*
 * Lays out the supplier credit report in the constructor; the credit rows themselves are read
 * later, when the report runs. Handlers set here add each detail row to two running sums, and the
 * currency footer prints and clears them. The closing totals do not come from those sums: they are
 * read from the summary rows during construction and stored as fixed text. The object and the
 * credits dataset must therefore stay alive and in place until the report has run, whereas the
 * summary is no longer read after the constructor.
 */
#include "src/payments/RelatorioCreditoPagar.h"

#include "platform/db/DataSet.h"
#include "platform/report/ReportElements.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/forms/LogotipoRelatorio.h"

namespace korva::pagamento::credito {

using platform::Decimal;
using namespace platform::report;

// The second section of the pattern keeps the minus sign on negative amounts.
QString DinheiroRelatorio(const Decimal& valor) { return FormatFloat(QStringLiteral("#,0.00;-#,0.00"), valor); }

namespace {

// Null becomes a zero Decimal, so a credit without an amount leaves the sums unchanged.
Decimal DecimalDe(const QVariant& v) { return v.isNull() ? Decimal() : Decimal::Parse(v.toString()); }
Decimal CampoDecimal(platform::db::DataSet& d, const char* campo)
{
    return DecimalDe(d.FieldByName(QLatin1String(campo))->Value());
}

}  // namespace

RelatorioCreditoPagar::RelatorioCreditoPagar(platform::db::DataSet& creditos, platform::db::DataSet& resumo,
                                             const QString& periodo, const QString& situacao)
    : fonte_(creditos)
{
    relatorio_.Page().SetPaper(Paper::A4);
    relatorio_.Page().SetMarginsMm(8);
    // The report gets a pointer to the member, not to a local, because it is used after the
    // constructor has returned.
    relatorio_.SetDataSource(&fonte_);
    relatorio_.SetFontSize(8);
    // Taken once paper and margins are set; the separator lines in header, summary and footer span
    // this width.
    const double largura = relatorio_.Page().BandWidthMm();

    auto& cabecalho = relatorio_.PageHeader();
    cabecalho.SetHeightMm(24);
    LogotipoEmpresaNoCabecalho(cabecalho);
    auto& titulo = cabecalho.Add<Label>(QStringLiteral("Identificação Crédito Fornecedor"), 0, 3);
    titulo.SetAlignment(Alignment::Centre);
    titulo.SetAlignToBand(true);
    titulo.SetFontSize(12);
    titulo.SetBold(true);
    cabecalho.Add<Label>(periodo, 45, 12);
    cabecalho.Add<Label>(situacao, 45, 17);
    cabecalho.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 22, largura, 1);

    // Per supplier: its heading and the column captions.
    auto& fornecedor = relatorio_.AddGroup(QStringLiteral("CODIGO_FORNECEDOR"));
    fornecedor.Header().SetHeightMm(11);
    fornecedor.Header().Add<Label>(QStringLiteral("Fornecedor:"), 0, 1).SetBold(true);
    fornecedor.Header().Add<DataText>(QStringLiteral("CODIGO_FORNECEDOR"), 20, 1, 16, 4);
    fornecedor.Header().Add<DataText>(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"), 38, 1, 120, 4);
    // The left positions repeat those of the detail fields further down, so a column must be moved
    // in both places.
    const struct {
        const char* texto;
        double esquerda;
    } colunas[] = {{"Data", 0}, {"Documento", 20}, {"Identificação", 45}, {"Valor", 100}, {"Pendente", 130}, {"Situação", 160}};
    for (const auto& c : colunas) {
        // The money captions stand over their right-aligned amounts.
        const bool dinheiro = c.esquerda == 100 || c.esquerda == 130;
        // Money captions get the same 25 mm box as their amounts, so "Valor" and its figures both
        // end at 125 mm. The other captions pass 0 for width and height.
        auto& rotulo = fornecedor.Header().Add<Label>(QString::fromUtf8(c.texto), c.esquerda, 6, dinheiro ? 25 : 0, dinheiro ? 4 : 0);
        rotulo.SetBold(true);
        if (dinheiro) {
            rotulo.SetAutoSize(false);
            rotulo.SetAlignment(Alignment::Right);
        }
    }

    // Per currency inside the supplier: the sums of its credits.
    auto& moeda = relatorio_.AddGroup(QStringLiteral("CIFRA_INDICE"));
    // This group prints only a footer, so its header takes no height.
    moeda.Header().SetHeightMm(0);
    moeda.Footer().SetHeightMm(6);
    moeda.Footer().Add<DataText>(QStringLiteral("CIFRA_INDICE"), 80, 1, 15, 4).SetBold(true);
    // Created without text, because the sums are known only when the footer is about to print.
    auto& somaValor = moeda.Footer().Add<Label>(QString(), 100, 1, 25, 4);
    auto& somaPendente = moeda.Footer().Add<Label>(QString(), 130, 1, 25, 4);
    for (Label* l : {&somaValor, &somaPendente}) {
        l->SetAutoSize(false);
        l->SetAlignment(Alignment::Right);
        l->SetBold(true);
    }
    // The sums are cleared right after they are shown; otherwise the next currency would start
    // from them. Credits of 100 and 50 print 150, and the next group begins at zero.
    moeda.Footer().SetBeforePrint([this, &somaValor, &somaPendente](bool&) {
        somaValor.SetCaption(DinheiroRelatorio(somaValor_));
        somaPendente.SetCaption(DinheiroRelatorio(somaPendente_));
        somaValor_ = Decimal();
        somaPendente_ = Decimal();
    });

    auto& detalhe = relatorio_.Detail();
    detalhe.SetHeightMm(5);
    auto data = [](const QVariant& v) { return v.isNull() ? QString() : v.toDate().toString(QStringLiteral("dd/MM/yyyy")); };
    // A null amount prints blank here, although the sums count it as zero.
    auto dinheiro = [](const QVariant& v) { return v.isNull() ? QString() : DinheiroRelatorio(DecimalDe(v)); };
    detalhe.Add<DataText>(QStringLiteral("DATA"), 0, 0, 19, 4).SetFormatter(data);
    detalhe.Add<DataText>(QStringLiteral("DOCUMENTO"), 20, 0, 24, 4);
    detalhe.Add<DataText>(QStringLiteral("DATA_USUARIO_IDENTIFICACAO"), 45, 0, 54, 4);
    for (auto [campo, esquerda] : {std::pair{"VALOR", 100.0}, std::pair{"VALOR_PENDENTE", 130.0}}) {
        auto& t = detalhe.Add<DataText>(QLatin1String(campo), esquerda, 0, 25, 4);
        t.SetAutoSize(false);
        t.SetAlignment(Alignment::Right);
        t.SetFormatter(dinheiro);
    }
    detalhe.Add<DataText>(QStringLiteral("SITUACAO"), 160, 0, 30, 4);
    // Runs for each credit before it prints, so the sums are complete when the currency footer
    // follows. It reads the dataset's current row, which is the one being printed.
    detalhe.SetBeforePrint([this, &creditos](bool&) {
        somaValor_ += CampoDecimal(creditos, "VALOR");
        somaPendente_ += CampoDecimal(creditos, "VALOR_PENDENTE");
    });

    // The totals per currency, read once from the summary rows.
    QString cifras, valores, pendentes;
    // Each row adds one line to all three texts, which keeps a currency level with its two
    // amounts. A null amount shows as zero here, not as a blank.
    for (resumo.First(); !resumo.Eof(); resumo.Next()) {
        cifras += resumo.FieldByName(QStringLiteral("CIFRA_INDICE"))->AsString() + QLatin1Char('\n');
        valores += DinheiroRelatorio(CampoDecimal(resumo, "VALOR")) + QLatin1Char('\n');
        pendentes += DinheiroRelatorio(CampoDecimal(resumo, "VALOR_PENDENTE")) + QLatin1Char('\n');
    }
    // At least one line is reserved, so an empty summary still has room for the "Total" label.
    // Three currencies give 6 + 4.5 * 3 = 19.5 mm.
    const int linhas = std::max(1, resumo.RecordCount());
    auto& sumario = relatorio_.Summary();
    sumario.SetHeightMm(6 + 4.5 * linhas);
    sumario.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 0, largura, 1);
    sumario.Add<Label>(QStringLiteral("Total"), 0, 2).SetBold(true);
    const struct {
        QString texto;
        double esquerda;
    } totais[] = {{cifras.trimmed(), 80}, {valores.trimmed(), 100}, {pendentes.trimmed(), 130}};
    for (const auto& t : totais) {
        auto& l = sumario.Add<Label>(t.texto, t.esquerda, 2, 25, 4.5 * linhas);
        l.SetAutoSize(false);
        l.SetWordWrap(true);
        // Only the two amount columns are right-aligned; the currency column at 80 keeps its
        // default.
        if (t.esquerda > 80)
            l.SetAlignment(Alignment::Right);
        l.SetBold(true);
    }

    auto& rodape = relatorio_.PageFooter();
    rodape.SetHeightMm(8);
    rodape.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 0, largura, 1);
    rodape.Add<Label>(QStringLiteral("Korva - Gestão Empresarial"), 0, 2);
    auto& emissao = rodape.Add<SystemData>(SystemData::Kind::Date, 110, 2);
    emissao.SetPattern(QStringLiteral("Emissão: %1"));
    emissao.SetDateTimeFormat(QStringLiteral("dd/MM/yyyy"));
    auto& pagina = rodape.Add<SystemData>(SystemData::Kind::PageNumber, 165, 2);
    pagina.SetPattern(QStringLiteral("Pag.: %1"));
}

}  // namespace korva::pagamento::credito
