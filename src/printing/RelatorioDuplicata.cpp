/*
 * Builds the printed duplicate once, in the constructor, as fixed elements on a single detail
 * band, and lets the report fill them from the data set row by row. MontaVia runs twice with
 * different top offsets, so both copies share one layout and one set of column names. Texto places
 * fixed captions and Campo places elements bound to a column, while Data and Valor turn column
 * values into text. The logo is the exception: it is not bound to a column but loaded by the
 * before-print handler, through the pointers MontaVia collects in logotipos_.
 */
#include "src/printing/RelatorioDuplicata.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/report/ReportElements.h"
#include "src/foundation/core/Formatacao.h"

namespace korva::impressao {

namespace rep = platform::report;

namespace {

// A null or invalid date prints as blank. The test comes first, so FormatDateTime is not handed an
// invalid QDateTime made from a missing value.
QString Data(const QVariant& v)
{
    return v.isNull() || !v.isValid() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), v.toDateTime());
}

QString Valor(const QVariant& v)
{
    // A missing amount prints as blank, not as 0.00, and does not reach Decimal::Parse. An actual
    // zero goes on and is formatted.
    if (v.isNull() || !v.isValid())
        return {};
    return FormatFloat(QStringLiteral("#,0.00;-#,0.00"), platform::Decimal::Parse(v.toString()));
}

rep::Label& Texto(rep::Band& b, const QString& texto, double x, double y, double w, double h, double pontos,
                  bool negrito = false, rep::Alignment alinhamento = rep::Alignment::Left)
{
    auto& l = b.Add<rep::Label>(texto, x, y, w, h);
    // Auto-size is off so that the given width and height stay the frame in which the text is
    // aligned; centred captions depend on that width.
    l.SetAutoSize(false);
    l.SetFontSize(pontos);
    l.SetBold(negrito);
    l.SetAlignment(alinhamento);
    return l;
}

// Takes a column name where Texto takes the text itself. The element is returned by reference so
// that callers can chain a formatter or word wrap onto it.
rep::DataText& Campo(rep::Band& b, const QString& campo, double x, double y, double w, double h, double pontos,
                     bool negrito = false, rep::Alignment alinhamento = rep::Alignment::Left)
{
    auto& d = b.Add<rep::DataText>(campo, x, y, w, h);
    d.SetAutoSize(false);
    d.SetFontSize(pontos);
    d.SetBold(negrito);
    d.SetAlignment(alinhamento);
    return d;
}

void Caixa(rep::Band& b, double x, double y, double w, double h) { b.Add<rep::ShapeElement>(rep::ShapeKind::Rectangle, x, y, w, h); }
// The two line shapes get a nominal 0.2 as their thin dimension; only the length is the caller's
// choice.
void Horizontal(rep::Band& b, double x, double y, double w) { b.Add<rep::ShapeElement>(rep::ShapeKind::HorizontalLine, x, y, w, 0.2); }
void Vertical(rep::Band& b, double x, double y, double h) { b.Add<rep::ShapeElement>(rep::ShapeKind::VerticalLine, x, y, 0.2, h); }

}  // namespace

// The data set is kept by reference and must outlive this object. fonte_ is declared before
// relatorio_, so it is built first and destroyed last, which the report needs because it holds a
// pointer to it.
RelatorioDuplicata::RelatorioDuplicata(platform::db::DataSet& duplicatas) : duplicatas_(duplicatas), fonte_(duplicatas)
{
    relatorio_.Page().SetPaper(rep::Paper::A4);
    // The margins fix the usable width: 210 mm of A4 less twice 6.35 leaves 197.3, the width of
    // the outer box in MontaVia.
    relatorio_.Page().SetMarginsMm(6.35);
    relatorio_.SetFont(QFont(QStringLiteral("Arial"), 10));
    relatorio_.SetDataSource(&fonte_);
    // The band must hold both copies: the second starts at 141.023 and is 133.615 high, so it ends
    // at 274.638, inside 278.871. A taller copy or a lower start has to be checked against this
    // height.
    relatorio_.Detail().SetHeightMm(278.871);
    MontaVia(0.529, QStringLiteral("1ª Via"));
    MontaVia(141.023, QStringLiteral("2ª Via"));
    // Runs before the band prints, when the data set stands on the row being printed. The handler
    // captures this, so the object must stay at its address while the report is in use; copying is
    // deleted.
    relatorio_.Detail().SetBeforePrint([this](bool&) {
        const auto* campo = duplicatas_.FindField("LOGOTIPO");
        // A missing column or a null logo gives an empty QImage, which is still assigned below, so
        // the logo of the previous row does not stay on the page.
        const QImage logotipo = campo && !campo->IsNull() ? QImage::fromData(campo->AsBytes()) : QImage();
        for (auto* imagem : logotipos_)
            imagem->SetImage(logotipo);
    });
}

// Called once per copy, with y0 as the top of that copy. Each call adds one entry to logotipos_,
// and the positions below are relative to the copy's own corner through X and Y.
void RelatorioDuplicata::MontaVia(double y0, const QString& via)
{
    rep::Band& b = relatorio_.Detail();
    const double x0 = 0;
    Caixa(b, x0, y0, 197.3, 133.615);
    auto X = [&](double x) { return x0 + x; };
    auto Y = [&](double y) { return y0 + y; };
    const auto centro = rep::Alignment::Centre;

    // Logo and issuer.
    Caixa(b, X(0.8), Y(1.1), 54.8, 31.0);
    auto& logo = b.Add<rep::ImageElement>(X(2.25), Y(2.6), 51.9, 28.0);
    // The band keeps the element; only its address is stored here, for the before-print handler to
    // set the image.
    logotipos_.push_back(&logo);
    Caixa(b, X(56.1), Y(1.1), 140.5, 23.5);
    // The addresses stay valid after this list is gone because Campo returns references to
    // elements held by the band. The loop gives the four issuer lines their common typeface.
    for (auto* d : {&Campo(b, QStringLiteral("EMPRESA"), X(56.1), Y(2.0), 140.5, 6, 12, true, centro),
                    &Campo(b, QStringLiteral("ENDERECO_EMPRESA"), X(56.1), Y(8.5), 140.5, 5, 10, false, centro),
                    &Campo(b, QStringLiteral("CIDADE_FONE_EMPRESA"), X(56.1), Y(13.5), 140.5, 5, 10, false, centro),
                    &Campo(b, QStringLiteral("CNPJ_INSC_EMPRESA"), X(56.1), Y(18.5), 140.5, 5, 10, false, centro)}) {
        d->SetFontFamily(QStringLiteral("Times New Roman"));
        d->SetItalic(true);
    }
    Caixa(b, X(56.1), Y(25.1), 140.5, 6.9);
    Texto(b, QStringLiteral("DATA DE EMISSÃO:"), X(58), Y(26.3), 60, 5, 10, true);
    Campo(b, QStringLiteral("DATA_EMISSAO"), X(120), Y(25.8), 74, 5.5, 12, true, rep::Alignment::Right)
        .SetFormatter([](const QVariant& v) { return Data(v); });

    // Invoice and duplicate.
    Caixa(b, X(0.8), Y(32.5), 129.4, 18.3);
    Texto(b, QStringLiteral("F A T U R A"), X(0.8), Y(33.2), 45.35, 4.5, 10, true, centro);
    Texto(b, QStringLiteral("D U P L I C A T A"), X(46.15), Y(33.2), 45.35, 4.5, 10, true, centro);
    Horizontal(b, X(0.8), Y(38.0), 90.7);
    Texto(b, QStringLiteral("Valor R$"), X(0.8), Y(38.6), 22.7, 4.5, 10, false, centro);
    Texto(b, QStringLiteral("Número"), X(23.5), Y(38.6), 22.65, 4.5, 10, false, centro);
    Texto(b, QStringLiteral("Valor R$"), X(46.15), Y(38.6), 22.7, 4.5, 10, false, centro);
    Texto(b, QStringLiteral("N° Ordem"), X(68.85), Y(38.6), 22.65, 4.5, 10, false, centro);
    Horizontal(b, X(0.8), Y(43.5), 90.7);
    // The column edges follow from the cell widths: 0.8 + 22.7 = 23.5, + 22.65 = 46.15, + 22.7 =
    // 68.85, + 22.65 = 91.5. The lines at 23.5 and 68.85 start under the headings at 38.0, the
    // other two at the top of the box; all four end at 50.8. Changing a width means moving the
    // captions, the fields and these lines together.
    Vertical(b, X(23.5), Y(38.0), 12.8);
    Vertical(b, X(46.15), Y(32.5), 18.3);
    Vertical(b, X(68.85), Y(38.0), 12.8);
    Vertical(b, X(91.5), Y(32.5), 18.3);
    auto valor = [](const QVariant& v) { return Valor(v); };
    Campo(b, QStringLiteral("VALOR_FATURA"), X(0.8), Y(45.0), 22.7, 4.5, 10, false, centro).SetFormatter(valor);
    Campo(b, QStringLiteral("NUMERO_FATURA"), X(23.5), Y(45.0), 22.65, 4.5, 10, false, centro);
    Campo(b, QStringLiteral("VALOR_DUPLICATA"), X(46.15), Y(45.0), 22.7, 4.5, 10, false, centro).SetFormatter(valor);
    Campo(b, QStringLiteral("NUMERO_DUPLICATA"), X(68.85), Y(45.0), 22.65, 4.5, 10, false, centro);

    // Due date and the bank's box.
    Texto(b, QStringLiteral("VENCIMENTO"), X(91.5), Y(33.2), 38.6, 4.5, 10, true, centro);
    Campo(b, QStringLiteral("DATA_VENCIMENTO"), X(91.5), Y(42.0), 38.6, 5.5, 11, true, centro)
        .SetFormatter([](const QVariant& v) { return Data(v); });
    // Ends at 32.5 + 25.4 = 57.9, level with the bottom of the discount box at 50.5 + 7.4, so the
    // left and right halves close on the same line.
    Caixa(b, X(130.7), Y(32.5), 65.9, 25.4);
    Texto(b, QStringLiteral("Para uso da Instituição Financeira"), X(130.7), Y(33.2), 65.9, 4.5, 10, false, centro);

    // Discount.
    Caixa(b, X(0.8), Y(50.5), 129.4, 7.4);
    Texto(b, QStringLiteral("Desconto de "), X(2), Y(52.0), 22, 4.5, 10);
    Campo(b, QStringLiteral("DESCONTO"), X(24), Y(52.0), 30, 4.5, 10).SetFormatter(valor);
    Texto(b, QStringLiteral("até"), X(56), Y(52.0), 10, 4.5, 10);
    Campo(b, QStringLiteral("DATA_DESCONTO"), X(67), Y(52.0), 40, 4.5, 10).SetFormatter([](const QVariant& v) { return Data(v); });

    // Payer.
    Caixa(b, X(0.8), Y(58.7), 195.8, 24.1);
    Vertical(b, X(30.8), Y(58.7), 24.1);
    // The captions are plain char literals with accents, hence fromUtf8 below. CIDADE feeds two
    // rows, the payer's town and the place of payment. The loop bound of 5 must follow the number
    // of entries.
    const struct {
        const char* legenda;
        const char* campo;
    } linhas[] = {{"Nome Sacado:", "SACADO"}, {"Endereço:", "ENDERECO"}, {"Município:", "CIDADE"}, {"Praça Pagto.:", "CIDADE"},
                  {"Insc. CNPJ N°:", "CNPJ"}};
    for (int i = 0; i < 5; ++i) {
        // Text rows step by 4.8 and the separators by 4.82, so that five rows fill the box: 5 *
        // 4.82 = 24.1. Row 0 has no separator because the box's own top edge serves.
        const double y = 59.2 + i * 4.8;
        if (i > 0)
            Horizontal(b, X(0.8), Y(58.7 + i * 4.82), 195.8);
        Texto(b, QString::fromUtf8(linhas[i].legenda), X(1.5), Y(y), 28.5, 4.3, 10, false, rep::Alignment::Right);
        Campo(b, QString::fromUtf8(linhas[i].campo), X(32), Y(y), 90, 4.3, 10, true);
    }
    // The right-hand fields reuse the row formula: 2 * 4.8 puts state and postcode on the town's
    // row, and 4 * 4.8 puts the state registration on the CNPJ row. Reordering the table above
    // would need these factors changed too.
    Texto(b, QStringLiteral("Estado:"), X(124), Y(59.2 + 2 * 4.8), 15, 4.3, 10, false, rep::Alignment::Right);
    Campo(b, QStringLiteral("UF"), X(140), Y(59.2 + 2 * 4.8), 10, 4.3, 10, true);
    Texto(b, QStringLiteral("Cep:"), X(151), Y(59.2 + 2 * 4.8), 10, 4.3, 10, false, rep::Alignment::Right);
    Campo(b, QStringLiteral("CEP"), X(162), Y(59.2 + 2 * 4.8), 33, 4.3, 10, true);
    Texto(b, QStringLiteral("Inscr. Est. N°:"), X(124), Y(59.2 + 4 * 4.8), 26, 4.3, 10, false, rep::Alignment::Right);
    Campo(b, QStringLiteral("INSCRICAO_ESTADUAL"), X(151), Y(59.2 + 4 * 4.8), 44, 4.3, 10, true);

    // Amount in words.
    Caixa(b, X(0.8), Y(83.3), 195.8, 11.9);
    Vertical(b, X(30.8), Y(83.3), 11.9);
    Texto(b, QStringLiteral("VALOR POR"), X(0.8), Y(84.5), 30, 4.5, 10, true, centro);
    Texto(b, QStringLiteral("EXTENSO"), X(0.8), Y(89.0), 30, 4.5, 10, true, centro);
    auto& extenso = Campo(b, QStringLiteral("VALOR_EXTENSO"), X(31.5), Y(84.0), 164.5, 10.5, 10, false, centro);
    // Without wrapping, a long amount would have to fit on one line of the 164.5 wide field.
    extenso.SetWordWrap(true);
    // The first copy lets a long amount in words grow.
    extenso.SetStretch(via == QStringLiteral("1ª Via"));

    // Acceptance.
    Caixa(b, X(0.8), Y(95.8), 195.8, 21.2);
    // The message wraps inside 9 mm and ends at 105.5, just above the date and signature lines at
    // 107.5.
    Campo(b, QStringLiteral("MENSAGEM"), X(2), Y(96.5), 193, 9, 10).SetWordWrap(true);
    Texto(b, QStringLiteral("Em ______/_______/_______"), X(4), Y(107.5), 60, 4.5, 10);
    Texto(b, QStringLiteral("Data do Aceite"), X(4), Y(112.0), 60, 3.5, 8, false, centro);
    Texto(b, QString(39, u'_'), X(110), Y(107.5), 80, 4.5, 10, false, centro);
    Texto(b, QStringLiteral("Assinatura do Sacado"), X(110), Y(112.0), 80, 3.5, 8, false, centro);

    // Issuer's signature and the copy mark.
    Caixa(b, X(0.8), Y(117.5), 195.8, 15.6);
    Campo(b, QStringLiteral("EMPRESA"), X(0.8), Y(118.2), 195.8, 5.5, 12, true, centro);
    Texto(b, QString(72, u'_'), X(40), Y(124.5), 117, 4.5, 10, false, centro);
    Texto(b, QStringLiteral("Assinatura do emitente"), X(40), Y(128.8), 117, 3.5, 8, false, centro);
    Texto(b, via, X(180), Y(129.5), 16, 3.5, 6, true, rep::Alignment::Right);
}

}  // namespace korva::impressao
