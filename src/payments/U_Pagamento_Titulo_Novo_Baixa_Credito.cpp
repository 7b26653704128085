/*
 * Shows the credits for one payment transaction in a read-only grid. Abre binds the transaction,
 * runs the query and tells the caller whether there is anything to show; opening the query also
 * formats the amounts and switches the details button. The button and a double click share one
 * handler, which passes the current row to MostraCreditoSomenteLeitura, a callback that has to be
 * filled from outside.
 */
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa_Credito.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/payments/SQLAdiantamentosBaixa.h"

#include "ui_U_Pagamento_Titulo_Novo_Baixa_Credito.h"

#include <QAbstractItemView>
#include <QToolButton>

using namespace platform::ui;

TF_Pagamento_Titulo_Novo_Baixa_Credito::TF_Pagamento_Titulo_Novo_Baixa_Credito(QObject* owner)
    : TF_Single_Form(owner),
      Q_Credito(&korva::BancoCompartilhado()),
      ui_(std::make_unique<Ui::TF_Pagamento_Titulo_Novo_Baixa_Credito>())
{
    SetName(QStringLiteral("F_Pagamento_Titulo_Novo_Baixa_Credito"));
    SetCaption(QStringLiteral("Créditos"));
    SetSizeable(true);
    b_detalhes = CriaBotaoToolBar(*ToolBar1, QStringLiteral("b_detalhes"), QStringLiteral("&Detalhes"));
    MontaCorpo(*this, *ui_);
    DBGrid1 = ui_->DBGrid1;
    Q_Credito.SQL().SetText(korva::pagamento::adiantamentos::SQLCreditosDosFornecedores());
    // Repeated on each open, so the format applies to the fields of the current result and the
    // button follows whether there are rows.
    Q_Credito.AfterOpen = [this](platform::db::DataSet& q) {
        for (const char* campo : {"VALOR", "VALOR_PENDENTE"})
            q.FieldByName(QLatin1String(campo))->DisplayFormat = QStringLiteral(",0.00");
        b_detalhes->setEnabled(!q.IsEmpty());
    };
    DBGrid1->SetDataSource(&DS_Credito);
    DBGrid1->SetOptions(DBGrid::RowSelect | DBGrid::AlwaysShowSelection);
    DBGrid1->SetReadOnly(true);
    const std::pair<const char*, const char*> colunas[] = {
        {"DATA", "Data"},         {"CODIGO_FORNECEDOR", "Fornecedor"}, {"RAZAO_SOCIAL_FORNECEDOR", "Razão Social"},
        {"DOCUMENTO", "Documento"}, {"CIFRA_INDICE", "Moeda"},          {"VALOR", "Valor"},
        {"VALOR_PENDENTE", "Pendente"}};
    for (const auto& [campo, titulo] : colunas) {
        GridColumn* coluna = DBGrid1->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
    // With the focus on the grid, the rows can be walked by keyboard at once.
    OnShow = [this] { DBGrid1->setFocus(); };
    On(b_detalhes, &QToolButton::clicked, [this] { b_detalhesClick(); });
    On(DBGrid1, &QAbstractItemView::doubleClicked, [this] { b_detalhesClick(); });
}

// Defined here and not in the header because unique_ptr needs the complete Ui type to delete it,
// and the header only declares that type.
TF_Pagamento_Titulo_Novo_Baixa_Credito::~TF_Pagamento_Titulo_Novo_Baixa_Credito() = default;

// Closes first so that the new transaction takes effect with a fresh open. It does not show the
// form; the caller decides that from the result.
bool TF_Pagamento_Titulo_Novo_Baixa_Credito::Abre(const QVariant& idTransacaoPagamento)
{
    Q_Credito.Close();
    Q_Credito.ParamByName(QStringLiteral("ID_TRANSACAO_PAGAMENTO"))->SetValue(idTransacaoPagamento);
    Q_Credito.Open();
    return !Q_Credito.IsEmpty();
}

// A double click can arrive while the grid is empty, although the button is disabled then, so the
// row is tested here as well. A callback that was not filled raises an error for the user instead
// of being called.
void TF_Pagamento_Titulo_Novo_Baixa_Credito::b_detalhesClick()
{
    if (!Q_Credito.Active() || Q_Credito.IsEmpty())
        return;
    if (!MostraCreditoSomenteLeitura)
        throw platform::Exception(QStringLiteral("A consulta de créditos de fornecedor não está disponível nesta instalação."));
    MostraCreditoSomenteLeitura(Q_Credito.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsLargeInt(),
                                Q_Credito.FieldByName(QStringLiteral("DATA"))->AsDateTime().date(),
                                Q_Credito.FieldByName(QStringLiteral("ID_CREDITO_PAGAR"))->AsLargeInt());
}
