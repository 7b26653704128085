#include "src/settlement/U_Identificacao_Credito_Detalhe.h"

#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/foundation/forms/VinculoCampos.h"

#include "ui_U_Identificacao_Credito_Detalhe.h"

#include <QAction>
#include <QToolButton>

TF_Identificacao_Credito_Detalhe::TF_Identificacao_Credito_Detalhe(platform::db::DataSource& creditos, QObject* owner)
    : TF_DetailGrid2(owner), ui_(std::make_unique<Ui::TF_Identificacao_Credito_Detalhe>())
{
    SetName(QStringLiteral("F_Identificacao_Credito_Detalhe"));
    SetCaption(QStringLiteral("Identificação de Créditos"));
    MontaCorpo(*this, *ui_);
    korva::VinculaCampos(*this, creditos);
    // A credit is never started here: the list's Novo does it.
    B_Novo->setVisible(false);
    B_Novo->setEnabled(false);
    Novo1->setVisible(false);
    Novo1->setEnabled(false);
}

TF_Identificacao_Credito_Detalhe::~TF_Identificacao_Credito_Detalhe() = default;

void TF_Identificacao_Credito_Detalhe::FormShow()
{
    FirstTabField = ui_->rbIndefinido;
    TF_DetailGrid2::FormShow();
    MostraTipo();
}

void TF_Identificacao_Credito_Detalhe::MostraTipo()
{
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty())
        return;
    const bool adiantamento = MainTable->FieldByName(QStringLiteral("TIPO"))->AsString() == QLatin1String("A");
    ui_->rbAdiantamento->setChecked(adiantamento);
    ui_->rbIndefinido->setChecked(!adiantamento);
    ui_->PanelCliente->setVisible(adiantamento);
}

void TF_Identificacao_Credito_Detalhe::MostraSomenteLeitura(platform::db::Query& creditos)
{
    HabilitaControles(this, false);
    B_Sair->setEnabled(true);
    Sair1->setEnabled(true);
    for (QToolButton* b : {B_Novo, B_Grava}) {
        b->setVisible(false);
        b->setEnabled(false);
    }
    for (QAction* a : {Novo1, Grava1}) {
        a->setVisible(false);
        a->setEnabled(false);
    }
    ConsultaRegistro(creditos);
}
