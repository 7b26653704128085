#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoCNAB240.h"

#include "host/host_api.h"
#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "src/bankfiles/remessa/CamposRemessa.h"
#include "src/bankfiles/remessa/EstadoRemessa.h"
#include "src/bankfiles/remessa/TextoRemessa.h"
#include "src/foundation/core/DigitosVerificadores.h"
#include "src/foundation/core/FatorVencimento.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/core/Texto.h"

#include <QDateTime>

void GeraPagamentoEletronicoCNAB240(korva::host::TF_Enviar_Pagamento_Banco** FormEnvio,
                                    korva::host::TF_Enviar_Pagamento_Banco_Senha* FormSenha)
{
    korva::remessa::LeiauteCNAB240Generico leiaute;
    korva::remessa::ExecucaoRemessa(**FormEnvio, *FormSenha, EstadoRemessa()).Executa(leiaute);
}

namespace korva::remessa {

using platform::Decimal;
using platform::Rounding;

namespace {

bool Em(const QString& valor, std::initializer_list<const char*> lista)
{
    for (const char* item : lista) {
        if (valor == QLatin1String(item))
            return true;
    }
    return false;
}

bool Vazio(const QString& texto) { return texto.trimmed().isEmpty(); }

QString Data(const QDate& data) { return DataDDMMAAAA(data); }

QString Centavos(std::int64_t centavos, int largura) { return FormataCentavos(centavos, largura); }

// Whether the first ten characters of a title number, without its first "-"
// and its first "/", read as a number.
bool NumeroTituloValido(QString numero)
{
    const qsizetype traco = numero.indexOf(u'-');
    if (traco >= 0)
        numero.remove(traco, 1);
    const qsizetype barra = numero.indexOf(u'/');
    if (barra >= 0)
        numero.remove(barra, 1);
    bool ok = false;
    Copia(numero, 1, 10).toLongLong(&ok);
    return ok;
}

}  // namespace

// Amounts of one item, in whole cents, each computed once from the exact values.
struct LeiauteCNAB240Generico::Valores {
    std::int64_t bruto = 0;
    std::int64_t acrescimos = 0;
    std::int64_t deducoes = 0;
    std::int64_t nominal = 0;
    std::int64_t abatimento = 0;
    std::int64_t mora = 0;
};

OpcoesRemessa LeiauteCNAB240Generico::Opcoes() const
{
    OpcoesRemessa opcoes;
    opcoes.Variante = VarianteRemessa::B;
    opcoes.Programa = QStringLiteral("PRG GeraPagamentoEletronicoCNAB240");
    opcoes.ValidaCnpjCpf = false;
    opcoes.Modalidade = ModalidadeExigida::TodosItens;
    opcoes.MensagemModalidade = QStringLiteral("Modalidade de pagamento inválida ou não preenchida!");
    // The file check compares what was written with the payment's real total,
    // so that a payment whose items did not all reach the file stays unsent.
    opcoes.Total = TotalEsperado::ValorTotalDosItens;
    return opcoes;
}

bool LeiauteCNAB240Generico::ModalidadeComSegmentos(const QString& modalidade)
{
    return Em(modalidade, {"01", "03", "05", "41", "43", "30", "31", "11", "16", "17", "18"});
}

void LeiauteCNAB240Generico::ValidaItem(ExecucaoRemessa& execucao)
{
    const auto& itens = execucao.Itens();
    const auto campo = [&](const char* nome) { return itens.FieldByName(QString::fromLatin1(nome))->AsString(); };
    const QString modalidade = campo("MODALIDADE_PAGAMENTO").trimmed();
    const QString bancoFornecedor = campo("CODIGO_BANCO_FORNECEDOR").trimmed();
    const QString digitoCodigoBarra = campo("DIGITO_CODIGO_BARRA");
    const QString codigoIndice = campo("CODIGO_INDICE");

    if (Em(modalidade, {"01", "03", "05", "41", "43", "30", "31"}) && Vazio(bancoFornecedor))
        execucao.Rejeita(QStringLiteral("Código banco fornecedor incorreto!"));
    if (modalidade == QStringLiteral("02")
        && (Vazio(campo("CODIGO_AGENCIA_FORNECEDOR")) || Vazio(campo("DIGITO_AGENCIA_FORNECEDOR"))))
        execucao.Rejeita(QStringLiteral("Verifique a Agencia e dígito da Agência!"));
    if (Em(modalidade, {"01", "03", "05", "41", "43"})
        && (Vazio(campo("CODIGO_AGENCIA_FORNECEDOR")) || Vazio(campo("DIGITO_AGENCIA_FORNECEDOR"))
            || Vazio(campo("CONTA_CORRENTE")) || Vazio(campo("DIGITO_CONTA_CORRENTE"))))
        execucao.Rejeita(QStringLiteral(
            "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!"));
    if (modalidade == QStringLiteral("31")) {
        const bool bradesco = bancoFornecedor == QStringLiteral("237");
        if (bradesco && Vazio(campo("CARTEIRA")))
            execucao.Rejeita(QStringLiteral(
                "O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"));
        const QString referencia = bradesco ? campo("NOSSO_NUMERO") : campo("CAMPO_LIVRE");
        if (referencia.trimmed().size() <= 4 || Vazio(digitoCodigoBarra) || Vazio(codigoIndice))
            execucao.Rejeita(QStringLiteral(
                "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!"));
        if (Vazio(campo("FATOR_VENCIMENTO")))
            execucao.Rejeita(QStringLiteral(
                "O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!"));
    }
    if (campo("TIPO") == QStringLiteral("D") && modalidade == QStringLiteral("01")
        && Em(campo("TIPO_DOCUMENTO").trimmed(), {"01", "03"}) && !NumeroTituloValido(campo("NUMERO_TITULO")))
        execucao.Rejeita(QStringLiteral(
            "Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!"));

    const auto& parametro = execucao.Envio().Q_Parametro();
    const auto parametroTexto = [&](const char* nome) {
        return parametro.FieldByName(QString::fromLatin1(nome))->AsString();
    };
    if (Vazio(parametroTexto("VERSAO_LEIAUTE_ARQUIVO_PAGFOR")) || Vazio(parametroTexto("DENSIDADE_GRAVACAO_PAGFOR")))
        execucao.Rejeita(QStringLiteral("Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não "
                                        "estão preenchidos corretamente no Cadastro do Banco ")
                         + parametroTexto("CODIGO_BANCO"));

    // An item this layout writes no record for would be missing from a file
    // that is still sent: it is refused instead.
    if (!modalidade.isEmpty() && !ModalidadeComSegmentos(modalidade))
        execucao.Rejeita(QStringLiteral("A modalidade de pagamento ") + modalidade
                         + QStringLiteral(" não é gerada no leiaute CNAB 240 genérico!"));
}

void LeiauteCNAB240Generico::GravaRegistros(ExecucaoRemessa& execucao)
{
    execucao_ = &execucao;
    sequenciaDetalhe_ = 0;
    registrosLote_ = 1;
    somaLote_ = 0;
    valorGerado_ = 0;
    quantidadeRegistros_ = 0;
    quantidadeControle_ = 0;
    PublicaContagens();

    // Every field this layout writes is found once per opening of its dataset.
    auto& envio = execucao.Envio();
    auto& lote = envio.Q_Lote();
    parametro_.emplace(envio.Q_Parametro());
    pagamento_.emplace(envio.Q_Pagamento());
    lote.Close();
    lote.ParamByName(QStringLiteral("SEQUENCIAL_PAGAMENTO"))->SetAsFloat((*pagamento_)("SEQUENCIAL_PAGAMENTO").AsFloat());
    lote.Open();
    lote_.emplace(lote);
    item_.emplace(execucao.Itens());
    dataPagamento_ = execucao.DataPagamento();

    bool cabecalhoGravado = false;
    lote.First();
    while (!lote.Eof()) {
        if (!cabecalhoGravado) {
            GravaHeaderArquivo();
            cabecalhoGravado = true;
            ++quantidadeControle_;
            ++quantidadeRegistros_;
        }
        GravaHeaderLote();
        ++registrosLote_;
        ++quantidadeControle_;
        ++quantidadeRegistros_;
        PublicaContagens();

        const QString modalidade = lote_->Texto("MODALIDADE_PAGAMENTO");
        const QString finalidade = lote_->Texto("FINALIDADE_DOC");
        QStringList condicoes{QStringLiteral("WHERE V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO ")};
        condicoes << (finalidade.isEmpty() ? QStringLiteral("  AND V.FINALIDADE_DOC is null ")
                                           : QStringLiteral("  AND V.FINALIDADE_DOC = :FINALIDADE_DOC "));
        execucao.ReabreItens(condicoes, [&](platform::db::Query& itens) {
            itens.ParamByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->SetAsString(modalidade);
            if (!finalidade.isEmpty())
                itens.ParamByName(QStringLiteral("FINALIDADE_DOC"))->SetAsString(finalidade);
        });
        item_->Reinicia();

        auto& itens = execucao.Itens();
        if (!itens.IsEmpty()) {
            sequenciaDetalhe_ = 0;
            itens.First();
            while (!itens.Eof()) {
                GravaItem();
                itens.Next();
            }
        }
        GravaTrailerLote();
        ++quantidadeRegistros_;
        ++quantidadeControle_;
        registrosLote_ = 1;
        somaLote_ = 0;
        PublicaContagens();
        lote.Next();
    }
    ++quantidadeRegistros_;
    ++quantidadeControle_;
    PublicaContagens();
    GravaTrailerArquivo();
}

void LeiauteCNAB240Generico::Registra(const QString& registro) { execucao_->Grava(registro); }

void LeiauteCNAB240Generico::PublicaContagens()
{
    auto& senha = execucao_->Senha();
    senha.SetQuantidadeRegistrosGerados(quantidadeRegistros_);
    senha.SetQuantidadeRegistrosControle(quantidadeControle_);
    execucao_->DefineValorGerado(valorGerado_);
}

void LeiauteCNAB240Generico::ProximoSegmento()
{
    ++sequenciaDetalhe_;
    ++registrosLote_;
    ++quantidadeRegistros_;
    ++execucao_->Estado().QuantidadeTitulosGerados;
}

void LeiauteCNAB240Generico::GravaItem()
{
    const auto valor = [&](const char* nome) { return (*item_)(nome).AsDecimal(); };
    const QDate dataPagamento = dataPagamento_;
    const QDate hoje = execucao_->Hoje();

    ++sequenciaDetalhe_;
    Valores v;
    const Decimal bruto = valor("VALOR_BRUTO");
    Decimal acrescimos;
    Decimal deducoes;
    if ((*item_)("TIPO").AsString() == QStringLiteral("D")) {
        acrescimos = valor("DESPESAS") + valor("TAXA_BOLETO") + valor("VALOR_MORA") + valor("MULTA");
        deducoes = valor("ABATIMENTO");
        const QDate dataDesconto = DataDoCampo((*item_)("DATA_DESCONTO1"));
        if (dataDesconto.isValid() && dataDesconto >= dataPagamento) {
            const bool percentual = (*item_)("TIPO_DESCONTO").AsString() == QStringLiteral("P");
            deducoes = deducoes + (percentual ? (bruto * valor("DESCONTO")).Divide(100, 6, Rounding::HalfAwayFromZero) : valor("DESCONTO"));
        }
        const QDate vencimento = DataDoCampo((*item_)("DATA_VENCIMENTO_ORIGINAL"));
        if (vencimento.isValid() && vencimento >= dataPagamento && hoje < vencimento)
            deducoes = deducoes + valor("DESCONTO_DIARIO") * hoje.daysTo(vencimento);
    }
    v.bruto = bruto.ToCents();
    v.acrescimos = acrescimos.ToCents();
    v.deducoes = deducoes.ToCents();
    v.nominal = (bruto - acrescimos + deducoes).ToCents();
    v.abatimento = valor("ABATIMENTO").ToCents();
    v.mora = valor("VALOR_MORA").ToCents();

    const QString modalidade = lote_->Texto("MODALIDADE_PAGAMENTO");
    if (Em(modalidade, {"01", "03", "05", "41", "43"})) {
        GravaSegmentoA(v);
        ProximoSegmento();
        GravaSegmentoB(v);
    } else if (Em(modalidade, {"30", "31"})) {
        GravaSegmentoJ(v);
        ProximoSegmento();
        GravaSegmentoJ52();
    } else if (modalidade == QStringLiteral("11")) {
        GravaSegmentoO(v);
        if ((*item_)("PAGAMENTO_FGTS").AsInteger() == 1) {
            ProximoSegmento();
            GravaSegmentoW();
        }
    } else if (Em(modalidade, {"16", "17", "18"})) {
        GravaSegmentoN(v);
    } else {
        // Items of such modalities are refused before anything is written.
        throw platform::Exception(QStringLiteral("A modalidade de pagamento ") + modalidade
                                  + QStringLiteral(" não é gerada no leiaute CNAB 240 genérico!"));
    }

    ++registrosLote_;
    ++quantidadeRegistros_;
    ++execucao_->Estado().QuantidadeTitulosGerados;
    somaLote_ += v.bruto;
    valorGerado_ += v.bruto;
    PublicaContagens();
}

// --- records ----------------------------------------------------------------

void LeiauteCNAB240Generico::GravaHeaderArquivo()
{
    const auto t = [&](const char* nome) { return parametro_->Texto(nome); };
    const QDateTime agora = platform::Clock::Now();
    const QString digitoConta = t("DIGITO_CONTA");
    const bool pix = (*pagamento_)("REMESSA_PIX").AsInteger() == 1;

    RegistroRemessa r;
    r.N(t("CODIGO_BANCO"), 3)
        .N(QStringLiteral("0000"), 4)
        .N(QStringLiteral("0"), 1)
        .X(9)
        .N(TipoInscricao(t("TIPO_INSCRICAO_EMPRESA")), 1)
        .N(Copia(SomenteNumeros(t("CNPJ_EMPRESA")), 1, 14), 14)
        .A(t("CODIGO_CONVENIO_PAGAMENTO"), 20)
        .N(Copia(t("CODIGO_AGENCIA"), 1, 5), 5)
        .A(Copia(t("DIGITO_AGENCIA"), 1, 1), 1)
        .N(Copia(t("NUMERO_CONTA"), 1, 12), 12)
        .A(MaiusculasAscii(Copia(digitoConta, 1, 1)), 1)
        .A(MaiusculasAscii(Copia(digitoConta, 2, 1)), 1)
        .A(MaiusculoSemAcento(Copia(t("RAZAO_SOCIAL_EMPRESA"), 1, 30)), 30)
        .A(MaiusculoSemAcento(Copia(t("BANCO"), 1, 30)), 30)
        .X(10)
        .N(QStringLiteral("1"), 1)
        .N(Data(agora.date()), 8)
        .N(FormatDateTime(QStringLiteral("hhnnss"), agora), 6)
        .N((*pagamento_)("NUMERO_PAGAMENTO").AsString(), 6)
        .N(t("VERSAO_LEIAUTE_ARQUIVO_PAGFOR"), 3)
        .N(t("DENSIDADE_GRAVACAO_PAGFOR"), 5)
        .A(pix ? QStringLiteral("PIX") : QString(), 20)
        .X(49);
    Registra(r.Texto());
}

void LeiauteCNAB240Generico::GravaHeaderLote()
{
    const auto t = [&](const char* nome) { return parametro_->Texto(nome); };
    const QString modalidade = lote_->Texto("MODALIDADE_PAGAMENTO");
    const QString digitoConta = t("DIGITO_CONTA");

    QString versao;
    if (Em(modalidade, {"01", "02", "03", "05", "41", "43", "44", "45", "47"}))
        versao = t("CODIGO_BANCO").toInt() == 41 ? t("VERSAO_LEIAUTE_ARQUIVO_PAGFOR") : QStringLiteral("045");
    else if (Em(modalidade, {"30", "31"}))
        versao = QStringLiteral("040");
    else if (Em(modalidade, {"11", "16", "17", "18", "21", "22", "23", "24"}))
        versao = QStringLiteral("012");
    else
        throw platform::Exception(QStringLiteral("A modalidade de pagamento ") + modalidade
                                  + QStringLiteral(" não é gerada no leiaute CNAB 240 genérico!"));
    const bool formaCredito = Em(modalidade, {"01", "02", "03", "05", "41", "43", "44", "45", "47"});

    RegistroRemessa r;
    r.N(t("CODIGO_BANCO"), 3)
        .N(lote_->Texto("NUMERO_LOTE"), 4)
        .N(QStringLiteral("1"), 1)
        .A(QStringLiteral("C"), 1)
        .N(lote_->Texto("FINALIDADE_DOC"), 2)
        .N(modalidade, 2)
        .N(versao, 3)
        .X(1)
        .N(TipoInscricao(t("TIPO_INSCRICAO_EMPRESA")), 1)
        .N(Copia(SomenteNumeros(t("CNPJ_EMPRESA")), 1, 14), 14)
        .A(CompletaZerosEsquerda(Copia(t("CODIGO_CONVENIO_PAGAMENTO"), 1, 9), 9), 20)
        .N(Copia(t("CODIGO_AGENCIA"), 1, 5), 5)
        .A(Copia(t("DIGITO_AGENCIA"), 1, 1), 1)
        .N(Copia(t("NUMERO_CONTA"), 1, 12), 12)
        .A(MaiusculasAscii(Copia(digitoConta, 1, 1)), 1)
        .A(MaiusculasAscii(Copia(digitoConta, 2, 1)), 1)
        .A(MaiusculoSemAcento(Copia(t("RAZAO_SOCIAL_EMPRESA"), 1, 30)), 30)
        .X(40)
        .A(MaiusculoSemAcento(Copia(t("ENDERECO"), 1, 30)), 30)
        .X(20)
        .A(MaiusculoSemAcento(Copia(t("CIDADE"), 1, 20)), 20)
        .N(t("CEP"), 5)
        .N(t("COMPLEMENTO_CEP"), 3)
        .A(MaiusculoSemAcento(Copia(t("UF"), 1, 2)), 2)
        .A(formaCredito ? QStringLiteral("01") : QString(), 2)
        .X(16);
    Registra(r.Texto());
}

QString LeiauteCNAB240Generico::InicioSegmento(const QString& letra, const QString& banco)
{
    RegistroRemessa r;
    r.N(banco, 3)
        .N(lote_->Texto("NUMERO_LOTE"), 4)
        .N(QStringLiteral("3"), 1)
        .N(QString::number(sequenciaDetalhe_), 5)
        .A(letra, 1);
    return r.Texto();
}

// The item's own number in the bank's records: its kind and its key.
QString LeiauteCNAB240Generico::NumeroItem()
{
    return (item_->Texto("TIPO") + item_->Texto("SEQUENCIAL_ITEM_PAGAMENTO")).trimmed();
}

QString LeiauteCNAB240Generico::CodigoBanco() { return parametro_->Texto("CODIGO_BANCO"); }

void LeiauteCNAB240Generico::GravaSegmentoA(const Valores& v)
{
    const auto t = [&](const char* nome) { return item_->Texto(nome); };
    const QString modalidade = lote_->Texto("MODALIDADE_PAGAMENTO");
    const QString digitoConta = t("DIGITO_CONTA_CORRENTE").trimmed();
    QString tipoConta;
    if (Em(modalidade, {"41", "43"}))
        tipoConta = Em(t("TIPO_CONTA_TITULO_PAGAR"), {"02", "12"}) ? QStringLiteral("PP") : QStringLiteral("CC");

    RegistroRemessa r;
    r.N(QStringLiteral("0"), 1)
        .N(QStringLiteral("00"), 2)
        .N(t("CODIGO_COMPENSACAO"), 3)
        .N(t("CODIGO_BANCO_FORNECEDOR"), 3)
        .N(t("CODIGO_AGENCIA_FORNECEDOR"), 5)
        .A(Copia(t("DIGITO_AGENCIA_FORNECEDOR"), 1, 1), 1)
        .N(t("CONTA_CORRENTE"), 12)
        .A(Copia(digitoConta, 1, 1), 1)
        .A(Copia(digitoConta, 2, 1), 1)
        .A(MaiusculoSemAcento(Copia(t("RAZAO_SOCIAL_FAVORECIDO"), 1, 30)), 30)
        .A(NumeroItem(), 20)
        .N(Data(dataPagamento_), 8)
        .A(QStringLiteral("BRL"), 3)
        .N(QString(), 15)
        .N(Centavos(v.bruto, 15), 15)
        .X(20)
        .N(QString(), 8)
        .N(QString(), 15)
        .X(40)
        .N(t("COMP_TIPO_SERVICO"), 2)
        .N(t("FINALIDADE_DOC"), 5)
        .A(tipoConta, 2)
        .X(3)
        .N(QStringLiteral("0"), 1)
        .X(10);
    Registra(InicioSegmento(QStringLiteral("A"), CodigoBanco()) + r.Texto());
}

void LeiauteCNAB240Generico::GravaSegmentoB(const Valores& v)
{
    const auto t = [&](const char* nome) { return item_->Texto(nome); };
    const QString cep = FormataNumero8Digitos(t("CEP_FORNECEDOR"));

    RegistroRemessa r;
    r.X(3)
        .N(PessoaFisicaOuJuridica(t("TIPO_PESSOA_FAVORECIDO")), 1)
        .N(Copia(SomenteNumeros(t("CNPJ_FAVORECIDO")), 1, 14), 14)
        .A(Copia(SemAcentoMaiusculo(t("ENDERECO_FORNECEDOR")), 1, 30), 30)
        .X(20)
        .A(Copia(SemAcentoMaiusculo(t("BAIRRO_FORNECEDOR")), 1, 15), 15)
        .A(Copia(SemAcentoMaiusculo(t("CIDADE_FORNECEDOR")), 1, 20), 20)
        .N(Copia(cep, 1, 5), 5)
        .A(Copia(cep, 6, 3), 3)
        .A(MaiusculasAscii(t("UF_FORNECEDOR")), 2)
        .N(Data(DataDoCampo((*item_)("DATA_VENCIMENTO_SEM_FORMATO"))), 8)
        .N(Centavos(v.bruto, 15), 15)
        .N(Centavos(v.abatimento, 15), 15)
        .N(Centavos(v.deducoes, 15), 15)
        .N(Centavos(v.mora, 15), 15)
        .N(QString(), 15)
        .X(15)
        .N(QStringLiteral("0"), 1)
        .N(QStringLiteral("000000"), 6)
        .X(8);
    Registra(InicioSegmento(QStringLiteral("B"), CodigoBanco()) + r.Texto());
}

// The 44 digits of the boleto: from its typed parts, or rebuilt from the due
// date and the gross amount when the document's value is missing.
QString LeiauteCNAB240Generico::CodigoBarras(const Valores& v)
{
    const auto t = [&](const char* nome) { return item_->Texto(nome); };
    const std::int64_t valorDocumento =
        (*item_)("VALOR_DOCUMENTO").AsDecimal().ToCents();
    RegistroRemessa codigo;
    if (valorDocumento != 0) {
        codigo.N(t("CODIGO_BANCO_FORNECEDOR"), 3)
            .N(QStringLiteral("9"), 1)
            .N(Copia(t("DIGITO_CODIGO_BARRA"), 1, 1), 1)
            .N(t("FATOR_VENCIMENTO"), 4)
            .N(Centavos(valorDocumento, 10), 10)
            .A(SemAcentoMaiusculo(t("CAMPO_LIVRE")), 25);
        return CompletaZerosEsquerda(SemAcentoMaiusculo(codigo.Texto()), 44);
    }
    const QDate vencimento = DataDoCampo((*item_)("DATA_VENCIMENTO_ORIGINAL"));
    codigo.N(t("CODIGO_BANCO_FORNECEDOR"), 3)
        .N(QStringLiteral("9"), 1)
        .N(QStringLiteral("0"), 1)
        .N(QString::number(FatorVencimento(vencimento)), 4)
        .N(Centavos(v.bruto, 10), 10)
        .A(SemAcentoMaiusculo(t("CAMPO_LIVRE")), 25);
    QString barras = codigo.Texto();
    barras[4] = QChar(u'0' + CalculaDVCodigoBarras(barras));
    return CompletaZerosEsquerda(SemAcentoMaiusculo(barras), 44);
}

void LeiauteCNAB240Generico::GravaSegmentoJ(const Valores& v)
{
    const auto t = [&](const char* nome) { return item_->Texto(nome); };

    RegistroRemessa r;
    r.N(QStringLiteral("0"), 1)
        .N(QStringLiteral("00"), 2)
        .N(CodigoBarras(v), 44)
        .A(MaiusculoSemAcento(Copia(t("RAZAO_SOCIAL_FAVORECIDO"), 1, 30)), 30)
        .N(Data(DataDoCampo((*item_)("DATA_VENCIMENTO_ORIGINAL"))), 8)
        .N(Centavos(v.nominal, 15), 15)
        .N(Centavos(v.deducoes, 15), 15)
        .N(Centavos(v.acrescimos, 15), 15)
        .N(Data(dataPagamento_), 8)
        .N(Centavos(v.bruto, 15), 15)
        .N(QString(), 15)
        .A(NumeroItem(), 20)
        .X(20)
        .N(t("CODIGO_INDICE"), 2)
        .X(16);
    Registra(InicioSegmento(QStringLiteral("J"), CodigoBanco()) + r.Texto());
}

void LeiauteCNAB240Generico::GravaSegmentoJ52()
{
    const auto t = [&](const char* nome) { return item_->Texto(nome); };

    RegistroRemessa r;
    r.X(1)
        .N(QStringLiteral("00"), 2)
        .N(QStringLiteral("52"), 2)
        .N(PessoaFisicaOuJuridica(t("TIPO_PESSOA_PAGADOR")), 1)
        .N(Copia(SomenteNumeros(t("CNPJ_CPF_PAGADOR")), 1, 15), 15)
        .A(Copia(SemAcentoMaiusculo(t("RAZAO_SOCIAL_PAGADOR")), 1, 40), 40)
        .N(PessoaFisicaOuJuridica(t("TIPO_PESSOA_FAVORECIDO")), 1)
        .N(Copia(SomenteNumeros(t("CNPJ_FAVORECIDO")), 1, 15), 15)
        .A(Copia(SemAcentoMaiusculo(t("RAZAO_SOCIAL_FAVORECIDO")), 1, 40), 40)
        .N(PessoaFisicaOuJuridica(t("TIPO_PESSOA_SACADOR")), 1)
        .N(Copia(SomenteNumeros(t("CNPJ_CPF_SACADOR")), 1, 15), 15)
        .A(Copia(SemAcentoMaiusculo(t("RAZAO_SOCIAL_SACADOR")), 1, 40), 40)
        .X(53);
    Registra(InicioSegmento(QStringLiteral("J"), CodigoBanco()) + r.Texto());
}

void LeiauteCNAB240Generico::GravaSegmentoO(const Valores& v)
{
    const auto t = [&](const char* nome) { return item_->Texto(nome); };

    RegistroRemessa r;
    r.N(QStringLiteral("0"), 1)
        .N(QStringLiteral("00"), 2)
        .A(SemAcentoMaiusculo(Copia(t("CODIGO_BARRA_BOLETO"), 1, 44)), 44)
        .A(MaiusculoSemAcento(Copia(t("RAZAO_SOCIAL_FAVORECIDO"), 1, 30)), 30)
        .N(Data(DataDoCampo((*item_)("DATA_VENCIMENTO_BOLETO"))), 8)
        .N(Data(DataDoCampo((*item_)("DATA_PAGAMENTO_BOLETO"))), 8)
        .N(Centavos(v.bruto, 15), 15)
        .A(NumeroItem(), 20)
        .A(Copia(t("NOSSO_NUMERO"), 1, 20), 20)
        .X(78);
    Registra(InicioSegmento(QStringLiteral("O"), CodigoBanco()) + r.Texto());
}

void LeiauteCNAB240Generico::GravaSegmentoW()
{
    const auto t = [&](const char* nome) { return item_->Texto(nome); };
    const QString banco =
        Copia(pagamento_->Texto("CODIGO_BANCO"), 1, 3);

    RegistroRemessa r;
    r.N(QStringLiteral("1"), 1)
        .N(QStringLiteral("1"), 1)
        .X(160)
        .N(QStringLiteral("01"), 2)
        .N(Copia(t("NUMERO_LACRE_CONECT_SOCIAL"), 1, 9), 9)
        .N(Copia(t("DIGITO_LACRE_CONECT_SOCIAL"), 1, 2), 2)
        .X(51);
    Registra(InicioSegmento(QStringLiteral("W"), banco) + r.Texto());
}

void LeiauteCNAB240Generico::GravaSegmentoN(const Valores& v)
{
    const auto t = [&](const char* nome) { return item_->Texto(nome); };
    const auto valor = [&](const char* nome) { return (*item_)(nome).AsDecimal().ToCents(); };
    const QString modalidade = lote_->Texto("MODALIDADE_PAGAMENTO");
    const std::int64_t multa = valor("MULTA");
    const std::int64_t outrasEntidades = valor("VALOR_OUTRAS_ENTIDADES");
    const std::int64_t moraEOutras = ((*item_)("VALOR_MORA").AsDecimal()
                                      + (*item_)("VALOR_OUTRAS_ENTIDADES").AsDecimal())
                                         .ToCents();

    RegistroRemessa r;
    r.N(QStringLiteral("0"), 1)
        .N(QStringLiteral("00"), 2)
        .A(NumeroItem(), 20)
        .X(20)
        .A(MaiusculoSemAcento(Copia(t("NOME_CONTRIBUINTE"), 1, 30)), 30)
        .N(Data(dataPagamento_), 8)
        .N(Centavos(v.bruto, 15), 15)
        // Tax part: the common head, then the modality's own fields.
        .A(Copia(t("CODIGO_RECEITA_TRIBUTO"), 1, 6), 6)
        .N(Copia(t("TIPO_CONTRIBUINTE"), 1, 2), 2)
        .N(Copia(SomenteNumeros(t("ID_CONTRIBUINTE")), 1, 14), 14)
        .A(modalidade, 2);
    if (modalidade == QStringLiteral("16")) {
        r.N(Copia(t("EXERCICIO"), 1, 8), 8)
            .A(Copia(t("NUMERO_REFERENCIA_TRIBUTO"), 1, 17), 17)
            .N(Centavos(v.bruto, 15), 15)
            .N(Centavos(multa, 15), 15)
            .N(Centavos(moraEOutras, 15), 15)
            .N(Data(DataDoCampo((*item_)("DATA_VENCIMENTO_SEM_FORMATO"))), 8)
            .X(18);
    } else if (modalidade == QStringLiteral("17")) {
        r.N(Copia(t("EXERCICIO"), 1, 6), 6)
            .N(Centavos(v.bruto, 15), 15)
            .N(Centavos(outrasEntidades, 15), 15)
            .N(QString(), 15)
            .X(45);
    } else {
        const std::int64_t receitaBruta = valor("VALOR_RECEITA_BRUTA_ACUMULADA");
        if (receitaBruta == 0)
            throw platform::Exception(QStringLiteral("O título ") + t("NUMERO_TITULO")
                                      + QStringLiteral(" não tem a receita bruta acumulada do DARF simples."));
        // The share of the gross revenue, in percent with two decimals.
        const Decimal percentual =
            (Decimal::FromCents(v.bruto) * 100).Divide(Decimal::FromCents(receitaBruta), 2, Rounding::HalfEven);
        r.N(Copia(t("EXERCICIO"), 1, 8), 8)
            .N(Centavos(receitaBruta, 15), 15)
            .N(Centavos(percentual.ToCents(), 7), 7)
            .N(Centavos(v.bruto, 15), 15)
            .N(Centavos(multa, 15), 15)
            .N(Centavos(moraEOutras, 15), 15)
            .X(21);
    }
    r.X(10);
    Registra(InicioSegmento(QStringLiteral("N"), CodigoBanco()) + r.Texto());
}

void LeiauteCNAB240Generico::GravaTrailerLote()
{
    RegistroRemessa r;
    r.N(CodigoBanco(), 3)
        .N(lote_->Texto("NUMERO_LOTE"), 4)
        .N(QStringLiteral("5"), 1)
        .X(9)
        .N(QString::number(registrosLote_), 6)
        .N(Centavos(somaLote_, 18), 18)
        .N(QString(), 18)
        .N(QStringLiteral("000000"), 6)
        .X(175);
    Registra(r.Texto());
}

void LeiauteCNAB240Generico::GravaTrailerArquivo()
{
    RegistroRemessa r;
    r.N(CodigoBanco(), 3)
        .N(QStringLiteral("9999"), 4)
        .N(QStringLiteral("9"), 1)
        .X(9)
        .N(lote_->Texto("QTDE_LOTES"), 6)
        .N(FloatToStr(quantidadeRegistros_), 6)
        .N(QStringLiteral("000000"), 6)
        .X(205);
    Registra(r.Texto());
}

}  // namespace korva::remessa
