/*
 * Writes a payment as 240-character records for bank 399: a file header, lots made of a header,
 * items and a trailer, and a file trailer. ValidaItem tests the bank data of an item, and the
 * writing hooks share state through members. GravaHeaderLote stores the lot's modality and number
 * and restarts the item number; the segments and the lot trailer read these, so it must run before
 * them. Modalities 30 and 31 produce a segment J, the others A and B, and 34 a D as well. Finished
 * records go out through Registra.
 */
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoHSBC.h"

#include "host/host_api.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "src/bankfiles/remessa/AjustesTitulo.h"
#include "src/bankfiles/remessa/CamposRemessa.h"
#include "src/bankfiles/remessa/EstadoRemessa.h"
#include "src/bankfiles/remessa/TextoRemessa.h"
#include "src/foundation/core/Texto.h"

#include <QDateTime>

void GeraPagamentoEletronicoHSBC(korva::host::TF_Enviar_Pagamento_Banco** FormEnvio,
                                 korva::host::TF_Enviar_Pagamento_Banco_Senha* FormSenha)
{
    korva::remessa::LeiauteHSBC leiaute;
    korva::remessa::ExecucaoRemessa(**FormEnvio, *FormSenha, EstadoRemessa()).Executa(leiaute);
}

namespace korva::remessa {

namespace {

QString Texto(const platform::db::DataSet& dados, const char* campo)
{
    return dados.FieldByName(QString::fromLatin1(campo))->AsString();
}

// A CNPJ as a 14-digit field.
QString Cnpj(const QString& texto) { return Copia(FormataNumero15(texto), 2, 14); }

// This choice decides the segments, the purpose in the lot header, the shape of the lot trailer
// and several checks, so a new modality that uses segment J has to be added here.
bool Boleto(const QString& modalidade) { return Em(modalidade, {"30", "31"}); }

}  // namespace

// The item columns, looked up once per opening of the items.
struct LeiauteHSBC::Campos {
    explicit Campos(const platform::db::DataSet& d)
        : Tipo(d, "TIPO"),
          Modalidade(d, "MODALIDADE_PAGAMENTO"),
          Finalidade(d, "FINALIDADE_DOC"),
          SequencialItem(d, "SEQUENCIAL_ITEM_PAGAMENTO"),
          CodigoBancoFornecedor(d, "CODIGO_BANCO_FORNECEDOR"),
          CodigoAgenciaFornecedor(d, "CODIGO_AGENCIA_FORNECEDOR"),
          ContaCorrente(d, "CONTA_CORRENTE"),
          DigitoContaCorrente(d, "DIGITO_CONTA_CORRENTE"),
          ContaCorrenteHSBC(d, "CONTA_CORRENTE_HSBC"),
          DigitoContaCorrenteHSBC(d, "DIGITO_CONTA_CORRENTE_HSBC"),
          Carteira(d, "CARTEIRA"),
          NossoNumero(d, "NOSSO_NUMERO"),
          ValorBruto(d, "VALOR_BRUTO"),
          ValorDocumento(d, "VALOR_DOCUMENTO"),
          CodigoCompensacao(d, "CODIGO_COMPENSACAO"),
          RazaoSocialFavorecido(d, "RAZAO_SOCIAL_FAVORECIDO"),
          VencimentoSemFormato(d, "DATA_VENCIMENTO_SEM_FORMATO"),
          Vencimento(d, "DATA_VENCIMENTO"),
          TipoPessoaFavorecido(d, "TIPO_PESSOA_FAVORECIDO"),
          CnpjFavorecido(d, "CNPJ_FAVORECIDO"),
          EnderecoFornecedor(d, "ENDERECO_FORNECEDOR"),
          BairroFornecedor(d, "BAIRRO_FORNECEDOR"),
          CidadeFornecedor(d, "CIDADE_FORNECEDOR"),
          CepFornecedor(d, "CEP_FORNECEDOR"),
          UfFornecedor(d, "UF_FORNECEDOR"),
          CodigoParametroPagInss(d, "CODIGO_PARAMETRO_PAG_INSS"),
          DigitoCodigoBarra(d, "DIGITO_CODIGO_BARRA"),
          FatorVencimento(d, "FATOR_VENCIMENTO"),
          CampoLivre(d, "CAMPO_LIVRE"),
          Ajustes(d)
    {
    }
    Coluna Tipo, Modalidade, Finalidade, SequencialItem, CodigoBancoFornecedor, CodigoAgenciaFornecedor, ContaCorrente,
        DigitoContaCorrente, ContaCorrenteHSBC, DigitoContaCorrenteHSBC, Carteira, NossoNumero, ValorBruto,
        ValorDocumento, CodigoCompensacao, RazaoSocialFavorecido, VencimentoSemFormato, Vencimento,
        TipoPessoaFavorecido, CnpjFavorecido, EnderecoFornecedor, BairroFornecedor, CidadeFornecedor, CepFornecedor,
        UfFornecedor, CodigoParametroPagInss, DigitoCodigoBarra, FatorVencimento, CampoLivre;
    CamposAjusteTitulo Ajustes;
};

// Amounts of one item in whole cents.
struct LeiauteHSBC::Valores {
    std::int64_t Bruto = 0;
    // Both stay zero for an item whose type is not D, which is then paid at its gross amount.
    std::int64_t Acrescimos = 0;
    std::int64_t Deducoes = 0;
};

// Constructor and destructor are defined here because the class owns Campos through unique
// pointers, and deleting one needs the full type, which exists only in this source file.
LeiauteHSBC::LeiauteHSBC() = default;
LeiauteHSBC::~LeiauteHSBC() = default;

OpcoesRemessa LeiauteHSBC::Opcoes() const
{
    OpcoesRemessa opcoes;
    opcoes.Variante = VarianteRemessa::B;
    opcoes.Programa = QStringLiteral("PRG GeraPagamentoEletronicoHSBC");
    // Asked once: the file the user picks is written, even an existing one.
    opcoes.PerguntaAteNomeLivre = false;
    opcoes.ValidaCnpjCpf = true;
    opcoes.Modalidade = ModalidadeExigida::TodosItens;
    opcoes.MensagemModalidade = QStringLiteral("Modalidade de pagamento inválida ou não preenchida!");
    opcoes.Total = TotalEsperado::ValorTotalDosItens;
    return opcoes;
}

void LeiauteHSBC::ValidaItem(ExecucaoRemessa& execucao)
{
    if (!validacao_)
        validacao_ = std::make_unique<Campos>(execucao.Itens());
    const Campos& c = *validacao_;
    const QString modalidade = c.Modalidade.Texto();
    const QString banco = c.CodigoBancoFornecedor.Texto();
    // Compared as a number, so "399" and "0399" are both this bank, and a text that is no number
    // becomes 0.
    const bool hsbc = banco.trimmed().toInt() == 399;
    const QString kConta =
        QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");

    if (Em(modalidade, {"01", "02", "03", "05", "07", "30", "31", "34"}) && Vazio(banco))
        execucao.Rejeita(QStringLiteral("Código banco fornecedor incorreto!"));
    // The digit is tested with isEmpty, so "0" is accepted as a check digit. Modalities 01, 30 and
    // 31 need these fields only at bank 399; 03 needs them at any bank.
    if (Em(modalidade, {"01", "30", "31"}) && hsbc
        && (c.CodigoAgenciaFornecedor.Texto().isEmpty() || Vazio(c.ContaCorrente.Texto())
            || c.DigitoContaCorrente.Texto().isEmpty()))
        execucao.Rejeita(kConta);
    // Modality 02 needs just a branch, because GravaSegmentoA writes a fixed account of zeros for
    // it.
    if (modalidade == QStringLiteral("02") && Vazio(c.CodigoAgenciaFornecedor.Texto()))
        execucao.Rejeita(QStringLiteral("Verifique a Agencia e dígito da Agência!"));
    if (modalidade == QStringLiteral("03")
        && (Vazio(c.CodigoAgenciaFornecedor.Texto()) || Vazio(c.ContaCorrente.Texto())
            || c.DigitoContaCorrente.Texto().isEmpty()))
        execucao.Rejeita(kConta);
    if (Boleto(modalidade) && hsbc && Vazio(c.Carteira.Texto()))
        execucao.Rejeita(QStringLiteral(
            "O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 30 ou 31!"));
    if (modalidade == QStringLiteral("31") && hsbc && c.Finalidade.Texto().trimmed().toInt() != 50
        && Vazio(c.NossoNumero.Texto()))
        execucao.Rejeita(QStringLiteral(
            "O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!"));

    // An item outside every lot would be missing from the file, and a boleto
    // without its check digit would write a short segment J.
    const QString item = c.SequencialItem.Texto();
    RejeitaSemFinalidade(execucao, c.Finalidade.Texto(), item);
    if (Boleto(modalidade) && c.DigitoCodigoBarra.Texto().isEmpty())
        execucao.Rejeita(QStringLiteral("Item %1 sem o dígito do código de barras!").arg(item));
}

// Must run before GravaItem, which dereferences campos_ without testing it.
void LeiauteHSBC::IniciaGravacao() { campos_ = std::make_unique<Campos>(Execucao().Itens()); }

void LeiauteHSBC::GravaItem()
{
    const Campos& c = *campos_;
    IniciaItem();
    // Raised once per item and not per segment, so the A, B and D of one item carry the same
    // number. The lot header sets it back to zero, which makes the first item of a lot 1.
    ++numeroItem_;
    Valores v;
    v.Bruto = c.ValorBruto.Centavos();
    if (c.Tipo.Texto() == QStringLiteral("D")) {
        const AjustesTitulo ajustes =
            CalculaAjustesTitulo(DadosAjusteDoItem(c.Ajustes), Execucao().DataPagamento(), Execucao().Hoje());
        v.Acrescimos = ajustes.Acrescimos().ToCents();
        v.Deducoes = ajustes.Deducoes().ToCents();
    }
    // What counts for the item has to equal the amount written in its segment. With 10000 cents
    // gross, 200 Acrescimos and 500 Deducoes, segment A writes 9800 and the item counts 9800;
    // segment J writes 10300, and the Deducoes are added below to match.
    std::int64_t valorItem = v.Bruto - v.Acrescimos;
    if (!Boleto(modalidadeLote_)) {
        GravaSegmentoA(c, v);
        GravaSegmentoB(c);
        // Called once for each record after the item's first: once for A and B, a second time when
        // a D follows, and not at all for J.
        ProximoSegmento();
        // Segment D is a record of the lot like any other.
        if (c.Modalidade.Texto() == QStringLiteral("34")) {
            GravaSegmentoD(c, v);
            ProximoSegmento();
        }
    } else {
        GravaSegmentoJ(c, v);
        valorItem += v.Deducoes;
    }
    FimDoItem(valorItem, v.Bruto);
}

QString LeiauteHSBC::Inicio(QChar letra) const
{
    // These are the first 14 positions, 3 + 4 + 1 + 5 + 1, so a segment body has to add 226 to
    // reach 240.
    RegistroRemessa r;
    r.A(QStringLiteral("399"), 3)
        .N(numeroLote_, 4)
        .A(QStringLiteral("3"), 1)
        .N(QString::number(numeroItem_), 5)
        .A(letra, 1);
    return r.Texto();
}

// Positions 18-72 of the headers: the company's inscription, agreement,
// agency and account as the bank numbers it.
QString LeiauteHSBC::EmpresaEConta(bool primeiroDigito) const
{
    const auto& p = Execucao().Envio().Q_Parametro();
    const QString digito = Texto(p, "DIGITO_CONTA_HSBC");
    // The parts add up to the 55 positions both headers reserve: 1 + 14 + 6 + 14 + 5 + 1 + 12 + 1
    // + 1.
    RegistroRemessa r;
    r.A(QStringLiteral("2"), 1)
        .N(Cnpj(Texto(p, "CNPJ_EMPRESA")), 14)
        .N(Texto(p, "IDENTIFICACAO_EMPRESA"), 6)
        .X(14)
        .N(Texto(p, "CODIGO_AGENCIA"), 5)
        .X(1)
        .N(Texto(p, "NUMERO_CONTA_HSBC"), 12)
        .A(MaiusculasAscii(primeiroDigito ? Copia(digito, 1, 1) : digito), 1)
        .X(1);
    return r.Texto();
}

void LeiauteHSBC::GravaHeaderArquivo()
{
    const auto& p = Execucao().Envio().Q_Parametro();
    // Read once, so the date and time in the header belong to the same moment even around
    // midnight.
    const QDateTime agora = platform::Clock::Now();
    RegistroRemessa r;
    // Bank 399 and lot 0000; lot records put their own lot number in these four positions, and the
    // file trailer puts 9999.
    r.A(QStringLiteral("3990000"), 7)
        .A(QStringLiteral("0"), 1)
        .X(9)
        .A(EmpresaEConta(false), 55)
        .A(TextoCampo(Texto(p, "RAZAO_SOCIAL_EMPRESA"), 30), 30)
        .A(TextoCampo(Texto(p, "BANCO"), 30), 30)
        .X(10)
        .A(QStringLiteral("1"), 1)
        .A(DataDDMMAAAA(agora.date()), 8)
        .A(agora.time().toString(QStringLiteral("HHmmss")), 6)
        .N(Texto(Execucao().Envio().Q_Pagamento(), "NUMERO_PAGAMENTO"), 6)
        .A(QStringLiteral("02001600CPGY2K"), 14)
        .X(3)
        .X(11)
        .X(49);
    Registra(r.Texto());
}

void LeiauteHSBC::GravaHeaderLote()
{
    const auto& lote = Execucao().Envio().Q_Lote();
    // Kept in members because the segments and the lot trailer are written after this method
    // returns. The lot dataset has to stand on the lot being opened.
    modalidadeLote_ = Texto(lote, "MODALIDADE_PAGAMENTO");
    numeroLote_ = Texto(lote, "NUMERO_LOTE");
    numeroItem_ = 0;
    const auto& p = Execucao().Envio().Q_Parametro();
    RegistroRemessa r;
    r.A(QStringLiteral("399"), 3)
        .N(numeroLote_, 4)
        .A(QStringLiteral("1C"), 2)
        .N(Boleto(modalidadeLote_) ? QStringLiteral("01") : Texto(lote, "FINALIDADE_DOC"), 2)
        .N(modalidadeLote_, 2)
        .A(QStringLiteral("020"), 3)
        .X(1)
        .A(EmpresaEConta(true), 55)
        .A(TextoCampo(Texto(p, "RAZAO_SOCIAL_EMPRESA"), 30), 30)
        .X(40)
        .A(TextoCampo(Texto(p, "ENDERECO"), 30), 30)
        .X(5)
        .X(15)
        .A(TextoCampo(Texto(p, "CIDADE"), 20), 20)
        .N(Texto(p, "CEP"), 5)
        .N(Texto(p, "COMPLEMENTO_CEP"), 3)
        .A(TextoCampo(Texto(p, "UF"), 2), 2)
        .A(QStringLiteral("N"), 1)
        .X(17);
    Registra(r.Texto());
}

void LeiauteHSBC::GravaSegmentoA(const Campos& c, const Valores& v)
{
    const QString modalidade = c.Modalidade.Texto();
    QString agencia = c.CodigoAgenciaFornecedor.Texto();
    // Fixed values replace the supplier's account by modality: 34 loses branch and account, 05 and
    // 07 the branch, 02 the account. For 07 the account and its digit become ones instead of
    // zeros. Other modalities keep the stored values.
    if (Em(modalidade, {"05", "07", "34"}))
        agencia = QStringLiteral("00000");
    QString conta = c.ContaCorrenteHSBC.Texto();
    QString digito = Copia(c.DigitoContaCorrenteHSBC.Texto().trimmed(), 1, 1);
    if (Em(modalidade, {"02", "34"})) {
        conta = QStringLiteral("000000000000");
        digito = QStringLiteral("0");
    } else if (modalidade == QStringLiteral("07")) {
        conta = QStringLiteral("111111111111");
        digito = QStringLiteral("1");
    }
    RegistroRemessa r;
    r.A(QStringLiteral("000"), 3)
        .A(TextoCampo(c.CodigoCompensacao.Texto(), 3), 3)
        .N(c.CodigoBancoFornecedor.Texto(), 3)
        .N(agencia, 5)
        .X(1)
        .N(conta, 12)
        .A(digito, 1)
        .X(1)
        .A(TextoCampo(c.RazaoSocialFavorecido.Texto(), 30), 30)
        .A(c.SequencialItem.Texto().trimmed(), 16)
        .X(4)
        .N(DataDDMMAAAA(c.VencimentoSemFormato.Data()), 8)
        .A(QStringLiteral("R$"), 3)
        .X(17)
        .N(FormataCentavos(v.Bruto - v.Acrescimos, 13), 13)
        .A(QStringLiteral("N"), 1)
        .X(30)
        .X(12)
        .X(40)
        .X(12)
        .A(QStringLiteral("0"), 1)
        .X(10);
    Registra(Inicio(u'A') + r.Texto());
}

void LeiauteHSBC::GravaSegmentoB(const Campos& c)
{
    const QString cep = c.CepFornecedor.Texto();
    // The postal code is cut in two around its sixth character, the hyphen: "01310-100" gives
    // "01310" and "100". The column therefore has to hold the code with its hyphen.
    RegistroRemessa r;
    r.X(3)
        .A(PessoaFisicaOuJuridica(c.TipoPessoaFavorecido.Texto()), 1)
        .N(Cnpj(c.CnpjFavorecido.Texto()), 14)
        .A(TextoCampo(c.EnderecoFornecedor.Texto(), 30), 30)
        .X(5)
        .X(15)
        .A(TextoCampo(c.BairroFornecedor.Texto(), 15), 15)
        .A(TextoCampo(c.CidadeFornecedor.Texto(), 20), 20)
        .A(MaiusculasAscii(Copia(cep, 1, 5)), 5)
        .A(MaiusculasAscii(Copia(cep, 7, 3)), 3)
        .A(MaiusculasAscii(c.UfFornecedor.Texto()), 2)
        .X(113);
    Registra(Inicio(u'B') + r.Texto());
}

void LeiauteHSBC::GravaSegmentoD(const Campos& c, const Valores& v)
{
    // Six characters from the third on leave out the day: a due date of 15032024 gives 032024. The
    // amount is the same as in segment A, and the Acrescimos follow in a field of their own.
    RegistroRemessa r;
    r.X(25)
        .N(Cnpj(c.CnpjFavorecido.Texto()), 14)
        .N(c.CodigoParametroPagInss.Texto(), 4)
        .N(Copia(c.Vencimento.Texto(), 3, 6), 6)
        .N(FormataCentavos(v.Bruto - v.Acrescimos, 15), 15)
        .N(QString(), 15)
        .N(FormataCentavos(v.Acrescimos, 15), 15)
        .X(132);
    Registra(Inicio(u'D') + r.Texto());
}

void LeiauteHSBC::GravaSegmentoJ(const Campos& c, const Valores& v)
{
    const std::int64_t documento = c.ValorDocumento.Centavos();
    // At most one of these two is above zero: Deducoes win, and Acrescimos appear only without
    // them. Deducoes of 500 with Acrescimos of 200 give 500 and 0; without the Deducoes the pair
    // is 0 and 200.
    const std::int64_t deducoes = v.Deducoes > 0 ? v.Deducoes : 0;
    const std::int64_t acrescimos = v.Deducoes <= 0 && v.Acrescimos > 0 ? v.Acrescimos : 0;
    RegistroRemessa r;
    // After the leading 000, the next 44 positions are the boleto's barcode put together from its
    // parts: 3 for the bank, 1 for the currency code 9, 1 check digit, 4 for the due date factor,
    // 10 for the amount and 25 for the free field. A part of another width would shift everything
    // after it.
    r.A(QStringLiteral("000"), 3)
        .N(c.CodigoBancoFornecedor.Texto(), 3)
        .A(QStringLiteral("9"), 1)
        .A(Copia(c.DigitoCodigoBarra.Texto(), 1, 1), 1)
        .N(c.FatorVencimento.Texto(), 4)
        .N(FormataCentavos(documento, 10), 10)
        .A(MaiusculasAscii(RemoveAcentos(c.CampoLivre.Texto())), 25)
        .A(TextoCampo(c.RazaoSocialFavorecido.Texto(), 30), 30)
        .N(c.Vencimento.Texto(), 8)
        .X(2)
        .N(FormataCentavos(v.Bruto - v.Acrescimos + v.Deducoes, 13), 13)
        .X(2)
        .N(FormataCentavos(deducoes, 13), 13)
        .X(2)
        .N(FormataCentavos(acrescimos, 13), 13)
        .N(DataDDMMAAAA(Execucao().DataPagamento()), 8)
        .X(2)
        .N(FormataCentavos(documento, 13), 13)
        .X(2)
        .N(QString(), 13)
        .A(TextoCampo(c.SequencialItem.Texto(), 20), 20)
        .X(20)
        .X(2)
        .A(QStringLiteral("N"), 1)
        .X(15);
    Registra(Inicio(u'J') + r.Texto());
}

void LeiauteHSBC::GravaTrailerLote()
{
    RegistroRemessa r;
    r.A(QStringLiteral("399"), 3)
        .N(numeroLote_, 4)
        .A(QStringLiteral("5"), 1)
        .X(9)
        .N(QString::number(RegistrosLote()), 6)
        .X(3)
        .N(FormataCentavos(SomaLote(), 15), 15);
    // Both shapes fill the 199 positions left after the first 41: 1 + 15 + 183 for a J lot, one
    // blank run for the others.
    if (Boleto(modalidadeLote_))
        r.X(1).N(QString(), 15).X(183);
    else
        r.X(199);
    Registra(r.Texto());
}

void LeiauteHSBC::GravaTrailerArquivo()
{
    const auto& lote = Execucao().Envio().Q_Lote();
    RegistroRemessa r;
    // With no lot there is no row to read QTDE_LOTES from, so that field is given no value. The
    // cast makes the record count print as plain whole digits.
    r.A(QStringLiteral("3999999"), 7)
        .A(QStringLiteral("9"), 1)
        .X(9)
        .N(lote.IsEmpty() ? QString() : Texto(lote, "QTDE_LOTES"), 6)
        .N(QString::number(qint64(QuantidadeRegistros())), 6)
        .X(211);
    Registra(r.Texto());
}

}  // namespace korva::remessa
