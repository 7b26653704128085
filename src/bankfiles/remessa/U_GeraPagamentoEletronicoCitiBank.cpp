/*
 * Turns the items of one payment into a Citibank remittance: a PAY record for each item, then a
 * TRL with a count and the total to pay. The entry function hands a layout object to the execution
 * object that runs it. GravaRegistros sets up the columns and the sequence that GravaPagamento
 * reads from members, so it has to come first. The two functions at the end read finished lines
 * back by position, so changed field widths in PAY or TRL must be carried over to them.
 */
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoCitiBank.h"

#include "host/host_api.h"
#include "platform/db/Query.h"
#include "src/bankfiles/remessa/EstadoRemessa.h"
#include "src/bankfiles/remessa/TextoRemessa.h"
#include "src/bankfiles/remessa/TrailersCnab240.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/core/Texto.h"

void GeraPagamentoEletronicoCitiBank(korva::host::TF_Enviar_Pagamento_Banco** FormEnvio,
                                     korva::host::TF_Enviar_Pagamento_Banco_Senha* FormSenha)
{
    // The layout lives for this one call, so its columns and sequence cannot reach the next
    // payment. FormEnvio is dereferenced twice: both pointers must be set.
    korva::remessa::LeiauteCitiBank leiaute;
    korva::remessa::ExecucaoRemessa(**FormEnvio, *FormSenha, EstadoRemessa()).Executa(leiaute);
}

namespace korva::remessa {

using platform::Decimal;

namespace {

QString Centavos(std::int64_t centavos, int largura) { return FormataCentavos(centavos, largura); }
QString AAMMDD(const QDate& data) { return FormatDateTime(QStringLiteral("yymmdd"), data); }

}  // namespace

OpcoesRemessa LeiauteCitiBank::Opcoes() const
{
    OpcoesRemessa opcoes;
    // The folder is tested after the name is built; a payment without items
    // writes no file, once its name and an existing file were dealt with.
    opcoes.Variante = VarianteRemessa::A;
    opcoes.SemItensAposONome = true;
    // A chosen name that exists as well is asked for again.
    opcoes.PerguntaAteNomeLivre = true;
    opcoes.Programa = QStringLiteral("PRG GeraPagamentoEletronicoCitiBank");
    opcoes.ValidaCnpjCpf = true;
    opcoes.Modalidade = ModalidadeExigida::TodosItens;
    opcoes.MensagemModalidade = QStringLiteral("Modalidade de pagamento inválida ou não preenchida!");
    opcoes.Total = TotalEsperado::ValorTotalDosItens;
    return opcoes;
}

void LeiauteCitiBank::ValidaItem(ExecucaoRemessa& execucao)
{
    if (!validacaoResolvida_) {
        item_ = ColunasItemRemessa(execucao.Itens());
        validacaoResolvida_ = true;
    }
    // Both codes are compared as text, so the modality needs its leading zero: "073" matches, "73"
    // does not. A branch made only of spaces counts as missing.
    if (item_.Tipo.Texto() == QStringLiteral("D") && item_.ModalidadePagamento.Texto().trimmed() == QStringLiteral("073")
        && item_.CodigoFilial.Texto().trimmed().isEmpty())
        execucao.Rejeita(QStringLiteral(
            "Na Modalidade (Cheque Administrativo) deve ser informado a \"Filial de Destino\"!"));
}

void LeiauteCitiBank::GravaRegistros(ExecucaoRemessa& execucao)
{
    execucao_ = &execucao;
    parametro_ = ColunasParametroRemessa(execucao.Envio().Q_Parametro());
    auto& itens = execucao.Itens();
    item_ = ColunasItemRemessa(itens);
    auto& senha = execucao.Senha();
    senha.SetQuantidadeRegistrosGerados(0);
    senha.SetQuantidadeRegistrosControle(0);
    // Raised before each PAY, so the first one carries 2 and the second 3;
    // QuantidadeCitiBankConfere relies on that start.
    sequencia_ = 1;

    std::int64_t valorGerado = 0;
    std::int64_t totalPago = 0;
    double registros = 0;
    itens.First();
    // Read while the items stand on the first row, because the loop leaves them past the last one.
    const QString quantidade = Copia(item_.QtdPagamentos.Texto(), 1, 15);
    for (; !itens.Eof(); itens.Next()) {
        ++sequencia_;
        senha.SetQuantidadeRegistrosGerados(++registros);
        totalPago += GravaPagamento();
        valorGerado += item_.ValorBruto.Centavos();
        execucao.DefineValorGerado(valorGerado);
        ++execucao.Estado().QuantidadeTitulosGerados;
    }
    // One more for the TRL record: three items leave the counter four higher.
    ++execucao.Estado().QuantidadeTitulosGerados;
    senha.SetQuantidadeRegistrosControle(1);
    // The total the bank pays is that of the PAY records; the file check
    // still compares the gross amounts with the payment's.
    RegistroRemessa r;
    r.A(QStringLiteral("TRL"), 3)
        .N(quantidade, 15)
        .N(Centavos(totalPago, 15), 15)
        .N(QString(), 15)
        .N(quantidade, 15)
        .X(37);
    execucao.Grava(r.Texto());
}

std::int64_t LeiauteCitiBank::GravaPagamento()
{
    const ColunasItemRemessa& i = item_;
    const Decimal bruto = i.ValorBruto.Valor();
    Decimal valor = bruto;
    // Only type D is adjusted; other items pay the gross amount. Acrescimos() is taken off and
    // Deducoes() is added, so 100,00 with 2,00 and 5,00 gives 103,00.
    if (i.Tipo.Texto() == QStringLiteral("D")) {
        const AjustesTitulo a =
            CalculaAjustesTitulo(DadosAjusteDoItem(*i.Ajuste), execucao_->DataPagamento(), execucao_->Hoje());
        valor = bruto - a.Acrescimos() + a.Deducoes();
    }
    // Converted once: the same figure goes into the record and back to the caller, so the TRL
    // total is the exact sum of the PAY amounts, with no rounding difference.
    const std::int64_t centavos = valor.ToCents();
    // Decides where the supplier's account goes. For bank 745 it fills the later 10-character
    // field, followed by "01", and the bank, branch and 15-character account fields get no value;
    // for other banks it is the reverse, with "00".
    const bool citibank = i.CodigoBancoFornecedor.Texto() == QStringLiteral("745");
    const QString conta = i.ContaCorrente.Texto();

    RegistroRemessa r;
    // Each width moves what follows: 3 + 3 + 10 + 6 + 3 + 15 is 40, so the sequence starts at
    // position 41, and the amount at 76, where the checks below look for them.
    r.A(QStringLiteral("PAY"), 3)
        .A(QStringLiteral("076"), 3)
        .N(Copia(parametro_.NumeroConta.Texto(), 1, 10), 10)
        .N(AAMMDD(execucao_->DataPagamento()), 6)
        .N(Copia(i.CodigoCompensacao.Texto(), 1, 3), 3)
        .N(i.SequencialItemPagamento.Texto().trimmed(), 15)
        .N(QString::number(sequencia_), 8)
        .N(Copia(SomenteNumeros(i.CnpjFavorecido.Texto()), 1, 14), 14)
        .A(QStringLiteral("BRL"), 3)
        .X(10)
        .N(Centavos(centavos, 15), 15)
        .N(QString(), 6)
        .X(30)
        .X(30)
        .N(QString(), 6)
        .N(i.TipoDocumento.Texto().trimmed(), 2)
        .A(QStringLiteral("01"), 2)
        .A(MaiusculoSemAcento(Copia(i.RazaoSocialFavorecido.Texto(), 1, 80)), 80)
        .A(MaiusculoSemAcento(Copia(i.EnderecoFornecedor.Texto(), 1, 30)), 30)
        .A(MaiusculoSemAcento(Copia(i.CidadeFornecedor.Texto(), 1, 15)), 15)
        .A(MaiusculoSemAcento(Copia(i.UfFornecedor.Texto(), 1, 2)), 2)
        .N(Copia(FormataNumero8Digitos(i.CepFornecedor.Texto()), 1, 8), 8)
        .N(QString(), 11)
        .N(citibank ? QString() : Copia(i.CodigoBancoFornecedor.Texto(), 1, 3), 3)
        .N(citibank ? QString() : Copia(i.CodigoAgenciaFornecedor.Texto(), 1, 4), 4)
        .X(4)
        .N(citibank ? QString() : Copia(conta, 1, 15), 15)
        .X(1)
        .A(QStringLiteral("01"), 2)
        .X(30)
        .X(15)
        .X(2)
        .N(QString(), 10)
        .N(QString(), 20)
        .N(QString(), 15)
        .N(citibank ? Copia(conta, 1, 10) : QString(), 10)
        .A(citibank ? QStringLiteral("01") : QStringLiteral("00"), 2)
        .N(Copia(i.CodigoFilial.Texto(), 1, 3), 3)
        .N(Copia(i.LinhaDigitavelBoleto.Texto(), 1, 50), 50)
        .X(5)
        .X(45)
        .X(52);
    execucao_->Grava(r.Texto());
    return centavos;
}

bool QuantidadeCitiBankConfere(const QList<QByteArray>& linhas)
{
    // The empty test must come first, since last() may not be called on an empty list.
    if (linhas.isEmpty() || !linhas.last().startsWith("TRL"))
        return true;  // the trailer check reports a file without its TRL
    std::int64_t pagamentos = 0;
    for (const QByteArray& linha : linhas) {
        if (!linha.startsWith("PAY"))
            continue;
        ++pagamentos;
        // A gap, repeat or swap fails here: 2, 3, 4 passes, while 2, 4 stops at the second PAY,
        // which has to hold 3.
        if (NumeroDoCampo(linha, 41, 8) != pagamentos + 1)
            return false;
    }
    // Their number against the lines of the file is the trailer check's.
    const QByteArray& trailer = linhas.last();
    return NumeroDoCampo(trailer, 49, 15) == NumeroDoCampo(trailer, 4, 15);
}

bool TotalCitiBankConfere(const QList<QByteArray>& linhas)
{
    if (linhas.isEmpty() || !linhas.last().startsWith("TRL"))
        return true;
    std::int64_t soma = 0;
    for (const QByteArray& linha : linhas) {
        if (!linha.startsWith("PAY"))
            continue;
        const auto valor = NumeroDoCampo(linha, 76, 15);
        if (!valor)
            return false;
        soma += *valor;
    }
    return NumeroDoCampo(linhas.last(), 19, 15) == soma;
}

}  // namespace korva::remessa
