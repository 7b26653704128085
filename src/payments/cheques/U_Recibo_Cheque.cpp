/*
 * Lays out a cheque receipt and fills it from one query. The constructor builds a fixed detail
 * band whose data texts read Q_Recibo through fonte_, while three labels stay empty until a
 * handler computes their captions from the current row. AbreRecibos supplies the SQL and its
 * parameters and has to run before the report is laid out, since the layout reopens the query with
 * whatever it was given last.
 */
#include "src/payments/cheques/U_Recibo_Cheque.h"

#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/payments/cheques/RegrasRelatoriosCheques.h"
#include "src/payments/cheques/SQLRelatoriosCheques.h"

using namespace platform::report;

namespace {

// A caption and its amount right-aligned with the receipt's mask.
void LinhaValor(Band& banda, const char* rotulo, const char* campo, double topoRotulo, double topoCampo,
                double esquerdaCampo, double larguraCampo, bool rotuloDireita = false)
{
    // Captions are decoded as UTF-8 because of their accents, as in LÍQUIDO; the field names are
    // plain ASCII, so Latin-1 is enough for them.
    auto& r = banda.Add<Label>(QString::fromUtf8(rotulo), 12.7, topoRotulo, rotuloDireita ? 48.7 : 48.9, 4.5);
    if (rotuloDireita)
        r.SetAlignment(Alignment::Right);
    auto& v = banda.Add<DataText>(QString::fromLatin1(campo), esquerdaCampo, topoCampo, larguraCampo, 4.5);
    v.SetAlignment(Alignment::Right);
    // A null amount leaves its place blank, while text that does not parse as a decimal comes out
    // as zero.
    v.SetFormatter([](const QVariant& valor) {
        if (valor.isNull())
            return QString();
        return korva::FormatFloat(QStringLiteral("##,###,##0.00"),
                                  platform::Decimal::TryParse(valor.toString()).value_or(platform::Decimal()));
    });
}

}  // namespace

// Q_Recibo is declared before fonte_ in the class and so is built first; fonte_ takes it here, so
// the order of the two members has to stay.
TF_Recibo_Cheque::TF_Recibo_Cheque(platform::db::Database& conexao) : Q_Recibo(&conexao), fonte_(Q_Recibo)
{
    Page().SetPaper(Paper::A4);
    Page().SetOrientation(Orientation::Portrait);
    Page().SetMarginsMm(0);
    SetPrintIfEmpty(false);
    QFont base(QStringLiteral("Courier New"));
    base.setPointSizeF(10);
    SetFont(base);
    SetDataSource(&fonte_);
    // The receipts read their rows afresh each time the report is laid out.
    SetBeforePrint([this](bool&) {
        // Until AbreRecibos has put a statement in there is nothing to open. Afterwards the
        // parameter values it set serve again, so a second layout reads current rows for the same
        // cheques.
        if (Q_Recibo.SQL().Count() > 0) {
            Q_Recibo.Close();
            Q_Recibo.Open();
        }
    });

    Band& b = Detail();
    // Two bands of 133.6 mm take 267.2 of the 297 mm of an A4 page without margins. A band higher
    // than 148.5 mm would leave room for one receipt only.
    b.SetHeightMm(133.6);
    auto& titulo = b.Add<Label>(QStringLiteral("R E C I B O"), 8.7, 10.6);
    titulo.SetFontFamily(QStringLiteral("Arial"));
    titulo.SetFontSize(16);
    titulo.SetBold(true);
    b.Add<Label>(QStringLiteral("NUMERO DO CHEQUE:"), 50.8, 13.0).SetBold(true);
    auto& documento = b.Add<DataText>(QStringLiteral("DOCUMENTO"), 88.9, 13.0, 19.3, 4.5);
    documento.SetAlignment(Alignment::Right);
    documento.SetBold(true);
    documento.SetItalic(true);
    auto& banco = b.Add<Label>(QStringLiteral("Banco: "), 121.2, 13.0);
    banco.SetFontSize(9);
    banco.SetBold(true);
    auto& nomeBanco = b.Add<DataText>(QStringLiteral("NOME_BANCO"), 135.5, 13.0, 70.9, 4.5);
    nomeBanco.SetFontSize(9);
    nomeBanco.SetBold(true);
    nomeBanco.SetItalic(true);
    b.Add<ShapeElement>(ShapeKind::HorizontalLine, 2.1, 18.3, 204.5, 1);

    // The field boxes differ in left edge and width but share the right edge, 65.4 + 21.4 = 65.1 +
    // 21.7 = 86.8 mm, which keeps the amounts in one column.
    LinhaValor(b, "VALOR............... R$", "VALOR_BRUTO", 23.5, 23.3, 65.4, 21.4);
    LinhaValor(b, "ACRÉSCIMOS.......... R$", "ACRESCIMO1", 29.9, 29.6, 65.1, 21.7);
    LinhaValor(b, ".....................R$", "ACRESCIMO2", 35.5, 35.2, 65.1, 21.7, true);
    LinhaValor(b, "DESCONTOS........... R$", "DESCONTO1", 41.0, 40.7, 65.1, 21.7);
    LinhaValor(b, ".....................R$", "DESCONTO2", 46.6, 46.3, 65.1, 21.7, true);
    LinhaValor(b, "LÍQUIDO............. R$", "VALOR_LIQUIDO", 52.7, 52.4, 65.4, 21.4);
    b.Add<ShapeElement>(ShapeKind::HorizontalLine, 2.1, 59.3, 203.2, 1);

    QRLabel1 = &b.Add<Label>(QString(), 6.9, 63.8);
    b.Add<Label>(QStringLiteral("A Importância de :"), 6.9, 69.8);
    QRRichText1 = &b.Add<Label>(QString(), 48.9, 69.8, 161.1, 14.3);
    // A fixed, wrapping box: it ends at 69.8 + 14.3 = 84.1 mm, just above the next caption at
    // 86.5.
    QRRichText1->SetAutoSize(false);
    QRRichText1->SetWordWrap(true);
    b.Add<Label>(QStringLiteral("Referente a:"), 6.9, 86.5);
    b.Add<DataText>(QStringLiteral("RELACAO_TITULOS"), 35.5, 86.5);
    QRLabel4 = &b.Add<Label>(QString(), 93.4, 92.6, 106.1, 4.5);
    QRLabel4->SetAutoSize(false);
    QRLabel4->SetWordWrap(true);
    QRLabel4->SetStretch(true);
    b.Add<ShapeElement>(ShapeKind::HorizontalLine, 93.9, 104.8, 111.7, 1);
    b.Add<DataText>(QStringLiteral("RAZAO_SOCIAL"), 100.5, 109.5);
    b.Add<DataText>(QStringLiteral("ENDERECO"), 100.8, 115.4);
    b.Add<DataText>(QStringLiteral("CIDADE"), 100.8, 120.9);
    b.Add<DataText>(QStringLiteral("UF"), 167.2, 120.9);
    b.Add<Label>(QStringLiteral("CNPJ/CPF"), 100.8, 126.7);
    b.Add<DataText>(QStringLiteral("CGC"), 121.4, 126.7);
    b.SetBeforePrint([this](bool& imprime) { QRBand1BeforePrint(imprime); });
}

void TF_Recibo_Cheque::AbreRecibos(const QList<qint64>& chaves, qint64 sequencialContaCorrente, qint64 empresa)
{
    const bool bancoObrigatorio = korva::RetornaConfig(QStringLiteral("obrigatorio_banco_pagar")).toInt() == 1;
    // The old text is cleared because the new one is appended; without that a second call would
    // leave two statements in the query.
    Q_Recibo.Close();
    Q_Recibo.SQL().Clear();
    Q_Recibo.SQL() << korva::cheques::SQLReciboCheques(bancoObrigatorio);
    // The whole key list travels as one text parameter, so the statement stays the same for any
    // number of cheques.
    Q_Recibo.ParamByName(QStringLiteral("chaves"))->SetAsString(korva::cheques::ChavesComoArray(chaves));
    Q_Recibo.ParamByName(QStringLiteral("empresa"))->SetAsInteger(empresa);
    Q_Recibo.ParamByName(QStringLiteral("sequencial_conta_corrente"))->SetAsInteger(sequencialContaCorrente);
    Q_Recibo.Open();
}

// Runs before the band of a row is printed, with Q_Recibo standing on that row. The words come
// from LIQUIDO and the printed figure from VALOR_LIQUIDO, so the query has to deliver both
// columns.
void TF_Recibo_Cheque::QRBand1BeforePrint(bool& /*imprime*/)
{
    using namespace korva::cheques;
    QRLabel1->SetCaption(RecebemosDe(Q_Recibo.FieldByName("RAZAO_SOCIAL_EMPRESA")->AsString()));
    QRRichText1->SetCaption(ImportanciaPorExtenso(Q_Recibo.FieldByName("LIQUIDO")->AsDecimal()));
    QRLabel4->SetCaption(LocalEData(Q_Recibo.FieldByName("CIDADE_EMPRESA")->AsString(),
                                    Q_Recibo.FieldByName("DATA")->AsDateTime().date()));
}
