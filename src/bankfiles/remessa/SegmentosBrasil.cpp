/*
 * Turns one payment item into bank 001's CNAB 240 detail records and hands them to the lot. A
 * writer is looked up by modality code; it reads the item's columns, takes most amounts in cents
 * from ValoresItem, and builds each record as a 14-character start supplied by the lot plus a
 * 226-character body. The running record number lives in the lot, so a writer that produces two
 * records has to call ProximoSegmento between the two writes. The tax forms share one beginning
 * and one ending and differ in the 98 positions between them.
 */
#include "src/bankfiles/remessa/SegmentosBrasil.h"

#include "platform/db/DataSet.h"
#include "src/bankfiles/remessa/SegmentoFgts.h"
#include "src/bankfiles/remessa/TextoRemessa.h"
#include "src/foundation/core/Texto.h"

#include <array>
#include <utility>

namespace korva::remessa {

namespace {

QString Nome(const Coluna& coluna, int largura) { return TextoCampo(coluna.Texto(), largura); }

// The first characters of a text, upper case, without accents.
QString Inicio(const Coluna& coluna, int largura) { return SemAcentoMaiusculo(Copia(coluna.Texto(), 1, largura)); }

// Strips punctuation before cutting, so the width counts digits only: a CNPJ typed with its four
// separators is 18 characters long, yet all 14 digits survive a cut at 14.
QString Digitos(const Coluna& coluna, int largura) { return Copia(SomenteNumeros(coluna.Texto()), 1, largura); }

QString DigitosSemAcento(const Coluna& coluna, int largura)
{
    return Copia(SomenteNumeros(RemoveAcentos(coluna.Texto())), 1, largura);
}

QString Data(const Coluna& coluna) { return DataDDMMAAAA(coluna.Data()); }

// Amounts travel as whole cents, with the two decimals implied: 1,234.56 is passed as 123456 and
// fills 15 positions.
QString Valor15(std::int64_t centavos) { return FormataCentavos(centavos, 15); }

void GravaSegmentoA(LoteBrasil& lote, const CamposItemBrasil& i, const ValoresItem& v)
{
    const bool ordem = lote.Modalidade() == QStringLiteral("10");
    // The check digit may have two characters, each with its own position: "12" gives 1 and 2,
    // while "7" gives 7 and an empty second field. Trimming first keeps a leading space from
    // taking the first position.
    const QString digitoConta = i.DigitoContaCorrente.Texto().trimmed();
    RegistroRemessa r;
    r.N(QStringLiteral("0"), 1).N(QStringLiteral("00"), 2).N(CodigoCompensacaoBrasil(i), 3);
    // Both branches fill positions 21-43, and 3 + 5 + 1 + 12 + 1 + 1 = 23. They must keep the same
    // total, or the payee's name and everything after it would shift.
    if (ordem) {
        r.X(3).X(5).X(1).X(12).X(1).X(1);
    } else {
        // This test reads the item's own modality, whereas the one above reads the lot's. For 03
        // the branch check digit is left empty.
        const bool doc = i.Modalidade.Texto() == QStringLiteral("03");
        r.N(i.CodigoBancoFornecedor.Texto(), 3)
            .N(i.CodigoAgenciaFornecedor.Texto(), 5)
            .A(doc ? QString() : Copia(i.DigitoAgenciaFornecedor.Texto(), 1, 1), 1)
            .N(i.ContaCorrente.Texto(), 12)
            .A(Copia(digitoConta, 1, 1), 1)
            .A(Copia(digitoConta, 2, 1), 1);
    }
    r.A(Nome(i.RazaoSocialFavorecido, 30), 30)
        .A(i.SequencialItem.Texto().trimmed(), 20)
        .N(lote.DataPagamento(), 8)
        .A(QStringLiteral("BRL"), 3)
        .N(QString(), 15)
        .N(Valor15(v.Bruto), 15)
        .X(20)
        .N(QString(), 8)
        .N(QString(), 15)
        .X(40)
        .X(12)
        .N(QStringLiteral("0"), 1)
        .X(10);
    lote.Grava(lote.InicioSegmento(QStringLiteral("001"), u'A') + r.Texto());
}

void GravaSegmentoB(LoteBrasil& lote, const CamposItemBrasil& i, const ValoresItem& v)
{
    // The CEP is split by position below, so it is first brought to eight digits: 01310100 gives
    // 01310 and the suffix 100.
    const QString cep = FormataNumero8Digitos(i.CepFornecedor.Texto());
    RegistroRemessa r;
    r.X(3)
        .N(PessoaFisicaOuJuridica(i.TipoPessoaFavorecido.Texto()), 1)
        .N(Digitos(i.CnpjFavorecido, 14), 14)
        .A(Copia(SemAcentoMaiusculo(i.EnderecoFornecedor.Texto()), 1, 30), 30)
        .X(5)
        .X(15)
        .A(Copia(SemAcentoMaiusculo(i.BairroFornecedor.Texto()), 1, 15), 15)
        .A(Copia(SemAcentoMaiusculo(i.CidadeFornecedor.Texto()), 1, 20), 20)
        .N(Copia(cep, 1, 5), 5)
        .A(Copia(cep, 6, 3), 3)
        .A(MaiusculasAscii(i.UfFornecedor.Texto()), 2)
        .N(Data(i.Vencimento), 8)
        .N(Valor15(v.Bruto), 15)
        .N(Valor15(v.Abatimento), 15)
        .N(Valor15(v.Deducoes), 15)
        .N(Valor15(v.Mora), 15)
        .N(QString(), 15)
        .X(15)
        .X(15);
    lote.Grava(lote.InicioSegmento(QStringLiteral("001"), u'B') + r.Texto());
}

// InicioSegmento uses the number the lot holds at that moment, so without ProximoSegmento in
// between A and B would carry the same one. The number of the first record is the lot's to set
// before the writer is called.
void GravaSegmentosAB(LoteBrasil& lote, const CamposItemBrasil& i, const ValoresItem& v)
{
    GravaSegmentoA(lote, i, v);
    lote.ProximoSegmento();
    GravaSegmentoB(lote, i, v);
}

// The boleto's bar code; one without document value is rebuilt from its
// due date and gross amount.
QString CodigoBarrasSegmentoJ(const CamposItemBrasil& i, std::int64_t bruto)
{
    PartesCodigoBarras partes;
    partes.Banco = i.CodigoBancoFornecedor.Texto();
    partes.Digito = i.DigitoCodigoBarra.Texto();
    partes.Fator = i.FatorVencimento.Texto();
    partes.CampoLivre = i.CampoLivre.Texto();
    partes.ValorDocumento = i.ValorDocumento.Centavos();
    // The gross is the computed amount handed in by the caller, not the VALOR_BRUTO column, so a
    // rebuilt code agrees with the gross amount in the J record that holds it.
    partes.ValorBruto = bruto;
    partes.Vencimento = i.Vencimento.Data();
    return CodigoBarrasBoleto(partes);
}

void GravaSegmentoJ(LoteBrasil& lote, const CamposItemBrasil& i, const ValoresItem& v)
{
    RegistroRemessa r;
    r.N(QStringLiteral("0"), 1)
        .N(QStringLiteral("00"), 2)
        .N(CodigoBarrasSegmentoJ(i, v.Bruto), 44)
        .A(Nome(i.RazaoSocialFavorecido, 30), 30)
        .N(Data(i.Vencimento), 8)
        .N(Valor15(v.Nominal), 15)
        .N(Valor15(v.Deducoes), 15)
        .N(Valor15(v.Acrescimos), 15)
        .N(lote.DataPagamento(), 8)
        .N(Valor15(v.Bruto), 15)
        .N(QString(), 15)
        .A(Inicio(i.SequencialItem, 20), 20)
        .A(Copia(i.NossoNumero.Texto(), 1, 20), 20)
        .N(i.CodigoIndice.Texto(), 2)
        .X(6)
        .X(10);
    lote.Grava(lote.InicioSegmento(QStringLiteral("001"), u'J') + r.Texto());
}

// A second record with the letter J, told apart by the 52 in positions 18-19, where the plain J
// begins its bar code. It names payer, payee and "sacador", each in 56 positions (type 1, document
// 15, name 40), so the body is 5 + 3 x 56 + 53 = 226.
void GravaSegmentoJ52(LoteBrasil& lote, const CamposItemBrasil& i)
{
    RegistroRemessa r;
    r.X(1)
        .N(QStringLiteral("00"), 2)
        .N(QStringLiteral("52"), 2)
        .N(PessoaFisicaOuJuridica(i.TipoPessoaPagador.Texto()), 1)
        .N(Digitos(i.CnpjCpfPagador, 15), 15)
        .A(Copia(SemAcentoMaiusculo(i.RazaoSocialPagador.Texto()), 1, 40), 40)
        .N(PessoaFisicaOuJuridica(i.TipoPessoaFavorecido.Texto()), 1)
        .N(Digitos(i.CnpjFavorecido, 15), 15)
        .A(Copia(SemAcentoMaiusculo(i.RazaoSocialFavorecido.Texto()), 1, 40), 40)
        .N(PessoaFisicaOuJuridica(i.TipoPessoaSacador.Texto()), 1)
        .N(Digitos(i.CnpjCpfSacador, 15), 15)
        .A(Copia(SemAcentoMaiusculo(i.RazaoSocialSacador.Texto()), 1, 40), 40)
        .X(53);
    // The bank code comes from the account's parameters here, while the other segments in this
    // file write a fixed 001.
    lote.Grava(lote.InicioSegmento(lote.CodigoBancoParametro(), u'J') + r.Texto());
}

// J-52 has no amount, date or bar code of its own and is only meaningful right after the J of the
// same item.
void GravaSegmentosJ(LoteBrasil& lote, const CamposItemBrasil& i, const ValoresItem& v)
{
    GravaSegmentoJ(lote, i, v);
    lote.ProximoSegmento();
    GravaSegmentoJ52(lote, i);
}

// The bar code is taken from its column and cut to 44 characters; unlike in segment J, nothing is
// rebuilt from its parts or from the amount.
void GravaSegmentoO(LoteBrasil& lote, const CamposItemBrasil& i, const ValoresItem& v)
{
    RegistroRemessa r;
    r.N(QStringLiteral("0"), 1)
        .N(QStringLiteral("00"), 2)
        .A(SemAcentoMaiusculo(Copia(i.CodigoBarraBoleto.Texto(), 1, 44)), 44)
        .A(Nome(i.RazaoSocialFavorecido, 30), 30)
        .N(Data(i.Vencimento), 8)
        .N(lote.DataPagamento(), 8)
        .N(Valor15(v.Bruto), 15)
        .A(Inicio(i.SequencialItem, 20), 20)
        .A(Copia(i.NossoNumero.Texto(), 1, 20), 20)
        .X(68)
        .X(10);
    lote.Grava(lote.InicioSegmento(QStringLiteral("001"), u'O') + r.Texto());
}

void GravaSegmentoW(LoteBrasil& lote, const CamposItemBrasil& i)
{
    // The values match the members of DadosSegmentoW by position. All six are QString, so two
    // swapped here would still compile and land in each other's field.
    const QString corpo = CorpoSegmentoW({i.CodigoReceitaTributo.Texto(), i.TipoContribuinte.Texto(),
                                          i.IdContribuinte.Texto(), i.IdFgts.Texto(), i.NumeroLacre.Texto(),
                                          i.DigitoLacre.Texto()});
    lote.Grava(lote.InicioSegmento(QStringLiteral("001"), u'W') + corpo);
}

void GravaSegmentosO(LoteBrasil& lote, const CamposItemBrasil& i, const ValoresItem& v)
{
    GravaSegmentoO(lote, i, v);
    // Only the value 1 adds the W record, so such an item takes two record numbers and any other
    // bar code payment takes one.
    if (i.PagamentoFgts.Inteiro() == 1) {
        lote.ProximoSegmento();
        GravaSegmentoW(lote, i);
    }
}

// Positions 18-132 of segment N; the tax form follows.
RegistroRemessa InicioSegmentoN(const LoteBrasil& lote, const CamposItemBrasil& i, const ValoresItem& v)
{
    // Fills the 118 positions 15-132. A tax form must then add exactly 98 and TerminaSegmentoN the
    // last 10: 118 + 98 + 10 = 226. Nothing reaches the lot until that last step.
    RegistroRemessa r;
    r.N(QStringLiteral("0"), 1)
        .N(QStringLiteral("00"), 2)
        .A(Inicio(i.SequencialItem, 20), 20)
        .X(20)
        .A(Nome(i.NomeContribuinte, 30), 30)
        .N(lote.DataPagamento(), 8)
        .N(Valor15(v.Bruto), 15)
        .N(Copia(i.CodigoReceitaTributo.Texto(), 1, 6), 6)
        .N(Copia(i.TipoContribuinte.Texto(), 1, 2), 2)
        .N(Digitos(i.IdContribuinte, 14), 14);
    return r;
}

// Has to be the last call of a tax form, made once: it hands the text to the lot, and fields added
// to the record afterwards would not be in it.
void TerminaSegmentoN(LoteBrasil& lote, RegistroRemessa& r)
{
    r.X(10);
    lote.Grava(lote.InicioSegmento(QStringLiteral("001"), u'N') + r.Texto());
}

// The two amounts are added first and turned into cents once, so any fraction of a cent in either
// still counts toward the sum.
std::int64_t MoraEOutras(const CamposItemBrasil& i)
{
    return (i.ValorMora.Valor() + i.ValorOutrasEntidades.Valor()).ToCents();
}

void GravaDarf(LoteBrasil& lote, const CamposItemBrasil& i, const ValoresItem& v)
{
    RegistroRemessa r = InicioSegmentoN(lote, i, v);
    // Exercicio is copied as stored, with no date conversion: its first eight characters here and
    // in GravaDarfSimples, its first six in the GPS, DARJ and GARE forms.
    r.A(Copia(lote.Modalidade(), 1, 2), 2)
        .N(Copia(i.Exercicio.Texto(), 1, 8), 8)
        .N(Copia(i.NumeroReferenciaTributo.Texto(), 1, 17), 17)
        .N(Valor15(v.Bruto), 15)
        .N(Valor15(i.Multa.Centavos()), 15)
        .N(Valor15(MoraEOutras(i)), 15)
        .N(Data(i.Vencimento), 8)
        .X(18);
    TerminaSegmentoN(lote, r);
}

// The amount for other entities has a field of its own in this form, so it is not merged through
// MoraEOutras as in the two DARF forms.
void GravaGps(LoteBrasil& lote, const CamposItemBrasil& i, const ValoresItem& v)
{
    RegistroRemessa r = InicioSegmentoN(lote, i, v);
    r.A(lote.Modalidade(), 2)
        .N(Copia(i.Exercicio.Texto(), 1, 6), 6)
        .N(Valor15(v.Bruto), 15)
        .N(Valor15(i.ValorOutrasEntidades.Centavos()), 15)
        .N(QString(), 15)
        .X(45);
    TerminaSegmentoN(lote, r);
}

// The rate is the tax over the gross revenue, in hundredths of a percent;
// an item without gross revenue is refused before anything is written.
void GravaDarfSimples(LoteBrasil& lote, const CamposItemBrasil& i, const ValoresItem& v)
{
    // Tax and revenue are both in cents, so the unit cancels out in the rate: 600.00 of tax on
    // 10,000.00 of revenue is 6 percent, which goes into the seven-position field as 600.
    const std::int64_t receita = i.ReceitaBrutaAcumulada.Centavos();
    RegistroRemessa r = InicioSegmentoN(lote, i, v);
    r.A(lote.Modalidade(), 2)
        .N(Copia(i.Exercicio.Texto(), 1, 8), 8)
        .N(Valor15(receita), 15)
        .N(FormataCentavos(AliquotaDarfSimples(v.Bruto, receita), 7), 7)
        .N(Valor15(v.Bruto), 15)
        .N(Valor15(i.Multa.Centavos()), 15)
        .N(Valor15(MoraEOutras(i)), 15)
        .X(21);
    TerminaSegmentoN(lote, r);
}

// The one tax form here that does not begin with the modality: the state registration stands at
// position 133 instead. The late charge goes in alone, without the other entities' amount that
// MoraEOutras would add.
void GravaDarj(LoteBrasil& lote, const CamposItemBrasil& i, const ValoresItem& v)
{
    RegistroRemessa r = InicioSegmentoN(lote, i, v);
    r.N(DigitosSemAcento(i.InscricaoEstadualTributo, 8), 8)
        .N(DigitosSemAcento(i.NumeroTitulo, 16), 16)
        .N(Valor15(v.Bruto), 15)
        .N(QString(), 15)
        .N(Valor15(i.ValorMora.Centavos()), 15)
        .N(Valor15(i.Multa.Centavos()), 15)
        .N(Data(i.Vencimento), 8)
        .N(Copia(i.Exercicio.Texto(), 1, 6), 6);
    TerminaSegmentoN(lote, r);
}

// Serves modalities 22, 23 and 24 alike; the code in the form's first two positions tells them
// apart. Late charges and fine are 14 wide here, so using Valor15 for them would shift what
// follows by one position each.
void GravaGare(LoteBrasil& lote, const CamposItemBrasil& i, const ValoresItem& v)
{
    RegistroRemessa r = InicioSegmentoN(lote, i, v);
    r.N(Copia(lote.Modalidade(), 1, 2), 2)
        .N(Data(i.Vencimento), 8)
        .N(DigitosSemAcento(i.InscricaoEstadualTributo, 12), 12)
        .N(DigitosSemAcento(i.CodigoDividaAtiva, 13), 13)
        .N(Copia(i.Exercicio.Texto(), 1, 6), 6)
        .N(DigitosSemAcento(i.NumeroParcelaNotificacao, 13), 13)
        .N(Valor15(v.Bruto), 15)
        .N(FormataCentavos(MoraEOutras(i), 14), 14)
        .N(FormataCentavos(i.Multa.Centavos(), 14), 14)
        .X(1);
    TerminaSegmentoN(lote, r);
}

// A writer fits in this table only with the exact EscritorSegmentosBrasil signature, which is why
// J-52 and W, which take no amounts, are reached through GravaSegmentosJ and GravaSegmentosO. A
// new row needs the size raised as well: too small a size does not compile, and too large a one
// leaves null entries at the end.
constexpr std::array<std::pair<const char*, EscritorSegmentosBrasil>, 16> kEscritores{{
    {"01", GravaSegmentosAB},
    {"02", GravaSegmentosAB},
    {"03", GravaSegmentosAB},
    {"04", GravaSegmentosAB},
    {"05", GravaSegmentosAB},
    {"10", GravaSegmentosAB},
    {"30", GravaSegmentosJ},
    {"31", GravaSegmentosJ},
    {"11", GravaSegmentosO},
    {"16", GravaDarf},
    {"17", GravaGps},
    {"18", GravaDarfSimples},
    {"21", GravaDarj},
    {"22", GravaGare},
    {"23", GravaGare},
    {"24", GravaGare},
}};

}  // namespace

// The names in quotes are tied to the members only here, and the compiler cannot check them
// against the query. Some differ from their member: Vencimento reads DATA_VENCIMENTO_SEM_FORMATO
// and NumeroLacre reads NUMERO_LACRE_CONECT_SOCIAL. Members are initialized in the order the
// struct declares them, so keep this list in that order too.
CamposItemBrasil::CamposItemBrasil(const platform::db::DataSet& d)
    : SequencialItem(d, "SEQUENCIAL_ITEM_PAGAMENTO"),
      RazaoSocialFavorecido(d, "RAZAO_SOCIAL_FAVORECIDO"),
      TipoPessoaFavorecido(d, "TIPO_PESSOA_FAVORECIDO"),
      CnpjFavorecido(d, "CNPJ_FAVORECIDO"),
      CodigoBancoFornecedor(d, "CODIGO_BANCO_FORNECEDOR"),
      CodigoAgenciaFornecedor(d, "CODIGO_AGENCIA_FORNECEDOR"),
      DigitoAgenciaFornecedor(d, "DIGITO_AGENCIA_FORNECEDOR"),
      ContaCorrente(d, "CONTA_CORRENTE"),
      DigitoContaCorrente(d, "DIGITO_CONTA_CORRENTE"),
      CodigoCompensacao(d, "CODIGO_COMPENSACAO"),
      Modalidade(d, "MODALIDADE_PAGAMENTO"),
      EnderecoFornecedor(d, "ENDERECO_FORNECEDOR"),
      BairroFornecedor(d, "BAIRRO_FORNECEDOR"),
      CidadeFornecedor(d, "CIDADE_FORNECEDOR"),
      CepFornecedor(d, "CEP_FORNECEDOR"),
      UfFornecedor(d, "UF_FORNECEDOR"),
      Vencimento(d, "DATA_VENCIMENTO_SEM_FORMATO"),
      ValorBruto(d, "VALOR_BRUTO"),
      ValorDocumento(d, "VALOR_DOCUMENTO"),
      Abatimento(d, "ABATIMENTO"),
      ValorMora(d, "VALOR_MORA"),
      Multa(d, "MULTA"),
      ValorOutrasEntidades(d, "VALOR_OUTRAS_ENTIDADES"),
      ReceitaBrutaAcumulada(d, "VALOR_RECEITA_BRUTA_ACUMULADA"),
      DigitoCodigoBarra(d, "DIGITO_CODIGO_BARRA"),
      FatorVencimento(d, "FATOR_VENCIMENTO"),
      CampoLivre(d, "CAMPO_LIVRE"),
      NossoNumero(d, "NOSSO_NUMERO"),
      CodigoIndice(d, "CODIGO_INDICE"),
      CodigoBarraBoleto(d, "CODIGO_BARRA_BOLETO"),
      TipoPessoaPagador(d, "TIPO_PESSOA_PAGADOR"),
      CnpjCpfPagador(d, "CNPJ_CPF_PAGADOR"),
      RazaoSocialPagador(d, "RAZAO_SOCIAL_PAGADOR"),
      TipoPessoaSacador(d, "TIPO_PESSOA_SACADOR"),
      CnpjCpfSacador(d, "CNPJ_CPF_SACADOR"),
      RazaoSocialSacador(d, "RAZAO_SOCIAL_SACADOR"),
      NomeContribuinte(d, "NOME_CONTRIBUINTE"),
      CodigoReceitaTributo(d, "CODIGO_RECEITA_TRIBUTO"),
      TipoContribuinte(d, "TIPO_CONTRIBUINTE"),
      IdContribuinte(d, "ID_CONTRIBUINTE"),
      InscricaoEstadualTributo(d, "INSCRICAO_ESTADUAL_TRIBUTO"),
      CodigoDividaAtiva(d, "CODIGO_DIVIDA_ATIVA"),
      Exercicio(d, "EXERCICIO"),
      NumeroParcelaNotificacao(d, "NUMERO_PARCELA_NOTIFICACAO"),
      NumeroReferenciaTributo(d, "NUMERO_REFERENCIA_TRIBUTO"),
      NumeroTitulo(d, "NUMERO_TITULO"),
      PagamentoFgts(d, "PAGAMENTO_FGTS"),
      IdFgts(d, "ID_FGTS"),
      NumeroLacre(d, "NUMERO_LACRE_CONECT_SOCIAL"),
      DigitoLacre(d, "DIGITO_LACRE_CONECT_SOCIAL")
{
}

// Compares the whole text, so "1" does not find "01". The codes in the table are unique, so the
// order of its rows has no effect on the result. The caller has to test for nullptr before calling
// through it.
EscritorSegmentosBrasil EscritorDaModalidadeBrasil(const QString& modalidade)
{
    for (const auto& [codigo, escritor] : kEscritores) {
        if (modalidade == QLatin1String(codigo))
            return escritor;
    }
    return nullptr;
}

QString CodigoCompensacaoBrasil(const CamposItemBrasil& i)
{
    // toInt drops leading zeros, so "1" and "001" both count as bank 001, while text that is not a
    // number gives 0 and counts as another bank.
    const bool semCompensacao = i.CodigoBancoFornecedor.Texto().trimmed().toInt() == 1
                                || Em(i.Modalidade.Texto(), {"02", "04", "05"});
    if (semCompensacao)
        return QStringLiteral("000");
    const QString compensacao = i.CodigoCompensacao.Texto();
    // Only the exact text 018 goes on to the amount test below; another code is kept, whatever the
    // amount.
    if (compensacao != QStringLiteral("018"))
        return CompletaZerosEsquerda(TextoCampo(compensacao, 3), 3);
    // A TED from 5,000.00 up; a smaller one goes as 700.
    constexpr std::int64_t kLimiteTed = 500000;
    // One amount at the limit is enough: a document value of 4,800.00 with a gross of 5,000.00
    // gives 018, while 4,999.99 in both gives 700. The limit is in cents like the amounts.
    const bool ted = i.ValorDocumento.Centavos() >= kLimiteTed || i.ValorBruto.Centavos() >= kLimiteTed;
    return ted ? QStringLiteral("018") : QStringLiteral("700");
}

}  // namespace korva::remessa
