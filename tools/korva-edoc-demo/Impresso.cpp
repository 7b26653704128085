/*
 * Draws one Documento as a one-page A4 PDF. PdfDoDocumento lays everything out in a single report
 * band: a title picked by family, the demonstration notice, rows of captioned boxes and a bar
 * code. The small helpers turn the stored strings into what those boxes show, and Caixa places the
 * boxes. No state is kept between calls, so the result depends on the document passed in.
 */
#include "Impresso.h"

#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"

#include <QImage>
#include <QLocale>
#include <QString>

#include <zint.h>

#include <cstring>
#include <memory>

namespace korva::edoc_demo {

namespace rep = platform::report;

namespace {

QString Texto(const std::string& s) { return QString::fromStdString(s); }

// "4850.00" as the printouts write it, "4.850,00"; anything else as it came.
QString Valor(const std::string& s)
{
    bool ok = false;
    const double v = QString::fromStdString(s).toDouble(&ok);
    return ok ? QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2) : Texto(s);
}

QString Titulo(const std::string& familia)
{
    if (familia == "cte")
        return QStringLiteral("DACTE - Documento Auxiliar do Conhecimento de Transporte Eletrônico");
    if (familia == "mdfe")
        return QStringLiteral("DAMDFE - Documento Auxiliar do Manifesto Eletrônico de Documentos Fiscais");
    if (familia == "nfce")
        return QStringLiteral("DANFE NFC-e - Documento Auxiliar da Nota Fiscal de Consumidor Eletrônica");
    if (familia == "nfse")
        return QStringLiteral("Nota Fiscal de Serviço Eletrônica");
    // The fallback for "nfe" and for any family not listed above.
    return QStringLiteral("DANFE - Documento Auxiliar da Nota Fiscal Eletrônica");
}

// The key in groups of four, as the printouts show it.
QString ChaveAgrupada(const std::string& chave)
{
    QString r;
    // A 44-digit key gives 11 groups. When the length is no multiple of four, substr makes the
    // last group shorter; the final space is trimmed below.
    for (size_t i = 0; i < chave.size(); i += 4)
        r += Texto(chave.substr(i, 4)) + u' ';
    return r.trimmed();
}

QImage CodigoBarras(const std::string& chave)
{
    // The deleter frees the symbol and the bitmap it owns on every return path, so the pixels must
    // be copied out before this function ends.
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> s(ZBarcode_Create(), ZBarcode_Delete);
    if (!s || chave.empty())
        return {};
    s->symbology = BARCODE_CODE128;
    s->show_hrt = 0;
    s->height = 12;
    // Results below ZINT_ERROR are success or warnings, for which a bitmap still exists. From
    // ZINT_ERROR up there is none to copy, and a null image is returned.
    if (ZBarcode_Encode_and_Buffer(s.get(), reinterpret_cast<const unsigned char*>(chave.data()), int(chave.size()), 0)
        >= ZINT_ERROR)
        return {};
    QImage imagem(s->bitmap_width, s->bitmap_height, QImage::Format_RGB888);
    // Copied row by row because the strides differ: zint packs its rows, while QImage pads each to
    // a multiple of four bytes. At 150 pixels that is 450 bytes against 452.
    for (int y = 0; y < s->bitmap_height; ++y)
        std::memcpy(imagem.scanLine(y), s->bitmap + size_t(y) * s->bitmap_width * 3, size_t(s->bitmap_width) * 3);
    return imagem;
}

// A box with a small caption over its value. The value starts 4 below the top and stops 0.5 above
// the bottom, so h has to exceed 4.5; the usual 11 leaves it 6.5.
void Caixa(rep::Band& b, double x, double y, double w, double h, const QString& legenda, const QString& valor)
{
    b.Add<rep::ShapeElement>(rep::ShapeKind::Rectangle, x, y, w, h);
    auto& l = b.Add<rep::Label>(legenda, x + 1, y + 0.5, w - 2, 3);
    l.SetAutoSize(false);
    l.SetFontSize(6);
    auto& v = b.Add<rep::Label>(valor, x + 1, y + 4, w - 2, h - 4.5);
    v.SetAutoSize(false);
    v.SetWordWrap(true);
    v.SetFontSize(9);
}

}  // namespace

QByteArray PdfDoDocumento(const Documento& d)
{
    rep::Report relatorio;
    relatorio.Page().SetPaper(rep::Paper::A4);
    relatorio.Page().SetMarginsMm(10);
    relatorio.SetFont(QFont(QStringLiteral("Arial"), 9));
    rep::Band& b = relatorio.Detail();
    b.SetHeightMm(140);
    // The usable width: A4's 210 mm less two margins of 10. The boxes of a row add up to it, as in
    // 60 + 30 + 50 + 50.
    const double L = 190;
    auto& titulo = b.Add<rep::Label>(Titulo(d.familia), 0, 0, L, 7);
    titulo.SetAutoSize(false);
    titulo.SetBold(true);
    titulo.SetFontSize(11);
    auto& aviso = b.Add<rep::Label>(QStringLiteral("Impresso pelo gerenciador de demonstração - documento sem valor fiscal"),
                                    0, 8, L, 5);
    aviso.SetAutoSize(false);
    aviso.SetColor(Qt::darkRed);
    Caixa(b, 0, 15, 60, 11, QStringLiteral("Número"), Texto(d.numero));
    Caixa(b, 60, 15, 30, 11, QStringLiteral("Série"), Texto(d.serie));
    Caixa(b, 90, 15, 50, 11, QStringLiteral("Situação"), Texto(d.situacao));
    Caixa(b, 140, 15, 50, 11, QStringLiteral("Valor"), Valor(d.valor));
    Caixa(b, 0, 26, L, 11, QStringLiteral("Chave de acesso"), ChaveAgrupada(d.chave));
    auto& barras = b.Add<rep::ImageElement>(20, 39, 150, 15);
    barras.SetImage(CodigoBarras(d.chave));
    Caixa(b, 0, 56, 95, 11, QStringLiteral("Protocolo de autorização"), Texto(d.protocolo));
    Caixa(b, 95, 56, 95, 11, QStringLiteral("Data de autorização"), Texto(d.dataAutorizacao));
    Caixa(b, 0, 67, L, 11, QStringLiteral("Emitente"), Texto(d.emitente));
    Caixa(b, 0, 78, L, 11, QStringLiteral("Destinatário / Tomador"), Texto(d.destinatario));
    if (!d.protocoloCancelamento.empty())
        Caixa(b, 0, 89, L, 11, QStringLiteral("Cancelamento"),
              Texto(d.protocoloCancelamento + " em " + d.dataCancelamento));
    return relatorio.ExportPdf();
}

}  // namespace korva::edoc_demo
