/*
 * Offers the open advance titles of one supplier and company in a grid and links the rows the user
 * picks to an invoice. Abre must run first: it keeps the invoice key and opens the query with its
 * parameters. The button handler then takes the selected rows in grid order, asks
 * RecusaAdiantamento about each one and passes those not refused to VinculaAdiantamento. Success
 * and refusal both end by rereading the list and calling AoVincular, if it is set.
 */
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/forms/C_EntryGrid2.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/invoice_entry/AdiantamentosNotaEntrada.h"

#include "ui_U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"

#include <QItemSelectionModel>
#include <QToolButton>

#include <algorithm>

using namespace platform::ui;

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(QObject* owner)
    : TF_Single_Form5(owner),
      Q_Titulo_Adiantamento(&korva::BancoCompartilhado()),
      ui_(std::make_unique<Ui::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento>())
{
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Titulo_Adiantamento"));
    SetCaption(QStringLiteral("Titulo Adiantamento"));
    MontaCorpo(*this, *ui_);
    DBGrid1 = ui_->DBGrid1;
    SpeedButton1 = ui_->SpeedButton1;
    Q_Titulo_Adiantamento.SQL().SetText(korva::nota_entrada::SQLTitulosAdiantamento());
    // Set from AfterOpen so that the formats are applied on each opening, including the rereading
    // after a link.
    Q_Titulo_Adiantamento.AfterOpen = [](platform::db::DataSet& q) {
        for (const char* campo : {"VALOR", "VALOR_ABERTO", "RESSARCIMENTO_ABERTO"})
            q.FieldByName(QLatin1String(campo))->DisplayFormat = QStringLiteral(",0.00");
    };
    DBGrid1->SetDataSource(&DS_Titulo_Adiantamento);
    DBGrid1->SetReadOnly(true);
    // Whole-row selection matters to SpeedButton1Click: Qt's selectedRows() reports only rows in
    // which all columns are selected.
    DBGrid1->SetOptions(DBGrid::RowSelect | DBGrid::AlwaysShowSelection);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const std::pair<const char*, const char*> colunas[] = {
        {"CODIGO_EMPRESA", "Empresa"},        {"DATA_EMISSAO", "Data Emissão"},
        {"NUMERO_TITULO", "Número Título"},   {"DESCRICAO_ORIGEM", "Origem"},
        {"DATA_VENCIMENTO", "Vencimento"},    {"VALOR", "Valor Título"},
        {"VALOR_ABERTO", "Valor Aberto"},     {"RESSARCIMENTO_ABERTO", "Ressarcimento em Aberto"},
        {"DATA_BAIXA", "Data Liquidação"},    {"CODIGO_FORNECEDOR", "Fornecedor"},
        {"RAZAO_SOCIAL_FORNECEDOR", "Razão Social"}};
    for (const auto& [campo, titulo] : colunas) {
        auto* coluna = DBGrid1->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
    DBGrid1->OnTitleClick = [this](GridColumn& coluna) { OrdenaPorColuna(DBGrid1, coluna); };
    On(SpeedButton1, &QToolButton::clicked, [this] { SpeedButton1Click(); });
}

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::~TF_Nota_Entrada_Detalhe_Titulo_Adiantamento() = default;

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::Abre(const QVariant& Nota, const QVariant& CgcFornecedor,
                                                       const QVariant& Empresa)
{
    // The query takes only the supplier and the company, so the invoice key is kept here for the
    // button handler.
    nota_ = Nota;
    Q_Titulo_Adiantamento.Close();
    Q_Titulo_Adiantamento.ParamByName(QStringLiteral("CGC_FORNECEDOR"))->SetValue(CgcFornecedor);
    Q_Titulo_Adiantamento.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(Empresa);
    Q_Titulo_Adiantamento.Open();
    // The cursor's row is not a choice: rows are picked by the user.
    DBGrid1->clearSelection();
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::SpeedButton1Click()
{
    QList<int> linhas;
    if (auto* selecao = DBGrid1->selectionModel())
        for (const QModelIndex& i : selecao->selectedRows())
            linhas << i.row();
    if (linhas.isEmpty()) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !"), mtError, {mbOK});
        DBGrid1->setFocus();
        platform::Abort();
    }
    // Selection order depends on how the user clicked. Sorted, the titles are handled from top to
    // bottom: rows 4, 0, 2 become 0, 2, 4.
    std::sort(linhas.begin(), linhas.end());
    // The parameters set by Abre still apply to the reopened query. The selection is dropped
    // because the same row numbers may now belong to other titles.
    const auto relendo = [this] {
        Q_Titulo_Adiantamento.Close();
        Q_Titulo_Adiantamento.Open();
        DBGrid1->clearSelection();
        if (AoVincular)
            AoVincular();
    };
    for (int linha : linhas) {
        // Model rows count from 0 and record numbers from 1, so row 4 is record 5. The numbers
        // hold throughout the loop because the query is reopened only after it or just before
        // leaving it.
        Q_Titulo_Adiantamento.SetRecNo(linha + 1);
        const QString recusa = korva::nota_entrada::RecusaAdiantamento(
            Q_Titulo_Adiantamento.FieldByName("DATA_BAIXA")->Value(), Q_Titulo_Adiantamento.FieldByName("NUMERO_TITULO")->AsString());
        // A refusal stops the run at this title. If the third of four is refused, the first two
        // have already been passed on for linking and the fourth is not tried; the list is reread
        // before Abort so that it shows the state reached.
        if (!recusa.isEmpty()) {
            MessageDlg(recusa, mtError, {mbOK});
            relendo();
            platform::Abort();
        }
        // Needs the key given to Abre, since toLongLong() turns an empty QVariant into 0.
        korva::nota_entrada::VinculaAdiantamento(
            nota_.toLongLong(), Q_Titulo_Adiantamento.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsLargeInt());
    }
    relendo();
}
