/*
 * Builds Itaú records as text, field by field in position order, from the company data and the
 * current item. A frame record is written whole, while a detail joins the 14 positions of
 * InicioDetalhe to a body of 226. Nothing is kept between calls: the caller supplies the record
 * number and the lot totals, and decides the order of the segments. The widths in each chain must
 * go on adding up to 240, since a change to one field moves every field after it.
 */
#include "src/bankfiles/remessa/RegistrosItau.h"

#include "platform/db/Field.h"
#include "src/bankfiles/remessa/CamposRemessa.h"
#include "src/bankfiles/remessa/TextoRemessa.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/core/Texto.h"

namespace korva::remessa::itau {

namespace {

const QString kBanco = QStringLiteral("341");

QString T(const platform::db::Field* campo) { return campo->AsString(); }

// Kind A: cut, upper case, blank-filled, without accents.
QString TextoA(const QString& texto, int largura) { return MaiusculoSemAcento(Copia(texto, 1, largura)); }

// Punctuation goes before the cut: "12.345-6" at five digits gives 12345, while cutting first
// would leave only 1234.
QString Digitos(const QString& texto, int quantidade) { return Copia(SomenteNumeros(texto), 1, quantidade); }

bool EhModalidade(const ItemEmEscrita& item, const char* modalidade)
{
    return item.Modalidade == QLatin1String(modalidade);
}

bool PixPorTransferenciaOuQrCode(const ItemEmEscrita& item)
{
    return EhModalidade(item, "45") || EhModalidade(item, "47");
}

// The account check digit in two places: a blank and a one-character digit,
// or the first two characters of a longer one.
QString DigitoEmDuasPosicoes(const QString& digito)
{
    // An empty digit gives two blanks, "7" gives a blank and 7, and "123" gives 12.
    const QString d = digito.trimmed();
    if (d.size() < 2)
        return u' ' + (d.isEmpty() ? QStringLiteral(" ") : d.left(1));
    return d.left(2);
}

// Positions 18-43 of segment A: the payee's clearing house, bank, agency and
// account. Payees at Itaú keep a five-digit account; salary and savings
// credits there carry none.
QString ContaFavorecido(const ItemEmEscrita& item)
{
    // Every branch returns 26 positions, which SegmentoA relies on. A PIX by key fills only the
    // clearing house, as the key itself travels in segment B.
    if (EhModalidade(item, "45"))
        return QStringLiteral("009") + Espacos(23);
    const auto& c = item.Campos;
    const QString banco = T(c.CodigoBancoFornecedor);
    const QString agencia = T(c.CodigoAgenciaFornecedor);
    const QString conta = T(c.ContaCorrente);
    const QString digito = T(c.DigitoContaCorrente);
    RegistroRemessa r;
    // The bank is compared as a number, so "0341" is still Itaú; a blank or non-numeric code reads
    // as zero and takes the layout for other banks.
    if (banco.trimmed().toInt() != 341) {
        r.N(QStringLiteral("000"), 3)
            .N(banco, 3)
            .N(Copia(agencia, 1, 5), 5)
            .X(1)
            .N(Copia(conta, 1, 12), 12)
            .A(DigitoEmDuasPosicoes(digito), 2);
        return r.Texto();
    }
    r.N(QStringLiteral("000"), 3).N(kBanco, 3).N(QStringLiteral("0"), 1).N(Copia(agencia, 1, 4), 4).X(1).N(QString(), 7);
    if (EhModalidade(item, "02") || EhModalidade(item, "10")) {
        r.N(QString(), 5).X(1).N(QStringLiteral("0"), 1);
    } else {
        const QString d = digito.trimmed();
        // The account is not cut here: one with more than five digits lengthens the record instead
        // of quietly losing a digit.
        r.N(conta, 5).X(1).A(d.left(1), 1);
    }
    return r.Texto();
}

// The part shared by both J-52 forms: payer and payee take 117 positions after the 14 of the
// detail start, so the closing part passed in must be exactly 109 wide.
QString SegmentoJ52(const ItemEmEscrita& item, const QString& final)
{
    const auto& c = item.Campos;
    RegistroRemessa r;
    r.N(QStringLiteral("000"), 3)
        .N(QStringLiteral("52"), 2)
        .N(PessoaFisicaOuJuridica(T(c.TipoPessoaPagador)), 1)
        .N(Digitos(T(c.CnpjCpfPagador), 15), 15)
        .A(Copia(SemAcentoMaiusculo(T(c.RazaoSocialPagador)), 1, 40), 40)
        .N(PessoaFisicaOuJuridica(T(c.TipoPessoaFavorecido)), 1)
        .N(Digitos(T(c.CnpjFavorecido), 15), 15)
        .A(Copia(SemAcentoMaiusculo(T(c.RazaoSocialFavorecido)), 1, 40), 40);
    return InicioDetalhe(item, 'J') + r.Texto() + final;
}

}  // namespace

// Date and time both come from the one moment passed in, so a file made around midnight cannot mix
// two days. The account's check digit may be a letter, which is why it is raised to upper case
// although its field is numeric.
QString HeaderArquivo(const Empresa& e, const QDateTime& agora)
{
    RegistroRemessa r;
    r.N(kBanco, 3)
        .N(QStringLiteral("0000"), 4)
        .N(QStringLiteral("0"), 1)
        .X(6)
        .N(QStringLiteral("080"), 3)
        .N(TipoInscricao(e.TipoInscricao), 1)
        .N(Copia(SomenteNumeros(e.Cnpj), 1, 14), 14)
        .X(20)
        .N(Copia(e.Agencia, 1, 5), 5)
        .X(1)
        .N(Copia(e.Conta, 1, 12), 12)
        .X(1)
        .N(MaiusculasAscii(Copia(e.DigitoConta, 1, 1)), 1)
        .A(TextoA(e.RazaoSocial, 30), 30)
        .A(QStringLiteral("BANCO ITAU SA"), 30)
        .X(10)
        .N(QStringLiteral("1"), 1)
        .N(DataDDMMAAAA(agora.date()), 8)
        .N(FormatDateTime(QStringLiteral("hhnnss"), agora), 6)
        .N(QString(), 9)
        .N(QString(), 5)
        .X(69);
    return r.Texto();
}

// Purpose and modality apply to the whole lot, so the items written under this header must share
// them. The postal code arrives already split in five and three digits, and neither part is cut
// here.
QString HeaderLote(const Empresa& e, const QString& numeroLote, const QString& finalidade, const QString& modalidade)
{
    RegistroRemessa r;
    r.N(kBanco, 3)
        .N(numeroLote, 4)
        .N(QStringLiteral("1"), 1)
        .A(QStringLiteral("C"), 1)
        .N(finalidade, 2)
        .N(modalidade, 2)
        .N(QStringLiteral("040"), 3)
        .X(1)
        .N(TipoInscricao(e.TipoInscricao), 1)
        .N(Copia(SomenteNumeros(e.Cnpj), 1, 14), 14)
        .X(20)
        .N(Copia(e.Agencia, 1, 5), 5)
        .X(1)
        .N(Copia(e.Conta, 1, 12), 12)
        .X(1)
        .N(MaiusculasAscii(Copia(e.DigitoConta, 1, 1)), 1)
        .A(TextoA(e.RazaoSocial, 30), 30)
        .X(30)
        .X(10)
        .A(TextoA(e.Endereco, 30), 30)
        .N(QString(), 5)
        .X(15)
        .A(TextoA(e.Cidade, 20), 20)
        .N(e.Cep, 5)
        .N(e.ComplementoCep, 3)
        .A(TextoA(e.Uf, 2), 2)
        .X(8)
        .X(10);
    return r.Texto();
}

// The record number is taken from the item as it stands; the caller must raise it before each
// segment, or two records of the lot carry the same number.
QString InicioDetalhe(const ItemEmEscrita& item, char segmento)
{
    RegistroRemessa r;
    r.N(kBanco, 3)
        .N(item.NumeroLote, 4)
        .N(QStringLiteral("3"), 1)
        .N(QString::number(item.NumeroRegistro), 5)
        .A(QString(QChar::fromLatin1(segmento)), 1);
    return r.Texto();
}

// The item's sequential number goes in trimmed but uncut. The payment date is read from the query
// row here, not from item.DataPagamento as in segment J.
QString SegmentoA(const ItemEmEscrita& item)
{
    const auto& c = item.Campos;
    RegistroRemessa r;
    r.N(QStringLiteral("000"), 3)
        .A(ContaFavorecido(item), 26)
        .A(TextoA(T(c.RazaoSocialFavorecido), 30), 30)
        .A(T(c.SequencialItemPagamento).trimmed(), 20)
        .N(DataDDMMAAAA(DataDoCampo(*c.DataPagamentoSemFormato)), 8)
        .N(QStringLiteral("009"), 3);
    // The PIX fields of 8, 2 and 5 positions replace 15 zeros of the other credits; both branches
    // must keep that width or the amount after them shifts.
    if (PixPorTransferenciaOuQrCode(item))
        r.N(T(c.CodigoIspb), 8).N(QStringLiteral("04"), 2).N(QString(), 5);
    else
        r.N(QString(), 15);
    r.N(FormataCentavos(item.Valores.Bruto, 15), 15)
        .X(15)
        .X(5)
        .N(QString(), 8)
        .N(QString(), 15)
        .X(18)
        .X(2)
        .N(QString(), 6)
        .N(Digitos(T(c.CnpjFavorecido), 14), 14)
        .X(2)
        .X(5)
        .X(5)
        .N(QStringLiteral("0"), 1)
        .X(10);
    return InicioDetalhe(item, 'A') + r.Texto();
}

QString SegmentoB(const ItemEmEscrita& item)
{
    const auto& c = item.Campos;
    // Only modality 45 sends the key type and the key. A QR code payment (47) gets the payee's
    // e-mail here like any other credit, because its key goes in SegmentoJ52Pix.
    const bool pix = EhModalidade(item, "45");
    RegistroRemessa r;
    r.A(pix ? T(c.TipoChave) : QString(), 3)
        .N(PessoaFisicaOuJuridica(T(c.TipoPessoaFavorecido)), 1)
        .N(Digitos(T(c.CnpjFavorecido), 14), 14)
        .A(TextoA(T(c.EnderecoFornecedor), 30), 30)
        .X(5)
        .X(15)
        .A(TextoA(T(c.BairroFornecedor), 15), 15)
        .A(TextoA(T(c.CidadeFornecedor), 20), 20)
        .N(Copia(FormataNumero8Digitos(T(c.CepFornecedor)), 1, 8), 8)
        .A(MaiusculasAscii(T(c.UfFornecedor)), 2)
        // The PIX key goes as registered: only its letters are raised.
        .A(pix ? MaiusculasAscii(T(c.ChavePix)) : TextoA(T(c.EmailFornecedor), 100), 100)
        .X(3)
        .X(10);
    return InicioDetalhe(item, 'B') + r.Texto();
}

QString SegmentoJ(const ItemEmEscrita& item)
{
    const auto& c = item.Campos;
    const ValoresItem& v = item.Valores;
    QString barras;
    if (EhModalidade(item, "47")) {
        // A QR code payment has no barcode, so zeros hold its 44 positions.
        barras = QString(44, u'0');
    } else {
        // The barcode is put together from its stored parts: bank 3, currency 1, check digit 1,
        // due factor 4, amount 10 and free field 25, which makes 44. The amount is in cents
        // without a separator, so 150.00 enters as 15000. It comes from the document value column,
        // as the check digit was worked out over the boleto's printed figures.
        RegistroRemessa codigo;
        codigo.N(T(c.CodigoBancoFornecedor), 3)
            .N(QStringLiteral("9"), 1)
            .N(Copia(T(c.DigitoCodigoBarra), 1, 1), 1)
            .N(T(c.FatorVencimento), 4)
            .N(FormataCentavos(CentavosDoCampo(*c.ValorDocumento), 10), 10)
            .A(SemAcentoMaiusculo(T(c.CampoLivre)), 25);
        barras = codigo.Texto();
    }
    RegistroRemessa r;
    // Interest and fine share one field. They are added as decimals and turned into cents once:
    // 1.10 and 2.05 give 315.
    r.N(QStringLiteral("000"), 3)
        .A(barras, 44)
        .A(TextoA(T(c.RazaoSocialFavorecido), 30), 30)
        .N(DataDDMMAAAA(DataDoCampo(*c.DataVencimentoSemFormato)), 8)
        .N(FormataCentavos(v.Documento, 15), 15)
        .N(FormataCentavos(v.Deducoes, 15), 15)
        .N(FormataCentavos((ValorDoCampo(*c.ValorMora) + ValorDoCampo(*c.Multa)).ToCents(), 15), 15)
        .N(DataDDMMAAAA(item.DataPagamento), 8)
        .N(FormataCentavos(v.Documento, 15), 15)
        .N(QString(), 15)
        .A(TextoA(T(c.SequencialItemPagamento), 20), 20)
        .X(13)
        .X(15)
        .X(10);
    return InicioDetalhe(item, 'J') + r.Texto();
}

// The drawer's 1, 15 and 40 positions and 53 blanks make the 109 that SegmentoJ52 expects.
QString SegmentoJ52Sacador(const ItemEmEscrita& item)
{
    const auto& c = item.Campos;
    RegistroRemessa r;
    r.N(PessoaFisicaOuJuridica(T(c.TipoPessoaSacador)), 1)
        .N(Digitos(T(c.CnpjCpfSacador), 15), 15)
        .A(Copia(SemAcentoMaiusculo(T(c.RazaoSocialSacador)), 1, 40), 40)
        .X(53);
    return SegmentoJ52(item, r.Texto());
}

QString SegmentoJ52Pix(const ItemEmEscrita& item)
{
    const auto& c = item.Campos;
    RegistroRemessa r;
    // 77 and 32 positions make the 109 of the closing part. Neither value is cut or changed in
    // case, since an altered address or key would no longer lead to the same charge.
    r.A(T(c.PixQrCode), 77).A(T(c.ChavePix), 32);
    return SegmentoJ52(item, r.Texto());
}

// Carries only the record count and the total; the additions and vehicle deductions in TotaisLote
// are not used for these lots.
QString TrailerLoteCredito(const TotaisLote& t)
{
    RegistroRemessa r;
    r.N(kBanco, 3)
        .N(t.NumeroLote, 4)
        .N(QStringLiteral("5"), 1)
        .X(9)
        .N(QString::number(t.Registros), 6)
        .N(FormataCentavos(t.Total, 18), 18)
        .N(QString(), 18)
        .X(171)
        .X(10);
    return r.Texto();
}

// Lot 9999 and record type 9 mark the end of the file. The record count is written as given, so
// the caller must already have included this trailer in it.
QString TrailerArquivo(const QString& quantidadeLotes, int quantidadeRegistros)
{
    RegistroRemessa r;
    r.N(kBanco, 3)
        .N(QStringLiteral("9999"), 4)
        .N(QStringLiteral("9"), 1)
        .X(9)
        .N(quantidadeLotes, 6)
        .N(QString::number(quantidadeRegistros), 6)
        .X(211);
    return r.Texto();
}

}  // namespace korva::remessa::itau
