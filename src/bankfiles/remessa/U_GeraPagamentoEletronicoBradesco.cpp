/*
 * Generates the Bradesco PagFor file: the entry function runs the layout through ExecucaoRemessa,
 * which the layout's methods use to reach items, forms and output. ValidaItem refuses items the
 * detail could not write, and GravaRegistros writes header, details and trailer. Sequence number,
 * title count and generated total advance together in that last method, and the trailer is built
 * from them. Header and trailer are 500 characters each.
 */
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoBradesco.h"

#include "host/host_api.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "src/bankfiles/remessa/EstadoRemessa.h"
#include "src/bankfiles/remessa/TextoRemessa.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/core/Texto.h"

#include <QDateTime>

// Both pointers are dereferenced at once, so neither may be null, nor the form behind FormEnvio.
// The layout object is new on each call, so the fields it caches never outlast one run.
void GeraPagamentoEletronicoBradesco(korva::host::TF_Enviar_Pagamento_Banco** FormEnvio,
                                     korva::host::TF_Enviar_Pagamento_Banco_Senha* FormSenha)
{
    korva::remessa::LeiauteBradescoPagFor leiaute;
    korva::remessa::ExecucaoRemessa(**FormEnvio, *FormSenha, EstadoRemessa()).Executa(leiaute);
}

namespace korva::remessa {

OpcoesRemessa LeiauteBradescoPagFor::Opcoes() const
{
    OpcoesRemessa opcoes;
    opcoes.Variante = VarianteRemessa::A;
    opcoes.Programa = QStringLiteral("PRG #7326");
    opcoes.ValidaCnpjCpf = true;
    opcoes.Modalidade = ModalidadeExigida::TodosItens;
    opcoes.MensagemModalidade = QStringLiteral("Modalidade de pagamento inválida ou não preenchida!");
    opcoes.Total = TotalEsperado::ValorTotalDosItens;
    return opcoes;
}

void LeiauteBradescoPagFor::ValidaItem(ExecucaoRemessa& execucao)
{
    // The fields are looked up by name once, at the first item, and reused for the others; this
    // holds while Itens() stays the same dataset.
    if (!checagem_)
        checagem_ = CamposChecagemBradesco::Resolve(execucao.Itens());
    const auto rejeita = [&](const QString& mensagem) { execucao.Rejeita(mensagem); };
    ChecaItemBradesco(*checagem_, {"03", "07", "08"}, rejeita);

    // A modality the detail does not know would make a short record and a
    // refused file: the item is refused, naming item and modality.
    const QString modalidade = checagem_->Modalidade->AsString().trimmed();
    // An empty modality passes this test, so it does not also get a message about an unknown one.
    if (!modalidade.isEmpty() && !pagfor::ModalidadeConhecida(modalidade)) {
        const auto& itens = execucao.Itens();
        const QString item = (itens.FieldByName(QStringLiteral("TIPO"))->AsString()
                              + itens.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO"))->AsString())
                                 .trimmed();
        rejeita(QStringLiteral("O item %1: a modalidade de pagamento %2 não é gerada no leiaute Bradesco PagFor!")
                    .arg(item, modalidade));
    }
}

QString LeiauteBradescoPagFor::Header(ExecucaoRemessa& execucao) const
{
    const auto& parametro = execucao.Envio().Q_Parametro();
    const auto t = [&](const char* nome) { return parametro.FieldByName(QString::fromLatin1(nome))->AsString(); };
    const auto& pagamento = execucao.Envio().Q_Pagamento();
    RegistroRemessa r;
    // The widths add up to 500. N does not cut, so the payment number must have at most five
    // digits, or the fields after it shift.
    r.N(QStringLiteral("0"), 1)
        .N(t("IDENTIFICACAO_EMPRESA"), 8)
        .N(QStringLiteral("2"), 1)
        .N(FormataNumero15(t("CNPJ_EMPRESA")), 15)
        .A(MaiusculoSemAcento(Copia(t("RAZAO_SOCIAL_EMPRESA"), 1, 40)), 40)
        .N(QStringLiteral("20"), 2)
        .N(QStringLiteral("1"), 1)
        .N(FloatToStr(pagamento.FieldByName(QStringLiteral("NUMERO_PAGAMENTO"))->AsFloat()), 5)
        .N(QStringLiteral("00000"), 5)
        .N(execucao.Hoje().toString(QStringLiteral("yyyyMMdd")), 8)
        .N(platform::Clock::Now().time().toString(QStringLiteral("HHmmss")), 6)
        .X(5)
        .X(3)
        .X(5)
        .N(QStringLiteral("0"), 1)
        .X(74)
        .X(80)
        .X(234)
        .N(QStringLiteral("000001"), 6);
    return r.Texto();
}

void LeiauteBradescoPagFor::GravaRegistros(ExecucaoRemessa& execucao)
{
    auto& itens = execucao.Itens();
    if (!campos_)
        campos_ = pagfor::CamposDetalhe::Resolve(itens);
    auto& estado = execucao.Estado();
    pagfor::ContextoDetalhe contexto;
    contexto.DataPagamento = execucao.DataPagamento();
    contexto.Hoje = execucao.Hoje();
    contexto.DataPagamentoArquivo =
        execucao.Envio().Q_Pagamento().FieldByName(QStringLiteral("DATA_PAGAMENTO_ARQUIVO"))->AsString();
    contexto.ContaComplementar =
        execucao.Envio().Q_Parametro().FieldByName(QStringLiteral("CONTA_COMPLEMENTAR"))->AsString();

    execucao.Grava(Header(execucao));
    // The header is record 1. The counter rises before each detail, so the first one is number 2.
    contexto.Sequencia = 1;
    estado.QuantidadeTitulosGerados = 0;
    std::int64_t valorGerado = 0;
    execucao.DefineValorGerado(0);
    itens.First();
    while (!itens.Eof()) {
        ++contexto.Sequencia;
        // Detalhe reports the item's amount through this variable; it is reset for each item so
        // that no earlier amount is added again.
        std::int64_t pagamento = 0;
        execucao.Grava(pagfor::Detalhe(*campos_, contexto, pagamento));
        valorGerado += pagamento;
        execucao.DefineValorGerado(valorGerado);
        itens.Next();
        ++estado.QuantidadeTitulosGerados;
    }
    // With three items the trailer is record 5, the number ConfereTrailerPagFor expects at 2-7.
    // The last field reaches the same 5 as 3 titles + 2. Without items the file is header and
    // trailer, with count 2 and total 0.
    ++contexto.Sequencia;
    RegistroRemessa trailer;
    trailer.N(QStringLiteral("9"), 1)
        .N(QString::number(contexto.Sequencia), 6)
        .N(FormataCentavos(valorGerado, 17), 17)
        .X(470)
        .N(FloatToStr(estado.QuantidadeTitulosGerados + 2), 6);
    execucao.Grava(trailer.Texto());
}

}  // namespace korva::remessa
