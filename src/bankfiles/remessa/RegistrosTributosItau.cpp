/*
 * Builds the Itaú detail records for taxes and barcode bills and the trailers of their lots. Each
 * tax function fills a block of 178 positions, opened by a two-digit tax code, and SegmentoN wraps
 * it in the part common to all of them. Blocks differ in the order of their amounts, so a field
 * cannot be moved from one tax to another by its look alone. The detail start comes from
 * InicioDetalhe, shared with the credit records.
 */
#include "src/bankfiles/remessa/RegistrosTributosItau.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "src/bankfiles/remessa/CamposRemessa.h"
#include "src/bankfiles/remessa/TextoRemessa.h"
#include "src/foundation/core/Texto.h"

namespace korva::remessa::itau {

namespace {

// The trailers here use this constant, while the detail start and the headers use the one beside
// InicioDetalhe; both must hold the same bank.
const QString kBanco = QStringLiteral("341");

QString T(const platform::db::Field* campo) { return campo->AsString(); }
QString TextoA(const QString& texto, int largura) { return MaiusculoSemAcento(Copia(texto, 1, largura)); }
QString Digitos(const QString& texto, int quantidade) { return Copia(SomenteNumeros(texto), 1, quantidade); }
QString Centavos14(std::int64_t centavos) { return FormataCentavos(centavos, 14); }
QString Centavos14(const platform::db::Field* campo) { return Centavos14(CentavosDoCampo(*campo)); }
QString Data(const platform::db::Field* campo) { return DataDDMMAAAA(DataDoCampo(*campo)); }

// Segment N: the common head, the tax's block (positions 18-195) and the
// common tail.
QString SegmentoN(const ItemEmEscrita& item, const RegistroRemessa& bloco)
{
    // 14 positions of detail start, 3 of movement, the block of 178, 20 of the item's number and
    // 25 blanks make 240. A block of another width moves the item's number out of place.
    RegistroRemessa r;
    r.N(QStringLiteral("000"), 3)
        .A(bloco.Texto(), 178)
        .A(T(item.Campos.SequencialItemPagamento).trimmed(), 20)
        .X(15)
        .X(10);
    return InicioDetalhe(item, 'N') + r.Texto();
}

// The contributor as the DARF, DARF Simples and GARE blocks begin.
RegistroRemessa& Contribuinte(RegistroRemessa& r, const CamposItem& c)
{
    // Appends 19 positions to the caller's block and returns that same block, so the chain goes
    // on. The tax code must already be in it.
    return r.A(Copia(T(c.CodigoReceitaTributo), 1, 4), 4)
        .N(Copia(T(c.TipoContribuinte), 1, 1), 1)
        .N(Digitos(T(c.IdContribuinte), 14), 14);
}

// The revenue share of a DARF Simples in percent with two decimals, halves
// to the even neighbour. Items without gross revenue are refused before the
// file is written.
QString PercentualReceita(std::int64_t documento, std::int64_t receitaBruta)
{
    // Stops here with a clear message instead of dividing by zero.
    if (receitaBruta == 0)
        throw platform::Exception(QStringLiteral("DARF Simples sem a receita bruta acumulada."));
    // 123.45 on a gross revenue of 1000.00 is 12.345 percent; the tie goes to the even neighbour,
    // 12.34, and is written as 1234.
    const platform::Decimal percentual = (platform::Decimal::FromCents(documento) * 100)
                                             .Divide(platform::Decimal::FromCents(receitaBruta), 2,
                                                     platform::Rounding::HalfEven);
    return FormataCentavos(percentual.ToCents(), 4);
}

}  // namespace

// The contributor is written without the type digit that the DARF blocks carry, hence no call to
// Contribuinte. The amounts run gross, additions, a zero field and the document total.
QString SegmentoNGps(const ItemEmEscrita& item)
{
    const auto& c = item.Campos;
    const ValoresItem& v = item.Valores;
    RegistroRemessa b;
    b.N(QStringLiteral("01"), 2)
        .N(Copia(T(c.CodigoParametroPagInss), 1, 4), 4)
        .N(Copia(T(c.Exercicio), 1, 6), 6)
        .N(Digitos(T(c.IdContribuinte), 14), 14)
        .N(Centavos14(v.Bruto), 14)
        .N(Centavos14(v.Acrescimos), 14)
        .N(QString(), 14)
        .N(Centavos14(v.Documento), 14)
        .N(DataDDMMAAAA(item.DataPagamento), 8)
        .X(8)
        .X(50)
        .A(TextoA(T(c.NomeContribuinte), 30), 30);
    return SegmentoN(item, b);
}

// Fine and interest are not told apart here: the first of the two fields stays zero and the second
// takes all the additions.
QString SegmentoNDarf(const ItemEmEscrita& item)
{
    const auto& c = item.Campos;
    const ValoresItem& v = item.Valores;
    RegistroRemessa b;
    b.N(QStringLiteral("02"), 2);
    Contribuinte(b, c)
        .N(Copia(T(c.Exercicio), 1, 8), 8)
        .N(Copia(T(c.NumeroReferenciaTributo), 1, 17), 17)
        .N(Centavos14(v.Bruto), 14)
        .N(QString(), 14)
        .N(Centavos14(v.Acrescimos), 14)
        .N(Centavos14(v.Documento), 14)
        .N(Data(c.DataVencimentoSemFormato), 8)
        .N(DataDDMMAAAA(item.DataPagamento), 8)
        .X(30)
        .A(TextoA(T(c.NomeContribuinte), 30), 30);
    return SegmentoN(item, b);
}

// Unlike the plain DARF, fine and interest go in separate fields, the fine first. The share of
// revenue is worked out from the document amount, not from the gross one.
QString SegmentoNDarfSimples(const ItemEmEscrita& item)
{
    const auto& c = item.Campos;
    const ValoresItem& v = item.Valores;
    // Read once, so the revenue printed and the one used for the percentage are the same. Its nine
    // positions hold up to 9999999.99.
    const std::int64_t receitaBruta = CentavosDoCampo(*c.ValorReceitaBrutaAcumulada);
    RegistroRemessa b;
    b.N(QStringLiteral("03"), 2);
    Contribuinte(b, c)
        .N(Copia(T(c.Exercicio), 1, 8), 8)
        .N(FormataCentavos(receitaBruta, 9), 9)
        .N(PercentualReceita(v.Documento, receitaBruta), 4)
        .X(4)
        .N(Centavos14(v.Bruto), 14)
        .N(Centavos14(c.Multa), 14)
        .N(Centavos14(c.ValorMora), 14)
        .N(Centavos14(v.Documento), 14)
        .N(Data(c.DataVencimentoSemFormato), 8)
        .N(DataDDMMAAAA(item.DataPagamento), 8)
        .X(30)
        .A(TextoA(T(c.NomeContribuinte), 30), 30);
    return SegmentoN(item, b);
}

// Interest comes before the fine here, the reverse of DARF Simples; swapping them would still give
// a record of the right length with the amounts exchanged.
QString SegmentoNGare(const ItemEmEscrita& item)
{
    const auto& c = item.Campos;
    const ValoresItem& v = item.Valores;
    RegistroRemessa b;
    b.N(QStringLiteral("05"), 2);
    Contribuinte(b, c)
        .N(Digitos(T(c.InscricaoEstadualTributo), 12), 12)
        .N(Digitos(T(c.CodigoDividaAtiva), 13), 13)
        .N(Copia(T(c.Exercicio), 1, 6), 6)
        .N(Digitos(T(c.NumeroParcelaNotificacao), 13), 13)
        .N(Centavos14(v.Bruto), 14)
        .N(Centavos14(c.ValorMora), 14)
        .N(Centavos14(c.Multa), 14)
        .N(Centavos14(v.Documento), 14)
        .N(Data(c.DataVencimentoSemFormato), 8)
        .N(DataDDMMAAAA(item.DataPagamento), 8)
        .X(11)
        .A(TextoA(T(c.NomeContribuinte), 30), 30);
    return SegmentoN(item, b);
}

QString SegmentoNVeiculo(const ItemEmEscrita& item)
{
    const auto& c = item.Campos;
    const ValoresItem& v = item.Valores;
    RegistroRemessa b;
    // Modality 25 gives tax 07 and every other one falls to 08, so the caller must pass vehicle
    // items only.
    b.N(item.Modalidade == QLatin1String("25") ? QStringLiteral("07") : QStringLiteral("08"), 2)
        .X(4)
        .N(Copia(T(c.TipoContribuinte), 1, 1), 1)
        .N(Digitos(T(c.IdContribuinte), 14), 14)
        .N(Copia(T(c.Exercicio), 1, 4), 4)
        .N(Digitos(T(c.Renavam), 9), 9)
        .A(Copia(T(c.UnidadeFederativa), 1, 2), 2)
        .N(Digitos(T(c.CodigoMunicipio), 5), 5)
        // Only the plate's digits: ABC1D23 is 123.
        .N(Digitos(T(c.Placa), 7), 7)
        .A(Copia(T(c.NumeroParcelaNotificacao), 1, 1), 1)
        .N(Centavos14(v.Documento), 14)
        .N(Centavos14(v.Deducoes), 14)
        .N(Centavos14(v.Documento), 14)
        .N(Data(c.DataVencimentoSemFormato), 8)
        .N(DataDDMMAAAA(item.DataPagamento), 8)
        .X(41)
        .A(TextoA(T(c.NomeContribuinte), 30), 30);
    return SegmentoN(item, b);
}

// The first 18 positions, which hold key type, payee type and document in the credit lots' segment
// B, stay blank here.
QString SegmentoBTributo(const ItemEmEscrita& item)
{
    const auto& c = item.Campos;
    RegistroRemessa r;
    r.X(18)
        .A(TextoA(T(c.EnderecoFornecedor), 30), 30)
        .X(5)
        .X(15)
        .A(TextoA(T(c.BairroFornecedor), 15), 15)
        .A(TextoA(T(c.CidadeFornecedor), 20), 20)
        .N(Copia(FormataNumero8Digitos(T(c.CepFornecedor)), 1, 8), 8)
        .A(MaiusculasAscii(T(c.UfFornecedor)), 2);
    // Modality 22 alone carries phone, additions and fees, in 11, 14 and 14 positions; the other
    // taxes leave the same 39 blank so that the record keeps its length.
    if (item.Modalidade == QLatin1String("22"))
        r.A(Digitos(T(c.FoneFornecedor), 11), 11)
            .N(Centavos14(item.Valores.Acrescimos), 14)
            .N(Centavos14(c.ValorHonorario), 14);
    else
        r.X(39);
    r.X(74);
    return InicioDetalhe(item, 'B') + r.Texto();
}

QString SegmentoO(const ItemEmEscrita& item)
{
    const auto& c = item.Campos;
    // The same amount fills both value fields, so it is formatted once.
    const QString documento = FormataCentavos(item.Valores.Documento, 15);
    RegistroRemessa r;
    // The typeable line and the name go as stored: neither raised nor plain.
    r.N(QStringLiteral("000"), 3)
        .A(Copia(T(c.LinhaDigitavelBoleto), 1, 48), 48)
        .A(Copia(T(c.NomeContribuinte), 1, 30), 30)
        .N(Data(c.DataVencimentoSemFormato), 8)
        .A(QStringLiteral("REA"), 3)
        .N(documento, 15)
        .N(documento, 15)
        .N(DataDDMMAAAA(item.DataPagamento), 8)
        .N(QString(), 15)
        .X(15)
        .A(T(c.SequencialItemPagamento).trimmed(), 20)
        .X(21)
        .X(15)
        .X(10);
    return InicioDetalhe(item, 'O') + r.Texto();
}

// The total is written twice at different widths, 18 and 15, the second standing where the credit
// trailer has zeros.
QString TrailerLoteBarras(const TotaisLote& t)
{
    RegistroRemessa r;
    r.N(kBanco, 3)
        .N(t.NumeroLote, 4)
        .N(QStringLiteral("5"), 1)
        .X(9)
        .N(QString::number(t.Registros), 6)
        .N(FormataCentavos(t.Total, 18), 18)
        .N(FormataCentavos(t.Total, 15), 15)
        .X(174)
        .X(10);
    return r.Texto();
}

// The first and last of the four sums are the lot total in every form; only the second depends on
// the form.
QString TrailerLoteTributos(const TotaisLote& t, FormaTrailerTributos forma)
{
    // With a total of 100.00 and vehicle deductions of 5.00, the second sum is 10000 for
    // RepeteTotal, 500 for Veiculos and zero for any other form.
    std::int64_t segundoValor = 0;
    if (forma == FormaTrailerTributos::RepeteTotal)
        segundoValor = t.Total;
    else if (forma == FormaTrailerTributos::Veiculos)
        segundoValor = t.DeducoesVeiculos;
    RegistroRemessa r;
    r.N(kBanco, 3)
        .N(t.NumeroLote, 4)
        .N(QStringLiteral("5"), 1)
        .X(9)
        .N(QString::number(t.Registros), 6)
        .N(Centavos14(t.Total), 14)
        .N(Centavos14(segundoValor), 14)
        .N(Centavos14(t.Acrescimos), 14)
        .N(Centavos14(t.Total), 14)
        .X(151)
        .X(10);
    return r.Texto();
}

}  // namespace korva::remessa::itau
