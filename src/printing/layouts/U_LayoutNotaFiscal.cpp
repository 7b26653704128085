/*
 * Shows the stored layouts in a read-only grid and hands inserting, changing and deleting to a
 * detail window bound to the same dataset. The constructor wires the SQL and columns, FormCreate
 * then creates the detail window that the buttons need, and FormShow loads the rows. Two further
 * methods pass paper-form requests on without touching the list.
 */
#include "src/printing/layouts/U_LayoutNotaFiscal.h"

#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/printing/layouts/FormularioPapel.h"
#include "src/printing/layouts/LayoutsNotaFiscal.h"
#include "src/printing/layouts/U_LayoutNotaFiscalDetalhe.h"

#include "ui_U_LayoutNotaFiscal.h"

#include <QToolButton>

using namespace platform::ui;

TF_LayoutNotaFiscal::TF_LayoutNotaFiscal(QObject* owner)
    : TF_EntryGrid5(owner), ui_(std::make_unique<Ui::TF_LayoutNotaFiscal>())
{
    SetName(QStringLiteral("F_LayoutNotaFiscal"));
    SetCaption(QStringLiteral("Layout Nota Fiscal"));
    // Must run before the next line, which takes the grid out of ui_.
    MontaCorpo(*this, *ui_);
    cxGrid1 = ui_->cxGrid1;
    Grid = cxGrid1;

    MainTable.SQL().SetText(korva::impressao::SQLListaLayouts());
    UPD_MainTable.InsertSQL.SetText(korva::impressao::SQLInsereLayout());
    UPD_MainTable.ModifySQL.SetText(korva::impressao::SQLAtualizaDescricaoLayout());
    UPD_MainTable.DeleteSQL.SetText(korva::impressao::SQLExcluiLayout());
    // Captures this, so the destructor has to remove it.
    MainTable.AfterInsert = [this](platform::db::DataSet&) { MainTableAfterInsert(); };

    cxGrid1->SetDataSource(&DS_MainTable);
    cxGrid1->SetReadOnly(true);
    for (const auto& [campo, titulo] : {std::pair{"ID_LAYOUT_NOTA_FISCAL", "Código"}, {"DESCRICAO", "Descrição"}}) {
        GridColumn* coluna = cxGrid1->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
        coluna->SetReadOnly(true);
    }
    // A double click takes the same path as the change button, including its check for an empty
    // list.
    On(cxGrid1, &QAbstractItemView::doubleClicked, [this] { B_AlteraClick(); });
    B_Localiza->hide();
    B_Print->hide();
}

TF_LayoutNotaFiscal::~TF_LayoutNotaFiscal()
{
    // MainTable belongs to the base class and outlives this part of the object; a handler left in
    // place could call into a destroyed window.
    MainTable.AfterInsert = nullptr;
}

void TF_LayoutNotaFiscal::FormCreate()
{
    TF_EntryGrid5::FormCreate();
    F_LayoutNotaFiscalDetalhe = CreateForm<TF_LayoutNotaFiscalDetalhe>(this);
    // Sharing the data source makes the detail window follow the row selected in the grid.
    F_LayoutNotaFiscalDetalhe->Vincula(DS_MainTable);
}

void TF_LayoutNotaFiscal::FormShow()
{
    TF_EntryGrid5::FormShow();
    // Closing first forces a fresh read each time the window is shown, since opening an already
    // open dataset would keep the old rows.
    MainTable.Close();
    MainTable.Open();
}

void TF_LayoutNotaFiscal::MainTableAfterInsert()
{
    // The key is fetched at insertion, before the user saves, so an abandoned record leaves a gap
    // in the sequence.
    MainTable.FieldByName("ID_LAYOUT_NOTA_FISCAL")
        ->SetAsInteger(korva::RetornaSequencial(QStringLiteral("KORVA_FIS.SQ_LAYOUT_NOTA_FISCAL")));
}

void TF_LayoutNotaFiscal::B_NovoClick() { F_LayoutNotaFiscalDetalhe->NovoRegistro(MainTable); }

void TF_LayoutNotaFiscal::B_AlteraClick()
{
    TF_EntryGrid5::B_AlteraClick();
    // With no row there is nothing to edit, and the detail window is not called.
    if (MainTable.Active() && !MainTable.IsEmpty())
        F_LayoutNotaFiscalDetalhe->AlteraRegistro(MainTable);
}

void TF_LayoutNotaFiscal::B_ExcluiClick()
{
    TF_EntryGrid5::B_ExcluiClick();
    if (MainTable.Active() && !MainTable.IsEmpty())
        F_LayoutNotaFiscalDetalhe->ExcluiRegistro(MainTable, true, 0);
}

void TF_LayoutNotaFiscal::SetCustomForm(const QString& FormName, int Width, int Height)
{
    korva::impressao::DefineFormularioPersonalizado(FormName, Width, Height);
}

void TF_LayoutNotaFiscal::SetFormToPrinter(const QString& FormName) { korva::impressao::SelecionaFormulario(FormName); }
