/*
 * Shows the inconsistencies logged for one remittance run as a printable listing in a modal
 * window. The constructor sets up the query, lays out the report bands and creates the viewer;
 * Preview then prepares the report, hands it to the viewer and blocks until the window is closed.
 * The run's id has to be set on Q_Relatorio before Preview, since neither of them fills it in.
 */
#include "src/bankfiles/remessa/U_Relatorio_Log_Remessa_Pagfor.h"

#include "platform/report/ReportElements.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/LogotipoRelatorio.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace platform::report;

TF_Relatorio_Log_Remessa_Pagfor::TF_Relatorio_Log_Remessa_Pagfor(QObject* owner)
    : platform::ui::Form(owner), Q_Relatorio(&korva::BancoCompartilhado())
{
    SetName(QStringLiteral("F_Relatorio_Log_Remessa_Pagfor"));
    SetCaption(QStringLiteral("Inconsistências Arquivo Remessa Pag-For"));
    Q_Relatorio.Name = QStringLiteral("Q_Relatorio");
    // The left joins keep a log row whose title or supplier is not found. The supplier's name is
    // reached through the title while the code comes from the log, so a row without a title prints
    // a code but no name.
    Q_Relatorio.SQL() << QStringLiteral("SELECT L.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, L.CODIGO_FORNECEDOR,")
                      << QStringLiteral("       F.RAZAO_SOCIAL, L.OBSERVACAO")
                      << QStringLiteral("  FROM KORVA_FIN.LOG_REMESSA_PAGFOR L")
                      << QStringLiteral("  LEFT JOIN KORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = L.SEQUENCIAL_TITULO_PAGAR")
                      << QStringLiteral("  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR")
                      << QStringLiteral(" WHERE L.ID_EXECUCAO_REMESSA = :ID_EXECUCAO_REMESSA");
    MontaRelatorio();

    auto* layout = new QVBoxLayout(this);
    Visualizador = new ReportViewer(this);
    layout->addWidget(Visualizador);
    B_Fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    layout->addWidget(B_Fechar, 0, Qt::AlignRight);
    platform::ui::On(B_Fechar, &QPushButton::clicked, [this] { SetModalResult(platform::ui::mrOk); });
    resize(900, 700);
}

// The viewer is a child widget, deleted by the base class only after the members, QuickRep1 among
// them, are gone. Detaching the document here keeps it from holding a destroyed report.
TF_Relatorio_Log_Remessa_Pagfor::~TF_Relatorio_Log_Remessa_Pagfor() { Visualizador->SetDocument(nullptr); }

void TF_Relatorio_Log_Remessa_Pagfor::MontaRelatorio()
{
    QuickRep1.SetDataSource(&fonte_);
    // A run without logged rows still gives a page with its headings.
    QuickRep1.SetPrintIfEmpty(true);
    QuickRep1.SetFontSize(8);

    // Page header of the listings: the company's logo, the title and a rule.
    auto& cabecalho = QuickRep1.PageHeader();
    cabecalho.SetHeightMm(22);
    korva::LogotipoEmpresaNoCabecalho(cabecalho);
    QRLabel1 = &cabecalho.Add<Label>(QStringLiteral("Inconsistências Arquivo Remessa Pag-For"), 0, 5);
    QRLabel1->SetAlignment(Alignment::Centre);
    QRLabel1->SetAlignToBand(true);
    QRLabel1->SetFontSize(12);
    QRLabel1->SetBold(true);
    cabecalho.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 19, QuickRep1.Page().BandWidthMm(), 1);

    auto& titulo = QuickRep1.Title();
    titulo.SetHeightMm(18);
    // Only the captions are set here; the members give access to the labels for adding the values.
    QRLabel2 = &titulo.Add<Label>(QStringLiteral("Empresa:"), 0, 1);
    QRLabel3 = &titulo.Add<Label>(QStringLiteral("Data Pagamento:"), 0, 6);
    QRLabel11 = &titulo.Add<Label>(QStringLiteral("Número Pagamento:"), 0, 11);

    auto& colunas = QuickRep1.ColumnHeader();
    colunas.SetHeightMm(6);
    // The left edges must match those of the detail fields below. The spelled-out std::pair fixes
    // the element type for the bare braces after it, so its 0.0 has to stay a double.
    for (auto [texto, esquerda] : {std::pair{"Chave", 0.0}, {"Título", 22.0}, {"Fornecedor", 52.0}, {"Observação", 120.0}}) {
        auto& rotulo = colunas.Add<Label>(QString::fromUtf8(texto), esquerda, 0);
        rotulo.SetBold(true);
    }
    colunas.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 5, QuickRep1.Page().BandWidthMm(), 1);

    auto& detalhe = QuickRep1.Detail();
    detalhe.SetHeightMm(5);
    detalhe.Add<DataText>(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 0, 0, 20, 4);
    detalhe.Add<DataText>(QStringLiteral("NUMERO_TITULO"), 22, 0, 28, 4);
    // Code and name share the "Fornecedor" heading: the code is right-aligned in a fixed box from
    // 52 to 64 mm and the name starts at 66.
    auto& fornecedor = detalhe.Add<DataText>(QStringLiteral("CODIGO_FORNECEDOR"), 52, 0, 12, 4);
    fornecedor.SetAutoSize(false);
    fornecedor.SetAlignment(Alignment::Right);
    auto& razao = detalhe.Add<DataText>(QStringLiteral("RAZAO_SOCIAL"), 66, 0, 52, 4);
    // With a fixed width of 52 mm the name ends at 118 and cannot run into the note at 120.
    razao.SetAutoSize(false);
    auto& observacao = detalhe.Add<DataText>(QStringLiteral("OBSERVACAO"), 120, 0, 70, 4);
    observacao.SetAutoSize(false);
    // Wrapping and stretching let a long note grow downwards beyond the 4 mm field.
    observacao.SetWordWrap(true);
    observacao.SetStretch(true);

    auto& rodape = QuickRep1.PageFooter();
    rodape.SetHeightMm(8);
    rodape.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 0, QuickRep1.Page().BandWidthMm(), 1);
    rodape.Add<Label>(QStringLiteral("Tarquel"), 0, 2);
    auto& emissao = rodape.Add<SystemData>(SystemData::Kind::DateTime, 70, 2);
    emissao.SetPattern(QStringLiteral("Emissão: %1"));
    emissao.SetDateTimeFormat(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    auto& pagina = rodape.Add<SystemData>(SystemData::Kind::PageNumber, 150, 2, 40, 4);
    pagina.SetPattern(QStringLiteral("Página: %1"));
    pagina.SetAutoSize(false);
    pagina.SetAlignment(Alignment::Right);
}

void TF_Relatorio_Log_Remessa_Pagfor::Preview()
{
    // The report is prepared before the viewer gets it, and it stays attached after the window
    // closes, until the destructor.
    QuickRep1.Prepare();
    Visualizador->SetDocument(&QuickRep1);
    ShowModal();
}
