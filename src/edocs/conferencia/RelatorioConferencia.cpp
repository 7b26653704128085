/*
 * Lays out and fills the conference copy of invoices, one group per invoice. The constructor binds
 * three queries and builds the bands once; Prepara then opens the main query and runs the report.
 * While it runs, the main query's current row drives the rest: the group header reads that
 * invoice's instalments and the detail band reads one block of its items. The page header copies
 * its texts from the same row.
 */
#include "src/edocs/conferencia/RelatorioConferencia.h"

#include "platform/core/Decimal.h"
#include "platform/db/Field.h"
#include "platform/report/ReportElements.h"
#include "src/edocs/conferencia/LayoutConferencia.h"
#include "src/edocs/conferencia/SQLConferencia.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <QDate>

namespace korva::edoc::conferencia {

namespace rep = platform::report;
using namespace layout;

namespace {

// Usable width of the page: A4 is 210 mm wide, and two margins of 6.35 mm leave 197.3. The item
// columns end exactly here, at 188 + 9.
constexpr double kLargura = 197.0;
// Items per detail band: a band taller than a page would be cut at its foot,
// so a long invoice prints its items in blocks that each fit a page.
constexpr int kItensPorBloco = 40;

// "Dados do Produto/Serviço", one text per column holding every item's line;
// no wrapping, so the rows stay aligned (a long text is cut at its column).
const Coluna kColunasItens[] = {
    {"Cod. Prod.", "codigo_produto", 0, 17, Formato::Texto},
    {"Descriçao do Produto/Serviço", "descricao", 17, 50, Formato::Texto},
    {"NCM/SH", "ncm", 67, 12, Formato::Texto},
    {"CST", "cst_icms", 79, 7, Formato::Texto},
    {"CFOP", "cfop", 86, 8, Formato::Texto},
    {"Unid.", "unidade_medida", 94, 8, Formato::Texto},
    {"Qtd.", "quantidade", 102, 15, Formato::Quantidade},
    {"Vlr. Unit.", "valor_unitario", 117, 14, Formato::Dinheiro},
    {"Vlr. Total", "total_item", 131, 14, Formato::Dinheiro},
    {"BC. ICMS", "base_calculo_icms", 145, 13, Formato::Dinheiro},
    {"Vlr. ICMS", "valor_icms", 158, 11, Formato::Dinheiro},
    {"Vlr. IPI", "valor_ipi", 169, 10, Formato::Dinheiro},
    {"Aliq.", "aliquota_icms", 179, 9, Formato::Dinheiro},
    {"Aliq.", "aliquota_ipi", 188, 9, Formato::Dinheiro},
};

// The order of the entries is also the order of colunasFatura_, which PreencheColunas matches by
// index.
const Coluna kColunasFatura[] = {
    {"NDUP", "ndup", 0, 40, Formato::Texto},
    {"DATA_VENCIMENTO", "data_vencimento", 40, 30, Formato::Data},
    {"VDUP", "vdup", 70, 30, Formato::Dinheiro},
};

}  // namespace

// The default copy uses the three-line header, whose texts DefineCabecalho can replace.
RelatorioConferencia::RelatorioConferencia() : RelatorioConferencia(sql::DanfeConferencia(), Cabecalho::TresLinhas) {}

// ConsultaCabecalho replaces only the main query; items and instalments keep their own statements.
// It must therefore still return id_nota_fiscal and bloco and accept the itens_por_bloco
// parameter.
RelatorioConferencia::RelatorioConferencia(const QString& ConsultaCabecalho, Cabecalho Tipo)
    : fonte_(Q_DanfeConferencia)
{
    Liga(Q_DanfeConferencia, ConsultaCabecalho);
    Liga(Q_DanfeConferenciaItem, sql::DanfeConferenciaItem());
    Liga(Q_DanfeConferenciaFatura, sql::DanfeConferenciaFatura());
    relatorio_.Page().SetPaper(rep::Paper::A4);
    relatorio_.Page().SetMarginsMm(6.35);
    relatorio_.SetFont(QFont(QStringLiteral("Arial"), 8));
    relatorio_.SetDataSource(&fonte_);
    // The group header has to be built before the footer, because MontaRodapeGrupo takes the group
    // that MontaCabecalhoGrupo adds.
    MontaCabecalhoPagina(Tipo);
    MontaCabecalhoGrupo();
    MontaDetalhe();
    MontaRodapeGrupo();
    // This handler and those of the bands capture this, so the object must stay at the same
    // address while the report can run.
    relatorio_.SetBeforePrint([this](bool&) { RelatorioBeforePrint(); });
}

// Builds the page header with empty labels and records each one with its field name in cabecalho_;
// the band's handler fills them whenever the header prints.
void RelatorioConferencia::MontaCabecalhoPagina(Cabecalho Tipo)
{
    rep::Band& b = relatorio_.PageHeader();
    b.SetHeightMm(30);
    Caixa(b, 0, 0, kLargura, 28);
    logotipo_ = &b.Add<rep::ImageElement>(2, 2, 30, 24);
    logotipo_->SetStretch(false);
    // Labels filled from the invoice's row: the first page's header is laid
    // out before the report's data source reaches its first row.
    const auto dado = [this, &b](const char* campo, double x, double y, double w, double h, double pontos,
                                 bool negrito) {
        auto& l = Texto(b, QString(), x, y, w, h, pontos, negrito);
        cabecalho_.push_back({QString::fromUtf8(campo), &l});
    };
    dado("fantasia_emit", 35, 2, 95, 5, 11, true);
    dado("endereco_remetente", 35, 9, 95, 5, 8, false);
    dado("municipio_emit", 35, 14, 95, 5, 8, false);
    dado("fone_emitente", 35, 19, 95, 4, 8, false);
    Caixa(b, 132, 2, 30, 24);
    Texto(b, QStringLiteral("Saída: 1"), 134, 5, 20, 4, 8);
    Texto(b, QStringLiteral("Entrada: 2"), 134, 10, 20, 4, 8);
    dado("tipo_nota", 154, 6, 6, 6, 12, true);
    Texto(b, QStringLiteral("No."), 164, 5, 10, 5, 9, true);
    dado("numero_documento", 174, 5, 22, 5, 9, false);
    Texto(b, QStringLiteral("Série:"), 164, 12, 10, 5, 9, true);
    dado("serie", 174, 12, 22, 5, 9, false);
    // The same place under the number holds one caller's texts or the other's.
    if (Tipo == Cabecalho::ArquivoTexto) {
        // These two share a line: the first ends at 35 + 47 = 82, the second runs from 83 to 130,
        // just short of the box at 132.
        dado("cnpj_emitente", 35, 23, 47, 4, 8, false);
        dado("descricao_faturamento", 83, 23, 47, 4, 8, true);
        dado("nota_saida", 164, 19, 32, 5, 8, false);
    } else {
        // The three lines are 3.4 apart, so the last ends at 24.3 + 3.4 = 27.7, still inside the
        // frame of height 28. Their pointers are set in this branch only, which is what
        // DefineCabecalho tests.
        ppLabel75_ = &Texto(b, QStringLiteral("Documento"), 164, 17.5, 32, 3.4, 7.5, true, rep::Alignment::Centre);
        ppLabel76_ = &Texto(b, QStringLiteral("para"), 164, 20.9, 32, 3.4, 7.5, true, rep::Alignment::Centre);
        ppLabel77_ = &Texto(b, QStringLiteral("Conferência"), 164, 24.3, 32, 3.4, 7.5, true, rep::Alignment::Centre);
    }
    b.SetBeforePrint([this](bool&) {
        for (auto& [campo, texto] : cabecalho_) {
            // FindField is used rather than FieldByName because the header statements may differ
            // in columns: a field that is absent, like an empty query, leaves its label blank.
            const platform::db::Field* f = Q_DanfeConferencia.IsEmpty() ? nullptr : Q_DanfeConferencia.FindField(campo);
            texto->SetCaption(f ? f->AsString() : QString());
        }
    });
}

// Builds the boxes printed once at the start of an invoice. Rows are 8 mm apart because that is
// the height of a Campo box, so a new row needs the sections below moved and the band height
// raised.
void RelatorioConferencia::MontaCabecalhoGrupo()
{
    // The group follows changes of id_nota_fiscal, so the main query must return all blocks of an
    // invoice next to each other; a split invoice would start a second group.
    rep::Group& g = relatorio_.AddGroup(QStringLiteral("id_nota_fiscal"));
    g.SetNewPage(true);
    rep::Band& b = g.Header();
    b.SetHeightMm(104);
    Texto(b, QStringLiteral("DESTINATÁRIO / REMETENTE"), 0, 0, 100, 4, 7, true);
    Campo(b, QStringLiteral("NOME/RAZÂO SOCIAL"), QStringLiteral("nome_dest"), 0, 4, 120);
    Campo(b, QStringLiteral("CNPJ/CPF"), QStringLiteral("cnpj_cpf_destinatario"), 120, 4, 45);
    Campo(b, QStringLiteral("DATA DA EMISSÂO"), QStringLiteral("data_emissao_nota"), 165, 4, 32, Formato::Data);
    Campo(b, QStringLiteral("ENDEREÇO"), QStringLiteral("endereco_destinatario"), 0, 12, 100);
    Campo(b, QStringLiteral("BAIRRO/ DISTRITO"), QStringLiteral("bairro_dest"), 100, 12, 40);
    Campo(b, QStringLiteral("CEP"), QStringLiteral("cep_dest"), 140, 12, 25);
    Campo(b, QStringLiteral("DATA DE SAÍDA/ENTRADA"), QStringLiteral("data_saida_entrada_nota"), 165, 12, 32,
          Formato::Data);
    Campo(b, QStringLiteral("MINICIPIO"), QStringLiteral("municipio_dest"), 0, 20, 70);
    Campo(b, QStringLiteral("FONE/FAX"), QStringLiteral("telefone_dest"), 70, 20, 35);
    Campo(b, QStringLiteral("UF"), QStringLiteral("uf_dest"), 105, 20, 12);
    Campo(b, QStringLiteral("INSCRIÇÃO ESTADUAL"), QStringLiteral("inscricao_estadual_dest"), 117, 20, 48);
    Campo(b, QStringLiteral("HORA DE SAÍDA"), QStringLiteral("hora_saida"), 165, 20, 32);

    Texto(b, QStringLiteral("Cálculo do Imposto"), 0, 30, 100, 4, 7, true);
    // First row of the tax section; its second row at c + 8 = 42 ends at 50, just above the next
    // title at 52.
    const double c = 34;
    Campo(b, QStringLiteral("BASE DE CÁLCULO DO ICMS"), QStringLiteral("base_calculo_icms"), 0, c, 40, Formato::Dinheiro);
    Campo(b, QStringLiteral("VALOR DO ICMS"), QStringLiteral("valor_icms"), 40, c, 39, Formato::Dinheiro);
    Campo(b, QStringLiteral("BASE DE CÁLCULO ICMS ST"), QStringLiteral("base_calculo_icms_st"), 79, c, 40,
          Formato::Dinheiro);
    Campo(b, QStringLiteral("VALOR DO ICMS ST"), QStringLiteral("valor_icms_st"), 119, c, 39, Formato::Dinheiro);
    Campo(b, QStringLiteral("VALOR TOTAL DOS PRODUTOS"), QStringLiteral("total_produtos"), 158, c, 39,
          Formato::Dinheiro);
    Campo(b, QStringLiteral("VALOR DO FRETE"), QStringLiteral("valor_frete"), 0, c + 8, 33, Formato::Dinheiro);
    Campo(b, QStringLiteral("VALOR DO SEGURO"), QStringLiteral("valor_seguro"), 33, c + 8, 33, Formato::Dinheiro);
    Campo(b, QStringLiteral("DESCONTO"), QStringLiteral("valor_desconto"), 66, c + 8, 33, Formato::Dinheiro);
    Campo(b, QStringLiteral("OUTRAS DESPESAS ACESSÓRIAS"), QStringLiteral("despesas_acessorias"), 99, c + 8, 33,
          Formato::Dinheiro);
    Campo(b, QStringLiteral("VALOR DO IPI"), QStringLiteral("valor_ipi"), 132, c + 8, 32, Formato::Dinheiro);
    Campo(b, QStringLiteral("VALOR TOTAL DA NOTA"), QStringLiteral("valor_total"), 164, c + 8, 33, Formato::Dinheiro);

    Texto(b, QStringLiteral("Transportador / Volumes Transportados"), 0, 52, 120, 4, 7, true);
    // The transport rows start here; the last one, at t + 24 = 80, ends at 88 and leaves room for
    // the instalments at 92.
    const double t = 56;
    Campo(b, QStringLiteral("RAZÃO SOCIAL"), QStringLiteral("xnome_trans"), 0, t, 80);
    Campo(b, QStringLiteral("FRETE POR CONTA"), QStringLiteral("modalidade_fretes"), 80, t, 25);
    Campo(b, QStringLiteral("PLACA DO VEÍCULO"), QStringLiteral("placa"), 105, t, 25);
    Campo(b, QStringLiteral("UF"), QStringLiteral("uf_placa"), 130, t, 12);
    Campo(b, QStringLiteral("CNPJ/CPF"), QStringLiteral("cpf_cnpj_transportadora"), 142, t, 55);
    Campo(b, QStringLiteral("ENDEREÇO"), QStringLiteral("xender_trans"), 0, t + 8, 90);
    Campo(b, QStringLiteral("MUNICÍPIO"), QStringLiteral("xmun_trans"), 90, t + 8, 50);
    Campo(b, QStringLiteral("UF"), QStringLiteral("uf"), 140, t + 8, 12);
    Campo(b, QStringLiteral("INSCRIÇÃO ESTADUAL"), QStringLiteral("ie_trans"), 152, t + 8, 45);
    Campo(b, QStringLiteral("QUANTIDADE"), QStringLiteral("quantidade_volumes"), 0, t + 16, 30, Formato::Quantidade);
    Campo(b, QStringLiteral("ESPÉCIE"), QStringLiteral("especie_volumes"), 30, t + 16, 40);
    Campo(b, QStringLiteral("MARCA"), QStringLiteral("marca"), 70, t + 16, 40);
    Campo(b, QStringLiteral("PESO BRUTO"), QStringLiteral("peso_bruto"), 110, t + 16, 43, Formato::Quantidade);
    Campo(b, QStringLiteral("PESO LÍQUIDO"), QStringLiteral("peso_liquido"), 153, t + 16, 44, Formato::Quantidade);
    Campo(b, QStringLiteral("INSCRIÇÃO ESTADUAL DO SUBST. TRIBUTÁRIO"), QStringLiteral("iest"), 0, t + 24, 80);

    // The instalments last: their list grows the band downwards.
    const double f = 92;
    Texto(b, QStringLiteral("Fatura / Duplicata"), 0, f, 100, 4, 7, true);
    for (const auto& col : kColunasFatura) {
        // Only the amount goes to the right here, unlike the item columns, where everything that
        // is not text does; the due date stays on the left.
        Texto(b, QString::fromUtf8(col.titulo), col.x, f + 4, col.w, 3.5, 6.5, true,
              col.formato == Formato::Dinheiro ? rep::Alignment::Right : rep::Alignment::Left);
        // Starts at 92 + 8 = 100 and is 4 high, so one instalment exactly fills the band's 104 mm;
        // further lines make the label stretch.
        auto& l = Texto(b, QString(), col.x, f + 8, col.w, kAlturaLinha, 7.5, false,
                        col.formato == Formato::Dinheiro ? rep::Alignment::Right : rep::Alignment::Left);
        l.SetStretch(true);
        colunasFatura_.push_back(&l);
    }
    b.SetBeforePrint([this](bool&) { ppGroupHeaderBand2BeforePrint(); });
}

// Builds one label per item column, each holding all lines of a block. The columns stay level only
// because they share the same top, font size and line count, so a change to one of these must
// cover all of them.
void RelatorioConferencia::MontaDetalhe()
{
    rep::Band& b = relatorio_.Detail();
    b.SetHeightMm(14);
    Texto(b, QStringLiteral("Dados do Produto/Serviço"), 0, 1, 100, 4, 7, true);
    for (const auto& col : kColunasItens) {
        const auto alinhamento = col.formato == Formato::Texto ? rep::Alignment::Left : rep::Alignment::Right;
        Texto(b, QString::fromUtf8(col.titulo), col.x, 5, col.w, 3.5, 6, true, alinhamento);
        auto& l = Texto(b, QString(), col.x, 9, col.w, kAlturaLinha, 6.5, false, alinhamento);
        l.SetStretch(true);
        colunasItens_.push_back(&l);
    }
    // Runs between the captions, which end at 5 + 3.5 = 8.5, and the item text, which starts at 9.
    b.Add<rep::ShapeElement>(rep::ShapeKind::HorizontalLine, 0, 8.6, kLargura, 0.2);
    b.SetBeforePrint([this](bool&) { ppDetailBand2BeforePrint(); });
}

// Builds the closing boxes of an invoice, which print after its last block of items. The two boxes
// meet at 130 and end at 130 + 67 = 197, the full width.
void RelatorioConferencia::MontaRodapeGrupo()
{
    rep::Band& b = relatorio_.Groups().front()->Footer();
    b.SetHeightMm(32);
    Texto(b, QStringLiteral("Dados Adicionais"), 0, 1, 100, 4, 7, true);
    Caixa(b, 0, 5, 130, 26);
    Texto(b, QStringLiteral("INFORMAÇÔES COMPLEMENTARES"), 1, 5.5, 120, 3, 5.5);
    auto& complementares = b.Add<rep::DataText>(QStringLiteral("informacoes_complementares"), 1, 9, 128, 21);
    complementares.SetAutoSize(false);
    // Free text may wrap here, as no neighbouring column has to stay level with it.
    complementares.SetWordWrap(true);
    complementares.SetFontSize(7);
    Caixa(b, 130, 5, 67, 26);
    Texto(b, QStringLiteral("RESERVADO AO FISCO"), 131, 5.5, 60, 3, 5.5);
    auto& fisco = b.Add<rep::DataText>(QStringLiteral("informacoes_adicionais_fisco"), 131, 9, 65, 21);
    fisco.SetAutoSize(false);
    fisco.SetWordWrap(true);
    fisco.SetFontSize(7);
}

// Replaces the three lines under the invoice number. They are plain captions, so they hold for all
// invoices of the run and have to be set before Prepara.
void RelatorioConferencia::DefineCabecalho(const QString& Linha1, const QString& Linha2, const QString& Linha3)
{
    // The text-file header has no such lines, so the call then does nothing.
    if (!ppLabel75_)
        return;
    ppLabel75_->SetCaption(Linha1);
    ppLabel76_->SetCaption(Linha2);
    ppLabel77_->SetCaption(Linha3);
}

// Opens the main query only to see whether it has rows, without laying out pages. It leaves the
// query open; Prepara closes and reopens it, so calling this first is optional.
bool RelatorioConferencia::TemNotas()
{
    Q_DanfeConferencia.Close();
    Q_DanfeConferencia.ParamByName("itens_por_bloco")->SetValue(kItensPorBloco);
    Q_DanfeConferencia.Open();
    return !Q_DanfeConferencia.IsEmpty();
}

// Reopens the main query so that the current selection is read, then lays out the pages. The
// result is false when no page came out.
bool RelatorioConferencia::Prepara()
{
    Q_DanfeConferencia.Close();
    Q_DanfeConferencia.ParamByName("itens_por_bloco")->SetValue(kItensPorBloco);
    Q_DanfeConferencia.Open();
    // Cleared on each run so that the logo is read again, in case it changed since the last one.
    logotipoCarregado_ = false;
    relatorio_.Prepare();
    return relatorio_.PageCount() > 0;
}

void RelatorioConferencia::RelatorioBeforePrint()
{
    // A disabled logo returns before the flag is set, so it can still be loaded if it is enabled
    // later.
    if (logotipoCarregado_ || !logotipo_->Enabled())
        return;
    // Set before the attempt, so a failed load is not repeated within the same run.
    logotipoCarregado_ = true;
    // A company without a logo (or one that cannot be read) prints without it.
    try {
        logotipo_->SetImage(CarregaLogotipoEmpresa());
    } catch (...) {
        // An empty image also removes a logo left over from an earlier run.
        logotipo_->SetImage(QImage());
    }
}

// Loads the items of the current block just before its band prints. The main query must stand on
// that block's row, since both the invoice and the block number come from it.
void RelatorioConferencia::ppDetailBand2BeforePrint()
{
    Q_DanfeConferenciaItem.Close();
    Q_DanfeConferenciaItem.ParamByName("id_nota_fiscal")->SetValue(
        Q_DanfeConferencia.FieldByName("id_nota_fiscal")->Value());
    Q_DanfeConferenciaItem.ParamByName("bloco")->SetValue(Q_DanfeConferencia.FieldByName("bloco")->AsInteger());
    // Must be the same size that was given to the main query, otherwise block numbers would stand
    // for other items and lines would be repeated or lost.
    Q_DanfeConferenciaItem.ParamByName("itens_por_bloco")->SetValue(kItensPorBloco);
    Q_DanfeConferenciaItem.Open();
    PreencheColunas(Q_DanfeConferenciaItem, kColunasItens, colunasItens_);
}

// Reloads the instalments for the invoice whose group is starting. An invoice without any gets
// empty columns, not those of the one before.
void RelatorioConferencia::ppGroupHeaderBand2BeforePrint()
{
    Q_DanfeConferenciaFatura.Close();
    Q_DanfeConferenciaFatura.ParamByName("id_nota_fiscal")->SetValue(
        Q_DanfeConferencia.FieldByName("id_nota_fiscal")->Value());
    Q_DanfeConferenciaFatura.Open();
    PreencheColunas(Q_DanfeConferenciaFatura, kColunasFatura, colunasFatura_);
}

}  // namespace korva::edoc::conferencia
