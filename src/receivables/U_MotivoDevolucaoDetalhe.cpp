/*
 * Edits one reason of the list's dataset through bound controls, with a drop-down of sectors from
 * its own query. The same dialog serves one reason after another, so FormShow sets the
 * weight-break lock and reads the sectors anew, and FormClose closes that query before telling the
 * list through AoFechar.
 */
#include "src/receivables/U_MotivoDevolucaoDetalhe.h"

#include "platform/ui/data/DBCheckBox.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBLookupComboBox.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/VinculoCampos.h"
#include "src/receivables/RegrasMotivoDevolucao.h"

#include "ui_U_MotivoDevolucaoDetalhe.h"

#include <QPalette>

using namespace korva::devolucao;

TF_MotivoDevolucaoDetalhe::TF_MotivoDevolucaoDetalhe(platform::db::DataSource& DS_MotivoDevolucao, QObject* owner)
    : TF_DetailGrid2(owner), dsMotivo_(DS_MotivoDevolucao)
{
    SetName(QStringLiteral("F_MotivoDevolucaoDetalhe"));
    SetCaption(QStringLiteral("Motivo Devolução Detalhe"));
    resize(520, 260);
    Ui::TF_MotivoDevolucaoDetalhe ui;
    MontaCorpo(*this, ui);
    DBEdit1 = ui.DBEdit1;
    DBEdit2 = ui.DBEdit2;
    DBCheckBox1 = ui.DBCheckBox1;
    DBCheckBox2 = ui.DBCheckBox2;
    DBLookupComboBox1 = ui.DBLookupComboBox1;
    DBCheckBox3 = ui.DBCheckBox3;
    FirstTabField = DBEdit2;
    DBEdit1->SetReadOnly(true);

    Q_Setor.SetDatabase(&Data_Base());
    Q_Setor.Name = QStringLiteral("Q_Setor");
    Q_Setor.SQL().SetText(SQLSetoresOcorrencia());
    korva::VinculaCampos(*this, DS_MotivoDevolucao);
    DBLookupComboBox1->SetDataSource(&DS_MotivoDevolucao);
    // The key field below has the same name: the sector's key is stored in the reason, while the
    // drop-down shows its DESCRICAO.
    DBLookupComboBox1->SetDataField(QStringLiteral("ID_SETOR_OCORRENCIA_DEVOLUCAO"));
    DBLookupComboBox1->SetListSource(&DS_Setor);
    DBLookupComboBox1->SetKeyField(QStringLiteral("ID_SETOR_OCORRENCIA_DEVOLUCAO"));
    DBLookupComboBox1->SetListField(QStringLiteral("DESCRICAO"));
}

TF_MotivoDevolucaoDetalhe::~TF_MotivoDevolucaoDetalhe() = default;

void TF_MotivoDevolucaoDetalhe::FormShow()
{
    TF_DetailGrid2::FormShow();
    // A weight-break reason is never turned into an ordinary one.
    const bool travada = QuebraPesoTravada(*dsMotivo_.GetDataSet());
    DBCheckBox1->SetReadOnly(travada);
    QPalette cores = DBCheckBox1->palette();
    // Both colours are set explicitly, because an earlier locked reason would otherwise leave the
    // box in the button colour for the next one.
    cores.setColor(QPalette::Base, travada ? palette().color(QPalette::Button) : palette().color(QPalette::Base));
    DBCheckBox1->setPalette(cores);
    Q_Setor.Close();
    Q_Setor.Open();
}

void TF_MotivoDevolucaoDetalhe::FormClose(platform::ui::CloseAction& action)
{
    TF_DetailGrid2::FormClose(action);
    Q_Setor.Close();
    // Last step, after the base has handled the close: the callback reopens the dataset this
    // dialog is bound to.
    if (AoFechar)
        AoFechar();
}
