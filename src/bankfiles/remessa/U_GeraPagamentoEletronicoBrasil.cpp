#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoBrasil.h"

#include "host/host_api.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "src/bankfiles/remessa/AjustesTitulo.h"
#include "src/bankfiles/remessa/CamposRemessa.h"
#include "src/bankfiles/remessa/EstadoRemessa.h"
#include "src/bankfiles/remessa/TextoRemessa.h"
#include "src/foundation/core/Texto.h"

#include <QDateTime>

void GeraPagamentoEletronicoBrasil(korva::host::TF_Enviar_Pagamento_Banco** FormEnvio,
                                   korva::host::TF_Enviar_Pagamento_Banco_Senha* FormSenha)
{
    korva::remessa::LeiauteBancoDoBrasil leiaute;
    korva::remessa::ExecucaoRemessa(**FormEnvio, *FormSenha, EstadoRemessa()).Executa(leiaute);
}

namespace korva::remessa {

namespace {

QString Texto(const platform::db::DataSet& dados, const char* campo)
{
    return dados.FieldByName(QString::fromLatin1(campo))->AsString();
}

}  // namespace

// What the item checks read, looked up once for the run.
struct LeiauteBancoDoBrasil::CamposValidacao {
    explicit CamposValidacao(const platform::db::DataSet& itens)
        : Tipo(itens, "TIPO"),
          SequencialItem(itens, "SEQUENCIAL_ITEM_PAGAMENTO"),
          Modalidade(itens, "MODALIDADE_PAGAMENTO"),
          Finalidade(itens, "FINALIDADE_DOC"),
          CampoLivre(itens, "CAMPO_LIVRE"),
          ReceitaBrutaAcumulada(itens, "VALOR_RECEITA_BRUTA_ACUMULADA")
    {
    }
    Coluna Tipo, SequencialItem, Modalidade, Finalidade, CampoLivre, ReceitaBrutaAcumulada;
};

LeiauteBancoDoBrasil::LeiauteBancoDoBrasil() = default;
LeiauteBancoDoBrasil::~LeiauteBancoDoBrasil() = default;

OpcoesRemessa LeiauteBancoDoBrasil::Opcoes() const
{
    OpcoesRemessa opcoes;
    opcoes.Variante = VarianteRemessa::B;
    opcoes.Programa = QStringLiteral("PRG #7863");
    opcoes.ValidaCnpjCpf = false;
    opcoes.Modalidade = ModalidadeExigida::TodosItens;
    opcoes.MensagemModalidade = QStringLiteral("Modalidade de pagamento inválida ou não preenchida!");
    // What was written is checked against the payment's real total.
    opcoes.Total = TotalEsperado::ValorTotalDosItens;
    return opcoes;
}

void LeiauteBancoDoBrasil::ValidaItem(ExecucaoRemessa& execucao)
{
    if (!validacao_)
        validacao_ = std::make_unique<CamposValidacao>(execucao.Itens());
    const CamposValidacao& c = *validacao_;
    const QString modalidade = c.Modalidade.Texto().trimmed();
    const QString finalidade = c.Finalidade.Texto().trimmed();
    const QString item = c.SequencialItem.Texto();

    if (c.Tipo.Texto() == QStringLiteral("D")) {
        if (modalidade == QStringLiteral("04") && finalidade != QStringLiteral("30"))
            execucao.Rejeita(QStringLiteral(
                "Modalidade (cartão salário) deve ser utilizada apenas com o seviço (pagamento de salários)!"));
        if (modalidade == QStringLiteral("05") && finalidade == QStringLiteral("20"))
            execucao.Rejeita(QStringLiteral("Modalidade (credito em conta poupança) não deve ser utilizada com o "
                                            "seviço (pagamento de fornecedor)!"));
        if (modalidade == QStringLiteral("30") || modalidade == QStringLiteral("31")) {
            if (finalidade != QStringLiteral("98"))
                execucao.Rejeita(QStringLiteral("Modalidade (pagamento título BB/Outros) deve ser utilizada com o "
                                                "seviço (pagamento diversos)!"));
            else if (c.CampoLivre.Texto().isEmpty())
                execucao.Rejeita(QStringLiteral("Na Modalidade (pagamento título BB/Outros) deve ser informado os "
                                                "dados do Boleto (Campo Livre)!"));
        }
    }
    // An item outside every lot, or in a lot without segments, would be
    // missing from a file that is still sent.
    if (finalidade.isEmpty())
        execucao.Rejeita(
            QStringLiteral("Item %1 sem a finalidade (tipo de serviço) do pagamento: não entra em nenhum lote do arquivo!")
                .arg(item));
    if (!modalidade.isEmpty() && !EscritorDaModalidadeBrasil(modalidade))
        execucao.Rejeita(QStringLiteral("Item %1: a modalidade de pagamento %2 não é gerada no arquivo do Banco do "
                                        "Brasil!")
                             .arg(item, modalidade));
    if (modalidade == QStringLiteral("18") && c.ReceitaBrutaAcumulada.Valor().IsZero())
        execucao.Rejeita(QStringLiteral("Item %1: DARF Simples sem a receita bruta acumulada!").arg(item));
}

void LeiauteBancoDoBrasil::GravaRegistros(ExecucaoRemessa& execucao)
{
    execucao_ = &execucao;
    auto& envio = execucao.Envio();
    dataPagamento_ = DataDDMMAAAA(execucao.DataPagamento());
    codigoBancoParametro_ = Texto(envio.Q_Parametro(), "CODIGO_BANCO");
    contagens_.emplace(execucao);

    const std::vector<LoteCnab240> lotes = LotesDoPagamento(execucao);
    quantidadeLotes_ = lotes.size();
    // A payment without lots gets a file of its trailer alone, which the
    // file check refuses.
    if (!lotes.empty()) {
        GravaHeaderArquivo();
        contagens_->Controle();
    }
    for (const LoteCnab240& lote : lotes) {
        lote_ = lote;
        GravaLote();
    }
    contagens_->Controle();
    GravaTrailerArquivo();
}

void LeiauteBancoDoBrasil::GravaLote()
{
    GravaHeaderLote();
    contagens_->CabecalhoLote();

    ReabreItensDoLote(*execucao_, lote_);
    auto& itens = execucao_->Itens();
    const EscritorSegmentosBrasil escritor = EscritorDaModalidadeBrasil(lote_.Modalidade);
    if (!itens.IsEmpty()) {
        if (!escritor)
            throw platform::Exception(QStringLiteral("A modalidade de pagamento %1 não é gerada no arquivo do Banco "
                                                     "do Brasil!")
                                          .arg(lote_.Modalidade));
        const CamposItemBrasil campos(itens);
        const CamposAjusteTitulo ajustes(itens);
        const Coluna tipo(itens, "TIPO");
        sequenciaDetalhe_ = 0;
        itens.First();
        while (!itens.Eof()) {
            ++sequenciaDetalhe_;
            ValoresItemBrasil valores;
            valores.Bruto = campos.ValorBruto.Centavos();
            if (tipo.Texto() == QStringLiteral("D")) {
                const SomaAjustes soma = SomaAjustesTitulo(DadosAjusteDoItem(ajustes), execucao_->DataPagamento(), execucao_->Hoje());
                valores.Acrescimos = soma.Acrescimos.ToCents();
                valores.Deducoes = soma.Deducoes.ToCents();
            }
            escritor(*this, campos, valores);
            contagens_->Detalhe();
            contagens_->SomaAoLote(valores.Bruto);
            contagens_->SomaAoGerado(valores.Bruto);
            itens.Next();
        }
    }
    GravaTrailerLote();
    contagens_->TrailerLote();
}

QString LeiauteBancoDoBrasil::InicioSegmento(const QString& banco, QChar letra) const
{
    RegistroRemessa r;
    r.N(banco, 3).N(lote_.Numero, 4).N(QStringLiteral("3"), 1).N(QString::number(sequenciaDetalhe_), 5).A(letra, 1);
    return r.Texto();
}

void LeiauteBancoDoBrasil::ProximoSegmento()
{
    ++sequenciaDetalhe_;
    contagens_->Detalhe();
}

void LeiauteBancoDoBrasil::Grava(const QString& registro) { execucao_->Grava(registro); }

// Positions 18-102 of the file and lot headers: the company, its agreement,
// agency and account, its name.
QString LeiauteBancoDoBrasil::InscricaoContaEmpresa() const
{
    const auto& p = execucao_->Envio().Q_Parametro();
    const QString digitoConta = Texto(p, "DIGITO_CONTA");
    RegistroRemessa r;
    r.N(TipoInscricao(Texto(p, "TIPO_INSCRICAO_EMPRESA")), 1)
        .N(Copia(SomenteNumeros(Texto(p, "CNPJ_EMPRESA")), 1, 14), 14)
        .A(CompletaZerosEsquerda(Copia(Texto(p, "CODIGO_CONVENIO_PAGAMENTO"), 1, 9), 9) + QStringLiteral("0126"), 20)
        .N(Copia(Texto(p, "CODIGO_AGENCIA"), 1, 5), 5)
        .A(Copia(Texto(p, "DIGITO_AGENCIA"), 1, 1), 1)
        .N(Copia(Texto(p, "NUMERO_CONTA"), 1, 12), 12)
        .A(MaiusculasAscii(Copia(digitoConta, 1, 1)), 1)
        .A(MaiusculasAscii(Copia(digitoConta, 2, 1)), 1)
        .A(TextoCampo(Texto(p, "RAZAO_SOCIAL_EMPRESA"), 30), 30);
    return r.Texto();
}

void LeiauteBancoDoBrasil::GravaHeaderArquivo()
{
    const QDateTime agora = platform::Clock::Now();
    RegistroRemessa r;
    r.A(QStringLiteral("001"), 3)
        .N(QStringLiteral("0000"), 4)
        .N(QStringLiteral("0"), 1)
        .X(9)
        .A(InscricaoContaEmpresa(), 85)
        .A(QStringLiteral("BANCO DO BRASIL"), 30)
        .X(10)
        .N(QStringLiteral("1"), 1)
        .N(DataDDMMAAAA(agora.date()), 8)
        .N(agora.time().toString(QStringLiteral("HHmmss")), 6)
        .N(Texto(execucao_->Envio().Q_Pagamento(), "NUMERO_PAGAMENTO"), 6)
        .N(QStringLiteral("030"), 3)
        .N(QStringLiteral("00000"), 5)
        .X(20)
        .X(20)
        .X(11)
        .X(3)
        .N(QStringLiteral("000"), 3)
        .X(2)
        .X(10);
    Grava(r.Texto());
}

void LeiauteBancoDoBrasil::GravaHeaderLote()
{
    const auto& p = execucao_->Envio().Q_Parametro();
    RegistroRemessa r;
    r.A(QStringLiteral("001"), 3)
        .N(lote_.Numero, 4)
        .N(QStringLiteral("1"), 1)
        .A(QStringLiteral("C"), 1)
        .N(lote_.Finalidade, 2)
        .N(lote_.Modalidade, 2)
        .N(QStringLiteral("020"), 3)
        .X(1)
        .A(InscricaoContaEmpresa(), 85)
        .X(40)
        .A(TextoCampo(Texto(p, "ENDERECO"), 30), 30)
        .X(5)
        .X(15)
        .A(TextoCampo(Texto(p, "CIDADE"), 20), 20)
        .N(Texto(p, "CEP"), 5)
        .N(Texto(p, "COMPLEMENTO_CEP"), 3)
        .A(TextoCampo(Texto(p, "UF"), 2), 2)
        .X(18);
    Grava(r.Texto());
}

void LeiauteBancoDoBrasil::GravaTrailerLote()
{
    const bool boleto = lote_.Modalidade == QStringLiteral("30") || lote_.Modalidade == QStringLiteral("31");
    RegistroRemessa r;
    r.A(QStringLiteral("001"), 3)
        .N(lote_.Numero, 4)
        .N(QStringLiteral("5"), 1)
        .X(9)
        .N(QString::number(contagens_->RegistrosLote()), 6)
        .N(FormataCentavos(contagens_->SomaLote(), 18), 18)
        .N(QString(), 18)
        .A(boleto ? QStringLiteral("000000") : QString(), 6)
        .X(175);
    Grava(r.Texto());
}

void LeiauteBancoDoBrasil::GravaTrailerArquivo()
{
    RegistroRemessa r;
    r.A(QStringLiteral("001"), 3)
        .N(QStringLiteral("9999"), 4)
        .N(QStringLiteral("9"), 1)
        .X(9)
        .N(QString::number(quantidadeLotes_), 6)
        .N(QString::number(contagens_->Registros()), 6)
        .N(QStringLiteral("000000"), 6)
        .X(205);
    Grava(r.Texto());
}

}  // namespace korva::remessa
