/*
 * Builds the A4 listing of titles entirely in the report's constructor. The three money fields are
 * summed over the whole data set first, then the page header, column captions, detail line,
 * summary and page footer are laid out. One column table drives the captions, the detail cells and
 * the places of the totals, so they stay aligned. Detail cells are bound by field name and read
 * through the report source over the caller's data set, which must stay open until the report is
 * done.
 */
#include "src/receivables/ListagemTitulosReceber.h"

#include "platform/core/Decimal.h"
#include "platform/db/Field.h"
#include "platform/report/ReportElements.h"
#include "src/foundation/core/Formatacao.h"

namespace korva::titulo_receber {

using platform::Decimal;
using namespace platform::report;

namespace {

const QString kMascara = QStringLiteral("##,##0.00");

// A null value prints as an empty cell, while a zero is still formatted as an amount. The value
// goes through its text into Decimal, never through a double.
QString Dinheiro(const QVariant& valor)
{
    return valor.isNull() ? QString() : FormatFloat(kMascara, Decimal::Parse(valor.toString()));
}

QString Data(const QVariant& valor)
{
    return valor.isNull() ? QString() : valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// Positions and widths are in millimetres from the left of the band. When both flags are set,
// dinheiro wins, because the layout tests it first.
struct Coluna {
    const char* titulo;
    const char* campo;
    double esquerda, largura;
    bool dinheiro, data;
};

// Each column starts where the one before it ends: "Favorecido" is at 50 with width 50, so
// "Emissão" starts at 100. Changing a width means moving every column after it. The summary picks
// its columns by index here, so inserting or reordering rows also affects the totals.
const Coluna kColunas[] = {
    {"Emp.", "CODIGO_EMPRESA", 0, 8, false, false},
    {"Chave", "CHAVE", 8, 14, false, false},
    {"Esp.", "CODIGO_ESPECIE", 22, 8, false, false},
    {"Número", "NUMERO_TITULO", 30, 20, false, false},
    {"Favorecido", "DESCRICAO_TITULO", 50, 50, false, false},
    {"Emissão", "DATA_EMISSAO", 100, 16, false, true},
    {"Vencimento", "DATA_VENCIMENTO", 116, 16, false, true},
    {"Vr. Original", "VALOR", 132, 22, true, false},
    {"Vr. Recebido", "VALOR_RECEBIDO_GRID", 154, 22, true, false},
    {"Vr. Atualizado", "VALOR_ATUALIZADO", 176, 22, true, false},
};

// The three sums, read once before the layout, the list left where it was.
struct Totais {
    Decimal valor, recebido, atualizado;
};

// An empty list returns zero totals before any bookmark is taken. Otherwise the cursor walks every
// row and then goes back to the bookmark.
Totais Soma(platform::db::DataSet& titulos)
{
    Totais t;
    if (titulos.IsEmpty())
        return t;
    const auto posicao = titulos.GetBookmark();
    for (titulos.First(); !titulos.Eof(); titulos.Next()) {
        t.valor = t.valor + titulos.FieldByName("VALOR")->AsDecimal();
        t.recebido = t.recebido + titulos.FieldByName("VALOR_RECEBIDO_GRID")->AsDecimal();
        t.atualizado = t.atualizado + titulos.FieldByName("VALOR_ATUALIZADO")->AsDecimal();
    }
    titulos.GotoBookmark(posicao);
    return t;
}

QString Marca(bool marcado) { return marcado ? QStringLiteral("[X]") : QStringLiteral("[  ]"); }

}  // namespace

RelatorioListagemTitulos::RelatorioListagemTitulos(platform::db::DataSet& titulos, const FiltroListagem& filtro)
    : fonte_(titulos)
{
    const Totais totais = Soma(titulos);
    relatorio_.Page().SetPaper(Paper::A4);
    relatorio_.Page().SetMarginsMm(6.35);
    relatorio_.SetDataSource(&fonte_);
    relatorio_.SetFontSize(7);
    // Read after the paper and margins are set, so the horizontal lines drawn with this width fit
    // that page setup.
    const double largura = relatorio_.Page().BandWidthMm();

    auto& cabecalho = relatorio_.PageHeader();
    cabecalho.SetHeightMm(20);
    auto& titulo = cabecalho.Add<Label>(QStringLiteral("Listagem de Títulos a Receber"), 0, 0);
    titulo.SetAlignment(Alignment::Centre);
    titulo.SetAlignToBand(true);
    titulo.SetFontSize(12);
    titulo.SetBold(true);
    double esquerda = 0;
    // Only the first entry names std::pair: it fixes the element type that the braced entries
    // after it convert to. The boxes land at 0, 25 and 50 mm, clear of the company label at 80.
    for (const auto& [rotulo, marcado] : {std::pair{"Abertos", filtro.abertos}, {"Liquidados", filtro.liquidados},
                                          {"Vencidos", filtro.vencidos}}) {
        cabecalho.Add<Label>(Marca(marcado) + QLatin1Char(' ') + QString::fromUtf8(rotulo), esquerda, 8);
        esquerda += 25;
    }
    cabecalho.Add<Label>(QStringLiteral("Empresa:"), 80, 8).SetBold(true);
    cabecalho.Add<Label>(filtro.empresa, 95, 8);

    auto& colunas = relatorio_.ColumnHeader();
    colunas.SetHeightMm(6);
    auto& detalhe = relatorio_.Detail();
    detalhe.SetHeightMm(4);
    for (const Coluna& c : kColunas) {
        auto& rotulo = colunas.Add<Label>(QString::fromUtf8(c.titulo), c.esquerda, 0, c.largura, 4);
        rotulo.SetBold(true);
        auto& texto = detalhe.Add<DataText>(QLatin1String(c.campo), c.esquerda, 0, c.largura, 4);
        // Keeps the cell at its column width, so a long name does not widen it over the next
        // column.
        texto.SetAutoSize(false);
        if (c.dinheiro) {
            rotulo.SetAlignment(Alignment::Right);
            texto.SetAlignment(Alignment::Right);
            texto.SetFormatter(Dinheiro);
        } else if (c.data) {
            texto.SetFormatter(Data);
        }
    }
    colunas.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 5, largura, 1);

    auto& resumo = relatorio_.Summary();
    resumo.SetHeightMm(7);
    resumo.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 0, largura, 1);
    resumo.Add<Label>(QStringLiteral("Total"), 100, 2).SetBold(true);
    // The numbers are zero-based indexes into kColunas: 7 is VALOR, 8 VALOR_RECEBIDO_GRID and 9
    // VALOR_ATUALIZADO. The first total therefore prints at 132 mm, right under its column.
    for (const auto& [valor, coluna] : {std::pair{totais.valor, 7}, {totais.recebido, 8}, {totais.atualizado, 9}}) {
        const Coluna& c = kColunas[coluna];
        resumo.Add<Label>(FormatFloat(kMascara, valor), c.esquerda, 2, c.largura, 4).SetAlignment(Alignment::Right);
    }

    auto& rodape = relatorio_.PageFooter();
    rodape.SetHeightMm(8);
    rodape.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 0, largura, 1);
    auto& emissao = rodape.Add<SystemData>(SystemData::Kind::DateTime, 0, 2);
    emissao.SetPattern(QStringLiteral("Emissão: %1"));
    emissao.SetDateTimeFormat(QStringLiteral("MM/dd/yyyy H:mm:ss"));
    auto& pagina = rodape.Add<SystemData>(SystemData::Kind::PageOfCount, 80, 2);
    pagina.SetPattern(QStringLiteral("Página %1 de %2"));
    // Starting at 150 with width 48, the right-aligned user name ends at 198 mm, the same edge as
    // the last column (176 + 22).
    auto& usuario = rodape.Add<Label>(filtro.usuario, 150, 2, 48, 4);
    usuario.SetAutoSize(false);
    usuario.SetAlignment(Alignment::Right);
}

}  // namespace korva::titulo_receber
