#include "src/receivables/U_Recebimento_Titulo_Conversao_Detalhe.h"

#include "platform/ui/data/DBEdit.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/VinculoCampos.h"
#include "src/receivables/SQLRecebimentoCheque.h"

#include "ui_U_Recebimento_Titulo_Conversao_Detalhe.h"

#include <QLabel>

using platform::db::DataSetState;

TF_Recebimento_Titulo_Conversao_Detalhe::TF_Recebimento_Titulo_Conversao_Detalhe(
    platform::db::DataSource& DS_Titulo_Destino, QObject* owner)
    : TF_DetailGrid2(owner)
{
    SetName(QStringLiteral("F_Recebimento_Titulo_Conversao_Detalhe"));
    SetCaption(QStringLiteral("Detalhes Título"));
    Ui::TF_Recebimento_Titulo_Conversao_Detalhe ui;
    MontaCorpo(*this, ui);
    DBEdit_Empresa_Local = ui.DBEdit_Empresa_Local;
    DBEdit_Numero = ui.DBEdit_Numero;
    DBEdit_Empenho = ui.DBEdit_Empenho;
    DBEdit_Especie = ui.DBEdit_Especie;
    DBEdit_Valor = ui.DBEdit_Valor;
    DBEdit_Vencimento_Original = ui.DBEdit_Vencimento_Original;
    DBEdit_Vencimento = ui.DBEdit_Vencimento;
    Label_Empenho = ui.Label_Empenho;
    Label_NomeCliente = ui.Label_NomeCliente;
    FirstTabField = DBEdit_Empresa_Local;
    korva::VinculaCampos(*this, DS_Titulo_Destino);
    // A new title's due date follows its first due date.
    DBEdit_Vencimento_Original->OnExit = [this] {
        if (!MainTable || MainTable->State() != DataSetState::Insert)
            return;
        MainTable->FieldByName("DATA_VENCIMENTO")->SetValue(MainTable->FieldByName("DATA_VENCIMENTO_ORIGINAL")->Value());
        DBEdit_Vencimento->setEnabled(false);
    };
}

void TF_Recebimento_Titulo_Conversao_Detalhe::FormShow()
{
    TF_DetailGrid2::FormShow();
    plano_contas_unificado = korva::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
    Label_Empenho->setText(plano_contas_unificado != 0 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    Label_NomeCliente->setText(korva::recebimento::NomeCliente(MainTable->FieldByName("CODIGO_CLIENTE")->Value()));
    DBEdit_Vencimento->setEnabled(MainTable->State() != DataSetState::Insert);
}
