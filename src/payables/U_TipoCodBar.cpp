/*
 * Edits a bar-code type together with the list of its fields. The type is the current row of a
 * data source handed in from outside, while the fields come from Q_ConfigBoleto, which is filtered
 * by that type and reloaded through AbreCampos. The buttons lead to one handler that keeps the
 * type's row and the field rows in step and opens F_Config_Boleto for the field itself. That
 * dialog works on the same query as the grid.
 */
#include "src/payables/U_TipoCodBar.h"

#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBCheckBox.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/payables/SQLBanco.h"
#include "src/payables/TiposCodigoBarra.h"
#include "src/payables/U_Config_Boleto.h"
#include "src/foundation/forms/VinculoCampos.h"

#include "ui_U_TipoCodBar.h"

#include <QPushButton>

using namespace korva::titulo_pagar;
using platform::db::DataSetState;

TF_TipoCodBar::TF_TipoCodBar(platform::db::DataSource& DS_TipoCodBar, QObject* owner)
    : TF_DetailGrid2(owner), dsTipo_(DS_TipoCodBar), ui_(std::make_unique<Ui::TF_TipoCodBar>())
{
    SetName(QStringLiteral("F_TipoCodBar"));
    SetCaption(QStringLiteral("Tipo de CodBar"));
    MontaCorpo(*this, *ui_);
    DBCheckBox1 = ui_->DBCheckBox1;
    DBGrid1 = ui_->DBGrid1;
    bt_Adiciona = ui_->bt_Adiciona;
    bt_Modifica = ui_->bt_Modifica;
    bt_Exclui = ui_->bt_Exclui;
    korva::VinculaCampos(*this, DS_TipoCodBar);

    Q_ConfigBoleto.SetDatabase(&Data_Base());
    Q_ConfigBoleto.Name = QStringLiteral("Q_ConfigBoleto");
    Q_ConfigBoleto.SQL().SetText(SQLCamposBoleto());
    Upd_ConfigBoleto.InsertSQL.SetText(SQLInsereCampoBoleto());
    Upd_ConfigBoleto.ModifySQL.SetText(SQLModificaCampoBoleto());
    Upd_ConfigBoleto.DeleteSQL.SetText(SQLExcluiCampoBoleto());
    Q_ConfigBoleto.UpdateObject = &Upd_ConfigBoleto;
    Q_ConfigBoleto.SetCachedUpdates(true);
    DS_ConfigBoleto.SetDataSet(&Q_ConfigBoleto);
    // Gives a new field its key from the sequence, its link to the current type and the next free
    // order. The type is read once, so the link and the order belong to the same type.
    Q_ConfigBoleto.OnNewRecord = [this](platform::db::DataSet& campos) {
        const qint64 tipo = TipoAtual();
        campos.FieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"))
            ->SetAsInteger(korva::RetornaSequencial(QStringLiteral("KORVA_FIN.SQ_CONFIG_BOLETO")));
        campos.FieldByName(QStringLiteral("ID_TIPO_CODBAR"))->SetAsInteger(tipo);
        campos.FieldByName(QStringLiteral("TIPO"))->SetAsInteger(0);
        campos.FieldByName(QStringLiteral("ORDEM"))->SetAsInteger(ProximaOrdemCampo(tipo));
    };
    // The last check before a row is posted; its abort keeps a row with a wrong column name from
    // going through.
    Q_ConfigBoleto.BeforePost = [](platform::db::DataSet& campos) { ConfereNomeCampoBoleto(campos); };

    korva::MontaGradeSomenteLeitura(*DBGrid1, DS_ConfigBoleto,
                             {{"DESCRICAO_TIPO", " Tipo "},
                              {"ORDEM", "Ordem"},
                              {"NOME_CAMPO", "Campo"},
                              {"DESCRICAO", "Descrição Campo"},
                              {"POSICAO", "Posição"},
                              {"TAMANHO", "Tamanho"}});

    F_Config_Boleto = platform::ui::CreateForm<TF_Config_Boleto>(this);
    F_Config_Boleto->Vincula(DS_ConfigBoleto);
    // The button is captured by value, since the loop variable is gone by the time of a click.
    for (QPushButton* botao : {bt_Adiciona, bt_Modifica, bt_Exclui})
        platform::ui::On(botao, &QPushButton::clicked, [this, botao] { ChamaCadastroConfigBoleto(botao); });
}

TF_TipoCodBar::~TF_TipoCodBar()
{
    // The dialog is bound to DS_ConfigBoleto, a member of this form. Left to its owner, it would
    // be deleted only in the base destructor, after the members are gone, so it must go first.
    delete F_Config_Boleto;
    F_Config_Boleto = nullptr;
}

qint64 TF_TipoCodBar::TipoAtual() const
{
    platform::db::DataSet* tipos = dsTipo_.GetDataSet();
    // Without an open dataset the type is 0, and AbreCampos then asks for the fields of type 0.
    return tipos && tipos->Active() ? tipos->FieldByName(QStringLiteral("ID_TIPO_CODBAR"))->AsLargeInt() : 0;
}

void TF_TipoCodBar::AbreCampos()
{
    // The query is closed and opened again so that the new parameter value takes effect; the
    // current position in the grid is lost with it.
    Q_ConfigBoleto.Close();
    Q_ConfigBoleto.ParamByName(QStringLiteral("ID_TIPO_CODBAR"))->SetAsInteger(TipoAtual());
    Q_ConfigBoleto.Open();
}

void TF_TipoCodBar::FormShow()
{
    FirstTabField = ui_->DBEdit2;
    TF_DetailGrid2::FormShow();
    AbreCampos();
}

void TF_TipoCodBar::ChamaCadastroConfigBoleto(QPushButton* botao)
{
    platform::db::DataSet* tipo = dsTipo_.GetDataSet();
    if (botao == bt_Exclui) {
        F_Config_Boleto->ExcluiRegistro(Q_ConfigBoleto);
        if (tipo->State() == DataSetState::Browse)
            tipo->Edit();
        return;
    }
    // Saves pending changes of the type before the field dialog opens, so a type just inserted is
    // stored before fields refer to it. If the save leaves the row in browse, the next step opens
    // it for change again.
    if (tipo->State() == DataSetState::Edit || tipo->State() == DataSetState::Insert)
        Grava();
    if (tipo->State() == DataSetState::Browse)
        tipo->Edit();
    if (!Q_ConfigBoleto.Active())
        AbreCampos();
    // Remembers the row by key, because the reload below builds the rows anew. With no fields the
    // variant stays invalid and the search at the end is skipped.
    const QVariant lembrado =
        Q_ConfigBoleto.IsEmpty() ? QVariant() : Q_ConfigBoleto.FieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"))->AsVariant();
    if (botao == bt_Adiciona)
        F_Config_Boleto->NovoRegistro(Q_ConfigBoleto);
    else
        F_Config_Boleto->AlteraRegistro(Q_ConfigBoleto);
    AbreCampos();
    // Returns to the field that was current before the dialog; after an addition that is the
    // earlier row, not the new one.
    if (lembrado.isValid())
        Q_ConfigBoleto.Locate(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"), lembrado);
}
