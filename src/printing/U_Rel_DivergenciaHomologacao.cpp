/*
 * Builds and previews a report of the divergences found in boleto approval, listing old and new
 * value per changed field. The constructor sets up the query, wraps it as the report's data source
 * and lays out the bands once. Each call of Pr_ImprimeDivergenciaHomologacao then reopens the
 * query, fills in title and user, and prepares and previews that same layout. The elements that
 * change after layout are kept as pointers in titulo_, usuario_ and logotipo_.
 */
#include "src/printing/U_Rel_DivergenciaHomologacao.h"

#include "platform/report/ReportElements.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/U_Preview.h"

#include "ui_U_Rel_DivergenciaHomologacao.h"

using platform::ui::CreateForm;

namespace rep = platform::report;

namespace {

// Automatic sizing is off so that the text keeps the given box and the columns stay aligned
// whatever they contain.
rep::Label& Texto(rep::Band& b, const QString& texto, double x, double y, double w, double h, double pontos, bool negrito = false)
{
    auto& l = b.Add<rep::Label>(texto, x, y, w, h);
    l.SetAutoSize(false);
    l.SetFontSize(pontos);
    l.SetBold(negrito);
    return l;
}

rep::DataText& Campo(rep::Band& b, const QString& campo, double x, double y, double w, double h, double pontos)
{
    auto& d = b.Add<rep::DataText>(campo, x, y, w, h);
    d.SetAutoSize(false);
    d.SetFontSize(pontos);
    return d;
}

}  // namespace

TF_Rel_DivergenciaHomologacao::TF_Rel_DivergenciaHomologacao(QObject* owner)
    : TFilter(owner),
      divergencias_(std::make_unique<platform::db::Query>(&korva::BancoCompartilhado())),
      ui_(std::make_unique<Ui::TF_Rel_DivergenciaHomologacao>())
{
    SetName(QStringLiteral("F_Rel_DivergenciaHomologacao"));
    SetCaption(QStringLiteral("Divergências Homologação Boleto"));
    MontaCorpo(*this, *ui_);
    Q_Divergencias = divergencias_.get();
    Q_Divergencias->Name = QStringLiteral("Q_Divergencias");
    // The left joins keep a divergence whose account, title or company is missing. The company
    // comes through the title, the bank through the account's agency. Joining with || gives null
    // as soon as one part is null, so a missing part blanks that whole column. Company 7 named ABC
    // shows as "(07)ABC".
    Q_Divergencias->SQL().SetText(QStringLiteral(R"SQL(SELECT d.campo_alterado, d.valor_antigo, d.valor_novo,
       '(' || lpad(e.codigo_empresa::text, 2, '0') || ')' || e.razao_social AS empresa,
       b.codigo_banco || ' - ' || b.nome AS banco,
       a.codigo_agencia AS agencia,
       c.numero_conta || '-' || c.digito_conta || ' - ' || c.nome AS conta_corrente,
       ec.id_especie_cobranca || ' - ' || ec.descricao AS especie_cobranca
  FROM korva_fin.divergencia_homologacao_boleto d
  LEFT JOIN korva_fin.conta_corrente c ON c.sequencial_conta_corrente = d.sequencial_conta_corrente
  LEFT JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = d.sequencial_titulo_receber
  LEFT JOIN korva_fis.empresa e ON e.codigo_empresa = t.codigo_empresa
  LEFT JOIN korva_fin.especie_cobranca ec ON ec.id_especie_cobranca = d.id_especie_cobranca
  LEFT JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = a.codigo_banco
 ORDER BY d.campo_alterado)SQL"));
    fonte_ = std::make_unique<rep::DataSetReportSource>(*Q_Divergencias);
    relatorio_ = std::make_unique<rep::Report>();
    ppRelatorio = relatorio_.get();
    // Comes last because it dereferences relatorio_ and hands fonte_ to the report, so both must
    // exist.
    MontaRelatorio();
}

TF_Rel_DivergenciaHomologacao::~TF_Rel_DivergenciaHomologacao() = default;

void TF_Rel_DivergenciaHomologacao::MontaRelatorio()
{
    rep::Report& r = *relatorio_;
    r.Page().SetPaper(rep::Paper::Letter);
    r.Page().SetMarginsMm(8);
    r.SetFont(QFont(QStringLiteral("Arial"), 9));
    r.SetDataSource(fonte_.get());

    rep::Band& cabecalho = r.PageHeader();
    cabecalho.SetHeightMm(48);
    logotipo_ = &cabecalho.Add<rep::ImageElement>(0, 0, 40, 18);
    logotipo_->SetStretch(false);
    // Created empty; the caption is set before each preview.
    titulo_ = &Texto(cabecalho, QString(), 45, 2, 150, 7, 14, true);
    const struct {
        const char* legenda;
        const char* campo;
    } linhas[] = {{"Empresa:", "EMPRESA"}, {"Banco:", "BANCO"}, {"Agência:", "AGENCIA"},
                  {"Conta Corrente:", "CONTA_CORRENTE"}, {"Espécie Cobrança:", "ESPECIE_COBRANCA"}};
    for (int i = 0; i < 5; ++i) {
        // The five rows start at 20 and step by 4.6, so the last one begins at 38.4 and ends at
        // 42.8, just above the column titles at 43.
        const double y = 20 + i * 4.6;
        Texto(cabecalho, QString::fromUtf8(linhas[i].legenda), 0, y, 32, 4.4, 9, true);
        Campo(cabecalho, QString::fromUtf8(linhas[i].campo), 33, y, 165, 4.4, 9);
    }
    Texto(cabecalho, QStringLiteral("Campo Alterado"), 0, 43, 60, 4.4, 9, true);
    Texto(cabecalho, QStringLiteral("Valor Antigo"), 62, 43, 68, 4.4, 9, true);
    Texto(cabecalho, QStringLiteral("Valor Novo"), 132, 43, 68, 4.4, 9, true);
    cabecalho.Add<rep::ShapeElement>(rep::ShapeKind::HorizontalLine, 0, 47.5, 199.9, 0.4);

    rep::Band& detalhe = r.Detail();
    detalhe.SetHeightMm(5);
    Campo(detalhe, QStringLiteral("CAMPO_ALTERADO"), 0, 0.4, 60, 4.4, 8);
    // The x positions and the width of 68 repeat those of the column titles, so change them
    // together. Both values wrap and stretch, so a long one grows downwards instead of being cut.
    for (const auto& [campo, x] : {std::pair{"VALOR_ANTIGO", 62.0}, std::pair{"VALOR_NOVO", 132.0}}) {
        auto& memo = Campo(detalhe, QString::fromLatin1(campo), x, 0.4, 68, 4.4, 8);
        memo.SetWordWrap(true);
        memo.SetStretch(true);
    }

    rep::Band& rodape = r.PageFooter();
    rodape.SetHeightMm(8);
    rodape.Add<rep::ShapeElement>(rep::ShapeKind::HorizontalLine, 0, 0.5, 199.9, 0.4);
    Texto(rodape, QStringLiteral("MARVESSA Software"), 0, 2, 45, 4, 8, true);
    Texto(rodape, QStringLiteral("Usuário:"), 50, 2, 14, 4, 8, true);
    usuario_ = &Texto(rodape, QString(), 64, 2, 40, 4, 8);
    Texto(rodape, QStringLiteral("Emissão:"), 108, 2, 15, 4, 8, true);
    auto& emissao = rodape.Add<rep::SystemData>(rep::SystemData::Kind::DateTime, 123, 2, 40, 4);
    emissao.SetDateTimeFormat(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    emissao.SetFontSize(8);
    auto& pagina = rodape.Add<rep::SystemData>(rep::SystemData::Kind::PageNumber, 170, 2, 29.9, 4);
    pagina.SetPattern(QStringLiteral("Página %1"));
    pagina.SetFontSize(8);
    pagina.SetAlignment(rep::Alignment::Right);

    r.SetBeforePrint([this](bool&) {
        // The logo once per form; a picture that cannot be read leaves the box empty.
        if (!logotipoCarregado_) {
            // Set before the load, so a logo that fails is not tried again each time the callback
            // runs.
            logotipoCarregado_ = true;
            try {
                logotipo_->SetImage(korva::CarregaLogotipoEmpresa());
            } catch (const std::exception&) {
            }
        }
    });
}

void TF_Rel_DivergenciaHomologacao::Pr_ImprimeDivergenciaHomologacao()
{
    // Closes the query on every way out, including the early return and an exception. Declared
    // before previa, it is destroyed after it, so the data stays open as long as the preview
    // exists.
    struct Fecha {
        platform::db::Query& q;
        ~Fecha() { q.Close(); }
    } fecha{*Q_Divergencias};
    // Closed first so that Open runs the query again and the report shows current rows.
    Q_Divergencias->Close();
    Q_Divergencias->Open();
    // Nothing changed: no empty preview.
    if (Q_Divergencias->IsEmpty())
        return;
    // Both captions must be in place before Prepare, as the layout left them empty.
    usuario_->SetCaption(korva::RetornaUsuario());
    titulo_->SetCaption(QStringLiteral("Divergências Homologação Boleto"));
    relatorio_->Prepare();
    std::unique_ptr<TF_Preview> previa(CreateForm<TF_Preview>(this));
    previa->Execute(*relatorio_);
}
