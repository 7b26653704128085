/*
 * Walks the batches of a payment and asks the derived layout for each record in file order, while
 * keeping the counts and sums that those records carry. GravaRegistros drives the run; the layout
 * writes through Registra and reports its detail records through IniciaItem, ProximoSegmento and
 * FimDoItem. PublicaContagens hands the running figures to the execution after each step, so a
 * layout that skips one of these calls leaves the published counts wrong.
 */
#include "src/bankfiles/remessa/LotesCNAB240.h"

#include "host/host_api.h"
#include "platform/db/Query.h"
#include "src/bankfiles/remessa/EstadoRemessa.h"

namespace korva::remessa {

void LotesCNAB240::GravaRegistros(ExecucaoRemessa& execucao)
{
    execucao_ = &execucao;
    // Every batch is shown from the items read once for the run.
    execucao.LeTodosOsItens();
    const TodosOsItensAoSair todosAoSair{execucao};
    sequenciaDetalhe_ = 0;
    // The batch count starts at one to hold the trailer in advance: with a header and three
    // details it stands at 5 when GravaTrailerLote runs.
    registrosLote_ = 1;
    somaLote_ = 0;
    valorGerado_ = 0;
    quantidadeRegistros_ = 0;
    quantidadeControle_ = 0;
    PublicaContagens();
    IniciaGravacao();

    auto& envio = execucao.Envio();
    auto& lote = envio.Q_Lote();
    lote.Close();
    lote.ParamByName(QStringLiteral("SEQUENCIAL_PAGAMENTO"))
        ->SetAsFloat(envio.Q_Pagamento().FieldByName(QStringLiteral("SEQUENCIAL_PAGAMENTO"))->AsFloat());
    lote.Open();
    const auto* campoModalidade = lote.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"));
    const auto* campoFinalidade = lote.FieldByName(QStringLiteral("FINALIDADE_DOC"));

    bool cabecalhoGravado = false;
    const auto gravaCabecalho = [&] {
        GravaHeaderArquivo();
        cabecalhoGravado = true;
        ++quantidadeControle_;
        ++quantidadeRegistros_;
    };
    if (CabecalhoMesmoSemLotes())
        gravaCabecalho();
    lote.First();
    while (!lote.Eof()) {
        if (!cabecalhoGravado)
            gravaCabecalho();
        GravaHeaderLote();
        ++registrosLote_;
        ++quantidadeControle_;
        ++quantidadeRegistros_;
        PublicaContagens();

        const QString modalidade = campoModalidade->AsString();
        const QString finalidade = campoFinalidade->AsString();
        // An empty purpose is passed as no value at all, which keeps it distinct from a purpose to
        // be matched.
        execucao.MostraItensDoLote(modalidade,
                                   finalidade.isEmpty() ? std::nullopt : std::optional<QString>(finalidade));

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
    // The file trailer is counted before it is written, so its own total includes it: one batch
    // with one detail gives five records, four of them control records.
    ++quantidadeRegistros_;
    ++quantidadeControle_;
    PublicaContagens();
    GravaTrailerArquivo();
}

void LotesCNAB240::Registra(const QString& registro) { execucao_->Grava(registro); }

void LotesCNAB240::PublicaContagens()
{
    auto& senha = execucao_->Senha();
    senha.SetQuantidadeRegistrosGerados(quantidadeRegistros_);
    senha.SetQuantidadeRegistrosControle(quantidadeControle_);
    execucao_->DefineValorGerado(valorGerado_);
}

// An item of three records calls this twice and FimDoItem once, which makes three counted records;
// the sequence was already raised for the first by IniciaItem.
void LotesCNAB240::ProximoSegmento()
{
    ++sequenciaDetalhe_;
    ++registrosLote_;
    ++quantidadeRegistros_;
    ++execucao_->Estado().QuantidadeTitulosGerados;
}

// The batch sum returns to zero after each batch trailer, while the generated total runs on
// through the whole file.
void LotesCNAB240::FimDoItem(std::int64_t centavosLote, std::int64_t centavosGerado)
{
    ++registrosLote_;
    ++quantidadeRegistros_;
    ++execucao_->Estado().QuantidadeTitulosGerados;
    somaLote_ += centavosLote;
    valorGerado_ += centavosGerado;
    PublicaContagens();
}

void LotesCNAB240::RejeitaSemFinalidade(ExecucaoRemessa& execucao, const QString& finalidade, const QString& item)
{
    if (finalidade.trimmed().isEmpty())
        execucao.Rejeita(
            QStringLiteral("Item %1 sem a finalidade (tipo de serviço) do pagamento: não entra em nenhum lote do arquivo!")
                .arg(item));
}

}  // namespace korva::remessa
