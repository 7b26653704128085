/*
 * Builds the CNAB 240 records of bank 356. GravaItem turns the current item into amounts in cents,
 * picks the segments from the lot's modality and passes the amounts to the segment writers. A
 * segment writer joins the prefix from InicioDetalhe with its own fixed-width fields and hands the
 * line to Registra. IniciaItem comes before the first segment, ProximoSegmento between two
 * segments of one item and FimDoItem after the last. Fields are found by position alone, so a
 * change of one width must be balanced within the same record.
 */
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoReal.h"

#include "host/host_api.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "src/bankfiles/remessa/EstadoRemessa.h"
#include "src/bankfiles/remessa/ItemCNAB240.h"
#include "src/bankfiles/remessa/SegmentoFgts.h"
#include "src/bankfiles/remessa/TextoRemessa.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/core/Texto.h"

#include <QDateTime>

void GeraPagamentoEletronicoReal(korva::host::TF_Enviar_Pagamento_Banco** FormEnvio,
                                 korva::host::TF_Enviar_Pagamento_Banco_Senha* FormSenha)
{
    korva::remessa::LeiauteReal leiaute;
    korva::remessa::ExecucaoRemessa(**FormEnvio, *FormSenha, EstadoRemessa()).Executa(leiaute);
}

namespace korva::remessa {

using platform::Decimal;

namespace {

// The shared prefix functions and the file header all take the bank code from here, so the records
// cannot disagree on it.
const QString kBanco = QStringLiteral("356");

QString Data(const QDate& data) { return DataDDMMAAAA(data); }
// The width given here must equal the width of the N field that receives the text, which is why
// calls name the number twice.
QString Centavos(std::int64_t centavos, int largura) { return FormataCentavos(centavos, largura); }

}  // namespace

// Amounts of one item in whole cents, each taken once from the exact values.
struct LeiauteReal::Valores {
    std::int64_t bruto = 0;
    std::int64_t encargos = 0;
    std::int64_t reducoes = 0;
    // Gross less charges plus reductions: 100.00 with charges of 5.00 and reductions of 2.00 gives
    // 97.00, held as 9700.
    std::int64_t calculado = 0;
};

// Compares the modality as exact text, and whatever is not listed goes to segments A and B: "17"
// gives N, "31" gives J, while "41" or an empty text gives AeB. A further tax modality needs an
// entry here, a branch in ParteTributoN and a place in the range test of GravaHeaderDoLote.
LeiauteReal::Segmentos LeiauteReal::SegmentosDa(const QString& modalidade)
{
    static const struct {
        const char* modalidade;
        Segmentos segmentos;
    } kRotas[] = {
        {"30", Segmentos::J},  {"31", Segmentos::J},  {"11", Segmentos::OeW}, {"16", Segmentos::N},
        {"17", Segmentos::N},  {"18", Segmentos::N},  {"19", Segmentos::N},   {"22", Segmentos::N},
        {"23", Segmentos::N},  {"24", Segmentos::N},  {"25", Segmentos::N},   {"26", Segmentos::N},
        {"27", Segmentos::N},
    };
    for (const auto& rota : kRotas) {
        if (modalidade == QLatin1String(rota.modalidade))
            return rota.segmentos;
    }
    return Segmentos::AeB;
}

OpcoesRemessa LeiauteReal::Opcoes() const
{
    OpcoesRemessa opcoes;
    opcoes.Variante = VarianteRemessa::B;
    opcoes.Programa = QStringLiteral("PRG GeraPagamentoEletronicoReal");
    opcoes.ValidaCnpjCpf = true;
    // A modality is demanded of all items because it alone decides the segments; a blank one would
    // match no route and end up in A and B.
    opcoes.Modalidade = ModalidadeExigida::TodosItens;
    opcoes.MensagemModalidade = QStringLiteral("Modalidade/Lançamento de pagamento inválida ou não preenchida!");
    opcoes.Total = TotalEsperado::ValorTotalDosItens;
    return opcoes;
}

void LeiauteReal::GravaItem()
{
    const ColunasItemRemessa& i = Item();
    // Must precede the first segment written for the item.
    IniciaItem();
    const Decimal bruto = i.ValorBruto.Valor();
    Decimal encargos;
    Decimal reducoes;
    // Only items of type "D" get adjustments, worked out from the payment date and the run's
    // current day. For the others the computed value equals the gross amount.
    if (i.Tipo.Texto() == QStringLiteral("D")) {
        const AjustesTitulo a =
            CalculaAjustesTitulo(DadosAjusteDoItem(*i.Ajuste), Execucao().DataPagamento(), Execucao().Hoje());
        encargos = a.Acrescimos();
        reducoes = a.Deducoes();
    }
    Valores v;
    v.bruto = bruto.ToCents();
    v.encargos = encargos.ToCents();
    v.reducoes = reducoes.ToCents();
    // The sum is done on the exact decimals and converted once, so rounding of the separate
    // amounts does not add up in it.
    v.calculado = (bruto - encargos + reducoes).ToCents();

    // Two-segment items call ProximoSegmento between their records; without it the second record
    // would not be announced as a new segment.
    switch (SegmentosDa(ModalidadeLote())) {
    case Segmentos::J:
        GravaSegmentoJ(v);
        break;
    case Segmentos::OeW:
        GravaSegmentoO(v);
        // Segment W completes segment O only for FGTS payments, marked by the value 1; other items
        // of this route end with O.
        if (i.PagamentoFgts.Inteiro() == 1) {
            ProximoSegmento();
            GravaSegmentoW();
        }
        break;
    case Segmentos::N:
        GravaSegmentoN(v);
        break;
    case Segmentos::AeB:
        GravaSegmentoA(v);
        ProximoSegmento();
        GravaSegmentoB(v);
        break;
    }
    // The batch sums the computed values, the file check the gross amounts.
    FimDoItem(v.calculado, v.bruto);
}

// --- records ----------------------------------------------------------------

// The bank's agreement text: agency, account and "PG".
QString LeiauteReal::Convenio() const
{
    // Each part is cut to its width and then filled with zeros on the left: agency "12" and
    // account "34567" give "00120034567PG", followed by seven spaces. An account longer than 7
    // characters keeps its first 7.
    const ColunasParametroRemessa& p = Parametro();
    return CompletaEspacosDireita(CompletaZerosEsquerda(Copia(p.CodigoAgencia.Texto(), 1, 4), 4)
                                      + CompletaZerosEsquerda(Copia(p.NumeroConta.Texto(), 1, 7), 7)
                                      + QStringLiteral("PG"),
                                  20);
}

// Positions 18-102 of both headers: the company, its agreement and account.
QString LeiauteReal::ContaDaEmpresa() const
{
    const ColunasParametroRemessa& p = Parametro();
    // The account digit may have two characters, and each goes to a field of its own: "10" gives
    // "1" and "0", while "5" leaves the second field blank.
    const QString digitoConta = p.DigitoConta.Texto();
    // The widths add up to 85, which is what positions 18 to 102 need; both headers depend on that
    // sum.
    RegistroRemessa r;
    r.N(TipoInscricao(p.TipoInscricaoEmpresa.Texto()), 1)
        .N(Copia(SomenteNumeros(p.CnpjEmpresa.Texto()), 1, 14), 14)
        .A(Convenio(), 20)
        .N(Copia(p.CodigoAgencia.Texto(), 1, 5), 5)
        .A(Copia(p.DigitoAgencia.Texto(), 1, 1), 1)
        .N(Copia(p.NumeroConta.Texto(), 1, 12), 12)
        .A(MaiusculasAscii(Copia(digitoConta, 1, 1)), 1)
        .A(MaiusculasAscii(Copia(digitoConta, 2, 1)), 1)
        .A(MaiusculoSemAcento(Copia(p.RazaoSocialEmpresa.Texto(), 1, 30)), 30);
    return r.Texto();
}

void LeiauteReal::GravaHeaderArquivo()
{
    // The clock is read once, so that date and time belong to the same instant even around
    // midnight.
    const QDateTime agora = platform::Clock::Now();
    RegistroRemessa r;
    r.A(kBanco, 3).A(QStringLiteral("0000"), 4).A(QStringLiteral("0"), 1).X(9);
    RegistroRemessa fim;
    // In the time format below, "nn" stands for minutes, as "mm" would be read as the month.
    fim.A(QStringLiteral("ABN AMRO REAL S.A."), 30)
        .X(10)
        .A(QStringLiteral("1"), 1)
        .N(Data(agora.date()), 8)
        .N(FormatDateTime(QStringLiteral("hhnnss"), agora), 6)
        .N(Execucao().Envio().Q_Pagamento().FieldByName("NUMERO_PAGAMENTO")->AsString(), 6)
        .A(QStringLiteral("040"), 3)
        .A(QStringLiteral("00000"), 5)
        .X(20)
        .X(20)
        .X(29);
    // 17 characters of prefix, 85 of company data and 138 of closing fields make the 240 of the
    // record.
    Registra(r.Texto() + ContaDaEmpresa() + fim.Texto());
}

void LeiauteReal::GravaHeaderDoLote()
{
    const ColunasParametroRemessa& p = Parametro();
    // The modality is compared as a number here, unlike in SegmentosDa. Text that is no number
    // becomes 0 and takes the non-tax version.
    const int modalidade = ModalidadeLote().toInt();
    const bool tributos = modalidade == 11 || (modalidade >= 16 && modalidade <= 20)
                          || (modalidade >= 22 && modalidade <= 27);
    RegistroRemessa fim;
    fim.X(40)
        .A(MaiusculoSemAcento(Copia(p.Endereco.Texto(), 1, 30)), 30)
        .X(5)
        .X(15)
        .A(MaiusculoSemAcento(Copia(p.Cidade.Texto(), 1, 20)), 20)
        .N(p.Cep.Texto(), 5)
        .N(p.ComplementoCep.Texto(), 3)
        .A(MaiusculoSemAcento(Copia(p.Uf.Texto(), 1, 2)), 2)
        .X(8)
        .X(10);
    // The lot header tells tax lots from the others by its layout version: modality 17 gives
    // "010", modality 31 gives "030".
    Registra(InicioHeaderLote(kBanco, tributos ? QStringLiteral("010") : QStringLiteral("030")) + ContaDaEmpresa()
             + fim.Texto());
}

void LeiauteReal::GravaSegmentoA(const Valores& v)
{
    const ColunasItemRemessa& i = Item();
    // Trimmed before it is split, since a leading space would otherwise take the place of the
    // first digit character.
    const QString digitoConta = i.DigitoContaCorrente.Texto().trimmed();
    // The fields below take 226 characters, which with the 14 of the prefix make 240. The amount
    // written is the computed one, and N with an empty QString holds the place of a number that is
    // not informed.
    RegistroRemessa r;
    r.A(QStringLiteral("0"), 1)
        .A(QStringLiteral("00"), 2)
        .N(Copia(i.CodigoCompensacao.Texto(), 1, 3), 3)
        .N(i.CodigoBancoFornecedor.Texto(), 3)
        .N(i.CodigoAgenciaFornecedor.Texto(), 5)
        .A(Copia(i.DigitoAgenciaFornecedor.Texto(), 1, 1), 1)
        .N(i.ContaCorrente.Texto(), 12)
        .A(Copia(digitoConta, 1, 1), 1)
        .A(Copia(digitoConta, 2, 1), 1)
        .A(MaiusculoSemAcento(Copia(i.RazaoSocialFavorecido.Texto(), 1, 30)), 30)
        .A(i.SequencialItemPagamento.Texto().trimmed(), 20)
        .N(Data(i.DataVencimentoSemFormato.Data()), 8)
        .A(QStringLiteral("BRL"), 3)
        .N(QString(), 15)
        .N(Centavos(v.calculado, 15), 15)
        .X(20)
        .N(QString(), 8)
        .N(QString(), 15)
        .X(40)
        .X(2)
        .X(10)
        .A(QStringLiteral("0"), 1)
        .X(10);
    Registra(InicioDetalhe(kBanco, QStringLiteral("A")) + r.Texto());
}

void LeiauteReal::GravaSegmentoB(const Valores& v)
{
    const ColunasItemRemessa& i = Item();
    // The postal code is brought to eight digits before it is split into five and three:
    // "01310100" gives "01310" and "100".
    const QString cep = FormataNumero8Digitos(i.CepFornecedor.Texto());
    // Rebate, late interest and fine are read straight from the item's columns, but the reductions
    // come from v and are therefore zero unless the item is of type "D".
    RegistroRemessa r;
    r.X(3)
        .A(PessoaFisicaOuJuridica(i.TipoPessoaFavorecido.Texto()), 1)
        .N(Copia(SomenteNumeros(i.CnpjFavorecido.Texto()), 1, 14), 14)
        .A(Copia(SemAcentoMaiusculo(i.EnderecoFornecedor.Texto()), 1, 30), 30)
        .X(5)
        .X(15)
        .A(Copia(SemAcentoMaiusculo(i.BairroFornecedor.Texto()), 1, 15), 15)
        .A(Copia(SemAcentoMaiusculo(i.CidadeFornecedor.Texto()), 1, 20), 20)
        .N(Copia(cep, 1, 5), 5)
        .A(Copia(cep, 6, 3), 3)
        .A(MaiusculasAscii(i.UfFornecedor.Texto()), 2)
        .N(QString(), 8)
        .N(QString(), 15)
        .N(Centavos(i.Abatimento.Centavos(), 15), 15)
        .N(Centavos(v.reducoes, 15), 15)
        .N(Centavos(i.ValorMora.Centavos(), 15), 15)
        .N(Centavos(i.Multa.Centavos(), 15), 15)
        .X(15)
        .A(QStringLiteral("0"), 1)
        .X(14);
    Registra(InicioDetalhe(kBanco, QStringLiteral("B")) + r.Texto());
}

void LeiauteReal::GravaSegmentoJ(const Valores& v)
{
    const ColunasItemRemessa& i = Item();
    // The barcode is assembled from the boleto's parts, not copied from a stored one as in segment
    // O. It receives the document value, the gross amount and the due date together, while the
    // value fields after it carry the computed amount, the reductions and the charges.
    RegistroRemessa r;
    r.A(QStringLiteral("0"), 1)
        .A(QStringLiteral("00"), 2)
        .N(CodigoBarrasBoleto({i.CodigoBancoFornecedor.Texto(), i.DigitoCodigoBarra.Texto(), i.FatorVencimento.Texto(),
                                i.CampoLivre.Texto(), i.ValorDocumento.Centavos(), v.bruto,
                                i.DataVencimentoSemFormato.Data()}),
           44)
        .A(MaiusculoSemAcento(Copia(i.RazaoSocialFavorecido.Texto(), 1, 30)), 30)
        .N(Data(i.DataVencimentoSemFormato.Data()), 8)
        .N(Centavos(v.calculado, 15), 15)
        .N(Centavos(v.reducoes, 15), 15)
        .N(Centavos(v.encargos, 15), 15)
        .N(Data(Execucao().DataPagamento()), 8)
        .N(Centavos(i.ValorDocumento.Centavos(), 15), 15)
        .N(QString(), 15)
        .A(MaiusculoSemAcento(Copia(i.SequencialItemPagamento.Texto(), 1, 20)), 20)
        .A(Copia(i.NossoNumero.Texto(), 1, 20), 20)
        .X(2)
        .X(6)
        .X(10);
    Registra(InicioDetalhe(kBanco, QStringLiteral("J")) + r.Texto());
}

void LeiauteReal::GravaSegmentoO(const Valores& v)
{
    const ColunasItemRemessa& i = Item();
    // The barcode is taken as stored and cut to 44 characters. This segment has no fields for
    // charges or reductions, so only the computed amount appears.
    RegistroRemessa r;
    r.A(QStringLiteral("0"), 1)
        .A(QStringLiteral("00"), 2)
        .A(MaiusculasAscii(RemoveAcentos(Copia(i.CodigoBarraBoleto.Texto(), 1, 44))), 44)
        .A(MaiusculoSemAcento(Copia(i.RazaoSocialFavorecido.Texto(), 1, 30)), 30)
        .N(Data(i.DataVencimentoSemFormato.Data()), 8)
        .N(Data(Execucao().DataPagamento()), 8)
        .N(Centavos(v.calculado, 15), 15)
        .A(MaiusculoSemAcento(Copia(i.SequencialItemPagamento.Texto(), 1, 20)), 20)
        .A(Copia(i.NossoNumero.Texto(), 1, 20), 20)
        .X(68)
        .X(10);
    Registra(InicioDetalhe(kBanco, QStringLiteral("O")) + r.Texto());
}

void LeiauteReal::GravaSegmentoW()
{
    const ColunasItemRemessa& i = Item();
    // The braces fill the fields by position with six texts, so swapping two of them would still
    // compile and put values in the wrong places. The body is appended without padding and has to
    // fill the record after the prefix by itself.
    const QString corpo = CorpoSegmentoW({i.CodigoReceitaTributo.Texto(), i.TipoContribuinte.Texto(),
                                          i.IdContribuinte.Texto(), i.IdFgts.Texto(),
                                          i.NumeroLacreConectSocial.Texto(), i.DigitoLacreConectSocial.Texto()});
    Registra(InicioDetalhe(kBanco, QStringLiteral("W")) + corpo);
}

void LeiauteReal::GravaSegmentoN(const Valores& v)
{
    const ColunasItemRemessa& i = Item();
    // These fields take 96 characters and end at position 110 after the 14 of the prefix, which is
    // where ParteTributoN has to take over. Its 120 characters and the 10 closing spaces complete
    // the 240.
    RegistroRemessa r;
    r.A(QStringLiteral("0"), 1)
        .A(QStringLiteral("00"), 2)
        .A(MaiusculoSemAcento(Copia(i.SequencialItemPagamento.Texto(), 1, 20)), 20)
        .X(20)
        .A(MaiusculoSemAcento(Copia(i.NomeContribuinte.Texto(), 1, 30)), 30)
        .N(Data(Execucao().DataPagamento()), 8)
        .N(Centavos(v.calculado, 15), 15);
    Registra(InicioDetalhe(kBanco, QStringLiteral("N")) + r.Texto() + ParteTributoN(v) + Espacos(10));
}

// Positions 111-230 of segment N: the tax's common head, then its modality's fields.
QString LeiauteReal::ParteTributoN(const Valores& v) const
{
    const ColunasItemRemessa& i = Item();
    const QString modalidade = ModalidadeLote();
    // Digits are picked out before the cut, so punctuation does not use up the width:
    // "12.345.678-9" cut to 12 gives "123456789".
    const auto numeros = [](const Coluna& coluna, int largura) {
        return Copia(SemAcentoMaiusculo(SomenteNumeros(coluna.Texto())), 1, largura);
    };
    // The common head takes 24 characters, so each branch below has to add exactly 96; a branch
    // that adds more or less would shift the closing part of the record.
    RegistroRemessa r;
    r.A(Copia(i.CodigoReceitaTributo.Texto(), 1, 6), 6)
        .N(Copia(i.TipoContribuinte.Texto(), 1, 2), 2)
        .N(Copia(SomenteNumeros(i.IdContribuinte.Texto()), 1, 14), 14)
        .A(Copia(modalidade, 1, 2), 2);
    // Here the charges go into one field as a single amount, whereas the other branches that show
    // them split fine and late interest.
    if (modalidade == QStringLiteral("17")) {
        r.N(Copia(i.Exercicio.Texto(), 1, 6), 6)
            .N(Centavos(v.calculado, 15), 15)
            .N(Centavos(v.encargos, 15), 15)
            .N(QString(), 15)
            .X(45);
    } else if (modalidade == QStringLiteral("16")) {
        // The fine comes before the late interest in this branch and in that of modality 18.
        r.N(Copia(i.Exercicio.Texto(), 1, 8), 8)
            .N(Copia(i.NumeroReferenciaTributo.Texto(), 1, 17), 17)
            .N(Centavos(v.calculado, 15), 15)
            .N(Centavos(i.Multa.Centavos(), 15), 15)
            .N(Centavos(i.ValorMora.Centavos(), 15), 15)
            .N(Data(i.DataVencimentoSemFormato.Data()), 8)
            .X(18);
    } else if (modalidade == QStringLiteral("18")) {
        // ReceitaEPercentualDarfSimples delivers a single text of 22 characters for its part of
        // the layout, so the widths are 8 + 22 + 45 + 21 = 96.
        r.N(Copia(i.Exercicio.Texto(), 1, 8), 8)
            .A(ReceitaEPercentualDarfSimples(v.calculado), 22)
            .N(Centavos(v.calculado, 15), 15)
            .N(Centavos(i.Multa.Centavos(), 15), 15)
            .N(Centavos(i.ValorMora.Centavos(), 15), 15)
            .X(21);
    } else if (modalidade == QStringLiteral("22") || modalidade == QStringLiteral("23")
               || modalidade == QStringLiteral("24")) {
        // The order is reversed against modalities 16 and 18: late interest first, then the fine,
        // and both have 14 positions instead of 15. Copying the lines from another branch would
        // swap the amounts and break the sum of 96.
        r.N(Data(i.DataVencimentoSemFormato.Data()), 8)
            .N(numeros(i.InscricaoEstadualTributo, 12), 12)
            .N(numeros(i.CodigoDividaAtiva, 13), 13)
            .N(Copia(i.Exercicio.Texto(), 1, 6), 6)
            .N(numeros(i.NumeroParcelaNotificacao, 13), 13)
            .N(Centavos(v.calculado, 15), 15)
            .N(Centavos(i.ValorMora.Centavos(), 14), 14)
            .N(Centavos(i.Multa.Centavos(), 14), 14)
            .X(1);
    } else if (modalidade == QStringLiteral("25") || modalidade == QStringLiteral("26")
               || modalidade == QStringLiteral("27")) {
        // The vehicle fields take 28 characters and leave 68 to be filled.
        r.N(Copia(i.Exercicio.Texto(), 1, 4), 4)
            .N(numeros(i.Renavam, 9), 9)
            .A(Copia(i.UnidadeFederativa.Texto(), 1, 2), 2)
            .N(numeros(i.CodigoMunicipio, 5), 5)
            .N(numeros(i.Placa, 7), 7)
            .A(Copia(i.NumeroParcelaNotificacao.Texto(), 1, 1), 1);
        // Modality 26 uses the first of the remaining 68 positions for a "1", so its blanks shrink
        // to 67; the other two leave all 68 blank.
        if (modalidade == QStringLiteral("26"))
            r.A(QStringLiteral("1"), 1).X(67);
        else
            r.X(68);
    } else {
        // 19 has no fields of its own: blanks keep the record at 240.
        r.X(96);
    }
    return r.Texto();
}

// The lot trailer has no fields particular to this bank, so only the bank code is passed on.
void LeiauteReal::GravaTrailerLote() { GravaTrailerLotePadrao(kBanco); }

void LeiauteReal::GravaTrailerArquivo()
{
    // The closing fields take 211 characters, which leaves 29 for the common start of the file
    // trailer.
    RegistroRemessa fim;
    fim.A(QStringLiteral("000000"), 6).X(205);
    Registra(InicioTrailerArquivo(kBanco) + fim.Texto());
}

}  // namespace korva::remessa
