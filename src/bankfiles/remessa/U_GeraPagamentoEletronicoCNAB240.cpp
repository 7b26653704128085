/*
 * Builds a CNAB 240 file for a bank whose code, layout version and density come from the parameter
 * query instead of being fixed in the code. ExecucaoRemessa drives the layout: ValidaItem screens
 * the items, IniciaGravacao caches columns and run values, then headers, items and trailers are
 * written through Registra. GravaHeaderLote binds the lot's modality and number columns; GravaItem
 * chooses the segments by that modality, and InicioSegmento puts the number into them. Segments
 * are made of a common 14-position prefix and a 226-position body, so a changed width has to be
 * balanced within the same record.
 */
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoCNAB240.h"

#include "host/host_api.h"
#include "platform/core/Clock.h"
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
    // A layout serves one run only: its cached columns are bound to that run's queries.
    korva::remessa::LeiauteCNAB240Generico leiaute;
    korva::remessa::ExecucaoRemessa(**FormEnvio, *FormSenha, EstadoRemessa()).Executa(leiaute);
}

namespace korva::remessa {

namespace {

QString Data(const QDate& data) { return DataDDMMAAAA(data); }

// Amounts travel as whole cents and are written without a decimal separator: 1234.56 is 123456 and
// fills a 15-position field as 000000000123456.
QString Centavos(std::int64_t centavos, int largura) { return FormataCentavos(centavos, largura); }

}  // namespace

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
    // This list has to agree with the branches of GravaItem. GravaHeaderLote knows a version for
    // more modalities, such as 02 or 45, so a lot header alone doesn't prove that its items can be
    // written; this test is what keeps those items out.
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

    // The supplier's bank is needed by both families of segments: A carries it as the payee's
    // bank, and for 30 and 31 it goes into the bar code.
    if (Em(modalidade, {"01", "03", "05", "41", "43", "30", "31"}) && Vazio(bancoFornecedor))
        execucao.Rejeita(QStringLiteral("Código banco fornecedor incorreto!"));
    if (modalidade == QStringLiteral("02")
        && (Vazio(campo("CODIGO_AGENCIA_FORNECEDOR")) || Vazio(campo("DIGITO_AGENCIA_FORNECEDOR"))))
        execucao.Rejeita(QStringLiteral("Verifique a Agencia e dígito da Agência!"));
    // Segment A writes all four of these account fields, which is why the credit modalities can't
    // do without any of them.
    if (Em(modalidade, {"01", "03", "05", "41", "43"})
        && (Vazio(campo("CODIGO_AGENCIA_FORNECEDOR")) || Vazio(campo("DIGITO_AGENCIA_FORNECEDOR"))
            || Vazio(campo("CONTA_CORRENTE")) || Vazio(campo("DIGITO_CONTA_CORRENTE"))))
        execucao.Rejeita(QStringLiteral(
            "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!"));
    // Modality 31 needs the parts from which CodigoBarras builds the boleto's 44 digits. When the
    // supplier's bank is 237 the reference tested is NOSSO_NUMERO, and the wallet is required as
    // well; for other banks it is CAMPO_LIVRE. The reference must be longer than four characters
    // after trimming: "1234" is refused, "12345" passes.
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
    // The title number is tested only when all three conditions meet: kind "D", modality 01 and
    // document type 01 or 03.
    if (campo("TIPO") == QStringLiteral("D") && modalidade == QStringLiteral("01")
        && Em(campo("TIPO_DOCUMENTO").trimmed(), {"01", "03"}) && !NumeroTituloValido(campo("NUMERO_TITULO")))
        execucao.Rejeita(QStringLiteral(
            "Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!"));

    // These two settings belong to the bank, not to the item, but are tested with the items so
    // that an incomplete bank record is reported before GravaHeaderArquivo copies them into the
    // file header.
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

// The item columns the segments read, looked up once per run.
struct LeiauteCNAB240Generico::CamposItem {
    // Columns are bound by name here, once; their values are read later, through Texto(), Data(),
    // Centavos() and the like, from the item the query then stands on.
    explicit CamposItem(const platform::db::DataSet& d)
        : BairroFornecedor(d, "BAIRRO_FORNECEDOR"),
          CampoLivre(d, "CAMPO_LIVRE"),
          CepFornecedor(d, "CEP_FORNECEDOR"),
          CidadeFornecedor(d, "CIDADE_FORNECEDOR"),
          CnpjCpfPagador(d, "CNPJ_CPF_PAGADOR"),
          CnpjCpfSacador(d, "CNPJ_CPF_SACADOR"),
          CnpjFavorecido(d, "CNPJ_FAVORECIDO"),
          CodigoAgenciaFornecedor(d, "CODIGO_AGENCIA_FORNECEDOR"),
          CodigoBancoFornecedor(d, "CODIGO_BANCO_FORNECEDOR"),
          CodigoBarraBoleto(d, "CODIGO_BARRA_BOLETO"),
          CodigoCompensacao(d, "CODIGO_COMPENSACAO"),
          CodigoIndice(d, "CODIGO_INDICE"),
          CodigoReceitaTributo(d, "CODIGO_RECEITA_TRIBUTO"),
          CompTipoServico(d, "COMP_TIPO_SERVICO"),
          ContaCorrente(d, "CONTA_CORRENTE"),
          DataPagamentoBoleto(d, "DATA_PAGAMENTO_BOLETO"),
          DataVencimentoBoleto(d, "DATA_VENCIMENTO_BOLETO"),
          DataVencimentoOriginal(d, "DATA_VENCIMENTO_ORIGINAL"),
          DataVencimentoSemFormato(d, "DATA_VENCIMENTO_SEM_FORMATO"),
          DigitoAgenciaFornecedor(d, "DIGITO_AGENCIA_FORNECEDOR"),
          DigitoCodigoBarra(d, "DIGITO_CODIGO_BARRA"),
          DigitoContaCorrente(d, "DIGITO_CONTA_CORRENTE"),
          DigitoLacreConectSocial(d, "DIGITO_LACRE_CONECT_SOCIAL"),
          EnderecoFornecedor(d, "ENDERECO_FORNECEDOR"),
          Exercicio(d, "EXERCICIO"),
          FatorVencimento(d, "FATOR_VENCIMENTO"),
          FinalidadeDoc(d, "FINALIDADE_DOC"),
          IdContribuinte(d, "ID_CONTRIBUINTE"),
          Multa(d, "MULTA"),
          NomeContribuinte(d, "NOME_CONTRIBUINTE"),
          NossoNumero(d, "NOSSO_NUMERO"),
          NumeroLacreConectSocial(d, "NUMERO_LACRE_CONECT_SOCIAL"),
          NumeroReferenciaTributo(d, "NUMERO_REFERENCIA_TRIBUTO"),
          NumeroTitulo(d, "NUMERO_TITULO"),
          PagamentoFgts(d, "PAGAMENTO_FGTS"),
          RazaoSocialFavorecido(d, "RAZAO_SOCIAL_FAVORECIDO"),
          RazaoSocialPagador(d, "RAZAO_SOCIAL_PAGADOR"),
          RazaoSocialSacador(d, "RAZAO_SOCIAL_SACADOR"),
          SequencialItemPagamento(d, "SEQUENCIAL_ITEM_PAGAMENTO"),
          Tipo(d, "TIPO"),
          TipoContaTituloPagar(d, "TIPO_CONTA_TITULO_PAGAR"),
          TipoContribuinte(d, "TIPO_CONTRIBUINTE"),
          TipoPessoaFavorecido(d, "TIPO_PESSOA_FAVORECIDO"),
          TipoPessoaPagador(d, "TIPO_PESSOA_PAGADOR"),
          TipoPessoaSacador(d, "TIPO_PESSOA_SACADOR"),
          UfFornecedor(d, "UF_FORNECEDOR"),
          ValorDocumento(d, "VALOR_DOCUMENTO"),
          ValorMora(d, "VALOR_MORA"),
          ValorOutrasEntidades(d, "VALOR_OUTRAS_ENTIDADES"),
          ValorReceitaBrutaAcumulada(d, "VALOR_RECEITA_BRUTA_ACUMULADA")
    {
    }
    // A new column needs a declaration here and an initialiser above. Members are constructed in
    // the order of this declaration, so both lists are kept in the same order.
    Coluna BairroFornecedor, CampoLivre, CepFornecedor, CidadeFornecedor, CnpjCpfPagador, CnpjCpfSacador, CnpjFavorecido, CodigoAgenciaFornecedor, CodigoBancoFornecedor, CodigoBarraBoleto, CodigoCompensacao, CodigoIndice, CodigoReceitaTributo, CompTipoServico, ContaCorrente, DataPagamentoBoleto, DataVencimentoBoleto, DataVencimentoOriginal, DataVencimentoSemFormato, DigitoAgenciaFornecedor, DigitoCodigoBarra, DigitoContaCorrente, DigitoLacreConectSocial, EnderecoFornecedor, Exercicio, FatorVencimento, FinalidadeDoc, IdContribuinte, Multa, NomeContribuinte, NossoNumero, NumeroLacreConectSocial, NumeroReferenciaTributo, NumeroTitulo, PagamentoFgts, RazaoSocialFavorecido, RazaoSocialPagador, RazaoSocialSacador, SequencialItemPagamento, Tipo, TipoContaTituloPagar, TipoContribuinte, TipoPessoaFavorecido, TipoPessoaPagador, TipoPessoaSacador, UfFornecedor, ValorDocumento, ValorMora, ValorOutrasEntidades, ValorReceitaBrutaAcumulada;
};

// Defined after CamposItem is complete, because destroying the unique_ptr that holds it needs the
// full type.
LeiauteCNAB240Generico::LeiauteCNAB240Generico() = default;
LeiauteCNAB240Generico::~LeiauteCNAB240Generico() = default;

void LeiauteCNAB240Generico::IniciaGravacao()
{
    // Has to run before the first item: GravaItem and the segment methods dereference campos_
    // without a test. Two bank codes are kept because they come from different queries:
    // codigoBanco_, from the parameters, opens the segments and trailers, while
    // codigoBancoPagamento_, from the payment, is used by segment W alone.
    const auto& itens = Execucao().Itens();
    camposValores_ = CamposValoresItem::Resolve(itens);
    campos_ = std::make_unique<CamposItem>(itens);
    codigoBanco_ = Execucao().Envio().Q_Parametro().FieldByName("CODIGO_BANCO")->AsString();
    codigoBancoPagamento_ = Execucao().Envio().Q_Pagamento().FieldByName("CODIGO_BANCO")->AsString();
    dataPagamento_ = Execucao().DataPagamento();
}

void LeiauteCNAB240Generico::GravaItem()
{
    const CamposItem& c = *campos_;
    IniciaItem();
    // The amounts are worked out once per item and handed to its segments, so that A and B, for
    // instance, show the same gross value.
    const ValoresItem v = CalculaValoresItem(camposValores_, dataPagamento_, Execucao().Hoje());

    // The lot's modality decides, not the item's own column, so the segments match the modality
    // announced in the lot header. ProximoSegmento runs between two segments of an item, before
    // the second prefix is built; without it both would carry the same sequence number.
    const QString modalidade = loteModalidade_.Texto();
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
        if (c.PagamentoFgts.Inteiro() == 1) {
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

    // Called once per item, however many segments it has, so the gross amount is not counted
    // twice.
    FimDoItem(v.Bruto);
}

// --- records ----------------------------------------------------------------

void LeiauteCNAB240Generico::GravaHeaderArquivo()
{
    const auto& p = Execucao().Envio().Q_Parametro();
    const auto& pagamento = Execucao().Envio().Q_Pagamento();
    const auto t = [&](const char* nome) { return p.FieldByName(QString::fromLatin1(nome))->AsString(); };
    // Date and time come from one reading of the clock and can't disagree around midnight. In the
    // mask used below nn stands for the minutes, as in Delphi.
    const QDateTime agora = platform::Clock::Now();
    const QString digitoConta = t("DIGITO_CONTA");
    const bool pix = pagamento.FieldByName(QStringLiteral("REMESSA_PIX"))->AsInteger() == 1;

    // The agreement code goes in whole here, in 20 positions, unlike in the lot header. The
    // account digit is spread over two one-character fields: "12" gives "1" and "2". Version and
    // density are the bank settings that ValidaItem insists on.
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
        .N(pagamento.FieldByName(QStringLiteral("NUMERO_PAGAMENTO"))->AsString(), 6)
        .N(t("VERSAO_LEIAUTE_ARQUIVO_PAGFOR"), 3)
        .N(t("DENSIDADE_GRAVACAO_PAGFOR"), 5)
        .A(pix ? QStringLiteral("PIX") : QString(), 20)
        .X(49);
    Registra(r.Texto());
}

void LeiauteCNAB240Generico::GravaHeaderLote()
{
    const auto& p = Execucao().Envio().Q_Parametro();
    const auto& lote = Execucao().Envio().Q_Lote();
    const auto t = [&](const char* nome) { return p.FieldByName(QString::fromLatin1(nome))->AsString(); };
    // The lot's columns, for the segments of its items.
    loteModalidade_ = Coluna(lote, "MODALIDADE_PAGAMENTO");
    loteNumero_ = Coluna(lote, "NUMERO_LOTE");
    // The two columns above stay bound to the lot query, so the lot's items read modality and
    // number from the row the query stands on, not from a stored copy.
    const QString modalidade = loteModalidade_.Texto();
    const QString digitoConta = t("DIGITO_CONTA");

    QString versao;
    // For credits and transfers the bank with code 41 takes its configured file layout version,
    // and the others take 045. The code is compared as a number, so "041" and "41" match alike,
    // and text that isn't a number converts to 0 and gets 045. Boletos and the bill and tax group
    // have fixed versions. Any other modality stops the run here, before its lot header is
    // registered.
    if (Em(modalidade, {"01", "02", "03", "05", "41", "43", "44", "45", "47"}))
        versao = t("CODIGO_BANCO").toInt() == 41 ? t("VERSAO_LEIAUTE_ARQUIVO_PAGFOR") : QStringLiteral("045");
    else if (Em(modalidade, {"30", "31"}))
        versao = QStringLiteral("040");
    else if (Em(modalidade, {"11", "16", "17", "18", "21", "22", "23", "24"}))
        versao = QStringLiteral("012");
    else
        throw platform::Exception(QStringLiteral("A modalidade de pagamento ") + modalidade
                                  + QStringLiteral(" não é gerada no leiaute CNAB 240 genérico!"));
    // The same modalities as in the first branch above; a change to one list belongs in the other.
    // Only these lots get "01" in the field before the closing filler.
    const bool formaCredito = Em(modalidade, {"01", "02", "03", "05", "41", "43", "44", "45", "47"});

    // The agreement is cut to nine characters and padded with zeros on the left: "12345" is
    // written as "000012345", and a longer code loses everything after the ninth character. The
    // company block ends at position 102, as in the file header.
    RegistroRemessa r;
    r.N(t("CODIGO_BANCO"), 3)
        .N(lote.FieldByName(QStringLiteral("NUMERO_LOTE"))->AsString(), 4)
        .N(QStringLiteral("1"), 1)
        .A(QStringLiteral("C"), 1)
        .N(lote.FieldByName(QStringLiteral("FINALIDADE_DOC"))->AsString(), 2)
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

QString LeiauteCNAB240Generico::InicioSegmento(const QString& letra, const QString& banco) const
{
    // Bank 3, lot 4, record type 1, sequence 5 and letter 1 make 14 positions. Bank 237, lot 2,
    // sequence 3 and letter A give "2370002300003A". It reads the current sequence, so it has to
    // be called after ProximoSegmento has moved on.
    RegistroRemessa r;
    r.N(banco, 3)
        .N(loteNumero_.Texto(), 4)
        .N(QStringLiteral("3"), 1)
        .N(QString::number(SequenciaDetalhe()), 5)
        .A(letra, 1);
    return r.Texto();
}

// The item's own number in the bank's records: its kind and its key.
QString LeiauteCNAB240Generico::NumeroItem(const CamposItem& c)
{
    // Kind "D" with key 15 gives "D15". Segments A, J, O and N carry this number; B, J-52 and W
    // don't, and belong to the item only by following its first segment.
    return (c.Tipo.Texto() + c.SequencialItemPagamento.Texto()).trimmed();
}

void LeiauteCNAB240Generico::GravaSegmentoA(const ValoresItem& v)
{
    const CamposItem& c = *campos_;
    const QString modalidade = loteModalidade_.Texto();
    const QString digitoConta = c.DigitoContaCorrente.Texto().trimmed();
    QString tipoConta;
    // Only modalities 41 and 43 state the kind of account: "PP" for account types 02 and 12, "CC"
    // for every other value, an empty one included. The remaining modalities leave tipoConta
    // unset.
    if (Em(modalidade, {"41", "43"}))
        tipoConta = Em(c.TipoContaTituloPagar.Texto(), {"02", "12"}) ? QStringLiteral("PP") : QStringLiteral("CC");

    // The bank written in this body is the supplier's, while the prefix carries the paying side's
    // codigoBanco_. The account digit was trimmed above so that a leading space can't take the
    // first of its two positions.
    RegistroRemessa r;
    r.N(QStringLiteral("0"), 1)
        .N(QStringLiteral("00"), 2)
        .N(c.CodigoCompensacao.Texto(), 3)
        .N(c.CodigoBancoFornecedor.Texto(), 3)
        .N(c.CodigoAgenciaFornecedor.Texto(), 5)
        .A(Copia(c.DigitoAgenciaFornecedor.Texto(), 1, 1), 1)
        .N(c.ContaCorrente.Texto(), 12)
        .A(Copia(digitoConta, 1, 1), 1)
        .A(Copia(digitoConta, 2, 1), 1)
        .A(MaiusculoSemAcento(Copia(c.RazaoSocialFavorecido.Texto(), 1, 30)), 30)
        .A(NumeroItem(c), 20)
        .N(Data(dataPagamento_), 8)
        .A(QStringLiteral("BRL"), 3)
        .N(QString(), 15)
        .N(Centavos(v.Bruto, 15), 15)
        .X(20)
        .N(QString(), 8)
        .N(QString(), 15)
        .X(40)
        .N(c.CompTipoServico.Texto(), 2)
        .N(c.FinalidadeDoc.Texto(), 5)
        .A(tipoConta, 2)
        .X(3)
        .N(QStringLiteral("0"), 1)
        .X(10);
    Registra(InicioSegmento(QStringLiteral("A"), codigoBanco_) + r.Texto());
}

void LeiauteCNAB240Generico::GravaSegmentoB(const ValoresItem& v)
{
    const CamposItem& c = *campos_;
    // The postal code is brought to eight digits before it is split into five and three: "1234567"
    // becomes "01234567" and gives "01234" and "567". Split without the leading zero, it would
    // give "12345" and "67".
    const QString cep = FormataNumero8Digitos(c.CepFornecedor.Texto());

    // The accents are removed before the address texts are cut to their widths, so the cut counts
    // the characters that are really written. The payee's document is reduced to its digits first,
    // as punctuation would use up some of the 14 positions.
    RegistroRemessa r;
    r.X(3)
        .N(PessoaFisicaOuJuridica(c.TipoPessoaFavorecido.Texto()), 1)
        .N(Copia(SomenteNumeros(c.CnpjFavorecido.Texto()), 1, 14), 14)
        .A(Copia(SemAcentoMaiusculo(c.EnderecoFornecedor.Texto()), 1, 30), 30)
        .X(20)
        .A(Copia(SemAcentoMaiusculo(c.BairroFornecedor.Texto()), 1, 15), 15)
        .A(Copia(SemAcentoMaiusculo(c.CidadeFornecedor.Texto()), 1, 20), 20)
        .N(Copia(cep, 1, 5), 5)
        .A(Copia(cep, 6, 3), 3)
        .A(MaiusculasAscii(c.UfFornecedor.Texto()), 2)
        .N(Data(c.DataVencimentoSemFormato.Data()), 8)
        .N(Centavos(v.Bruto, 15), 15)
        .N(Centavos(v.Abatimento, 15), 15)
        .N(Centavos(v.Deducoes, 15), 15)
        .N(Centavos(v.Mora, 15), 15)
        .N(QString(), 15)
        .X(15)
        .N(QStringLiteral("0"), 1)
        .N(QStringLiteral("000000"), 6)
        .X(8);
    Registra(InicioSegmento(QStringLiteral("B"), codigoBanco_) + r.Texto());
}

// The 44 digits of the boleto: from its typed parts, or rebuilt from the due
// date and the gross amount when the document's value is missing.
QString LeiauteCNAB240Generico::CodigoBarras(const ValoresItem& v) const
{
    const CamposItem& c = *campos_;
    // Both the document's value and the item's gross amount are handed over, along with the typed
    // factor and the original due date, so that CodigoBarrasBoleto has what either way of building
    // the code needs. The document's value is the boleto's own; the gross amount is the one
    // calculated for this payment.
    PartesCodigoBarras partes;
    partes.Banco = c.CodigoBancoFornecedor.Texto();
    partes.Digito = c.DigitoCodigoBarra.Texto();
    partes.Fator = c.FatorVencimento.Texto();
    partes.CampoLivre = c.CampoLivre.Texto();
    partes.ValorDocumento = c.ValorDocumento.Centavos();
    partes.ValorBruto = v.Bruto;
    partes.Vencimento = c.DataVencimentoOriginal.Data();
    return CodigoBarrasBoleto(partes);
}

void LeiauteCNAB240Generico::GravaSegmentoJ(const ValoresItem& v)
{
    const CamposItem& c = *campos_;

    // The amounts are written apart: nominal value, deductions and additions first, then the gross
    // amount after the payment date. The due date is the original one, the same that goes into the
    // bar code, so code and record can't name different dates.
    RegistroRemessa r;
    r.N(QStringLiteral("0"), 1)
        .N(QStringLiteral("00"), 2)
        .N(CodigoBarras(v), 44)
        .A(MaiusculoSemAcento(Copia(c.RazaoSocialFavorecido.Texto(), 1, 30)), 30)
        .N(Data(c.DataVencimentoOriginal.Data()), 8)
        .N(Centavos(v.Nominal, 15), 15)
        .N(Centavos(v.Deducoes, 15), 15)
        .N(Centavos(v.Acrescimos, 15), 15)
        .N(Data(dataPagamento_), 8)
        .N(Centavos(v.Bruto, 15), 15)
        .N(QString(), 15)
        .A(NumeroItem(c), 20)
        .X(20)
        .N(c.CodigoIndice.Texto(), 2)
        .X(16);
    Registra(InicioSegmento(QStringLiteral("J"), codigoBanco_) + r.Texto());
}

void LeiauteCNAB240Generico::GravaSegmentoJ52()
{
    const CamposItem& c = *campos_;

    // This record has the letter J like the one before it and is told apart by the "52" in
    // positions 18 and 19. Three parties follow, payer, payee and drawer, each in 56 positions:
    // person type 1, document 15, name 40. The document field is one position wider than in
    // segment B.
    RegistroRemessa r;
    r.X(1)
        .N(QStringLiteral("00"), 2)
        .N(QStringLiteral("52"), 2)
        .N(PessoaFisicaOuJuridica(c.TipoPessoaPagador.Texto()), 1)
        .N(Copia(SomenteNumeros(c.CnpjCpfPagador.Texto()), 1, 15), 15)
        .A(Copia(SemAcentoMaiusculo(c.RazaoSocialPagador.Texto()), 1, 40), 40)
        .N(PessoaFisicaOuJuridica(c.TipoPessoaFavorecido.Texto()), 1)
        .N(Copia(SomenteNumeros(c.CnpjFavorecido.Texto()), 1, 15), 15)
        .A(Copia(SemAcentoMaiusculo(c.RazaoSocialFavorecido.Texto()), 1, 40), 40)
        .N(PessoaFisicaOuJuridica(c.TipoPessoaSacador.Texto()), 1)
        .N(Copia(SomenteNumeros(c.CnpjCpfSacador.Texto()), 1, 15), 15)
        .A(Copia(SemAcentoMaiusculo(c.RazaoSocialSacador.Texto()), 1, 40), 40)
        .X(53);
    Registra(InicioSegmento(QStringLiteral("J"), codigoBanco_) + r.Texto());
}

void LeiauteCNAB240Generico::GravaSegmentoO(const ValoresItem& v)
{
    const CamposItem& c = *campos_;

    // The bar code is taken as it stands in CODIGO_BARRA_BOLETO, up to 44 characters, and is not
    // rebuilt as in segment J. The payment date is likewise the item's own DATA_PAGAMENTO_BOLETO,
    // not the run's dataPagamento_ that A, J and N write.
    RegistroRemessa r;
    r.N(QStringLiteral("0"), 1)
        .N(QStringLiteral("00"), 2)
        .A(SemAcentoMaiusculo(Copia(c.CodigoBarraBoleto.Texto(), 1, 44)), 44)
        .A(MaiusculoSemAcento(Copia(c.RazaoSocialFavorecido.Texto(), 1, 30)), 30)
        .N(Data(c.DataVencimentoBoleto.Data()), 8)
        .N(Data(c.DataPagamentoBoleto.Data()), 8)
        .N(Centavos(v.Bruto, 15), 15)
        .A(NumeroItem(c), 20)
        .A(Copia(c.NossoNumero.Texto(), 1, 20), 20)
        .X(78);
    Registra(InicioSegmento(QStringLiteral("O"), codigoBanco_) + r.Texto());
}

void LeiauteCNAB240Generico::GravaSegmentoW()
{
    const CamposItem& c = *campos_;
    // The prefix of this segment takes the payment's bank, cut to three characters, instead of the
    // codigoBanco_ used by the other segments.
    const QString banco =
        Copia(codigoBancoPagamento_, 1, 3);

    // The seal number and its digits are separate fields of nine and two positions; they are the
    // only item data in this record.
    RegistroRemessa r;
    r.N(QStringLiteral("1"), 1)
        .N(QStringLiteral("1"), 1)
        .X(160)
        .N(QStringLiteral("01"), 2)
        .N(Copia(c.NumeroLacreConectSocial.Texto(), 1, 9), 9)
        .N(Copia(c.DigitoLacreConectSocial.Texto(), 1, 2), 2)
        .X(51);
    Registra(InicioSegmento(QStringLiteral("W"), banco) + r.Texto());
}

void LeiauteCNAB240Generico::GravaSegmentoN(const ValoresItem& v)
{
    const CamposItem& c = *campos_;
    const QString modalidade = loteModalidade_.Texto();
    // Fine, other entities and late charges are read straight from the item's columns; from the
    // calculated values this segment uses only the gross amount.
    const std::int64_t multa = c.Multa.Centavos();
    const std::int64_t outrasEntidades = c.ValorOutrasEntidades.Centavos();
    // The two amounts are added first and converted to cents once. Should they have fractions of a
    // cent, converting each would distort the sum: 0.005 and 0.005 make exactly 1 cent together,
    // but 0 or 2 when rounded one by one.
    const std::int64_t moraEOutras = (c.ValorMora.Valor()
                                      + c.ValorOutrasEntidades.Valor())
                                         .ToCents();

    // This common part, with the prefix, ends at position 134. Its last field repeats the lot's
    // modality, which tells how the next 96 positions are to be read.
    RegistroRemessa r;
    r.N(QStringLiteral("0"), 1)
        .N(QStringLiteral("00"), 2)
        .A(NumeroItem(c), 20)
        .X(20)
        .A(MaiusculoSemAcento(Copia(c.NomeContribuinte.Texto(), 1, 30)), 30)
        .N(Data(dataPagamento_), 8)
        .N(Centavos(v.Bruto, 15), 15)
        // Tax part: the common head, then the modality's own fields.
        .A(Copia(c.CodigoReceitaTributo.Texto(), 1, 6), 6)
        .N(Copia(c.TipoContribuinte.Texto(), 1, 2), 2)
        .N(Copia(SomenteNumeros(c.IdContribuinte.Texto()), 1, 14), 14)
        .A(modalidade, 2);
    // Each of the three branches must fill exactly 96 positions, whatever its fields. Here they
    // are 8 + 17 + 15 + 15 + 15 + 8 + 18; the closing filler then starts at position 231.
    if (modalidade == QStringLiteral("16")) {
        r.N(Copia(c.Exercicio.Texto(), 1, 8), 8)
            .A(Copia(c.NumeroReferenciaTributo.Texto(), 1, 17), 17)
            .N(Centavos(v.Bruto, 15), 15)
            .N(Centavos(multa, 15), 15)
            .N(Centavos(moraEOutras, 15), 15)
            .N(Data(c.DataVencimentoSemFormato.Data()), 8)
            .X(18);
    } else if (modalidade == QStringLiteral("17")) {
        // The period takes six positions here, against eight in the other two branches, and other
        // entities get a field of their own instead of being added to the late charges.
        r.N(Copia(c.Exercicio.Texto(), 1, 6), 6)
            .N(Centavos(v.Bruto, 15), 15)
            .N(Centavos(outrasEntidades, 15), 15)
            .N(QString(), 15)
            .X(45);
    } else {
        // Only 18 can arrive here, since GravaItem calls this method for 16, 17 and 18. The rate
        // is worked out from the gross amount and the accumulated revenue, so a zero revenue
        // leaves it without a base and stops the run. ValidaItem has no such test in this layout;
        // the exception comes while the file is being written.
        const std::int64_t receitaBruta = c.ValorReceitaBrutaAcumulada.Centavos();
        if (receitaBruta == 0)
            throw platform::Exception(QStringLiteral("O título ") + c.NumeroTitulo.Texto()
                                      + QStringLiteral(" não tem a receita bruta acumulada do DARF simples."));
        r.N(Copia(c.Exercicio.Texto(), 1, 8), 8)
            .N(Centavos(receitaBruta, 15), 15)
            .N(FormataCentavos(AliquotaDarfSimples(v.Bruto, receitaBruta), 7), 7)
            .N(Centavos(v.Bruto, 15), 15)
            .N(Centavos(multa, 15), 15)
            .N(Centavos(moraEOutras, 15), 15)
            .X(21);
    }
    r.X(10);
    Registra(InicioSegmento(QStringLiteral("N"), codigoBanco_) + r.Texto());
}

void LeiauteCNAB240Generico::GravaTrailerLote()
{
    // The lot number is read from the lot query again, so the query must still stand on the lot
    // whose items were just written. RegistrosLote and SomaLote are the base class's figures for
    // that same lot, with the sum in cents over 18 positions.
    RegistroRemessa r;
    r.N(codigoBanco_, 3)
        .N(Execucao().Envio().Q_Lote().FieldByName(QStringLiteral("NUMERO_LOTE"))->AsString(), 4)
        .N(QStringLiteral("5"), 1)
        .X(9)
        .N(QString::number(RegistrosLote()), 6)
        .N(Centavos(SomaLote(), 18), 18)
        .N(QString(), 18)
        .N(QStringLiteral("000000"), 6)
        .X(175);
    Registra(r.Texto());
}

void LeiauteCNAB240Generico::GravaTrailerArquivo()
{
    // The number of lots is a column of the lot query, whereas the number of records is the one
    // the base class kept while writing.
    RegistroRemessa r;
    r.N(codigoBanco_, 3)
        .N(QStringLiteral("9999"), 4)
        .N(QStringLiteral("9"), 1)
        .X(9)
        .N(Execucao().Envio().Q_Lote().FieldByName(QStringLiteral("QTDE_LOTES"))->AsString(), 6)
        .N(FloatToStr(QuantidadeRegistros()), 6)
        .N(QStringLiteral("000000"), 6)
        .X(205);
    Registra(r.Texto());
}

}  // namespace korva::remessa
