/*
 * Shows, read-only, two lists for one offset payment: the payable titles it settled and the
 * receivable titles used against them. The constructor gives each query its SQL text and ties it
 * to its grid once; Abre then supplies the transaction id and runs both. MostraDetalheLiquidacao
 * builds, opens and shows in that order, so the rows are loaded before the modal loop starts.
 */
#include "src/payments/U_Pagamento_Titulo_Novo_Delathe_Liquidacao.h"

#include "platform/db/Field.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridFooter.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/payments/SQLEstornoPagamento.h"

#include "ui_U_Pagamento_Titulo_Novo_Delathe_Liquidacao.h"

#include <QToolButton>

using namespace platform::ui;

namespace {

using Coluna = std::pair<const char*, const char*>;

// Columns appear in the order of the list given. Captions carry accents and so are read as UTF-8,
// while the field names are plain ASCII.
void MontaGrade(DBGrid* grade, platform::db::DataSource* fonte, std::initializer_list<Coluna> colunas)
{
    grade->SetDataSource(fonte);
    grade->SetOptions(DBGrid::RowSelect | DBGrid::AlwaysShowSelection);
    grade->SetReadOnly(true);
    for (const auto& [campo, titulo] : colunas) {
        GridColumn* coluna = grade->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
    // Both queries have to return these two fields: the footer totals them by name and
    // FormataValores looks them up on open.
    for (const char* campo : {"VALOR", "VALOR_LIQUIDO"})
        grade->Footer().SetAggregate(QLatin1String(campo), GridFooter::Aggregate::Sum, QStringLiteral(",0.00"));
}

void FormataValores(platform::db::DataSet& q)
{
    for (const char* campo : {"VALOR", "VALOR_LIQUIDO"})
        q.FieldByName(QLatin1String(campo))->DisplayFormat = QStringLiteral(",0.00");
}

}  // namespace

// Each query is declared before its data source in the class, so the source is built on a query
// that already exists and is destroyed before it.
TF_Pagamento_Titulo_Novo_Delathe_Liquidacao::TF_Pagamento_Titulo_Novo_Delathe_Liquidacao(QObject* owner)
    : TF_Single_Form5(owner),
      Q_Detalhe(&korva::BancoCompartilhado()),
      Q_Titulo_Compensacao(&korva::BancoCompartilhado()),
      ui_(std::make_unique<Ui::TF_Pagamento_Titulo_Novo_Delathe_Liquidacao>())
{
    SetName(QStringLiteral("F_Pagamento_Titulo_Novo_Delathe_Liquidacao"));
    SetCaption(QStringLiteral("Detalhes da Liquidação por Compensação Financeira (Encontro de Contas)"));
    B_Sair->setToolTip(QStringLiteral("Fechar a tela"));
    MontaCorpo(*this, *ui_);
    cxGridDetalhe = ui_->cxGridDetalhe;
    cxGridCompensacao = ui_->cxGridCompensacao;
    Q_Detalhe.SQL().SetText(korva::pagamento::SQLDetalheLiquidacao());
    Q_Titulo_Compensacao.SQL().SetText(korva::pagamento::SQLTitulosCompensacao());
    // Hooked to the open, so the format is applied again each time Abre reruns the lists.
    Q_Detalhe.AfterOpen = FormataValores;
    Q_Titulo_Compensacao.AfterOpen = FormataValores;
    MontaGrade(cxGridDetalhe, &DS_Detalhe,
               {{"CODIGO_ESPECIE", "Espécie"}, {"SEQUENCIAL_TITULO_PAGAR", "Chave"}, {"NUMERO_TITULO", "Título"},
                {"FAVORECIDO", "Favorecido"}, {"DATA_EMISSAO", "Emissão"}, {"VALOR", "Valor"},
                {"VALOR_LIQUIDO", "Valor Liquidado Compensação"}, {"CIFRA", "Moeda"}});
    MontaGrade(cxGridCompensacao, &DS_Titulo_Compensacao,
               {{"CODIGO_ESPECIE", "Espécie"}, {"SEQUENCIAL_TITULO_RECEBER", "Chave"}, {"NUMERO_TITULO", "Título"},
                {"FAVORECIDO", "Favorecido"}, {"DATA_EMISSAO", "Emissão"}, {"VALOR", "Valor"},
                {"VALOR_LIQUIDO", "Valor Liquidado"}, {"CIFRA", "Moeda"}});
}

TF_Pagamento_Titulo_Novo_Delathe_Liquidacao::~TF_Pagamento_Titulo_Novo_Delathe_Liquidacao() = default;

void TF_Pagamento_Titulo_Novo_Delathe_Liquidacao::Abre(qint64 idTransacaoPagamento)
{
    for (platform::db::Query* q : {&Q_Detalhe, &Q_Titulo_Compensacao}) {
        // Closed first, so a second call with another id fetches new rows instead of keeping the
        // old ones. Both queries use the same parameter name, which lets one loop serve them.
        q->Close();
        q->ParamByName(QStringLiteral("id_transacao_pagamento"))->SetValue(idTransacaoPagamento);
        q->Open();
    }
}

void MostraDetalheLiquidacao(qint64 idTransacaoPagamento)
{
    std::unique_ptr<TF_Pagamento_Titulo_Novo_Delathe_Liquidacao> dialogo(
        CreateForm<TF_Pagamento_Titulo_Novo_Delathe_Liquidacao>(nullptr));
    dialogo->Abre(idTransacaoPagamento);
    dialogo->ShowModal();
}
