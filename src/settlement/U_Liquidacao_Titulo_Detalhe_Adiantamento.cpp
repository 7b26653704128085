/*
 * Lists the open advance credits of the clients whose titles belong to one settlement transaction,
 * and opens a credit's details read-only. The constructor sets up the query, grid and button but
 * reads nothing; Abre supplies the transaction id and runs the query. Opening it also decides
 * whether the details button is enabled, and the double click obeys that same state. The details
 * come from a credit list window created for that one call, which is given the keys of the current
 * row.
 */
#include "src/settlement/U_Liquidacao_Titulo_Detalhe_Adiantamento.h"

#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/settlement/U_Identificacao_Credito.h"
#include "src/settlement/U_Identificacao_Credito_Detalhe.h"

#include "ui_U_Liquidacao_Titulo_Detalhe_Adiantamento.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QToolButton>

using namespace platform::ui;

TF_Liquidacao_Titulo_Detalhe_Adiantamento* F_Liquidacao_Titulo_Detalhe_Adiantamento = nullptr;

namespace {

// Grid columns in display order, as field name and caption. The field names must match output
// columns of TextoAdiantamentos.
const std::pair<const char*, const char*> kColunas[] = {
    {"NUMERO_CONTA", "Conta"},
    {"DATA", "Data"},
    {"DESCRICAO_HISTORICO", "Histórico"},
    {"DOCUMENTO", "Documento"},
    {"VALOR", "Valor"},
};

// Keeps credits of type 'A' with neither an identification nor a reversal date. Clients are
// matched with IN rather than a join, so a transaction holding two titles of client 7 and one of
// client 9 lists each credit of 7 once. The left joins keep a credit whose movement, account or
// history row is absent. The two sequencial_ columns are not shown in the grid, but
// b_detalhesClick needs them.
QString TextoAdiantamentos()
{
    return QStringLiteral(R"SQL(SELECT DISTINCT m.sequencial_conta_corrente, cc.numero_conta, m.data,
       h.descricao descricao_historico, m.documento, ci.valor, ci.sequencial_credito_indefinido
  FROM korva_fin.credito_indefinido ci
  LEFT JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = ci.sequencial_movimento_bancario
  LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = m.sequencial_conta_corrente
  LEFT JOIN korva_fin.historico_bancario h ON h.codigo_historico_bancario = m.codigo_historico
 WHERE ci.tipo = 'A'
   AND ci.data_identificacao IS NULL
   AND ci.data_estorno IS NULL
   AND ci.codigo_cliente IN (SELECT t.codigo_cliente
                               FROM korva_fin.transacao_titulo_receber ttr
                               JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = ttr.sequencial_titulo_receber
                              WHERE ttr.id_transacao_liquidacao = CAST(:id_transacao_liquidacao AS numeric))
 ORDER BY cc.numero_conta, m.data)SQL");
}

}  // namespace

TF_Liquidacao_Titulo_Detalhe_Adiantamento::TF_Liquidacao_Titulo_Detalhe_Adiantamento(QObject* owner)
    : TF_Single_Form(owner), ui_(std::make_unique<Ui::TF_Liquidacao_Titulo_Detalhe_Adiantamento>())
{
    SetName(QStringLiteral("F_Liquidacao_Titulo_Detalhe_Adiantamento"));
    SetCaption(QStringLiteral("Créditos de Adiantamento"));
    b_detalhes = new QToolButton(this);
    b_detalhes->setObjectName(QStringLiteral("b_detalhes"));
    b_detalhes->setText(QStringLiteral("&Detalhes"));
    b_detalhes->setToolTip(QStringLiteral("Exibir detalhes do titulo"));
    b_detalhes->setEnabled(false);
    ToolBar1->AddControl(b_detalhes);
    MontaCorpo(*this, *ui_);
    DBGrid1 = ui_->DBGrid1;

    Q_Adiantamento.SetDatabase(&Data_Base());
    Q_Adiantamento.SQL().SetText(TextoAdiantamentos());
    // Runs on each open, so the button follows the rows of the latest transaction read.
    Q_Adiantamento.AfterOpen = [this](platform::db::DataSet&) {
        Q_Adiantamento.FieldByName(QStringLiteral("VALOR"))->DisplayFormat = QStringLiteral(",0.00");
        b_detalhes->setEnabled(!Q_Adiantamento.IsEmpty());
    };
    DBGrid1->SetDataSource(&DS_Adiantamento);
    DBGrid1->SetOptions(DBGrid::RowSelect | DBGrid::AlwaysShowSelection);
    DBGrid1->SetReadOnly(true);
    for (const auto& [campo, titulo] : kColunas) {
        GridColumn* coluna = DBGrid1->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
    On(b_detalhes, &QToolButton::clicked, this, &TF_Liquidacao_Titulo_Detalhe_Adiantamento::b_detalhesClick);
    On(DBGrid1, &QAbstractItemView::doubleClicked, this, &TF_Liquidacao_Titulo_Detalhe_Adiantamento::DBGrid1DblClick);
}

// Defaulted here, where the generated ui header is included, because destroying what ui_ owns
// needs the complete type.
TF_Liquidacao_Titulo_Detalhe_Adiantamento::~TF_Liquidacao_Titulo_Detalhe_Adiantamento() = default;

// Closes first so that a repeated call reads the new transaction; returns whether it has any
// advance to list.
bool TF_Liquidacao_Titulo_Detalhe_Adiantamento::Abre(qint64 idTransacaoLiquidacao)
{
    Q_Adiantamento.Close();
    Q_Adiantamento.ParamByName(QStringLiteral("id_transacao_liquidacao"))->SetValue(idTransacaoLiquidacao);
    Q_Adiantamento.Open();
    return !Q_Adiantamento.IsEmpty();
}

void TF_Liquidacao_Titulo_Detalhe_Adiantamento::b_detalhesClick()
{
    if (!Q_Adiantamento.Active() || Q_Adiantamento.IsEmpty())
        return;
    // The list window, never shown, holds the credit; released also when showing fails.
    std::unique_ptr<TF_Identificacao_Credito> lista(platform::ui::CreateForm<TF_Identificacao_Credito>(this));
    // findData gives -1 when empresa is not in the combo, which then keeps its current choice.
    if (const int indice = lista->DBLookupComboBox1->findData(empresa); indice >= 0)
        lista->DBLookupComboBox1->setCurrentIndex(indice);
    // Must precede the detail call below, which works on the query loaded here.
    lista->AbreUmCredito(Q_Adiantamento.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->AsLargeInt(),
                         Q_Adiantamento.FieldByName(QStringLiteral("DATA"))->AsDateTime().date(),
                         Q_Adiantamento.FieldByName(QStringLiteral("SEQUENCIAL_CREDITO_INDEFINIDO"))->AsLargeInt());
    lista->F_Identificacao_Credito_Detalhe->MostraSomenteLeitura(lista->Q_Identificao_Credito);
}

void TF_Liquidacao_Titulo_Detalhe_Adiantamento::DBGrid1DblClick()
{
    // A double click does not pass through the button, so its enabled state is checked here.
    if (b_detalhes->isEnabled())
        b_detalhesClick();
}
