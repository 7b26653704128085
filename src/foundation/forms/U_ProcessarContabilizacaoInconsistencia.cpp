/*
 * Lists accounting inconsistencies in a read-only grid and prints the same rows as an A4 report.
 * One query feeds both: the grid through its data source, the report through a source object owned
 * by the form. The constructor builds the grid and a first report, FormCreate fills in the company
 * and period texts, and a callback copies those texts into the report just before it prints. The
 * print button rebuilds the report and passes it to a replaceable output function.
 */
#include "src/foundation/forms/U_ProcessarContabilizacaoInconsistencia.h"

#include "platform/report/DataSetReportSource.h"
#include "platform/report/Report.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridFooter.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/AcoesJanela.h"
#include "src/foundation/forms/MolduraToolBar.h"

#include "ui_U_ProcessarContabilizacaoInconsistencia.h"

#include <QPrinter>
#include <QToolButton>

TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

using namespace platform::report;

// The report's rows: the grid's query.
class DataSetReportSourceHolder {
public:
    // Keeps a reference to the dataset, which must therefore outlive this object. The class stays
    // outside the unnamed namespace because the form's header declares it by name for a member.
    explicit DataSetReportSourceHolder(platform::db::DataSet& dados) : fonte(dados) {}
    DataSetReportSource fonte;
};

namespace {

struct Coluna {
    const char* titulo;
    const char* campo;
};
// Sets the order of the grid columns. DESCRICAO is the shortened text computed by the query,
// whereas the report prints the full DESCRICAO_ERRO. Titles contain accents and are decoded as
// UTF-8.
constexpr Coluna kColunas[] = {
    {"Empresa", "CODIGO_EMPRESA"}, {"Data", "DATA"},           {"Chave", "CHAVE"},
    {"Espécie", "ESPECIE"},        {"Documento", "DOCUMENTO"}, {"Descrição", "DESCRICAO"},
};

// After the base's "&Sair": a divider and "&Imprime".
const korva::AcaoJanela kAcoes[] = {
    {korva::Single5, "ToolButton1", nullptr, nullptr, nullptr, {}, nullptr},
    {korva::Single5, "B_Imprime", nullptr, "&Imprime", "Imprimir o relatório", {}, nullptr},
};

}  // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QObject* owner)
    : TF_Single_Form5(owner), Q_Inconsistencia(&Data_Base()),
      ui_(std::make_unique<Ui::TF_ProcessarContabilizacaoInconsistencia>())
{
    SetName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    SetCaption(QStringLiteral("Inconsistências Contábeis"));
    Q_Inconsistencia.SQL().Assign({
        QStringLiteral("select i.*,"),
        QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
        QStringLiteral("  from korva_fis.inconsistencia_contabilizacao i"),
        QStringLiteral("order by i.data,"),
        QStringLiteral("         i.especie"),
    });
    // The toolbar buttons must exist before B_Imprime can be looked up by name and connected.
    korva::MontaAcoes(*this, *this, korva::Single5, ToolBar1, nullptr, kAcoes, int(std::size(kAcoes)));
    B_Imprime = korva::BotaoDaBarra(*ToolBar1, "B_Imprime");
    platform::ui::On(B_Imprime, &QToolButton::clicked, this, &TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick);

    // The grid comes from the designer form, so cxGrid1 can be set only after this call.
    MontaCorpo(*this, *ui_);
    cxGrid1 = ui_->cxGrid1;
    cxGrid1->SetDataSource(&DS_Inconsistencia);
    cxGrid1->SetReadOnly(true);
    for (const Coluna& c : kColunas) {
        platform::ui::GridColumn* coluna = cxGrid1->Columns().Add();
        coluna->SetFieldName(QLatin1String(c.campo));
        coluna->Title().SetCaption(QString::fromUtf8(c.titulo));
        coluna->Title().SetAlignment(Qt::AlignCenter);
    }
    cxGrid1->Footer().SetAggregate(QStringLiteral("CODIGO_EMPRESA"), platform::ui::GridFooter::Aggregate::Count,
                                   QStringLiteral("Total:,0"));
    resize(900, 420);

    // A public member, so a caller can send the report elsewhere by assigning another function.
    // This default creates no printer for a report without pages and otherwise uses the system's
    // default printer, with no dialog.
    ImprimeNaImpressora = [](Report& relatorio) {
        if (relatorio.PageCount() == 0)
            return;
        QPrinter impressora(QPrinter::HighResolution);
        relatorio.Print(impressora);
    };
    // Makes Relatorio() usable from the start, before anything has been printed.
    MontaRelatorio();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia()
{
    // Called here while the members still exist; from the base destructor, a virtual call would no
    // longer reach this class.
    FormDestroy();
    // Another instance may have taken over the global pointer, so it is cleared only when it
    // refers to this one.
    if (F_ProcessarContabilizacaoInconsistencia == this)
        F_ProcessarContabilizacaoInconsistencia = nullptr;
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    TF_Single_Form5::FormCreate();
    // A company code that is not a number becomes 0 here.
    sEmpresaContabil = korva::RetornaNomeEmpresa(korva::RetornaEmpresa().toLongLong());
    // The day of the report at both ends.
    const QString inicio = korva::DateToStr(korva::RetornaDataServidor().date());
    sPeriodoContabil = inicio + QStringLiteral(" a ") + korva::DateToStr(korva::RetornaDataServidor().date());
}

void TF_ProcessarContabilizacaoInconsistencia::MontaRelatorio()
{
    // The old report is destroyed here while its data source is still alive, as fonte_ is replaced
    // only near the end. pplbEmpresa and pplbPeriodo point into the old report until they are set
    // again below.
    relatorio_ = std::make_unique<Report>();
    Report& r = *relatorio_;
    r.Page().SetPaper(Paper::A4);
    r.Page().SetOrientation(Orientation::Portrait);
    r.Page().SetMarginsMm(QMarginsF(6.35, 6.35, 6.35, 19.05));
    // Read after paper, orientation and margins, because it depends on them. A4 is 210 mm wide, so
    // side margins of 6.35 leave 197.3, and the last column, which starts at 120, gets the
    // remaining 77.3.
    const double largura = r.Page().BandWidthMm();

    Band& cabecalho = r.PageHeader();
    cabecalho.SetHeightMm(30);
    auto& titulo = cabecalho.Add<Label>(QStringLiteral("Relação Inconsistências Contabilização"), 0, 1, largura, 8);
    titulo.SetAlignment(Alignment::Right);
    titulo.SetFontSize(14);
    cabecalho.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 10, largura, 1);
    cabecalho.Add<Label>(QStringLiteral("Empresa:"), 0, 12).SetFontSize(9);
    pplbEmpresa = &cabecalho.Add<Label>(QStringLiteral("-"), 18, 12, largura - 18, 5);
    pplbEmpresa->SetFontSize(9);
    cabecalho.Add<Label>(QStringLiteral("Período:"), 0, 17).SetFontSize(9);
    pplbPeriodo = &cabecalho.Add<Label>(QStringLiteral("-"), 18, 17, largura - 18, 5);
    pplbPeriodo->SetFontSize(9);
    cabecalho.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 23, largura, 1);
    // Each column starts 2 mm after the end of the previous one: Data runs from 16 to 48 and Chave
    // starts at 50. The detail band repeats these positions and widths by hand, so a change here
    // must be made there too.
    const struct {
        const char* texto;
        double esquerda, largura;
    } colunas[] = {{"Empresa", 0, 14}, {"Data", 16, 32}, {"Chave", 50, 18},
                   {"Espécie", 70, 20}, {"Documento", 92, 26}, {"Descrição", 120, largura - 120}};
    for (const auto& c : colunas)
        cabecalho.Add<Label>(QString::fromUtf8(c.texto), c.esquerda, 24, c.largura, 4).SetFontSize(8);
    cabecalho.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 29, largura, 1);

    // One band per row. The codes go through numero to be right-aligned, while the other fields
    // keep the default alignment.
    Band& linha = r.Detail();
    linha.SetHeightMm(4.5);
    auto numero = [&](const char* campo, double esquerda, double l) {
        auto& t = linha.Add<DataText>(QString::fromLatin1(campo), esquerda, 0, l, 4);
        t.SetAlignment(Alignment::Right);
        t.SetFontSize(8);
    };
    numero("CODIGO_EMPRESA", 0, 14);
    linha.Add<DataText>(QStringLiteral("DATA"), 16, 0, 32, 4).SetFontSize(8);
    numero("CHAVE", 50, 18);
    linha.Add<DataText>(QStringLiteral("ESPECIE"), 70, 0, 20, 4).SetFontSize(8);
    linha.Add<DataText>(QStringLiteral("DOCUMENTO"), 92, 0, 26, 4).SetFontSize(8);
    // The whole description, over as many lines as it takes.
    auto& descricao = linha.Add<DataText>(QStringLiteral("DESCRICAO_ERRO"), 120, 0, largura - 120, 4);
    descricao.SetFontSize(8);
    descricao.SetWordWrap(true);
    // Stretching works together with word wrap: a long description makes the row grow beyond its
    // 4.5 mm instead of being cut.
    descricao.SetStretch(true);

    Band& rodape = r.PageFooter();
    rodape.SetHeightMm(8);
    rodape.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 0, largura, 1);
    rodape.Add<Label>(QStringLiteral("Emissão:"), 0, 2).SetFontSize(8);
    auto& emissao = rodape.Add<SystemData>(SystemData::Kind::Date, 16, 2);
    emissao.SetDateTimeFormat(QStringLiteral("dd/MM/yyyy"));
    emissao.SetFontSize(8);
    rodape.Add<Label>(QStringLiteral("Pag.:"), largura - 24, 2).SetFontSize(8);
    // Starts 14 mm before the right edge and is 14 wide, so the number ends flush with the rules
    // above.
    auto& pagina = rodape.Add<SystemData>(SystemData::Kind::PageNumber, largura - 14, 2, 14, 4);
    pagina.SetAlignment(Alignment::Right);
    pagina.SetFontSize(8);

    fonte_ = std::make_unique<DataSetReportSourceHolder>(Q_Inconsistencia);
    // The report gets only a pointer, so fonte_ has to stay alive as long as this report may still
    // be laid out.
    r.SetDataSource(&fonte_->fonte);
    r.SetBeforePrint([this](bool&) { RelatorioBeforePrint(); });
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    // The constructor builds the report while both texts are still empty, so they are copied at
    // print time, replacing the "-" captions.
    pplbEmpresa->SetCaption(sEmpresaContabil);
    pplbPeriodo->SetCaption(sPeriodoContabil);
}

// The reference is good only until the next print click, which replaces the report object.
Report& TF_ProcessarContabilizacaoInconsistencia::Relatorio() { return *relatorio_; }

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    // Laid out afresh from the rows as they are now.
    MontaRelatorio();
    ImprimeNaImpressora(*relatorio_);
}
