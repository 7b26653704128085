/*
 * Writes the payment as lines of 400 characters: a header, one detail per item and a trailer. The
 * entry function hands the layout to Executa, and GravaRegistros then binds the columns, walks the
 * items and keeps the line number and three sums in cents that the trailer prints. FormaDa decides
 * which of three shapes the middle of a detail takes. The two functions at the end go the other
 * way and compare a finished trailer with its details, so their fixed positions must move with any
 * field width changed in the writers.
 */
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoSafra.h"

#include "host/host_api.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "src/bankfiles/remessa/EstadoRemessa.h"
#include "src/bankfiles/remessa/TextoRemessa.h"
#include "src/bankfiles/remessa/TrailersCnab240.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/core/Texto.h"

// FormEnvio, the pointer it points to and FormSenha must be non-null, since all three are
// dereferenced here.
void GeraPagamentoEletronicoSafra(korva::host::TF_Enviar_Pagamento_Banco** FormEnvio,
                                  korva::host::TF_Enviar_Pagamento_Banco_Senha* FormSenha)
{
    korva::remessa::LeiauteSafra leiaute;
    korva::remessa::ExecucaoRemessa(**FormEnvio, *FormSenha, EstadoRemessa()).Executa(leiaute);
}

namespace korva::remessa {

using platform::Decimal;

namespace {

const QString kCredito = QStringLiteral("CC, DOC, TED");
const QString kCreditoOuCheque = QStringLiteral("CC, DOC, TED, CHQ");
const QString kCheque = QStringLiteral("CHQ");

// This is a substring test, not a list search. The empty text has to be ruled out first because
// QString::contains finds it in any string, which would turn an item without a modality into an
// account credit.
bool Contida(const QString& modalidade, const QString& lista)
{
    return !modalidade.isEmpty() && lista.contains(modalidade);
}

// Dropping the two characters at index 4 removes the century: 25122031 becomes 251231.
QString DDMMAA(const QDate& data) { return DataDDMMAAAA(data).remove(4, 2); }
QString Centavos(std::int64_t centavos, int largura) { return FormataCentavos(centavos, largura); }

}  // namespace

// The credit list is tested first because a short text such as "C" occurs in both lists. What
// neither list contains, "COB" or an empty text for instance, takes the boleto form.
// TotaisSafraConferem calls this too, so a file is checked by the rule that wrote it.
LeiauteSafra::Forma LeiauteSafra::FormaDa(const QString& modalidade)
{
    if (Contida(modalidade, kCredito))
        return Forma::CreditoEmConta;
    if (Contida(modalidade, kCheque))
        return Forma::Cheque;
    return Forma::Boleto;
}

OpcoesRemessa LeiauteSafra::Opcoes() const
{
    OpcoesRemessa opcoes;
    opcoes.Variante = VarianteRemessa::A;
    opcoes.Programa = QStringLiteral("PRG #7326");
    opcoes.ValidaCnpjCpf = true;
    opcoes.Modalidade = ModalidadeExigida::SomenteTitulos;
    opcoes.MensagemModalidade = QStringLiteral("Modalidade de pagamento inválida ou não preenchida!");
    opcoes.Total = TotalEsperado::ValorTotalDosItens;
    return opcoes;
}

void LeiauteSafra::GravaRegistros(ExecucaoRemessa& execucao)
{
    // The writers below reach the run through this borrowed pointer, so it and the parameter
    // columns must be set before GravaHeader.
    execucao_ = &execucao;
    parametro_ = ColunasParametroRemessa(execucao.Envio().Q_Parametro());
    auto& itens = execucao.Itens();
    item_ = ColunasItemRemessa(itens);
    GravaHeader();
    // The header carries a fixed 000001, so the first detail becomes 2. With three items the
    // details are 2 to 4 and the trailer is 5, which is also the number of lines.
    sequencia_ = 1;
    valorGerado_ = 0;
    acrescimosBoletos_ = 0;
    deducoesBoletos_ = 0;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++sequencia_;
        GravaDetalhe();
        // Count and amount are passed on after each detail, so the run's state reflects the items
        // done so far even if a later one throws.
        ++execucao.Estado().QuantidadeTitulosGerados;
        execucao.DefineValorGerado(valorGerado_);
    }
    ++sequencia_;
    GravaTrailer();
}

// The widths add up to 400. The run of 287 blanks fills what the other fields leave, so widening a
// field means shortening that run.
void LeiauteSafra::GravaHeader()
{
    const ColunasParametroRemessa& p = parametro_;
    RegistroRemessa r;
    r.A(QStringLiteral("0"), 1)
        .A(QStringLiteral("1"), 1)
        .A(QStringLiteral("REMESSA"), 7)
        .A(QStringLiteral("11"), 2)
        .A(QStringLiteral("PAGTOS FORNECED"), 15)
        .N(Copia(p.IdentificacaoEmpresa.Texto(), 1, 8), 8)
        .A(QStringLiteral("S"), 1)
        .X(2)
        .N(Copia(p.CodigoAgencia.Texto(), 1, 7), 7)
        .X(2)
        .A(MaiusculoSemAcento(Copia(p.RazaoSocialEmpresa.Texto(), 1, 30)), 30)
        .N(Copia(p.CodigoBanco.Texto(), 1, 3), 3)
        .A(MaiusculoSemAcento(Copia(p.Banco.Texto(), 1, 15)), 15)
        .N(DDMMAA(execucao_->Hoje()), 6)
        .X(287)
        .A(QStringLiteral("S"), 1)
        .N(Copia(execucao_->Envio().Q_Pagamento().FieldByName("NUMERO_PAGAMENTO")->AsString(), 1, 6), 6)
        .A(QStringLiteral("000001"), 6);
    execucao_->Grava(r.Texto());
}

// A detail has three stretches: 142 characters common to all forms, 218 that depend on the form
// and 40 common ones at the end. Each branch of the switch must keep its 218, or the closing
// fields and the positions read by the check functions shift.
void LeiauteSafra::GravaDetalhe()
{
    const ColunasItemRemessa& i = item_;
    const ColunasParametroRemessa& p = parametro_;
    const QString modalidade = i.ModalidadePagamento.Texto();
    const bool titulo = i.Tipo.Texto() == QStringLiteral("D");
    const Decimal bruto = i.ValorBruto.Valor();
    Decimal acrescimos;
    Decimal deducoes;
    if (titulo) {
        const AjustesTitulo a =
            CalculaAjustesTitulo(DadosAjusteDoItem(*i.Ajuste), execucao_->DataPagamento(), execucao_->Hoje());
        acrescimos = a.Acrescimos();
        deducoes = a.Deducoes();
        // Without a document value, a COB or CAB title drops its adjustments, so the document
        // amount below equals the gross one.
        if ((modalidade == QStringLiteral("COB") || modalidade == QStringLiteral("CAB"))
            && i.ValorDocumento.Valor().IsZero()) {
            acrescimos = Decimal();
            deducoes = Decimal();
        }
    }
    const std::int64_t brutoCentavos = bruto.ToCents();
    const std::int64_t acrescimosCentavos = acrescimos.ToCents();
    const std::int64_t deducoesCentavos = deducoes.ToCents();
    // Works back from the gross amount to the title's own: 105.00 gross with 10.00 added and 5.00
    // deducted gives 105 - 10 + 5 = 100.00. The exact values are combined before the conversion to
    // cents, so the parts are not rounded one by one first.
    const std::int64_t documento = (bruto - acrescimos + deducoes).ToCents();
    valorGerado_ += brutoCentavos;

    // A filled payee name switches document number, name and person type together to the payee;
    // otherwise they come from the supplier.
    const bool favorecido = !i.RazaoSocialFavorecido.Texto().isEmpty();
    QString numeroTitulo = i.NumeroTitulo.Texto();
    // Takes out the first hyphen and the first slash, one of each: "123-4/5" becomes "12345". This
    // happens before the cut to ten characters, so the separators use up no room.
    for (const QChar separador : {u'-', u'/'}) {
        const qsizetype posicao = numeroTitulo.indexOf(separador);
        if (posicao >= 0)
            numeroTitulo.remove(posicao, 1);
    }
    QString pessoa = QStringLiteral(" ");
    if (Contida(modalidade, kCredito))
        pessoa = (favorecido ? i.TipoPessoaFavorecido : i.TipoPessoa).Texto() == QStringLiteral("F")
                     ? QStringLiteral("1")
                     : QStringLiteral("2");

    RegistroRemessa r;
    // The 25-character item key is the type followed by the sequence in 24 digits. The amount near
    // the end of this stretch is the gross for credits and cheques and the document amount for the
    // rest; the gross is written again in the closing fields for every form.
    r.A(QStringLiteral("1"), 1)
        .N(p.TipoInscricaoEmpresa.Texto(), 2)
        .N(Copia(SomenteNumeros(p.CnpjEmpresa.Texto()), 1, 14), 14)
        .N(Copia(p.IdentificacaoEmpresa.Texto(), 1, 8), 8)
        .X(3)
        .N(Copia(p.CodigoAgencia.Texto(), 1, 7), 7)
        .X(2)
        .A(i.Tipo.Texto() + CompletaZerosEsquerda(i.SequencialItemPagamento.Texto().trimmed(), 24), 25)
        .N(Copia((favorecido ? i.CpfFavorecido : i.CpfFornecedor).Texto(), 1, 14), 14)
        .A(MaiusculoSemAcento(i.TipoDocumento.Texto()), 3)
        .A(Copia(numeroTitulo, 1, 10), 10)
        .A(QStringLiteral("1"), 1)
        .X(16)
        .A(pessoa, 1)
        .A(QStringLiteral("C"), 1)
        .N(i.IndicativoFormaPagamento.Texto(), 2)
        .N(i.SequencialTituloPagar.Texto(), 10)
        .N(DDMMAA(i.DataVencimentoSemFormato.Data()), 6)
        .N(Centavos(Contida(modalidade, kCreditoOuCheque) ? brutoCentavos : documento, 13), 13)
        .A(Copia(modalidade, 1, 3), 3);

    const QString nome = MaiusculoSemAcento(Copia((favorecido ? i.RazaoSocialFavorecido : i.RazaoSocialFornecedor).Texto(), 1, 30));
    const QString agenciaEmpresa = CompletaZerosEsquerda(Copia(p.CodigoAgencia.Texto(), 1, 7), 7);
    switch (FormaDa(modalidade)) {
    case Forma::CreditoEmConta:
        r.N(i.CodigoBancoFornecedor.Texto(), 3)
            .N(Copia(i.CodigoAgenciaFornecedor.Texto(), 1, 7), 7)
            .A(QStringLiteral("000"), 3)
            .N(Copia(i.ContaCorrente.Texto(), 1, 10), 10)
            .X(20)
            .A(agenciaEmpresa, 7)
            .X(16)
            .N(Copia(i.CodigoIspb.Texto(), 1, 8), 8)
            .X(31)
            .N(QString(), 16)
            .A(nome, 30)
            .X(10)
            .X(44)
            .N(QString(), 13);
        break;
    case Forma::Cheque:
        r.N(QString(), 3)
            .N(QString(), 7)
            .N(QString(), 3)
            .N(QString(), 10)
            .X(20)
            .N(QString(), 7)
            .X(16)
            .X(8)
            .X(31)
            .N(QString(), 16)
            .A(nome, 30)
            .X(10)
            .X(44)
            .N(QString(), 13);
        break;
    case Forma::Boleto:
        // The bank's number is taken from its 16th character on; passing the full size as length
        // simply means "to the end".
        r.N(Copia(i.CodigoBancoFornecedor.Texto(), 1, 3), 3)
            .N(QString(), 7)
            .N(QString(), 3)
            .N(QString(), 10)
            .X(20)
            .A(agenciaEmpresa, 7)
            .N(Copia(i.NossoNumero.Texto(), 16, i.NossoNumero.Texto().size()), 16)
            .X(8)
            .X(31)
            .N(i.CodigoBancoFornecedor.Texto(), 3)
            .N(Centavos(deducoesCentavos, 13), 13)
            .A(nome, 30)
            .X(10)
            .N(Copia(i.CodigoBarraBoleto.Texto(), 1, 44), 44)
            .N(Centavos(acrescimosCentavos, 13), 13);
        // Raised in this branch alone, because the other forms do not print these amounts.
        acrescimosBoletos_ += acrescimosCentavos;
        deducoesBoletos_ += deducoesCentavos;
        break;
    }
    const bool credito = FormaDa(modalidade) == Forma::CreditoEmConta;
    r.N(DDMMAA(i.DataPagamentoSemFormato.Data()), 6)
        .N(Centavos(brutoCentavos, 13), 13)
        .A(QStringLiteral("R$"), 4)
        .X(8)
        .A(credito ? Copia(i.DigitoAgenciaFornecedor.Texto(), 1, 1) : QString(), 1)
        .X(2)
        .N(QString::number(sequencia_), 6);
    execucao_->Grava(r.Texto());
}

// The gross total goes out at positions 125 and 365, the additions at 249 and the deductions at
// 346. GravaRegistros has already advanced sequencia_ for this line.
void LeiauteSafra::GravaTrailer()
{
    RegistroRemessa r;
    r.A(QStringLiteral("9"), 1)
        .X(123)
        .N(Centavos(valorGerado_, 15), 15)
        .X(109)
        .N(Centavos(acrescimosBoletos_, 15), 15)
        .X(82)
        .N(Centavos(deducoesBoletos_, 15), 15)
        .X(4)
        .N(Centavos(valorGerado_, 15), 15)
        .X(15)
        .N(QString::number(sequencia_), 6);
    execucao_->Grava(r.Texto());
}

namespace {

struct SomasSafra {
    std::int64_t bruto = 0;
    std::int64_t acrescimos = 0;
    std::int64_t deducoes = 0;
    bool lidas = true;
};

// One unreadable field clears lidas and nothing sets it again, so a partial sum can never pass as
// a match.
void Soma(std::int64_t& soma, bool& lidas, const QByteArray& linha, int inicio, int tamanho)
{
    const auto valor = NumeroDoCampo(linha, inicio, tamanho);
    if (valor)
        soma += *valor;
    else
        lidas = false;
}

}  // namespace

bool TotaisSafraConferem(const QList<QByteArray>& linhas)
{
    if (linhas.isEmpty() || !linhas.last().startsWith('9'))
        return true;  // the length check reports a file without its trailer
    SomasSafra s;
    // Starts after the header and stops before the trailer. A file with just those two lines sums
    // to zero, which its trailer must then show.
    for (qsizetype i = 1; i + 1 < linhas.size(); ++i) {
        const QByteArray& detalhe = linhas[i];
        Soma(s.bruto, s.lidas, detalhe, 367, 13);
        // QByteArray::mid counts from 0 while the positions given to NumeroDoCampo count from 1,
        // so this field starts at position 140 of the line.
        const QString modalidade = QString::fromLatin1(detalhe.mid(139, 3)).trimmed();
        if (LeiauteSafra::FormaDa(modalidade) == LeiauteSafra::Forma::Boleto) {
            Soma(s.acrescimos, s.lidas, detalhe, 348, 13);
            Soma(s.deducoes, s.lidas, detalhe, 251, 13);
        }
    }
    const QByteArray& trailer = linhas.last();
    // An unreadable trailer field yields no value, which compares unequal to any sum and fails the
    // check.
    return s.lidas && NumeroDoCampo(trailer, 125, 15) == s.bruto && NumeroDoCampo(trailer, 365, 15) == s.bruto
           && NumeroDoCampo(trailer, 249, 15) == s.acrescimos && NumeroDoCampo(trailer, 346, 15) == s.deducoes;
}

bool QuantidadeSafraConfere(const QList<QByteArray>& linhas)
{
    if (linhas.isEmpty() || !linhas.last().startsWith('9'))
        return true;
    if (NumeroDoCampo(linhas.last(), 395, 6) != linhas.size())
        return false;
    // Every line, header and trailer included, must carry its own place counted from 1, so a lost,
    // repeated or swapped line is noticed.
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (NumeroDoCampo(linhas[i], 395, 6) != i + 1)
            return false;
    }
    return true;
}

}  // namespace korva::remessa
