/*
 * Shows the banks in a read-only grid and passes every insert, change and delete to one detail
 * form working on the same query. The constructor wires the cached query, its update statements
 * and the grid; FormCreate then builds the detail form over DS_Banco and opens the query. The
 * button handlers use that detail form unchecked, so they need FormCreate to have run.
 */
#include "src/payables/U_Banco.h"

#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/payables/RegrasBanco.h"
#include "src/payables/SQLBanco.h"
#include "src/payables/U_Banco_Detalhe.h"
#include "src/foundation/forms/VinculoCampos.h"

#include "ui_U_Banco.h"

using namespace korva::titulo_pagar;

TF_Banco* F_Banco = nullptr;

TF_Banco::TF_Banco(QObject* owner) : TF_EntryGrid2(owner)
{
    SetName(QStringLiteral("F_Banco"));
    SetCaption(QStringLiteral("Banco"));
    resize(640, 420);
    F_Banco = this;

    Q_Banco.SetDatabase(&Data_Base());
    Q_Banco.Name = QStringLiteral("Q_Banco");
    Q_Banco.SQL().SetText(SQLListaBanco());
    Upd_Banco.InsertSQL.SetText(SQLInsereBanco());
    Upd_Banco.ModifySQL.SetText(SQLModificaBanco());
    Upd_Banco.DeleteSQL.SetText(SQLExcluiBanco());
    Q_Banco.UpdateObject = &Upd_Banco;
    Q_Banco.SetCachedUpdates(true);
    DS_Banco.SetDataSet(&Q_Banco);
    Q_Banco.OnNewRecord = [](platform::db::DataSet& banco) { PadroesNovoBanco(banco); };
    // The remittance number is normalised on each post and written back only when the rule changes
    // it, so a value already in its stored form is left untouched.
    Q_Banco.BeforePost = [](platform::db::DataSet& banco) {
        platform::db::Field* numero = banco.FieldByName(QStringLiteral("NUMERO_INICIAL_REMESSA_PAGFOR"));
        const QString guardado = NumeroInicialRemessa(numero->AsString());
        if (guardado != numero->AsString())
            numero->SetAsString(guardado);
    };

    Ui::TF_Banco ui;
    MontaCorpo(*this, ui);
    DBGrid1 = ui.DBGrid1;
    korva::MontaGradeSomenteLeitura(*DBGrid1, DS_Banco, {{"CODIGO_BANCO", "Código"}, {"NOME", "Nome"}, {"HOME_PAGE", "Home Page"}});
    DBGrid1->OnTitleClick = [this](platform::ui::GridColumn& coluna) { OnCliqueTitulo(coluna); };
    platform::ui::On(DBGrid1, &QAbstractItemView::doubleClicked, [this] { B_Altera->click(); });
    Grid = DBGrid1;
}

TF_Banco::~TF_Banco()
{
    // The detail form refers to DS_Banco, so it is deleted here, while the members are still
    // alive.
    FormDestroy();
    if (F_Banco == this)
        F_Banco = nullptr;
}

void TF_Banco::FormCreate()
{
    TF_EntryGrid2::FormCreate();
    MainTable = &Q_Banco;
    F_Banco_Detalhe = platform::ui::CreateForm<TF_Banco_Detalhe>(DS_Banco, this);
    Q_Banco.Open();
}

void TF_Banco::FormDestroy()
{
    // MainTable doubles as the flag that the base teardown is still due. A second call skips it
    // and deletes a null pointer, which does nothing.
    if (MainTable)
        TF_EntryGrid2::FormDestroy();
    MainTable = nullptr;
    delete F_Banco_Detalhe;
    F_Banco_Detalhe = nullptr;
}

void TF_Banco::B_NovoClick() { F_Banco_Detalhe->NovoRegistro(Q_Banco); }

void TF_Banco::B_AlteraClick()
{
    TF_EntryGrid2::B_AlteraClick();
    F_Banco_Detalhe->AlteraRegistro(Q_Banco);
}

void TF_Banco::B_ExcluiClick()
{
    TF_EntryGrid2::B_ExcluiClick();
    F_Banco_Detalhe->ExcluiRegistro(Q_Banco);
}
