/*
 * Shows the invoices tied to one purchase order item in a display-only dialog, and drives the
 * button that opens it. HistoricoOC owns the order item query: a click reopens it for an invoice
 * and a material, then hands its data source to a newly created dialog. Exibe binds the edits to
 * that source and feeds the key of its current row to the dialog's own query, which fills the
 * grid. The dialog reads data owned by HistoricoOC, so that object must outlive the modal run.
 */
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_OC_Novo.h"

#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridFooter.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/invoice_entry/HistoricoOrdemCompra.h"

#include "ui_U_Nota_Entrada_Detalhe_OC_Novo.h"

#include <QToolButton>

TF_Nota_Entrada_Detalhe_OC_Novo* F_Nota_Entrada_Detalhe_OC_Novo = nullptr;

using platform::db::DataSet;

TF_Nota_Entrada_Detalhe_OC_Novo::TF_Nota_Entrada_Detalhe_OC_Novo(QObject* owner)
    : TF_DetailGrid5(owner), Q_Notas(&korva::BancoCompartilhado()), ui_(std::make_unique<Ui::TF_Nota_Entrada_Detalhe_OC_Novo>())
{
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_OC_Novo"));
    SetCaption(QStringLiteral("Notas de Entrada vinculadas ao Item da Ordem de Compra"));
    MontaCorpo(*this, *ui_);
    edtMaterial = ui_->edtMaterial;
    grd_Notas = ui_->grd_Notas;
    B_Novo->setVisible(false);
    B_Grava->setVisible(false);
    Q_Notas.SQL().SetText(korva::nota_entrada::SQLNotasDaOrdem());
    // Runs on each open, so the formats are applied again whenever Exibe closes and reopens the
    // query. A quantity of 12.5 shows four decimals, a money value two.
    Q_Notas.AfterOpen = [](DataSet& d) {
        d.FieldByName(QStringLiteral("Quantidade"))->DisplayFormat = QStringLiteral(",0.0000");
        // "Unitário" has an accent, hence the UTF-8 decoding: read as Latin-1, its two-byte letter
        // would become two characters and the name would not match the column.
        for (const char* campo : {"Unitário", "Valor Total"})
            d.FieldByName(QString::fromUtf8(campo))->DisplayFormat = QStringLiteral(",0.00");
    };
    grd_Notas->SetDataSource(&DS_Notas);
    grd_Notas->SetReadOnly(true);
    // Sums under their columns, in the fields' formats.
    for (const char* campo : {"Quantidade", "Valor Total"})
        grd_Notas->Footer().SetAggregate(QLatin1String(campo), platform::ui::GridFooter::Aggregate::Sum);
}

TF_Nota_Entrada_Detalhe_OC_Novo::~TF_Nota_Entrada_Detalhe_OC_Novo() = default;

// Expects an open dataset standing on the wanted row. The edits follow that source, but the grid's
// parameters are copied once, so another row needs another call.
void TF_Nota_Entrada_Detalhe_OC_Novo::Exibe(platform::db::DataSource& DS_ItensOrdemCompra)
{
    const std::pair<platform::ui::DBEdit*, const char*> campos[] = {
        {ui_->DBEditOrdem, "ANO_NUMERO_ORDEM_COMPRA"}, {ui_->DBEditUnitario, "VALOR_UNITARIO"},
        {ui_->DBEditImpostos, "VALOR_IMPOSTOS"},        {ui_->DBEditFrete, "FRETE"},
        {ui_->DBEditAcrescimos, "ACRESCIMO_VALOR"},     {ui_->DBEditDescontos, "DESCONTO_VALOR"},
        {ui_->DBEditValorTotal, "VALOR_TOTAL"},         {ui_->DBEditQuantidade, "QUANTIDADE"},
        {ui_->DBEditRecebida, "QUANTIDADE_RECEBIDA"},   {ui_->DBEditSaldo, "QUANTIDADE_SALDO"}};
    for (const auto& [edit, campo] : campos) {
        edit->SetDataSource(&DS_ItensOrdemCompra);
        edit->SetDataField(QLatin1String(campo));
    }
    DataSet& itens = *DS_ItensOrdemCompra.GetDataSet();
    Q_Notas.Close();
    // Each name serves both as parameter of the invoice query and as field of the order items, so
    // the item query has to return all three columns.
    for (const char* parametro : {"ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA", "CODIGO_MATERIAL"})
        Q_Notas.ParamByName(QLatin1String(parametro))->SetValue(itens.FieldByName(QLatin1String(parametro))->Value());
    Q_Notas.Open();
}

namespace korva::nota_entrada {

HistoricoOC::HistoricoOC(QWidget* botao) : Q_ItensOrdemCompra(&BancoCompartilhado()), botao_(botao)
{
    Q_ItensOrdemCompra.SQL().SetText(SQLItensOrdemCompra());
}

// The answer is asked for again on each call and not kept, so the caller has to call this whenever
// the current item changes.
void HistoricoOC::HabilitaHistoricoOC(const QVariant& nota, const QVariant& material)
{
    botao_->setVisible(MaterialNasOrdensDaNota(nota, material));
}

void HistoricoOC::b_Historico_OCClick(QObject* dono, const QVariant& nota, const QVariant& material)
{
    Q_ItensOrdemCompra.Close();
    Q_ItensOrdemCompra.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetValue(nota);
    Q_ItensOrdemCompra.ParamByName(QStringLiteral("CODIGO_MATERIAL"))->SetValue(material);
    Q_ItensOrdemCompra.Open();
    for (const char* campo : {"VALOR_UNITARIO", "FRETE", "VALOR_IMPOSTOS", "ACRESCIMO_VALOR", "DESCONTO_VALOR", "VALOR_TOTAL"})
        Q_ItensOrdemCompra.FieldByName(QLatin1String(campo))->DisplayFormat = QStringLiteral("#,###,###,##0.00");
    for (const char* campo : {"QUANTIDADE", "QUANTIDADE_RECEBIDA", "QUANTIDADE_SALDO"})
        Q_ItensOrdemCompra.FieldByName(QLatin1String(campo))->DisplayFormat = QStringLiteral("#,###,###,##0.0000 UN");
    std::unique_ptr<TF_Nota_Entrada_Detalhe_OC_Novo> dialogo(platform::ui::CreateForm<TF_Nota_Entrada_Detalhe_OC_Novo>(dono));
    F_Nota_Entrada_Detalhe_OC_Novo = dialogo.get();
    // Declared after dialogo and so destroyed before it: the global pointer is null again before
    // the dialog is deleted, also when Exibe or ShowModal throws.
    struct Solta {
        ~Solta() { F_Nota_Entrada_Detalhe_OC_Novo = nullptr; }
    } solta;
    dialogo->Exibe(DS_ItensOrdemCompra);
    dialogo->edtMaterial->setText(Q_ItensOrdemCompra.FieldByName("CODIGO_DESCRICAO_MATERIAL")->AsString());
    dialogo->ShowModal();
}

}  // namespace korva::nota_entrada
