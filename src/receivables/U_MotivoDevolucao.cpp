/*
 * Lists the reasons for a goods return, filtered by the active or inactive choice, and hands
 * insert, change and delete to one detail dialog that works on the same dataset. The constructor
 * sets up the query, its cached updates and the grid; FormCreate makes the dialog, and FormShow
 * opens the list. When the dialog closes, its AoFechar callback has the query read again under the
 * current filter.
 */
#include "src/receivables/U_MotivoDevolucao.h"

#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/VinculoCampos.h"
#include "src/receivables/RegrasMotivoDevolucao.h"
#include "src/receivables/U_MotivoDevolucaoDetalhe.h"

#include "ui_U_MotivoDevolucao.h"

#include <QRadioButton>
#include <QToolButton>

using namespace korva::devolucao;

TF_MotivoDevolucao::TF_MotivoDevolucao(QObject* owner) : TF_EntryGrid2(owner)
{
    SetName(QStringLiteral("F_MotivoDevolucao"));
    SetCaption(QStringLiteral("Motivo Devolução"));
    resize(640, 420);

    Q_MotivoDevolucao.SetDatabase(&Data_Base());
    Q_MotivoDevolucao.Name = QStringLiteral("Q_MotivoDevolucao");
    Q_MotivoDevolucao.SQL().SetText(SQLListaMotivos());
    Upd_MotivoDevolucao.InsertSQL.SetText(SQLInsereMotivo());
    Upd_MotivoDevolucao.ModifySQL.SetText(SQLModificaMotivo());
    Upd_MotivoDevolucao.DeleteSQL.SetText(SQLExcluiMotivo());
    Q_MotivoDevolucao.UpdateObject = &Upd_MotivoDevolucao;
    Q_MotivoDevolucao.SetCachedUpdates(true);
    // Both hooks sit on the dataset, so they also apply to the rows that the dialog inserts and
    // posts.
    Q_MotivoDevolucao.AfterInsert = [](platform::db::DataSet& motivo) { PadroesNovoMotivo(motivo); };
    Q_MotivoDevolucao.BeforePost = [](platform::db::DataSet& motivo) { DescricoesMotivo(motivo); };

    Ui::TF_MotivoDevolucao ui;
    MontaCorpo(*this, ui);
    DBGrid1 = ui.DBGrid1;
    rbAtivo = ui.rbAtivo;
    rbInativo = ui.rbInativo;
    korva::MontaGradeSomenteLeitura(*DBGrid1, DS_MotivoDevolucao,
                                    {{"CODIGO_MOTIVO_DEVOLUCAO_VENDA", "Código"},
                                     {"DESCRICAO", "Descrição"},
                                     {"DESCRICAO_QUEBRA_PESO", "Quebra de Peso"},
                                     {"DESCRICAO_CONFIRMAR", "Confirmar Motivo"}});
    DBGrid1->OnTitleClick = [this](platform::ui::GridColumn& coluna) { OnCliqueTitulo(coluna); };
    platform::ui::On(DBGrid1, &QAbstractItemView::doubleClicked, [this] { B_Altera->click(); });
    // clicked fires once per choice; toggled would fire for both buttons and read the list twice.
    for (QRadioButton* item : {rbAtivo, rbInativo})
        platform::ui::On(item, &QRadioButton::clicked, [this] {
            ReabreLista();
            DBGrid1->setFocus();
        });
    Grid = DBGrid1;
    // "Imprime": the base's listing of the grid.
    B_Print->setEnabled(true);
}

// This body runs before the members are destroyed, so the dialog goes while the data source it
// refers to still exists.
TF_MotivoDevolucao::~TF_MotivoDevolucao() { FormDestroy(); }

void TF_MotivoDevolucao::FormCreate()
{
    TF_EntryGrid2::FormCreate();
    MainTable = &Q_MotivoDevolucao;
    // A dialog that cannot be made leaves the list without it, as before.
    try {
        F_MotivoDevolucaoDetalhe = platform::ui::CreateForm<TF_MotivoDevolucaoDetalhe>(DS_MotivoDevolucao, this);
        F_MotivoDevolucaoDetalhe->AoFechar = [this] {
            ReabreLista();
            DBGrid1->setFocus();
        };
    } catch (const std::exception&) {
        F_MotivoDevolucaoDetalhe = nullptr;
    }
}

void TF_MotivoDevolucao::FormShow()
{
    TF_EntryGrid2::FormShow();
    ReabreLista();
}

void TF_MotivoDevolucao::FormDestroy()
{
    // A set MainTable marks that the base cleanup is still due. A second call, from the destructor
    // after an earlier one, skips it and deletes a null pointer, which does nothing.
    if (MainTable)
        TF_EntryGrid2::FormDestroy();
    MainTable = nullptr;
    delete F_MotivoDevolucaoDetalhe;
    F_MotivoDevolucaoDetalhe = nullptr;
}

// With neither button checked the answer is 1, so the list falls back to the active reasons.
int TF_MotivoDevolucao::AtivoSelecionado() const { return rbInativo->isChecked() ? 0 : 1; }

void TF_MotivoDevolucao::ReabreLista()
{
    // The query is closed first so that the new ATIVO value takes effect with the Open below.
    Q_MotivoDevolucao.Close();
    Q_MotivoDevolucao.ParamByName(QStringLiteral("ATIVO"))->SetAsInteger(AtivoSelecionado());
    Q_MotivoDevolucao.Open();
}

void TF_MotivoDevolucao::B_NovoClick()
{
    // The new reason is inserted into this dataset, so it has to be open first.
    if (!Q_MotivoDevolucao.Active())
        ReabreLista();
    F_MotivoDevolucaoDetalhe->NovoRegistro(Q_MotivoDevolucao);
}

void TF_MotivoDevolucao::B_AlteraClick()
{
    TF_EntryGrid2::B_AlteraClick();
    F_MotivoDevolucaoDetalhe->AlteraRegistro(Q_MotivoDevolucao);
}

void TF_MotivoDevolucao::B_ExcluiClick()
{
    TF_EntryGrid2::B_ExcluiClick();
    F_MotivoDevolucaoDetalhe->ExcluiRegistro(Q_MotivoDevolucao);
}
