/*
 * Writes the payment as 240-character records grouped in batches, with the segments of an item
 * chosen by modality. ValidaItem refuses what the route table does not list. The Grava methods
 * then write headers, items and trailers, and each finished record goes out through Registra.
 * GravaItem computes the item's amounts once in a Valores and passes them to its segments. The
 * table in RotaDa is the shared key: validation, the batch header and the choice of segments all
 * depend on it, so a new modality starts there.
 */
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoSantander.h"

#include "host/host_api.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "src/bankfiles/remessa/EstadoRemessa.h"
#include "src/bankfiles/remessa/TextoRemessa.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/core/Texto.h"

#include <QDateTime>

// FormEnvio, the pointer it points to and FormSenha are all dereferenced here and must be
// non-null.
void GeraPagamentoEletronicoSantander(korva::host::TF_Enviar_Pagamento_Banco** FormEnvio,
                                      korva::host::TF_Enviar_Pagamento_Banco_Senha* FormSenha)
{
    korva::remessa::LeiauteSantander leiaute;
    korva::remessa::ExecucaoRemessa(**FormEnvio, *FormSenha, EstadoRemessa()).Executa(leiaute);
}

namespace korva::remessa {

using platform::Decimal;

namespace {

const QString kBanco = QStringLiteral("033");

QString Data(const QDate& data) { return DataDDMMAAAA(data); }
QString Centavos(std::int64_t centavos, int largura) { return FormataCentavos(centavos, largura); }

}  // namespace

// Returns the table entry for a modality, or nullptr when there is none. The table is static, so
// the pointer stays valid after the call. ValidaItem uses the null result to refuse an item, while
// RotaDoLote turns it into an exception.
const LeiauteSantander::Rota* LeiauteSantander::RotaDa(const QString& modalidade)
{
    // Each row ties a modality to the segments GravaItem writes and to the version text
    // GravaHeaderDoLote puts in the batch header. The two belong together: modality "30", for
    // example, gives segments J and J-52 under version "030".
    static const Rota kRotas[] = {
        {"01", Segmentos::AeB, "031"}, {"03", Segmentos::AeB, "031"}, {"05", Segmentos::AeB, "031"},
        {"10", Segmentos::AeB, "031"}, {"20", Segmentos::AeB, "031"}, {"30", Segmentos::JeJ52, "030"},
        {"31", Segmentos::JeJ52, "030"}, {"35", Segmentos::I, "030"}, {"16", Segmentos::NeB, "010"},
        {"17", Segmentos::NeB, "010"}, {"18", Segmentos::NeB, "010"}, {"22", Segmentos::NeB, "010"},
        {"23", Segmentos::NeB, "010"}, {"24", Segmentos::NeB, "010"}, {"25", Segmentos::NeB, "010"},
        {"26", Segmentos::NeB, "010"}, {"27", Segmentos::NeB, "010"}, {"11", Segmentos::O, "010"},
    };
    for (const Rota& rota : kRotas) {
        // The match is exact, so "1" or " 01" does not find "01"; ValidaItem trims the text before
        // asking.
        if (modalidade == QLatin1String(rota.modalidade))
            return &rota;
    }
    return nullptr;
}

// Amounts of one item in whole cents, each taken once from the exact values.
struct LeiauteSantander::Valores {
    // The amount to be paid, which GravaItem also reports to FimDoItem.
    std::int64_t bruto = 0;
    // Additions included in the gross amount; segment N prints them separately for modalities 16
    // and 17.
    std::int64_t encargos = 0;
    // The gross amount with additions taken out and deductions put back: 110.00 with 15.00 added
    // and 5.00 deducted gives 100.00.
    std::int64_t calculado = 0;
};

OpcoesRemessa LeiauteSantander::Opcoes() const
{
    OpcoesRemessa opcoes;
    opcoes.Variante = VarianteRemessa::B;
    opcoes.Programa = QStringLiteral("PRG GeraPagamentoEletronicoSantander");
    opcoes.ValidaCnpjCpf = true;
    opcoes.Modalidade = ModalidadeExigida::SomenteTitulos;
    opcoes.MensagemModalidade = QStringLiteral("Modalidade/Lançamento de pagamento inválida ou não preenchida!");
    // The amounts reported per item are gross values, so this choice and the argument of FimDoItem
    // have to be considered together.
    opcoes.Total = TotalEsperado::ValorTotalDosItens;
    opcoes.Extensao = QStringLiteral(".TXT");
    return opcoes;
}

// Checks one item before anything is written for it. The service type is demanded only of titles
// (type D), but the modality is checked for every item, since without a route no segment could be
// written.
void LeiauteSantander::ValidaItem(ExecucaoRemessa& execucao)
{
    // The columns are looked up on the first item and kept in a member for the following ones. The
    // flag is not reset here, so a layout object belongs to a single run over one item set.
    if (!validacaoResolvida_) {
        itemValidado_ = ColunasItemRemessa(execucao.Itens());
        validacaoResolvida_ = true;
    }
    const ColunasItemRemessa& i = itemValidado_;
    const bool titulo = i.Tipo.Texto() == QStringLiteral("D");
    const QString modalidade = i.ModalidadePagamento.Texto().trimmed();
    if (titulo && Vazio(i.FinalidadeDoc.Texto()))
        execucao.Rejeita(QStringLiteral("\"Tipo de Serviço\" inválido ou não preenchido!"));
    if (titulo && (modalidade == QStringLiteral("13") || modalidade == QStringLiteral("19")
                   || modalidade == QStringLiteral("28"))
        && Vazio(i.LinhaDigitavelBoleto.Texto()))
        execucao.Rejeita(QStringLiteral("\"Pagamento\" obriga que seja informado a linha digitável do boleto!"));
    if (modalidade.isEmpty())
        execucao.Rejeita(QStringLiteral("Modalidade de pagamento inválida ou não preenchida!"));
    // An item of a modality without segments would leave the file short of
    // its total: it is refused by name instead.
    else if (!RotaDa(modalidade))
        execucao.Rejeita(QStringLiteral("O item %1 tem a modalidade de pagamento %2, que não é gerada no leiaute "
                                        "Santander!")
                             .arg(i.SequencialItemPagamento.Texto().trimmed(), modalidade));
}

// Items of modalities outside the table are refused before writing.
const LeiauteSantander::Rota& LeiauteSantander::RotaDoLote() const
{
    // The lookup uses the batch's modality rather than the item's, so all items of a batch share
    // one route.
    const Rota* rota = RotaDa(ModalidadeLote());
    // Callers receive a reference and do not test it, so a missing route has to stop the run here.
    if (!rota)
        throw platform::Exception(QStringLiteral("A modalidade de pagamento ") + ModalidadeLote()
                                  + QStringLiteral(" não é gerada no leiaute Santander!"));
    return *rota;
}

// Computes the amounts, writes the one or two records of the route and closes the item.
// ProximoSegmento stands between two records of the same item, so a route with a third segment
// would need another call.
void LeiauteSantander::GravaItem()
{
    const ColunasItemRemessa& i = Item();
    const Rota& rota = RotaDoLote();
    IniciaItem();

    const Decimal bruto = i.ValorBruto.Valor();
    Decimal encargos;
    Decimal reducoes;
    // Only titles have adjustments to compute. For other items nothing is added or deducted, and
    // calculado comes out equal to bruto.
    if (i.Tipo.Texto() == QStringLiteral("D")) {
        const AjustesTitulo a = CalculaAjustesTitulo(DadosAjusteDoItem(*i.Ajuste), Execucao().DataPagamento(), Execucao().Hoje(),
                                                     DescontoDiarioSemAbatimento::AntesDoVencimento);
        encargos = a.Acrescimos();
        reducoes = a.Deducoes();
    }
    Valores v;
    v.bruto = bruto.ToCents();
    v.encargos = encargos.ToCents();
    // The subtraction is done on the exact values and converted once; subtracting the rounded
    // cents above could differ by a cent.
    v.calculado = (bruto - encargos + reducoes).ToCents();

    switch (rota.segmentos) {
    case Segmentos::AeB:
        GravaSegmentoA(v);
        ProximoSegmento();
        GravaSegmentoB(v);
        break;
    case Segmentos::JeJ52:
        GravaSegmentoJ(v);
        ProximoSegmento();
        GravaSegmentoJ52();
        break;
    case Segmentos::I:
        GravaSegmentoI(v);
        break;
    case Segmentos::NeB:
        GravaSegmentoN(v);
        ProximoSegmento();
        GravaSegmentoB(v);
        break;
    case Segmentos::O:
        GravaSegmentoO(v);
        break;
    }
    // Called once per item, however many records were written, so a two-segment item counts its
    // amount a single time.
    FimDoItem(v.bruto);
}

// --- records ----------------------------------------------------------------

void LeiauteSantander::GravaHeaderArquivo()
{
    const ColunasParametroRemessa& p = Parametro();
    // The clock is read once so that date and time in the header belong to the same moment; two
    // readings around midnight could pair the old date with the new time.
    const QDateTime agora = platform::Clock::Now();
    // This record has no common prefix: its fields alone add up to 240 characters, bank code
    // included.
    RegistroRemessa r;
    r.A(kBanco, 3)
        .A(QStringLiteral("0000"), 4)
        .A(QStringLiteral("0"), 1)
        .X(9)
        .N(TipoInscricao(p.TipoInscricaoEmpresa.Texto()), 1)
        .N(Copia(SomenteNumeros(p.CnpjEmpresa.Texto()), 1, 14), 14)
        .N(p.CodigoConvenioSantander.Texto(), 20)
        .N(Copia(p.CodigoAgencia.Texto(), 1, 5), 5)
        .N(MaiusculasAscii(Copia(p.DigitoAgencia.Texto(), 1, 1)), 1)
        .N(Copia(p.NumeroConta.Texto(), 1, 12), 12)
        .N(MaiusculasAscii(Copia(p.DigitoConta.Texto(), 1, 1)), 1)
        .X(1)
        .A(MaiusculoSemAcento(Copia(p.RazaoSocialEmpresa.Texto(), 1, 30)), 30)
        .A(QStringLiteral("Banco Santander"), 30)
        .X(10)
        .A(QStringLiteral("1"), 1)
        .N(Data(agora.date()), 8)
        .N(FormatDateTime(QStringLiteral("hhnnss"), agora), 6)
        .N(Execucao().Envio().Q_Pagamento().FieldByName(QStringLiteral("NUMERO_PAGAMENTO"))->AsString(), 6)
        .A(QStringLiteral("060"), 3)
        .N(QString(), 5)
        .X(20)
        .X(20)
        .X(19)
        .X(10);
    Registra(r.Texto());
}

// The fields here take 223 characters and leave 17 for the start that InicioHeaderLote supplies.
// That start also receives the version from the route, so batches of different modalities can
// carry different versions within one file.
void LeiauteSantander::GravaHeaderDoLote()
{
    const ColunasParametroRemessa& p = Parametro();
    const Rota& rota = RotaDoLote();
    RegistroRemessa r;
    r.N(TipoInscricao(p.TipoInscricaoEmpresa.Texto()), 1)
        .N(Copia(SomenteNumeros(p.CnpjEmpresa.Texto()), 1, 14), 14)
        .N(p.CodigoConvenioSantander.Texto(), 20)
        .N(Copia(p.CodigoAgencia.Texto(), 1, 5), 5)
        .N(MaiusculasAscii(Copia(p.DigitoAgencia.Texto(), 1, 1)), 1)
        .N(Copia(p.NumeroConta.Texto(), 1, 12), 12)
        .N(MaiusculasAscii(Copia(p.DigitoConta.Texto(), 1, 1)), 1)
        .X(1)
        .A(MaiusculoSemAcento(Copia(p.RazaoSocialEmpresa.Texto(), 1, 30)), 30)
        .X(40)
        .A(MaiusculoSemAcento(Copia(p.Endereco.Texto(), 1, 30)), 30)
        .N(QString(), 5)
        .X(15)
        .A(MaiusculoSemAcento(Copia(p.Cidade.Texto(), 1, 20)), 20)
        .N(p.Cep.Texto(), 5)
        .N(p.ComplementoCep.Texto(), 3)
        .A(MaiusculoSemAcento(Copia(p.Uf.Texto(), 1, 2)), 2)
        .X(8)
        .X(10);
    Registra(InicioHeaderLote(kBanco, QString::fromLatin1(rota.versaoLote)) + r.Texto());
}

void LeiauteSantander::GravaSegmentoA(const Valores& v)
{
    const ColunasItemRemessa& i = Item();
    // The digit text may hold two characters, which go to two neighbouring fields: "12" puts 1 in
    // the first and 2 in the second, while "7" fills the first and leaves the second blank.
    const QString digitoConta = i.DigitoContaCorrente.Texto().trimmed();
    RegistroRemessa r;
    // The body must come to 226 characters, to which InicioDetalhe adds the first 14. The same
    // split holds for the other segments, so a width changed in one field must be made up in
    // another of the same record.
    r.A(QStringLiteral("0"), 1)
        .A(QStringLiteral("00"), 2)
        .N(i.CodigoCompensacao.Texto(), 3)
        .N(i.CodigoBancoFornecedor.Texto(), 3)
        .N(Copia(i.CodigoAgenciaFornecedor.Texto(), 1, 5), 5)
        .X(1)
        .N(Copia(i.ContaCorrente.Texto(), 1, 12), 12)
        .A(Copia(digitoConta, 1, 1), 1)
        .A(Copia(digitoConta, 2, 1), 1)
        .A(MaiusculoSemAcento(Copia(i.RazaoSocialFavorecido.Texto(), 1, 30)), 30)
        .A(i.SequencialItemPagamento.Texto().trimmed(), 20)
        .N(Data(i.DataPagamentoSemFormato.Data()), 8)
        .A(QStringLiteral("BRL"), 3)
        .N(QString(), 15)
        .N(Centavos(v.bruto, 15), 15)
        .N(i.NossoNumero.Texto(), 20)
        .N(QString(), 8)
        .N(Centavos(v.bruto, 15), 15)
        .A(Copia(i.ObservacaoPagfor.Texto(), 1, 40), 40)
        .X(12)
        .A(QStringLiteral("0"), 1)
        .X(10);
    Registra(InicioDetalhe(kBanco, QStringLiteral("A")) + r.Texto());
}

// Follows both segment A and segment N, so a change made for transfers also reaches the tax
// modalities.
void LeiauteSantander::GravaSegmentoB(const Valores& v)
{
    const ColunasItemRemessa& i = Item();
    RegistroRemessa r;
    r.X(3)
        .A(PessoaFisicaOuJuridica(i.TipoPessoaFavorecido.Texto()), 1)
        .N(Copia(SomenteNumeros(i.CnpjFavorecido.Texto()), 1, 14), 14)
        .A(Copia(SemAcentoMaiusculo(i.EnderecoFornecedor.Texto()), 1, 30), 30)
        .X(5)
        .X(15)
        .A(Copia(SemAcentoMaiusculo(i.BairroFornecedor.Texto()), 1, 15), 15)
        .A(Copia(SemAcentoMaiusculo(i.CidadeFornecedor.Texto()), 1, 20), 20)
        .N(Copia(FormataNumero8Digitos(i.CepFornecedor.Texto()), 1, 8), 8)
        .A(MaiusculasAscii(i.UfFornecedor.Texto()), 2)
        .N(Data(i.DataVencimentoSemFormato.Data()), 8)
        .N(Centavos(v.calculado, 15), 15)
        .N(Centavos(i.Abatimento.Centavos(), 15), 15)
        .N(Centavos(i.Desconto.Centavos(), 15), 15)
        .N(Centavos(i.ValorMora.Centavos(), 15), 15)
        .N(Centavos(i.Multa.Centavos(), 15), 15)
        .N(FormatDateTime(QStringLiteral("hhnn"), platform::Clock::Now()), 4)
        .X(11)
        .A(QStringLiteral("0183"), 4)
        .A(QStringLiteral("0"), 1)
        .X(1)
        .X(1)
        .X(8);
    Registra(InicioDetalhe(kBanco, QStringLiteral("B")) + r.Texto());
}

// Carries the boleto's bar code with both amounts: calculado as the title's value and again near
// the end, bruto as the payment. For a title paid late, 110.00 may be paid on a calculated 100.00.
// GravaItem follows it with segment J-52.
void LeiauteSantander::GravaSegmentoJ(const Valores& v)
{
    const ColunasItemRemessa& i = Item();
    RegistroRemessa r;
    r.A(QStringLiteral("0"), 1)
        .A(QStringLiteral("00"), 2)
        .N(Copia(i.CodigoBarraBoleto.Texto(), 1, 44), 44)
        .A(Copia(i.RazaoSocialFavorecido.Texto(), 1, 30), 30)
        .N(Data(i.DataVencimentoSemFormato.Data()), 8)
        .N(Centavos(v.calculado, 15), 15)
        .N(QString(), 15)
        .N(QString(), 15)
        .N(Data(i.DataPagamentoSemFormato.Data()), 8)
        .N(Centavos(v.bruto, 15), 15)
        .N(Centavos(v.calculado, 15), 15)
        .A(MaiusculoSemAcento(Copia(i.SequencialItemPagamento.Texto(), 1, 20)), 20)
        .N(Parametro().IdentificacaoEmpresa.Texto(), 20)
        .X(2)
        .X(6)
        .X(10);
    Registra(InicioDetalhe(kBanco, QStringLiteral("J")) + r.Texto());
}

// Supplements segment J with three parties in the same pattern of person type, document and name:
// payer, payee and drawer. It has the same segment letter J; the "52" after the blank and the two
// zeros sets it apart. It prints no amount and so needs no Valores.
void LeiauteSantander::GravaSegmentoJ52()
{
    const ColunasItemRemessa& i = Item();
    RegistroRemessa r;
    r.X(1)
        .A(QStringLiteral("00"), 2)
        .A(QStringLiteral("52"), 2)
        .A(PessoaFisicaOuJuridica(i.TipoPessoaPagador.Texto()), 1)
        .N(Copia(SomenteNumeros(i.CnpjCpfPagador.Texto()), 1, 15), 15)
        .A(Copia(SemAcentoMaiusculo(i.RazaoSocialPagador.Texto()), 1, 40), 40)
        .A(PessoaFisicaOuJuridica(i.TipoPessoaFavorecido.Texto()), 1)
        .N(Copia(SomenteNumeros(i.CnpjFavorecido.Texto()), 1, 15), 15)
        .A(Copia(SemAcentoMaiusculo(i.RazaoSocialFavorecido.Texto()), 1, 40), 40)
        .A(PessoaFisicaOuJuridica(i.TipoPessoaSacador.Texto()), 1)
        .N(Copia(SomenteNumeros(i.CnpjCpfSacador.Texto()), 1, 15), 15)
        .A(Copia(SemAcentoMaiusculo(i.RazaoSocialSacador.Texto()), 1, 40), 40)
        .X(53);
    Registra(InicioDetalhe(Parametro().CodigoBanco.Texto(), QStringLiteral("J")) + r.Texto());
}

void LeiauteSantander::GravaSegmentoI(const Valores& v)
{
    const ColunasItemRemessa& i = Item();
    const ColunasParametroRemessa& p = Parametro();
    // Nine characters of the twenty-character agreement: the end of the
    // company's identification with the bank.
    const QString convenio = p.CodigoConvenioSantander.Texto();
    RegistroRemessa r;
    // The payment date is the run's, not a column of the item, and the item's sequence is written
    // so that the record can be traced to it.
    r.A(QStringLiteral("0"), 1)
        .A(QStringLiteral("00"), 2)
        .X(15)
        .A(MaiusculoSemAcento(Copia(p.RazaoSocialEmpresa.Texto(), 1, 40)), 40)
        .A(QStringLiteral("OCT identificada"), 40)
        .N(Centavos(v.calculado, 15), 15)
        .N(Data(Execucao().DataPagamento()), 8)
        .A(MaiusculoSemAcento(Copia(i.SequencialItemPagamento.Texto(), 1, 20)), 20)
        .N(p.IdentificacaoEmpresa.Texto(), 20)
        .N(convenio.right(9), 9)
        .X(46)
        .X(10);
    Registra(InicioDetalhe(kBanco, QStringLiteral("I")) + r.Texto());
}

// Identifies the bill by its bar code and names the taxpayer in place of a payee. Due date and
// payment date stand side by side: the first comes from the item, the second from the run.
void LeiauteSantander::GravaSegmentoO(const Valores& v)
{
    const ColunasItemRemessa& i = Item();
    RegistroRemessa r;
    r.A(QStringLiteral("0"), 1)
        .A(QStringLiteral("00"), 2)
        .N(Copia(i.CodigoBarraBoleto.Texto(), 1, 44), 44)
        .A(Copia(i.NomeContribuinte.Texto(), 1, 30), 30)
        .N(Data(i.DataVencimentoSemFormato.Data()), 8)
        .N(Data(Execucao().DataPagamento()), 8)
        .N(Centavos(v.bruto, 15), 15)
        .A(MaiusculoSemAcento(Copia(i.SequencialItemPagamento.Texto(), 1, 20)), 20)
        .N(Parametro().IdentificacaoEmpresa.Texto(), 20)
        .X(68)
        .X(10);
    Registra(InicioDetalhe(kBanco, QStringLiteral("O")) + r.Texto());
}

// Writes the part common to all taxes, 96 characters after the 14 of the prefix, so the tax's own
// part starts at position 111. ParteTributoN must return exactly 120 characters for the ten
// closing blanks to end at 240.
void LeiauteSantander::GravaSegmentoN(const Valores& v)
{
    const ColunasItemRemessa& i = Item();
    RegistroRemessa r;
    r.A(QStringLiteral("0"), 1)
        .A(QStringLiteral("00"), 2)
        .A(MaiusculoSemAcento(Copia(i.SequencialItemPagamento.Texto(), 1, 20)), 20)
        .N(Parametro().IdentificacaoEmpresa.Texto(), 20)
        .A(Copia(i.NomeContribuinte.Texto(), 1, 30), 30)
        .N(Data(Execucao().DataPagamento()), 8)
        .N(Centavos(v.bruto, 15), 15);
    Registra(InicioDetalhe(kBanco, QStringLiteral("N")) + r.Texto() + ParteTributoN(v) + Espacos(10));
}

// Positions 111-230 of segment N: the tax's common head, then its modality's fields.
QString LeiauteSantander::ParteTributoN(const Valores& v) const
{
    const ColunasItemRemessa& i = Item();
    // The branch is chosen by the batch's modality, the same value that led GravaItem to segment
    // N.
    const QString modalidade = ModalidadeLote();
    // Keeps digits only and then the first ones up to the width, so an overlong number loses its
    // end: "123.456.789-0" in nine places becomes 123456789.
    const auto numeros = [](const Coluna& coluna, int largura) {
        return Copia(SemAcentoMaiusculo(SomenteNumeros(coluna.Texto())), 1, largura);
    };
    const QString tipoContribuinte = modalidade == QStringLiteral("17") ? SomenteNumeros(i.TipoContribuinte.Texto())
                                                                        : i.TipoContribuinte.Texto();
    RegistroRemessa r;
    // This head takes 22 of the 120 characters, so each branch below must add exactly 98. The
    // blanks at the end of a branch are what makes up the difference.
    r.A(Copia(i.CodigoReceitaTributo.Texto(), 1, 6), 6)
        .N(Copia(tipoContribuinte, 1, 2), 2)
        .N(Copia(SomenteNumeros(i.IdContribuinte.Texto()), 1, 14), 14);
    // Modality 17 gives the period, the gross amount and the additions as one sum, without a
    // payment or due date of its own.
    if (modalidade == QStringLiteral("17")) {
        r.A(QStringLiteral("17"), 2)
            .N(Copia(i.Exercicio.Texto(), 1, 6), 6)
            .N(Centavos(v.bruto, 15), 15)
            .N(Centavos(v.encargos, 15), 15)
            .N(QString(), 15)
            .X(45);
    } else if (modalidade == QStringLiteral("16")) {
        // Here the run's payment date comes first and the item's due date last, with the additions
        // again as one sum between them.
        r.A(QStringLiteral("16"), 2)
            .N(Data(Execucao().DataPagamento()), 8)
            .N(Copia(i.NumeroReferenciaTributo.Texto(), 1, 17), 17)
            .N(Centavos(v.bruto, 15), 15)
            .N(QString(), 15)
            .N(Centavos(v.encargos, 15), 15)
            .N(Data(i.DataVencimentoSemFormato.Data()), 8)
            .X(18);
    } else if (modalidade == QStringLiteral("18")) {
        // Fine and interest go out separately from the item's columns. The 22-character piece
        // before the amounts is built from the calculated amount, not from the gross one.
        r.A(QStringLiteral("18"), 2)
            .N(Data(Execucao().DataPagamento()), 8)
            .A(ReceitaEPercentualDarfSimples(v.calculado), 22)
            .N(Centavos(v.bruto, 15), 15)
            .N(Centavos(i.Multa.Centavos(), 15), 15)
            .N(Centavos(i.ValorMora.Centavos(), 15), 15)
            .X(21);
    } else if (modalidade == QStringLiteral("22") || modalidade == QStringLiteral("23")
               || modalidade == QStringLiteral("24")) {
        // Three modalities share these fields, and the code written first is what tells them
        // apart. Interest and fine are 14 wide here, not 15 as in the branch above, and interest
        // comes before the fine.
        r.A(modalidade, 2)
            .N(Data(i.DataVencimentoSemFormato.Data()), 8)
            .N(numeros(i.InscricaoEstadualTributo, 12), 12)
            .N(numeros(i.CodigoDividaAtiva, 13), 13)
            .N(Copia(i.Exercicio.Texto(), 1, 6), 6)
            .N(numeros(i.NumeroParcelaNotificacao, 13), 13)
            .N(Centavos(v.bruto, 15), 15)
            .N(Centavos(i.ValorMora.Centavos(), 14), 14)
            .N(Centavos(i.Multa.Centavos(), 14), 14)
            .X(1);
    } else {
        // 25, 26 and 27. Only 26 has its option digit before the new RENAVAM;
        // 25 and 27 keep that position blank, so the RENAVAM stays in place
        // and the record at 240 characters.
        const bool ipva26 = modalidade == QStringLiteral("26");
        // The position after the plate depends on the modality: 25 takes the first character of
        // the instalment column, while 26 and 27 get a fixed "5". As this is the final else, any
        // further modality routed to segment N would also get these vehicle fields unless it has a
        // branch of its own.
        r.N(SomenteNumeros(modalidade), 2)
            .N(Copia(i.Exercicio.Texto(), 1, 4), 4)
            .N(numeros(i.Renavam, 9), 9)
            .A(Copia(i.UnidadeFederativa.Texto(), 1, 2), 2)
            .N(numeros(i.CodigoMunicipio, 5), 5)
            .N(numeros(i.Placa, 7), 7)
            .A(modalidade == QStringLiteral("25") ? Copia(i.NumeroParcelaNotificacao.Texto(), 1, 1)
                                                  : QStringLiteral("5"),
               1);
        if (ipva26)
            r.A(QStringLiteral("1"), 1);
        else
            r.X(1);
        // The 55 blanks bring this branch to its 98 characters.
        r.N(numeros(i.NovoRenavam, 12), 12).X(55);
    }
    return r.Texto();
}

// The batch trailer has no fields particular to this bank; only the bank code is passed on.
void LeiauteSantander::GravaTrailerLote() { GravaTrailerLotePadrao(kBanco); }

void LeiauteSantander::GravaTrailerArquivo()
{
    // With 211 blanks here, the common start has to supply the first 29 characters of the record.
    Registra(InicioTrailerArquivo(kBanco) + Espacos(211));
}

}  // namespace korva::remessa
