/*
 * Builds the printed NFS-e copy once, in the constructor, and fills it at print time from two
 * queries. The header query drives the report: it returns one row per invoice and block of
 * services, and each row becomes one detail band. The page header and detail labels have no field
 * of their own, so callbacks write their captions just before the band prints; the detail callback
 * reopens the item query for the row's block. The header query has to be open before the report is
 * prepared, which Prepara sees to through TemNotas.
 */
#include "src/edocs/conferencia/RelatorioConferenciaNFSe.h"

#include "src/edocs/conferencia/LayoutConferencia.h"
#include "src/edocs/conferencia/SQLConferenciaNFSe.h"

namespace korva::edoc::conferencia {

using namespace layout;

namespace {

// Usable width in mm: A4's 210 less two margins of 6.35 leaves 197.3.
constexpr double kLargura = 197.0;
// Services per detail band, so that each band fits a page.
constexpr int kItensPorBloco = 40;

// Each x is the previous x plus its width (0+25, 25+100, 125+22, 147+25), and the last column ends
// at 172+25 = 197, which is kLargura. The constructor creates the labels in this order and
// PreencheColunas gets both lists, so their order must stay the same.
const Coluna kColunasServicos[] = {
    {"Código", "codigo_produto", 0, 25, Formato::Texto},
    {"Descrição do Serviço", "descricao", 25, 100, Formato::Texto},
    {"Qtd.", "quantidade", 125, 22, Formato::Quantidade},
    {"Vlr. Unit.", "valor_unitario", 147, 25, Formato::Dinheiro},
    {"Vlr. Total", "total_item", 172, 25, Formato::Dinheiro},
};

}  // namespace

// The callbacks set here capture this, so the object must stay where it was built while the report
// can run.
RelatorioConferenciaNFSe::RelatorioConferenciaNFSe() : fonte_(Q_DanfeConferenciaNFSe)
{
    Liga(Q_DanfeConferenciaNFSe, sql::DanfeConferenciaNFSe());
    Liga(Q_DanfeConferenciaNFSeItem, sql::DanfeConferenciaNFSeItem());
    relatorio_.Page().SetPaper(rep::Paper::A4);
    relatorio_.Page().SetMarginsMm(6.35);
    relatorio_.SetFont(QFont(QStringLiteral("Arial"), 8));
    relatorio_.SetDataSource(&fonte_);

    // Page header: the provider and the NFS-e's number, filled from its row
    // (the first header is laid out before the source reaches a row).
    rep::Band& ph = relatorio_.PageHeader();
    ph.SetHeightMm(30);
    Caixa(ph, 0, 0, kLargura, 28);
    // Creates an empty label and keeps it with its field name, for the callback below to fill.
    const auto dado = [this, &ph](const char* campo, double x, double y, double w, double h, double pontos,
                                  bool negrito) {
        auto& l = Texto(ph, QString(), x, y, w, h, pontos, negrito);
        cabecalho_.push_back({QString::fromUtf8(campo), &l});
    };
    dado("fantasia_emit", 2, 2, 125, 5, 11, true);
    dado("endereco_remetente", 2, 9, 125, 5, 8, false);
    dado("municipio_emit", 2, 14, 125, 5, 8, false);
    dado("fone_emitente", 2, 19, 125, 5, 8, false);
    Texto(ph, QStringLiteral("NFS-e"), 132, 2, 30, 6, 12, true);
    Texto(ph, QStringLiteral("No."), 132, 9, 12, 5, 9, true);
    dado("numero_documento", 146, 9, 30, 5, 9, false);
    Texto(ph, QStringLiteral("Série:"), 132, 15, 12, 5, 9, true);
    dado("serie", 146, 15, 30, 5, 9, false);
    Texto(ph, QStringLiteral("Documento para Conferência"), 132, 22, 63, 4, 8, true);
    // Fields are read by name at print time, from the query's current row; without rows the
    // captions are blanked and no field is read.
    ph.SetBeforePrint([this](bool&) {
        for (auto& [campo, texto] : cabecalho_)
            texto->SetCaption(Q_DanfeConferenciaNFSe.IsEmpty()
                                  ? QString()
                                  : Q_DanfeConferenciaNFSe.FieldByName(campo)->AsString());
    });

    // Per NFS-e: the taker on a new page; the total and the notes at its end.
    rep::Group& g = relatorio_.AddGroup(QStringLiteral("id_nota_fiscal"));
    // The group breaks on id_nota_fiscal, not on the row: 85 services give three rows (blocks 0, 1
    // and 2) but one header and one footer. This relies on the query's order, which keeps an
    // invoice's blocks together.
    g.SetNewPage(true);
    rep::Band& gh = g.Header();
    gh.SetHeightMm(30);
    Texto(gh, QStringLiteral("TOMADOR DO SERVIÇO"), 0, 0, 100, 4, 7, true);
    // The widths of each line of boxes add up to 197 (120+45+32, then 100+50+35+12), so widening
    // one box means narrowing a neighbour.
    Campo(gh, QStringLiteral("NOME/RAZÃO SOCIAL"), QStringLiteral("nome_dest"), 0, 4, 120);
    Campo(gh, QStringLiteral("CNPJ/CPF"), QStringLiteral("cnpj_cpf_destinatario"), 120, 4, 45);
    Campo(gh, QStringLiteral("DATA DA EMISSÃO"), QStringLiteral("data_emissao"), 165, 4, 32, Formato::Data);
    Campo(gh, QStringLiteral("ENDEREÇO"), QStringLiteral("endereco_destinatario"), 0, 12, 100);
    Campo(gh, QStringLiteral("BAIRRO/ DISTRITO"), QStringLiteral("bairro_dest"), 100, 12, 50);
    Campo(gh, QStringLiteral("MUNICÍPIO"), QStringLiteral("municipio_dest"), 150, 12, 35);
    Campo(gh, QStringLiteral("UF"), QStringLiteral("uf_dest"), 185, 12, 12);

    rep::Band& d = relatorio_.Detail();
    d.SetHeightMm(14);
    Texto(d, QStringLiteral("Discriminação dos Serviços"), 0, 1, 100, 4, 7, true);
    for (const auto& col : kColunasServicos) {
        const auto alinhamento = col.formato == Formato::Texto ? rep::Alignment::Left : rep::Alignment::Right;
        Texto(d, QString::fromUtf8(col.titulo), col.x, 5, col.w, 3.5, 6.5, true, alinhamento);
        auto& l = Texto(d, QString(), col.x, 9, col.w, kAlturaLinha, 7, false, alinhamento);
        // One label per column serves the whole block, up to 40 services, so it must be able to
        // grow past its one-line height.
        l.SetStretch(true);
        colunasItens_.push_back(&l);
    }
    d.Add<rep::ShapeElement>(rep::ShapeKind::HorizontalLine, 0, 8.6, kLargura, 0.2);
    d.SetBeforePrint([this](bool&) { ppDetailBandBeforePrint(); });

    rep::Band& gf = g.Footer();
    gf.SetHeightMm(42);
    // This is the invoice's own valor_total, repeated on each of its block rows, so it is printed
    // once and not summed.
    Campo(gf, QStringLiteral("VALOR TOTAL DO SERVIÇO"), QStringLiteral("valor_total"), 147, 1, 50, Formato::Dinheiro);
    Caixa(gf, 0, 11, kLargura, 30);
    Texto(gf, QStringLiteral("INFORMAÇÕES COMPLEMENTARES"), 1, 11.5, 120, 3, 5.5);
    auto& complementares = gf.Add<rep::DataText>(QStringLiteral("informacoes_complementares"), 1, 15, 195, 25);
    complementares.SetAutoSize(false);
    complementares.SetWordWrap(true);
    complementares.SetFontSize(7);
}

bool RelatorioConferenciaNFSe::TemNotas()
{
    Q_DanfeConferenciaNFSe.Close();
    // Must be the same value that ppDetailBandBeforePrint gives the item query; with two different
    // sizes, services would be skipped or printed twice.
    Q_DanfeConferenciaNFSe.ParamByName("itens_por_bloco")->SetValue(kItensPorBloco);
    Q_DanfeConferenciaNFSe.Open();
    return !Q_DanfeConferenciaNFSe.IsEmpty();
}

QString RelatorioConferenciaNFSe::Situacao()
{
    // Does not open the query itself: before TemNotas or Prepara has run, the answer is empty.
    if (!Q_DanfeConferenciaNFSe.Active() || Q_DanfeConferenciaNFSe.IsEmpty())
        return {};
    // Moves the cursor that the report also reads, so this is not for use while the report is
    // being laid out.
    Q_DanfeConferenciaNFSe.First();
    return Q_DanfeConferenciaNFSe.FieldByName(QStringLiteral("situacao"))->AsString();
}

bool RelatorioConferenciaNFSe::Prepara()
{
    // Called to reopen the query with the current key 5 list; its result is not used, as the page
    // count gives the answer.
    TemNotas();
    relatorio_.Prepare();
    return relatorio_.PageCount() > 0;
}

void RelatorioConferenciaNFSe::ppDetailBandBeforePrint()
{
    // Closed first so that Open runs the statement again with this row's invoice and block. Block
    // 1 with 40 per block brings services 41 to 80.
    Q_DanfeConferenciaNFSeItem.Close();
    Q_DanfeConferenciaNFSeItem.ParamByName("id_nota_fiscal")->SetValue(
        Q_DanfeConferenciaNFSe.FieldByName("id_nota_fiscal")->Value());
    Q_DanfeConferenciaNFSeItem.ParamByName("bloco")->SetValue(Q_DanfeConferenciaNFSe.FieldByName("bloco")->AsInteger());
    Q_DanfeConferenciaNFSeItem.ParamByName("itens_por_bloco")->SetValue(kItensPorBloco);
    Q_DanfeConferenciaNFSeItem.Open();
    PreencheColunas(Q_DanfeConferenciaNFSeItem, kColunasServicos, colunasItens_);
}

}  // namespace korva::edoc::conferencia
