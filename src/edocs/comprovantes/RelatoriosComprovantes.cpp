/*
 * Lays out and fills three A4 reports (delivery receipt, stub list and credit voucher) and draws
 * the access key's bar code. Constructors bind the queries and build the bands once; Prepara then
 * opens the main query and runs the layout, so it must follow construction. In the receipt,
 * before-print handlers refill the same labels for every detail band, and the detail pass collects
 * the orders and the company that the summary pass uses afterwards.
 */
#include "src/edocs/comprovantes/RelatoriosComprovantes.h"

#include "platform/core/Decimal.h"
#include "platform/db/Field.h"
#include "platform/report/ReportElements.h"
#include "src/edocs/comprovantes/RegrasComprovantes.h"
#include "src/edocs/comprovantes/SQLComprovantes.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <zint.h>

#include <cstring>
#include <memory>

namespace korva::edoc::comprovantes {

namespace rep = platform::report;

namespace {

// Half an A4 sheet: the two copies of a page share one sheet.
constexpr double kAlturaVia = 141.0;
// A4 is 210 mm wide and the 6.35 mm margins leave 197.3, so this is the widest a band's content
// can be. In height 284.3 mm remain, enough for two copies of 141.
constexpr double kLargura = 197.0;
constexpr double kAlturaLinha = 4.2;

// Automatic sizing is turned off so that the label keeps the given box, which right and centre
// alignment depend on. The returned reference is to the element added to the band; the reports
// store its address to change the caption later.
rep::Label& Texto(rep::Band& b, const QString& texto, double x, double y, double w, double h, double pontos,
                  bool negrito = false, rep::Alignment alinhamento = rep::Alignment::Left)
{
    auto& l = b.Add<rep::Label>(texto, x, y, w, h);
    l.SetAutoSize(false);
    l.SetFontSize(pontos);
    l.SetBold(negrito);
    l.SetAlignment(alinhamento);
    return l;
}

void Caixa(rep::Band& b, double x, double y, double w, double h)
{
    b.Add<rep::ShapeElement>(rep::ShapeKind::Rectangle, x, y, w, h);
}

// A missing or null field gives blank text rather than a zero, so an absent value can be told from
// a real 0,00 on paper.
QString Numero(const platform::db::Field* f, const QString& formato)
{
    if (!f || f->IsNull())
        return {};
    return korva::FormatFloat(formato, platform::Decimal::Parse(f->AsString()));
}

QString Data(const platform::db::Field* f)
{
    if (!f || f->IsNull())
        return {};
    return korva::FormatDateTime(QStringLiteral("dd/mm/yyyy"), f->AsDateTime());
}

// Only binds the SQL to the shared library connection. The query stays closed, as parameters are
// still to be set by whoever opens it.
void Liga(platform::db::Query& q, const QString& sql)
{
    q.Close();
    q.SetDatabase(&Data_Base());
    q.SQL().SetText(sql);
}

}  // namespace

// The main data source is the page query, so one row of it prints one half-sheet detail band. A
// line count of zero or less falls back to 13. The handlers capture this, so the object must stay
// at the same address while the report can still run.
RelatorioComprovante::RelatorioComprovante(int linhas) : linhas_(linhas > 0 ? linhas : kLinhasPorPagina), fonte_(Q_ComprovanteQuebra)
{
    Liga(Q_ComprovanteQuebra, sql::ComprovanteQuebra());
    Liga(Q_Comprovante, sql::Comprovante());
    Liga(Q_ComprovanteTitulos, sql::ComprovanteTitulos());
    Liga(Q_ComprovanteTotal, sql::ComprovanteTotal());
    Liga(Q_ComprovanteRastreabilidade, sql::ComprovanteRastreabilidade());
    Liga(Q_ParametrosVendas, sql::ParametrosVendas());
    relatorio_.Page().SetPaper(rep::Paper::A4);
    relatorio_.Page().SetMarginsMm(6.35);
    relatorio_.SetFont(QFont(QStringLiteral("Arial"), 8));
    relatorio_.SetDataSource(&fonte_);
    MontaDetalhe();
    MontaSumario();
    // A layout done again lists the orders again, not twice.
    relatorio_.SetBeforePrint([this](bool&) {
        // The stored list and the in-memory set must be emptied together: an order left in
        // pedidos_ would be taken as already inserted and would be missing from list 13.
        korva::LimpaClausulaIn(13);
        pedidos_.clear();
        logotipoCarregado_ = false;
    });
}

// Builds the fixed frame of one copy and keeps pointers to the labels whose text changes;
// AntesDoDetalhe writes them before each band prints.
void RelatorioComprovante::MontaDetalhe()
{
    rep::Band& b = relatorio_.Detail();
    b.SetHeightMm(kAlturaVia);
    Caixa(b, 0, 0.5, kLargura, kAlturaVia - 1);
    Texto(b, QStringLiteral("COMPROVANTE DE ENTREGA"), 2, 2, 120, 6, 12, true);
    via_ = &Texto(b, QString(), 130, 2, 30, 6, 10, true, rep::Alignment::Right);
    pagina_ = &Texto(b, QString(), 162, 2, 33, 6, 9, false, rep::Alignment::Right);
    nota_ = &Texto(b, QString(), 2, 9, 193, 5, 9);
    cliente_ = &Texto(b, QString(), 2, 14, 193, 5, 9);
    const double topo = 21;
    const struct {
        const char* texto;
        double x, w;
        rep::Alignment a;
    } colunas[] = {{"Item", 2, 10, rep::Alignment::Right},       {"Código", 14, 22, rep::Alignment::Left},
                   {"Descrição", 37, 78, rep::Alignment::Left},  {"Un.", 116, 10, rep::Alignment::Left},
                   {"Quantidade", 127, 22, rep::Alignment::Right}, {"Vl. Unitário", 150, 22, rep::Alignment::Right},
                   {"Vl. Total", 173, 22, rep::Alignment::Right}};
    for (const auto& c : colunas)
        Texto(b, QString::fromUtf8(c.texto), c.x, topo, c.w, 4.5, 8, true, c.a);
    b.Add<rep::ShapeElement>(rep::ShapeKind::HorizontalLine, 2, topo + 4.8, 193, 0.2);
    // One label per item row, created up front. With 13 rows they start at 26.5 mm and the last
    // one ends at 81.1.
    for (int i = 0; i < linhas_; ++i)
        linhasItens_.push_back(&Texto(b, QString(), 2, topo + 5.5 + i * kAlturaLinha, 193, kAlturaLinha, 8));
    // The footer moves down with the row count: 13 rows put it at 82.6 mm and the receipt text at
    // 98.6 to 107.6. The signature line is fixed at 132, so 18 rows still fit (text ends at 128.6)
    // but 19 would run into it (132.8).
    const double rodape = topo + 6 + linhas_ * kAlturaLinha + 1;
    // The dots occupy the same strip as the totals created next; AntesDoDetalhe enables one or the
    // other, never both.
    pontilhado_ = &Texto(b, QString(120, QLatin1Char('.')), 2, rodape, 193, 4.5, 8);
    rotuloItens_ = &Texto(b, QStringLiteral("Itens"), 2, rodape, 12, 4.5, 8, true);
    itens_ = &Texto(b, QString(), 14, rodape, 15, 4.5, 8);
    volumes_ = &Texto(b, QString(), 30, rodape, 45, 4.5, 8);
    peso_ = &Texto(b, QString(), 76, rodape, 60, 4.5, 8);
    valor_ = &Texto(b, QString(), 137, rodape, 58, 4.5, 8, true, rep::Alignment::Right);
    titulos_ = &Texto(b, QString(), 2, rodape + 6, 193, 9, 8);
    titulos_->SetWordWrap(true);
    recibo_ = &Texto(b, QString(), 2, rodape + 16, 193, 9, 9);
    recibo_->SetWordWrap(true);
    b.Add<rep::ShapeElement>(rep::ShapeKind::HorizontalLine, 100, kAlturaVia - 9, 90, 0.2);
    Texto(b, QStringLiteral("Assinatura / Data"), 100, kAlturaVia - 8.5, 90, 4.5, 8, false, rep::Alignment::Centre);
    b.SetBeforePrint([this](bool&) { AntesDoDetalhe(); });
}

// The traceability block and the payment receipt both start at the top of this band, so they rely
// on AntesDoSumario enabling at most one of them.
void RelatorioComprovante::MontaSumario()
{
    rep::Band& s = relatorio_.Summary();
    logotipo_ = &s.Add<rep::ImageElement>(2, 2, 40, 15);
    tituloRastreabilidade_ = &Texto(s, QStringLiteral("RASTREABILIDADE"), 45, 2, 150, 6, 11, true);
    rastreabilidade_ = &Texto(s, QString(), 2, 19, 193, 5, 8);
    rastreabilidade_->SetWordWrap(true);
    rastreabilidade_->SetStretch(true);
    reciboPagamento_ = &Texto(s, QString(), 2, 2, 193, 12, 9);
    reciboPagamento_->SetWordWrap(true);
    s.SetBeforePrint([this](bool& imprime) {
        // Must run before the test below, since it sets the two enabled flags. With both off, the
        // band is not printed at all.
        AntesDoSumario();
        imprime = rastreabilidade_->Enabled() || reciboPagamento_->Enabled();
    });
}

void RelatorioComprovante::Prepara()
{
    Q_ComprovanteQuebra.Close();
    // The query splits pages by the same count that sized the label rows; a different value here
    // would give pages with more items than labels, and the surplus would not be shown.
    Q_ComprovanteQuebra.ParamByName("linhas")->SetValue(linhas_);
    Q_ComprovanteQuebra.Open();
    relatorio_.Prepare();
}

// Runs once per row of the page query, that is per copy and page of an invoice. It reopens the
// item, title and total queries for that invoice and overwrites every changing caption, since the
// labels still hold the previous band's text.
void RelatorioComprovante::AntesDoDetalhe()
{
    platform::db::Query& pagina = Q_ComprovanteQuebra;
    const QVariant nota = pagina.FieldByName("id_nota_fiscal")->Value();
    // Kept for the summary, which therefore looks up the sales parameters of the last page's
    // company.
    empresa_ = pagina.FieldByName("codigo_empresa")->AsInteger();
    Q_Comprovante.Close();
    Q_Comprovante.ParamByName("id_nota_fiscal")->SetValue(nota);
    // Limits the items to this page's range; the loop below also stops at the last label, whatever
    // the query returns.
    Q_Comprovante.ParamByName("inicio")->SetValue(pagina.FieldByName("inicio_selecao")->AsInteger());
    Q_Comprovante.ParamByName("fim")->SetValue(pagina.FieldByName("fim_selecao")->AsInteger());
    Q_Comprovante.Open();
    int i = 0;
    for (; !Q_Comprovante.Eof() && i < int(linhasItens_.size()); Q_Comprovante.Next(), ++i) {
        const auto campo = [this](const char* nome) { return Q_Comprovante.FieldByName(nome); };
        // The traceability summary reads the orders of the pages printed.
        const qint64 pedido = campo("sequencial_pedido")->AsLargeInt();
        // An order appears on several items and again on the second copy, so the set lets it into
        // list 13 once. Zero means no order and is skipped.
        if (pedido != 0 && !pedidos_.contains(pedido)) {
            pedidos_.insert(pedido);
            korva::InsereClausulaIn(13, pedido);
        }
        // A single arg call with seven strings replaces all markers in one pass, so a "%1" inside
        // a product description stays as text. The line number is padded to three characters: "7"
        // becomes two spaces and 7.
        linhasItens_[size_t(i)]->SetCaption(
            QStringLiteral("%1  %2  %3  %4  %5  %6  %7")
                .arg(campo("linha")->AsString().rightJustified(3), campo("codigo_produto")->AsString(),
                     campo("descricao")->AsString(), campo("unidade")->AsString(),
                     Numero(campo("quantidade"), QStringLiteral("#,0.000")),
                     Numero(campo("valor_unitario"), QStringLiteral("#,0.00")),
                     Numero(campo("valor_total"), QStringLiteral("#,0.00"))));
    }
    // Blanks the rows this page doesn't use. With 13 labels and 4 items, rows 5 to 13 would
    // otherwise repeat the previous page's products.
    for (; i < int(linhasItens_.size()); ++i)
        linhasItens_[size_t(i)]->SetCaption(QString());

    Q_ComprovanteTitulos.Close();
    Q_ComprovanteTitulos.ParamByName("id_nota_fiscal")->SetValue(nota);
    Q_ComprovanteTitulos.Open();
    QStringList titulos;
    for (; !Q_ComprovanteTitulos.Eof(); Q_ComprovanteTitulos.Next())
        titulos << Q_ComprovanteTitulos.FieldByName("numero_titulo")->AsString() + QStringLiteral(" - ")
                       + Data(Q_ComprovanteTitulos.FieldByName("data_vencimento")) + QStringLiteral(" - R$ ")
                       + Numero(Q_ComprovanteTitulos.FieldByName("valor"), QStringLiteral("#,0.00"));
    // Without titles the whole caption is blank, label word included. Unlike the totals, this line
    // is shown on every page of the invoice.
    titulos_->SetCaption(titulos.isEmpty() ? QString() : QStringLiteral("Títulos: ") + titulos.join(QStringLiteral("; ")));

    Q_ComprovanteTotal.Close();
    Q_ComprovanteTotal.ParamByName("id_nota_fiscal")->SetValue(nota);
    Q_ComprovanteTotal.Open();
    const auto total = [this](const char* nome) { return Q_ComprovanteTotal.FieldByName(nome); };
    const int quebra = pagina.FieldByName("quebra")->AsInteger();
    const int quebraFinal = pagina.FieldByName("quebra_final")->AsInteger();
    via_->SetCaption(pagina.FieldByName("via")->AsInteger() == 1 ? QStringLiteral("1a. Via") : QStringLiteral("2a. Via"));
    pagina_->SetCaption(QStringLiteral("Página %1/%2").arg(quebra).arg(quebraFinal));
    nota_->SetCaption(QStringLiteral("NF-e No. ") + total("numero_documento")->AsString() + QStringLiteral("  Série ")
                      + total("serie")->AsString() + QStringLiteral("  Emissão ") + Data(total("data_emissao")));
    cliente_->SetCaption(QStringLiteral("Cliente: ") + total("cliente")->AsString() + QStringLiteral("  CNPJ/CPF: ")
                         + total("cnpj")->AsString());
    // Totals and receipt text belong to the invoice as a whole, so page 1/2 shows the dotted line
    // and page 2/2 shows them instead. An invoice of a single page, 1/1, goes straight to the
    // totals.
    const bool ultima = quebra == quebraFinal;
    pontilhado_->SetEnabled(!ultima);
    for (rep::Label* l : {rotuloItens_, itens_, volumes_, peso_, valor_, recibo_})
        l->SetEnabled(ultima);
    itens_->SetCaption(total("itens")->AsString());
    volumes_->SetCaption(QStringLiteral("Volumes: ") + Numero(total("volumes"), QStringLiteral("#,0")));
    peso_->SetCaption(QStringLiteral("Peso: ") + Numero(total("peso"), QStringLiteral("#,0.000")));
    valor_->SetCaption(QStringLiteral("Valor Total: R$ ") + Numero(total("valor_total"), QStringLiteral("#,0.00")));
    recibo_->SetCaption(DadosRecibo(total("cliente")->AsString(), total("cnpj")->AsString(),
                                    total("valor_total")->AsString()));
}

// Runs after the detail bands, when list 13 holds the orders printed. Traceability rows take
// precedence; the payment receipt is considered only when there are none.
void RelatorioComprovante::AntesDoSumario()
{
    Q_ComprovanteRastreabilidade.Close();
    Q_ComprovanteRastreabilidade.Open();
    QStringList linhas;
    for (; !Q_ComprovanteRastreabilidade.Eof(); Q_ComprovanteRastreabilidade.Next()) {
        const auto c = [this](const char* nome) { return Q_ComprovanteRastreabilidade.FieldByName(nome); };
        linhas << QStringLiteral("Pedido %1  Produto %2  Lote %3  Produção %4  Qtde %5  Peso %6")
                      .arg(c("sequencial_pedido")->AsString(), c("sequencial_produto")->AsString(),
                           c("id_lote")->AsString(), Data(c("data_producao")),
                           Numero(c("quantidade"), QStringLiteral("#,0.###")), Numero(c("peso"), QStringLiteral("#,0.000")));
    }
    const bool comRastreabilidade = !linhas.isEmpty();
    rastreabilidade_->SetCaption(linhas.join(QLatin1Char('\n')));
    // Heights follow the row count: 3 rows give a 12.6 mm label in a 32.6 mm band, and a single
    // row is raised from 4.2 to 5. Without rows, 16 mm hold the payment receipt, which ends at 14.
    rastreabilidade_->SetHeightMm(std::max(5.0, linhas.size() * kAlturaLinha));
    relatorio_.Summary().SetHeightMm(comRastreabilidade ? 20 + linhas.size() * kAlturaLinha : 16);
    for (rep::Element* e : std::initializer_list<rep::Element*>{rastreabilidade_, tituloRastreabilidade_, logotipo_})
        e->SetEnabled(comRastreabilidade);
    if (comRastreabilidade && !logotipoCarregado_) {
        // Set before the attempt, so a logo that fails to load is not tried again until the next
        // layout resets the flag.
        logotipoCarregado_ = true;
        try {
            logotipo_->SetImage(CarregaLogotipoEmpresa());
        } catch (const std::exception&) {
            // A missing logo leaves the header without it.
        }
    }
    Q_ParametrosVendas.Close();
    Q_ParametrosVendas.ParamByName("codigo_empresa")->SetValue(empresa_);
    Q_ParametrosVendas.Open();
    // A company with no parameter row gets no payment receipt; the emptiness test comes first so
    // that the field is not read without a row.
    const bool recibo = !comRastreabilidade && !Q_ParametrosVendas.IsEmpty()
                        && Q_ParametrosVendas.FieldByName("imprime_recibo_pgto_entrega")->AsInteger() == 1;
    reciboPagamento_->SetEnabled(recibo);
    reciboPagamento_->SetCaption(QStringLiteral(
        "RECIBO DE PAGAMENTO NA ENTREGA: Recebi o valor referente aos documentos acima.    ______________________"));
}

// A caller may supply its own SQL, and an empty one selects the standard query. A replacement must
// return the same field names as those bound below, plus usuario, which Prepara reads.
RelatorioCanhotos::RelatorioCanhotos(const QString& Sql) : fonte_(Q_Canhotos)
{
    Liga(Q_Canhotos, Sql.isEmpty() ? sql::Canhotos() : Sql);
    relatorio_.Page().SetPaper(rep::Paper::A4);
    relatorio_.Page().SetMarginsMm(6.35);
    relatorio_.SetFont(QFont(QStringLiteral("Arial"), 8));
    relatorio_.SetDataSource(&fonte_);
    rep::Band& t = relatorio_.Title();
    t.SetHeightMm(10);
    Texto(t, QStringLiteral("RELAÇÃO DE CANHOTOS"), 0, 1, 197, 7, 12, true, rep::Alignment::Centre);
    rep::Band& d = relatorio_.Detail();
    d.SetHeightMm(22);
    Caixa(d, 0, 0.5, 197, 21);
    auto campo = [&d](const char* nome, double x, double y, double w, double pontos, bool negrito) -> rep::DataText& {
        auto& c = d.Add<rep::DataText>(QString::fromUtf8(nome), x, y, w, 4.5);
        c.SetAutoSize(false);
        c.SetFontSize(pontos);
        c.SetBold(negrito);
        return c;
    };
    campo("cnpj", 2, 2, 40, 8, false);
    campo("nome", 43, 2, 90, 8, true);
    campo("serie", 2, 7, 30, 8, false);
    campo("numero", 33, 7, 40, 8, true);
    campo("valor_total", 150, 2, 45, 8, true)
        .SetFormatter([](const QVariant& v) {
            return v.isNull() ? QString() : korva::FormatFloat(QStringLiteral("#,0.00"), platform::Decimal::Parse(v.toString()));
        });
    campo("codbarra", 2, 17, 120, 8, false);
    barras_ = &d.Add<rep::ImageElement>(123, 8, 72, 12);
    // The bar code is an image, not bound data, so it is redrawn from the current row before each
    // band. A blank key sets a null image, which clears the one from the previous stub.
    d.SetBeforePrint([this](bool&) { barras_->SetImage(BarrasChaveAcesso(Q_Canhotos.FieldByName("codbarra")->AsString())); });
    // The user goes in the title: a data field in the page footer would be
    // read after the last row.
    usuario_ = &Texto(t, QString(), 0, 1, 60, 5, 8);
}

// False means there were no rows and nothing was laid out, so the caller must not go on to print.
bool RelatorioCanhotos::Prepara()
{
    Q_Canhotos.Close();
    Q_Canhotos.Open();
    if (Q_Canhotos.IsEmpty())
        return false;
    // Read while the query stands on its first row, and before the layout because the title band
    // carries it.
    usuario_->SetCaption(Q_Canhotos.FieldByName("usuario")->AsString());
    relatorio_.Prepare();
    return true;
}

// The voucher needs no handlers: its fields are bound by name to the query, and one band prints
// per row returned.
RelatorioVoucher::RelatorioVoucher() : fonte_(QVoucher)
{
    Liga(QVoucher, sql::Voucher());
    relatorio_.Page().SetPaper(rep::Paper::A4);
    relatorio_.Page().SetMarginsMm(6.35);
    relatorio_.SetFont(QFont(QStringLiteral("Arial"), 10));
    relatorio_.SetDataSource(&fonte_);
    rep::Band& d = relatorio_.Detail();
    d.SetHeightMm(60);
    Caixa(d, 0, 0.5, 197, 58);
    Texto(d, QStringLiteral("VALE CRÉDITO"), 0, 3, 197, 8, 14, true, rep::Alignment::Centre);
    const auto campo = [&d](const char* nome, double x, double y, double w) -> rep::DataText& {
        auto& c = d.Add<rep::DataText>(QString::fromUtf8(nome), x, y, w, 6);
        c.SetAutoSize(false);
        return c;
    };
    Texto(d, QStringLiteral("Cliente:"), 4, 15, 30, 6, 10, true);
    campo("cliente", 35, 15, 158);
    Texto(d, QStringLiteral("NF-e de venda:"), 4, 23, 30, 6, 10, true);
    campo("numero_documento", 35, 23, 40);
    Texto(d, QStringLiteral("Nota de devolução:"), 80, 23, 40, 6, 10, true);
    campo("nota_entrada", 121, 23, 40);
    Texto(d, QStringLiteral("Valor do crédito:"), 4, 31, 30, 6, 10, true);
    // A null credit prints nothing, not even the currency sign; 1234.5 prints as R$ 1.234,50.
    campo("valor_total", 35, 31, 60).SetFormatter([](const QVariant& v) {
        return v.isNull() ? QString()
                          : QStringLiteral("R$ ") + korva::FormatFloat(QStringLiteral("#,0.00"), platform::Decimal::Parse(v.toString()));
    });
    d.Add<rep::ShapeElement>(rep::ShapeKind::HorizontalLine, 100, 50, 90, 0.2);
    Texto(d, QStringLiteral("Assinatura"), 100, 51, 90, 5, 8, false, rep::Alignment::Centre);
}

// Reopens the query for the given invoice, so one object can serve several in turn. False means no
// voucher data was found and nothing was laid out.
bool RelatorioVoucher::Prepara(const QVariant& IdNotaFiscal)
{
    QVoucher.Close();
    QVoucher.ParamByName("id_nota_fiscal")->SetValue(IdNotaFiscal);
    QVoucher.Open();
    if (QVoucher.IsEmpty())
        return false;
    relatorio_.Prepare();
    return true;
}

// Returns a null image for a blank key or when the encoder fails, so callers need no error
// handling of their own.
QImage BarrasChaveAcesso(const QString& chave)
{
    const QByteArray dados = chave.trimmed().toLatin1();
    if (dados.isEmpty())
        return {};
    // The deleter frees the symbol on every return below. The bitmap belongs to the symbol, so its
    // pixels must be copied before the function ends.
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> simbolo(ZBarcode_Create(), ZBarcode_Delete);
    if (!simbolo)
        return {};
    simbolo->symbology = BARCODE_CODE128;
    // No readable text under the bars, as the stub prints the key in a field of its own.
    simbolo->show_hrt = 0;
    simbolo->height = 20;
    simbolo->scale = 0.5f;
    // Zint's warning codes are below ZINT_ERROR, so a symbol encoded with a warning is still used.
    if (ZBarcode_Encode_and_Buffer(simbolo.get(), reinterpret_cast<const unsigned char*>(dados.constData()),
                                   static_cast<int>(dados.size()), 0)
        >= ZINT_ERROR)
        return {};
    QImage imagem(simbolo->bitmap_width, simbolo->bitmap_height, QImage::Format_RGB888);
    // Copied row by row because QImage pads each line to a multiple of 4 bytes while zint's buffer
    // is packed: 101 pixels take 303 bytes there but 304 in the image. One copy of the whole
    // buffer would skew the bars.
    for (int y = 0; y < simbolo->bitmap_height; ++y)
        std::memcpy(imagem.scanLine(y), simbolo->bitmap + static_cast<size_t>(y) * simbolo->bitmap_width * 3,
                    static_cast<size_t>(simbolo->bitmap_width) * 3);
    return imagem;
}

}  // namespace korva::edoc::comprovantes
