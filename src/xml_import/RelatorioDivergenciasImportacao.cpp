/*
 * Lays out and fills a banded listing of import divergences. The constructor sets the statement
 * and builds the layout once; Abre then runs the query for a company and day, and can be called
 * again for another. The report walks the rows through fonte_, which is bound to Q_Divergencia.
 * Monta stores pointers to the elements filled later, so it must run before Abre or the
 * before-print hook uses them.
 */
#include "src/xml_import/RelatorioDivergenciasImportacao.h"

#include "platform/report/ReportElements.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"

using namespace platform::report;

namespace korva::xml {

RelatorioDivergenciasImportacao::RelatorioDivergenciasImportacao() : Q_Divergencia(&korva::BancoCompartilhado())
{
    Q_Divergencia.Name = QStringLiteral("Q_Divergencia");
    // The left join keeps a divergence whose return code has no registered description; it prints
    // with that column blank.
    Q_Divergencia.SQL() << QStringLiteral("SELECT X.DATA_IMPORTACAO, X.USUARIO_IMPORTACAO, X.CHAVE_NFE, X.CODIGO_EMPRESA,")
                        << QStringLiteral("       X.CODIGO_RETORNO_SEFAZ, S.DESCRICAO_SEFAZ, E.RAZAO_SOCIAL")
                        << QStringLiteral("  FROM KORVA_MAT.DIVERGENCIA_XML X")
                        << QStringLiteral("  LEFT JOIN KORVA_MAT.DIVERGENCIAS_SEFAZ S ON S.CODIGO_RETORNO_SEFAZ = X.CODIGO_RETORNO_SEFAZ")
                        << QStringLiteral("  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = X.CODIGO_EMPRESA")
                        << QStringLiteral(" WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA")
                        << QStringLiteral("   AND X.DATA_IMPORTACAO = :DATA_IMPORTACAO")
                        << QStringLiteral(" ORDER BY X.CHAVE_NFE, X.CODIGO_RETORNO_SEFAZ");
    Monta();
}

void RelatorioDivergenciasImportacao::Abre(qint64 codigoEmpresa, const QDate& dataImportacao)
{
    // The query is closed before its parameters change, so that opening it reads the rows for the
    // new values.
    Q_Divergencia.Close();
    Q_Divergencia.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(codigoEmpresa);
    Q_Divergencia.ParamByName(QStringLiteral("DATA_IMPORTACAO"))->SetValue(dataImportacao);
    Q_Divergencia.Open();
    // The page header is laid out before any row is current: it takes the
    // company's name now (none when the day has no rows).
    razaoSocial_->SetCaption(Q_Divergencia.IsEmpty()
                                 ? QString()
                                 : Q_Divergencia.FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString());
}

void RelatorioDivergenciasImportacao::Monta()
{
    auto& r = ppRDivergencia;
    r.Page().SetMarginsMm(6.35);
    r.SetDataSource(&fonte_);
    // A day without divergences still prints its header and footer.
    r.SetPrintIfEmpty(true);
    r.SetFontSize(8);
    // The callback holds this object's address, one reason the class must stay uncopyable.
    r.SetBeforePrint([this](bool&) { ppRDivergenciaBeforePrint(); });
    // Read after the margins are set, so that the width reflects them.
    const double largura = r.Page().BandWidthMm();

    auto& cabecalho = r.PageHeader();
    cabecalho.SetHeightMm(40);
    // Centres the 40 mm logo: in a band 200 mm wide it would run from 80 to 120.
    ppImage1 = &cabecalho.Add<ImageElement>((largura - 40) / 2, 0, 40, 16);
    auto& titulo = cabecalho.Add<Label>(
        QStringLiteral("RELATÓRIO DE DIVERGENCIAS DA IMPORTAÇÃO DO XML DA NFe - ENTRADA"), 0, 18);
    titulo.SetAlignment(Alignment::Centre);
    titulo.SetAlignToBand(true);
    titulo.SetFontSize(11);
    titulo.SetBold(true);
    cabecalho.Add<Label>(QStringLiteral("Empresa:"), 0, 26).SetBold(true);
    razaoSocial_ = &cabecalho.Add<Label>(QString(), 16, 26);
    // The left positions must match those of the detail fields below: moving a column means
    // changing both. The titles have accents in narrow literals, hence the UTF-8 decoding.
    const struct {
        const char* titulo;
        double esquerda;
    } colunas[] = {{"Data Importação", 0}, {"Cód. Divergencia", 22}, {"Descrição Divergencia", 42},
                   {"Chave NFe", 104}, {"Usuário", 172}};
    for (const auto& c : colunas)
        cabecalho.Add<Label>(QString::fromUtf8(c.titulo), c.esquerda, 33).SetBold(true);
    cabecalho.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 38, largura, 1);

    auto& detalhe = r.Detail();
    detalhe.SetHeightMm(5);
    detalhe.Add<DataText>(QStringLiteral("DATA_IMPORTACAO"), 0, 0, 20, 4).SetAutoSize(false);
    // The last column takes whatever width remains to the right of 172 mm.
    detalhe.Add<DataText>(QStringLiteral("USUARIO_IMPORTACAO"), 172, 0, largura - 172, 4).SetAutoSize(false);
    auto& codigo = detalhe.Add<DataText>(QStringLiteral("CODIGO_RETORNO_SEFAZ"), 22, 0, 16, 4);
    codigo.SetAutoSize(false);
    codigo.SetAlignment(Alignment::Right);
    // Runs from 42 to 102 mm, short of the key at 104. A long description wraps and grows
    // downwards instead of running into it.
    auto& descricao = detalhe.Add<DataText>(QStringLiteral("DESCRICAO_SEFAZ"), 42, 0, 60, 4);
    descricao.SetAutoSize(false);
    descricao.SetWordWrap(true);
    descricao.SetStretch(true);
    detalhe.Add<DataText>(QStringLiteral("CHAVE_NFE"), 104, 0, 66, 4).SetAutoSize(false);

    auto& rodape = r.PageFooter();
    rodape.SetHeightMm(8);
    rodape.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 0, largura, 1);
    rodape.Add<Label>(QStringLiteral("Sistemas Corporativos - KORVA"), 0, 2);
    // This caption is a placeholder that the before-print hook replaces with the user's name.
    ppLabel2 = &rodape.Add<Label>(QStringLiteral("Usuário:"), 60, 2);
    auto& emissao = rodape.Add<SystemData>(SystemData::Kind::DateTime, 110, 2);
    emissao.SetPattern(QStringLiteral("Emissão: %1"));
    emissao.SetDateTimeFormat(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    // The fixed 40 mm box ends at the band's right edge; with automatic sizing off, the right
    // alignment holds the text against that edge.
    auto& pagina = rodape.Add<SystemData>(SystemData::Kind::PageOfCount, largura - 40, 2, 40, 4);
    pagina.SetPattern(QStringLiteral("Página %1 de %2"));
    pagina.SetAutoSize(false);
    pagina.SetAlignment(Alignment::Right);
}

void RelatorioDivergenciasImportacao::ppRDivergenciaBeforePrint()
{
    // The logo is read once per report; without one the header stays empty.
    if (!logotipoCarregado_) {
        // Set before the load, so a failed or empty load is not tried again by this object. The
        // user name below is refreshed at each call.
        logotipoCarregado_ = true;
        ppImage1->SetImage(korva::CarregaLogotipoEmpresa());
    }
    ppLabel2->SetCaption(QStringLiteral("Usuário: ") + korva::RetornaUsuario());
}

}  // namespace korva::xml
