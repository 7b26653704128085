/*
 * Checks the items of a payment and writes them as an Itaú SISPAG file: a file header, then for
 * each row of Q_Lote a lot header, the detail records and a lot trailer, and last a file trailer.
 * ValidaItem reports the refusals of one item, while GravaRegistros hands the writing to a
 * short-lived Escrita that holds the counts and sums. Both look the modality up with
 * DespachoDaModalidade, whose entry names the record writers and says which totals the lot keeps.
 */
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoItau.h"

#include "host/host_api.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "src/bankfiles/remessa/CamposItau.h"
#include "src/bankfiles/remessa/CamposRemessa.h"
#include "src/bankfiles/remessa/DespachoItau.h"
#include "src/bankfiles/remessa/EstadoRemessa.h"
#include "src/bankfiles/remessa/RegistrosItau.h"

#include <string_view>

// Both levels of FormEnvio and FormSenha are dereferenced here, so the caller must pass existing
// windows.
void GeraPagamentoEletronicoItau(korva::host::TF_Enviar_Pagamento_Banco** FormEnvio,
                                 korva::host::TF_Enviar_Pagamento_Banco_Senha* FormSenha)
{
    korva::remessa::LeiauteItau leiaute;
    korva::remessa::ExecucaoRemessa(**FormEnvio, *FormSenha, EstadoRemessa()).Executa(leiaute);
}

namespace korva::remessa {

namespace {

QString Texto(const platform::db::DataSet& dados, const char* campo)
{
    return dados.FieldByName(campo)->AsString();
}

// The comparison is exact, so the caller passes the modality trimmed.
bool PedeLinhaDigitavel(const QString& modalidade)
{
    return modalidade == QLatin1String("13") || modalidade == QLatin1String("19")
           || modalidade == QLatin1String("28");
}

}  // namespace

OpcoesRemessa LeiauteItau::Opcoes() const
{
    OpcoesRemessa opcoes;
    opcoes.Variante = VarianteRemessa::B;
    opcoes.Programa = QStringLiteral("PRG GeraPagamentoEletronicoItau");
    opcoes.ValidaCnpjCpf = true;
    opcoes.Modalidade = ModalidadeExigida::SomenteTitulos;
    opcoes.MensagemModalidade = QStringLiteral("Modalidade/Lançamento de pagamento inválida ou não preenchida!");
    opcoes.Total = TotalEsperado::ValorTotalDosItens;
    return opcoes;
}

// Judges the item on which the set stands and must not move it.
void LeiauteItau::ValidaItem(ExecucaoRemessa& execucao)
{
    const auto& itens = execucao.Itens();
    const bool titulo = Texto(itens, "TIPO") == QStringLiteral("D");
    const QString modalidade = Texto(itens, "MODALIDADE_PAGAMENTO");
    const bool semFinalidade = Texto(itens, "FINALIDADE_DOC").trimmed().isEmpty();
    if (titulo) {
        if (semFinalidade)
            execucao.Rejeita(QStringLiteral("\"Tipo de Serviço\" inválido ou não preenchido!"));
        if (PedeLinhaDigitavel(modalidade.trimmed()) && Texto(itens, "LINHA_DIGITAVEL_BOLETO").trimmed().isEmpty())
            execucao.Rejeita(QStringLiteral("\"Pagamento\" obriga que seja informado a linha digitável do boleto!"));
    }
    // The checks below need a modality to look up, so a blank one ends the method here.
    if (modalidade.trimmed().isEmpty()) {
        execucao.Rejeita(QStringLiteral("Modalidade de pagamento inválida ou não preenchida!"));
        return;
    }

    // Items that would reach no record of the file are refused here, so that
    // a file is never sent without them.
    const QString item = Texto(itens, "SEQUENCIAL_ITEM_PAGAMENTO");
    // GravaLote makes the same lookup; a modality without an entry is refused here instead of
    // stopping the writing halfway.
    const itau::DespachoModalidade* despacho = itau::DespachoDaModalidade(modalidade);
    // The second branch is limited to non-titles because a title without a purpose was already
    // refused above and would be reported twice.
    if (!despacho)
        execucao.Rejeita(QStringLiteral("Item %1: a modalidade de pagamento %2 não é gerada no leiaute SISPAG do Itaú!")
                             .arg(item, modalidade));
    else if (!titulo && semFinalidade)
        execucao.Rejeita(QStringLiteral("Item %1: a transferência de modalidade %2 não tem \"Tipo de Serviço\" e não "
                                        "seria gerada no arquivo!")
                             .arg(item, modalidade));
    if (modalidade == QLatin1String("18")
        && ValorDoCampo(*itens.FieldByName(QStringLiteral("VALOR_RECEITA_BRUTA_ACUMULADA"))).IsZero())
        execucao.Rejeita(QStringLiteral("Item %1: o DARF Simples exige a receita bruta acumulada!").arg(item));
}

// One writing of the file: the run's counts and sums, as the file check
// reads them back.
class LeiauteItau::Escrita {
public:
    // The company data and the payment date are read once, so the headers and items of one writing
    // cannot disagree on them.
    explicit Escrita(ExecucaoRemessa& execucao)
        : execucao_(execucao),
          empresa_(itau::Empresa::DoParametro(execucao.Envio().Q_Parametro())),
          dataPagamento_(execucao.DataPagamento())
    {
    }

    // The counts reach the password window however the writing ends.
    ~Escrita() { Publica(); }

    void Executa()
    {
        // Every batch is shown from the items read once for the run.
        execucao_.LeTodosOsItens();
        // This must stay a named local: its destructor has to run when Executa is left, normally
        // or by exception, after the lots have changed which items are shown.
        const TodosOsItensAoSair todosAoSair{execucao_};
        auto& envio = execucao_.Envio();
        auto& lote = envio.Q_Lote();
        // The query is closed before its parameter changes, so that Open fetches the lots of the
        // payment now selected.
        lote.Close();
        lote.ParamByName(QStringLiteral("SEQUENCIAL_PAGAMENTO"))
            ->SetAsFloat(envio.Q_Pagamento().FieldByName(QStringLiteral("SEQUENCIAL_PAGAMENTO"))->AsFloat());
        lote.Open();

        bool cabecalhoGravado = false;
        lote.First();
        while (!lote.Eof()) {
            if (!cabecalhoGravado) {
                Grava(itau::HeaderArquivo(empresa_, platform::Clock::Now()));
                cabecalhoGravado = true;
                ++controle_;
            }
            GravaLote(lote);
            lote.Next();
        }
        // The trailer carries the record count including itself, so gerados_ goes up first;
        // execucao_.Grava is then called directly, because the private Grava would count the
        // record twice.
        ++controle_;
        ++gerados_;
        execucao_.Grava(itau::TrailerArquivo(Texto(lote, "QTDE_LOTES"), gerados_));
    }

private:
    void Grava(const QString& registro)
    {
        execucao_.Grava(registro);
        ++gerados_;
    }

    void GravaLote(platform::db::Query& lote)
    {
        const QString numeroLote = Texto(lote, "NUMERO_LOTE");
        const QString finalidade = Texto(lote, "FINALIDADE_DOC");
        const QString modalidade = Texto(lote, "MODALIDADE_PAGAMENTO");
        Grava(itau::HeaderLote(empresa_, numeroLote, finalidade, modalidade));
        ++controle_;
        itau::TotaisLote totais;
        totais.NumeroLote = numeroLote;
        // The lot's own header and trailer are counted in advance; GravaItem adds the details, so
        // two detail records give 4.
        totais.Registros = 2;

        execucao_.MostraItensDoLote(modalidade, finalidade);
        auto& itens = execucao_.Itens();
        itens.First();
        if (!itens.IsEmpty()) {
            const itau::DespachoModalidade* despacho = itau::DespachoDaModalidade(modalidade);
            // An unknown modality stops the writing, since skipping it would leave the lot's items
            // out of the file. A lot without items never gets this far.
            if (!despacho)
                throw platform::Exception(
                    QStringLiteral("A modalidade de pagamento %1 não é gerada no leiaute SISPAG do Itaú!").arg(modalidade));
            const itau::CamposItem campos(itens);
            // One object serves the whole lot because NumeroRegistro runs on across items: two
            // items of two records each are numbered 1 to 4.
            itau::ItemEmEscrita item{campos, {}, numeroLote, modalidade, dataPagamento_, 0};
            while (!itens.Eof()) {
                GravaItem(*despacho, item, totais);
                itens.Next();
            }
        }
        Grava(itau::TrailerLote(etiqueta_, totais));
        ++controle_;
    }

    void GravaItem(const itau::DespachoModalidade& despacho, itau::ItemEmEscrita& item, itau::TotaisLote& totais)
    {
        // The item object is reused, so its amounts must be recalculated before any writer reads
        // them.
        item.Valores = itau::CalculaValores(item.Campos, despacho.DocumentoEhBruto, dataPagamento_, execucao_.Hoje());
        for (const itau::EscritorRegistro escreve : despacho.Registros) {
            ++item.NumeroRegistro;
            Grava(escreve(item));
            ++execucao_.Estado().QuantidadeTitulosGerados;
            ++totais.Registros;
        }
        etiqueta_ = despacho.Etiqueta;
        // The run adds up gross amounts and the lot document amounts; the two sums are not
        // interchangeable.
        valorGerado_ += item.Valores.Bruto;
        totais.Total += item.Valores.Documento;
        if (despacho.SomaAcrescimos)
            totais.Acrescimos += item.Valores.Acrescimos;
        if (despacho.SomaDeducoes)
            totais.DeducoesVeiculos += item.Valores.Deducoes;
    }

    // Runs from the destructor, also while an exception unwinds, and then reports the counts
    // reached so far. No exception may escape from here, as destructors are noexcept by default.
    void Publica()
    {
        auto& senha = execucao_.Senha();
        senha.SetQuantidadeRegistrosGerados(gerados_);
        senha.SetQuantidadeRegistrosControle(controle_);
        execucao_.DefineValorGerado(valorGerado_);
    }

    ExecucaoRemessa& execucao_;
    const itau::Empresa empresa_;
    const QDate dataPagamento_;
    // Counts every record, while controle_ counts only headers and trailers. One lot with two
    // detail records gives gerados_ 6 and controle_ 4.
    int gerados_ = 0;
    int controle_ = 0;
    std::int64_t valorGerado_ = 0;
    // The kind of the last detail segment written in the run; a lot without
    // items keeps the one before it.
    std::string_view etiqueta_;
};

// The temporary is destroyed at the end of this statement, so the counts are published before
// GravaRegistros returns.
void LeiauteItau::GravaRegistros(ExecucaoRemessa& execucao) { Escrita(execucao).Executa(); }

}  // namespace korva::remessa
