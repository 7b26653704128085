#include "src/payments/cheques/U_Impressao_Cheque_Travisol_Numero.h"

#include "platform/ui/Application.h"
#include "src/foundation/forms/MolduraToolBar.h"

#include "ui_U_Impressao_Cheque_Travisol_Numero.h"

using namespace platform::ui;

TF_Impressao_Cheque_Travisol_Numero::TF_Impressao_Cheque_Travisol_Numero(QObject* owner)
    : TFilter(owner), ui_(std::make_unique<Ui::TF_Impressao_Cheque_Travisol_Numero>())
{
    SetName(QStringLiteral("F_Impressao_Cheque_Travisol_Numero"));
    SetCaption(QStringLiteral("Informe o número da cópia cheque..."));
    MontaCorpo(*this, *ui_);
    VarezuSpinEdit1 = ui_->VarezuSpinEdit1;
}

TF_Impressao_Cheque_Travisol_Numero::~TF_Impressao_Cheque_Travisol_Numero() = default;

void TF_Impressao_Cheque_Travisol_Numero::B_OKClick() { SetModalResult(mrOk); }

void TF_Impressao_Cheque_Travisol_Numero::B_CancelaClick() { SetModalResult(mrCancel); }

std::optional<int> PerguntaNumeroCopia()
{
    std::unique_ptr<TF_Impressao_Cheque_Travisol_Numero> dialogo(
        CreateForm<TF_Impressao_Cheque_Travisol_Numero>(nullptr));
    if (dialogo->ShowModal() != mrOk)
        return std::nullopt;
    return dialogo->VarezuSpinEdit1->value();
}
