/*
 * Turns a filled TituloBoleto and its CodigoBarra into a printable page, with the receipt on top,
 * the compensation slip below it and the bars at the foot. The helpers in the unnamed namespace
 * turn people, addresses, dates and amounts into text, and Caixa sets such text in a captioned
 * box. RelatorioBoleto combines them with the image from BarrasCodigo, and GravaPdfBoleto exports
 * that report to a file. No state is kept between calls; a failed encoding or export leaves as
 * platform::Exception.
 */
#include "src/printing/boleto/PaginaBoleto.h"

#include "platform/core/Exceptions.h"
#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"
#include "src/foundation/core/DigitosVerificadores.h"
#include "src/foundation/core/Formatacao.h"

#include <zint.h>

#include <cstring>

#include <memory>

namespace korva::boleto {

namespace rep = platform::report;

namespace {

// An unset date gives empty text, so its box stays blank.
QString Data(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
// A zero amount leaves the box blank instead of printing a zero.
QString Valor(const platform::Decimal& v) { return v.IsZero() ? QString() : FormatFloat(QStringLiteral(",0.00"), v); }

// A captioned box of the slip: a small caption over its value (8 points
// unless told).
void Caixa(rep::Band& banda, double x, double y, double w, double h, const QString& legenda, const QString& valor,
           bool direita = false, double pontos = 8)
{
    banda.Add<rep::ShapeElement>(rep::ShapeKind::Rectangle, x, y, w, h);
    auto& l = banda.Add<rep::Label>(legenda, x + 0.8, y + 0.4, w - 1.6, 2.6);
    l.SetAutoSize(false);
    l.SetFontSize(5.5);
    // The value starts where the caption ends (0.4 + 2.6 = 3.0) and stops 0.2 above the lower
    // border, so h must be greater than 3.2; a box 8 high leaves 4.8 for the value.
    auto& v = banda.Add<rep::Label>(valor, x + 0.8, y + 3.0, w - 1.6, h - 3.2);
    v.SetAutoSize(false);
    v.SetFontSize(pontos);
    if (direita)
        v.SetAlignment(rep::Alignment::Right);
}

// The bank's clearing number and its check digit, as the slip's heading
// shows it ("341-7"): modulo 11 by weights 2 to 9, 0 for remainders 0 and 1.
QString NumeroBancoComDigito(const QString& banco)
{
    // For 341 the sum is 1*2 + 4*3 + 3*4 = 26, remainder 4, and 11 - 4 gives the 7.
    return banco + u'-' + QString::number(CalculaDigitoModulo(banco, 11));
}

// Gives "1234-5/678901-2"; a hyphen appears only when its check digit is filled, so without both
// digits it reads "1234/678901".
QString AgenciaCodigo(const TituloBoleto& t)
{
    const auto& c = t.Cedente.Conta;
    QString texto = c.CodigoAgencia;
    if (!c.DigitoAgencia.isEmpty())
        texto += u'-' + c.DigitoAgencia;
    texto += u'/' + t.Cedente.CodigoCedente;
    if (!t.Cedente.DigitoCodigoCedente.isEmpty())
        texto += u'-' + t.Cedente.DigitoCodigoCedente;
    return texto;
}

// The registration as it is written: a CPF "999.999.999-99", a CNPJ
// "99.999.999/9999-99" (the composition keeps the number in the 15 digits
// of the bank files; a number of other length is shown as it came).
QString Inscricao(const PessoaBoleto& p)
{
    QString digitos;
    for (const QChar c : p.NumeroCPFCGC)
        if (c.isDigit())
            digitos += c;
    const bool fisica = p.Tipo == TipoInscricao::PessoaFisica;
    const int tamanho = fisica ? 11 : 14;
    // Only surplus zeros go: "000012345678909" for a person loses four and becomes 123.456.789-09,
    // while a CPF that itself begins with 0 keeps it because the loop stops at 11 digits.
    while (digitos.size() > tamanho && digitos.startsWith(u'0'))
        digitos.remove(0, 1);
    if (digitos.size() != tamanho)
        return p.NumeroCPFCGC;
    if (fisica)
        return digitos.mid(0, 3) + u'.' + digitos.mid(3, 3) + u'.' + digitos.mid(6, 3) + u'-' + digitos.mid(9, 2);
    return digitos.mid(0, 2) + u'.' + digitos.mid(2, 3) + u'.' + digitos.mid(5, 3) + u'/' + digitos.mid(8, 4) + u'-'
           + digitos.mid(12, 2);
}

// With neither name nor number the result is empty, which leaves the guarantor's box blank for a
// boleto without one.
QString PessoaTexto(const PessoaBoleto& p)
{
    QString texto = p.Nome;
    if (!p.NumeroCPFCGC.isEmpty())
        texto += (p.Tipo == TipoInscricao::PessoaFisica ? QStringLiteral("  CPF: ") : QStringLiteral("  CNPJ: ")) + Inscricao(p);
    return texto;
}

// Blank parts are dropped before joining, so no separator is left dangling: street "Rua A, 10", no
// complement, "Centro", "01000-000", "São Paulo" and "SP" give "Rua A, 10 - Centro - 01000-000 -
// São Paulo/SP". The state is printed only along with a city.
QString EnderecoTexto(const EnderecoBoleto& e)
{
    QStringList partes;
    for (const QString& p : {e.Rua, e.Complemento, e.Bairro})
        if (!p.trimmed().isEmpty())
            partes << p.trimmed();
    QString cidade = e.CEP.trimmed();
    if (!e.Cidade.trimmed().isEmpty())
        cidade += (cidade.isEmpty() ? QString() : QStringLiteral(" - ")) + e.Cidade.trimmed() + u'/' + e.Estado;
    if (!cidade.isEmpty())
        partes << cidade;
    return partes.join(QStringLiteral(" - "));
}

}  // namespace

QImage BarrasCodigo(const QString& codigo)
{
    // The deleter frees the symbol and its bitmap on every way out, the exceptions included.
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> simbolo(ZBarcode_Create(), ZBarcode_Delete);
    if (!simbolo)
        throw platform::Exception(QStringLiteral("Não foi possível desenhar o código de barras."));
    simbolo->symbology = BARCODE_C25INTER;
    simbolo->show_hrt = 0;
    simbolo->height = 13;
    // No quiet zone is drawn into the image, so its full width is bars; the blank space a reader
    // needs beside them has to come from the page.
    simbolo->whitespace_width = 0;
    simbolo->border_width = 0;
    simbolo->scale = 0.5f;
    const QByteArray dados = codigo.toLatin1();
    const int erro = ZBarcode_Encode_and_Buffer(simbolo.get(), reinterpret_cast<const unsigned char*>(dados.constData()),
                                                static_cast<int>(dados.size()), 0);
    // Codes below ZINT_ERROR are warnings, for which zint still delivers a bitmap, so they do not
    // stop the printing.
    if (erro >= ZINT_ERROR)
        throw platform::Exception(QStringLiteral("Não foi possível desenhar o código de barras: %1").arg(QString::fromLatin1(simbolo->errtxt)));
    // Rows are copied one at a time because zint packs 3 bytes per pixel without padding, while
    // QImage aligns each row to 4 bytes: 405 pixels take 1215 bytes in the bitmap and 1216 in the
    // image. The image owns its copy, so it outlives the symbol.
    QImage imagem(simbolo->bitmap_width, simbolo->bitmap_height, QImage::Format_RGB888);
    for (int y = 0; y < simbolo->bitmap_height; ++y)
        memcpy(imagem.scanLine(y), simbolo->bitmap + static_cast<size_t>(y) * simbolo->bitmap_width * 3,
               static_cast<size_t>(simbolo->bitmap_width) * 3);
    return imagem;
}

QStringList MensagemInstrucao(const TituloBoleto& titulo)
{
    QStringList linhas;
    for (const QString& l : titulo.Instrucoes)
        linhas << l;
    return linhas;
}

// Uses the nosso número as stored, not the printed form. The moment goes down to milliseconds,
// which keeps two printings of one boleto apart. Replacement is one character for one: document
// "55/1" enters the name as "55-1".
QString NomeArquivoBoleto(const TituloBoleto& titulo, const QDateTime& momento)
{
    QString nome = QStringLiteral("Tit") + titulo.NossoNumero + titulo.NumeroDocumento
        + momento.toString(QStringLiteral("ddMMyyyyHHmmsszzz")) + QStringLiteral(".pdf");
    // Numbers come from rows anyone may type: a plain name, never a path.
    for (QChar& c : nome)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20)
            c = u'-';
    return nome;
}

// Places everything at fixed positions in a single detail band. The bars come from codigo.Codigo,
// the typeable line from codigo.LinhaDigitavel and the boxes from t, with no comparison between
// them, so codigo must have been built from this same t.
std::unique_ptr<rep::Report> RelatorioBoleto(const TituloBoleto& t, const CodigoBarra& codigo)
{
    auto pagina = std::make_unique<rep::Report>();
    rep::Report& relatorio = *pagina;
    relatorio.Page().SetMarginsMm(10);
    relatorio.SetFont(QFont(QStringLiteral("Arial"), 8));
    rep::Band& b = relatorio.Detail();
    b.SetHeightMm(250);
    // Usable width: 190 plus the two margins of 10 makes the 210 of an A4 sheet. The boxes of a
    // full row must add up to it.
    const double L = 190;
    // Bank "1" is shown as "001"; the padding does not alter the check digit, since zeros add
    // nothing to the sum.
    const QString banco = t.Cedente.Conta.CodigoBanco.rightJustified(3, u'0');
    const QString linha = LinhaFormatada(codigo.LinhaDigitavel);
    const QString nossoNumero = NossoNumeroImpresso(t);

    // Payer's receipt.
    auto& tituloRecibo = b.Add<rep::Label>(QStringLiteral("RECIBO DO PAGADOR"), 0, 0, L, 5);
    tituloRecibo.SetBold(true);
    Caixa(b, 0, 6, 110, 8, QStringLiteral("Beneficiário"), PessoaTexto(t.Cedente));
    Caixa(b, 110, 6, 40, 8, QStringLiteral("Agência/Código do Beneficiário"), AgenciaCodigo(t));
    Caixa(b, 150, 6, 40, 8, QStringLiteral("Vencimento"), Data(t.DataVencimento), true);
    Caixa(b, 0, 14, 110, 8, QStringLiteral("Pagador"), PessoaTexto(t.Sacado));
    Caixa(b, 110, 14, 40, 8, QStringLiteral("Nosso Número"), nossoNumero);
    Caixa(b, 150, 14, 40, 8, QStringLiteral("Valor do Documento"), Valor(t.ValorDocumento), true);
    Caixa(b, 0, 22, 110, 8, QStringLiteral("Número do Documento"), t.NumeroDocumento);
    // Seven points: the 54 characters of the line fit the box.
    Caixa(b, 110, 22, 80, 8, QStringLiteral("Linha Digitável"), linha, false, 7);
    b.Add<rep::ShapeElement>(rep::ShapeKind::HorizontalLine, 0, 36, L, 1).SetPenWidthMm(0.2);
    b.Add<rep::Label>(QStringLiteral("Corte na linha pontilhada"), 150, 37, 40, 3).SetFontSize(5.5);

    // Compensation slip.
    const double y0 = 44;
    auto& numeroBanco = b.Add<rep::Label>(NumeroBancoComDigito(banco), 45, y0, 20, 7);
    numeroBanco.SetFontSize(14);
    numeroBanco.SetBold(true);
    auto& linhaTexto = b.Add<rep::Label>(linha, 70, y0 + 1, 120, 6);
    linhaTexto.SetFontSize(11);
    linhaTexto.SetBold(true);
    linhaTexto.SetAutoSize(false);
    linhaTexto.SetAlignment(rep::Alignment::Right);
    // From here y is the top of the current row. It advances only after the last box of a row,
    // since all boxes of the row share it; a changed width also means moving the x of the boxes to
    // its right.
    double y = y0 + 8;
    Caixa(b, 0, y, 150, 9, QStringLiteral("Local de Pagamento"), t.LocalPagamento);
    Caixa(b, 150, y, 40, 9, QStringLiteral("Vencimento"), Data(t.DataVencimento), true);
    y += 9;
    QString beneficiario = PessoaTexto(t.Cedente);
    if (!t.Cedente.EnderecoCedente.isEmpty())
        beneficiario += QStringLiteral(" - ") + t.Cedente.EnderecoCedente;
    Caixa(b, 0, y, 150, 9, QStringLiteral("Beneficiário"), beneficiario);
    Caixa(b, 150, y, 40, 9, QStringLiteral("Agência/Código do Beneficiário"), AgenciaCodigo(t), true);
    y += 9;
    Caixa(b, 0, y, 30, 9, QStringLiteral("Data do Documento"), Data(t.DataDocumento));
    Caixa(b, 30, y, 45, 9, QStringLiteral("Nº do Documento"), t.NumeroDocumento);
    Caixa(b, 75, y, 20, 9, QStringLiteral("Espécie Doc."), SiglaEspecie(t.Especie));
    Caixa(b, 95, y, 15, 9, QStringLiteral("Aceite"), t.AceiteDocumento == Aceite::Sim ? QStringLiteral("S") : QStringLiteral("N"));
    // A processing moment that was never set has an invalid date and so prints blank.
    Caixa(b, 110, y, 40, 9, QStringLiteral("Data do Processamento"), Data(t.DataProcessamento.date()));
    Caixa(b, 150, y, 40, 9, QStringLiteral("Nosso Número"), nossoNumero, true);
    y += 9;
    Caixa(b, 0, y, 30, 9, QStringLiteral("Uso do Banco"), t.Cedente.Conta.UsoBanco);
    Caixa(b, 30, y, 25, 9, QStringLiteral("Carteira"), t.Carteira);
    Caixa(b, 55, y, 20, 9, QStringLiteral("Espécie"), QStringLiteral("R$"));
    Caixa(b, 75, y, 35, 9, QStringLiteral("Quantidade"), QString());
    Caixa(b, 110, y, 40, 9, QStringLiteral("Valor"), QString());
    Caixa(b, 150, y, 40, 9, QStringLiteral("(=) Valor do Documento"), Valor(t.ValorDocumento), true);
    y += 9;
    const double yInstrucoes = y;
    b.Add<rep::ShapeElement>(rep::ShapeKind::Rectangle, 0, y, 150, 45);
    b.Add<rep::Label>(QStringLiteral("Instruções (Texto de responsabilidade do beneficiário)"), 0.8, y + 0.4, 148, 2.6).SetFontSize(5.5);
    // Each instruction is a line of its own and long ones wrap. The text area ends at 3.4 + 41 =
    // 44.4, just inside the frame of 45.
    auto& instrucoes = b.Add<rep::Label>(MensagemInstrucao(t).join(u'\n'), 0.8, y + 3.4, 148, 41);
    instrucoes.SetAutoSize(false);
    instrucoes.SetWordWrap(true);
    instrucoes.SetFontSize(7.5);
    // Discount and rebate share one box: 10.00 and 5.00 print as 15.00, and the box is blank when
    // both are zero. The five boxes of 9 in this column match the height of 45 of the instruction
    // frame.
    Caixa(b, 150, y, 40, 9, QStringLiteral("(-) Desconto / Abatimento"), Valor(t.ValorDesconto + t.ValorAbatimento), true);
    Caixa(b, 150, y + 9, 40, 9, QStringLiteral("(-) Outras Deduções"), QString(), true);
    Caixa(b, 150, y + 18, 40, 9, QStringLiteral("(+) Mora / Multa"), QString(), true);
    Caixa(b, 150, y + 27, 40, 9, QStringLiteral("(+) Outros Acréscimos"), QString(), true);
    Caixa(b, 150, y + 36, 40, 9, QStringLiteral("(=) Valor Cobrado"), QString(), true);
    y = yInstrucoes + 45;
    // Name and address take two lines, hence the taller box.
    Caixa(b, 0, y, L, 14, QStringLiteral("Pagador"), PessoaTexto(t.Sacado) + u'\n' + EnderecoTexto(t.Sacado.Endereco));
    y += 14;
    Caixa(b, 0, y, L, 8, QStringLiteral("Sacador/Avalista"), PessoaTexto(t.SacadoAvalista));
    // The box is 8 high; the other 2 keep its border away from the bars.
    y += 10;
    // The image is fitted to 103 by 13, so 405 modules come out about 0.25 mm wide each. This
    // lowest element ends at 157 + 13 = 170, well within the band's 250.
    auto& barras = b.Add<rep::ImageElement>(0, y, 103, 13);
    barras.SetImage(BarrasCodigo(codigo.Codigo));
    b.Add<rep::Label>(QStringLiteral("Autenticação Mecânica - FICHA DE COMPENSAÇÃO"), 120, y, 70, 3).SetFontSize(6);
    return pagina;
}

int GravaPdfBoleto(const TituloBoleto& t, const CodigoBarra& codigo, const QString& caminho)
{
    const auto relatorio = RelatorioBoleto(t, codigo);
    const int paginas = relatorio->ExportPdf(caminho);
    // An export without pages counts as a failure and is raised with the path, so a caller that
    // gets a number back has at least one page.
    if (paginas < 1)
        throw platform::Exception(QStringLiteral("Não foi possível gravar o boleto em \"%1\".").arg(caminho));
    return paginas;
}

}  // namespace korva::boleto
